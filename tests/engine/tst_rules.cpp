/*
 * Checks the single rules that schedule generation is built on: the random sequence, the dates of
 * a cycle, holidays, vacations, the staff count wanted on a day, and the lookups of staff and
 * schedule records. Rules that depend on settings or stored records are set up first by writing
 * them to a newly opened plan and then loading them through an engine; the others are static calls
 * on plain values. Tables of dates and texts pin down the edge cases, above all input that is
 * malformed or empty.
 */
#include "tests/engine/enginefixture.h"

using namespace fx;

class TestEngineRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void randomSequence();
    void cycleDates_data();
    void cycleDates();
    void holidays_data();
    void holidays();
    void vacationMatchesWholeIds();
    void dayStaffNum_data();
    void dayStaffNum();
    void findOrAddStaffStaysInGroup();
    void findScheduleInfoMatchesAllThree();
};

void TestEngineRules::initTestCase()
{
    kvInitTestEnvironment();
}

void TestEngineRules::init()
{
    QVERIFY(openEmptyPlan(QStringLiteral("rules")));
}

void TestEngineRules::randomSequence()
{
    // The classic C runtime generator from its fixed start.
    ScheduleEngine::resetRandom();
    const QList<int> expected{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    QList<int> got;
    // The loop compares ten draws; the second reset then shows that the sequence starts again at
    // 41.
    for (int i = 0; i < expected.size(); ++i)
        got.append(ScheduleEngine::randomDraw());
    QCOMPARE(got, expected);
    ScheduleEngine::resetRandom();
    QCOMPARE(ScheduleEngine::randomDraw(), 41);
}

// A showFrom of 0 starts the cycle on the Monday on or before the current date and 6 on the
// Sunday; -1 starts at the current date itself. Days outside the work week are skipped and do not
// count towards cycleDays.
void TestEngineRules::cycleDates_data()
{
    QTest::addColumn<int>("showFrom");
    QTest::addColumn<int>("cycleDays");
    QTest::addColumn<QString>("workWeek");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<QString>("expected");

    const QString all = QStringLiteral("1,2,3,4,5,6,7");
    // 2024-01-08 is a Monday.
    QTest::newRow("monday on monday") << 0 << 7 << all << d("2024-01-08")
                                      << "2024-01-08,2024-01-09,2024-01-10,2024-01-11,2024-01-12,2024-01-13,2024-01-14";
    // The 14th is a Sunday, so the start goes back six days to Monday the 8th.
    QTest::newRow("monday on sunday") << 0 << 3 << all << d("2024-01-14") << "2024-01-08,2024-01-09,2024-01-10";
    QTest::newRow("sunday on monday") << 6 << 2 << all << d("2024-01-08") << "2024-01-07,2024-01-08";
    // The 6th is a Saturday: the cycle starts on Monday the 8th, and after Friday the 12th its
    // last two days fall on the 15th and 16th.
    QTest::newRow("weekdays from saturday")
        << -1 << 7 << "1,2,3,4,5" << d("2024-01-06")
        << "2024-01-08,2024-01-09,2024-01-10,2024-01-11,2024-01-12,2024-01-15,2024-01-16";
    // The number of parts decides here, not their values: 7 is missing from the text, yet Sunday
    // the 7th is in the cycle.
    QTest::newRow("seven parts mean every day")
        << -1 << 7 << "1,1,2,3,4,5,6" << d("2024-01-01")
        << "2024-01-01,2024-01-02,2024-01-03,2024-01-04,2024-01-05,2024-01-06,2024-01-07";
    QTest::newRow("one cycle day") << -1 << 1 << all << d("2024-01-03") << "2024-01-03";
    // A cycle is at least one day long. The 3rd is a Wednesday, so with Monday and Tuesday as work
    // days that one day is the 8th.
    QTest::newRow("zero cycle days") << -1 << 0 << "1,2" << d("2024-01-03") << "2024-01-08";
    // The unreadable part is ignored while the 1 beside it still counts.
    QTest::newRow("mondays only") << -1 << 3 << "1,x" << d("2024-01-03") << "2024-01-08,2024-01-15,2024-01-22";
    // Texts without any weekday must still end: they act as every day.
    QTest::newRow("eight") << -1 << 3 << "8" << d("2024-01-03") << "2024-01-03,2024-01-04,2024-01-05";
    QTest::newRow("zero and nine") << -1 << 2 << "0,9" << d("2024-01-03") << "2024-01-03,2024-01-04";
    QTest::newRow("letters") << 0 << 2 << "a,b,c,d,e,f" << d("2024-01-03") << "2024-01-01,2024-01-02";
    QTest::newRow("empty text") << -1 << 2 << "" << d("2024-01-03") << "2024-01-03,2024-01-04";
    // A number with a space before it is not read as a weekday. No weekday is left, so every day
    // counts and the cycle starts on Wednesday the 3rd rather than on Monday the 8th.
    QTest::newRow("padded number") << -1 << 2 << " 1" << d("2024-01-03") << "2024-01-03,2024-01-04";
}

void TestEngineRules::cycleDates()
{
    QFETCH(int, showFrom);
    QFETCH(int, cycleDays);
    QFETCH(QString, workWeek);
    QFETCH(QDate, current);
    QFETCH(QString, expected);

    // Each row writes all three settings, so none carries over from the row before, and they must
    // be written before CycleOptions::stored() is called below.
    writeSetting(SettingKeys::ShowFromWeek, showFrom);
    writeSetting(SettingKeys::CycleDays, cycleDays);
    writeSetting(SettingKeys::WorkWeek, workWeek);
    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.currentDate = current;
    engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    QStringList got;
    for (const QDate &date : engine.cycleDates())
        got.append(t(date));
    QCOMPARE(got.join(QLatin1Char(',')), expected);
}

void TestEngineRules::holidays_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("expected");

    // Three days from 31 December cover the 31st, 1st and 2nd. The date in January 2024 belongs to
    // the occurrence that began in 2023, so looking only at a start in the date's own year would
    // miss it.
    QTest::newRow("yearly reaches into january") << "2020-12-31" << 3 << 1 << d("2024-01-02") << true;
    QTest::newRow("yearly ends after its days") << "2020-12-31" << 3 << 1 << d("2024-01-03") << false;
    QTest::newRow("yearly first day") << "2020-12-31" << 3 << 1 << d("2023-12-31") << true;
    QTest::newRow("yearly before its day") << "2020-12-31" << 3 << 1 << d("2023-12-30") << false;
    // Without repeat the days run on from the stored start, 2020-12-31 to 2021-01-02, and hold for
    // no other year.
    QTest::newRow("one-time in its year") << "2020-12-31" << 3 << 0 << d("2021-01-02") << true;
    QTest::newRow("one-time in another year") << "2020-12-31" << 3 << 0 << d("2024-01-01") << false;
    QTest::newRow("leap day in a leap year") << "2020-02-29" << 1 << 1 << d("2024-02-29") << true;
    // 2023 has no 29 February, and the holiday is then left out for that year: it does not move to
    // 1 March, nor does its second day count.
    QTest::newRow("leap day in another year") << "2020-02-29" << 2 << 1 << d("2023-03-01") << false;
    // A length of zero covers no day, not even the start.
    QTest::newRow("zero days") << "2020-05-01" << 0 << 1 << d("2024-05-01") << false;
}

