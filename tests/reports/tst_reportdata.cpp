// What each report kind gathers from a small plan: the groups it walks, the
// dates it covers, the rows, employees, slot lines and work hours it hands to
// the painters, and how a failed query is told apart from an empty report.
#include "datastore/lookups.h"
#include "datastore/scheduledatabase.h"
#include "reports/reportdata.h"
#include "tests/mainwindow/schedulefixture.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace ReportData;

namespace {
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd"));
}

// Joins one field of the maps in list order, so a comparison checks the order as well as the
// content. equalKeysKeepOrder passes "staffs" as key to read back the row numbers it put there.
QString ids(const InfoList &list, const QString &key = QStringLiteral("id"))
{
    QStringList parts;
    for (const InfoMap &m : list)
        parts.append(m.getValue(key));
    return parts.join(QLatin1Char(','));
}

// One section as "group[staff=...;hours=...;rows=...;lines=...;entries=...]", only the parts it has.
QString describe(const Section &section)
{
    // A part is written only when its list has something in it. "Omega[]" therefore means that the
    // section exists but carries nothing, which differs from the section not being there.
    QStringList parts;
    if (!section.staff.isEmpty()) {
        parts.append(QStringLiteral("staff=") + ids(section.staff));
        QStringList hours;
        for (const InfoMap &m : section.staff) {
            // Testing for the key rather than the value keeps "no hours" apart from "0 hours": an
            // employee without the key is left out, one with a zero sum shows as "o1:0".
            if (m.contains(QStringLiteral("hours")))
                hours.append(m.getValue(QStringLiteral("id")) + QLatin1Char(':') + m.getValue(QStringLiteral("hours")));
        }
        if (!hours.isEmpty())
            parts.append(QStringLiteral("hours=") + hours.join(QLatin1Char(',')));
    }
    QStringList rows;
    // mid(5) drops the year, so 2024-03-11 becomes 03-11. The staffs field goes in as stored, with
    // its own semicolons, as in "03-11/Day/a1;a3".
    for (const InfoMap &m : section.rows)
        rows.append(m.getValue(QStringLiteral("date")).mid(5) + QLatin1Char('/')
                    + m.getValue(QStringLiteral("shiftname")) + QLatin1Char('/')
                    + m.getValue(QStringLiteral("staffs")));
    if (!rows.isEmpty())
        parts.append(QStringLiteral("rows=") + rows.join(QLatin1Char(',')));
    QStringList lines;
    for (const ReportSlotRow &line : section.lines)
        lines.append(line.label + QLatin1Char('/') + line.shiftName + QLatin1Char('/')
                     + QString::number(line.staffCur));
    if (!lines.isEmpty())
        parts.append(QStringLiteral("lines=") + lines.join(QLatin1Char(',')));
    QStringList entries;
    for (const WeeklyHoursEntry &e : section.entries)
        entries.append(e.id + QLatin1Char('/') + e.shiftName + QLatin1Char('/') + QString::number(e.seconds)
                       + QLatin1Char('/') + e.date.mid(5));
    if (!entries.isEmpty())
        parts.append(QStringLiteral("entries=") + entries.join(QLatin1Char(',')));
    return section.group + QLatin1Char('[') + parts.join(QLatin1Char(';')) + QLatin1Char(']');
}

QStringList describe(const Gathering &gathering)
{
    // A failed gathering without sections gives the same empty list as an empty report, so the
    // tests check ok before they compare this.
    QStringList result;
    for (const Section &section : gathering.sections)
        result.append(describe(section));
    return result;
}

// Null selects UTC; it does not bring back the value TZ had before the test.
void setTimeZone(const char *zone)
{
    if (zone)
        qputenv("TZ", zone);
    else
        qputenv("TZ", "UTC");
    // Makes the C library read TZ again. Changing the variable alone can leave local time
    // conversions on the zone read earlier.
    tzset();
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without the ending, which then runs once per row; QTEST
// compares a result with the named column of the current row.
class TestReportData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void names();
    void period_data();
    void period();
    void groups_data();
    void groups();
    void shiftLength_data();
    void shiftLength();
    void shiftLengthInEitherForm_data();
    void shiftLengthInEitherForm();
    void assignedStaff_data();
    void assignedStaff();
    void gathered_data();
    void gathered();
    void slotLines_data();
    void slotLines();
    void unplannedShiftLines();
    void nightShiftOnClockChange_data();
    void nightShiftOnClockChange();
    void equalKeysKeepOrder();
    void sortedAsRecordOrder();
    void failedQueryIsNoReport_data();
    void failedQueryIsNoReport();
};

