/*
 * Turns a report request into sections of plain data for a painter to draw. gather() works out the
 * groups and the period, then queries the store group by group and adds what the kind needs:
 * employees, sorted schedule rows, slot lines or summed hours. The predicates on the kind steer
 * which of these steps run, so a new kind has to be placed in each of them. Nothing is kept
 * between calls, and a failed query drops the sections gathered so far.
 */
#include "reports/reportdata.h"

#include "datastore/lookups.h"
#include "datastore/recordfilter.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace ReportData {
namespace {
// Indexed by ReportKind, so the order must follow the enum. QT_TRANSLATE_NOOP just marks the
// texts; reportNames() translates them at each call and so follows the language in use then.
const char *const kindNames[KindCount] = {
    QT_TRANSLATE_NOOP("Reports", "Employee Weekly"),
    QT_TRANSLATE_NOOP("Reports", "Single Employee Weekly"),
    QT_TRANSLATE_NOOP("Reports", "Schedule Assignment Weekly"),
    QT_TRANSLATE_NOOP("Reports", "Employee Monthly"),
    QT_TRANSLATE_NOOP("Reports", "Single Employee Monthly"),
    QT_TRANSLATE_NOOP("Reports", "Employee Calendar"),
    QT_TRANSLATE_NOOP("Reports", "Single Employee Calendar"),
    QT_TRANSLATE_NOOP("Reports", "Employee By Date"),
    QT_TRANSLATE_NOOP("Reports", "Employee Timesheet"),
    QT_TRANSLATE_NOOP("Reports", "Schedule Assignment"),
    QT_TRANSLATE_NOOP("Reports", "Employee Work Hours"),
    QT_TRANSLATE_NOOP("Reports", "Single Employee Work Hours"),
};

// The first shift of a name wins. The pointer leads into the list passed in and is good only while
// that list lives unchanged; null means that no shift has the name.
const InfoMap *findShift(const InfoList &shifts, const QString &name)
{
    for (const InfoMap &shift : shifts) {
        if (shift.getValue(Keys::Name) == name)
            return &shift;
    }
    return nullptr;
}

QString abbreviationOf(const InfoList &shifts, const QString &name)
{
    const InfoMap *shift = findShift(shifts, name);
    if (!shift)
        return name;
    const QString abbreviation = shift->getValue(Keys::Abbreviation);
    return abbreviation.isEmpty() ? name : abbreviation;
}

// Kinds printed per employee: gather() loads the staff of a group for them and leaves the group
// out when it has none.
bool kindNeedsStaff(ReportKind kind)
{
    switch (kind) {
    case EmployeeWeekly:
    case SingleEmployeeWeekly:
    case EmployeeMonthly:
    case SingleEmployeeMonthly:
    case EmployeeByDate:
    case EmployeeWorkHours:
    case SingleEmployeeWorkHours:
        return true;
    default:
        return false;
    }
}

// For the remaining kinds the rows stay in the order in which the store returned them.
bool kindSortsRows(ReportKind kind)
{
    switch (kind) {
    case ScheduleAssignmentWeekly:
    case EmployeeCalendar:
    case SingleEmployeeCalendar:
    case EmployeeTimesheet:
    case ScheduleAssignment:
        return true;
    default:
        return false;
    }
}
} // namespace

bool isValidKind(int kind)
{
    return kind >= 0 && kind < KindCount;
}

bool isPersonKind(ReportKind kind)
{
    return kind == SingleEmployeeWeekly || kind == SingleEmployeeMonthly || kind == SingleEmployeeCalendar
           || kind == SingleEmployeeWorkHours;
}

bool isWeekKind(ReportKind kind)
{
    return kind == EmployeeWeekly || kind == SingleEmployeeWeekly || kind == ScheduleAssignmentWeekly;
}

bool isMonthGridKind(ReportKind kind)
{
    return kind == EmployeeMonthly || kind == SingleEmployeeMonthly || kind == EmployeeByDate;
}

bool isCalendarKind(ReportKind kind)
{
    return kind == EmployeeCalendar || kind == SingleEmployeeCalendar;
}

bool isWorkHoursKind(ReportKind kind)
{
    return kind == EmployeeWorkHours || kind == SingleEmployeeWorkHours;
}

