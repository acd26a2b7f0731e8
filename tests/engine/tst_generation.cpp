/*
 * Runs the schedule engine on small plans in a test database and checks the rows it stores, its
 * counters and the result it returns. Before each test an empty plan is opened and the engine's
 * random generator is reset, so a run can be repeated draw for draw. A test builds a Plan, saves
 * it, has autoCreateSchedule() generate a list of dates and then reads the database back; saving
 * comes first because the engine works from the database. Stored rows are seen as a map from
 * "date|group|shift" to employee ids joined by semicolons. A missing row, shown as "<no row>",
 * differs from a row that holds nobody.
 */
#include "tests/engine/enginefixture.h"

#include "datastore/prompt.h"

#include <QSet>

using namespace fx;

namespace {
const QString G = QStringLiteral("G");
const QString H = QStringLiteral("H");
const QString S = QStringLiteral("S");
const QString T = QStringLiteral("T");

// Skips empty parts so that a row without staff gives an empty list; a plain split would turn ""
// into one empty id and count a place nobody holds.
QStringList ids(const QString &stored)
{
    return stored.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Staff of every stored row of one group and shift, by date.
QMap<QString, QString> column(const QString &groupName, const QString &shiftName)
{
    // The dates are in ISO form, so the sorted keys of the map put the rows in calendar order,
    // which twoEmployeesAlternate() relies on.
    QMap<QString, QString> out;
    const QMap<QString, QString> rows = storedRows();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // Empty parts are kept here, unlike in ids(): the key of a row without a group, such as
        // "2024-01-01||T", still has its shift at index 2.
        const QStringList key = it.key().split(QLatin1Char('|'));
        if (key.at(1) == groupName && key.at(2) == shiftName)
            out.insert(key.at(0), it.value());
    }
    return out;
}

// Counts how many rows name each employee. Somebody without a place is absent from the result
// instead of standing there with 0, so its size is the number of different employees who were
// placed.
QMap<QString, int> placesPerEmployee(const QMap<QString, QString> &rows)
{
    QMap<QString, int> out;
    for (const QString &staffs : rows)
        for (const QString &id : ids(staffs))
            ++out[id];
    return out;
}
} // namespace

// QTest finds the tests through the private slots, so a test has to be declared here to run.
// initTestCase() runs once at the start, init() before each test and before each data row. A
// failed QVERIFY or QCOMPARE returns from its function at once, which is why some tests restore
// the database before they compare.
class TestEngineGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void twoEmployeesAlternate();
    void threeEmployeesShareAboveAverage();
    void demandBelowHeadcountGivesOnePlaceEach();
    void vacationsAreRespected();
    void holidaysStoreEmptyRows();
    void lockedEmployeeComesFirst();
    void keptRowsCountAndSurvive();
    void keptScheduleOnLeftOutDaysSurvives();
    void designatedEmployeeInCustomerMode();
    void customerModeKeepsRowsNotProduced();
    void groupFilterLeavesOtherGroups();
    void sameScheduleAfterReset();
    void emptyDateListChangesNothing();
    void failedStoreKeepsOldSchedule();
    void invariantsOnTwoMonthPlan();
    void craftedNumbersStayInRange();
    void unreadTableStoresNothing_data();
    void unreadTableStoresNothing();
};

void TestEngineGeneration::initTestCase()
{
    kvInitTestEnvironment();
}

void TestEngineGeneration::init()
{
    QVERIFY(openEmptyPlan(QStringLiteral("generation")));
    // The generator belongs to the class and not to one engine object, so draws made by one test
    // would otherwise change the schedules of the next.
    ScheduleEngine::resetRandom();
}

// The smallest fairness case: four dates with one place each make four places, two for each of the
// two employees. Besides the totals, nobody may work two dates in a row.
void TestEngineGeneration::twoEmployeesAlternate()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S)};
    // The text holds one count for each weekday, Monday first; it is indexed with dayOfWeek() - 1.
    // 2024-01-01 is a Monday.
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    // The last argument tells whether the existing schedule is deleted (true) or its rows are kept
    // and filled up (false).
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 4), true));
    const QMap<QString, QString> rows = column(G, S);
    QCOMPARE(rows.size(), 4);
    QStringList order = rows.values();
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(order.at(i) != order.at(i - 1), qPrintable(order.join(QLatin1Char(','))));
    QCOMPARE(placesPerEmployee(rows), (QMap<QString, int>{{QStringLiteral("a"), 2}, {QStringLiteral("b"), 2}}));
    // The counters are still readable after the run, as text under the shift name plus a suffix.
    // Here the demand is 4, the average 4 / 2 = 2, and the whole shares add up to 2 * 2 = 4, so
    // nothing is left to hand out above the average.
    const InfoMap &counters = engine.scheduleCounters();
    QCOMPARE(counters.getValue(S), QStringLiteral("4"));
    QCOMPARE(counters.getValue(S + QStringLiteral("_ave")), QStringLiteral("2"));
    QCOMPARE(counters.getValue(S + QStringLiteral("_int")), QStringLiteral("4"));
}

