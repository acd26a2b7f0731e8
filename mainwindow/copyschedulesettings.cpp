/*
 * Proposes copying the days just before the given cycle onto it, then lets accept() close the
 * dialog only when source and target ranges share no day.
 */
#include "mainwindow/copyschedulesettings.h"
#include "ui_copyschedulesettings.h"

#include "datastore/prompt.h"

CopyScheduleSettings::CopyScheduleSettings(QWidget *parent, const QVector<QDate> &cycleDates)
    : QDialog(parent)
    , ui(new Ui::CopyScheduleSettings)
{
    ui->setupUi(this);
    if (!cycleDates.isEmpty()) {
        ui->dt_copyTo->setDate(cycleDates.first());
        ui->ed_copyDays->setValue(int(cycleDates.size()));
        // The spin box may have clamped the count; the source ends the day before the target.
        ui->dt_copyFrom->setDate(cycleDates.first().addDays(-ui->ed_copyDays->value()));
    }
}

CopyScheduleSettings::~CopyScheduleSettings() = default;

void CopyScheduleSettings::accept()
{
    // These fields are filled before the check, so they count only after the dialog was accepted.
    copyFrom = ui->dt_copyFrom->date();
    copyTo = ui->dt_copyTo->date();
    copyDays = ui->ed_copyDays->value();

    // Both ends are inclusive: 7 days from the 1st end on the 7th, so a target of the 7th is
    // refused and the 8th passes.
    const QDate fromLast = copyFrom.addDays(copyDays - 1);
    const QDate toLast = copyTo.addDays(copyDays - 1);
    const bool overlap = (copyFrom <= copyTo && copyTo <= fromLast) || (copyFrom > copyTo && toLast >= copyFrom);
    if (overlap) {
        Prompt::warn(nullptr, tr("There has overlapping day between from and to dates"));
        return;
    }
    QDialog::accept();
}
