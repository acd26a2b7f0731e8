#include "engine/scheduleengine.h"

#include "datastore/scheduledatabase.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The stored texts of a record.
ScheduleRowText rowText(const InfoMap &row)
{
    return {row.getValue(Keys::Date), row.getValue(Keys::GroupName), row.getValue(Keys::ShiftName),
            row.getValue(Keys::Staffs)};
}

// The keys of a generation's counters beside a shift's own name, which holds its demand.
namespace CounterSuffixes {
const QString Assigned = QStringLiteral("_ass");
const QString Over = QStringLiteral("_ovr");
const QString Demand = QStringLiteral("_num");
const QString Average = QStringLiteral("_ave");
const QString WholeShare = QStringLiteral("_int");
} // namespace CounterSuffixes
} // namespace

// One cell of a group's generation, a date and shift slot, kept as ids until all
// passes are done and turned into a row once.
struct ScheduleEngine::GenerationCell
{
    bool touched = false;
    int resultPos = -1;   // its row in the result, from an earlier run of the group
    int existingPos = -1; // its kept row
    QStringList staff;
};

// What one group's generation works on, from its first pass to its rows.
struct ScheduleEngine::GroupRun
{
    GroupRun(const QString &group, const InfoList &schedules, const InfoList &existing, const QVector<QDate> &dates)
        : group(group)
        , schedules(schedules)
        , existing(existing)
        , dates(dates)
        , dateCount(int(dates.size()))
        , scheduleCount(int(schedules.size()))
    {
    }

    const QString &group;
    const InfoList &schedules; // the group's permanent schedules
    const InfoList &existing;  // the kept rows of every group
    const QVector<QDate> &dates;
    const int dateCount;
    const int scheduleCount;

    // Shift slots: one per distinct shift name of the group's schedules, then the
    // shifts of the cache, so each counter has one place.
    int slotCount = 0;
    QVector<int> scheduleSlot;      // per schedule
    QVector<QString> scheduleShift; // per schedule
    QVector<int> cacheSlot;         // per shift of the cache

    QVector<EmployeeWorkRecord> work;
    QVector<EmployeeWorkRecord *> all;
    QHash<QString, int> workById;
    int rotation = 0;

    QVector<int> need;             // per date and schedule
    QVector<GenerationCell> cells; // per date and shift slot
    QVector<int> touchOrder;       // the cells in the order the passes first met them
    // Rows of this group already in the result come from an earlier run of the
    // same group (its schedules stand apart in the cache); they are found first.
    QHash<RowKey, int> earlierRows;

    int needOn(int d, int p) const { return need.at(d * scheduleCount + p); }
};

void ScheduleEngine::prepareRun(const QVector<QDate> &dates, const InfoList &existing)
{
    m_dateTexts.clear();
    m_dateTexts.reserve(dates.size());
    for (const QDate &date : dates)
        m_dateTexts.append(date.toString(Keys::DateFormat));
    m_holidayOnDate = holidayFlags(dates);

    // One load of the employees and one of the locks for the whole run instead
    // of one query per group and per date; the buckets keep the loader's order.
    m_staffByGroup.clear();
    m_runReadFailure.clear();
    InfoList staffs;
    if (m_store.getStaffInfo(staffs)) {
        for (const InfoMap &staff : std::as_const(staffs))
            m_staffByGroup[staff.getValue(Keys::GroupName)].append(staff);
    } else {
        m_runReadFailure = readFailureText();
    }
    m_locksByDate.clear();
    InfoList locks;
    if (m_store.getLockEmployee(locks, RecordFilter::valid())) {
        for (const InfoMap &lock : std::as_const(locks))
            m_locksByDate[lock.getValue(Keys::Date)].append(lock);
    } else if (m_runReadFailure.isEmpty()) {
        m_runReadFailure = readFailureText();
    }

    m_existingIndex.clear();
    for (int i = 0; i < existing.size(); ++i) {
        const InfoMap &row = existing.at(i);
        const RowKey key{row.getValue(Keys::Date), row.getValue(Keys::GroupName), row.getValue(Keys::ShiftName)};
        if (!m_existingIndex.contains(key))
            m_existingIndex.insert(key, i);
    }
    m_groupsGenerated.clear();
    m_inRun = true;
    m_inRunFresh = true;
}

