/*
 * Checks the displayed cycle against the staffing rules, either listing what is wrong or mending
 * the stored rows. checkCycle and repairSchedule both run walkSchedule, which loads holidays and
 * vacations, prepares one CheckWalk and takes each permanent schedule in scope over the cycle
 * dates. Every date is read into a CheckCell and tested; the CheckWalk carries messages, day marks
 * and mended rows from cell to cell, so an employee met in one shift is recognised in the next. A
 * repair collects its mended rows and stores them together after the last cell. m_cycleDates must
 * be set beforehand, and a failed read discards whatever was found.
 */
#include "engine/scheduleengine.h"

#include "datastore/scheduledatabase.h"

#include <QCoreApplication>

#include <utility>

namespace {
// Only a check stops here. A repair has to reach every cell, so add() ignores the limit for it.
const int kCheckLimit = 10;

// Two texts that name one thing together: a group and an employee id, a date and a shift.
using TextPair = std::pair<QString, QString>;
} // namespace

// What one check or repair of the cycle walks over and has found so far.
struct ScheduleEngine::CheckWalk
{
    bool repair = false;
    CheckMessages messages;
    QVector<QString> dateTexts; // of the cycle dates
    QVector<bool> holiday;      // per cycle date
    // The employees of the staff cache by group and id, and those met on the walk,
    // each with the cycle dates on which it was already met.
    QHash<TextPair, int> cacheIndex;
    // Gives the position in dayMarks. The group is part of the key, so one id in two groups is
    // tracked as two employees.
    QHash<TextPair, int> localIndex;
    QVector<QVector<bool>> dayMarks;
    // Filled by walkScheduleDates and stored in one call once the walk is over.
    InfoList changed; // the rows a repair mends
    QString noneText;

    // Adds a problem; true when the check has found as many as it reports.
    bool add(const QString &text)
    {
        messages.append(text);
        // The tenth message is still kept: after the ninth this answers false, after the tenth
        // true, and the callers pass that up to end the walk.
        return !repair && messages.size() >= kCheckLimit;
    }

    // A cell that must hold nobody: a repair empties it, a check adds the
    // problem in the words message() gives.
    template <typename Cell, typename Message>
    bool clearOrAdd(Cell &cell, Message message)
    {
        if (cell.staff.isEmpty())
            return false;
        if (repair) {
            cell.staff.clear();
            cell.changed = true;
            return false;
        }
        return add(message());
    }
};

// One permanent schedule's row on one date of the cycle, as the walk reads and mends it.
struct ScheduleEngine::CheckCell
{
    // One object serves all dates of a schedule: group and shift stay, while the index, row, staff
    // and changed flag are set anew for each date.
    int dateIndex = 0;
    QString group;
    QString groupText; // the group as messages name it
    QString shift;
    InfoMap row; // the stored row; empty when there is none
    QStringList staff;
    bool changed = false;
};

QString ScheduleEngine::readFailureText() const
{
    return QCoreApplication::translate("ScheduleEngine", "The plan could not be read: %1").arg(m_store.lastErrorText());
}

CheckMessages ScheduleEngine::checkSchedule(const ViewState &view, bool repair)
{
    const RepairResult result = repair ? repairSchedule(view) : checkCycle(view);
    // A check that failed has only its failure text to give. A failed store during a repair comes
    // after the problems instead, as those were still found.
    if (!repair && !result.ok())
        return CheckMessages{result.message};
    CheckMessages messages = result.problems;
    if (!result.ok())
        messages.append(result.message);
    return messages;
}

RepairResult ScheduleEngine::checkCycle(const ViewState &view)
{
    RepairResult result;
    QString readFailure;
    result.problems = walkSchedule(view, false, nullptr, &readFailure);
    if (!readFailure.isEmpty()) {
        result.outcome = CommandResult::Failed;
        result.message = readFailure;
        // Groups walked before the failing read may have left messages; a partial list would look
        // like a full result.
        result.problems.clear();
    }
    return result;
}

RepairResult ScheduleEngine::repairSchedule(const ViewState &view)
{
    RepairResult result;
    // Starts true because the walk only ever sets it to false, when the store refuses the rows.
    bool stored = true;
    QString readFailure;
    result.problems = walkSchedule(view, true, &stored, &readFailure);
    if (!readFailure.isEmpty()) {
        // Mending what was only partly read could take employees out for reasons that
        // do not hold: nothing is stored.
        result.outcome = CommandResult::Failed;
        result.message = readFailure;
        result.problems.clear();
        return result;
    }
    if (!stored) {
        result.outcome = CommandResult::Failed;
        result.message = QCoreApplication::translate("ScheduleEngine", "Save schedule failed when repair it!");
    }
    // Set after a failed store too; only a failed read returns without asking for a refresh.
    result.refresh = true;
    return result;
}

