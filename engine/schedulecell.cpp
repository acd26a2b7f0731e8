#include "engine/scheduleengine.h"

#include "datastore/scheduledatabase.h"

#include <QCoreApplication>

namespace {

QString tipGetFailed()
{
    return QCoreApplication::translate("ScheduleEngine", "Get schedule failed");
}
QString tipSaveFailed()
{
    return QCoreApplication::translate("ScheduleEngine", "Save schedule failed");
}
QString tipAlreadyAssigned()
{
    return QCoreApplication::translate("ScheduleEngine", "Already assigned on that day");
}
QString tipNoNeed()
{
    return QCoreApplication::translate("ScheduleEngine", "Don't need any employees for this shift of that day");
}
QString tipHoliday()
{
    return QCoreApplication::translate("ScheduleEngine", "Don't need any employees, that day is during the holidays");
}
QString tipEnough()
{
    return QCoreApplication::translate("ScheduleEngine",
                                       "Already assigned enough employees for this shift of that day");
}

InfoMap newCellRecord(const QDate &date, const QString &group, const QString &shift)
{
    InfoMap row;
    row.setValue(Keys::Date, date.toString(QStringLiteral("yyyy-MM-dd")));
    row.setValue(Keys::GroupName, group);
    row.setValue(Keys::ShiftName, shift);
    return row;
}

QStringList storedIds(const InfoMap &row)
{
    return StaffSelection::ids(row.getValue(Keys::Staffs));
}
} // namespace

bool ScheduleEngine::updateCellSchedule(int row, int column, const QString &value, bool save,
                                        const QString &storedValue)
{
    if (storedValue == value)
        return true;
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_cycleDates.size())
        return false;

    const QStringList oldList = StaffSelection::cellValues(storedValue);
    const QStringList newList = StaffSelection::cellValues(value);
    const InfoMap &tableRow = m_rows.at(row);
    const QString group = tableRow.getValue(Keys::GroupName);
    const QDate date = m_cycleDates.at(column);

    if (m_viewType == ViewType::ByPerson) {
        const QString id = tableRow.getValue(Keys::Id);
        return save ? saveEmployeeCell(row, column, group, id, date, newList)
                    : validateEmployeeCell(row, column, group, id, date, newList);
    }
    const QString shift = tableRow.getValue(Keys::ShiftName);
    return save ? saveShiftCell(row, column, group, shift, date, oldList, newList)
                : validateShiftCell(row, column, group, shift, date, oldList, newList);
}

// The tip for a cell that would hold staffCount ids of the permanent schedule on
// date: a holiday needs nobody, and more ids than the need are too many.
void ScheduleEngine::tipOnNeed(int row, int column, const QDate &date, const InfoMap &schedule, int staffCount)
{
    loadHolidays();
    if (isHoliday(date)) {
        cellTip(row, column, tipHoliday());
        return;
    }
    const int need = getDayStaffNum(schedule.getValue(Keys::DayStaffNum), date, date.dayOfWeek() - 1);
    if (need < staffCount)
        cellTip(row, column, need == 0 ? tipNoNeed() : tipEnough());
}

bool ScheduleEngine::validateEmployeeCell(int row, int column, const QString &group, const QString &id,
                                          const QDate &date, const QStringList &newList)
{
    if (newList.isEmpty())
        return true;
    ScheduleDatabase &db = getDatabase();
    QStringList staff;
    InfoMap schedule;
    for (const QString &shift : newList) {
        InfoList found;
        if (!db.getScheduleInfo(found, RecordFilter::cell(date, group, shift)))
            return true;
        staff = found.isEmpty() ? QStringList() : storedIds(found.first());
        if (indexOfNoCase(staff, id) >= 0)
            return true;
        staff.append(id);
        InfoList schedules;
        if (!db.getPermanentSchedule(schedules, RecordFilter::byGroupAndShift(group, shift)))
            return true;
        if (schedules.isEmpty()) {
            cellTip(row, column, tipNoNeed());
            return true;
        }
        schedule = schedules.first();
    }
    tipOnNeed(row, column, date, schedule, int(staff.size()));
    return true;
}

