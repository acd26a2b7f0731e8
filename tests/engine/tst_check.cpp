#include "tests/engine/enginefixture.h"

using namespace fx;

Q_DECLARE_METATYPE(InfoList)

namespace {
const QString G = QStringLiteral("G");
const QString H = QStringLiteral("H");
const QString S = QStringLiteral("S");
const QString T = QStringLiteral("T");
const QString D = QStringLiteral("2024-01-01"); // a Monday

QString prefix(const QString &date, const QString &groupName, const QString &shiftName)
{
    return QStringLiteral("Date:[%1]Group:[%2]Shift:[%3]").arg(date, groupName, shiftName);
}
QString holidayText(const QString &shiftName)
{
    return prefix(D, G, shiftName)
           + QStringLiteral(", that day is during the holidays. Do not require employees,don't assign employees work "
                            "for that day");
}
QString missingText(const QString &shiftName, const QString &id)
{
    return prefix(D, G, shiftName) + QStringLiteral(",Employee [%1] doesn't exist,don't assign the employee").arg(id);
}
QString vacationText(const QString &shiftName, const QString &id)
{
    return prefix(D, G, shiftName)
           + QStringLiteral(",Employee [%1] is during the vacations, can't be assigned").arg(id);
}
QString secondText(const QString &shiftName, const QString &id)
{
    return prefix(D, G, shiftName) + QStringLiteral(",Employee [%1] can't be assigned to more than one shift").arg(id);
}
QString noNeedText(const QString &shiftName)
{
    return prefix(D, G, shiftName)
           + QStringLiteral(". Do not require employees,don't assign employees work for that day");
}
QString countText(const QString &date, const QString &groupName, const QString &shiftName, int need, int count)
{
    return prefix(date, groupName, shiftName)
           + QStringLiteral(",Need %1 employees work, %2 employees were assigned work for that day,")
                 .arg(need)
                 .arg(count)
           + (count < need ? QStringLiteral("less than need") : QStringLiteral("more than need"));
}

Plan basePlan()
{
    Plan plan;
    plan.groups = {group(G), group(H)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G), staff(QStringLiteral("c"), G),
                   staff(QStringLiteral("x"), H)};
    plan.shifts = {shift(S), shift(T)};
    plan.schedules = {schedule(G, S, QStringLiteral("2;2;2;2;2;2;2")), schedule(G, T, QStringLiteral("0;0;0;0;0;0;0"))};
    return plan;
}
} // namespace

class TestEngineCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void emptyCycleIsCorrect();
    void oneStoredRowReportsTheOtherDates();
    void problems_data();
    void problems();
    void checkStopsAtTenMessages();
    void failedRepairSaveIsReported();
    void repairResultKeepsWhatIsLeft();
    void groupFilterAndNoneGroup();
    void unreadPlanIsNeverCorrect_data();
    void unreadPlanIsNeverCorrect();
};

void TestEngineCheck::initTestCase()
{
    kvInitTestEnvironment();
}

void TestEngineCheck::init()
{
    QVERIFY(openEmptyPlan(QStringLiteral("check")));
}

void TestEngineCheck::emptyCycleIsCorrect()
{
    QVERIFY(basePlan().save());
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates(days(d("2024-01-01"), 7));
    QCOMPARE(engine.checkSchedule(view, false), CheckMessages());
    QCOMPARE(engine.checkSchedule(view, true), CheckMessages());
}

void TestEngineCheck::oneStoredRowReportsTheOtherDates()
{
    Plan plan = basePlan();
    plan.schedules.append(schedule(G, QStringLiteral("U"), QStringLiteral("1;1;1;1;1;1;1")));
    plan.rows = {row(D, G, S, QStringLiteral("a;b"))};
    QVERIFY(plan.save());
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates(days(d("2024-01-01"), 3));
    const CheckMessages expected{countText(QStringLiteral("2024-01-02"), G, S, 2, 0),
                                 countText(QStringLiteral("2024-01-03"), G, S, 2, 0),
                                 countText(QStringLiteral("2024-01-01"), G, QStringLiteral("U"), 1, 0),
                                 countText(QStringLiteral("2024-01-02"), G, QStringLiteral("U"), 1, 0),
                                 countText(QStringLiteral("2024-01-03"), G, QStringLiteral("U"), 1, 0)};
    QCOMPARE(engine.checkSchedule(view, false), expected);
}