CheckMessages ScheduleEngine::walkSchedule(const ViewState &view, bool repair, bool *stored, QString *readFailure)
{
    CheckWalk walk;
    walk.repair = repair;
    // Must come before any loading of rows: loadCycleRows takes the first and last cycle date,
    // which an empty cycle does not have.
    if (m_cycleDates.isEmpty())
        return walk.messages;
    // Without the holidays or vacations every rule that needs them would pass.
    if (!loadHolidays() || !loadVacations()) {
        *readFailure = readFailureText();
        return walk.messages;
    }
    startWalk(walk);

    const bool filter = view.groupFilterActive();
    InfoList rows;
    QHash<TextPair, int> rowIndex;
    QString loadedGroup;
    bool loaded = false;
    for (const InfoMap &schedule : m_store.permanentSchedules) {
        const QString group = schedule.getValue(Keys::GroupName);
        if (filter && group != view.group)
            continue;
        // Rows are read once for a run of schedules of the same group. The loaded flag is needed
        // because an empty group name equals the initial loadedGroup and would otherwise never be
        // read.
        if (!loaded || group != loadedGroup) {
            // Rows that could not be read are not rows that are missing.
            if (!loadCycleRows(group, rows, rowIndex)) {
                *readFailure = readFailureText();
                return walk.messages;
            }
            loadedGroup = group;
            loaded = true;
        }
        // A group without any row in the cycle is passed over, so its unmet needs are not
        // reported. Once it has one row, its other cells count as holding nobody. The early return
        // cannot skip the store below, since only a check stops.
        if (!rows.isEmpty() && walkScheduleDates(walk, schedule, rows, rowIndex))
            return walk.messages;
    }

    if (repair && !m_store.updateScheduleInfo(walk.changed) && stored)
        *stored = false;
    return walk.messages;
}

void ScheduleEngine::startWalk(CheckWalk &walk) const
{
    const int dateCount = int(m_cycleDates.size());
    walk.dateTexts.resize(dateCount);
    walk.holiday.resize(dateCount);
    for (int k = 0; k < dateCount; ++k) {
        // Must be the format of the stored rows, because loadCycleRows indexes them by their date
        // text and the lookup compares texts.
        walk.dateTexts[k] = m_cycleDates.at(k).toString(Keys::DateFormat);
        walk.holiday[k] = isHoliday(m_cycleDates.at(k));
    }
    const InfoList &cache = m_store.staffs;
    for (int i = 0; i < cache.size(); ++i) {
        const TextPair key(cache.at(i).getValue(Keys::GroupName), cache.at(i).getValue(Keys::Id));
        // With duplicate records the first one is kept.
        if (!walk.cacheIndex.contains(key))
            walk.cacheIndex.insert(key, i);
    }
    walk.noneText = QCoreApplication::translate("ScheduleEngine", "<None>");
}

bool ScheduleEngine::loadCycleRows(const QString &group, InfoList &rows, QHash<std::pair<QString, QString>, int> &index)
{
    // The index holds positions in rows, so the two are emptied and filled together.
    rows.clear();
    index.clear();
    if (!m_store.getScheduleInfo(rows,
                                 RecordFilter::dateRangeInGroup(m_cycleDates.first(), m_cycleDates.last(), group)))
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        const InfoMap &row = rows.at(i);
        if (row.getValue(Keys::GroupName) != group)
            continue;
        const TextPair key(row.getValue(Keys::Date), row.getValue(Keys::ShiftName));
        if (!index.contains(key))
            index.insert(key, i);
    }
    return true;
}

bool ScheduleEngine::walkScheduleDates(CheckWalk &walk, const InfoMap &schedule, const InfoList &rows,
                                       const QHash<std::pair<QString, QString>, int> &rowIndex)
{
    CheckCell cell;
    cell.group = schedule.getValue(Keys::GroupName);
    cell.groupText = cell.group.isEmpty() ? walk.noneText : cell.group;
    cell.shift = schedule.getValue(Keys::ShiftName);
    const QString dayStaffNum = schedule.getValue(Keys::DayStaffNum);
    for (int k = 0; k < m_cycleDates.size(); ++k) {
        // A date without a stored row gives -1, hence an empty row and no staff, and can still be
        // reported as less than needed.
        const int r = rowIndex.value(TextPair(walk.dateTexts.at(k), cell.shift), -1);
        cell.dateIndex = k;
        cell.row = r >= 0 ? rows.at(r) : InfoMap();
        cell.staff = StaffSelection::ids(cell.row.getValue(Keys::Staffs));
        cell.changed = false;
        // The order matters. A holiday replaces the other two tests, and employees are tested
        // before the need so that a repair counts only those who remain: with a need of 3 and
        // three ids, one of them on vacation, that one is removed and the cell is then reported as
        // 2 of 3.
        const bool stop = walk.holiday.at(k)
                              ? checkHolidayCell(walk, cell)
                              : checkCellEmployees(walk, cell)
                                    || checkCellNeed(walk, cell, neededOn(dayStaffNum, m_cycleDates.at(k)));
        if (stop)
            return true;
        // The type test keeps the empty row of a date without a record from being stored.
        if (walk.repair && cell.changed && cell.row.getValue(Keys::InfoType) == InfoTypes::Schedule) {
            cell.row.setValue(Keys::Staffs, StaffSelection::join(cell.staff));
            walk.changed.append(cell.row);
        }
    }
    return false;
}

