#include "engine/scheduleengine.h"

#include "datastore/scheduledatabase.h"

#include <QCoreApplication>

#include <functional>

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

// One edit of a cell as a transaction of the store: stored whole or not at all,
// and a failure told in the cell's tip.
class CellChange
{
public:
    CellChange(ScheduleDatabase &db, std::function<void(const QString &)> tip)
        : m_db(db)
        , m_tip(std::move(tip))
    {
    }
    bool begin()
    {
        if (m_db.beginTransaction())
            return true;
        m_tip(tipSaveFailed());
        return false;
    }
    // Drops what the edit stored so far; always false, for the caller to return.
    bool fail(const QString &text)
    {
        m_db.rollbackTransaction();
        m_tip(text);
        return false;
    }
    bool finish()
    {
        if (m_db.commitTransaction())
            return true;
        m_tip(tipSaveFailed());
        return false;
    }

private:
    ScheduleDatabase &m_db;
    std::function<void(const QString &)> m_tip;
};

InfoMap newCellRecord(const QDate &date, const QString &group, const QString &shift)
{
    InfoMap row;
    row.setValue(Keys::Date, date.toString(Keys::DateFormat));
    row.setValue(Keys::GroupName, group);
    row.setValue(Keys::ShiftName, shift);
    return row;
}

QStringList storedIds(const InfoMap &row)
{
    return StaffSelection::ids(row.getValue(Keys::Staffs));
}

// Whether one of the rows lists the id.
bool anyHolds(const InfoList &rows, const QString &id)
{
    for (const InfoMap &row : rows) {
        if (indexOfNoCase(storedIds(row), id) >= 0)
            return true;
    }
    return false;
}

// The first of the rows stored under the group, or -1.
int rowOfGroup(const InfoList &rows, const QString &group)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).getValue(Keys::GroupName) == group)
            return i;
    }
    return -1;
}

// The ids of all the rows, each once, in the order met.
QStringList allIds(const InfoList &rows)
{
    QStringList ids;
    for (const InfoMap &row : rows) {
        for (const QString &id : storedIds(row)) {
            if (indexOfNoCase(ids, id) < 0)
                ids.append(id);
        }
    }
    return ids;
}
} // namespace

// In customer mode a cell stands for every row of its date and shift, whichever group
// a row was stored under (the generation stores them under the permanent schedules'
// groups, a shift row edit under none): the table shows them all, so an edit looks at
// them all, and no employee is ever stored twice for one date and shift.
RecordFilter ScheduleEngine::cellRows(const ViewState &view, const QDate &date, const QString &group,
                                      const QString &shift)
{
    if (view.customerMode)
        return RecordFilter::dateRange(date, date).equals(Keys::ShiftName, shift);
    return RecordFilter::cell(date, group, shift);
}

