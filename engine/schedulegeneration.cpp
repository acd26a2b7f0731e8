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

QString rowKey(const QString &dateText, const QString &group, const QString &shift)
{
    QString key;
    key.reserve(dateText.size() + group.size() + shift.size() + 2);
    key += dateText;
    key += QChar(0x1f);
    key += group;
    key += QChar(0x1f);
    key += shift;
    return key;
}
} // namespace

void ScheduleEngine::prepareRun(const QVector<QDate> &dates, const InfoList &existing)
{
    ScheduleDatabase &db = m_store;
    m_dateTexts.clear();
    m_dateTexts.reserve(dates.size());
    for (const QDate &date : dates)
        m_dateTexts.append(date.toString(QStringLiteral("yyyy-MM-dd")));
    m_holidayOnDate = holidayFlags(dates);

    // One load of the employees and one of the locks for the whole run instead
    // of one query per group and per date; the buckets keep the loader's order.
    m_staffByGroup.clear();
    m_runReadFailure.clear();
    InfoList staffs;
    if (db.getStaffInfo(staffs)) {
        for (const InfoMap &staff : std::as_const(staffs))
            m_staffByGroup[staff.getValue(Keys::GroupName)].append(staff);
    } else {
        m_runReadFailure = readFailureText();
    }
    m_locksByDate.clear();
    InfoList locks;
    if (db.getLockEmployee(locks, RecordFilter::valid())) {
        for (const InfoMap &lock : std::as_const(locks))
            m_locksByDate[lock.getValue(Keys::Date)].append(lock);
    } else if (m_runReadFailure.isEmpty()) {
        m_runReadFailure = readFailureText();
    }

    m_existingIndex.clear();
    for (int i = 0; i < existing.size(); ++i) {
        const InfoMap &row = existing.at(i);
        const QString key = rowKey(row.getValue(Keys::Date), row.getValue(Keys::GroupName),
                                   row.getValue(Keys::ShiftName));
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

    ScheduleDatabase &db = m_store;
    const bool filter = view.groupFilterActive();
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
    if (!deleteExisting && !db.getScheduleInfo(existing, range))
        return readFailed(readFailureText());
    if (!loadHolidays() || !loadVacations())
        return readFailed(readFailureText());

    QVector<ScheduleRowText> result;
    prepareRun(dates, existing);
    if (!m_runReadFailure.isEmpty()) {
        endRun();
        return readFailed(m_runReadFailure);
    }

    const InfoList &schedules = db.permanentSchedules;
    // At most one row per date and schedule, and the kept ones: reserved once,
    // the rows of a large plan are never copied while they grow.
    qsizetype inScope = 0;
    for (const InfoMap &schedule : schedules) {
        if (!filter || schedule.getValue(Keys::GroupName) == view.group)
            ++inScope;
    }
    result.reserve(inScope * dates.size() + existing.size());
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

    m_holidays.clear();
    m_vacations.clear();
    m_vacationIndex.clear();

    // Kept rows the generation did not produce go back unchanged: in customer
    // mode all of them, otherwise those of the days the date list leaves out
    // (a dated generation over working days only), which the range delete would
    // otherwise take although the user chose to keep the existing schedule.
    if (!existing.isEmpty()) {
        QSet<QString> generatedDates;
        generatedDates.reserve(dates.size());
        for (const QDate &date : dates)
            generatedDates.insert(date.toString(QStringLiteral("yyyy-MM-dd")));
        QSet<QString> produced;
        produced.reserve(result.size() + existing.size());
        for (const ScheduleRowText &row : std::as_const(result))
            produced.insert(rowKey(row.date, row.groupName, row.shiftName));
        for (const InfoMap &row : std::as_const(existing)) {
            if (!view.customerMode && generatedDates.contains(row.getValue(Keys::Date)))
                continue;
            const QString key = rowKey(row.getValue(Keys::Date), row.getValue(Keys::GroupName),
                                       row.getValue(Keys::ShiftName));
            if (!produced.contains(key)) {
                produced.insert(key);
                result.append(rowText(row));
            }
        }
    }
    endRun();

    // Deleting the range and storing the new rows is one transaction, so a
    // failed store leaves the schedule that was there before.
    if (!db.replaceScheduleRows(range, result)) {
        outcome.outcome = CommandResult::Failed;
        outcome.message = QCoreApplication::translate("ScheduleEngine", "Save schedule information failed!");
    }
    return outcome;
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
    const int n = int(staffs.size());
    const int dateCount = int(dates.size());
    const int scheduleCount = int(groupSchedules.size());
    if (n == 0 || dateCount == 0) {
        if (ownRun)
            endRun();
        return;
    }

    // Shift slots: one per distinct shift name of the group's schedules, then
    // the shifts of the cache, so each counter has one place.
    m_slots.clear();
    QHash<QString, int> slotOf;
    auto slotFor = [&](const QString &name) {
        auto it = slotOf.constFind(name);
        if (it != slotOf.constEnd())
            return it.value();
        ShiftSlot slot;
        slot.name = name;
        m_slots.append(slot);
        slotOf.insert(name, int(m_slots.size()) - 1);
        return int(m_slots.size()) - 1;
    };
    QVector<int> scheduleSlot(scheduleCount);
    QVector<QString> scheduleShift(scheduleCount);
    for (int p = 0; p < scheduleCount; ++p) {
        scheduleShift[p] = groupSchedules.at(p).getValue(Keys::ShiftName);
        scheduleSlot[p] = slotFor(scheduleShift[p]);
    }
    const InfoList &shiftCache = m_store.shifts;
    QVector<int> cacheSlot;
    cacheSlot.reserve(shiftCache.size());
    for (const InfoMap &shift : shiftCache)
        cacheSlot.append(slotFor(shift.getValue(Keys::Name)));
    const int slotCount = int(m_slots.size());

    QVector<EmployeeWorkRecord> work(n);
    QVector<EmployeeWorkRecord *> all(n);
    QHash<QString, int> workById;
    for (int i = 0; i < n; ++i) {
        EmployeeWorkRecord &record = work[i];
        record.staff = staffs.at(i);
        record.id = record.staff.getValue(Keys::Id);
        record.dayMarks.fill(-1, dateCount);
        record.assigned.fill(0, slotCount);
        record.vacationDays = m_vacationIndex.value(record.id);
        all[i] = &record;
        if (!workById.contains(record.id))
            workById.insert(record.id, i);
    }

    m_employeeOrder.resize(n);
    for (int i = 0; i < n; ++i)
        m_employeeOrder[i] = i;
    int rotation = randomDraw() % n;
    for (int j = n - 1; j >= 1; --j) {
        const int r = randomDraw();
        std::swap(m_employeeOrder[j], m_employeeOrder[r % j]);
    }
    m_scheduleCounters.clear();

    // Needs per date and schedule, parsed once per daystaffnum text.
    QVector<int> need(dateCount * scheduleCount);
    for (int p = 0; p < scheduleCount; ++p) {
        const DayStaffNum &pattern = needPattern(groupSchedules.at(p).getValue(Keys::DayStaffNum));
        for (int d = 0; d < dateCount; ++d)
            need[d * scheduleCount + p] = pattern.neededOn(dates.at(d), dates.at(d).dayOfWeek() - 1);
    }

    // Demand and kept staff.
    for (int d = 0; d < dateCount; ++d) {
        for (int p = 0; p < scheduleCount; ++p) {
            const int slot = scheduleSlot[p];
            const int needed = need[d * scheduleCount + p];
            if (!m_holidayOnDate.at(d) && needed > 0)
                m_slots[slot].demand += needed;
            if (m_existingIndex.isEmpty())
                continue;
            const int e = m_existingIndex.value(rowKey(m_dateTexts.at(d), group, scheduleShift[p]), -1);
            if (e < 0)
                continue;
            const QStringList ids = StaffSelection::ids(existing.at(e).getValue(Keys::Staffs));
            for (const QString &id : ids) {
                const int w = workById.value(id, -1);
                if (w < 0)
                    continue;
                if (work[w].dayMarks[d] < 0)
                    work[w].dayMarks[d] = slot;
                ++work[w].assigned[slot];
                ++m_slots[slot].assigned;
            }
        }
    }

    // Averages, kept as the six-digit text the counters store and read back.
    for (int c = 0; c < cacheSlot.size(); ++c) {
        ShiftSlot &slot = m_slots[cacheSlot[c]];
        const int num = slot.demand;
        float ave = float(double(num) / double(n));
        if (!(ave > 1.0f))
            ave = 1.0f;
        slot.num = num;
        slot.ave = QString::number(double(ave), 'g', 6).toFloat();
        slot.hasAve = true;
        slot.intShare = int(ave) * n;
    }

    // The rows of this generation, one cell per date and shift slot, kept as
    // id lists until all passes are done and turned into records once.
    struct Cell
    {
        bool touched = false;
        int resultPos = -1;
        int existingPos = -1;
        QStringList staff;
    };
    QVector<Cell> cells(dateCount * slotCount);
    QVector<int> touchOrder;
    // Rows of this group already in the result come from an earlier run of the
    // same group (its schedules stand apart in the cache); they are found first.
    QHash<QString, int> earlierRows;
    if (!m_inRunFresh || m_groupsGenerated.contains(group)) {
        for (int i = 0; i < result.size(); ++i) {
            const ScheduleRowText &row = result.at(i);
            if (row.groupName != group)
                continue;
            const QString key = rowKey(row.date, group, row.shiftName);
            if (!earlierRows.contains(key))
                earlierRows.insert(key, i);
        }
    }
    m_groupsGenerated.insert(group);
    auto cellAt = [&](int d, int p) -> Cell & {
        Cell &cell = cells[d * slotCount + scheduleSlot[p]];
        if (!cell.touched) {
            cell.touched = true;
            touchOrder.append(d * slotCount + scheduleSlot[p]);
            const bool lookUp = !earlierRows.isEmpty() || !m_existingIndex.isEmpty();
            const QString key = lookUp ? rowKey(m_dateTexts.at(d), group, scheduleShift[p]) : QString();
            if (!earlierRows.isEmpty())
                cell.resultPos = earlierRows.value(key, -1);
            if (cell.resultPos < 0 && !m_existingIndex.isEmpty())
                cell.existingPos = m_existingIndex.value(key, -1);
            if (cell.resultPos >= 0)
                cell.staff = StaffSelection::ids(result.at(cell.resultPos).staffs);
            else if (cell.existingPos >= 0)
                cell.staff = StaffSelection::ids(existing.at(cell.existingPos).getValue(Keys::Staffs));
        }
        return cell;
    };

    const bool customer = customerMode;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1 && !customer)
            continue;
        for (int d = 0; d < dateCount; ++d) {
            const QDate &date = dates.at(d);
            QVector<EmployeeWorkRecord *> locked;
            if (pass == 0) {
                auto locks = m_locksByDate.constFind(m_dateTexts.at(d));
                if (locks == m_locksByDate.constEnd())
                    continue;
                for (const InfoMap &lock : locks.value()) {
                    const int w = workById.value(lock.getValue(Keys::StaffIds), -1);
                    if (w >= 0)
                        locked.append(&work[w]);
                }
                if (locked.isEmpty())
                    continue;
            }
            const bool holiday = m_holidayOnDate.at(d);
            for (int p = 0; p < scheduleCount; ++p) {
                int designated = -1;
                if (pass == 1) {
                    const QString id = groupSchedules.at(p).getValue(Keys::EmployeeName);
                    if (id.isEmpty())
                        continue;
                    designated = workById.value(id, -1);
                    if (designated < 0)
                        continue;
                }
                const int needed = need[d * scheduleCount + p];
                if (needed <= 0)
                    continue;
                const int slot = scheduleSlot[p];
                Cell &cell = cellAt(d, p);
                QStringList &staff = cell.staff;
                if (holiday) {
                    staff.clear();
                } else if (pass == 1) {
                    EmployeeWorkRecord &record = work[designated];
                    if (staff.size() < needed && !staff.contains(record.id)) {
                        staff.append(record.id);
                        if (record.dayMarks[d] < 0)
                            record.dayMarks[d] = slot;
                        ++record.assigned[slot];
                        ++m_slots[slot].assigned;
                    }
                } else {
                    QVector<EmployeeWorkRecord *> &candidates = pass == 0 ? locked : all;
                    if (staff.capacity() < needed)
                        staff.reserve(needed);
                    while (staff.size() < needed) {
                        const QString id = pickEmployee(date, candidates, rotation, d, slot, pass == 0 ? 0 : 2);
                        if (id.isEmpty())
                            break;
                        staff.append(id);
                    }
                }
            }
        }
    }

    // Grown by doubling: reserving the exact size for each group would copy the
    // whole result once per group.
    const qsizetype needed = result.size() + touchOrder.size();
    if (result.capacity() < needed)
        result.reserve(qMax(needed, 2 * result.capacity()));
    for (const int index : std::as_const(touchOrder)) {
        const Cell &cell = cells.at(index);
        const QString staffText = StaffSelection::join(cell.staff);
        if (cell.resultPos >= 0) {
            result[cell.resultPos].staffs = staffText;
            continue;
        }
        if (cell.existingPos >= 0) {
            ScheduleRowText row = rowText(existing.at(cell.existingPos));
            row.staffs = staffText;
            result.append(std::move(row));
        } else {
            result.append({m_dateTexts.at(index / slotCount), group, m_slots.at(index % slotCount).name, staffText});
        }
    }

    writeCounters();
    if (ownRun)
        endRun();
}

