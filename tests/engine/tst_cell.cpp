#include "tests/engine/enginefixture.h"

using namespace fx;

namespace {
const QString G = QStringLiteral("G");
const QString S = QStringLiteral("S"); // needs 2
const QString T = QStringLiteral("T"); // needs 1
const QString Z = QStringLiteral("Z"); // needs nobody
const QString D = QStringLiteral("2024-01-01");

InfoMap personRow(const QString &id)
{
    InfoMap r;
    r.setValue(QStringLiteral("type"), QStringLiteral("personview"));
    r.setValue(QStringLiteral("groupname"), G);
    r.setValue(QStringLiteral("id"), id);
    return r;
}

// A customer-mode row of the by-schedule view: one shift, no group.
InfoMap customerRow(const QString &shiftName)
{
    InfoMap r;
    r.setValue(QStringLiteral("type"), QStringLiteral("shiftview"));
    r.setValue(QStringLiteral("shiftname"), shiftName);
    return r;
}

InfoMap shiftRow(const QString &shiftName)
{
    InfoMap r;
    r.setValue(QStringLiteral("type"), QStringLiteral("scheduleview"));
    r.setValue(QStringLiteral("groupname"), G);
    r.setValue(QStringLiteral("shiftname"), shiftName);
    return r;
}
} // namespace

class TestEngineCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sameValueDoesNothing();
    void employeeMovesBetweenShifts();
    void employeeOnAStaleCellIsListedOnce();
    void staleCellNeverDoubleBooks_data();
    void staleCellNeverDoubleBooks();
    void employeeChangeIsOneTransaction();
    void employeeValidation_data();
    void employeeValidation();
    void shiftRowRefusesAnIdTwice();
    void shiftRowClearedDeletesTheRow();
    void shiftRowKeepsEmptyParts();
    void shiftValidation_data();
    void shiftValidation();
    void cellOutsideTheTable();
    void customerShiftCellCoversEveryGroup_data();
    void customerShiftCellCoversEveryGroup();
    void customerModeNeverBooksTwice();

private:
    ScheduleEngine *makeEngine(int viewType, const InfoList &rows);
    QStringList m_tips;
    std::unique_ptr<ScheduleEngine> m_engine;
    ViewState m_view; // what the window would hand the engine's commands
};

void TestEngineCell::initTestCase()
{
    kvInitTestEnvironment();
}

void TestEngineCell::init()
{
    QVERIFY(openEmptyPlan(QStringLiteral("cell")));
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(QStringLiteral("a"), G), staff(QStringLiteral("b"), G), staff(QStringLiteral("c"), G)};
    plan.shifts = {shift(S), shift(T), shift(Z), shift(QStringLiteral("U"))};
    plan.schedules = {schedule(G, S, QStringLiteral("2;2;2;2;2;2;2")), schedule(G, T, QStringLiteral("1;1;1;1;1;1;1")),
                      schedule(G, Z, QStringLiteral("0;0;0;0;0;0;0")),
                      schedule(G, QStringLiteral("U"), QStringLiteral("1;1;1;1;1;1;1"))};
    plan.holidays = {holiday(QStringLiteral("h"), QStringLiteral("2024-01-02"), 1, 0)};
    QVERIFY(plan.save());
    m_tips.clear();
}

ScheduleEngine *TestEngineCell::makeEngine(int viewType, const InfoList &rows)
{
    m_engine = std::make_unique<ScheduleEngine>(getDatabase());
    m_engine->setCycleDates({d("2024-01-01"), d("2024-01-02")});
    m_view = ViewState();
    m_view.type = ViewType(viewType);
    m_view.rows = rows;
    m_engine->setShowCellTip([this](int row, int column, const QString &text) {
        m_tips.append(QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(text));
    });
    return m_engine.get();
}

void TestEngineCell::sameValueDoesNothing()
{
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("a"))}));
    QVERIFY(failScheduleWrites("UPDATE"));
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a"))});
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("S"), true, QStringLiteral("S")));
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("S"), false, QStringLiteral("S")));
    allowScheduleWrites();
    QVERIFY(m_tips.isEmpty());
    QCOMPARE(stored(D, G, S), QStringLiteral("a"));
}

