#pragma once

// Small plans for the engine tests: a fresh database file per test, filled
// from records built in code.

#include "datastore/appsettings.h"
#include "datastore/infomap.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"
#include "tests/testsupport.h"

#include <QDate>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <initializer_list>
#include <utility>

namespace fx {

inline QDate d(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd"));
}

inline QString t(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

inline InfoMap rec(const char *infotype, std::initializer_list<std::pair<const char *, QString>> values)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QString::fromLatin1(infotype));
    for (const auto &v : values)
        m.setValue(QString::fromLatin1(v.first), v.second);
    return m;
}

inline InfoMap group(const QString &name)
{
    return rec("group", {{"name", name}, {"abbreviation", name}, {"note", QString()}});
}

inline InfoMap staff(const QString &id, const QString &groupName)
{
    return rec("staff", {{"id", id}, {"fname", id}, {"lname", QString()}, {"groupname", groupName}});
}

inline InfoMap shift(const QString &name, const QString &start = QStringLiteral("08:00"),
                     const QString &end = QStringLiteral("16:00"))
{
    return rec("shift", {{"name", name}, {"abbreviation", name}, {"starttm", start}, {"endtm", end}});
}

inline InfoMap schedule(const QString &groupName, const QString &shiftName, const QString &dayStaffNum,
                        const QString &designated = QString())
{
    return rec("permanentschedule", {{"groupname", groupName},
                                     {"shiftname", shiftName},
                                     {"daystaffnum", dayStaffNum},
                                     {"employee_name", designated}});
}

inline InfoMap holiday(const QString &name, const QString &date, int days, int repeat)
{
    return rec("holiday", {{"name", name},
                           {"date", date},
                           {"days", QString::number(days)},
                           {"repeat", QString::number(repeat)},
                           {"valid", QStringLiteral("1")}});
}

inline InfoMap vacation(const QString &ids, const QString &date, int days)
{
    return rec("vacation",
               {{"staffids", ids}, {"date", date}, {"days", QString::number(days)}, {"valid", QStringLiteral("1")}});
}

inline InfoMap lock(const QString &id, const QString &date)
{
    return rec("lock", {{"staffids", id}, {"date", date}, {"valid", QStringLiteral("1")}});
}

inline InfoMap row(const QString &date, const QString &groupName, const QString &shiftName, const QString &staffs)
{
    return rec("schedule", {{"date", date}, {"groupname", groupName}, {"shiftname", shiftName}, {"staffs", staffs}});
}

// A new, empty plan file (the seeded template rows are removed), in the program's store or db.
inline bool openEmptyPlan(const QString &name, ScheduleDatabase &db = getDatabase())
{
    QString path = kvNewDatabasePath(name);
    if (!db.openDatabase(path))
        return false;
    QSqlQuery q(db.db);
    q.exec(QStringLiteral("DROP TRIGGER IF EXISTS kv_test_fail"));
    return db.saveGroupInfo({}) && db.saveStaffInfo({}) && db.saveShiftInfo({}) && db.savePermanentSchedule({})
           && db.saveHolidayInfo({}) && db.saveVacationInfo({}) && db.saveLockEmployee({})
           && q.exec(QStringLiteral("DELETE FROM t_schedule"));
}

struct Plan
{
    InfoList groups, staffs, shifts, schedules, holidays, vacations, locks, rows;

    bool save(ScheduleDatabase &db = getDatabase()) const
    {
        return db.saveGroupInfo(groups) && db.saveStaffInfo(staffs) && db.saveShiftInfo(shifts)
               && db.savePermanentSchedule(schedules) && db.saveHolidayInfo(holidays) && db.saveVacationInfo(vacations)
               && db.saveLockEmployee(locks) && db.insertScheduleInfo(rows);
    }
};

// Every stored schedule row: "date|group|shift" -> staffs.
inline QMap<QString, QString> storedRows(const ScheduleDatabase &db = getDatabase())
{
    QMap<QString, QString> out;
    QSqlQuery q(db.db);
    if (!q.exec(QStringLiteral("SELECT date, groupname, shiftname, staffs FROM t_schedule")))
        return out;
    while (q.next())
        out.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|')
                       + q.value(2).toString(),
                   q.value(3).toString());
    return out;
}

inline QString stored(const QString &date, const QString &groupName, const QString &shiftName)
{
    return storedRows().value(date + QLatin1Char('|') + groupName + QLatin1Char('|') + shiftName,
                              QStringLiteral("<no row>"));
}

// Makes every later write of the given kind ("INSERT", "UPDATE", "DELETE") on t_schedule fail.
inline bool failScheduleWrites(const char *kind)
{
    QSqlQuery q(getDatabase().db);
    q.exec(QStringLiteral("DROP TRIGGER IF EXISTS kv_test_fail"));
    return q.exec(QStringLiteral("CREATE TRIGGER kv_test_fail BEFORE %1 ON t_schedule BEGIN SELECT RAISE(ABORT, "
                                 "'refused'); END")
                      .arg(QString::fromLatin1(kind)));
}

inline void allowScheduleWrites()
{
    QSqlQuery q(getDatabase().db);
    q.exec(QStringLiteral("DROP TRIGGER IF EXISTS kv_test_fail"));
}

// Moves a table out of the plan's reach (every read of it fails as on a damaged file)
// and back.
inline bool moveTableAside(const QString &table, bool aside)
{
    QSqlQuery q(getDatabase().db);
    const QString away = QStringLiteral("kv_test_aside_") + table;
    return aside ? q.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, away))
                 : q.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(away, table));
}

// What a command reports when the store could not read a table.
inline QString unreadText(const QString &table)
{
    return QStringLiteral("The plan could not be read: no such table: %1 Unable to execute statement").arg(table);
}

inline QVector<QDate> days(const QDate &first, int count)
{
    QVector<QDate> out;
    for (int i = 0; i < count; ++i)
        out.append(first.addDays(i));
    return out;
}

} // namespace fx
