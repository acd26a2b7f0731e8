/*
 * Maps seven check boxes to weekday numbers and lets WorkWeek convert between those numbers and
 * the text; accept keeps the dialog open while no box is checked.
 */
#include "settings/workweekselect.h"

#include "datastore/infomap.h"
#include "datastore/prompt.h"
#include "ui_workweekselect.h"

WorkWeekSelect::WorkWeekSelect(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::WorkWeekSelect)
{
    ui->setupUi(this);
    dayChecks = {ui->ck_1, ui->ck_2, ui->ck_3, ui->ck_4, ui->ck_5, ui->ck_6, ui->ck_7};
}

WorkWeekSelect::~WorkWeekSelect() = default;

void WorkWeekSelect::setWorkWeek(const QString &text)
{
    // The number less one is the index, so days must yield 1 to 7; boxes it does not name are left
    // alone.
    for (int day : WorkWeek::days(text))
        dayChecks.at(day - 1)->setChecked(true);
}

QString WorkWeekSelect::getWorkWeek() const
{
    QList<int> days;
    for (int i = 0; i < dayChecks.size(); ++i) {
        if (dayChecks.at(i)->isChecked())
            days << i + 1;
    }
    return WorkWeek::fromDays(days);
}

void WorkWeekSelect::accept()
{
    for (const QCheckBox *box : dayChecks) {
        if (box->isChecked()) {
            QDialog::accept();
            return;
        }
    }
    Prompt::inform(this, tr("Please select one day at least."));
}