void TestReportData::initTestCase()
{
    Fixture::initEnvironment();
}

// Runs before every test function and again before every data row, so the plan is opened and these
// rows are stored each time. The expected strings in gathered_data are built on exactly these
// rows.
void TestReportData::init()
{
    // Late is stored ahead of Day for 11 March, while the expected sections list Day first. A
    // report that merely kept the order of storing would be noticed.
    Fixture::openPlan(QStringLiteral("reportdata"));
    // Week of Monday 2024-03-11 and a few rows around it.
    Fixture::storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Late"),
                      QStringLiteral("a2"));
    Fixture::storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a1;a3"));
    Fixture::storeRow(QStringLiteral("2024-03-12"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a2"));
    // A row without staff: the group has a row on this day but nobody is assigned. The weekly
    // reports still list it, and the timesheet of this single day must come out empty.
    Fixture::storeRow(QStringLiteral("2024-03-17"), QStringLiteral("Alpha"), QStringLiteral("Day"), QString());
    // One day past the week that starts on 11 March. It must be missing from that week and present
    // in the seven days from 12 March.
    Fixture::storeRow(QStringLiteral("2024-03-18"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a3"));
    // The names of this group and shift come from the fixture; the shift's name holds a quote and
    // a semicolon, so a query that pasted it in unquoted would break or lose the row.
    Fixture::storeRow(QStringLiteral("2024-03-12"), Fixture::NightGroup, Fixture::EveShift, QStringLiteral("n1;n2"));
    // An empty group name stands for employees without a group, which the reports treat as a
    // section of its own.
    Fixture::storeRow(QStringLiteral("2024-03-13"), QString(), QStringLiteral("Day"), QStringLiteral("x1"));
    // This row and the next lie on either side of a month's end in a leap year. The February
    // report may hold only the first, the March calendar only the second.
    Fixture::storeRow(QStringLiteral("2024-02-29"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a1"));
    Fixture::storeRow(QStringLiteral("2024-03-01"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a1"));
}

void TestReportData::names()
{
    // The list is indexed by ReportKind, so a new kind needs its name at the same position.
    // Comparing the first, one middle and the last name catches a shifted list.
    const QStringList names = reportNames();
    QCOMPARE(names.size(), KindCount);
    QCOMPARE(names.first(), QStringLiteral("Employee Weekly"));
    QCOMPARE(names.at(SingleEmployeeCalendar), QStringLiteral("Single Employee Calendar"));
    QCOMPARE(names.last(), QStringLiteral("Single Employee Work Hours"));
    QList<int> personKinds;
    // The loop runs one step past both ends, from -1 to KindCount, so isPersonKind must also
    // answer false for numbers that are no kind.
    for (int kind = -1; kind <= KindCount; ++kind) {
        if (isPersonKind(ReportKind(kind)))
            personKinds.append(kind);
    }
    QCOMPARE(personKinds, (QList<int>{1, 4, 6, 11}));
}

void TestReportData::period_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // A Wednesday, so the weekly cases show that the seven days start at from itself and are not
    // moved back to Monday: 13 March plus six days is 19 March.
    const QDate w = day("2024-03-13");
    for (int kind : {0, 1, 2})
        QTest::addRow("weekly %d ignores to", kind) << kind << w << day("2024-05-01") << w << day("2024-03-19");
    // The month is taken from the first date alone. Here 20 February 2024 gives 1 to 29 February;
    // the next case has its second date in May and still ends on 28 February.
    QTest::newRow("monthly, leap February")
        << 3 << day("2024-02-20") << day("2024-02-21") << day("2024-02-01") << day("2024-02-29");
    QTest::newRow("single monthly, whole month")
        << 4 << day("2023-02-28") << day("2023-05-01") << day("2023-02-01") << day("2023-02-28");
    QTest::newRow("calendar") << 5 << day("2024-12-31") << day("2024-12-31") << day("2024-12-01") << day("2024-12-31");
    QTest::newRow("single calendar") << 6 << day("2024-04-15") << day("2024-04-16") << day("2024-04-01")
                                     << day("2024-04-30");
    // Both ends count, so 31 days from 1 March end on 31 March although 15 April was asked for.
    // The two cases after this one are below the limit and keep their end date.
    QTest::newRow("by date, at most 31 days")
        << 7 << day("2024-03-01") << day("2024-04-15") << day("2024-03-01") << day("2024-03-31");
    QTest::newRow("by date, one day") << 7 << w << w << w << w;
    QTest::newRow("by date, ten days") << 7 << w << day("2024-03-22") << w << day("2024-03-22");
    // These kinds take the range as given, with no upper limit: here it is longer than nine months
    // and crosses the year's end.
    for (int kind : {8, 9, 10, 11})
        QTest::addRow("range %d", kind) << kind << w << day("2025-01-02") << w << day("2025-01-02");
}

void TestReportData::period()
{
    QFETCH(int, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const Period p = reportPeriod(ReportKind(kind), from, to);
    QTEST(p.first, "first");
    QTEST(p.last, "last");
}

void TestReportData::groups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<QString>("groupText");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QStringList>("expected");
    // The index follows the choice list: 0 is all groups, 1 is no group, and the named groups
    // start at 2. NightGroup is therefore 3 and Omega 4 in the tests below.
    const QStringList all{QString(), QStringLiteral("Alpha"), Fixture::NightGroup, QStringLiteral("Omega")};
    // Kind 0 is not a person kind, so the employee a1 passed along must not narrow the groups to
    // Alpha.
    QTest::newRow("all groups: no group first") << 0 << 0 << "<All>"
                                                << "a1" << all;
    QTest::newRow("all groups, calendar") << 5 << 0 << "<All>"
                                          << "" << all;
    QTest::newRow("no group") << 9 << 1 << "<None>"
                              << "" << QStringList{QString()};
    QTest::newRow("one group") << 0 << 3 << Fixture::NightGroup << "" << QStringList{Fixture::NightGroup};
    QTest::newRow("person over all groups: the person's group") << 1 << 0 << "<All>"
                                                                << "n2" << QStringList{Fixture::NightGroup};
    // A list with one empty string means "the section without a group" and still gives a report.
    // It must not be confused with the empty list of the next case, where there is nothing to
    // print.
    QTest::newRow("person without group") << 11 << 0 << "<All>"
                                          << "x1" << QStringList{QString()};
    QTest::newRow("unknown person: nothing") << 4 << 0 << "<All>"
                                             << "zz" << QStringList();
    // n1 belongs to NightGroup, yet an explicit choice is not replaced by the person's own group.
    // The lookup by person applies only when all groups are chosen.
    QTest::newRow("person, chosen group wins") << 6 << 2 << "Alpha"
                                               << "n1" << QStringList{QStringLiteral("Alpha")};
}

void TestReportData::groups()
{
    QFETCH(int, kind);
    QFETCH(int, groupIndex);
    QFETCH(QString, groupText);
    QFETCH(QString, person);
    const ScheduleDatabase &store = getDatabase();
    QTEST(reportGroups(ReportKind(kind), groupIndex, groupText, person, store.staffs, store.groups), "expected");
}

void TestReportData::shiftLength_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("seconds");
    QTest::newRow("day") << "08:00"
                         << "16:00" << 8 * 3600;
    // An end earlier than the start belongs to the next day: 06:00 minus 22:00 is -16 hours, and
    // adding 24 gives 8. An end at 00:00 works the same way.
    QTest::newRow("night across midnight") << "22:00"
                                           << "06:00" << 8 * 3600;
    QTest::newRow("ends at midnight") << "16:00"
                                      << "00:00" << 8 * 3600;
    QTest::newRow("quarter past midnight") << "23:30"
                                           << "00:15" << 45 * 60;
    // Equal times are an empty shift, not one of 24 hours, so the day is added only when the end
    // is strictly earlier.
    QTest::newRow("equal times") << "09:00"
                                 << "09:00" << 0;
    // A time that cannot be read counts as 00:00. Without an end, 08:00 to 00:00 wraps to 16
    // hours; without a start, 00:00 to 07:30 is 27000 seconds.
    QTest::newRow("no end: to midnight") << "08:00"
                                         << "" << 16 * 3600;
    QTest::newRow("no start: from midnight") << "xx"
                                             << "07:30" << 7 * 3600 + 1800;
}

void TestReportData::shiftLength()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QTEST(shiftLengthSeconds(start, end), "seconds");
}

// A CSV import stores the times as the file has them, in the 12-hour form too; every length of a
// shift reads both forms: the store's hours and a work-hours report here, the settings' Length
// column in the settings dialog's test (shiftLengthInEitherForm there, on the same times).
void TestReportData::shiftLengthInEitherForm_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("seconds");
    QTest::newRow("24-hour day") << "08:00"
                                 << "16:30" << 30600;
    QTest::newRow("12-hour day") << "08:00 AM"
                                 << "08:00 PM" << 12 * 3600;
    QTest::newRow("12-hour night") << "10:00 PM"
                                   << "06:00 AM" << 8 * 3600;
    // 12 PM is 12:00 and 12 AM is 00:00, so this shift also crosses midnight. Reading both as
    // plain 12 would give equal times and a length of 0.
    QTest::newRow("12-hour noon to midnight") << "12:00 PM"
                                              << "12:00 AM" << 12 * 3600;
    // Start and end are read independently, so the two forms can be mixed: 07:30 to 16:00 is 8.5
    // hours, or 30600 seconds.
    QTest::newRow("24-hour start, 12-hour end") << "07:30"
                                                << "04:00 PM" << 30600;
    QTest::newRow("12-hour start, 24-hour end") << "11:00 PM"
                                                << "07:00" << 8 * 3600;
    // Neither time can be read, so both count as 00:00 and the length is 0 instead of 8 hours.
    QTest::newRow("lower-case am and pm are no times") << "08:00 am"
                                                       << "04:00 pm" << 0;
}

void TestReportData::shiftLengthInEitherForm()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, seconds);
    ScheduleDatabase &store = getDatabase();
    // Saving replaces the shifts of the plan with this one, which is why the size check below
    // expects 1 and first() is Flex.
    QVERIFY(store.saveShiftInfo({Fixture::shift(QStringLiteral("Flex"), QStringLiteral("F"), start, end)}));
    Fixture::storeRow(QStringLiteral("2024-03-12"), QStringLiteral("Omega"), QStringLiteral("Flex"),
                      QStringLiteral("o1"));

    // Writes the length of the shift into its "hours" field in the store. The check on that field
    // and the one on the report further down must agree on the same seconds.
    calcShiftHours(getDatabase());
    QCOMPARE(store.shifts.size(), 1);
    QCOMPARE(store.shifts.first().getValue(QStringLiteral("hours")), QString::number(seconds));

    Request request;
    request.kind = EmployeeWorkHours;
    request.from = day("2024-03-11");
    request.to = day("2024-03-17");
    request.groupIndex = 4;
    request.groupText = QStringLiteral("Omega");
    const Gathering gathering = gather(request, store);
    QVERIFY(gathering.ok);
    // Both %1 places take the same number, since one assignment makes the sum and the entry equal.
    // In the case with length 0 the employee must still show "hours=o1:0" and an entry of 0
    // seconds.
    QCOMPARE(describe(gathering), QStringList{QStringLiteral("Omega[staff=o1;hours=o1:%1;rows=03-12/Flex/o1;"
                                                             "entries=o1/Flex/%1/03-12]")
                                                  .arg(seconds)});
}

void TestReportData::assignedStaff_data()
{
    QTest::addColumn<QStringList>("staffs");
    QTest::addColumn<bool>("assigned");
    QTest::newRow("no rows") << QStringList() << false;
    // Rows alone are not enough: somebody has to be assigned on at least one of them. The
    // timesheet case for 17 March in gathered_data shows the same distinction on a whole report.
    QTest::newRow("only empty rows") << QStringList{QString(), QString()} << false;
    QTest::newRow("one with staff") << QStringList{QString(), QStringLiteral("a1")} << true;
}

void TestReportData::assignedStaff()
{
    QFETCH(QStringList, staffs);
    InfoList rows;
    for (const QString &s : staffs) {
        InfoMap m;
        m.setValue(QStringLiteral("staffs"), s);
        rows.append(m);
    }
    QTEST(hasAssignedStaff(rows), "assigned");
}

void TestReportData::gathered_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QStringList>("sections");
    const QDate mon = day("2024-03-11");
    const QDate sun = day("2024-03-17");
    const QString nw = Fixture::NightGroup;

    // Omega has an employee but no rows and still gets its section, as this kind lists staff.
    // Alpha includes the unstaffed row of 17 March and leaves out 18 March.
    QTest::newRow("weekly, every group: employees without group first, Omega without rows")
        << 0 << mon << sun << 0 << ""
        << QStringList{"[staff=x1;rows=03-13/Day/x1]",
                       "Alpha[staff=a1,a2,a3;rows=03-11/Day/a1;a3,03-11/Late/a2,"
                       "03-12/Day/a2,03-17/Day/]",
                       nw + "[staff=n1,n2;rows=03-12/Eve's; DROP/n1;n2]", "Omega[staff=o1]"};
    // The end date equals the start, but the weekly period makes it 12 to 18 March. Only the staff
    // list is cut down to a2; the rows stay those of the whole group, including a3's on the 18th.
    QTest::newRow("single weekly, person of Alpha over every group")
        << 1 << day("2024-03-12") << day("2024-03-12") << 0 << "a2"
        << QStringList{"Alpha[staff=a2;rows=03-12/Day/a2,03-17/Day/,03-18/Day/a3]"};
    // The section without a group gets its single line only because x1 is assigned to Day there.
    // Omega has neither planned lines nor rows and drops out, unlike in the weekly report above.
    QTest::newRow("weekly assignment: sorted rows and the slot lines; a line for x1's unplanned shift; "
                  "no lines, no section")
        << 2 << mon << sun << 0 << ""
        << QStringList{"[rows=03-13/Day/x1;lines=D/Day/0]",
                       "Alpha[rows=03-11/Day/a1;a3,03-11/Late/a2,03-12/Day/a2,03-17/Day/;lines=D/Day/0,L/Late/0]",
                       nw + "[rows=03-12/Eve's; DROP/n1;n2;lines=E'/Eve's; DROP/0]"};
    QTest::newRow("monthly: the whole month of from") << 3 << day("2024-02-20") << day("2024-02-21") << 2 << ""
                                                      << QStringList{"Alpha[staff=a1,a2,a3;rows=02-29/Day/a1]"};
    QTest::newRow("single monthly of x1")
        << 4 << mon << mon << 0 << "x1" << QStringList{"[staff=x1;rows=03-13/Day/x1]"};
    // The calendar carries no staff list, so Omega comes out as "Omega[]". The March rows start
    // with 03-01 and do not include 02-29.
    QTest::newRow("calendar: every group, also without rows")
        << 5 << mon << mon << 0 << ""
        << QStringList{"[rows=03-13/Day/x1]",
                       "Alpha[rows=03-01/Day/a1,03-11/Day/a1;a3,03-11/Late/a2,03-12/Day/a2,03-17/Day/,03-18/Day/a3]",
                       nw + "[rows=03-12/Eve's; DROP/n1;n2]", "Omega[]"};
    QTest::newRow("single calendar: all the group's rows of the month")
        << 6 << mon << mon << 0 << "n1" << QStringList{nw + "[rows=03-12/Eve's; DROP/n1;n2]"};
    QTest::newRow("by date: from .. to") << 7 << day("2024-03-12") << day("2024-03-13") << 2 << ""
                                         << QStringList{"Alpha[staff=a1,a2,a3;rows=03-12/Day/a2]"};
    // On this day Alpha's one row has no staff and the other groups have no row at all, so not
    // even one section remains.
    QTest::newRow("timesheet: a group whose rows are all empty gives nothing")
        << 8 << day("2024-03-17") << day("2024-03-17") << 0 << "" << QStringList();
    // The unstaffed row of 17 March stays in when other rows of the group have staff: the test for
    // empty rows drops whole groups, not single rows.
    QTest::newRow("timesheet, sorted") << 8 << mon << day("2024-03-18") << 2 << ""
                                       << QStringList{"Alpha[rows=03-11/Day/a1;a3,03-11/Late/a2,03-12/Day/a2,"
                                                      "03-17/Day/,03-18/Day/a3]"};
    QTest::newRow("assignment list, no group only") << 9 << mon << sun << 1 << "" << QStringList{"[rows=03-13/Day/x1]"};
    // a2 works Late with 25200 and Day with 28800 seconds, 54000 together. The entries follow the
    // sorted rows and, within a row, the order of its staff. The unstaffed row adds no entry.
    QTest::newRow("work hours: sums and entries; an employee without rows has no hours")
        << 10 << mon << sun << 2 << ""
        << QStringList{"Alpha[staff=a1,a2,a3;hours=a1:28800,a2:54000,a3:28800;rows=03-11/Day/a1;a3,03-11/Late/a2,"
                       "03-12/Day/a2,03-17/Day/;entries=a1/Day/28800/03-11,a3/Day/28800/03-11,a2/Late/25200/03-11,"
                       "a2/Day/28800/03-12]"};
    QTest::newRow("work hours, employees but no rows") << 10 << mon << sun << 4 << "" << QStringList{"Omega[staff=o1]"};
    // The rows remain the group's, but sums and entries are limited to a3: the shared Day row of
    // 11 March counts for a3 alone.
    QTest::newRow("single work hours: only the person's assignments")
        << 11 << mon << sun << 0 << "a3"
        << QStringList{"Alpha[staff=a3;hours=a3:28800;rows=03-11/Day/a1;a3,03-11/Late/a2,03-12/Day/a2,03-17/Day/;"
                       "entries=a3/Day/28800/03-11]"};
}

