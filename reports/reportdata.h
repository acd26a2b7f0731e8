#pragma once

#include "datastore/infomap.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class ScheduleDatabase;

// The report kinds, in the order of the reports dialog's list. The number also
// indexes the per-kind settings (titles, detail switch).
enum ReportKind : int {
    EmployeeWeekly = 0,
    SingleEmployeeWeekly = 1,
    ScheduleAssignmentWeekly = 2,
    EmployeeMonthly = 3,
    SingleEmployeeMonthly = 4,
    EmployeeCalendar = 5,
    SingleEmployeeCalendar = 6,
    EmployeeByDate = 7,
    EmployeeTimesheet = 8,
    ScheduleAssignment = 9,
    EmployeeWorkHours = 10,
    SingleEmployeeWorkHours = 11,
};

// What a report is made of: the gathering reads only the store it is given, so
// every kind's data can be checked without a printer; the painters only draw it.
namespace ReportData {
constexpr int KindCount = 12;
// The longest span of the by-date report, one day column each.
constexpr int MaxByDateDays = 31;

// The first rows of the group chooser; the stored groups follow in their order.
constexpr int AllGroupsIndex = 0;
constexpr int NoGroupIndex = 1;
constexpr int FirstGroupIndex = 2;

// Whether a number (a row of the reports list, an index of the stored titles) names a kind.
bool isValidKind(int kind);
// The four kinds that report on the one chosen employee.
bool isPersonKind(ReportKind kind);
// The kinds of the seven days from the first date: the two employee grids and the assignments.
bool isWeekKind(ReportKind kind);
// The grids with a column per day of a month or a span, titled with the day and its weekday.
bool isMonthGridKind(ReportKind kind);
// The month as week rows.
bool isCalendarKind(ReportKind kind);
// The kinds that sum work hours; they alone may be printed one line per assignment.
bool isWorkHoursKind(ReportKind kind);
// The twelve names in kind order, in the interface language.
QStringList reportNames();

// The dates a kind covers for the dialog's range: seven days from from (weekly),
// the month of from (monthly, calendar), at most 31 days from from (by date),
// or from .. to. The gathering reads these dates and the page heading shows them.
struct Period
{
    QDate first;
    QDate last;
};
Period reportPeriod(ReportKind kind, const QDate &from, const QDate &to);

// The group sections a run walks, by name; the empty name stands for the rows
// and employees without a group. groupIndex is the group chooser's index: every
// group (no group first, then the groups in stored order), no group, or from
// FirstGroupIndex on the group named groupText. A person kind over every group
// reports only in the group of that employee, none when no employee has the id.
QStringList reportGroups(ReportKind kind, int groupIndex, const QString &groupText, const QString &person,
                         const InfoList &staffs, const InfoList &groups);

// Whether some row assigns an employee.
bool hasAssignedStaff(const InfoList &rows);

// The shift records with "hours" set to their length in seconds (shiftLengthSeconds).
InfoList shiftsWithHours(const InfoList &shifts);

// Schedule rows by date, group and the start time of their shift; rows with equal
// keys keep their order, so every rendering of the same rows looks the same.
void sortScheduleRows(InfoList &rows, const InfoList &shifts);

// One line of the weekly assignment report: its first-column text, the shift of
// the line and its place among that shift's lines (0 for the first).
struct ReportSlotRow
{
    QString label;
    QString shiftName;
    int staffCur = 0;
};
using SlotRows = QVector<ReportSlotRow>;

// The lines of the weekly assignment report of one group: per permanent
// schedule of the group (in stored order) as many lines as the most employees it
// needs on one of the seven days from from.
SlotRows slotRows(const QString &group, const QDate &from, const InfoList &permanentSchedules, const InfoList &shifts);

// Assignments on a shift that no permanent schedule of the group gives a line
// that week (a hand-made cell, a schedule removed since) still go on paper: one
// line per such shift after the planned ones, in the order of the rows. The
// painter adds lines for more employees than a shift has lines.
void addUnplannedLines(SlotRows &lines, const InfoList &rows, const InfoList &shifts);

// One assignment of an employee in the work hours reports.
struct WeeklyHoursEntry
{
    QString id;
    QString shiftName;
    qint64 seconds = 0; // the length of the shift
    QString date;       // as stored, and so printed
};
using WorkEntries = QVector<WeeklyHoursEntry>;

// Work hours of kinds 10 and 11: for every assignment of an employee of staff
// by the rows (only the person's when person is not empty), one entry, and the
// sum in the employee's "hours" (seconds). Rows of a shift that is not among
// shifts count nothing; an id twice in a row counts twice. shifts must carry
// "hours" (shiftsWithHours).
WorkEntries sumWorkHours(InfoList &staff, const InfoList &rows, const InfoList &shifts, const QString &person);

// The dialog's choices that decide a run.
struct Request
{
    ReportKind kind = EmployeeWeekly;
    QDate from;
    QDate to;
    int groupIndex = AllGroupsIndex;
    QString groupText;
    QString person;
};

// One group's part of a report, ready for its painter.
struct Section
{
    QString group;
    InfoList staff;      // kinds 0, 1, 3, 4, 7, 10, 11 (with "hours" for 10 and 11)
    InfoList rows;       // the group's schedule rows of the period
    SlotRows lines;      // kind 2
    WorkEntries entries; // kinds 10 and 11
};

struct Gathering
{
    bool ok = true; // false when a query failed: nothing of the report may be printed
    QVector<Section> sections;
};

// Every section the painters draw, in page order. A group with nothing to show
// for the kind (no employees, no lines, no assigned rows) gives no section; the
// calendars give one for every group.
Gathering gather(const Request &request, ScheduleDatabase &store);
} // namespace ReportData
