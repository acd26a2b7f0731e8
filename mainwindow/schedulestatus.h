#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class ScheduleWindow;
struct RepairResult;

namespace Ui {
class ScheduleStatus;
}

// The status-bar strip that checks the displayed cycle on request, shows the
// first problem found (all of them in its tool tip) and offers a repair. It
// checks and repairs through the window and tells it when the stored schedule
// changed, so that the table is rebuilt.
class ScheduleStatus : public QWidget
{
    Q_OBJECT

public:
    ScheduleStatus(ScheduleWindow &window, QWidget *parent);
    ~ScheduleStatus() override;

    void showCheckResult(bool ok, const QStringList &messages);
    // What could not be read: shown as a problem, never as a correct schedule, and with
    // nothing to repair.
    void showReadFailure(const QString &text);
    // Back to the state of a window just opened, for a plan not checked yet.
    void reset();

signals:
    void scheduleChanged();

private slots:
    void on_btn_checkSchedule_clicked();
    void on_btn_repairSchedule_clicked();

private:
    void showCheck(const RepairResult &check);

    ScheduleWindow &m_window;
    std::unique_ptr<Ui::ScheduleStatus> ui;
};
