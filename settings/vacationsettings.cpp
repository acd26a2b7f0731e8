/*
 * Hands the widgets of the vacation form to the base dialog, which shows and writes the record
 * through them; setupUi must run before setFields, as it creates those widgets.
 */
#include "settings/vacationsettings.h"
#include "ui_vacationsettings.h"

VacationSettings::VacationSettings(ScheduleDatabase &store, QWidget *parent)
    : EmployeeRecordDialog(store, parent, false)
    , ui(new Ui::VacationSettings)
{
    ui->setupUi(this);
    setFields({ui->ed_staffids, ui->btn_selStaff, ui->dt_date, ui->ed_days, ui->ed_note, ui->ck_valid});
}

VacationSettings::~VacationSettings() = default;

void VacationSettings::setVacationInfo(const InfoMap &info)
{
    showRecord(info);
}

void VacationSettings::getVacationInfo(InfoMap &info) const
{
    writeRecord(info);
}

QString VacationSettings::noEmployeeText() const
{
    return tr("Please select a employee.");
}
