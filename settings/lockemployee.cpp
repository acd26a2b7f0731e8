#include "settings/lockemployee.h"
#include "ui_lockemployee.h"

#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "widgets/staffsselect.h"

LockEmployee::LockEmployee(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LockEmployee)
{
    ui->setupUi(this);
}

LockEmployee::~LockEmployee()
{
    delete ui;
}

void LockEmployee::setLockInfo(const InfoMap &info)
{
    ui->ed_staffids->setText(info.getValue(Keys::StaffIds));
    date.show(ui->dt_date, info);
    ui->ed_note->setText(info.getValue(Keys::Note));
    RecordFields::showFlag(ui->ck_valid, info, Keys::Valid);
}

void LockEmployee::getLockInfo(InfoMap &info) const
{
    info.setValue(Keys::StaffIds, ui->ed_staffids->text());
    info.setValue(Keys::Date, date.text(ui->dt_date));
    info.setValue(Keys::Note, ui->ed_note->text());
    RecordFields::writeFlag(ui->ck_valid, info, Keys::Valid);
}

void LockEmployee::accept()
{
    if (ui->ed_staffids->text().isEmpty()) {
        Prompt::warn(this, tr("Please select a employee."));
        return;
    }
    QDialog::accept();
}

void LockEmployee::on_btn_selStaff_clicked()
{
    const bool first = !staffsSelect;
    staffsSelect = employees.popUp(this, ui->btn_selStaff, true, ui->ed_staffids->text());
    if (first)
        connect(staffsSelect, &StaffsSelect::staffChanged, this, &LockEmployee::on_staffChanged);
}

void LockEmployee::on_staffChanged(QString staffs)
{
    ui->ed_staffids->setText(employees.selection(staffs));
}