void ScheduleEngine::endRun()
{
    m_inRun = false;
    m_staffByGroup.clear();
    m_locksByDate.clear();
    m_existingIndex.clear();
    m_groupsGenerated.clear();
    m_dateTexts.clear();
    m_holidayOnDate.clear();
}

CommandResult ScheduleEngine::autoCreateSchedule(const ViewState &view, const QVector<QDate> &dates,
                                                 bool deleteExisting)
{
    // A dated generation over a period without a working day passes no date:
    // there is no range, so nothing is deleted or stored.
    if (dates.isEmpty())
        return CommandResult();

    const RecordFilter range = rangeFilter(view, dates.first(), dates.last());

    // A schedule generated on what could not be read (the rows to keep, the holidays,
    // vacations, employees or locks) would replace the stored one with a wrong one.
    CommandResult outcome;
    auto readFailed = [&](const QString &text) {
        m_holidays.clear();
        m_vacations.clear();
        m_vacationIndex.clear();
        outcome.outcome = CommandResult::Failed;
        outcome.message = text;
        return outcome;
    };
    InfoList existing;
    if (!deleteExisting && !m_store.getScheduleInfo(existing, range))
        return readFailed(readFailureText());
    if (!loadHolidays() || !loadVacations())
        return readFailed(readFailureText());

    QVector<ScheduleRowText> result;
    prepareRun(dates, existing);
    if (!m_runReadFailure.isEmpty()) {
        endRun();
        return readFailed(m_runReadFailure);
    }
    generateScope(view, dates, existing, result);
    m_holidays.clear();
    m_vacations.clear();
    m_vacationIndex.clear();
    keepRowsNotProduced(view, dates, existing, result);
    endRun();

    // Deleting the range and storing the new rows is one transaction, so a
    // failed store leaves the schedule that was there before.
    if (!m_store.replaceScheduleRows(range, result)) {
        outcome.outcome = CommandResult::Failed;
        outcome.message = QCoreApplication::translate("ScheduleEngine", "Save schedule information failed!");
    }
    return outcome;
}

void ScheduleEngine::generateScope(const ViewState &view, const QVector<QDate> &dates, const InfoList &existing,
                                   QVector<ScheduleRowText> &result)
{
    const bool filter = view.groupFilterActive();
    const InfoList &schedules = m_store.permanentSchedules;
    // At most one row per date and schedule, and the kept ones: reserved once,
    // the rows of a large plan are never copied while they grow.
    qsizetype inScope = 0;
    for (const InfoMap &schedule : schedules) {
        if (!filter || schedule.getValue(Keys::GroupName) == view.group)
            ++inScope;
    }
    result.reserve(inScope * dates.size() + existing.size());
    // Consecutive permanent schedules of one group are one run of that group.
    InfoList run;
    QString runGroup;
    for (const InfoMap &schedule : schedules) {
        const QString group = schedule.getValue(Keys::GroupName);
        if (filter && group != view.group)
            continue;
        if (!run.isEmpty() && group != runGroup) {
            generateGroupSchedule(runGroup, run, existing, result, dates, view.customerMode);
            run.clear();
        }
        runGroup = group;
        run.append(schedule);
    }
    if (!run.isEmpty())
        generateGroupSchedule(runGroup, run, existing, result, dates, view.customerMode);
}