void TestReportData::gathered()
{
    QFETCH(int, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, groupIndex);
    QFETCH(QString, person);
    Request request;
    request.kind = ReportKind(kind);
    request.from = from;
    request.to = to;
    request.groupIndex = groupIndex;
    const InfoList &groups = getDatabase().groups;
    // Index 0 and 1 stand for all groups and no group, so named groups are found at index minus 2;
    // index 4 is the third group, Omega. For 0 and 1 the text stays empty, so the gathering has to
    // go by the index.
    request.groupText = groupIndex > 1 ? groups.at(groupIndex - 2).getValue(QStringLiteral("name")) : QString();
    request.person = person;
    const Gathering gathering = gather(request, getDatabase());
    QVERIFY(gathering.ok);
    QTEST(describe(gathering), "sections");
}

void TestReportData::slotLines_data()
{
    QTest::addColumn<QString>("dayStaffNum");
    QTest::addColumn<QStringList>("lines");
    // The seven counts run from Monday to Sunday and the highest one decides the number of lines.
    // With two, the first line is labelled "D--Person 1" and the next just "Person 2"; the last
    // number is the line's position from 0.
    QTest::newRow("most on one day: two") << "2;2;2;2;2;1;1" << QStringList{"D--Person 1/Day/0", "Person 2/Day/1"};
    // With a highest count of one there is nobody to tell apart, so the person number is dropped
    // from the label.
    QTest::newRow("one a day: the abbreviation alone") << "1;1;1;1;1;0;0" << QStringList{"D/Day/0"};
    QTest::newRow("only Sunday counts") << "0;0;0;0;0;0;3"
                                        << QStringList{"D--Person 1/Day/0", "Person 2/Day/1", "Person 3/Day/2"};
    QTest::newRow("none") << "0;0;0;0;0;0;0" << QStringList();
    QTest::newRow("weekday counts in the XML form")
        << "<dt t=\"0\" stn=\"3;3;3;3;3;3;3\"/>"
        << QStringList{"D--Person 1/Day/0", "Person 2/Day/1", "Person 3/Day/2"};
    // The pattern covers April while the seven days start on 11 March, so no day needs staff and
    // no line is made.
    QTest::newRow("date pattern on none of the seven days")
        << "<dt t=\"1\" sdt=\"2024-04-01\" edt=\"2024-04-30\" week=\"1;2;3;4;5\" dayweek=\"1;2;3;4;5;6;7\"/>"
        << QStringList();
    // Matching a single one of the seven days is enough for a line, just as a single Sunday count
    // is in the plain form.
    QTest::newRow("date pattern on one of them")
        << "<dt t=\"1\" sdt=\"2024-03-01\" edt=\"2024-03-31\" week=\"3\" dayweek=\"7\"/>" << QStringList{"D/Day/0"};
}

