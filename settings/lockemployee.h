#pragma once

#include "datastore/infomap.h"
#include "settings/employeerecorddialog.h"

#include <memory>

namespace Ui {
class LockEmployee;
}

// Edits one employee lock: the employee who is to work on a date (chosen in a
// pop-up list), the date, a note and whether the lock is in force.
class LockEmployee : public EmployeeRecordDialog
{
    Q_OBJECT

public:
    // The employees to choose from are those of store.
    explicit LockEmployee(ScheduleDatabase &store, QWidget *parent = nullptr);
    ~LockEmployee() override;

    void setLockInfo(const InfoMap &info);
    // Sets the dialog's keys in info; its other keys stay as they are.
    void getLockInfo(InfoMap &info) const;

protected:
    QString noEmployeeText() const override;

private:
    std::unique_ptr<Ui::LockEmployee> ui;
};