void ScheduleEngine::keepRowsNotProduced(const ViewState &view, const QVector<QDate> &dates, const InfoList &existing,
                                         QVector<ScheduleRowText> &result) const
{
    // Kept rows the generation did not produce go back unchanged: in customer
    // mode all of them, otherwise those of the days the date list leaves out
    // (a dated generation over working days only), which the range delete would
    // otherwise take although the user chose to keep the existing schedule.
    if (existing.isEmpty())
        return;
    QSet<QString> generatedDates;
    generatedDates.reserve(dates.size());
    for (const QDate &date : dates)
        generatedDates.insert(date.toString(Keys::DateFormat));
    QSet<RowKey> produced;
    produced.reserve(result.size() + existing.size());
    for (const ScheduleRowText &row : std::as_const(result))
        produced.insert(RowKey{row.date, row.groupName, row.shiftName});
    for (const InfoMap &row : std::as_const(existing)) {
        if (!view.customerMode && generatedDates.contains(row.getValue(Keys::Date)))
            continue;
        const RowKey key{row.getValue(Keys::Date), row.getValue(Keys::GroupName), row.getValue(Keys::ShiftName)};
        if (!produced.contains(key)) {
            produced.insert(key);
            result.append(rowText(row));
        }
    }
}

void ScheduleEngine::generateGroupSchedule(const QString &group, const InfoList &groupSchedules,
                                           const InfoList &existing, QVector<ScheduleRowText> &result,
                                           const QVector<QDate> &dates, bool customerMode)
{
    const bool ownRun = !m_inRun;
    if (ownRun) {
        if (m_holidays.isEmpty())
            loadHolidays();
        if (m_vacations.isEmpty())
            loadVacations();
        prepareRun(dates, existing);
        m_inRunFresh = result.isEmpty();
    }

    const InfoList staffs = m_staffByGroup.value(group);
    if (!staffs.isEmpty() && !dates.isEmpty()) {
        GroupRun run(group, groupSchedules, existing, dates);
        makeShiftSlots(run);
        makeWorkRecords(run, staffs);
        drawEmployeeOrder(run);
        m_scheduleCounters.clear();
        countDemandAndKeptStaff(run);
        setAverages(run);
        findEarlierRows(run, result);
        for (const GenerationPass pass :
             {GenerationPass::LockedEmployees, GenerationPass::DesignatedEmployee, GenerationPass::AllEmployees}) {
            if (pass != GenerationPass::DesignatedEmployee || customerMode)
                runPass(run, pass, result);
        }
        storeCells(run, result);
        writeCounters();
    }
    if (ownRun)
        endRun();
}

void ScheduleEngine::makeShiftSlots(GroupRun &run)
{
    m_slots.clear();
    QHash<QString, int> slotOf;
    auto slotFor = [&](const QString &name) {
        auto it = slotOf.constFind(name);
        if (it != slotOf.constEnd())
            return it.value();
        ShiftSlot slot;
        slot.name = name;
        m_slots.push_back(slot);
        slotOf.insert(name, int(m_slots.size()) - 1);
        return int(m_slots.size()) - 1;
    };
    run.scheduleSlot.resize(run.scheduleCount);
    run.scheduleShift.resize(run.scheduleCount);
    for (int p = 0; p < run.scheduleCount; ++p) {
        run.scheduleShift[p] = run.schedules.at(p).getValue(Keys::ShiftName);
        run.scheduleSlot[p] = slotFor(run.scheduleShift[p]);
    }
    const InfoList &shiftCache = m_store.shifts;
    run.cacheSlot.reserve(shiftCache.size());
    for (const InfoMap &shift : shiftCache)
        run.cacheSlot.append(slotFor(shift.getValue(Keys::Name)));
    run.slotCount = int(m_slots.size());
}

void ScheduleEngine::makeWorkRecords(GroupRun &run, const InfoList &staffs) const
{
    const int n = int(staffs.size());
    run.work.resize(n);
    run.all.resize(n);
    for (int i = 0; i < n; ++i) {
        EmployeeWorkRecord &record = run.work[i];
        record.staff = staffs.at(i);
        record.id = record.staff.getValue(Keys::Id);
        record.dayMarks.assign(std::size_t(run.dateCount), -1);
        record.assigned.assign(std::size_t(run.slotCount), 0);
        record.vacationDays = m_vacationIndex.value(record.id);
        run.all[i] = &record;
        if (!run.workById.contains(record.id))
            run.workById.insert(record.id, i);
    }
}

