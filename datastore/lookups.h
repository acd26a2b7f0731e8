#pragma once

#include "datastore/infomap.h"

#include <QDate>
#include <QTime>
#include <QVector>

class ScheduleDatabase;

QString getDayName(int weekday); // 1 Monday .. 7 Sunday, translated; else "Error"
int indexOfDate(const QVector<QDate> &dates, const QDate &date);
// The lookups in the caches of the store they are given.
bool getShiftInfoByName(const ScheduleDatabase &store, const QString &shiftName, InfoMap &out);
QString getShiftAbbreviation(const ScheduleDatabase &store, const QString &shiftName);
QString getGroupAbbreviation(const ScheduleDatabase &store, const QString &groupName);
// A shift's length in seconds from its start to its end clock time, across
// midnight when the end is earlier. Clock times, not local date-times, so a
// night shift lasts as long in the night the clocks change. A time that is not
// valid counts as midnight and as earlier than any real time.
int shiftLengthSeconds(const QTime &start, const QTime &end);
// The same of stored time texts, in either form stringToTime reads ("hh:mm" or "hh:mm AP"):
// every shift length (the store's hours, the reports, the settings' Length column) is this one.
int shiftLengthSeconds(const QString &startTime, const QString &endTime);
void calcShiftHours(ScheduleDatabase &store); // "hours" of every shift of the store's cache
QTime stringToTime(const QString &text);
QString formatTimeString(const QString &text, bool use24h);
bool isNewerVersion(const QString &a, const QString &b);