// Four places do not divide evenly among three employees: everyone gets the whole share of 1 and
// one of them gets the place left over.
void TestEngineGeneration::threeEmployeesShareAboveAverage()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G), staff(QStringLiteral("c"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 4), true));
    const QMap<QString, int> places = placesPerEmployee(column(G, S));
    QCOMPARE(places.size(), 3);
    // Who receives the extra place depends on the draw, and the map lists the counts by employee
    // id. Sorting them makes the comparison independent of the person.
    QList<int> counts = places.values();
    std::sort(counts.begin(), counts.end());
    QCOMPARE(counts, (QList<int>{1, 1, 2}));
    const InfoMap &counters = engine.scheduleCounters();
    // 4 / 3 is stored as text with six significant digits. Its whole part 1 times three employees
    // gives 3 places within the share, 4 - 3 = 1 lies above it, and all 4 were assigned.
    QCOMPARE(counters.getValue(S + QStringLiteral("_ave")), QStringLiteral("1.33333"));
    QCOMPARE(counters.getValue(S + QStringLiteral("_int")), QStringLiteral("3"));
    QCOMPARE(counters.getValue(S + QStringLiteral("_ovr")), QStringLiteral("1"));
    QCOMPARE(counters.getValue(S + QStringLiteral("_ass")), QStringLiteral("4"));
}

// Three places for five employees give an average of 0.6. The share still has to allow one whole
// place, or nobody could be picked, and it must not allow a second one while others have none.
void TestEngineGeneration::demandBelowHeadcountGivesOnePlaceEach()
{
    Plan plan;
    plan.groups = {group(G)};
    for (int i = 0; i < 5; ++i)
        plan.staffs.append(staff(QStringLiteral("e%1").arg(i), G));
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 3), true));
    const QMap<QString, int> places = placesPerEmployee(column(G, S));
    QCOMPARE(places.size(), 3);
    for (int n : places)
        QCOMPARE(n, 1);
}

void TestEngineGeneration::vacationsAreRespected()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    // The first vacation covers 2024-01-01 to 2024-01-04, so a is away on all generated dates. The
    // second adds b on the 4th and names two employees in one record.
    plan.vacations = {vacation(QStringLiteral("a"), QStringLiteral("2024-01-01"), 4),
                      vacation(QStringLiteral("a;b"), QStringLiteral("2024-01-04"), 1)};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 4), true));
    // b alone can take the first three dates only as far as fairness allows
    // (average 2, so b holds at most two of them); on the 4th both are away.
    const QMap<QString, QString> rows = column(G, S);
    // A date that cannot be staffed still gets a row. This count also gives the check of the 4th
    // its meaning, since value() returns an empty string for a missing key as well.
    QCOMPARE(rows.size(), 4);
    for (const QString &staffs : rows)
        QVERIFY(!ids(staffs).contains(QStringLiteral("a")));
    QCOMPARE(rows.value(QStringLiteral("2024-01-04")), QString());
    // b could work on three dates but stops at his share of two, so one of the first three dates
    // stays empty too. Fairness is not given up to fill a row.
    QCOMPARE(placesPerEmployee(rows).value(QStringLiteral("b")), 2);
    QVERIFY(engine.vacations().isEmpty()); // working lists are emptied after the run
}

void TestEngineGeneration::holidaysStoreEmptyRows()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    // The holiday is stored for 2020 and still applies to 2024-01-02; with the last argument 1 it
    // recurs each year.
    plan.holidays = {holiday(QStringLiteral("new year"), QStringLiteral("2020-01-02"), 1, 1)};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 3), true));
    // An empty string means that the row exists without staff. A missing row would read "<no row>"
    // and fail here.
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, S), QString());
    QCOMPARE(ids(stored(QStringLiteral("2024-01-01"), G, S)).size(), 1);
    QCOMPARE(ids(stored(QStringLiteral("2024-01-03"), G, S)).size(), 1);
    // The holiday's need is no demand: two places for two employees.
    QCOMPARE(engine.scheduleCounters().getValue(S), QStringLiteral("2"));

    // Staff kept on a holiday are dropped from its row.
    QVERIFY(getDatabase().updateScheduleInfo({row(QStringLiteral("2024-01-02"), G, S, QStringLiteral("a;b"))}));
    // Makes sure the two employees really are in the row before the next run, as the row was
    // already empty after the first one.
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, S), QStringLiteral("a;b"));
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-02"), 1), false));
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, S), QString());
}

