/*
 * Provides the groundwork the engine's operations share: the cycle of dates, lookups of rows and
 * employees, holiday and vacation tests, needs per date and the random draws. The rule tests work
 * on lists kept in the engine, so loadHolidays and loadVacations have to run before their answers
 * mean anything. Loading vacations also rebuilds an index by employee id, which onVacation reads
 * instead of going through the records. Parsed needs are kept by their text for reuse.
 */
#include "engine/scheduleengine.h"

#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/scheduledatabase.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
quint32 g_randomState = 1;

} // namespace

// The store is held by reference and must outlive the engine.
ScheduleEngine::ScheduleEngine(ScheduleDatabase &store)
    : m_store(store)
{
}

void ScheduleEngine::setShowCellTip(const CellTipCallback &callback)
{
    m_showCellTip = callback;
}

void ScheduleEngine::setCycleDates(const CycleDates &dates)
{
    m_cycleDates = dates;
}

int ScheduleEngine::randomDraw()
{
    // The unsigned 32-bit arithmetic is meant to wrap. From state 1 the new state is 2745024, and
    // its upper bits give 41 as the first draw.
    g_randomState = g_randomState * 214013u + 2531011u;
    return int((g_randomState >> 16) & 0x7fffu);
}

void ScheduleEngine::resetRandom()
{
    g_randomState = 1;
}

void ScheduleEngine::updateCycleDates(const QDate &currentDate, const CycleOptions &options)
{
    const int showFrom = options.showFromWeek;
    const int cycleDays = options.cycleDays;
    const WorkWeek workWeek = WorkWeek::parse(options.workWeek);
    const QDate current = currentDate.isValid() ? currentDate : today();

    QDate start = current;
    // Unless it is -1, showFromWeek counts weekdays from 0 for Monday, and the start is the latest
    // such day not after the current date. On a Wednesday (3), 0 gives 0 + 1 - 3 = -2, this week's
    // Monday; 6 gives 6 - 3 - 6 = -3, last Sunday.
    if (showFrom != -1) {
        const int d = current.dayOfWeek();
        start = showFrom < d ? current.addDays(showFrom + 1 - d) : current.addDays(showFrom - d - 6);
    }

    // A work week that limits the days names at least one of them, so the
    // search for a working day always ends.
    while (!workWeek.isWorkDay(start.dayOfWeek()))
        start = start.addDays(1);

    m_cycleDates.clear();
    // The start is added before the size is compared, so the cycle has a date even when cycleDays
    // is 0. cycleDays counts working days: 7 from a Monday in a Monday to Friday week ends on the
    // Tuesday after.
    m_cycleDates.append(start);
    QDate date = start;
    while (m_cycleDates.size() < cycleDays) {
        date = date.addDays(1);
        if (workWeek.isWorkDay(date.dayOfWeek()))
            m_cycleDates.append(date);
    }
}

InfoMap ScheduleEngine::findScheduleInfo(const InfoList &rows, const QString &group, const QString &shift,
                                         const QString &dateText)
{
    for (const InfoMap &row : rows) {
        if (row.getValue(Keys::GroupName) == group && row.getValue(Keys::ShiftName) == shift
            && row.getValue(Keys::Date) == dateText)
            return row;
    }
    return InfoMap();
}

InfoMap ScheduleEngine::findOrCreateScheduleInfo(const QString &dateText, const QString &group, const QString &shift,
                                                 const InfoList &rows, int *index)
{
    for (int i = 0; i < rows.size(); ++i) {
        const InfoMap &row = rows.at(i);
        if (row.getValue(Keys::Date) == dateText && row.getValue(Keys::GroupName) == group
            && row.getValue(Keys::ShiftName) == shift) {
            if (index)
                *index = i;
            return row;
        }
    }
    if (index)
        *index = -1;
    // The new record is not added to rows; the caller has to keep or store it.
    InfoMap row;
    row.setValue(Keys::InfoType, InfoTypes::Schedule);
    row.setValue(Keys::Date, dateText);
    row.setValue(Keys::GroupName, group);
    row.setValue(Keys::ShiftName, shift);
    return row;
}

int ScheduleEngine::indexOfInfoById(const InfoList &list, const QString &id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).getValue(Keys::Id) == id)
            return i;
    }
    return -1;
}

int ScheduleEngine::indexOfInfoPtrById(const QVector<EmployeeWorkRecord *> &list, const QString &id)
{
    for (int i = 0; i < list.size(); ++i) {
        // Null entries are allowed and skipped.
        if (list.at(i) && list.at(i)->id == id)
            return i;
    }
    return -1;
}

int ScheduleEngine::findOrAddStaff(InfoList &local, const QString &group, const QString &id) const
{
    // Searching local first keeps each employee there once. New ones are appended, so positions
    // handed out earlier stay valid.
    for (int i = 0; i < local.size(); ++i) {
        if (local.at(i).getValue(Keys::GroupName) == group && local.at(i).getValue(Keys::Id) == id)
            return i;
    }
    for (const InfoMap &staff : m_store.staffs) {
        if (staff.getValue(Keys::GroupName) == group && staff.getValue(Keys::Id) == id) {
            local.append(staff);
            return int(local.size()) - 1;
        }
    }
    return -1;
}

bool ScheduleEngine::isStaffOnVacation(const QDate &date, const QString &id) const
{
    for (const InfoMap &v : m_vacations) {
        const QString ids = v.getValue(Keys::StaffIds);
        // A cheap first test that spares reading the date. It lets 12 pass where the list holds
        // only 112, so the split parts decide below.
        if (!ids.contains(id))
            continue;
        const QDate start = QDate::fromString(v.getValue(Keys::Date), Keys::DateFormat);
        const int days = v.getIntValue(Keys::Days, 1);
        if (date < start || date > start.addDays(qint64(days) - 1))
            continue;
        if (StaffSelection::split(ids).contains(id))
            return true;
    }
    return false;
}