void ScheduleEngine::drawEmployeeOrder(GroupRun &run)
{
    // The first draw is the rotation, then one draw per swap: the draws of a group
    // come in this order whatever else changes.
    const int n = int(run.work.size());
    m_employeeOrder.resize(n);
    for (int i = 0; i < n; ++i)
        m_employeeOrder[i] = i;
    run.rotation = randomDraw() % n;
    for (int j = n - 1; j >= 1; --j) {
        const int r = randomDraw();
        std::swap(m_employeeOrder[j], m_employeeOrder[r % j]);
    }
}

void ScheduleEngine::countDemandAndKeptStaff(GroupRun &run)
{
    // Needs per date and schedule, parsed once per daystaffnum text.
    run.need.resize(run.dateCount * run.scheduleCount);
    for (int p = 0; p < run.scheduleCount; ++p) {
        const DayStaffNum &pattern = needPattern(run.schedules.at(p).getValue(Keys::DayStaffNum));
        for (int d = 0; d < run.dateCount; ++d)
            run.need[d * run.scheduleCount + p] = pattern.neededOn(run.dates.at(d), run.dates.at(d).dayOfWeek() - 1);
    }
    for (int d = 0; d < run.dateCount; ++d) {
        for (int p = 0; p < run.scheduleCount; ++p) {
            const int slot = run.scheduleSlot[p];
            const int needed = run.needOn(d, p);
            if (!m_holidayOnDate.at(d) && needed > 0)
                m_slots[slot].demand += needed;
            if (m_existingIndex.isEmpty())
                continue;
            // Kept staff count on holidays as well.
            const int e = m_existingIndex.value(RowKey{m_dateTexts.at(d), run.group, run.scheduleShift[p]}, -1);
            if (e < 0)
                continue;
            const QStringList ids = StaffSelection::ids(run.existing.at(e).getValue(Keys::Staffs));
            for (const QString &id : ids) {
                const int w = run.workById.value(id, -1);
                if (w < 0)
                    continue;
                if (run.work[w].dayMarks[d] < 0)
                    run.work[w].dayMarks[d] = slot;
                ++run.work[w].assigned[slot];
                ++m_slots[slot].assigned;
            }
        }
    }
}

void ScheduleEngine::setAverages(GroupRun &run)
{
    // Kept as the six-digit text the counters store and read back.
    const int n = int(run.work.size());
    for (int c = 0; c < run.cacheSlot.size(); ++c) {
        ShiftSlot &slot = m_slots[run.cacheSlot[c]];
        const int num = slot.demand;
        float ave = float(double(num) / double(n));
        if (!(ave > 1.0f))
            ave = 1.0f;
        slot.num = num;
        slot.ave = QString::number(double(ave), 'g', 6).toFloat();
        slot.hasAve = true;
        slot.intShare = int(ave) * n;
    }
}

void ScheduleEngine::findEarlierRows(GroupRun &run, const QVector<ScheduleRowText> &result)
{
    run.cells.resize(run.dateCount * run.slotCount);
    if (!m_inRunFresh || m_groupsGenerated.contains(run.group)) {
        for (int i = 0; i < result.size(); ++i) {
            const ScheduleRowText &row = result.at(i);
            if (row.groupName != run.group)
                continue;
            const RowKey key{row.date, run.group, row.shiftName};
            if (!run.earlierRows.contains(key))
                run.earlierRows.insert(key, i);
        }
    }
    m_groupsGenerated.insert(run.group);
}