void TestEngineCell::employeeMovesBetweenShifts()
{
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("a")), row(D, G, T, QStringLiteral("b"))}));
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a"))});
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("T"), true, QStringLiteral("S")));
    QCOMPARE(stored(D, G, S), QStringLiteral("<no row>")); // its only id left it
    QCOMPARE(stored(D, G, T), QStringLiteral("b;a"));
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("U"), true, QStringLiteral("T")));
    QCOMPARE(stored(D, G, T), QStringLiteral("b"));
    QCOMPARE(stored(D, G, QStringLiteral("U")), QStringLiteral("a"));
    QVERIFY(m_tips.isEmpty());
}

void TestEngineCell::employeeOnAStaleCellIsListedOnce()
{
    // The cell showed nothing, but S already lists the employee (in other case): the
    // change is computed from the stored rows, so S lists the employee once and T
    // gets the employee too.
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("A;b"))}));
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a"))});
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("S\nT"), true, QString()));
    QCOMPARE(stored(D, G, S), QStringLiteral("b;a"));
    QCOMPARE(stored(D, G, T), QStringLiteral("a"));
}

void TestEngineCell::staleCellNeverDoubleBooks_data()
{
    // What another window stored since this table was read, what the cell still
    // shows, and what the user chooses there.
    QTest::addColumn<InfoList>("storedRows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("expected"); // S, T, U afterwards
    QTest::newRow("moved elsewhere meanwhile") << InfoList{row(D, G, T, QStringLiteral("a;b"))} << QStringLiteral("S")
                                               << QStringLiteral("U") << QStringList{"<no row>", "b", "a"};
    QTest::newRow("added meanwhile") << InfoList{row(D, G, S, QStringLiteral("a")), row(D, G, T, QStringLiteral("a"))}
                                     << QStringLiteral("S") << QStringLiteral("U")
                                     << QStringList{"<no row>", "<no row>", "a"};
    QTest::newRow("cleared meanwhile") << InfoList{row(D, G, T, QStringLiteral("b"))} << QStringLiteral("S")
                                       << QStringLiteral("T") << QStringList{"<no row>", "b;a", "<no row>"};
    QTest::newRow("emptied by the user") << InfoList{row(D, G, T, QStringLiteral("a"))} << QStringLiteral("S")
                                         << QString() << QStringList{"<no row>", "<no row>", "<no row>"};
}

void TestEngineCell::staleCellNeverDoubleBooks()
{
    QFETCH(InfoList, storedRows);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(QStringList, expected);
    QVERIFY(getDatabase().insertScheduleInfo(storedRows));
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a"))});
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, chosen, true, shown));
    QCOMPARE((QStringList{stored(D, G, S), stored(D, G, T), stored(D, G, QStringLiteral("U"))}), expected);
    QVERIFY(m_tips.isEmpty());
}

void TestEngineCell::employeeChangeIsOneTransaction()
{
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("a;b"))}));
    QVERIFY(failScheduleWrites("INSERT"));
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a"))});
    QVERIFY(!engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("T"), true, QStringLiteral("S")));
    allowScheduleWrites();
    QCOMPARE(m_tips, QStringList{QStringLiteral("0,0:Save schedule failed")});
    QCOMPARE(stored(D, G, S), QStringLiteral("a;b")); // the removal from S was undone too
    QCOMPARE(stored(D, G, T), QStringLiteral("<no row>"));
}

void TestEngineCell::employeeValidation_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tip");

    QTest::newRow("fits") << 0 << "T" << QString();
    QTest::newRow("enough") << 0 << "S"
                            << "Already assigned enough employees for this shift of that day";
    QTest::newRow("no need") << 0 << "Z"
                             << "Don't need any employees for this shift of that day";
    QTest::newRow("no permanent schedule") << 0 << "X"
                                           << "Don't need any employees for this shift of that day";
    QTest::newRow("holiday") << 1 << "T"
                             << "Don't need any employees, that day is during the holidays";
    QTest::newRow("already there") << 0 << "U" << QString();
    QTest::newRow("empty") << 0 << "" << QString();
}

