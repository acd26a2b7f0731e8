#pragma once

#include <QDate>
#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class ZentorraSettings;
}

// Asks for the period of a generation run: its first date and its length in calendar days.
class ZentorraSettings : public QDialog
{
    Q_OBJECT

public:
    ZentorraSettings(QWidget *parent, const QVector<QDate> &cycleDates);
    ~ZentorraSettings() override;

    QDate fromDate;
    int cycleDays = 0;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::ZentorraSettings> ui;
};