// A locked employee is placed before the others are drawn, in the first shift that needs someone
// and in which he still has a share left. A lock does not bring in someone whose group has no
// schedule.
void TestEngineGeneration::lockedEmployeeComesFirst()
{
    Plan plan;
    plan.groups = {group(G), group(H)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G), staff(QStringLiteral("c"), G),
                   staff(QStringLiteral("x"), H)};
    plan.shifts = {shift(S, QStringLiteral("06:00"), QStringLiteral("14:00")),
                   shift(T, QStringLiteral("14:00"), QStringLiteral("22:00"))};
    // Three places a day for three employees: everybody works every day.
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1")), schedule(G, T, QStringLiteral("2;2;2;2;2;2;2"))};
    plan.locks = {lock(QStringLiteral("c"), QStringLiteral("2024-01-01")),
                  lock(QStringLiteral("c"), QStringLiteral("2024-01-02")),
                  lock(QStringLiteral("x"), QStringLiteral("2024-01-01"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 2), true));
    // The order of the shifts decides here: S comes before T, and its single place goes to c,
    // which leaves the two places of T to a and b.
    QCOMPARE(stored(QStringLiteral("2024-01-01"), G, S), QStringLiteral("c"));
    // On the second day c already holds his share of S (two places for three
    // employees), so the lock places him in T, the next shift that needs someone.
    QVERIFY(ids(stored(QStringLiteral("2024-01-02"), G, T)).contains(QStringLiteral("c")));
    // x is locked on the first date, but his group H has no permanent schedule and G must not
    // borrow him.
    for (const QString &staffs : storedRows())
        QVERIFY(!ids(staffs).contains(QStringLiteral("x")));
}

// With existing rows kept, the engine fills only what is missing and counts the kept places toward
// each share. Three dates with two places make six, so the average for three employees is 2.
void TestEngineGeneration::keptRowsCountAndSurvive()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G), staff(QStringLiteral("c"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("2;2;2;2;2;2;2"))};
    plan.rows = {row(QStringLiteral("2024-01-01"), G, S, QStringLiteral("a")),
                 row(QStringLiteral("2024-01-02"), G, S, QStringLiteral("a;b;stranger")),
                 row(QStringLiteral("2024-01-05"), G, S, QStringLiteral("b"))}; // outside the range
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 3), false));
    const QStringList first = ids(stored(QStringLiteral("2024-01-01"), G, S));
    QCOMPARE(first.size(), 2);
    // Kept staff stand in front of the employees picked to fill the row.
    QCOMPARE(first.first(), QStringLiteral("a"));
    // The row already exceeds its need of 2 and comes back unchanged: nobody is cut from it, not
    // even the id that belongs to no employee of the plan.
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, S), QStringLiteral("a;b;stranger"));
    // a reached the average of two places through kept rows alone, so the
    // last date is staffed without him.
    const QStringList last = ids(stored(QStringLiteral("2024-01-03"), G, S));
    // One pick filled the first date and the second date needed none. Of the two picks counted
    // below, one is therefore left for this date, and the row stays under its need of 2.
    QVERIFY(!last.isEmpty());
    QVERIFY(!last.contains(QStringLiteral("a")));
    QCOMPARE(stored(QStringLiteral("2024-01-05"), G, S), QStringLiteral("b"));
    // Kept employees of the group count toward the fairness counters (three
    // places; the stranger is none of them), then two picks.
    QCOMPARE(engine.scheduleCounters().getValue(S + QStringLiteral("_ass")), QStringLiteral("5"));
}