void TestEngineCell::employeeValidation()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, tip);
    QVERIFY(getDatabase().insertScheduleInfo(
        {row(D, G, S, QStringLiteral("b;c")), row(D, G, QStringLiteral("U"), QStringLiteral("a;b"))}));
    const QMap<QString, QString> before = storedRows();
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a"))});
    QVERIFY(engine->updateCellSchedule(m_view, 0, column, value, false, QStringLiteral("old")));
    QCOMPARE(m_tips, tip.isEmpty() ? QStringList() : QStringList{QStringLiteral("0,%1:").arg(column) + tip});
    QCOMPARE(storedRows(), before);
}

void TestEngineCell::shiftRowRefusesAnIdTwice()
{
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("a"))}));
    ScheduleEngine *engine = makeEngine(1, {shiftRow(S)});
    QVERIFY(!engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("A"), false, QString()));
    QVERIFY(!engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("A"), true, QString()));
    QCOMPARE(m_tips, (QStringList{QStringLiteral("0,0:Already assigned on that day"),
                                  QStringLiteral("0,0:Already assigned on that day")}));
    QCOMPARE(stored(D, G, S), QStringLiteral("a"));
    // Replacing the same id is no refusal.
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("b"), true, QStringLiteral("a")));
    QCOMPARE(stored(D, G, S), QStringLiteral("b"));
}

void TestEngineCell::shiftRowClearedDeletesTheRow()
{
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("a;b"))}));
    ScheduleEngine *engine = makeEngine(1, {shiftRow(S)});
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QString(), true, QStringLiteral("a\nb")));
    QCOMPARE(stored(D, G, S), QStringLiteral("<no row>"));
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("c"), true, QString()));
    QCOMPARE(stored(D, G, S), QStringLiteral("c")); // a new row
}

void TestEngineCell::shiftRowKeepsEmptyParts()
{
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, S, QStringLiteral("a;;b"))}));
    ScheduleEngine *engine = makeEngine(1, {shiftRow(S)});
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("c"), true, QStringLiteral("a")));
    QCOMPARE(stored(D, G, S), QStringLiteral(";b;c"));
}

void TestEngineCell::shiftValidation_data()
{
    QTest::addColumn<QString>("shiftName");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("oldValue");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tip");

    QTest::newRow("need met") << "T" << 0 << "a"
                              << "b" << QString();
    QTest::newRow("enough") << "T" << 0 << "a"
                            << "a\nb"
                            << "Already assigned enough employees for this shift of that day";
    QTest::newRow("no need") << "Z" << 0 << ""
                             << "b"
                             << "Don't need any employees for this shift of that day";
    QTest::newRow("no permanent schedule") << "X" << 0 << ""
                                           << "b"
                                           << "Don't need any employees for this shift of that day";
    QTest::newRow("holiday") << "T" << 1 << ""
                             << "b"
                             << "Don't need any employees, that day is during the holidays";
}

void TestEngineCell::shiftValidation()
{
    QFETCH(QString, shiftName);
    QFETCH(int, column);
    QFETCH(QString, oldValue);
    QFETCH(QString, value);
    QFETCH(QString, tip);
    QVERIFY(getDatabase().insertScheduleInfo({row(D, G, T, QStringLiteral("a"))}));
    const QMap<QString, QString> before = storedRows();
    ScheduleEngine *engine = makeEngine(1, {shiftRow(shiftName)});
    QVERIFY(engine->updateCellSchedule(m_view, 0, column, value, false, oldValue));
    QCOMPARE(m_tips, tip.isEmpty() ? QStringList() : QStringList{QStringLiteral("0,%1:").arg(column) + tip});
    QCOMPARE(storedRows(), before);
}

void TestEngineCell::cellOutsideTheTable()
{
    ScheduleEngine *engine = makeEngine(1, {shiftRow(S)});
    QVERIFY(!engine->updateCellSchedule(m_view, 1, 0, QStringLiteral("a"), true, QString()));
    QVERIFY(!engine->updateCellSchedule(m_view, 0, 2, QStringLiteral("a"), true, QString()));
    QVERIFY(storedRows().isEmpty());
}