bool ScheduleEngine::updateCellSchedule(const ViewState &view, int row, int column, const QString &value, bool save,
                                        const QString &storedValue)
{
    if (storedValue == value)
        return true;
    if (row < 0 || row >= view.rows.size() || column < 0 || column >= m_cycleDates.size())
        return false;

    const QStringList oldList = StaffSelection::cellValues(storedValue);
    const QStringList newList = StaffSelection::cellValues(value);
    const InfoMap &tableRow = view.rows.at(row);
    const QString group = tableRow.getValue(Keys::GroupName);
    const QDate date = m_cycleDates.at(column);

    if (view.type == ViewType::ByPerson) {
        const QString id = tableRow.getValue(Keys::Id);
        return save ? saveEmployeeCell(view, row, column, group, id, date, newList)
                    : validateEmployeeCell(view, row, column, group, id, date, newList);
    }
    const QString shift = tableRow.getValue(Keys::ShiftName);
    return save ? saveShiftCell(view, row, column, group, shift, date, oldList, newList)
                : validateShiftCell(view, row, column, group, shift, date, oldList, newList);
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

bool ScheduleEngine::validateEmployeeCell(const ViewState &view, int row, int column, const QString &group,
                                          const QString &id, const QDate &date, const QStringList &newList)
{
    if (newList.isEmpty())
        return true;
    ScheduleDatabase &db = m_store;
    QStringList staff;
    InfoMap schedule;
    for (const QString &shift : newList) {
        InfoList found;
        if (!db.getScheduleInfo(found, cellRows(view, date, group, shift)))
            return true;
        staff = view.customerMode ? allIds(found) : found.isEmpty() ? QStringList() : storedIds(found.first());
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

bool ScheduleEngine::saveEmployeeCell(const ViewState &view, int row, int column, const QString &group,
                                      const QString &id, const QDate &date, const QStringList &newList)
{
    // Moving an employee between shifts is one change: the removals from the
    // old shifts and the additions to the new ones are stored together or not at all.
    ScheduleDatabase &db = m_store;
    CellChange change(db, [&](const QString &text) { cellTip(row, column, text); });
    if (!change.begin())
        return false;

    // The shifts the employee leaves are those stored now, inside the transaction,
    // not those the cell showed: a table that was read before another window
    // changed the day would otherwise leave the employee on a second shift.
    {
        InfoList found;
        const RecordFilter day = view.customerMode ? RecordFilter::dateRange(date, date)
                                                   : RecordFilter::dateInGroup(date, group);
        if (!db.getScheduleInfo(found, day))
            return change.fail(tipGetFailed());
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
            return change.fail(tipSaveFailed());
    }

    for (const QString &shift : newList) {
        InfoList found;
        if (!db.getScheduleInfo(found, cellRows(view, date, group, shift)))
            return change.fail(tipGetFailed());
        if (anyHolds(found, id))
            return change.finish();
        const int own = rowOfGroup(found, group);
        InfoMap target = own < 0 ? newCellRecord(date, group, shift) : found.at(own);
        QStringList staff = storedIds(target);
        staff.append(id);
        target.setValue(Keys::Staffs, StaffSelection::join(staff));
        const bool ok = own < 0 ? db.insertScheduleInfo(InfoList{target}) : db.updateScheduleInfo(InfoList{target});
        if (!ok)
            return change.fail(tipSaveFailed());
    }
    return change.finish();
}

bool ScheduleEngine::validateShiftCell(const ViewState &view, int row, int column, const QString &group,
                                       const QString &shift, const QDate &date, const QStringList &oldList,
                                       const QStringList &newList)
{
    if (newList.isEmpty())
        return true;
    ScheduleDatabase &db = m_store;
    InfoList found;
    if (!db.getScheduleInfo(found, cellRows(view, date, group, shift)))
        return true;
    QStringList staff = view.customerMode ? allIds(found) : found.isEmpty() ? QStringList() : storedIds(found.first());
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

bool ScheduleEngine::saveShiftCell(const ViewState &view, int row, int column, const QString &group,
                                   const QString &shift, const QDate &date, const QStringList &oldList,
                                   const QStringList &newList)
{
    if (view.customerMode)
        return saveCustomerShiftCell(view, row, column, shift, date, oldList, newList);
    ScheduleDatabase &db = m_store;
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

bool ScheduleEngine::saveCustomerShiftCell(const ViewState &view, int row, int column, const QString &shift,
                                           const QDate &date, const QStringList &oldList, const QStringList &newList)
{
    QStringList removed;
    for (const QString &id : oldList) {
        if (indexOfNoCase(newList, id) < 0)
            removed.append(id);
    }
    QStringList added;
    for (const QString &id : newList) {
        if (indexOfNoCase(oldList, id) < 0 && indexOfNoCase(added, id) < 0)
            added.append(id);
    }

    ScheduleDatabase &db = m_store;
    CellChange change(db, [&](const QString &text) { cellTip(row, column, text); });
    if (!change.begin())
        return false;

    InfoList found;
    if (!db.getScheduleInfo(found, cellRows(view, date, QString(), shift)))
        return change.fail(tipGetFailed());
    for (const QString &id : std::as_const(added)) {
        if (anyHolds(found, id))
            return change.fail(tipAlreadyAssigned());
    }

    // The employees taken out leave every row of the date and shift they are in; a
    // damaged text's empty parts are kept, as the cell changes only what was edited.
    QVector<QStringList> staffOf(found.size());
    QVector<bool> touched(found.size(), false);
    for (int i = 0; i < found.size(); ++i) {
        staffOf[i] = StaffSelection::split(found.at(i).getValue(Keys::Staffs));
        for (const QString &id : std::as_const(removed)) {
            for (int at = indexOfNoCase(staffOf.at(i), id); at >= 0; at = indexOfNoCase(staffOf.at(i), id)) {
                staffOf[i].removeAt(at);
                touched[i] = true;
            }
        }
    }
    // The ones put in go to the row of the shift row itself, which has no group.
    InfoList inserted;
    if (!added.isEmpty()) {
        const int own = rowOfGroup(found, QString());
        if (own >= 0) {
            staffOf[own].append(added);
            touched[own] = true;
        } else {
            InfoMap target = newCellRecord(date, QString(), shift);
            target.setValue(Keys::Staffs, StaffSelection::join(added));
            inserted.append(target);
        }
    }
    InfoList changed;
    for (int i = 0; i < found.size(); ++i) {
        if (!touched.at(i))
            continue;
        InfoMap record = found.at(i);
        record.setValue(Keys::Staffs, StaffSelection::join(staffOf.at(i)));
        changed.append(record);
    }
    if ((!changed.isEmpty() && !db.updateScheduleInfo(changed)) || !db.insertScheduleInfo(inserted))
        return change.fail(tipSaveFailed());
    return change.finish();
}
