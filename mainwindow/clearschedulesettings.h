#pragma once

#include <QDate>
#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class ClearScheduleSettings;
}

// Asks for the first and last date (both included) of a range to clear.
class ClearScheduleSettings : public QDialog
{
    Q_OBJECT

public:
    ClearScheduleSettings(QWidget *parent, const QVector<QDate> &cycleDates);
    ~ClearScheduleSettings() override;

    QDate fromDate;
    QDate toDate;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::ClearScheduleSettings> ui;
};
