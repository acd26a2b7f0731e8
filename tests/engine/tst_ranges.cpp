/*
 * Checks how the engine clears and copies ranges of days in the stored schedule. Before each test
 * a new plan gets one row per group and day for a fortnight, 28 rows in all, and the staffs text
 * names the group and day a row was seeded for, so a copied row shows where it came from. The
 * tests then call clearSchedule or copySchedule and compare both the returned RangeResult and the
 * rows left in the database.
 */
#include "tests/engine/enginefixture.h"

using namespace fx;

namespace {
const QString G = QStringLiteral("G");
const QString H = QStringLiteral("H");
const QString S = QStringLiteral("S");

// Rows of G and H on 1..14 January 2024, staffs naming group and day.
void seedFortnight()
{
    InfoList rows;
    for (int day = 1; day <= 14; ++day) {
        const QString date = t(QDate(2024, 1, day));
        rows.append(row(date, G, S, QStringLiteral("g%1").arg(day)));
        rows.append(row(date, H, S, QStringLiteral("h%1").arg(day)));
    }
    QVERIFY(getDatabase().insertScheduleInfo(rows));
}

// Gives the staffs text stored for shift S on that January day; the tests expect the no row text
// where a row has been deleted.
QString at(int day, const QString &groupName)
{
    return stored(t(QDate(2024, 1, day)), groupName, S);
}
} // namespace

class TestEngineRanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void clearScopes_data();
    void clearScopes();
    void clearBackwardsRangeDeletesNothing();
    void failedClearIsReported();
    void overlap_data();
    void overlap();
    void copyForwardAndBack_data();
    void copyForwardAndBack();
    void copyOverlappingDoesNothing();
    void copyWithGroupFilter();
    void emptySource();
    void failedCopyKeepsTarget_data();
    void failedCopyKeepsTarget();
    void unreadSourceIsNotEmpty();
};

void TestEngineRanges::initTestCase()
{
    kvInitTestEnvironment();
}

// Qt Test runs this before every test function and again before every data row, so no test sees
// rows that an earlier one cleared or copied.
void TestEngineRanges::init()
{
    QVERIFY(openEmptyPlan(QStringLiteral("ranges")));
    seedFortnight();
}

void TestEngineRanges::clearScopes_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("otherGroupKept");
    // Scopes 0 and -1 clear every group although view.group is set; scopes 1 and 2 clear only that
    // group.
    QTest::newRow("all groups") << 0 << false;
    QTest::newRow("one group") << 1 << true;
    QTest::newRow("one person") << 2 << true;
    QTest::newRow("no scope") << -1 << false;
}

void TestEngineRanges::clearScopes()
{
    QFETCH(int, scope);
    QFETCH(bool, otherGroupKept);
    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.scope = ViewScope(scope);
    view.group = G;
    // Both ends of the range belong to it: the 3rd and 5th lose their rows, while the 2nd and 6th
    // keep theirs.
    const RangeResult result = engine.clearSchedule(view, QDate(2024, 1, 3), QDate(2024, 1, 5));
    QVERIFY(result.ok());
    QVERIFY(result.refresh);
    QCOMPARE(at(2, G), QStringLiteral("g2"));
    QCOMPARE(at(3, G), QStringLiteral("<no row>"));
    QCOMPARE(at(5, G), QStringLiteral("<no row>"));
    QCOMPARE(at(6, G), QStringLiteral("g6"));
    QCOMPARE(at(4, H), otherGroupKept ? QStringLiteral("h4") : QStringLiteral("<no row>"));
}

// An end before the start counts as an empty range: the call succeeds and still asks for a
// refresh, and all 14 days of 2 groups, 28 rows, remain.
void TestEngineRanges::clearBackwardsRangeDeletesNothing()
{
    ScheduleEngine engine(getDatabase());
    ViewState view;
    const RangeResult result = engine.clearSchedule(view, QDate(2024, 1, 5), QDate(2024, 1, 3));
    QVERIFY(result.ok());
    QVERIFY(result.refresh);
    QCOMPARE(storedRows().size(), 28);
}