// The list of dates may have gaps. When rows are kept, a day in a gap is not touched; when the
// schedule is deleted, the whole span from the first to the last date is cleared.
void TestEngineGeneration::keptScheduleOnLeftOutDaysSurvives()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S), shift(T)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    // Tuesday 2024-01-02 lies between the generated Monday and Wednesday.
    plan.rows = {row(QStringLiteral("2024-01-02"), G, S, QStringLiteral("b")),
                 row(QStringLiteral("2024-01-02"), G, T, QStringLiteral("a")),
                 row(QStringLiteral("2024-01-03"), G, T, QStringLiteral("a"))};
    QVERIFY(plan.save());

    const QVector<QDate> mondayAndWednesday{d("2024-01-01"), d("2024-01-03")};
    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, mondayAndWednesday, false));
    // Kept: the left-out day stays as it was, rows of shifts without a permanent
    // schedule included; on the generated days such rows still go.
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, S), QStringLiteral("b"));
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, T), QStringLiteral("a"));
    // T has no permanent schedule in G, so the run produces nothing to put in place of this row on
    // a generated day.
    QCOMPARE(stored(QStringLiteral("2024-01-03"), G, T), QStringLiteral("<no row>"));
    QCOMPARE(ids(stored(QStringLiteral("2024-01-01"), G, S)).size(), 1);
    QCOMPARE(ids(stored(QStringLiteral("2024-01-03"), G, S)).size(), 1);

    // Deleting the existing schedule clears every day of the range.
    QVERIFY(engine.autoCreateSchedule(view, mondayAndWednesday, true));
    // The day is cleared but not generated, so it has no row at all, although S needs somebody on
    // Tuesdays.
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, S), QStringLiteral("<no row>"));
    QCOMPARE(stored(QStringLiteral("2024-01-02"), G, T), QStringLiteral("<no row>"));
}

// In customer mode the employee named in the schedule gets a place on each date regardless of his
// share. Four dates with two places make eight, an average of 2.67, which a exceeds with his four.
void TestEngineGeneration::designatedEmployeeInCustomerMode()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G), staff(QStringLiteral("c"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("2;2;2;2;2;2;2"), QStringLiteral("a"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.customerMode = true;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 4), true));
    for (const QString &staffs : column(G, S)) {
        const QStringList list = ids(staffs);
        QCOMPARE(list.size(), 2);
        // Exactly one entry: the designated employee must not be drawn again for the second place
        // of the same row.
        QCOMPARE(list.count(QStringLiteral("a")), 1);
    }

    // Outside customer mode the designation is ignored: fairness spreads the
    // eight places over the three employees, so a cannot have all four dates.
    view.customerMode = false;
    // The existing schedule is deleted first; if the rows of the customer mode run were kept, a
    // would start with four places.
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 4), true));
    QVERIFY(placesPerEmployee(column(G, S)).value(QStringLiteral("a")) < 4);
}

// In customer mode a run without deletion leaves rows it does not produce itself, whether their
// shift has no schedule or they have no group. Outside that mode the same run removes both kinds.
void TestEngineGeneration::customerModeKeepsRowsNotProduced()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G)};
    plan.shifts = {shift(S), shift(T)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    plan.rows = {row(QStringLiteral("2024-01-01"), G, T, QStringLiteral("a")),
                 row(QStringLiteral("2024-01-01"), QString(), T, QStringLiteral("z"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.customerMode = true;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 1), false));
    QCOMPARE(stored(QStringLiteral("2024-01-01"), G, T), QStringLiteral("a"));
    QCOMPARE(stored(QStringLiteral("2024-01-01"), QString(), T), QStringLiteral("z"));
    // Only rows of the group's own permanent schedules count as kept staff.
    QCOMPARE(stored(QStringLiteral("2024-01-01"), G, S), QStringLiteral("a"));

    view.customerMode = false;
    // This run starts from the rows the first one left, so the mode is the only difference between
    // the two.
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 1), false));
    QCOMPARE(stored(QStringLiteral("2024-01-01"), G, T), QStringLiteral("<no row>"));
    QCOMPARE(stored(QStringLiteral("2024-01-01"), QString(), T), QStringLiteral("<no row>"));
}

void TestEngineGeneration::groupFilterLeavesOtherGroups()
{
    Plan plan;
    plan.groups = {group(G), group(H)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("x"), H)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1")), schedule(H, S, QStringLiteral("1;1;1;1;1;1;1"))};
    plan.rows = {row(QStringLiteral("2024-01-01"), H, S, QStringLiteral("old"))};
    QVERIFY(plan.save());

    // Both scope values limit the run to the group in the view, while the default ViewState used
    // further down covers all groups.
    for (int scope : {1, 2}) {
        ScheduleEngine engine(getDatabase());
        ViewState view;
        view.scope = ViewScope(scope);
        view.group = G;
        QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 2), true));
        // Deleting the existing schedule is limited to the chosen group as well, or the row of H
        // would be gone.
        QCOMPARE(stored(QStringLiteral("2024-01-01"), H, S), QStringLiteral("old"));
        // G has a single employee, so the result does not depend on the draw.
        QCOMPARE(stored(QStringLiteral("2024-01-01"), G, S), QStringLiteral("a"));
        QCOMPARE(stored(QStringLiteral("2024-01-02"), H, S), QStringLiteral("<no row>"));
    }
    ScheduleEngine all(getDatabase());
    ViewState allView;
    QVERIFY(all.autoCreateSchedule(allView, days(d("2024-01-01"), 2), true));
    // With all groups in scope the old row of H is replaced by its only employee.
    QCOMPARE(stored(QStringLiteral("2024-01-01"), H, S), QStringLiteral("x"));
}