void TestReportData::slotLines()
{
    QFETCH(QString, dayStaffNum);
    ScheduleDatabase &store = getDatabase();
    // The entry for Alpha is there to be ignored: slotRows is asked for Omega, so an L line in the
    // result would mean that the groups were mixed.
    QVERIFY(store.savePermanentSchedule(
        {Fixture::schedule(QStringLiteral("Omega"), QStringLiteral("Day"), dayStaffNum),
         Fixture::schedule(QStringLiteral("Alpha"), QStringLiteral("Late"), QStringLiteral("1;1;1;1;1;0;0"))}));
    const SlotRows rows = slotRows(QStringLiteral("Omega"), day("2024-03-11"), store.permanentSchedules, store.shifts);
    QStringList lines;
    for (const ReportSlotRow &line : rows)
        lines.append(line.label + QLatin1Char('/') + line.shiftName + QLatin1Char('/')
                     + QString::number(line.staffCur));
    QTEST(lines, "lines");

    // No line in the group: the weekly assignment report gives it no page.
    Request request;
    request.kind = ScheduleAssignmentWeekly;
    request.from = request.to = day("2024-03-11");
    request.groupIndex = 4;
    request.groupText = QStringLiteral("Omega");
    // No rows are stored for Omega here, so the section can rest only on the planned lines. That
    // makes the two results comparable: no lines, no section.
    QCOMPARE(gather(request, store).sections.size(), rows.isEmpty() ? 0 : 1);
}

