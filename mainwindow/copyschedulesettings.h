#pragma once

#include <QDate>
#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class CopyScheduleSettings;
}

// Asks for a copy: first source date, number of days and first target date.
class CopyScheduleSettings : public QDialog
{
    Q_OBJECT

public:
    CopyScheduleSettings(QWidget *parent, const QVector<QDate> &cycleDates);
    ~CopyScheduleSettings() override;

    QDate copyFrom;
    QDate copyTo;
    int copyDays = 0;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::CopyScheduleSettings> ui;
};
