#pragma once

#include <QStringList>
#include <QWidget>

class ScheduleWindow;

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

signals:
    void scheduleChanged();

private slots:
    void on_btn_checkSchedule_clicked();
    void on_btn_repairSchedule_clicked();

private:
    ScheduleWindow &m_window;
    Ui::ScheduleStatus *ui;
};