void TestEngineCell::customerShiftCellCoversEveryGroup_data()
{
    // The rows stored for Monday and S, what the customer-mode cell shows (every
    // employee of them), what the user chooses, and the rows afterwards.
    QTest::addColumn<InfoList>("before");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("after"); // "group|shift=staffs"
    QTest::addColumn<QStringList>("tips");
    const InfoList twoGroups{row(D, G, S, QStringLiteral("a")), row(D, QStringLiteral("H"), S, QStringLiteral("h"))};
    QTest::newRow("added beside the groups' rows")
        << twoGroups << "a\nh"
        << "a\nh\nb" << true << QStringList{"2024-01-01|G|S=a", "2024-01-01|H|S=h", "2024-01-01||S=b"} << QStringList();
    QTest::newRow("taken out of the row of its group")
        << twoGroups << "a\nh"
        << "a" << true << QStringList{"2024-01-01|G|S=a"} << QStringList();
    QTest::newRow("one replaced by another")
        << twoGroups << "a\nh"
        << "h\nc" << true << QStringList{"2024-01-01|H|S=h", "2024-01-01||S=c"} << QStringList();
    QTest::newRow("already in another group's row")
        << twoGroups << "h"
        << "h\na" << false << QStringList{"2024-01-01|G|S=a", "2024-01-01|H|S=h"}
        << QStringList{"0,0:Already assigned on that day"};
}

void TestEngineCell::customerShiftCellCoversEveryGroup()
{
    QFETCH(InfoList, before);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(bool, saved);
    QFETCH(QStringList, after);
    QFETCH(QStringList, tips);
    QVERIFY(getDatabase().insertScheduleInfo(before));
    ScheduleEngine *engine = makeEngine(1, {customerRow(S)});
    m_view.customerMode = true;
    QCOMPARE(engine->updateCellSchedule(m_view, 0, 0, chosen, true, shown), saved);
    QStringList rows;
    const QMap<QString, QString> stored = storedRows();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        rows.append(it.key() + QLatin1Char('=') + it.value());
    std::sort(after.begin(), after.end());
    QCOMPARE(rows, after);
    QCOMPARE(m_tips, tips);
}

void TestEngineCell::customerModeNeverBooksTwice()
{
    // In customer mode the by-employee view stores an employee under his group, the
    // by-schedule view under none; edits in both must never store one employee twice
    // for one date and shift, nor leave him on a shift he was taken off.
    ScheduleEngine *engine = makeEngine(0, {personRow(QStringLiteral("a")), customerRow(S)});
    m_view.customerMode = true;
    auto placements = [] {
        QMap<QString, int> count; // "date|shift|id" -> rows listing it
        const QMap<QString, QString> rows = storedRows();
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QStringList key = it.key().split(QLatin1Char('|'));
            for (const QString &id : it.value().split(QLatin1Char(';'), Qt::SkipEmptyParts))
                ++count[key.at(0) + QLatin1Char('|') + key.at(2) + QLatin1Char('|') + id];
        }
        return count;
    };

    // a ticks S in the by-employee view, then b is added in the by-schedule view, whose
    // cell shows a.
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("S"), true, QString()));
    m_view.type = ViewType::BySchedule;
    QVERIFY(engine->updateCellSchedule(m_view, 1, 0, QStringLiteral("a\nb"), true, QStringLiteral("a")));
    QCOMPARE(placements(),
             (QMap<QString, int>{{QStringLiteral("2024-01-01|S|a"), 1}, {QStringLiteral("2024-01-01|S|b"), 1}}));
    QCOMPARE(stored(D, G, S), QStringLiteral("a"));
    QCOMPARE(stored(D, QString(), S), QStringLiteral("b"));

    // b moves to T in the by-employee view: he leaves the row of no group he was put in.
    m_view.rows = {personRow(QStringLiteral("b")), customerRow(S)};
    m_view.type = ViewType::ByPerson;
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("T"), true, QStringLiteral("S")));
    QCOMPARE(placements(),
             (QMap<QString, int>{{QStringLiteral("2024-01-01|S|a"), 1}, {QStringLiteral("2024-01-01|T|b"), 1}}));
    // and back to S, with a cell that still shows nothing: still once.
    QVERIFY(engine->updateCellSchedule(m_view, 0, 0, QStringLiteral("S"), true, QString()));
    QCOMPARE(placements(),
             (QMap<QString, int>{{QStringLiteral("2024-01-01|S|a"), 1}, {QStringLiteral("2024-01-01|S|b"), 1}}));
    QCOMPARE(stored(D, G, S), QStringLiteral("a;b"));
    QVERIFY(m_tips.isEmpty());
}

QTEST_GUILESS_MAIN(TestEngineCell)
#include "tst_cell.moc"