void TestReportData::unplannedShiftLines()
{
    auto row = [](const char *shift, const char *staffs) {
        InfoMap m;
        m.setValue(QStringLiteral("shiftname"), QString::fromLatin1(shift));
        m.setValue(QStringLiteral("staffs"), QString::fromLatin1(staffs));
        return m;
    };
    SlotRows lines = slotRows(QStringLiteral("Alpha"), day("2024-03-11"), getDatabase().permanentSchedules,
                              getDatabase().shifts);
    // Kept before the call, because lines is extended in place and the test needs the growth, not
    // the total. The check above 0 makes sure that there were planned lines to compare with.
    const int planned = lines.size();
    QVERIFY(planned > 0);
    // Late is planned for Alpha; an empty Gone row and a planned shift add nothing, Gone with staff once.
    addUnplannedLines(lines, {row("Late", "a2"), row("Gone", ""), row("Gone", "a1;a3"), row("Gone", "a2")},
                      getDatabase().shifts);
    // Two staffed Gone rows with three employees still give one line: shifts are added once per
    // name, whatever the number of rows or people.
    QCOMPARE(lines.size(), planned + 1);
    QCOMPARE(lines.last().shiftName, QStringLiteral("Gone"));
    // The added line starts its own numbering at 0 and does not continue that of the planned lines
    // before it.
    QCOMPARE(lines.last().staffCur, 0);
}

