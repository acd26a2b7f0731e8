/*
 * Edits a staffing need in one of two forms, each on its own tab, and converts it from and to XML
 * text. setInfo chooses the tab from the stored kind and fills its boxes, while getInfo writes
 * just the form on the current tab, so what the other tab holds is dropped. Weeks and weekdays
 * share two helpers that turn box positions into numbers and back.
 */
#include "settings/workdateassign.h"

#include "datastore/clock.h"
#include "datastore/infomap.h"
#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "ui_workdateassign.h"

namespace {
// Checks the boxes named by their numbers from 1: "1;3" checks the first and third. Parts that are
// not numbers or lie outside the list are skipped, and boxes already checked stay so.
void checkNamed(const QVector<QCheckBox *> &boxes, const QString &text)
{
    for (const QString &part : text.split(QLatin1Char(';'))) {
        bool ok = false;
        const int n = part.toInt(&ok, 10);
        if (ok && n >= 1 && n <= boxes.size())
            boxes.at(n - 1)->setChecked(true);
    }
}

// The reverse of checkNamed. No checked box gives empty text, which accept relies on to find a
// missing choice.
QString checkedNumbers(const QVector<QCheckBox *> &boxes)
{
    QStringList numbers;
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i)->isChecked())
            numbers << QString::number(i + 1);
    }
    return numbers.join(QLatin1Char(';'));
}
} // namespace

WorkDateAssign::WorkDateAssign(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::WorkDateAssign)
{
    ui->setupUi(this);
    ui->dte_start->setDate(today());
    ui->dte_end->setDate(today().addYears(5));
    daySpins = {ui->ed_day1, ui->ed_day2, ui->ed_day3, ui->ed_day4, ui->ed_day5, ui->ed_day6, ui->ed_day7};
    weekChecks = {ui->ck_week1, ui->ck_week2, ui->ck_week3, ui->ck_week4, ui->ck_week5};
    dayWeekChecks = {ui->ck_dayweek1, ui->ck_dayweek2, ui->ck_dayweek3, ui->ck_dayweek4,
                     ui->ck_dayweek5, ui->ck_dayweek6, ui->ck_dayweek7};
}

WorkDateAssign::~WorkDateAssign() = default;

void WorkDateAssign::setInfo(const QString &value)
{
    InfoMap info;
    // Text that is not XML is taken as the bare list of day counts.
    if (!info.fromXmlString(value)) {
        setDayCounts(value);
        return;
    }
    // A missing kind reads as 0 and so as day counts; other numbers mean the date pattern.
    if (info.getIntValue(DayStaffNumKeys::Kind, 0) != 0) {
        ui->tabWidget->setCurrentIndex(DatePatternTab);
        showDate(ui->dte_start, info.getValue(DayStaffNumKeys::StartDate), start);
        showDate(ui->dte_end, info.getValue(DayStaffNumKeys::EndDate), end);
        setWeeks(info.getValue(DayStaffNumKeys::Weeks));
        setDaysOfWeek(info.getValue(DayStaffNumKeys::Weekdays));
    } else {
        setDayCounts(info.getValue(DayStaffNumKeys::Counts));
    }
}

QString WorkDateAssign::getInfo() const
{
    InfoMap info;
    const bool datePattern = ui->tabWidget->currentIndex() == DatePatternTab;
    info.setValue(DayStaffNumKeys::Kind, datePattern ? QStringLiteral("1") : QStringLiteral("0"));
    if (datePattern) {
        info.setValue(DayStaffNumKeys::StartDate, dateText(ui->dte_start, start));
        info.setValue(DayStaffNumKeys::EndDate, dateText(ui->dte_end, end));
        info.setValue(DayStaffNumKeys::Weeks, getWeeks());
        info.setValue(DayStaffNumKeys::Weekdays, getDaysOfWeek());
    } else {
        info.setValue(DayStaffNumKeys::Counts, getDayCounts());
    }
    return info.toXmlString(DayStaffNumKeys::Element);
}

void WorkDateAssign::setDayCounts(const QString &text)
{
    ui->tabWidget->setCurrentIndex(DayCountsTab);
    // Read as generation reads the counts, so the dialog shows the need in force.
    const DayStaffNum need = DayStaffNum::parse(text);
    for (int i = 0; i < daySpins.size(); ++i)
        daySpins.at(i)->setValue(need.counts[i]);
}

QString WorkDateAssign::getDayCounts() const
{
    QStringList counts;
    for (const QSpinBox *box : daySpins)
        counts << QString::number(box->value());
    return counts.join(QLatin1Char(';'));
}

void WorkDateAssign::setWeeks(const QString &text)
{
    checkNamed(weekChecks, text);
}

QString WorkDateAssign::getWeeks() const
{
    return checkedNumbers(weekChecks);
}

void WorkDateAssign::setDaysOfWeek(const QString &text)
{
    checkNamed(dayWeekChecks, text);
}

QString WorkDateAssign::getDaysOfWeek() const
{
    return checkedNumbers(dayWeekChecks);
}

void WorkDateAssign::accept()
{
    if (ui->tabWidget->currentIndex() != DatePatternTab) {
        QDialog::accept();
        return;
    }
    // Equal dates pass, so a range may be a single day.
    if (ui->dte_end->date() < ui->dte_start->date())
        Prompt::warn(this, tr("End date can't set before start date."));
    else if (getWeeks().isEmpty())
        Prompt::warn(this, tr("Please select a week."));
    else if (getDaysOfWeek().isEmpty())
        Prompt::warn(this, tr("Please select a day of week."));
    else
        QDialog::accept();
}

void WorkDateAssign::showDate(QDateEdit *box, const QString &stored, HeldDate &held)
{
    const QDate date = QDate::fromString(stored, Keys::DateFormat);
    if (date.isValid())
        box->setDate(date);
    // The shown date is read back from the box, as it can differ from the stored one: the box
    // keeps its earlier date when the text does not read, and limits dates to its range.
    held.stored = stored;
    held.shown = box->date();
}

QString WorkDateAssign::dateText(const QDateEdit *box, const HeldDate &held)
{
    const QDate date = box->date();
    // If the stored text is "soon" and the box showed today, an untouched box returns "soon",
    // while a newly picked date is written in its place. Stored text that does read as the shown
    // date is formatted anew.
    if (!held.stored.isEmpty() && date == held.shown && QDate::fromString(held.stored, Keys::DateFormat) != date)
        return held.stored;
    return date.toString(Keys::DateFormat);
}