void TestEngineRules::holidays()
{
    QFETCH(QString, start);
    QFETCH(int, days);
    QFETCH(int, repeat);
    QFETCH(QDate, date);
    QFETCH(bool, expected);

    Plan plan;
    plan.holidays = {holiday(QStringLiteral("h"), start, days, repeat)};
    // This one-time holiday lies exactly on the tested date but is marked as not valid. If it were
    // loaded, the rows that expect false would turn true.
    InfoMap invalid = holiday(QStringLiteral("off"), t(date), 1, 0);
    invalid.setValue(QStringLiteral("valid"), QStringLiteral("0"));
    plan.holidays.append(invalid);
    QVERIFY(plan.save());
    ScheduleEngine engine(getDatabase());
    QVERIFY(engine.loadHolidays());
    QCOMPARE(engine.holidays().size(), 1); // a holiday not in force is not loaded
    QCOMPARE(engine.isHoliday(date), expected);
}

void TestEngineRules::vacationMatchesWholeIds()
{
    Plan plan;
    // One vacation holds several ids separated by semicolons. Its three days are the 10th, 11th
    // and 12th, so the 13th is already free.
    plan.vacations = {vacation(QStringLiteral("A1;B2"), QStringLiteral("2024-01-10"), 3)};
    QVERIFY(plan.save());
    ScheduleEngine engine(getDatabase());
    QVERIFY(engine.loadVacations());
    // A is only the beginning of A1, so a plain text search would wrongly find it.
    QVERIFY(!engine.isStaffOnVacation(d("2024-01-10"), QStringLiteral("A")));
    QVERIFY(!engine.isStaffOnVacation(d("2024-01-09"), QStringLiteral("B2")));
    QVERIFY(engine.isStaffOnVacation(d("2024-01-10"), QStringLiteral("B2")));
    QVERIFY(engine.isStaffOnVacation(d("2024-01-12"), QStringLiteral("B2")));
    QVERIFY(!engine.isStaffOnVacation(d("2024-01-13"), QStringLiteral("B2")));
    QVERIFY(engine.isStaffOnVacation(d("2024-01-11"), QStringLiteral("A1")));
}