void TestEngineRanges::failedClearIsReported()
{
    QVERIFY(failScheduleWrites("DELETE"));
    ScheduleEngine engine(getDatabase());
    ViewState view;
    const RangeResult result = engine.clearSchedule(view, QDate(2024, 1, 1), QDate(2024, 1, 7));
    // Writes are allowed again before the first check, because a failing QCOMPARE returns from the
    // function at once and would leave them blocked for the tests that follow.
    allowScheduleWrites();
    QCOMPARE(result.outcome, RangeResult::Failed);
    QCOMPARE(result.message, QStringLiteral("Clear schedule failed!"));
    QVERIFY(!result.refresh);
    QCOMPARE(storedRows().size(), 28);
}

void TestEngineRanges::overlap_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("expected");
    // Seven days from the 1st end on the 7th, where the target starts, so one shared day is enough
    // to overlap. Starting on the 8th, the target only touches the source and may be copied.
    QTest::newRow("1st onto 7th") << 1 << 7 << 7 << true;
    QTest::newRow("1st onto 8th") << 1 << 8 << 7 << false;
    QTest::newRow("8th onto 1st") << 8 << 1 << 7 << false;
    // Going backwards, the target runs from the 2nd to the 8th and so reaches the first source
    // day.
    QTest::newRow("8th onto 2nd") << 8 << 2 << 7 << true;
    QTest::newRow("same start") << 3 << 3 << 1 << true;
}

void TestEngineRanges::overlap()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, days);
    QFETCH(bool, expected);
    QCOMPARE(ScheduleEngine::copyRangesOverlap(QDate(2024, 1, from), QDate(2024, 1, to), days), expected);
}

void TestEngineRanges::copyForwardAndBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("forward") << 1 << 8;
    QTest::newRow("backward") << 8 << 1;
}

// With the default view both groups are copied, and the target days are replaced, not merged.
void TestEngineRanges::copyForwardAndBack()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // An extra row in the target that the source does not have must go.
    QVERIFY(getDatabase().insertScheduleInfo(
        {row(t(QDate(2024, 1, to + 2)), G, QStringLiteral("X"), QStringLiteral("z"))}));
    ScheduleEngine engine(getDatabase());
    ViewState view;
    const RangeResult result = engine.copySchedule(view, QDate(2024, 1, from), QDate(2024, 1, to), 7, false);
    QVERIFY(result.ok());
    QVERIFY(result.refresh);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(at(to + i, G), QStringLiteral("g%1").arg(from + i));
        QCOMPARE(at(to + i, H), QStringLiteral("h%1").arg(from + i));
        QCOMPARE(at(from + i, G), QStringLiteral("g%1").arg(from + i)); // the source stays
    }
    QCOMPARE(stored(t(QDate(2024, 1, to + 2)), G, QStringLiteral("X")), QStringLiteral("<no row>"));
    // 14 source rows and 14 copied rows make 28 again; a surviving extra row would make it 29.
    QCOMPARE(storedRows().size(), 28);
}

void TestEngineRanges::copyOverlappingDoesNothing()
{
    ScheduleEngine engine(getDatabase());
    ViewState view;
    bool asked = false;
    // The callback is the question whether to go on with an empty source. An overlap is refused
    // before it is asked, and the result carries no message.
    const RangeResult result = engine.copySchedule(view, QDate(2024, 1, 1), QDate(2024, 1, 7), 7, true, [&] {
        asked = true;
        return true;
    });
    QCOMPARE(result.outcome, RangeResult::Overlap);
    QVERIFY(!result.refresh);
    QVERIFY(result.message.isEmpty());
    QVERIFY(!asked);
    QCOMPARE(at(7, G), QStringLiteral("g7"));
}

