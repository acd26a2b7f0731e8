/*
 * Offers the given cycle's first and last day as the range, and hands the user's choice to
 * fromDate and toDate only once accept() finds it in order.
 */
#include "mainwindow/clearschedulesettings.h"
#include "ui_clearschedulesettings.h"

#include "datastore/prompt.h"

ClearScheduleSettings::ClearScheduleSettings(QWidget *parent, const QVector<QDate> &cycleDates)
    : QDialog(parent)
    , ui(new Ui::ClearScheduleSettings)
{
    ui->setupUi(this);
    if (!cycleDates.isEmpty()) {
        ui->dt_from->setDate(cycleDates.first());
        ui->dt_to->setDate(cycleDates.last());
    }
}

ClearScheduleSettings::~ClearScheduleSettings() = default;

void ClearScheduleSettings::accept()
{
    const QDate from = ui->dt_from->date();
    const QDate to = ui->dt_to->date();
    // Equal dates pass as a one-day range; a refusal leaves the dialog open.
    if (to < from) {
        Prompt::warn(nullptr, tr("To date can't before from date"));
        return;
    }
    fromDate = from;
    toDate = to;
    QDialog::accept();
}