void TestEngineCheck::problems_data()
{
    QTest::addColumn<InfoList>("rows");
    QTest::addColumn<bool>("holidayOnDate");
    QTest::addColumn<QString>("onVacation");
    QTest::addColumn<QStringList>("checkMessages");
    QTest::addColumn<QStringList>("repairMessages");
    QTest::addColumn<QStringList>("afterRepair"); // "shift=staffs" of the stored rows

    QTest::newRow("holiday") << InfoList{row(D, G, S, QStringLiteral("a;b"))} << true << QString()
                             << QStringList{holidayText(S)} << QStringList{} << QStringList{};
    QTest::newRow("not in the group") << InfoList{row(D, G, S, QStringLiteral("a;x"))} << false << QString()
                                      << QStringList{missingText(S, QStringLiteral("x"))}
                                      << QStringList{countText(D, G, S, 2, 1)} << QStringList{QStringLiteral("S=a")};
    QTest::newRow("second placement") << InfoList{row(D, G, S, QStringLiteral("a;b")),
                                                  row(D, G, T, QStringLiteral("a"))}
                                      << false << QString()
                                      << QStringList{secondText(T, QStringLiteral("a")), noNeedText(T)} << QStringList{}
                                      << QStringList{QStringLiteral("S=a;b")};
    QTest::newRow("more than need") << InfoList{row(D, G, S, QStringLiteral("a;b;c"))} << false << QString()
                                    << QStringList{countText(D, G, S, 2, 3)} << QStringList{}
                                    << QStringList{QStringLiteral("S=a;b")};
    QTest::newRow("on vacation") << InfoList{row(D, G, S, QStringLiteral("a"))} << false << QStringLiteral("a")
                                 << QStringList{vacationText(S, QStringLiteral("a")), countText(D, G, S, 2, 1)}
                                 << QStringList{countText(D, G, S, 2, 0)} << QStringList{};
    QTest::newRow("no need") << InfoList{row(D, G, S, QStringLiteral("a;c")), row(D, G, T, QStringLiteral("b"))}
                             << false << QString() << QStringList{noNeedText(T)} << QStringList{}
                             << QStringList{QStringLiteral("S=a;c")};
    QTest::newRow("correct") << InfoList{row(D, G, S, QStringLiteral("c;a"))} << false << QString() << QStringList{}
                             << QStringList{} << QStringList{QStringLiteral("S=c;a")};
}

void TestEngineCheck::problems()
{
    QFETCH(InfoList, rows);
    QFETCH(bool, holidayOnDate);
    QFETCH(QString, onVacation);
    QFETCH(QStringList, checkMessages);
    QFETCH(QStringList, repairMessages);
    QFETCH(QStringList, afterRepair);

    Plan plan = basePlan();
    plan.rows = rows;
    if (holidayOnDate)
        plan.holidays = {holiday(QStringLiteral("h"), D, 1, 0)};
    if (!onVacation.isEmpty())
        plan.vacations = {vacation(onVacation, D, 1)};
    QVERIFY(plan.save());

    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates({d("2024-01-01")});
    const QMap<QString, QString> before = storedRows();
    QCOMPARE(engine.checkSchedule(view, false), checkMessages);
    QCOMPARE(storedRows(), before); // a check changes nothing
    QCOMPARE(engine.checkSchedule(view, true), repairMessages);
    QStringList after;
    const QMap<QString, QString> stored = storedRows();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        after.append(it.key().section(QLatin1Char('|'), 2) + QLatin1Char('=') + it.value());
    QCOMPARE(after, afterRepair);
}

void TestEngineCheck::checkStopsAtTenMessages()
{
    Plan plan = basePlan();
    plan.rows = {row(D, G, S, QStringLiteral("a;b"))};
    QVERIFY(plan.save());
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates(days(d("2024-01-01"), 13)); // twelve dates short of staff
    const CheckMessages check = engine.checkSchedule(view, false);
    QCOMPARE(check.size(), 10);
    QCOMPARE(check.first(), countText(QStringLiteral("2024-01-02"), G, S, 2, 0));
    QCOMPARE(check.last(), countText(QStringLiteral("2024-01-11"), G, S, 2, 0));
    QCOMPARE(engine.checkSchedule(view, true).size(), 12);
}

