/*
 * Clears a span of days from the schedule, or copies one span onto another of equal length. Both
 * operations select stored rows through a filter built from the view and the dates, and report
 * through a RangeResult. A copy checks its arguments, reads the source, asks about an empty one
 * and shifts the dates in memory before it writes, so an early return leaves the target untouched.
 */
#include "engine/scheduleengine.h"

#include "datastore/scheduledatabase.h"

#include <QCoreApplication>

RangeResult ScheduleEngine::clearSchedule(const ViewState &view, const QDate &from, const QDate &to)
{
    RangeResult result;
    if (!m_store.deleteScheduleInfo(rangeFilter(view, from, to))) {
        result.outcome = RangeResult::Failed;
        result.message = QCoreApplication::translate("ScheduleEngine", "Clear schedule failed!");
        result.refresh = false;
        return result;
    }
    result.outcome = RangeResult::Done;
    result.refresh = true;
    return result;
}

bool ScheduleEngine::copyRangesOverlap(const QDate &from, const QDate &to, int days)
{
    // Both ranges include their first day, so the last is days - 1 later: with 7 days from the
    // 1st, a target starting on the 7th overlaps and one on the 8th does not.
    if (from <= to)
        return to <= from.addDays(qint64(days) - 1);
    return from <= to.addDays(qint64(days) - 1);
}

RangeResult ScheduleEngine::copySchedule(const ViewState &view, const QDate &from, const QDate &to, int days,
                                         bool previousCycle, const std::function<bool()> &confirmEmptySource)
{
    RangeResult result;
    // A length below 1 or an invalid date is reported as Overlap too.
    if (days < 1 || !from.isValid() || !to.isValid() || copyRangesOverlap(from, to, days)) {
        result.outcome = RangeResult::Overlap;
        return result;
    }

    ScheduleDatabase &db = m_store;
    // Negative when the target lies earlier: from the 8th to the 1st gives -7, and the 10th
    // becomes the 3rd.
    const qint64 offset = from.daysTo(to);
    InfoList rows;
    if (!db.getScheduleInfo(rows, rangeFilter(view, from, from.addDays(qint64(days) - 1)))) {
        // A source that could not be read is not an empty one: the target stays as it is.
        result.outcome = RangeResult::Failed;
        result.message = readFailureText();
        return result;
    }
    // Without a callback, or once confirmed, an empty source goes on and the target range ends up
    // cleared.
    if (rows.isEmpty() && confirmEmptySource && !confirmEmptySource()) {
        result.outcome = RangeResult::Declined;
        return result;
    }

    InfoList moved;
    moved.reserve(rows.size());
    for (InfoMap row : std::as_const(rows)) {
        const QDate date = QDate::fromString(row.getValue(Keys::Date), Keys::DateFormat);
        if (!date.isValid())
            continue; // a stored date text that is no date cannot be moved
        row.setValue(Keys::Date, date.addDays(offset).toString(Keys::DateFormat));
        moved.append(row);
    }

    // Clearing the target and writing the copy is one transaction: a failed
    // copy leaves the target range as it was.
    result.refresh = true;
    if (!db.replaceScheduleInfo(rangeFilter(view, to, to.addDays(qint64(days) - 1)), moved)) {
        result.outcome = RangeResult::Failed;
        result.message = previousCycle
                             ? QCoreApplication::translate("ScheduleEngine", "Copy schedule of previous week failed!")
                             : QCoreApplication::translate("ScheduleEngine", "Copy schedule from %1 failed!")
                                   .arg(from.toString(Keys::DateFormat));
        return result;
    }
    result.outcome = RangeResult::Done;
    return result;
}