void TestEngineGeneration::sameScheduleAfterReset()
{
    Plan plan;
    plan.groups = {group(G), group(H)};
    // Six employees a group leave the draw real choices. With as few employees as in the other
    // tests, two different draws could end in the same schedule and the last check would fail by
    // chance.
    for (int i = 0; i < 6; ++i) {
        plan.staffs.append(staff(QStringLiteral("g%1").arg(i), G));
        plan.staffs.append(staff(QStringLiteral("h%1").arg(i), H));
    }
    plan.shifts = {shift(S), shift(T)};
    plan.schedules = {schedule(G, S, QStringLiteral("2;1;1;1;2;1;0")), schedule(G, T, QStringLiteral("1;1;2;1;1;0;1")),
                      schedule(H, S, QStringLiteral("1;2;1;2;1;2;1"))};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 14), true));
    const QMap<QString, QString> first = storedRows();
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 14), true));
    const QMap<QString, QString> second = storedRows();
    // Together with the new engine object this shows that the schedule depends on the plan and the
    // generator alone, not on what earlier runs left in an engine.
    ScheduleEngine::resetRandom();
    ScheduleEngine fresh(getDatabase());
    ViewState freshView;
    QVERIFY(fresh.autoCreateSchedule(freshView, days(d("2024-01-01"), 14), true));
    QCOMPARE(storedRows(), first);
    QVERIFY(second != first); // the generator runs on: a second run is another draw
}

// Without dates there is nothing to do, and that counts as success: no prompt appears, and the
// request to delete the existing schedule removes nothing.
void TestEngineGeneration::emptyDateListChangesNothing()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    plan.rows = {row(QStringLiteral("2024-01-01"), G, S, QStringLiteral("a"))};
    QVERIFY(plan.save());

    PromptRecorder recorder;
    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, {}, true));
    QVERIFY(recorder.entries.isEmpty());
    QCOMPARE(storedRows().size(), 1);
    // init() has reset the generator, so its first number is known. Any draw made by the run would
    // have moved it on to another one.
    QCOMPARE(ScheduleEngine::randomDraw(), 41); // no group was generated
}

void TestEngineGeneration::failedStoreKeepsOldSchedule()
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    plan.rows = {row(QStringLiteral("2024-01-01"), G, S, QStringLiteral("old1")),
                 row(QStringLiteral("2024-01-02"), G, S, QStringLiteral("old2"))};
    QVERIFY(plan.save());
    // Blocked only after the plan is saved, because saving writes schedule rows itself.
    QVERIFY(failScheduleWrites("INSERT"));

    PromptRecorder recorder;
    ScheduleEngine engine(getDatabase());
    ViewState view;
    // Deletion is requested and the inserts fail. Removing the old rows and storing the new ones
    // must stand or fall together, otherwise the plan would be left without a schedule.
    const CommandResult result = engine.autoCreateSchedule(view, days(d("2024-01-01"), 2), true);
    // Lifted before the first check, since a failing check returns from the function and would
    // leave the writes blocked.
    allowScheduleWrites();
    QVERIFY(!result.ok());
    QCOMPARE(result.outcome, CommandResult::Failed);
    QCOMPARE(result.message, QStringLiteral("Save schedule information failed!"));
    QCOMPARE(recorder.texts(), QStringList()); // the caller tells the user
    QCOMPARE(storedRows(), (QMap<QString, QString>{{QStringLiteral("2024-01-01|G|S"), QStringLiteral("old1")},
                                                   {QStringLiteral("2024-01-02|G|S"), QStringLiteral("old2")}}));
}

