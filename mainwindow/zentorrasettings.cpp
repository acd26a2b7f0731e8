/*
 * Starts a period dialog at the first and the number of the given cycle dates, if there are some,
 * and on acceptance copies both inputs to fromDate and cycleDays before it closes.
 */
#include "mainwindow/zentorrasettings.h"
#include "ui_zentorrasettings.h"

ZentorraSettings::ZentorraSettings(QWidget *parent, const QVector<QDate> &cycleDates)
    : QDialog(parent)
    , ui(new Ui::ZentorraSettings)
{
    ui->setupUi(this);
    if (!cycleDates.isEmpty()) {
        ui->dt_from->setDate(cycleDates.first());
        ui->ed_cycleDays->setValue(int(cycleDates.size()));
    }
}

ZentorraSettings::~ZentorraSettings() = default;

void ZentorraSettings::accept()
{
    fromDate = ui->dt_from->date();
    cycleDays = ui->ed_cycleDays->value();
    QDialog::accept();
}