QStringList reportNames()
{
    QStringList names;
    for (const char *name : kindNames)
        names.append(QCoreApplication::translate("Reports", name));
    return names;
}

Period reportPeriod(ReportKind kind, const QDate &from, const QDate &to)
{
    switch (kind) {
    case EmployeeWeekly:
    case SingleEmployeeWeekly:
    case ScheduleAssignmentWeekly:
        return {from, from.addDays(6)};
    case EmployeeMonthly:
    case SingleEmployeeMonthly:
    case EmployeeCalendar:
    case SingleEmployeeCalendar: {
        const QDate first(from.year(), from.month(), 1);
        return {first, first.addDays(first.daysInMonth() - 1)};
    }
    case EmployeeByDate: {
        // Both ends count, hence the + 1. From 1 March to 10 April is 41 days, cut to 31, so the
        // period ends on 31 March; an end before the start still gives one day.
        const qint64 days = std::clamp<qint64>(from.daysTo(to) + 1, 1, MaxByDateDays);
        return {from, from.addDays(days - 1)};
    }
    default:
        return {from, to};
    }
}

QStringList reportGroups(ReportKind kind, int groupIndex, const QString &groupText, const QString &person,
                         const InfoList &staffs, const InfoList &groups)
{
    if (groupIndex == NoGroupIndex)
        return {QString()};
    if (groupIndex >= FirstGroupIndex)
        return {groupText};
    // The one employee can be printed in one group only, so the stored group of the first record
    // with that id replaces the walk over all groups.
    if (isPersonKind(kind)) {
        for (const InfoMap &staff : staffs) {
            if (staff.getValue(Keys::Id) == person)
                return {staff.getValue(Keys::GroupName)};
        }
        return {};
    }
    QStringList names{QString()};
    for (const InfoMap &group : groups)
        names.append(group.getValue(Keys::Name));
    return names;
}

bool hasAssignedStaff(const InfoList &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(),
                       [](const InfoMap &row) { return !row.getValue(Keys::Staffs).isEmpty(); });
}

InfoList shiftsWithHours(const InfoList &shifts)
{
    // The lengths go into a copy, so the store's own shift records stay as they are. An eight hour
    // shift gets 28800.
    InfoList result = shifts;
    for (InfoMap &shift : result)
        shift.setIntValue(Keys::Hours,
                          shiftLengthSeconds(shift.getValue(Keys::StartTime), shift.getValue(Keys::EndTime)));
    return result;
}

void sortScheduleRows(InfoList &rows, const InfoList &shifts)
{
    RecordOrder::of(RecordKind::Schedule, false, shifts).stableSort(rows);
}

SlotRows slotRows(const QString &group, const QDate &from, const InfoList &permanentSchedules, const InfoList &shifts)
{
    SlotRows result;
    for (const InfoMap &schedule : permanentSchedules) {
        if (schedule.getValue(Keys::GroupName) != group)
            continue;
        const QString shiftName = schedule.getValue(Keys::ShiftName);
        const DayStaffNum need = DayStaffNum::parse(schedule.getValue(Keys::DayStaffNum));
        int lines = 0;
        for (int day = 0; day < 7; ++day) {
            const QDate date = from.addDays(day);
            // dayOfWeek() counts Monday as 1 while the day index counts it as 0. The line count is
            // the highest need of the seven days: 2 on Monday and 1 on the others gives two lines,
            // and no need at all gives none.
            lines = std::max(lines, need.neededOn(date, date.dayOfWeek() - 1));
        }
        const QString abbreviation = abbreviationOf(shifts, shiftName);
        for (int line = 0; line < lines; ++line) {
            const QString person = QCoreApplication::translate("Reports", "Person %1").arg(line + 1);
            QString label = person;
            // With a single line the abbreviation stands alone. With two lines for a shift shown
            // as E the labels are "E--Person 1" and "Person 2".
            if (line == 0)
                label = lines == 1 ? abbreviation : abbreviation + QStringLiteral("--") + person;
            result.append({label, shiftName, line});
        }
    }
    return result;
}

void addUnplannedLines(SlotRows &lines, const InfoList &rows, const InfoList &shifts)
{
    QSet<QString> lined;
    for (const ReportSlotRow &line : lines)
        lined.insert(line.shiftName);
    for (const InfoMap &row : rows) {
        const QString shiftName = row.getValue(Keys::ShiftName);
        if (lined.contains(shiftName) || StaffSelection::ids(row.getValue(Keys::Staffs)).isEmpty())
            continue;
        // Entering the shift here keeps later rows of the same shift from adding a second line.
        lined.insert(shiftName);
        lines.append({abbreviationOf(shifts, shiftName), shiftName, 0});
    }
}

