/*
 * Answers small questions about the records cached in a store and about texts for times and
 * versions. Name lookups walk the cached lists and fall back to the name itself when no
 * abbreviation is found. Shift lengths start from stored texts, which are parsed into clock times
 * and then subtracted; the result is written back into the cached shifts as their hours.
 */
#include "datastore/lookups.h"

#include "datastore/clock.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// Translated at each call, so the language installed at start-up applies.
const char *const dayNames[8] = {
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "Monday"),
    QT_TRANSLATE_NOOP("QObject", "Tuesday"),
    QT_TRANSLATE_NOOP("QObject", "Wednesday"),
    QT_TRANSLATE_NOOP("QObject", "Thursday"),
    QT_TRANSLATE_NOOP("QObject", "Friday"),
    QT_TRANSLATE_NOOP("QObject", "Saturday"),
    QT_TRANSLATE_NOOP("QObject", "Sunday"),
};

} // namespace

QString getDayName(int weekday)
{
    // The weekday is used directly as the index; the range test keeps the null entry at 0 from
    // being translated.
    if (weekday >= 1 && weekday <= 7)
        return QCoreApplication::translate("QObject", dayNames[weekday]);
    return QCoreApplication::translate("QObject", "Error");
}

int indexOfDate(const QVector<QDate> &dates, const QDate &date)
{
    // Gives -1 when the date is not in the list.
    return int(dates.indexOf(date));
}

bool getShiftInfoByName(const ScheduleDatabase &store, const QString &shiftName, InfoMap &out)
{
    for (const InfoMap &shift : store.shifts) {
        if (shift.getValue(Keys::Name) == shiftName) {
            // Written only on a match, so the caller's map keeps its contents when false is
            // returned.
            out = shift;
            return true;
        }
    }
    return false;
}

QString getShiftAbbreviation(const ScheduleDatabase &store, const QString &shiftName)
{
    InfoMap shift;
    if (!getShiftInfoByName(store, shiftName, shift))
        return shiftName;
    const QString abbreviation = shift.getValue(Keys::Abbreviation);
    return abbreviation.isEmpty() ? shiftName : abbreviation;
}

QString getGroupAbbreviation(const ScheduleDatabase &store, const QString &groupName)
{
    const InfoList &groups = store.groups;
    // Searched from the end: among groups of the same name the last one counts, whereas for shifts
    // the first one does.
    for (auto it = groups.crbegin(); it != groups.crend(); ++it) {
        if (it->getValue(Keys::Name) == groupName) {
            const QString abbreviation = it->getValue(Keys::Abbreviation);
            return abbreviation.isEmpty() ? groupName : abbreviation;
        }
    }
    return groupName;
}

int shiftLengthSeconds(const QTime &start, const QTime &end)
{
    const QTime startTime = start.isValid() ? start : QTime(0, 0);
    const QTime endTime = end.isValid() ? end : QTime(0, 0);
    bool endEarlier = false;
    // An end without a valid time counts as the midnight that closes the day, so a valid start
    // then always needs the extra day, even a start at 00:00, which gives 86400.
    if (start.isValid() && end.isValid())
        endEarlier = end < start;
    else if (start.isValid())
        endEarlier = true;
    int length = startTime.secsTo(endTime);
    // 22:00 to 06:00 is -57600 seconds, and a day more makes 28800. Equal times stay at 0, not a
    // full day.
    if (endEarlier)
        length += 24 * 3600;
    return length;
}

int shiftLengthSeconds(const QString &startTime, const QString &endTime)
{
    return shiftLengthSeconds(stringToTime(startTime), stringToTime(endTime));
}

void calcShiftHours(ScheduleDatabase &store)
{
    // The hours are derived from the two time texts, so this has to run again after either changes
    // in the cache.
    for (InfoMap &shift : store.shifts)
        shift.setIntValue(Keys::Hours,
                          shiftLengthSeconds(shift.getValue(Keys::StartTime), shift.getValue(Keys::EndTime)));
}

namespace {
// Gives -1 unless both characters are ASCII digits. The caller must make sure that two characters
// can be read.
int twoDigits(const QChar *text)
{
    const char16_t a = text[0].unicode();
    const char16_t b = text[1].unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}
} // namespace

QTime stringToTime(const QString &text)
{
    // The stored and shown forms, "hh:mm" with a valid time, are read by hand:
    // tables of many shifts read thousands of them, and the date-time parser
    // costs far more than the reading. Every other text goes to the parser.
    if (text.size() == 5 && text.at(2) == QLatin1Char(':')) {
        // The length test above makes offsets 0 and 3 readable. A text such as "24:00" fails the
        // range test and goes on to the parser.
        const int hour = twoDigits(text.constData());
        const int minute = twoDigits(text.constData() + 3);
        if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60)
            return QTime(hour, minute);
    }
    const bool twelveHour = text.contains(QLatin1String("AM")) || text.contains(QLatin1String("PM"));
    return QTime::fromString(text, twelveHour ? QStringLiteral("hh:mm A") : QStringLiteral("hh:mm"));
}

QString formatTimeString(const QString &text, bool use24h)
{
    const QTime time = stringToTime(text);
    // A text that cannot be read gives an empty text; "13:05" becomes "01:05 PM" in the
    // twelve-hour form.
    if (!time.isValid())
        return QString();
    return time.toString(use24h ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm A"));
}

bool isNewerVersion(const QString &a, const QString &b)
{
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // The number of parts decides first; numbers are compared only when it is equal.
    if (partsA.size() != partsB.size())
        return partsA.size() > partsB.size();
    for (int i = 0; i < partsA.size(); ++i) {
        // Compared as numbers, so "1.10" is newer than "1.9". A part that is no number counts as
        // 0.
        const int numberA = partsA.at(i).toInt(nullptr, 10);
        const int numberB = partsB.at(i).toInt(nullptr, 10);
        if (numberA != numberB)
            return numberA > numberB;
    }
    return false;
}