ScheduleEngine::GenerationCell &ScheduleEngine::cellAt(GroupRun &run, int d, int p,
                                                       const QVector<ScheduleRowText> &result) const
{
    const int index = d * run.slotCount + run.scheduleSlot[p];
    GenerationCell &cell = run.cells[index];
    if (cell.touched)
        return cell;
    cell.touched = true;
    run.touchOrder.append(index);
    const bool lookUp = !run.earlierRows.isEmpty() || !m_existingIndex.isEmpty();
    const RowKey key = lookUp ? RowKey{m_dateTexts.at(d), run.group, run.scheduleShift[p]} : RowKey();
    if (!run.earlierRows.isEmpty())
        cell.resultPos = run.earlierRows.value(key, -1);
    if (cell.resultPos < 0 && !m_existingIndex.isEmpty())
        cell.existingPos = m_existingIndex.value(key, -1);
    if (cell.resultPos >= 0)
        cell.staff = StaffSelection::ids(result.at(cell.resultPos).staffs);
    else if (cell.existingPos >= 0)
        cell.staff = StaffSelection::ids(run.existing.at(cell.existingPos).getValue(Keys::Staffs));
    return cell;
}

void ScheduleEngine::runPass(GroupRun &run, GenerationPass pass, const QVector<ScheduleRowText> &result)
{
    for (int d = 0; d < run.dateCount; ++d) {
        QVector<EmployeeWorkRecord *> locked;
        if (pass == GenerationPass::LockedEmployees) {
            // Only the employees locked to the date take part; a lock naming nobody of the group is dropped.
            auto locks = m_locksByDate.constFind(m_dateTexts.at(d));
            if (locks == m_locksByDate.constEnd())
                continue;
            for (const InfoMap &lock : locks.value()) {
                const int w = run.workById.value(lock.getValue(Keys::StaffIds), -1);
                if (w >= 0)
                    locked.append(&run.work[w]);
            }
            if (locked.isEmpty())
                continue;
        }
        QVector<EmployeeWorkRecord *> &candidates = pass == GenerationPass::LockedEmployees ? locked : run.all;
        for (int p = 0; p < run.scheduleCount; ++p)
            fillPassCell(run, pass, d, p, candidates, result);
    }
}

void ScheduleEngine::fillPassCell(GroupRun &run, GenerationPass pass, int d, int p,
                                  QVector<EmployeeWorkRecord *> &candidates, const QVector<ScheduleRowText> &result)
{
    int designated = -1;
    if (pass == GenerationPass::DesignatedEmployee) {
        const QString id = run.schedules.at(p).getValue(Keys::EmployeeName);
        if (id.isEmpty())
            return;
        designated = run.workById.value(id, -1);
        if (designated < 0)
            return;
    }
    const int needed = run.needOn(d, p);
    if (needed <= 0)
        return;
    const int slot = run.scheduleSlot[p];
    QStringList &staff = cellAt(run, d, p, result).staff;
    if (m_holidayOnDate.at(d)) {
        staff.clear();
    } else if (pass == GenerationPass::DesignatedEmployee) {
        // Neither vacation nor fairness keeps the designated employee out.
        EmployeeWorkRecord &record = run.work[designated];
        if (staff.size() < needed && !staff.contains(record.id)) {
            staff.append(record.id);
            if (record.dayMarks[d] < 0)
                record.dayMarks[d] = slot;
            ++record.assigned[slot];
            ++m_slots[slot].assigned;
        }
    } else {
        const PickMode mode = pass == GenerationPass::LockedEmployees ? PickMode::OwnOrder : PickMode::EmployeeOrder;
        if (staff.capacity() < needed)
            staff.reserve(needed);
        while (staff.size() < needed) {
            const QString id = pickEmployee(run.dates.at(d), candidates, run.rotation, d, slot, mode);
            if (id.isEmpty())
                break;
            staff.append(id);
        }
    }
}

