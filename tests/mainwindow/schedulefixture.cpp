/*
 * Builds the small plan the window tests run on and gives them direct access to its schedule rows.
 * The record makers fill key and value maps, openPlan saves them through a store and then empties
 * t_schedule, and storeRow and storedRows write and read rows around the window. The two fail
 * functions break t_schedule in the program's store underneath the code being tested, and each has
 * to be called again with false before the rows can be used normally.
 */
#include "tests/mainwindow/schedulefixture.h"

#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/scheduledatabase.h"
#include "tests/testsupport.h"

#include <QSqlQuery>
#include <QTest>

namespace Fixture {
const QString NightGroup = QStringLiteral("Night's Watch");
const QString EveShift = QStringLiteral("Eve's; DROP");

void initEnvironment()
{
    kvInitTestEnvironment();
    setToday(QDate(2024, 3, 13));
}

InfoMap group(const QString &name, const QString &abbreviation)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("group"));
    m.setValue(QStringLiteral("name"), name);
    m.setValue(QStringLiteral("abbreviation"), abbreviation);
    m.setValue(QStringLiteral("note"), QString());
    return m;
}

InfoMap staff(const QString &id, const QString &groupName)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("staff"));
    m.setValue(QStringLiteral("id"), id);
    m.setValue(QStringLiteral("fname"), id.toUpper());
    m.setValue(QStringLiteral("lname"), QStringLiteral("Test"));
    m.setValue(QStringLiteral("groupname"), groupName);
    m.setValue(QStringLiteral("phonenum"), QString());
    m.setValue(QStringLiteral("note"), QString());
    return m;
}

InfoMap shift(const QString &name, const QString &abbreviation, const QString &start, const QString &end)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("shift"));
    m.setValue(QStringLiteral("name"), name);
    m.setValue(QStringLiteral("abbreviation"), abbreviation);
    m.setValue(QStringLiteral("starttm"), start);
    m.setValue(QStringLiteral("endtm"), end);
    return m;
}

InfoMap schedule(const QString &groupName, const QString &shiftName, const QString &dayStaffNum,
                 const QString &employee)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("permanentschedule"));
    m.setValue(QStringLiteral("groupname"), groupName);
    m.setValue(QStringLiteral("shiftname"), shiftName);
    m.setValue(QStringLiteral("daystaffnum"), dayStaffNum);
    m.setValue(QStringLiteral("employee_name"), employee);
    return m;
}

void setOptions(int showFromWeek, int cycleDays, const QString &workWeek, bool customerMode)
{
    writeSetting(SettingKeys::ShowFromWeek, showFromWeek);
    writeSetting(SettingKeys::CycleDays, cycleDays);
    writeSetting(SettingKeys::WorkWeek, workWeek);
    writeSetting(SettingKeys::EmployeeLockSchedule, customerMode);
}

void openPlan(const QString &name)
{
    openPlan(name, getDatabase());
}

void openPlan(const QString &name, ScheduleDatabase &store)
{
    // A test may have changed today or the options. Setting them again here keeps one test's cycle
    // length or customer mode, which defaults to off, from carrying over into the next.
    setToday(QDate(2024, 3, 13));
    setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"));
    QString path = kvNewDatabasePath(name);
    QVERIFY(store.openDatabase(path));
    QVERIFY(store.saveGroupInfo({group(QStringLiteral("Alpha"), QStringLiteral("A")),
                                 group(NightGroup, QStringLiteral("N'")),
                                 group(QStringLiteral("Omega"), QStringLiteral("O"))}));
    QVERIFY(store.saveShiftInfo(
        {shift(QStringLiteral("Day"), QStringLiteral("D"), QStringLiteral("08:00"), QStringLiteral("16:00")),
         shift(QStringLiteral("Late"), QStringLiteral("L"), QStringLiteral("16:00"), QStringLiteral("23:00")),
         shift(EveShift, QStringLiteral("E'"), QStringLiteral("18:00"), QStringLiteral("22:00"))}));
    QVERIFY(store.saveStaffInfo(
        {staff(QStringLiteral("a1"), QStringLiteral("Alpha")), staff(QStringLiteral("a2"), QStringLiteral("Alpha")),
         staff(QStringLiteral("a3"), QStringLiteral("Alpha")), staff(QStringLiteral("n1"), NightGroup),
         staff(QStringLiteral("n2"), NightGroup), staff(QStringLiteral("o1"), QStringLiteral("Omega")),
         staff(QStringLiteral("x1"), QString())}));
    // The counts stand for the weekdays from Monday on, so 1;1;1;1;1;0;0 leaves Late without any
    // need on Saturday and Sunday.
    QVERIFY(store.savePermanentSchedule(
        {schedule(QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("1;1;1;1;1;1;1")),
         schedule(QStringLiteral("Alpha"), QStringLiteral("Late"), QStringLiteral("1;1;1;1;1;0;0")),
         schedule(NightGroup, EveShift, QStringLiteral("1;1;1;1;1;1;1"))}));
    QVERIFY(store.saveHolidayInfo({}));
    QVERIFY(store.saveVacationInfo({}));
    QVERIFY(store.saveLockEmployee({}));
    // Tests compare the complete content of t_schedule, so it has to start empty whatever the
    // saves above did to it.
    QSqlQuery query(store.db);
    QVERIFY(query.exec(QStringLiteral("DELETE FROM t_schedule")));
}

