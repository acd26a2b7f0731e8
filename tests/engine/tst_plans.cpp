// Whole plans generated from a fresh start, one folder of tests/data/plans each:
// the plan as exchange files, case.ini with what is generated, optionally the
// rows stored before (existing.csv), and the schedule expected after it
// (expected.csv). The same plan and command after a fresh start must give the
// same schedule, and a change to the generation shows up here row by row.
//
// To write expected.csv anew after an intended change, run the test with
// KV_WRITE_EXPECTED=1 and read the differences before committing them.
#include "datastore/csvfile.h"
#include "tests/engine/enginefixture.h"

#include <QDir>
#include <QSettings>

using namespace fx;

namespace {
const QStringList kRowKeys{QStringLiteral("date"), QStringLiteral("groupname"), QStringLiteral("shiftname"),
                           QStringLiteral("staffs")};

QString plansFolder()
{
    return kvTestSourceDir() + QStringLiteral("/data/plans");
}

// Reads an optional exchange file of the case; a missing file is an empty list.
bool readPart(const QString &folder, const char *name, const QStringList &keys, InfoList &records)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!QFileInfo::exists(path))
        return true;
    return readCsvFile(records, keys, path);
}

// Every stored schedule row as a record, sorted by date, group and shift.
InfoList storedSchedule()
{
    InfoList rows;
    const QMap<QString, QString> stored = storedRows();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QStringList key = it.key().split(QLatin1Char('|'));
        rows.append(row(key.at(0), key.at(1), key.at(2), it.value()));
    }
    return rows;
}

QStringList lines(const InfoList &rows)
{
    QStringList out;
    for (const InfoMap &r : rows) {
        QStringList fields;
        for (const QString &key : kRowKeys)
            fields.append(r.getValue(key));
        out.append(fields.join(QLatin1Char(',')));
    }
    return out;
}
} // namespace

class TestEnginePlans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        QVERIFY2(!QDir(plansFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                 qPrintable(plansFolder()));
    }

    void generatedPlan_data()
    {
        QTest::addColumn<QString>("folder");
        const QDir plans(plansFolder());
        for (const QString &name : plans.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            QTest::newRow(qPrintable(name)) << plans.absoluteFilePath(name);
    }

    void generatedPlan()
    {
        QFETCH(QString, folder);
        QVERIFY(openEmptyPlan(QFileInfo(folder).fileName()));

        Plan plan;
        QVERIFY(readPart(folder, "groups.csv", SettingsCsvColumns::groups(), plan.groups));
        QVERIFY(readPart(folder, "employees.csv", SettingsCsvColumns::employees(), plan.staffs));
        QVERIFY(readPart(folder, "shifts.csv", SettingsCsvColumns::shifts(), plan.shifts));
        QVERIFY(readPart(folder, "permanentschedules.csv", SettingsCsvColumns::permanentSchedules(), plan.schedules));
        QVERIFY(readPart(folder, "holidays.csv", SettingsCsvColumns::holidays(), plan.holidays));
        QVERIFY(readPart(folder, "vacations.csv", SettingsCsvColumns::vacations(), plan.vacations));
        QVERIFY(readPart(folder, "locks.csv", SettingsCsvColumns::locks(), plan.locks));
        QVERIFY(readPart(folder, "existing.csv", kRowKeys, plan.rows));

        const QSettings settings(folder + QStringLiteral("/case.ini"), QSettings::IniFormat);
        // The exchange form has no column for a designated employee: "group|shift|id" entries.
        const QStringList designated = settings.value(QStringLiteral("generate/designated")).toStringList();
        for (const QString &entry : designated) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            QCOMPARE(parts.size(), 3);
            for (InfoMap &schedule : plan.schedules) {
                if (schedule.getValue(QStringLiteral("groupname")) == parts.at(0)
                    && schedule.getValue(QStringLiteral("shiftname")) == parts.at(1))
                    schedule.setValue(QStringLiteral("employee_name"), parts.at(2));
            }
        }
        QVERIFY(plan.save());
        QVERIFY(!getDatabase().permanentSchedules.isEmpty());

        const QDate first = QDate::fromString(settings.value(QStringLiteral("generate/first")).toString(),
                                              QStringLiteral("yyyy-MM-dd"));
        const int days = settings.value(QStringLiteral("generate/days")).toInt();
        QVERIFY(first.isValid() && days > 0);
        QVector<QDate> dates;
        for (int i = 0; i < days; ++i)
            dates.append(first.addDays(i));
        const QString group = settings.value(QStringLiteral("generate/group")).toString();

        ScheduleEngine::resetRandom();
        ScheduleEngine engine(getDatabase());
        ViewState view;
        view.customerMode = settings.value(QStringLiteral("generate/customerMode")).toBool();
        if (!group.isEmpty()) {
            view.scope = ViewScope(1);
            view.group = group;
        }
        QVERIFY(
            engine.autoCreateSchedule(view, dates, settings.value(QStringLiteral("generate/deleteExisting")).toBool()));
        const InfoList result = storedSchedule();

        const QString expectedPath = folder + QStringLiteral("/expected.csv");
        if (qEnvironmentVariableIntValue("KV_WRITE_EXPECTED") == 1)
            QVERIFY(writeCsvFile(result, kRowKeys, expectedPath));
        InfoList expected;
        QVERIFY2(readCsvFile(expected, kRowKeys, expectedPath), qPrintable(expectedPath));
        QCOMPARE(lines(result), lines(expected));
    }
};

QTEST_MAIN(TestEnginePlans)
#include "tst_plans.moc"