WorkEntries sumWorkHours(InfoList &staff, const InfoList &rows, const InfoList &shifts, const QString &person)
{
    // Employees by id, so a long period costs the same per row whatever the group's size.
    QHash<QString, QVector<int>> staffIndex;
    // An id may stand in staff more than once; each of its positions is then credited with the
    // full hours and gets its own entries.
    for (int i = 0; i < staff.size(); ++i)
        staffIndex[staff.at(i).getValue(Keys::Id)].append(i);
    QHash<int, qint64> totals;
    WorkEntries entries;
    for (const InfoMap &row : rows) {
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        if (!person.isEmpty() && !ids.contains(person))
            continue;
        const QString shiftName = row.getValue(Keys::ShiftName);
        const InfoMap *shift = findShift(shifts, shiftName);
        if (!shift)
            continue;
        const int seconds = shift->getIntValue(Keys::Hours, 0);
        for (const QString &id : ids) {
            if (!person.isEmpty() && id != person)
                continue;
            const auto found = staffIndex.constFind(id);
            if (found == staffIndex.cend())
                continue;
            for (int index : found.value()) {
                totals[index] += seconds;
                entries.append({id, shiftName, seconds, row.getValue(Keys::Date)});
            }
        }
    }
    // Written once at the end from the sums by position. Two shifts of 28800 seconds give "57600";
    // an employee without a counted assignment keeps the record as it came.
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        staff[it.key()].setValue(Keys::Hours, QString::number(it.value()));
    return entries;
}

// Runs the steps in a fixed order: staff first, so that an empty group costs no schedule query,
// then the planned lines, the rows, their sorting, and last whatever is derived from the rows. A
// number that is no kind gives no sections but leaves ok true, since no query has failed.
Gathering gather(const Request &request, ScheduleDatabase &store)
{
    Gathering result;
    const ReportKind kind = request.kind;
    if (!isValidKind(kind))
        return result;
    const QStringList groups = reportGroups(kind, request.groupIndex, request.groupText, request.person, store.staffs,
                                            store.groups);
    const Period period = reportPeriod(kind, request.from, request.to);
    const bool workHours = isWorkHoursKind(kind);
    const InfoList shifts = workHours ? shiftsWithHours(store.shifts) : store.shifts;

    for (const QString &group : groups) {
        Section section;
        section.group = group;
        if (kindNeedsStaff(kind)) {
            const RecordFilter filter = isPersonKind(kind) ? RecordFilter::byGroupAndId(group, request.person)
                                                           : RecordFilter::byGroup(group);
            if (!store.getStaffInfo(section.staff, filter)) {
                // The sections already gathered go too, so that a report is never printed with
                // groups silently left out.
                result.ok = false;
                result.sections.clear();
                return result;
            }
            if (section.staff.isEmpty())
                continue;
        }
        if (kind == ScheduleAssignmentWeekly)
            section.lines = slotRows(group, request.from, store.permanentSchedules, shifts);
        if (!store.getScheduleInfo(section.rows, RecordFilter::dateRangeInGroup(period.first, period.last, group))) {
            result.ok = false;
            result.sections.clear();
            return result;
        }
        // Sorting has to come before addUnplannedLines(), which appends its lines in the order of
        // the rows.
        if (kindSortsRows(kind))
            sortScheduleRows(section.rows, shifts);
        if (kind == ScheduleAssignmentWeekly) {
            addUnplannedLines(section.lines, section.rows, shifts);
            if (section.lines.isEmpty())
                continue;
        }
        if ((kind == EmployeeTimesheet || kind == ScheduleAssignment) && !hasAssignedStaff(section.rows))
            continue;
        if (workHours)
            section.entries = sumWorkHours(section.staff, section.rows, shifts,
                                           kind == SingleEmployeeWorkHours ? request.person : QString());
        result.sections.append(section);
        // A person kind prints one employee, so the first section that holds data ends the walk.
        if (isPersonKind(kind))
            break;
    }
    return result;
}
} // namespace ReportData