// Checks general rules on a larger plan instead of fixed results, so it holds for any draw: right
// group, one shift a day, nobody on vacation, no row above its need, empty rows on holidays, and
// short rows only when nobody eligible is left.
void TestEngineGeneration::invariantsOnTwoMonthPlan()
{
    // The apostrophe in the last name checks that names reach the database and come back intact.
    const QStringList groupNames{QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("O'Hara")};
    const QStringList shiftNames{QStringLiteral("early"), QStringLiteral("late"), QStringLiteral("night")};
    const QStringList needs{QStringLiteral("2;2;2;2;2;1;1"), QStringLiteral("1;1;2;1;1;1;0"),
                            QStringLiteral("1;1;1;1;1;0;0")};
    Plan plan;
    for (const QString &s : shiftNames)
        plan.shifts.append(shift(s));
    // The groups have 5, 6 and 7 employees with ids such as "2-5", the group index and the number
    // within the group. Each group starts one pattern further on: the early shift takes pattern 0
    // in North, 1 in South and 2 in O'Hara.
    for (int g = 0; g < groupNames.size(); ++g) {
        plan.groups.append(group(groupNames.at(g)));
        for (int e = 0; e < 5 + g; ++e)
            plan.staffs.append(staff(QStringLiteral("%1-%2").arg(g).arg(e), groupNames.at(g)));
        for (int s = 0; s < shiftNames.size(); ++s)
            plan.schedules.append(schedule(groupNames.at(g), shiftNames.at(s), needs.at((s + g) % needs.size())));
    }
    plan.holidays = {holiday(QStringLiteral("spring"), QStringLiteral("2020-03-08"), 2, 1)};
    // The second vacation forces short rows: on Wednesday 2024-03-20 North needs 2 + 2 + 1 = 5
    // places, three of its five employees are away, and nobody may work twice that day.
    plan.vacations = {vacation(QStringLiteral("0-1;1-2"), QStringLiteral("2024-03-04"), 10),
                      vacation(QStringLiteral("0-0;0-2;0-3"), QStringLiteral("2024-03-20"), 3),
                      vacation(QStringLiteral("2-5"), QStringLiteral("2024-04-01"), 30)};
    plan.locks = {lock(QStringLiteral("0-4"), QStringLiteral("2024-03-05")),
                  lock(QStringLiteral("1-1"), QStringLiteral("2024-03-12"))};
    QVERIFY(plan.save());

    // 31 days of March and 30 of April.
    const QVector<QDate> dates = days(d("2024-03-01"), 61);
    ScheduleEngine engine(getDatabase());
    ViewState view;
    QVERIFY(engine.autoCreateSchedule(view, dates, true));

    // The first engine has emptied its working lists after the run, so a second one loads the
    // holidays and vacations again to judge the stored rows.
    ScheduleEngine rules(getDatabase());
    QVERIFY(rules.loadHolidays());
    QVERIFY(rules.loadVacations());
    const QMap<QString, QString> rows = storedRows();
    QHash<QString, QString> groupOf;
    for (const InfoMap &s : plan.staffs)
        groupOf.insert(s.getValue(QStringLiteral("id")), s.getValue(QStringLiteral("groupname")));

    int shortRows = 0;
    for (int g = 0; g < groupNames.size(); ++g) {
        const QString &groupName = groupNames.at(g);
        QStringList members;
        for (const InfoMap &s : plan.staffs)
            if (s.getValue(QStringLiteral("groupname")) == groupName)
                members.append(s.getValue(QStringLiteral("id")));
        // demand and places per shift, for the fairness bound of a short row
        QMap<QString, int> demand;
        QMap<QString, QMap<QString, int>> held;
        // This pass has to cover all dates before the rows are judged, as a share depends on the
        // demand and the places of the whole range, not on those up to the current date.
        for (const QDate &date : dates)
            for (int s = 0; s < shiftNames.size(); ++s) {
                const int need = ScheduleEngine::getDayStaffNum(needs.at((s + g) % needs.size()), date,
                                                                date.dayOfWeek() - 1);
                // Holidays add no demand, as in the engine's own average. The early shift of
                // O'Hara has 43 weekdays in the range, less Friday 2024-03-08, so its demand is
                // 42.
                if (!rules.isHoliday(date))
                    demand[shiftNames.at(s)] += need;
                for (const QString &id :
                     ids(rows.value(t(date) + QLatin1Char('|') + groupName + QLatin1Char('|') + shiftNames.at(s))))
                    ++held[shiftNames.at(s)][id];
            }

        for (const QDate &date : dates) {
            // Lives for one date and across its shifts, so an employee found in a second shift of
            // the same day is noticed.
            QSet<QString> placed;
            for (int s = 0; s < shiftNames.size(); ++s) {
                const QString key = t(date) + QLatin1Char('|') + groupName + QLatin1Char('|') + shiftNames.at(s);
                const int need = ScheduleEngine::getDayStaffNum(needs.at((s + g) % needs.size()), date,
                                                                date.dayOfWeek() - 1);
                // A need of 0 means no row at all, while a holiday leaves an empty row for each
                // shift that has a need.
                if (need == 0) {
                    QVERIFY2(!rows.contains(key), qPrintable(key));
                    continue;
                }
                QVERIFY2(rows.contains(key), qPrintable(key));
                const QStringList staffIds = ids(rows.value(key));
                QVERIFY2(staffIds.size() <= need, qPrintable(key));
                if (rules.isHoliday(date)) {
                    QVERIFY2(staffIds.isEmpty(), qPrintable(key));
                    continue;
                }
                for (const QString &id : staffIds) {
                    QCOMPARE(groupOf.value(id), groupName);
                    QVERIFY2(!placed.contains(id), qPrintable(key + QLatin1Char(' ') + id));
                    QVERIFY2(!rules.isStaffOnVacation(date, id), qPrintable(key + QLatin1Char(' ') + id));
                    placed.insert(id);
                }
            }
            // A short row means nobody eligible was left: each member is away,
            // placed that day, or already holds his whole share of the shift.
            for (int s = 0; s < shiftNames.size(); ++s) {
                // A second loop over the shifts, because placed must already hold the staff of the
                // whole day: somebody missing from an early shift may have been used in a later
                // one.
                const QString &shiftName = shiftNames.at(s);
                const QString key = t(date) + QLatin1Char('|') + groupName + QLatin1Char('|') + shiftName;
                const int need = ScheduleEngine::getDayStaffNum(needs.at((s + g) % needs.size()), date,
                                                                date.dayOfWeek() - 1);
                if (need == 0 || rules.isHoliday(date) || ids(rows.value(key)).size() >= need)
                    continue;
                ++shortRows;
                // The share is at least one place. For the 42 places of the early shift in O'Hara
                // and its 7 employees it is 6.0: with 5 places somebody may take one more, with 6
                // he may not. For the night shift in North it is 42 / 5 = 8.4, which allows 8.
                const float ave = qMax(1.0f, float(demand.value(shiftName)) / float(members.size()));
                for (const QString &id : members) {
                    const bool eligibleLeft = !rules.isStaffOnVacation(date, id) && !placed.contains(id)
                                              && float(held[shiftName].value(id)) + 1.0f <= ave;
                    QVERIFY2(!eligibleLeft, qPrintable(key + QLatin1Char(' ') + id));
                }
            }
        }
    }
    QVERIFY(shortRows > 0); // the vacations make some rows short, so the last rule was exercised
}