// On these dates a night from 22:00 to 06:00 really lasts 7 or 9 hours in the zones that change
// their clocks. The report must count by the clock face, 8 hours, as in the UTC row.
void TestReportData::nightShiftOnClockChange_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("date");
    QTest::newRow("Berlin, clocks forward") << QByteArray("Europe/Berlin") << "2024-03-31";
    QTest::newRow("Berlin, clocks back") << QByteArray("Europe/Berlin") << "2024-10-27";
    QTest::newRow("New York, clocks forward") << QByteArray("America/New_York") << "2024-03-10";
    QTest::newRow("UTC") << QByteArray("UTC") << "2024-03-31";
}

void TestReportData::nightShiftOnClockChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, date);
    ScheduleDatabase &store = getDatabase();
    QVERIFY(store.saveShiftInfo({Fixture::shift(QStringLiteral("Night"), QStringLiteral("N"), QStringLiteral("22:00"),
                                                QStringLiteral("06:00"))}));
    const QDate night = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    // The clocks change in the early morning of the given date, which falls within the shift that
    // began the evening before. Both nights are stored so that the affected one and an ordinary
    // one are covered.
    Fixture::storeRow(night.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("Omega"),
                      QStringLiteral("Night"), QStringLiteral("o1"));
    Fixture::storeRow(date, QStringLiteral("Omega"), QStringLiteral("Night"), QStringLiteral("o1"));
    setTimeZone(zone.constData());
    Request request;
    request.kind = EmployeeWorkHours;
    request.from = night.addDays(-1);
    request.to = night;
    request.groupIndex = 4;
    request.groupText = QStringLiteral("Omega");
    const Gathering gathering = gather(request, store);
    // UTC is set again before the first check, because a failing QVERIFY leaves the function at
    // once and the tests after it would run in the other zone.
    setTimeZone(nullptr);
    QVERIFY(gathering.ok);
    // Each night must count 28800 seconds, 57600 in total. Elapsed time would give 25200 or 32400
    // for the night of the change.
    QCOMPARE(describe(gathering),
             QStringList{QStringLiteral("Omega[staff=o1;hours=o1:57600;rows=%1/Night/o1,%2/Night/o1;"
                                        "entries=o1/Night/28800/%1,o1/Night/28800/%2]")
                             .arg(night.addDays(-1).toString(QStringLiteral("MM-dd")),
                                  night.toString(QStringLiteral("MM-dd")))});
}