// Writes to the program's store only. The staffs are ids joined by semicolons, such as "a2;a1",
// and an empty group name gives a row like those customer mode stores from its by-schedule view.
void storeRow(const QString &date, const QString &groupName, const QString &shiftName, const QString &staffs)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("schedule"));
    m.setValue(QStringLiteral("date"), date);
    m.setValue(QStringLiteral("groupname"), groupName);
    m.setValue(QStringLiteral("shiftname"), shiftName);
    m.setValue(QStringLiteral("staffs"), staffs);
    QVERIFY(getDatabase().insertScheduleInfo({m}));
}

QStringList storedRows()
{
    return storedRows(getDatabase());
}

// The sort order is part of the result, and expected lists must follow it: an empty group comes
// before Alpha, and Day before "Eve's; DROP" before Late. A failed query returns one marker line,
// so that it cannot be mistaken for an empty table.
QStringList storedRows(const ScheduleDatabase &store)
{
    QStringList rows;
    QSqlQuery query(store.db);
    if (!query.exec(QStringLiteral("SELECT date, groupname, shiftname, staffs FROM t_schedule "
                                   "ORDER BY date, groupname, shiftname")))
        return {QStringLiteral("query failed")};
    while (query.next())
        rows.append(QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                query.value(3).toString()}
                        .join(QLatin1Char('|')));
    return rows;
}

// The triggers are not temporary, so they belong to the database file and hold for other
// connections to it too. SQLite fires them for each affected row, so a delete or update that
// matches no row still succeeds.
void failScheduleWrites(bool on)
{
    QSqlQuery query(getDatabase().db);
    for (const char *kind : {"INSERT", "UPDATE", "DELETE"}) {
        const QString name = QStringLiteral("kv_test_fail_%1").arg(QString::fromLatin1(kind).toLower());
        // Dropping first makes the call repeatable: a second true replaces the triggers instead of
        // failing on their names, and false on a plan without them does nothing.
        query.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
        if (on)
            QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON t_schedule BEGIN "
                                              "SELECT RAISE(ABORT, 'refused by test'); END")
                                   .arg(name, QLatin1String(kind))));
    }
}
} // namespace Fixture

namespace Fixture {
InfoMap holiday(const QString &name, const QString &date, int days)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("holiday"));
    m.setValue(QStringLiteral("name"), name);
    m.setValue(QStringLiteral("date"), date);
    m.setValue(QStringLiteral("days"), QString::number(days));
    m.setValue(QStringLiteral("repeat"), QStringLiteral("0"));
    m.setValue(QStringLiteral("valid"), QStringLiteral("1"));
    return m;
}
} // namespace Fixture

namespace Fixture {
// Renaming keeps the rows, so they are back unchanged afterwards. The calls have to alternate,
// because a second true finds no t_schedule to rename. Writes fail too while the table is aside.
void failScheduleReads(bool on)
{
    QSqlQuery query(getDatabase().db);
    if (on)
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE t_schedule RENAME TO kv_test_schedule_aside")));
    else
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE kv_test_schedule_aside RENAME TO t_schedule")));
}
} // namespace Fixture
