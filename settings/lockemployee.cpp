/*
 * Builds the lock form and lends its widgets to the base class, which moves the values and checks
 * Ok; the true passed to it limits the choice to one employee.
 */
#include "settings/lockemployee.h"
#include "ui_lockemployee.h"

LockEmployee::LockEmployee(ScheduleDatabase &store, QWidget *parent)
    : EmployeeRecordDialog(store, parent, true)
    , ui(new Ui::LockEmployee)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates these widgets.
    setFields({ui->ed_staffids, ui->btn_selStaff, ui->dt_date, nullptr, ui->ed_note, ui->ck_valid});
}

LockEmployee::~LockEmployee() = default;

void LockEmployee::setLockInfo(const InfoMap &info)
{
    showRecord(info);
}

void LockEmployee::getLockInfo(InfoMap &info) const
{
    writeRecord(info);
}

QString LockEmployee::noEmployeeText() const
{
    return tr("Please select a employee.");
}
