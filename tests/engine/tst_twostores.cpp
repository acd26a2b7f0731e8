// The engine on a store of its own while the program's store is open on another
// plan: every command reads and writes the plan of the store it was given, and
// leaves the other plan's file byte for byte as it was.
#include "tests/engine/enginefixture.h"

#include "datastore/prompt.h"

#include <QFile>

using namespace fx;

namespace {
const QString G = QStringLiteral("G");
const QString S = QStringLiteral("S");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A plan of one group and shift needing one employee a day, with a week of rows.
Plan weekPlan(const QString &first, const QString &second)
{
    Plan plan;
    plan.groups = {group(G)};
    plan.staffs = {staff(first, G), staff(second, G)};
    plan.shifts = {shift(S)};
    plan.schedules = {schedule(G, S, QStringLiteral("1;1;1;1;1;1;1"))};
    for (int day = 1; day <= 7; ++day)
        plan.rows.append(row(t(QDate(2024, 1, day)), G, S, day % 2 ? first : second));
    return plan;
}

// "date|group|shift" -> staffs of the rows from first to last.
QMap<QString, QString> rowsBetween(const ScheduleDatabase &db, const QDate &first, const QDate &last)
{
    QMap<QString, QString> out;
    const QMap<QString, QString> all = storedRows(db);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QDate date = d(it.key().left(10).toLatin1().constData());
        if (date >= first && date <= last)
            out.insert(it.key(), it.value());
    }
    return out;
}
} // namespace

class TestEngineTwoStores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvInitTestEnvironment(); }
    void commandsKeepToTheirStore_data();
    void commandsKeepToTheirStore();
};

void TestEngineTwoStores::commandsKeepToTheirStore_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"generate", "cell change", "clear", "copy", "check", "repair"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void TestEngineTwoStores::commandsKeepToTheirStore()
{
    QFETCH(QString, command);
    // The program's plan: employees a1 and a2.
    QVERIFY(openEmptyPlan(QStringLiteral("program")));
    QVERIFY(weekPlan(QStringLiteral("a1"), QStringLiteral("a2")).save());
    const QString programPath = getDatabase().databaseName();

    // The engine's plan: b1, b2, and on the 3rd an employee it does not know.
    PromptRecorder quiet;
    ScheduleDatabase second;
    QVERIFY(openEmptyPlan(QStringLiteral("second"), second));
    Plan plan = weekPlan(QStringLiteral("b1"), QStringLiteral("b2"));
    plan.rows[2] = row(t(QDate(2024, 1, 3)), G, S, QStringLiteral("zz"));
    QVERIFY(plan.save(second));
    const QByteArray programBytes = fileBytes(programPath);
    const QMap<QString, QString> programRows = storedRows();

    ScheduleEngine engine(second);
    QString tip;
    engine.setShowCellTip([&](int, int, const QString &text) { tip = text; });
    ViewState view;
    view.currentDate = d("2024-01-01");
    const QDate week = d("2024-01-01");
    if (command == QLatin1String("generate")) {
        ScheduleEngine::resetRandom();
        QVERIFY(engine.autoCreateSchedule(view, days(d("2024-01-08"), 7), true));
        const QMap<QString, QString> made = rowsBetween(second, d("2024-01-08"), d("2024-01-14"));
        QCOMPARE(made.size(), 7);
        for (const QString &staffs : made)
            QVERIFY2(staffs == QLatin1String("b1") || staffs == QLatin1String("b2"), qPrintable(staffs));
    } else if (command == QLatin1String("cell change")) {
        engine.setCycleDates({d("2024-01-15")});
        view.type = ViewType::ByPerson;
        InfoMap person; // the table row of b1
        person.setValue(QStringLiteral("type"), QStringLiteral("personview"));
        person.setValue(QStringLiteral("groupname"), G);
        person.setValue(QStringLiteral("id"), QStringLiteral("b1"));
        view.rows = {person};
        QVERIFY(engine.updateCellSchedule(view, 0, 0, S, true, QString()));
        QCOMPARE(tip, QString());
        QCOMPARE(stored(QStringLiteral("2024-01-15"), G, S), QStringLiteral("<no row>")); // not in the program's plan
        QCOMPARE(storedRows(second).value(QStringLiteral("2024-01-15|G|S")), QStringLiteral("b1"));
    } else if (command == QLatin1String("clear")) {
        QVERIFY(engine.clearSchedule(view, week, week.addDays(6)).ok());
        QVERIFY(storedRows(second).isEmpty());
    } else if (command == QLatin1String("copy")) {
        QVERIFY(engine.copySchedule(view, week, week.addDays(14), 7, false).ok());
        QCOMPARE(rowsBetween(second, d("2024-01-15"), d("2024-01-21")).value(QStringLiteral("2024-01-15|G|S")),
                 QStringLiteral("b1"));
        QCOMPARE(rowsBetween(second, d("2024-01-15"), d("2024-01-21")).size(), 7);
    } else if (command == QLatin1String("check")) {
        engine.setCycleDates(days(week, 7));
        const RepairResult check = engine.checkCycle(view);
        QVERIFY(check.ok());
        QCOMPARE(check.problems.size(), 1);
        QVERIFY2(check.problems.first().contains(QLatin1String("Employee [zz] doesn't exist")),
                 qPrintable(check.problems.first()));
    } else if (command == QLatin1String("repair")) {
        engine.setCycleDates(days(week, 7));
        QVERIFY(engine.repairSchedule(view).ok());
        QCOMPARE(storedRows(second).value(QStringLiteral("2024-01-03|G|S")), QString());
    }
    QCOMPARE(fileBytes(programPath), programBytes);
    QCOMPARE(storedRows(), programRows);
    QCOMPARE(getDatabase().databaseName(), programPath);
}

QTEST_MAIN(TestEngineTwoStores)
#include "tst_twostores.moc"
