#pragma once

#include "datastore/infomap.h"
#include "settings/recordfields.h"

#include <QDialog>

#include <memory>

class StaffsSelect;

namespace Ui {
class LockEmployee;
}

// Edits one employee lock: the employee who is to work on a date (chosen in a
// pop-up list), the date, a note and whether the lock is in force.
class LockEmployee : public QDialog
{
    Q_OBJECT

public:
    explicit LockEmployee(QWidget *parent = nullptr);
    ~LockEmployee() override;

    void setLockInfo(const InfoMap &info);
    // Sets the dialog's keys in info; its other keys stay as they are.
    void getLockInfo(InfoMap &info) const;

    // The pop-up list, null until the first click on the "..." button.
    StaffsSelect *staffsSelect = nullptr;

public slots:
    void accept() override;

private slots:
    void on_btn_selStaff_clicked();
    void on_staffChanged(QString staffs);

private:
    std::unique_ptr<Ui::LockEmployee> ui;
    RecordDate date;
    EmployeePicker employees;
};