void ScheduleEngine::storeCells(GroupRun &run, QVector<ScheduleRowText> &result) const
{
    // Grown by doubling: reserving the exact size for each group would copy the
    // whole result once per group.
    const qsizetype needed = result.size() + run.touchOrder.size();
    if (result.capacity() < needed)
        result.reserve(qMax(needed, 2 * result.capacity()));
    for (const int index : std::as_const(run.touchOrder)) {
        const GenerationCell &cell = run.cells.at(index);
        const QString staffText = StaffSelection::join(cell.staff);
        if (cell.resultPos >= 0) {
            result[cell.resultPos].staffs = staffText;
            continue;
        }
        if (cell.existingPos >= 0) {
            ScheduleRowText row = rowText(run.existing.at(cell.existingPos));
            row.staffs = staffText;
            result.append(std::move(row));
        } else {
            result.append(
                {m_dateTexts.at(index / run.slotCount), run.group, m_slots[index % run.slotCount].name, staffText});
        }
    }
}

QString ScheduleEngine::pickEmployee(const QDate &date, QVector<EmployeeWorkRecord *> &candidates, int &rotation,
                                     int dateIndex, int shiftSlot, PickMode mode)
{
    const int c = int(candidates.size());
    if (c == 0 || shiftSlot < 0 || shiftSlot >= int(m_slots.size()))
        return QString();
    const int start = rotation % c;
    for (int t = 0; t < 3 * c; ++t) {
        const int position = (start + t) % c;
        int index = position;
        if (mode == PickMode::EmployeeOrder)
            index = position < m_employeeOrder.size() ? m_employeeOrder.at(position) : position;
        if (index < 0 || index >= c)
            continue;
        EmployeeWorkRecord *candidate = candidates.at(index);
        if (!candidate || dateIndex < 0 || dateIndex >= int(candidate->dayMarks.size()))
            continue;
        bool over = false;
        if (onVacation(candidate->vacationDays, date))
            continue;
        if (!isBelowAverage(candidate, shiftSlot, over, t >= c))
            continue;
        if (t < c && dateIndex > 0 && candidate->dayMarks[dateIndex - 1] == shiftSlot)
            continue;
        if (candidate->dayMarks[dateIndex] >= 0)
            continue;
        candidate->dayMarks[dateIndex] = shiftSlot;
        ++candidate->assigned[shiftSlot];
        ShiftSlot &slot = m_slots[shiftSlot];
        ++slot.assigned;
        if (over)
            ++slot.over;
        rotation = start + 1;
        return candidate->id;
    }
    rotation = start;
    return QString();
}

bool ScheduleEngine::isBelowAverage(const EmployeeWorkRecord *employee, int shiftSlot, bool &over,
                                    bool secondRound) const
{
    if (!employee || shiftSlot < 0 || shiftSlot >= int(m_slots.size()))
        return false;
    const ShiftSlot &slot = m_slots[shiftSlot];
    const float held = shiftSlot < int(employee->assigned.size()) ? float(employee->assigned[shiftSlot]) : 0.0f;
    const float ave = slot.hasAve ? slot.ave : 0.0f;
    if (ave >= held + 1.0f)
        return true;
    if (ave <= held)
        return false;
    if (secondRound && float(slot.num) >= float(slot.over) + float(slot.intShare)) {
        over = true;
        return true;
    }
    if (float(slot.assigned) >= float(slot.intShare)) {
        over = true;
        return true;
    }
    return false;
}

void ScheduleEngine::writeCounters()
{
    m_scheduleCounters.clear();
    for (const ShiftSlot &slot : std::as_const(m_slots)) {
        m_scheduleCounters.setIntValue(slot.name, slot.demand);
        m_scheduleCounters.setIntValue(slot.name + CounterSuffixes::Assigned, slot.assigned);
        m_scheduleCounters.setIntValue(slot.name + CounterSuffixes::Over, slot.over);
        if (slot.hasAve) {
            m_scheduleCounters.setIntValue(slot.name + CounterSuffixes::Demand, slot.num);
            m_scheduleCounters.setFloatValue(slot.name + CounterSuffixes::Average, slot.ave);
            m_scheduleCounters.setIntValue(slot.name + CounterSuffixes::WholeShare, slot.intShare);
        }
    }
}