// Each row names a table to make unreadable. The last one runs without deletion, because stored
// rows need to be read as staff to keep only in that case.
void TestEngineGeneration::unreadTableStoresNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("deleteExisting");
    QTest::newRow("holidays") << "t_holidayinfo" << true;
    QTest::newRow("vacations") << "t_vacationinfo" << true;
    QTest::newRow("employees") << "t_staffinfo" << true;
    QTest::newRow("locks") << "t_lock_employee" << true;
    QTest::newRow("rows to keep") << "t_schedule" << false;
}

void TestEngineGeneration::unreadTableStoresNothing()
{
    // Without the holidays, vacations, employees or locks a generation would place
    // employees where they may not go: it ends with the read failure and the stored
    // schedule stays as it is.
    QFETCH(QString, table);
    QFETCH(bool, deleteExisting);
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    // The plan has a holiday, a vacation, a lock and an old row within the three dates, so each
    // table holds a record that matters to the run.
    plan.holidays = {holiday(QStringLiteral("h"), QStringLiteral("2024-01-01"), 1, 0)};
    plan.vacations = {vacation(QStringLiteral("a"), QStringLiteral("2024-01-02"), 1)};
    plan.locks = {lock(QStringLiteral("b"), QStringLiteral("2024-01-02"))};
    plan.rows = {row(QStringLiteral("2024-01-02"), G, S, QStringLiteral("old"))};
    QVERIFY(plan.save());
    // Taken while all tables are in place; in the last data row the table moved away is the one
    // storedRows() reads.
    const QMap<QString, QString> before = storedRows();
    QVERIFY(moveTableAside(table, true));

    PromptRecorder recorder;
    ScheduleEngine engine(getDatabase());
    ViewState view;
    const CommandResult result = engine.autoCreateSchedule(view, days(d("2024-01-01"), 3), deleteExisting);
    // Put back before the results are compared: storedRows() needs the table, and a failing check
    // would return with it still missing.
    QVERIFY(moveTableAside(table, false));
    QCOMPARE(result.outcome, CommandResult::Failed);
    QCOMPARE(result.message, unreadText(table));
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(storedRows(), before);
    // The working lists are emptied after a failed run too, even if some tables were read before
    // the failure.
    QVERIFY(engine.holidays().isEmpty());
    QVERIFY(engine.vacations().isEmpty());
}