bool ScheduleEngine::checkHolidayCell(CheckWalk &walk, CheckCell &cell) const
{
    return walk.clearOrAdd(cell, [&] {
        return QCoreApplication::translate("ScheduleEngine",
                                           "Date:[%1]Group:[%2]Shift:[%3], that day is during the holidays. "
                                           "Do not require employees,don't assign employees work for that day")
            .arg(walk.dateTexts.at(cell.dateIndex), cell.groupText, cell.shift);
    });
}

bool ScheduleEngine::checkCellEmployees(CheckWalk &walk, CheckCell &cell) const
{
    const int k = cell.dateIndex;
    // There is no step in the loop head: removing an id moves the next one to position i, so i
    // advances only when the id stays.
    for (int i = 0; i < cell.staff.size();) {
        const QString id = cell.staff.at(i);
        const TextPair key(cell.group, id);
        int local = walk.localIndex.value(key, -1);
        // Marks are created when an employee of this group's staff cache is first met. An id
        // unknown there keeps -1 and is reported as not existing.
        if (local < 0 && walk.cacheIndex.contains(key)) {
            local = int(walk.dayMarks.size());
            walk.localIndex.insert(key, local);
            walk.dayMarks.append(QVector<bool>(m_cycleDates.size(), false));
        }
        QString problem;
        if (local < 0) {
            // The first rule broken decides, so an id gives at most one problem per place. Only an
            // id that passes all three is marked, so an assignment refused for vacation does not
            // count as a shift worked.
            problem = QCoreApplication::translate(
                "ScheduleEngine",
                "Date:[%1]Group:[%2]Shift:[%3],Employee [%4] doesn't exist,don't assign the employee");
        } else if (onVacation(m_vacationIndex.value(id), m_cycleDates.at(k))) {
            problem = QCoreApplication::translate(
                "ScheduleEngine",
                "Date:[%1]Group:[%2]Shift:[%3],Employee [%4] is during the vacations, can't be assigned");
        } else if (walk.dayMarks.at(local).at(k)) {
            // The schedule that comes first in the store's list keeps the employee. If an id
            // stands in two shifts on one date, the first sets the mark and the second finds it,
            // so a repair takes the id out of the second.
            problem = QCoreApplication::translate(
                "ScheduleEngine",
                "Date:[%1]Group:[%2]Shift:[%3],Employee [%4] can't be assigned to more than one shift");
        } else {
            walk.dayMarks[local][k] = true;
        }
        if (!problem.isEmpty()) {
            if (walk.repair) {
                cell.staff.removeAt(i);
                cell.changed = true;
                continue;
            }
            // The four texts go in with one arg() call, so a "%1" inside a group or shift name is
            // not taken for a placeholder.
            if (walk.add(problem.arg(walk.dateTexts.at(k), cell.groupText, cell.shift, id)))
                return true;
        }
        ++i;
    }
    return false;
}

bool ScheduleEngine::checkCellNeed(CheckWalk &walk, CheckCell &cell, int need) const
{
    const QString &dateText = walk.dateTexts.at(cell.dateIndex);
    const int count = int(cell.staff.size());
    if (need == 0) {
        return walk.clearOrAdd(cell, [&] {
            return QCoreApplication::translate("ScheduleEngine", "Date:[%1]Group:[%2]Shift:[%3]. Do not require "
                                                                 "employees,don't assign employees work for that day")
                .arg(dateText, cell.groupText, cell.shift);
        });
    }
    // A negative need sets no rule for the cell, whatever its count.
    if (need < 0 || count == need)
        return false;
    if (walk.repair && count > need) {
        // Employees are dropped from the end: with a need of 2, the list a, b, c, d becomes a, b.
        // Nothing is reported, as the surplus is mended.
        while (cell.staff.size() > need)
            cell.staff.removeLast();
        cell.changed = true;
        return false;
    }
    // A repair gets here only with too few employees, which it cannot mend, so the shortage is
    // added in both modes.
    const QString tail = count < need ? QCoreApplication::translate("ScheduleEngine", "less than need")
                                      : QCoreApplication::translate("ScheduleEngine", "more than need");
    return walk.add(QCoreApplication::translate("ScheduleEngine",
                                                "Date:[%1]Group:[%2]Shift:[%3],Need %4 employees work, %5 "
                                                "employees were assigned work for that day,")
                        .arg(dateText, cell.groupText, cell.shift, QString::number(need), QString::number(count))
                    + tail);
}
