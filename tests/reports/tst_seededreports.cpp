// The seeded plan with a generated month, each of the twelve reports written to
// PDF through the reports dialog as the user would, then read back: every
// assignment on paper, the pages numbered, nothing off the paper or overlapping.
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"
#include "reports/reports.h"
#include "tests/reports/pdfreadback.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPrinter>
#include <QtTest>

namespace {
// Both ends count, so the range is 30 days long, the cycle length set in initTestCase; the two
// have to change together.
const QDate From(2026, 3, 2);
const QDate To(2026, 3, 31);

// The employees assigned in the rows of [from, to], one entry per assignment.
} // namespace

class TestSeededReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKind_data();
    void everyKind();

private:
    // Takes the PDFs and is deleted with the test object, so files meant to outlive the run are
    // copied out in everyKind.
    QTemporaryDir m_dir;
};

// Generates the plan once for the twelve data rows, which only read it. The settings are written
// before CycleOptions::stored() reads them, and the cycle dates are updated before generation is
// given them.
void TestSeededReports::initTestCase()
{
    kvInitTestEnvironment();
    setToday(QDate(2026, 3, 2));
    writeSetting(SettingKeys::ShowFromWeek, -1);
    writeSetting(SettingKeys::CycleDays, 30);
    writeSetting(SettingKeys::WorkWeek, QStringLiteral("1,2,3,4,5,6,7"));
    QString path = kvNewDatabasePath(QStringLiteral("seeded"));
    QVERIFY(getDatabase().openDatabase(path));
    QVERIFY(!getDatabase().staffs.isEmpty());
    ScheduleEngine engine(getDatabase());
    ViewState view;
    view.currentDate = From;
    view.type = ViewType::ByPerson;
    view.scope = ViewScope::AllGroups;
    engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    QCOMPARE(engine.cycleDates().first(), From);
    QCOMPARE(engine.cycleDates().last(), To);
    QVERIFY(engine.autoCreateSchedule(view, engine.cycleDates(), true));
    // An empty plan would let the later counts agree as 0 with 0, so a well filled one is required
    // first.
    QVERIFY(storedAssignments(From, To).size() > 100);
}

void TestSeededReports::everyKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The position in this array is both the row of the dialog's report list and the kind number
    // that everyKind branches on, so the order has to follow the dialog.
    const char *names[] = {"Employee Weekly",          "Single Employee Weekly",  "Schedule Assignment Weekly",
                           "Employee Monthly",         "Single Employee Monthly", "Employee Calendar",
                           "Single Employee Calendar", "Employee By Date",        "Employee Timesheet",
                           "Schedule Assignment",      "Employee Work Hours",     "Single Employee Work Hours"};
    for (int kind = 0; kind < 12; ++kind)
        QTest::addRow("%d %s", kind, names[kind]) << kind << QString::fromLatin1(names[kind]);
}

void TestSeededReports::everyKind()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    Reports dialog(getDatabase());
    kvChild<QListWidget>(&dialog, "listWidget")->setCurrentRow(kind);
    kvChild<QDateEdit>(&dialog, "date_from")->setDate(From);
    kvChild<QDateEdit>(&dialog, "date_to")->setDate(To);
    kvChild<QComboBox>(&dialog, "cmb_group")->setCurrentIndex(0);
    QComboBox *person = kvChild<QComboBox>(&dialog, "cmb_person");
    // findText gives -1 for an unknown entry, which leaves no current text; the comparison below
    // then ends the test before anything is printed.
    person->setCurrentIndex(person->findText(QStringLiteral("E002")));
    QCOMPARE(person->currentText(), QStringLiteral("E002"));

    const QString file = m_dir.filePath(QStringLiteral("kind%1.pdf").arg(kind));
    {
        // The printer exists only inside this block, so it is already destroyed when the file is
        // copied and read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch);
        dialog.printPreview(&printer);
    }
    const QString keepDir = qEnvironmentVariable("KV_KEEP_REPORTS");
    if (!keepDir.isEmpty()) {
        // QFile::copy does not overwrite, so the copy of an earlier run is removed first.
        QFile::remove(keepDir + QStringLiteral("/seeded-kind%1.pdf").arg(kind));
        QFile::copy(file, keepDir + QStringLiteral("/seeded-kind%1.pdf").arg(kind));
    }
    const Rendered r = readBack(file);
    QVERIFY(r.ok);
    QVERIFY(r.pages >= 1);
    QVERIFY2(r.pageText.at(0).contains(name + QStringLiteral(" Report")), qPrintable(r.pageText.at(0)));
    // Pages count from 1 here but from 0 in pageText; the last line of page 3 has to be just "3".
    for (int p = 1; p <= r.pages; ++p)
        QCOMPARE(r.lastLine(p), QString::number(p));
    QCOMPARE(layoutFault(r), QString());

    // Every assignment of the range once on paper, where the kind lists them one by one.
    if (kind == 8) {
        // d runs from 0 to 29 and each day is searched as text such as "03-02", one hit for each
        // assignment on that day.
        int lines = 0;
        for (int d = 0; d <= From.daysTo(To); ++d)
            lines += r.countAll(From.addDays(d).toString(QStringLiteral("MM-dd")));
        QCOMPARE(lines, int(storedAssignments(From, To).size()));
    }
    if (kind == 9 || kind == 8 || kind == 10) {
        for (const InfoMap &staff : getDatabase().staffs) {
            const QString id = staff.getValue(QStringLiteral("id"));
            const int assigned = int(storedAssignments(From, To, id).size());
            // For an employee with five stored assignments, kind 8 must show the id five times,
            // kind 10 once, and kind 9 at least once.
            if (kind == 8)
                QCOMPARE(r.countAll(id), assigned);
            if (kind == 10)
                QCOMPARE(r.countAll(id), 1);
            if (kind == 9)
                QVERIFY(assigned == 0 || r.countAll(id) > 0);
        }
    }
    // These kinds list an employee once whether or not anything is assigned.
    if (kind == 0 || kind == 3 || kind == 7) {
        for (const InfoMap &staff : getDatabase().staffs)
            QCOMPARE(r.countAll(staff.getValue(QStringLiteral("id"))), 1);
    }
    if (kind == 11) {
        QCOMPARE(r.countAll(QStringLiteral("E002")), 1);
        QCOMPARE(r.countAll(QStringLiteral("E001")), 0);
    }
}

QTEST_MAIN(TestSeededReports)
#include "tst_seededreports.moc"
