#pragma once

#include "datastore/infomap.h"
#include "settings/employeerecorddialog.h"

#include <memory>

namespace Ui {
class VacationSettings;
}

// Edits one vacation: the employees on leave (chosen in a pop-up list), the
// first date, the number of days, a note and whether it is in force.
class VacationSettings : public EmployeeRecordDialog
{
    Q_OBJECT

public:
    // The employees to choose from are those of store.
    explicit VacationSettings(ScheduleDatabase &store, QWidget *parent = nullptr);
    ~VacationSettings() override;

    void setVacationInfo(const InfoMap &info);
    // Sets the dialog's keys in info; its other keys stay as they are.
    void getVacationInfo(InfoMap &info) const;

protected:
    QString noEmployeeText() const override;

private:
    std::unique_ptr<Ui::VacationSettings> ui;
};