void TestEngineRules::dayStaffNum_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("expected");

    // The XML value has two forms, told apart by t: with 0, stn lists a count per weekday from
    // Monday on; with 1, a pattern bounded by sdt and edt picks weeks and weekdays and gives 1 on
    // a match.
    InfoMap counts;
    counts.setValue(QStringLiteral("t"), QStringLiteral("0"));
    counts.setValue(QStringLiteral("stn"), QStringLiteral("2;3;3;3;3;0;0"));
    InfoMap pattern;
    pattern.setValue(QStringLiteral("t"), QStringLiteral("1"));
    pattern.setValue(QStringLiteral("sdt"), QStringLiteral("2024-01-01"));
    pattern.setValue(QStringLiteral("edt"), QStringLiteral("2024-12-31"));
    pattern.setValue(QStringLiteral("week"), QStringLiteral("1;3"));
    pattern.setValue(QStringLiteral("dayweek"), QStringLiteral("1"));
    const QString xmlCounts = counts.toXmlString(QStringLiteral("dt"));
    const QString xmlPattern = pattern.toXmlString(QStringLiteral("dt"));

    // 2024-01-01 is a Monday.
    QTest::newRow("plain monday") << "2;3;3;3;3;0;0" << d("2024-01-01") << 2;
    QTest::newRow("plain saturday") << "2;3;3;3;3;0;0" << d("2024-01-06") << 0;
    QTest::newRow("xml monday") << xmlCounts << d("2024-01-08") << 2;
    QTest::newRow("xml tuesday") << xmlCounts << d("2024-01-09") << 3;
    QTest::newRow("empty") << "" << d("2024-01-01") << 0;
    // Negative and unreadable counts give 0 but keep their place in the list, so Wednesday still
    // gets the third part, 2.
    QTest::newRow("negative") << "-1;x;2" << d("2024-01-01") << 0;
    QTest::newRow("not a number") << "-1;x;2" << d("2024-01-02") << 0;
    QTest::newRow("third count") << "-1;x;2" << d("2024-01-03") << 2;
    // Wednesday is the third day and the list has only two parts, so the count is 0.
    QTest::newRow("short list") << "1;2" << d("2024-01-03") << 0;
    // An empty part is dropped before counting: 2;;3 acts as 2;3, and Tuesday gets 3.
    QTest::newRow("empty part moves counts") << "2;;3" << d("2024-01-02") << 3;
    QTest::newRow("pattern first week monday") << xmlPattern << d("2024-01-01") << 1;
    QTest::newRow("pattern second week monday") << xmlPattern << d("2024-01-08") << 0;
    QTest::newRow("pattern third week monday") << xmlPattern << d("2024-01-15") << 1;
    QTest::newRow("pattern tuesday") << xmlPattern << d("2024-01-02") << 0;
    // 2025-01-06 is a Monday too, so only the end date of the pattern rules it out.
    QTest::newRow("pattern after its end") << xmlPattern << d("2025-01-06") << 0;
}