void TestReportData::equalKeysKeepOrder()
{
    // Rows of the same date, group and start time: "Late" and a second shift that starts with it.
    ScheduleDatabase &store = getDatabase();
    // A copy, so the extra shift is known to the sort below but is not added to the store.
    InfoList shifts = store.shifts;
    shifts.append(Fixture::shift(QStringLiteral("Late too"), QStringLiteral("T"), QStringLiteral("16:00"),
                                 QStringLiteral("20:00")));
    InfoList rows;
    for (const char *name : {"Late too", "Late", "Day", "Late too", "Late"}) {
        InfoMap m;
        m.setValue(QStringLiteral("infotype"), QStringLiteral("schedule"));
        m.setValue(QStringLiteral("date"), QStringLiteral("2024-03-11"));
        m.setValue(QStringLiteral("groupname"), QStringLiteral("Alpha"));
        m.setValue(QStringLiteral("shiftname"), QString::fromLatin1(name));
        // The staffs field holds the row's position before sorting, which makes rows with the same
        // shift name distinguishable afterwards.
        m.setValue(QStringLiteral("staffs"), QString::number(rows.size()));
        rows.append(m);
    }
    sortScheduleRows(rows, shifts);
    // Day starts earlier and moves to the front; the other four share one start time and keep
    // their order 0, 1, 3, 4. Falling back on the shift's name would give 2,1,4,0,3 instead.
    QCOMPARE(ids(rows, QStringLiteral("staffs")), QStringLiteral("2,0,1,3,4"));
}