QString ScheduleEngine::pickEmployee(const QDate &date, QVector<EmployeeWorkRecord *> &candidates, int &rotation,
                                     int dateIndex, int shiftSlot, int mode)
{
    const int c = int(candidates.size());
    if (c == 0 || shiftSlot < 0 || shiftSlot >= m_slots.size())
        return QString();
    const int start = rotation % c;
    for (int t = 0; t < 3 * c; ++t) {
        const int position = (start + t) % c;
        int index = position;
        if (mode > 1)
            index = position < m_employeeOrder.size() ? m_employeeOrder.at(position) : position;
        if (index < 0 || index >= c)
            continue;
        EmployeeWorkRecord *candidate = candidates.at(index);
        if (!candidate || dateIndex < 0 || dateIndex >= candidate->dayMarks.size())
            continue;
        bool over = false;
        if (onVacation(candidate->vacationDays, date))
            continue;
        if (!isBelowAverage(candidate, shiftSlot, over, t >= c))
            continue;
        if (t < c && dateIndex > 0 && candidate->dayMarks.at(dateIndex - 1) == shiftSlot)
            continue;
        if (candidate->dayMarks.at(dateIndex) >= 0)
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
    if (!employee || shiftSlot < 0 || shiftSlot >= m_slots.size())
        return false;
    const ShiftSlot &slot = m_slots.at(shiftSlot);
    const float held = shiftSlot < employee->assigned.size() ? float(employee->assigned.at(shiftSlot)) : 0.0f;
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
        m_scheduleCounters.setIntValue(slot.name + QStringLiteral("_ass"), slot.assigned);
        m_scheduleCounters.setIntValue(slot.name + QStringLiteral("_ovr"), slot.over);
        if (slot.hasAve) {
            m_scheduleCounters.setIntValue(slot.name + QStringLiteral("_num"), slot.num);
            m_scheduleCounters.setFloatValue(slot.name + QStringLiteral("_ave"), slot.ave);
            m_scheduleCounters.setIntValue(slot.name + QStringLiteral("_int"), slot.intShare);
        }
    }
}