void TestEngineRules::dayStaffNum()
{
    QFETCH(QString, value);
    QFETCH(QDate, date);
    QFETCH(int, expected);
    // Qt numbers weekdays from 1 for Monday, while the index passed here starts at 0: a Tuesday
    // gives 2 - 1 = 1, the second count.
    QCOMPARE(ScheduleEngine::getDayStaffNum(value, date, date.dayOfWeek() - 1), expected);
}

// The result is an index into the caller's list. An employee found in the plan is appended on the
// first call, and a second call returns the same index without adding again.
void TestEngineRules::findOrAddStaffStaysInGroup()
{
    Plan plan;
    plan.groups = {group(QStringLiteral("G1")), group(QStringLiteral("G2"))};
    plan.staffs = {staff(QStringLiteral("a"), QStringLiteral("G1")), staff(QStringLiteral("b"), QStringLiteral("G2"))};
    QVERIFY(plan.save());
    InfoList local;
    const ScheduleEngine engine(getDatabase());
    QCOMPARE(engine.findOrAddStaff(local, QStringLiteral("G1"), QStringLiteral("a")), 0);
    QCOMPARE(engine.findOrAddStaff(local, QStringLiteral("G1"), QStringLiteral("a")), 0);
    // Employee b belongs to G2, so asking for b in G1 gives -1 and adds nothing; that is why b
    // lands at index 1 in the next call.
    QCOMPARE(engine.findOrAddStaff(local, QStringLiteral("G1"), QStringLiteral("b")), -1);
    QCOMPARE(engine.findOrAddStaff(local, QStringLiteral("G2"), QStringLiteral("b")), 1);
    QCOMPARE(local.size(), 2);
    QCOMPARE(local.at(1).getValue(QStringLiteral("id")), QStringLiteral("b"));
}

void TestEngineRules::findScheduleInfoMatchesAllThree()
{
    const InfoList rows{
        row(QStringLiteral("2024-01-01"), QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("a")),
        row(QStringLiteral("2024-01-01"), QStringLiteral("G"), QStringLiteral("T"), QStringLiteral("b"))};
    QCOMPARE(
        ScheduleEngine::findScheduleInfo(rows, QStringLiteral("G"), QStringLiteral("T"), QStringLiteral("2024-01-01"))
            .getValue(QStringLiteral("staffs")),
        QStringLiteral("b"));
    // Group names are compared with case, so g does not find G, and an empty record stands for no
    // match.
    QVERIFY(
        ScheduleEngine::findScheduleInfo(rows, QStringLiteral("g"), QStringLiteral("T"), QStringLiteral("2024-01-01"))
            .isEmpty());
    // The start value 7 is neither expected result, so it shows that the call really writes the
    // index, also when nothing is found.
    int index = 7;
    const InfoMap created = ScheduleEngine::findOrCreateScheduleInfo(QStringLiteral("2024-01-02"), QStringLiteral("G"),
                                                                     QStringLiteral("S"), rows, &index);
    QCOMPARE(index, -1);
    QCOMPARE(created.getValue(QStringLiteral("infotype")), QStringLiteral("schedule"));
    // A created record has no staffs key at all, not an empty one. It is returned to the caller
    // and not added to rows, which is why the index is -1.
    QVERIFY(!created.contains(QStringLiteral("staffs")));
    ScheduleEngine::findOrCreateScheduleInfo(QStringLiteral("2024-01-01"), QStringLiteral("G"), QStringLiteral("T"),
                                             rows, &index);
    QCOMPARE(index, 1);
}

QTEST_GUILESS_MAIN(TestEngineRules)
#include "tst_rules.moc"