void TestEngineCheck::failedRepairSaveIsReported()
{
    Plan plan = basePlan();
    plan.rows = {row(D, G, S, QStringLiteral("a;b;c"))};
    QVERIFY(plan.save());
    QVERIFY(failScheduleWrites("UPDATE"));
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates({d("2024-01-01")});
    const CheckMessages messages = engine.checkSchedule(view, true);
    const RepairResult result = engine.repairSchedule(view);
    allowScheduleWrites();
    QCOMPARE(messages, CheckMessages{QStringLiteral("Save schedule failed when repair it!")});
    QCOMPARE(result.outcome, CommandResult::Failed);
    QCOMPARE(result.message, QStringLiteral("Save schedule failed when repair it!"));
    QCOMPARE(result.problems, CheckMessages());
    QCOMPARE(stored(D, G, S), QStringLiteral("a;b;c"));
}

// A stored repair is done; what it cannot mend (too few employees) is left to report.
void TestEngineCheck::repairResultKeepsWhatIsLeft()
{
    Plan plan = basePlan();
    plan.rows = {row(D, G, S, QStringLiteral("a;zz"))};
    QVERIFY(plan.save());
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates({d("2024-01-01")});
    const RepairResult mended = engine.repairSchedule(view);
    QVERIFY(mended.ok());
    QCOMPARE(mended.message, QString());
    QCOMPARE(mended.problems, CheckMessages{countText(D, G, S, 2, 1)});
    QCOMPARE(stored(D, G, S), QStringLiteral("a"));
}

void TestEngineCheck::groupFilterAndNoneGroup()
{
    Plan plan = basePlan();
    plan.staffs.append(staff(QStringLiteral("n"), QString()));
    plan.schedules.append(schedule(QString(), S, QStringLiteral("1;1;1;1;1;1;1")));
    plan.rows = {row(D, G, S, QStringLiteral("a;b;c")), row(D, QString(), S, QStringLiteral("n;a"))};
    QVERIFY(plan.save());
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates({d("2024-01-01")});
    view.scope = ViewScope(1);
    view.group = QString();
    const QString none = prefix(D, QStringLiteral("<None>"), S);
    QCOMPARE(engine.checkSchedule(view, false),
             (CheckMessages{none + QStringLiteral(",Employee [a] doesn't exist,don't assign the employee"),
                            none
                                + QStringLiteral(",Need 1 employees work, 2 employees were assigned work for that "
                                                 "day,more than need")}));
    view.scope = ViewScope(0);
    QCOMPARE(engine.checkSchedule(view, false).size(), 3);
}

void TestEngineCheck::unreadPlanIsNeverCorrect_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("schedule rows") << "t_schedule";
    QTest::newRow("holidays") << "t_holidayinfo";
    QTest::newRow("vacations") << "t_vacationinfo";
}

void TestEngineCheck::unreadPlanIsNeverCorrect()
{
    // A row with one employee too many, and a table the check needs that cannot be read:
    // the check says the plan could not be read (never that the cycle is correct), and the
    // repair mends nothing on what it could read.
    QFETCH(QString, table);
    Plan plan = basePlan();
    plan.rows = {row(D, G, S, QStringLiteral("a;b;c"))};
    QVERIFY(plan.save());
    QVERIFY(moveTableAside(table, true));
    ScheduleEngine engine(getDatabase());
    ViewState view;
    engine.setCycleDates({d("2024-01-01")});
    QCOMPARE(engine.checkSchedule(view, false), CheckMessages{unreadText(table)});
    const RepairResult check = engine.checkCycle(view);
    QCOMPARE(check.outcome, CommandResult::Failed);
    QCOMPARE(check.message, unreadText(table));
    QCOMPARE(check.problems, CheckMessages());
    const RepairResult repair = engine.repairSchedule(view);
    QCOMPARE(repair.outcome, CommandResult::Failed);
    QCOMPARE(repair.message, unreadText(table));
    QCOMPARE(repair.problems, CheckMessages());
    QVERIFY(!repair.refresh);
    QCOMPARE(engine.checkSchedule(view, true), CheckMessages{unreadText(table)});
    QVERIFY(moveTableAside(table, false));
    QCOMPARE(stored(D, G, S), QStringLiteral("a;b;c"));
    QCOMPARE(engine.checkSchedule(view, false), CheckMessages{countText(D, G, S, 2, 3)});
}

QTEST_GUILESS_MAIN(TestEngineCheck)
#include "tst_check.moc"