void TestReportData::sortedAsRecordOrder()
{
    InfoList rows;
    QVERIFY(getDatabase().getScheduleInfo(rows, RecordFilter::dateRange(day("2024-02-01"), day("2024-03-31"))));
    // Guards against a comparison of two empty or tiny lists, which would succeed without showing
    // anything about the order.
    QVERIFY(rows.size() > 5);
    // Reversed so that the sort has work to do. The expected list is copied after this step, so
    // both sorts start from the same order and rows with equal keys must end up alike.
    std::reverse(rows.begin(), rows.end());
    InfoList expected = rows;
    // By date, group and the start time of the first shift of the row's name.
    const auto startOf = [](const QString &shiftName) {
        for (const InfoMap &shift : getDatabase().shifts) {
            if (shift.getValue(QStringLiteral("name")) == shiftName)
                return shift.getValue(QStringLiteral("starttm"));
        }
        // A row whose shift is unknown gets an empty start time and so sorts ahead of the timed
        // rows of the same date and group.
        return QString();
    };
    std::stable_sort(expected.begin(), expected.end(), [&](const InfoMap &a, const InfoMap &b) {
        const auto key = [&](const InfoMap &row) {
            return QStringList{row.getValue(QStringLiteral("date")), row.getValue(QStringLiteral("groupname")),
                               startOf(row.getValue(QStringLiteral("shiftname")))};
        };
        // Lists of strings compare element by element: the group matters only when the dates are
        // equal, and the start time only when the groups are too.
        return key(a) < key(b);
    });
    sortScheduleRows(rows, getDatabase().shifts);
    QCOMPARE(rows, expected);
}

void TestReportData::failedQueryIsNoReport_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < KindCount; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

void TestReportData::failedQueryIsNoReport()
{
    QFETCH(int, kind);
    Request request;
    request.kind = ReportKind(kind);
    request.from = day("2024-03-11");
    request.to = day("2024-03-17");
    // Group and person are both filled in so that the same request suits every kind, whether it is
    // about one employee or a group.
    request.groupIndex = 2;
    request.groupText = QStringLiteral("Alpha");
    request.person = QStringLiteral("a1");
    // The same request must succeed first; otherwise the failure below could come from the request
    // itself rather than from the blocked reads.
    QVERIFY(gather(request, getDatabase()).ok);
    Fixture::failScheduleReads(true);
    const Gathering gathering = gather(request, getDatabase());
    // Reads are switched on again before the checks, because a failing check returns at once and
    // would leave them blocked for the next row.
    Fixture::failScheduleReads(false);
    QVERIFY(!gathering.ok);
    // A failed read must not hand over sections gathered up to that point, as a partial report
    // could pass for a complete one.
    QVERIFY(gathering.sections.isEmpty());
}

QTEST_MAIN(TestReportData)
#include "tst_reportdata.moc"
