#pragma once

#include "datastore/infomap.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ScheduleDatabase;

// A small plan shared by the schedule tests:
//   groups  "Alpha" (A), "Night's Watch" (N'), "Omega" (O)
//   shifts  "Day" (D), "Late" (L), "Eve's; DROP" (E')
//   staff   a1 a2 a3 in Alpha, n1 n2 in Night's Watch, o1 in Omega, x1 without group
//   permanent schedules Alpha/Day 1 a day, Alpha/Late 1 on weekdays,
//                       Night's Watch/Eve's; DROP 1 a day
// Today is Wednesday 2024-03-13; the cycle starts on Monday and holds 7 days.
namespace Fixture {
extern const QString NightGroup; // "Night's Watch"
extern const QString EveShift;   // "Eve's; DROP"

void initEnvironment(); // once in initTestCase
// A fresh database with the plan above, in the program's store or in store.
void openPlan(const QString &name);
void openPlan(const QString &name, ScheduleDatabase &store);
void setOptions(int showFromWeek, int cycleDays, const QString &workWeek, bool customerMode = false);

InfoMap group(const QString &name, const QString &abbreviation);
InfoMap staff(const QString &id, const QString &groupName);
InfoMap shift(const QString &name, const QString &abbreviation, const QString &start, const QString &end);
InfoMap schedule(const QString &groupName, const QString &shiftName, const QString &dayStaffNum,
                 const QString &employee = QString());

void storeRow(const QString &date, const QString &groupName, const QString &shiftName, const QString &staffs);
// Every stored schedule row as "date|group|shift|staffs", in that order (of the program's store or of store).
QStringList storedRows();
QStringList storedRows(const ScheduleDatabase &store);
// Makes every insert, update and delete of schedule rows fail (an SQL trigger).
void failScheduleWrites(bool on);
} // namespace Fixture

namespace Fixture {
// A holiday record of one or more days from date, not repeated.
InfoMap holiday(const QString &name, const QString &date, int days = 1);
} // namespace Fixture

namespace Fixture {
// Makes every read of schedule rows fail (the table is moved aside) and puts it back.
void failScheduleReads(bool on);
} // namespace Fixture
