/*
 * Copies a holiday between a record and the form, with setHolidayInfo and getHolidayInfo covering
 * the same five keys, and holds back Ok while the name is empty.
 */
#include "settings/holidaysettings.h"
#include "ui_holidaysettings.h"

#include "datastore/prompt.h"
#include "datastore/recordkeys.h"

HolidaySettings::HolidaySettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::HolidaySettings)
{
    ui->setupUi(this);
}

HolidaySettings::~HolidaySettings() = default;

void HolidaySettings::setHolidayInfo(const InfoMap &info)
{
    ui->ed_name->setText(info.getValue(Keys::Name));
    date.show(ui->dt_date, info);
    RecordFields::showDays(ui->ed_days, info);
    RecordFields::showFlag(ui->ck_repeat, info, Keys::Repeat);
    RecordFields::showFlag(ui->ck_valid, info, Keys::Valid);
}

// A value added here needs its counterpart in setHolidayInfo, or an edit would overwrite the
// stored value with the widget's initial one.
void HolidaySettings::getHolidayInfo(InfoMap &info) const
{
    info.setValue(Keys::Name, ui->ed_name->text());
    info.setValue(Keys::Date, date.text(ui->dt_date));
    RecordFields::writeDays(ui->ed_days, info);
    RecordFields::writeFlag(ui->ck_repeat, info, Keys::Repeat);
    RecordFields::writeFlag(ui->ck_valid, info, Keys::Valid);
}

void HolidaySettings::accept()
{
    // Returning before QDialog::accept keeps the dialog open with everything typed so far.
    if (ui->ed_name->text().isEmpty()) {
        Prompt::warn(this, tr("Please input a name."));
        ui->ed_name->setFocus();
        return;
    }
    QDialog::accept();
}
