#include "mainwindow/schedulestatus.h"
#include "ui_schedulestatus.h"

#include "datastore/prompt.h"
#include "mainwindow/schedulewindow.h"

#include <QTextDocument>

namespace {
const char *const successImage = "<img src=':/res/success.ico'/>";
const char *const errorImage = "<img src=':/res/error.ico'/>";
} // namespace

ScheduleStatus::ScheduleStatus(ScheduleWindow &window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
    , ui(new Ui::ScheduleStatus)
{
    ui->setupUi(this);
    ui->schedule_iconTip->setTextFormat(Qt::RichText);
    // The messages quote names the user typed: never read as markup.
    ui->schedule_textTip->setTextFormat(Qt::PlainText);
    // A message quoting a very long name must not widen the window: the label takes
    // the room there is, and the tool tip holds every message whole.
    ui->schedule_textTip->setSizePolicy(QSizePolicy::Ignored, ui->schedule_textTip->sizePolicy().verticalPolicy());
    reset();
}

void ScheduleStatus::reset()
{
    ui->schedule_textTip->setText(tr("Current schedule is correct"));
    ui->schedule_textTip->setToolTip(QString());
    ui->schedule_iconTip->setText(QLatin1String(successImage));
    ui->btn_repairSchedule->setEnabled(false);
}

void ScheduleStatus::showReadFailure(const QString &text)
{
    showCheckResult(false, QStringList{text});
    ui->btn_repairSchedule->setEnabled(false);
}

ScheduleStatus::~ScheduleStatus() = default;

void ScheduleStatus::showCheckResult(bool ok, const QStringList &messages)
{
    if (ok) {
        ui->schedule_textTip->setText(tr("Current schedule is correct"));
        ui->schedule_textTip->setToolTip(QString());
        ui->schedule_iconTip->setText(QLatin1String(successImage));
        ui->btn_repairSchedule->setEnabled(false);
    } else {
        ui->schedule_textTip->setText(messages.isEmpty() ? QString() : messages.first());
        // A tool tip guesses rich text; one that would be taken for markup is given as
        // the markup of its plain text.
        const QString all = messages.join(QStringLiteral("\r\n"));
        ui->schedule_textTip->setToolTip(Qt::mightBeRichText(all) ? Qt::convertFromPlainText(all) : all);
        ui->schedule_iconTip->setText(QLatin1String(errorImage));
        ui->btn_repairSchedule->setEnabled(true);
    }
}

void ScheduleStatus::on_btn_checkSchedule_clicked()
{
    showCheck(m_window.checkCycle());
}

void ScheduleStatus::showCheck(const RepairResult &check)
{
    if (!check.ok())
        showReadFailure(check.message);
    else
        showCheckResult(check.problems.isEmpty(), check.problems);
}

void ScheduleStatus::on_btn_repairSchedule_clicked()
{
    const Prompt::Button answer = Prompt::ask(this, tr("Need to allocate staff automatically?"),
                                              Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Yes);
    if (answer != Prompt::Yes && answer != Prompt::No)
        return;

    const RepairResult repair = m_window.repairSchedule();
    if (!repair.ok()) {
        Prompt::warn(this, repair.message);
        return;
    }
    if (answer == Prompt::Yes && !repair.problems.isEmpty())
        m_window.autoCreateSchedule(m_window.cycleDates(), false);

    showCheck(m_window.checkCycle());
    emit scheduleChanged();
}
