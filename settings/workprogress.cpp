/*
 * Tells the user how far a running job is, with the job itself driving the display. Each new
 * percentage reported, directly or through a function from part, may open or update the dialog and
 * then lets events run, so code may be entered from the event loop in the middle of the work. hide
 * returns the object to its starting state.
 */
#include "settings/workprogress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressDialog>

namespace {
// One delay shared by all WorkProgress objects.
int g_delay = 1000;

// Neither Escape nor the window's close button stops the work; the dialog only
// goes away with the work.
class UnstoppableProgress : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QProgressDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};
} // namespace

WorkProgress::WorkProgress(QWidget *parent, const QString &label)
    : m_parent(parent)
    , m_label(label)
{
}

WorkProgress::~WorkProgress() = default;

void WorkProgress::setDelay(int milliseconds)
{
    g_delay = milliseconds;
}

int WorkProgress::delay()
{
    return g_delay;
}

void WorkProgress::report(int percent)
{
    percent = qBound(0, percent, 100);
    if (!m_timer.isValid())
        m_timer.start();
    // The starting value of -1 makes a first report of 0 count as a change.
    if (percent == m_percent)
        return;
    m_percent = percent;
    if (!m_dialog) {
        if (m_timer.elapsed() < g_delay)
            return;
        m_dialog = std::make_unique<UnstoppableProgress>(m_label, QString(), 0, 100, m_parent,
                                                         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        m_dialog->setCancelButton(nullptr);
        m_dialog->setWindowModality(Qt::WindowModal);
        // Without these two the dialog would reset and hide itself at 100.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumDuration(0);
        m_dialog->setValue(percent);
        m_dialog->show();
    } else {
        m_dialog->setValue(percent);
    }
    // The windows paint while the work runs; their input waits, as the dialog is modal.
    QCoreApplication::processEvents();
}

void WorkProgress::hide()
{
    m_dialog.reset();
    m_timer.invalidate();
    m_percent = -1;
}

ProgressFunction WorkProgress::part(int from, int to)
{
    return [this, from, to](qint64 done, qint64 total) {
        if (total <= 0)
            return;
        // With part(20, 60), 5 of 10 steps report 40. The function holds this object's address and
        // must not outlive it.
        report(from + int((to - from) * qBound<qint64>(0, done, total) / total));
    };
}