// Scope 1 limits both the deleting and the inserting to group G, so H keeps its own rows in the
// target week.
void TestEngineRanges::copyWithGroupFilter()
{
    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.scope = ViewScope(1);
    view.group = G;
    QVERIFY(engine.copySchedule(view, QDate(2024, 1, 1), QDate(2024, 1, 8), 7, true).ok());
    QCOMPARE(at(8, G), QStringLiteral("g1"));
    QCOMPARE(at(8, H), QStringLiteral("h8"));
    QCOMPARE(at(14, H), QStringLiteral("h14"));
}

void TestEngineRanges::emptySource()
{
    ScheduleEngine engine(getDatabase());
    ViewState view;
    int asked = 0;
    // February has no rows, so copying it would only empty the target. The engine asks first, and
    // a false answer leaves everything as it was.
    RangeResult result = engine.copySchedule(view, QDate(2024, 2, 1), QDate(2024, 1, 1), 7, false, [&] {
        ++asked;
        return false;
    });
    QCOMPARE(result.outcome, RangeResult::Declined);
    QVERIFY(!result.refresh);
    QCOMPARE(asked, 1);
    QCOMPARE(storedRows().size(), 28);

    result = engine.copySchedule(view, QDate(2024, 2, 1), QDate(2024, 1, 1), 7, false, [&] {
        ++asked;
        return true;
    });
    QVERIFY(result.ok());
    QCOMPARE(asked, 2);
    QCOMPARE(at(1, G), QStringLiteral("<no row>"));
    QCOMPARE(at(7, H), QStringLiteral("<no row>"));
    // After a true answer the first seven days lose both groups: 28 less 14 rows leaves 14.
    QCOMPARE(storedRows().size(), 14);
}

void TestEngineRanges::failedCopyKeepsTarget_data()
{
    QTest::addColumn<bool>("previousCycle");
    QTest::addColumn<QString>("message");
    QTest::newRow("previous cycle") << true << "Copy schedule of previous week failed!";
    QTest::newRow("chosen source") << false << "Copy schedule from 2024-01-01 failed!";
}

void TestEngineRanges::failedCopyKeepsTarget()
{
    QFETCH(bool, previousCycle);
    QFETCH(QString, message);
    // Only inserts are blocked, so deletes of the old target rows can still succeed; the checks
    // below require those rows to be there after the failure.
    QVERIFY(failScheduleWrites("INSERT"));
    ScheduleEngine engine(getDatabase());
    ViewState view;
    const RangeResult result = engine.copySchedule(view, QDate(2024, 1, 1), QDate(2024, 1, 8), 7, previousCycle);
    allowScheduleWrites();
    QCOMPARE(result.outcome, RangeResult::Failed);
    QCOMPARE(result.message, message);
    // Unlike a failed clear, a failed copy still asks for a refresh.
    QVERIFY(result.refresh);
    QCOMPARE(at(8, G), QStringLiteral("g8"));
    QCOMPARE(storedRows().size(), 28);
}

void TestEngineRanges::unreadSourceIsNotEmpty()
{
    // A source that cannot be read is a failure, not an empty source to copy over the target.
    QVERIFY(moveTableAside(QStringLiteral("t_schedule"), true));
    ScheduleEngine engine(getDatabase());
    ViewState view;
    int asked = 0;
    // The callback would agree to an empty source, so a failed read taken for an empty one would
    // clear the target week. The count of 0 shows the question never came up.
    const RangeResult result = engine.copySchedule(view, QDate(2024, 1, 1), QDate(2024, 1, 8), 7, true, [&] {
        ++asked;
        return true;
    });
    // The table has to be back before the checks, since they read the stored rows and a failing
    // one would end the test early.
    QVERIFY(moveTableAside(QStringLiteral("t_schedule"), false));
    QCOMPARE(result.outcome, RangeResult::Failed);
    QCOMPARE(result.message, unreadText(QStringLiteral("t_schedule")));
    QCOMPARE(asked, 0);
    QCOMPARE(at(8, G), QStringLiteral("g8"));
    QCOMPARE(storedRows().size(), 28);
}

QTEST_GUILESS_MAIN(TestEngineRanges)
#include "tst_ranges.moc"
