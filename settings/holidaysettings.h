#pragma once

#include "datastore/infomap.h"
#include "settings/recordfields.h"

#include <QDialog>

#include <memory>

namespace Ui {
class HolidaySettings;
}

// Edits one holiday: its name, first date, number of days, whether it recurs
// every year and whether it is in force.
class HolidaySettings : public QDialog
{
    Q_OBJECT

public:
    explicit HolidaySettings(QWidget *parent = nullptr);
    ~HolidaySettings() override;

    void setHolidayInfo(const InfoMap &info);
    // Sets the dialog's keys in info; its other keys stay as they are.
    void getHolidayInfo(InfoMap &info) const;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::HolidaySettings> ui;
    RecordDate date;
};