namespace {
// A holiday record as isHoliday reads it.
struct HolidaySpan
{
    QDate start;
    int days;
    int repeat;
};

HolidaySpan holidaySpan(const InfoMap &h)
{
    // Without a value, a holiday lasts one day and repeats every year.
    return {QDate::fromString(h.getValue(Keys::Date), Keys::DateFormat), h.getIntValue(Keys::Days, 1),
            h.getIntValue(Keys::Repeat, 1)};
}

bool covers(const HolidaySpan &h, const QDate &date)
{
    if (h.repeat != 0) {
        // A start on 29 February gives no valid date in a common year, so the holiday does not
        // begin in that year.
        const QDate t(date.year(), h.start.month(), h.start.day());
        if (t.isValid() && t <= date && date <= t.addDays(qint64(h.days) - 1))
            return true;
        // A span may run over New Year. For five days from 30 December, 2 January lies before this
        // year's start, but last year's span reaches 3 January and covers it.
        if (!t.isValid() || date < t) {
            const QDate p(date.year() - 1, h.start.month(), h.start.day());
            if (p.isValid() && p <= date && date <= p.addDays(qint64(h.days) - 1))
                return true;
        }
        return false;
    }
    return h.start.isValid() && h.start <= date && date <= h.start.addDays(qint64(h.days) - 1);
}
} // namespace

bool ScheduleEngine::isHoliday(const QDate &date) const
{
    for (const InfoMap &h : m_holidays) {
        if (covers(holidaySpan(h), date))
            return true;
    }
    return false;
}

QVector<bool> ScheduleEngine::holidayFlags(const QVector<QDate> &dates) const
{
    // Each record is read once: reading a date text costs more than the test.
    QVector<HolidaySpan> spans;
    spans.reserve(m_holidays.size());
    for (const InfoMap &h : m_holidays)
        spans.append(holidaySpan(h));
    QVector<bool> flags;
    flags.reserve(dates.size());
    for (const QDate &date : dates)
        flags.append(std::any_of(spans.cbegin(), spans.cend(), [&](const HolidaySpan &h) { return covers(h, date); }));
    return flags;
}

int ScheduleEngine::getDayStaffNum(const QString &dayStaffNum, const QDate &date, int dayIndex)
{
    // Parses the text on each call; neededOn goes through the kept patterns instead.
    return DayStaffNum::parse(dayStaffNum).neededOn(date, dayIndex);
}

const DayStaffNum &ScheduleEngine::needPattern(const QString &dayStaffNum)
{
    auto it = m_patterns.find(dayStaffNum);
    if (it == m_patterns.end())
        it = m_patterns.insert(dayStaffNum, std::make_shared<DayStaffNum>(DayStaffNum::parse(dayStaffNum)));
    // The pattern lives behind a shared pointer, so the reference stays good when later inserts
    // rearrange the hash. The whole text is the key, so an edited need gets an entry of its own.
    return *it.value();
}

int ScheduleEngine::neededOn(const QString &dayStaffNum, const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7; the pattern expects 0 to 6.
    return needPattern(dayStaffNum).neededOn(date, date.dayOfWeek() - 1);
}

bool ScheduleEngine::loadHolidays()
{
    // The old list is gone even when the read fails, so a caller must heed a false result rather
    // than take the dates for working days.
    m_holidays.clear();
    return m_store.getHolidayInfo(m_holidays, RecordFilter::valid());
}

bool ScheduleEngine::loadVacations()
{
    m_vacations.clear();
    const bool ok = m_store.getVacationInfo(m_vacations, RecordFilter::valid());
    // Runs after a failed read as well, so the index never describes vacations that m_vacations no
    // longer holds.
    buildVacationIndex();
    return ok;
}

void ScheduleEngine::buildVacationIndex()
{
    // An id is on vacation when a part of "staffids" equals it; the substring
    // test that comes first cannot reject such an id, so the parts alone decide.
    m_vacationIndex.clear();
    for (const InfoMap &v : m_vacations) {
        const QDate start = QDate::fromString(v.getValue(Keys::Date), Keys::DateFormat);
        if (!start.isValid())
            continue;
        const int days = v.getIntValue(Keys::Days, 1);
        const qint64 first = start.toJulianDay();
        // The start counts as the first day, so 3 days reach from first to first + 2. A length of
        // 0 or less puts last before first and is skipped.
        const qint64 last = start.addDays(qint64(days) - 1).toJulianDay();
        if (last < first)
            continue;
        const QStringList ids = StaffSelection::split(v.getValue(Keys::StaffIds));
        for (const QString &id : ids)
            m_vacationIndex[id].append(qMakePair(first, last));
    }
}

bool ScheduleEngine::onVacation(const QVector<QPair<qint64, qint64>> &days, const QDate &date) const
{
    const qint64 jd = date.toJulianDay();
    for (const auto &range : days) {
        // Both ends belong to the vacation.
        if (jd >= range.first && jd <= range.second)
            return true;
    }
    return false;
}

RecordFilter ScheduleEngine::rangeFilter(const ViewState &view, const QDate &first, const QDate &last)
{
    if (view.groupFilterActive())
        return RecordFilter::dateRangeInGroup(first, last, view.group);
    return RecordFilter::dateRange(first, last);
}

void ScheduleEngine::cellTip(int row, int column, const QString &text) const
{
    // Calling an empty std::function throws, so without a callback the tip is dropped.
    if (m_showCellTip)
        m_showCellTip(row, column, text);
}