// Provides main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestEngineGeneration)
void TestEngineGeneration::craftedNumbersStayInRange()
{
    // Numbers no editor writes, edited into the plan and the settings file: nothing may
    // overflow (the sanitizer build stops at the first), stall or break a rule.
    const QString huge = QString::number(std::numeric_limits<int>::max());
    const QString lowest = QString::number(std::numeric_limits<int>::min());
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringList(7, huge).join(QLatin1Char(';')))};
    plan.holidays = {
        holiday(QStringLiteral("long"), QStringLiteral("2024-01-20"), std::numeric_limits<int>::max(), 0),
        holiday(QStringLiteral("negative"), QStringLiteral("2024-01-10"), std::numeric_limits<int>::min(), 0)};
    plan.vacations = {vacation(QStringLiteral("a"), QStringLiteral("2024-01-03"), std::numeric_limits<int>::min()),
                      vacation(QStringLiteral("b"), QStringLiteral("2024-01-25"), std::numeric_limits<int>::max())};
    QVERIFY(plan.save());
    // The count is limited when the text is parsed. Unlimited, the demand of two such days would
    // already exceed an int.
    QCOMPARE(DayStaffNum::parse(plan.schedules.first().getValue(QStringLiteral("daystaffnum"))).counts[0],
             DayStaffNum::MaxCount);

    writeSetting(SettingKeys::CycleDays, huge);
    writeSetting(SettingKeys::ShowFromWeek, lowest);
    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.currentDate = d("2024-01-03");
    engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    // The huge number of days is cut to the limit instead of building a list of that length.
    QCOMPARE(engine.cycleDates().size(), MaxCycleDays);
    QCOMPARE(engine.cycleDates().first(), d("2024-01-03")); // read as -1: from the current date
    // A count below 0 is no count at all: the default, as the Options tab shows it.
    writeSetting(SettingKeys::CycleDays, lowest);
    engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    QCOMPARE(engine.cycleDates(), days(d("2024-01-03"), 7));
    // Zero is accepted, unlike a negative count, and gives a cycle of one date.
    writeSetting(SettingKeys::CycleDays, 0);
    engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    QCOMPARE(engine.cycleDates(), (CycleDates{d("2024-01-03")}));
    writeSetting(SettingKeys::ShowFromWeek, huge); // 2147483647 % 7 = 1: Tuesdays
    // The number of days is still 0 here, so the cycle is the single Tuesday on or before
    // Wednesday 2024-01-03.
    engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    QCOMPARE(engine.cycleDates(), (CycleDates{d("2024-01-02")}));

    // The need is far above the two employees, so their shares are never used up and only holidays
    // and vacations keep them from a row.
    QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-01"), 31), true));
    const QMap<QString, QString> rows = storedRows();
    // Both work every day until the endless holiday from the 20th; b's vacation from the 25th
    // lies inside it. The vacation and the holiday of a negative length cover nothing.
    QCOMPARE(rows.value(QStringLiteral("2024-01-03|G|S")).split(QLatin1Char(';')).size(), 2);
    QCOMPARE(rows.value(QStringLiteral("2024-01-10|G|S")).split(QLatin1Char(';')).size(), 2);
    QCOMPARE(rows.value(QStringLiteral("2024-01-20|G|S")), QString());
    // The run has emptied the holiday list, so it is loaded again before isHoliday() is asked.
    QVERIFY(engine.loadHolidays());
    QVERIFY(engine.isHoliday(d("2024-01-31")));
    QVERIFY(!engine.isHoliday(d("2024-01-10")));
    // The cycle still holds the single Tuesday from above; the check is to cover the generated
    // month.
    engine.setCycleDates(days(d("2024-01-01"), 31));
    const CheckMessages messages = engine.checkSchedule(view, false);
    QVERIFY(!messages.isEmpty()); // every working day is short of its need
    // The message names the limited need, not the number written in the plan.
    QVERIFY(messages.first().contains(QString::number(DayStaffNum::MaxCount)));
}

#include "tst_generation.moc"
