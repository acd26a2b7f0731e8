#include "mainwindow/schedulestatus.h"
#include "ui_schedulestatus.h"

#include "datastore/prompt.h"
#include "mainwindow/zentorramain.h"

#include <QCoreApplication>

namespace {
const char *const successImage = "<img src=':/res/success.ico'/>";
const char *const errorImage = "<img src=':/res/error.ico'/>";
} // namespace

ScheduleStatus::ScheduleStatus(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ScheduleStatus)
{
    ui->setupUi(this);
    ui->schedule_iconTip->setTextFormat(Qt::RichText);
    ui->schedule_textTip->setText(tr("Current schedule is correct"));
    ui->schedule_textTip->setToolTip(QString());
    ui->schedule_iconTip->setText(QLatin1String(successImage));
}

ScheduleStatus::~ScheduleStatus()
{
    delete ui;
}

void ScheduleStatus::showCheckResult(bool ok, const QStringList &messages)
{
    if (ok) {
        ui->schedule_textTip->setText(tr("Current schedule is correct"));
        ui->schedule_textTip->setToolTip(QString());
        ui->schedule_iconTip->setText(QLatin1String(successImage));
        ui->btn_repairSchedule->setEnabled(false);
    } else {
        ui->schedule_textTip->setText(messages.isEmpty() ? QString() : messages.first());
        ui->schedule_textTip->setToolTip(messages.join(QStringLiteral("\r\n")));
        ui->schedule_iconTip->setText(QLatin1String(errorImage));
        ui->btn_repairSchedule->setEnabled(true);
    }
}

void ScheduleStatus::on_btn_checkSchedule_clicked()
{
    if (!mainWindow)
        return;
    const QStringList messages = mainWindow->checkSchedule(false);
    showCheckResult(messages.isEmpty(), messages);
}

void ScheduleStatus::on_btn_repairSchedule_clicked()
{
    if (!mainWindow)
        return;
    const Prompt::Button answer = Prompt::ask(this, tr("Need to allocate staff automatically?"),
                                              Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Yes);
    if (answer != Prompt::Yes && answer != Prompt::No)
        return;

    QStringList messages = mainWindow->checkSchedule(true);
    // The engine words this message in the window's context.
    const QString saveFailed = QCoreApplication::translate("ZentorraMain", "Save schedule failed when repair it!");
    if (!messages.isEmpty() && messages.last() == saveFailed) {
        Prompt::warn(this, saveFailed);
        return;
    }
    if (answer == Prompt::Yes && !messages.isEmpty())
        mainWindow->autoCreateSchedule(mainWindow->cycleDates(), false);

    messages = mainWindow->checkSchedule(false);
    showCheckResult(messages.isEmpty(), messages);
    mainWindow->buildScheduleRows();
    mainWindow->fillScheduleTable();
}
