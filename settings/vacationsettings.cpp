#include "settings/vacationsettings.h"
#include "ui_vacationsettings.h"

#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "widgets/staffsselect.h"

VacationSettings::VacationSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VacationSettings)
{
    ui->setupUi(this);
}

VacationSettings::~VacationSettings()
{
    delete ui;
}

void VacationSettings::setVacationInfo(const InfoMap &info)
{
    ui->ed_staffids->setText(info.getValue(Keys::StaffIds));
    date.show(ui->dt_date, info);
    RecordFields::showDays(ui->ed_days, info);
    ui->ed_note->setText(info.getValue(Keys::Note));
    RecordFields::showFlag(ui->ck_valid, info, Keys::Valid);
}

void VacationSettings::getVacationInfo(InfoMap &info) const
{
    info.setValue(Keys::StaffIds, ui->ed_staffids->text());
    info.setValue(Keys::Date, date.text(ui->dt_date));
    RecordFields::writeDays(ui->ed_days, info);
    info.setValue(Keys::Note, ui->ed_note->text());
    RecordFields::writeFlag(ui->ck_valid, info, Keys::Valid);
}

void VacationSettings::accept()
{
    if (ui->ed_staffids->text().isEmpty()) {
        Prompt::warn(this, tr("Please select a employee."));
        return;
    }
    QDialog::accept();
}

void VacationSettings::on_btn_selStaff_clicked()
{
    const bool first = !staffsSelect;
    staffsSelect = employees.popUp(this, ui->btn_selStaff, false, ui->ed_staffids->text());
    if (first)
        connect(staffsSelect, &StaffsSelect::staffChanged, this, &VacationSettings::on_staffChanged);
}

void VacationSettings::on_staffChanged(QString staffs)
{
    ui->ed_staffids->setText(employees.selection(staffs));
}