bool ScheduleEngine::saveEmployeeCell(int row, int column, const QString &group, const QString &id, const QDate &date,
                                      const QStringList &newList)
{
    // Moving an employee between shifts is one change: the removals from the
    // old shifts and the additions to the new ones are stored together or not at all.
    ScheduleDatabase &db = getDatabase();
    if (!db.beginTransaction()) {
        cellTip(row, column, tipSaveFailed());
        return false;
    }
    auto fail = [&](const QString &text) {
        db.rollbackTransaction();
        cellTip(row, column, text);
        return false;
    };
    auto finish = [&]() {
        if (!db.commitTransaction()) {
            cellTip(row, column, tipSaveFailed());
            return false;
        }
        return true;
    };

    // The shifts the employee leaves are those stored now, inside the transaction,
    // not those the cell showed: a table that was read before another window
    // changed the day would otherwise leave the employee on a second shift.
    {
        InfoList found;
        if (!db.getScheduleInfo(found, RecordFilter::dateInGroup(date, group)))
            return fail(tipGetFailed());
        InfoList collected;
        for (InfoMap record : std::as_const(found)) {
            QStringList staff = storedIds(record);
            const int at = indexOfNoCase(staff, id);
            if (at < 0)
                continue;
            staff.removeAt(at);
            record.setValue(Keys::Staffs, StaffSelection::join(staff));
            collected.append(record);
        }
        if (!collected.isEmpty() && !db.updateScheduleInfo(collected))
            return fail(tipSaveFailed());
    }

    for (const QString &shift : newList) {
        InfoList found;
        if (!db.getScheduleInfo(found, RecordFilter::cell(date, group, shift)))
            return fail(tipGetFailed());
        InfoMap target = found.isEmpty() ? newCellRecord(date, group, shift) : found.first();
        QStringList staff = storedIds(target);
        if (indexOfNoCase(staff, id) >= 0)
            return finish();
        staff.append(id);
        target.setValue(Keys::Staffs, StaffSelection::join(staff));
        const bool ok = found.isEmpty() ? db.insertScheduleInfo(InfoList{target})
                                        : db.updateScheduleInfo(InfoList{target});
        if (!ok)
            return fail(tipSaveFailed());
    }
    return finish();
}

bool ScheduleEngine::validateShiftCell(int row, int column, const QString &group, const QString &shift,
                                       const QDate &date, const QStringList &oldList, const QStringList &newList)
{
    if (newList.isEmpty())
        return true;
    ScheduleDatabase &db = getDatabase();
    InfoList found;
    if (!db.getScheduleInfo(found, RecordFilter::cell(date, group, shift)))
        return true;
    QStringList staff = found.isEmpty() ? QStringList() : storedIds(found.first());
    for (const QString &id : oldList) {
        const int at = indexOfNoCase(staff, id);
        if (at >= 0)
            staff.removeAt(at);
    }
    for (const QString &id : newList) {
        if (indexOfNoCase(staff, id) >= 0) {
            cellTip(row, column, tipAlreadyAssigned());
            return false;
        }
        staff.append(id);
    }
    InfoList schedules;
    if (!db.getPermanentSchedule(schedules, RecordFilter::byGroupAndShift(group, shift)))
        return true;
    if (schedules.isEmpty()) {
        cellTip(row, column, tipNoNeed());
        return true;
    }
    tipOnNeed(row, column, date, schedules.first(), int(staff.size()));
    return true;
}

bool ScheduleEngine::saveShiftCell(int row, int column, const QString &group, const QString &shift, const QDate &date,
                                   const QStringList &oldList, const QStringList &newList)
{
    ScheduleDatabase &db = getDatabase();
    InfoList found;
    if (!db.getScheduleInfo(found, RecordFilter::cell(date, group, shift))) {
        cellTip(row, column, tipGetFailed());
        return false;
    }
    InfoMap target = found.isEmpty() ? newCellRecord(date, group, shift) : found.first();
    const QString stored = target.getValue(Keys::Staffs);
    // A damaged text's empty parts are kept: the cell changes only what was edited.
    QStringList staff = StaffSelection::split(stored);
    for (const QString &id : oldList) {
        const int at = indexOfNoCase(staff, id);
        if (at >= 0)
            staff.removeAt(at);
    }
    for (const QString &id : newList) {
        if (indexOfNoCase(staff, id) >= 0) {
            cellTip(row, column, tipAlreadyAssigned());
            return false;
        }
        staff.append(id);
    }
    target.setValue(Keys::Staffs, StaffSelection::join(staff));
    const bool ok = found.isEmpty() ? db.insertScheduleInfo(InfoList{target}) : db.updateScheduleInfo(InfoList{target});
    if (!ok) {
        cellTip(row, column, tipSaveFailed());
        return false;
    }
    return true;
}
