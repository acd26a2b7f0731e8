#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class ScheduleStatus;
}

// The status-bar strip that checks the displayed cycle on request, shows the
// first problem found (all of them in its tool tip) and offers a repair.
class ScheduleStatus : public QWidget
{
    Q_OBJECT

public:
    explicit ScheduleStatus(QWidget *parent);
    ~ScheduleStatus() override;

    void showCheckResult(bool ok, const QStringList &messages);

private slots:
    void on_btn_checkSchedule_clicked();
    void on_btn_repairSchedule_clicked();

private:
    Ui::ScheduleStatus *ui;
};
