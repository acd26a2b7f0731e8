// The reports dialog driven through its widgets: defaults from the settings
// file, the group and person choosers, the input check and its messages, the
// PDF file dialog, the print and preview dialogs, margins and titles kept in
// config.ini, and the window's Reports button.
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"
#include "reports/reports.h"
#include "reports/reportsettings.h"
#include "tests/filefaults.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/testsupport.h"
#include "widgets/dialogrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QToolButton>

namespace {
// Drives a Reports dialog by setting its child widgets and clicking its buttons, then checks the
// messages, the files on disk, the stored settings and the text of the resulting PDFs. Before a
// test runs, init() opens a plan with one assigned row, clears the print and language settings and
// deletes the PDF named by m_pdf; cleanup() takes the dialog hook away. Modal windows are steered
// through two channels set up ahead of the click: PromptRecorder queues file names and records
// messages, and the function given to DialogRunner::setHook() receives the dialog and returns its
// result code. The free helpers set the inputs, read PDFs through pdfinfo and pdftotext, and
// prepare folders holding an older file.
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd"));
}

// Keeps the order of the entries, so a comparison with the result checks the sorting of a chooser
// as well as its content.
QStringList items(QComboBox *combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result.append(combo->itemText(i));
    return result;
}

// Five bytes are just enough for the PDF signature. A file that can't be opened gives an empty
// array, so a missing PDF fails the comparison in the caller.
QByteArray fileHead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(5);
}

// QToolButton::click() emits its signals before it returns, which is why callers can check prompts
// and files on the very next line. Hooks and queued file names have to be in place before this
// call.
void click(QObject *dialog, const char *button)
{
    kvChild<QToolButton>(dialog, button)->click();
}

// Chooses a kind, the dates and the group by its index.
void choose(Reports &dialog, int kind, const QDate &from, const QDate &to, int groupIndex)
{
    kvChild<QListWidget>(&dialog, "listWidget")->setCurrentRow(kind);
    kvChild<QDateEdit>(&dialog, "date_from")->setDate(from);
    kvChild<QDateEdit>(&dialog, "date_to")->setDate(to);
    // Index 0 is <All>, 1 is <None> and the groups follow from 2. The choice also refills the
    // person chooser, so a test that wants a certain person has to select it after choose().
    kvChild<QComboBox>(&dialog, "cmb_group")->setCurrentIndex(groupIndex);
}

// The text of one page (from 1) as pdftotext reads it, or the page count for page 0.
QString pdfText(const QString &path, int page)
{
    QProcess process;
    if (page == 0)
        process.start(QStringLiteral("pdfinfo"), {path});
    else
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), path, QStringLiteral("-")});
    // False covers a program that could not be started as well as one still running after a
    // minute. The empty result then reads as 0 pages through toInt(), or fails the search for an
    // expected text.
    if (!process.waitForFinished(60000))
        return QString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (page != 0)
        return out;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        // The label is six characters long, so mid(6) leaves the padding and the number: "Pages:
        // 4" becomes "4".
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed();
    }
    return QString();
}

// A folder of its own holding an earlier report under the name the next one goes to.
QString folderWithOldPdf(const QByteArray &old)
{
    // Counts across tests and data rows, so each call gets a new folder and a listing of it shows
    // only what the current test put there.
    static int counter = 0;
    const QString folder = QStringLiteral("%1/pdfs-%2").arg(kvTestHome()).arg(++counter);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/report.pdf"));
    // A short write counts as a failure too. The helper returns a value, so it can't use QVERIFY,
    // which leaves the function with a plain return; qFatal ends the run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return folder;
}

// Margins go through unit conversion inside the printer, so they are compared to within a
// hundredth of an inch and not for equality.
bool near(double a, double b)
{
    return qAbs(a - b) < 0.01;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data is not a test itself: it builds the rows for the slot with the same name,
// which then runs once per row. init() and cleanup() surround each of those runs.
class TestReportsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void defaults();
    void defaultRange_data();
    void defaultRange();
    void personChooser_data();
    void personChooser();
    void inputCheck_data();
    void inputCheck();
    void pdfFile();
    void pdfFileCancelled();
    void pdfOfEveryKind_data();
    void pdfOfEveryKind();
    void calendarOfGroupWithoutPlan();
    void nothingToPrint_data();
    void nothingToPrint();
    void failedQueryPrintsNothing();
    void unwritablePdf();
    void failedFileKeepsOldFile_data();
    void failedFileKeepsOldFile();
    void killedFileKeepsOldFile();
    void previewExportWritesWholeFile();
    void printDialog_data();
    void printDialog();
    void preview();
    void margins_data();
    void margins();
    void pdfSwitchKept();
    void titles_data();
    void titles();
    void settingsText();
    void deeplyNestedSettings();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void windowOpensReports();

private:
    // Set in init(), which also deletes the file, so a file found here later was written by the
    // running test.
    QString m_pdf;
};

void TestReportsDialog::initTestCase()
{
    Fixture::initEnvironment();
}

// Runs again for each data row, so a row can change groups, staff or settings without the next one
// seeing it.
void TestReportsDialog::init()
{
    Fixture::openPlan(QStringLiteral("reportsdialog"));
    // The only assigned row unless a test stores more. It lies in the week from 2024-03-11, which
    // most of the printing tests choose, and it puts two people on one shift.
    Fixture::storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a1;a2"));
    // Removing a group name from QSettings drops the keys beneath it as well. Tests such as
    // pdfFileCancelled() and defaults() count on no margins and no titles being stored at the
    // start.
    QSettings settings(getDataPath(ConfigFile), QSettings::IniFormat);
    settings.remove(QStringLiteral("print settings"));
    settings.remove(QStringLiteral("language"));
    m_pdf = kvTestHome() + QStringLiteral("/report.pdf");
    QFile::remove(m_pdf);
}

void TestReportsDialog::cleanup()
{
    // Hooks capture locals of the test by reference, so one left in place would write to variables
    // that no longer exist. It is done here because a failed check returns from the test early and
    // would skip a reset at its end.
    DialogRunner::setHook({});
}

// A new dialog with nothing stored: the first kind is selected, the PDF switch is off and the
// choosers offer the whole plan.
void TestReportsDialog::defaults()
{
    Reports dialog(getDatabase());
    auto *list = kvChild<QListWidget>(&dialog, "listWidget");
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(8)->text(), QStringLiteral("Employee Timesheet"));
    QVERIFY(!kvChild<QCheckBox>(&dialog, "ck_printPdf")->isChecked());
    QCOMPARE(items(kvChild<QComboBox>(&dialog, "cmb_group")),
             (QStringList{"<All>", "<None>", "Alpha", Fixture::NightGroup, "Omega"}));
    // With <All> in force the list also holds x1, who belongs to no group.
    QCOMPARE(items(kvChild<QComboBox>(&dialog, "cmb_person")), (QStringList{"a1", "a2", "a3", "n1", "n2", "o1", "x1"}));
    // There is one map per kind even when no titles are stored, so a kind can index the list
    // directly.
    QCOMPARE(dialog.reportSettings.size(), 12);
    for (const InfoMap &settings : dialog.reportSettings)
        QVERIFY(settings.isEmpty());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reports"));
}

// The range starts on the latest chosen weekday that is not after today, and ends cycleDays later.
// Both ends belong to it, so 7 days from 2024-03-11 reach 2024-03-18.
void TestReportsDialog::defaultRange_data()
{
    QTest::addColumn<QDate>("today");
    // Counts weekdays from Monday as 0, so 4 is Friday and 6 is Sunday; -1 starts the range at
    // today.
    QTest::addColumn<int>("showFromWeek");
    QTest::addColumn<int>("cycleDays");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("Monday before a Wednesday, eight dates")
        << day("2024-03-13") << 0 << 7 << day("2024-03-11") << day("2024-03-18");
    QTest::newRow("on a Monday itself") << day("2024-03-11") << 0 << 7 << day("2024-03-11") << day("2024-03-18");
    QTest::newRow("today") << day("2024-03-13") << -1 << 14 << day("2024-03-13") << day("2024-03-27");
    QTest::newRow("Sunday start on a Monday: the day before")
        << day("2024-03-11") << 6 << 7 << day("2024-03-10") << day("2024-03-17");
    // The latest Friday on or before Thursday the 14th is the 8th, and three days more give the
    // 11th: a short cycle can end before today.
    QTest::newRow("Friday start on a Thursday")
        << day("2024-03-14") << 4 << 3 << day("2024-03-08") << day("2024-03-11");
}

void TestReportsDialog::defaultRange()
{
    QFETCH(QDate, today);
    QFETCH(int, showFromWeek);
    QFETCH(int, cycleDays);
    // The date and the options come before the dialog, because its date fields are already filled
    // when the constructor returns.
    setToday(today);
    Fixture::setOptions(showFromWeek, cycleDays, QStringLiteral("1,2,3,4,5,6,7"));
    Reports dialog(getDatabase());
    QTEST(kvChild<QDateEdit>(&dialog, "date_from")->date(), "from");
    QTEST(kvChild<QDateEdit>(&dialog, "date_to")->date(), "to");
}

// Persons follow the group chooser: index 1 offers only those without a group, and a group offers
// only its own members.
void TestReportsDialog::personChooser_data()
{
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<QStringList>("persons");
    QTest::newRow("no group") << 1 << QStringList{"x1"};
    QTest::newRow("Alpha") << 2 << QStringList{"a1", "a2", "a3"};
    QTest::newRow("Night's Watch") << 3 << QStringList{"n1", "n2"};
    QTest::newRow("every group again") << 0 << QStringList{"a1", "a2", "a3", "n1", "n2", "o1", "x1"};
}

void TestReportsDialog::personChooser()
{
    QFETCH(int, groupIndex);
    Reports dialog(getDatabase());
    auto *group = kvChild<QComboBox>(&dialog, "cmb_group");
    // Goes to Omega first so that the next line is a real change. QComboBox emits no change signal
    // when the current index is set again, so the row for index 0 would otherwise test nothing.
    group->setCurrentIndex(4);
    group->setCurrentIndex(groupIndex);
    QTEST(items(kvChild<QComboBox>(&dialog, "cmb_person")), "persons");
}

void TestReportsDialog::inputCheck_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("noPerson");
    QTest::addColumn<QStringList>("messages");
    const QDate d = day("2024-03-11");
    const QStringList ok;
    const QStringList dates{QStringLiteral("The start date can not be earlier than the end date")};
    const QStringList person{QStringLiteral("Please select a person")};
    QTest::newRow("start after end") << 0 << d.addDays(1) << d << false << dates;
    QTest::newRow("equal dates pass") << 9 << d << d << false << ok;
    // Kind 1 needs a person and has none here, yet only the date message is expected: the check
    // stops at the first failure.
    QTest::newRow("dates first, then the person") << 1 << d.addDays(1) << d << true << dates;
    // This list and the next one together cover the kinds 0 to 11, so a new kind has to be added
    // to one of them.
    for (int kind : {1, 4, 6, 11})
        QTest::addRow("person kind %d without a person", kind) << kind << d << d << true << person;
    for (int kind : {0, 2, 3, 5, 7, 8, 9, 10})
        QTest::addRow("kind %d needs no person", kind) << kind << d << d << true << ok;
}

void TestReportsDialog::inputCheck()
{
    QFETCH(int, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, noPerson);
    // A group without employees leaves the person chooser empty.
    QVERIFY(getDatabase().saveGroupInfo({Fixture::group("Alpha", "A"), Fixture::group("Empty", "E")}));
    Reports dialog(getDatabase());
    // The saved list replaces the fixture's groups, so the chooser reads <All>, <None>, Alpha,
    // Empty: index 3 has no employees and index 2 has some.
    choose(dialog, kind, from, to, noPerson ? 3 : 2);
    QCOMPARE(kvChild<QComboBox>(&dialog, "cmb_person")->count() == 0, noPerson);
    PromptRecorder prompts;
    QFETCH(QStringList, messages);
    // checkInput() returns true exactly when it has shown no message.
    QCOMPARE(dialog.checkInput(), messages.isEmpty());
    QCOMPARE(prompts.texts(), messages);
    for (const PromptRecorder::Entry &entry : prompts.entries)
        QCOMPARE(entry.kind, PromptRecorder::Warning);

    // The commands stop at the same check without opening anything.
    int opened = 0;
    DialogRunner::setHook([&opened](QDialog &) {
        ++opened;
        return int(QDialog::Rejected);
    });
    // With the switch on, the print button asks for a file name and opens no print dialog, so the
    // preview is the only dialog the hook can count.
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    prompts.clear();
    click(&dialog, "btn_preview");
    click(&dialog, "btn_print");
    QCOMPARE(opened, messages.isEmpty() ? 1 : 0);
    // Valid input lets the print button get as far as its file prompt, which ends there because no
    // name is queued. Invalid input gives the same message twice, once per button.
    QCOMPARE(prompts.texts(), messages.isEmpty() ? QStringList{QStringLiteral("Print PDF File")} : messages + messages);
}

// The plain way to a PDF: one prompt for the name, no message afterwards, and a file with the PDF
// signature.
void TestReportsDialog::pdfFile()
{
    Reports dialog(getDatabase());
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 2);
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(m_pdf);
    click(&dialog, "btn_print");
    QCOMPARE(prompts.entries.size(), 1);
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::SaveFile);
    QCOMPARE(prompts.entries.first().text, QStringLiteral("Print PDF File"));
    QCOMPARE(fileHead(m_pdf), QByteArray("%PDF-"));
    QVERIFY(settingExists(SettingKeys::PageMargins));
    // Nothing was stored before, so the margins kept are the defaults the command printed with.
    // The rectangle carries left, top, right and bottom in its x, y, width and height.
    QCOMPARE(readSetting(SettingKeys::PageMargins).toRectF(), QRectF(0.2, 0.2, 0.2, 0.2));
}

void TestReportsDialog::pdfFileCancelled()
{
    Reports dialog(getDatabase());
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    // No file name is queued, which stands for a cancelled file dialog. The command then counts as
    // never started: no file is written and no margins are kept.
    PromptRecorder prompts;
    click(&dialog, "btn_print");
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Print PDF File")});
    QVERIFY(!QFile::exists(m_pdf));
    QVERIFY(!settingExists(SettingKeys::PageMargins));
}

// The page counts and texts rest on the rows that pdfOfEveryKind() stores: Alpha, the night group
// and x1 without a group have assignments in the week, and Omega has none. Reports over all groups
// put the people without a group first, then one page per group in chooser order.
void TestReportsDialog::pdfOfEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("pages");
    // "page|text that page shows|text it must not show"
    QTest::addColumn<QStringList>("checks");
    const QString nw = Fixture::NightGroup;
    // Four pages: x1 alone under a title without a group suffix, then Alpha, the night group and
    // Omega. The third field of a check shows that people of other groups don't slip onto a page.
    QTest::newRow("weekly: no group, then every group with employees")
        << 0 << "" << 4
        << QStringList{"1|Employee Weekly Report|Report-",
                       "1|x1|a1",
                       "2|Employee Weekly Report-Alpha|x1",
                       "2|a1|n1",
                       "2|a3|o1",
                       "3|Report-" + nw + "|a1",
                       "3|E'|D",
                       "4|Report-Omega|n1",
                       "4|o1|"};
    QTest::newRow("single weekly") << 1 << "a1" << 1
                                   << QStringList{"1|Single Employee Weekly Report-Alpha|a2", "1|a1|a3", "1|D|L"};
    // Omega has no assignment in the week and so no line to show. That leaves three pages, the
    // last one for the night group.
    QTest::newRow("weekly assignment: groups with lines, and x1 on a shift no schedule plans")
        << 2 << "" << 3
        << QStringList{"1|Schedule Assignment Weekly Report|Report-", "1|x1|a1",
                       "2|Schedule Assignment Weekly Report-Alpha|x1", "2|a2|n1", "3|E'|a1"};
    // The dates chosen are the 11th to the 17th, yet the page shows 03/01/2024: the monthly report
    // covers the month from its first day.
    QTest::newRow("monthly") << 3 << "" << 4 << QStringList{"2|Employee Monthly Report-Alpha|", "2|03/01/2024|"};
    QTest::newRow("single monthly") << 4 << "a3" << 1 << QStringList{"1|Single Employee Monthly Report-Alpha|a1"};
    QTest::newRow("calendar: every group with a plan or assignments, no empty page for Omega")
        << 5 << "" << 3
        << QStringList{"1|March 2024|", "2|Employee Calendar Report-Alpha|", "2|a2|",
                       "3|Employee Calendar Report-" + nw + "|Omega"};
    // A report on a single person takes the group in its title from that person, although the
    // group chooser stands on <All>.
    QTest::newRow("single calendar") << 6 << "n1" << 1 << QStringList{"1|Single Employee Calendar Report-" + nw + "|"};
    QTest::newRow("by date") << 7 << "" << 4 << QStringList{"2|Employee By Date Report-Alpha|", "2|a3|"};
    QTest::newRow("timesheet: groups with assigned rows")
        << 8 << "" << 3 << QStringList{"1|x1|a1", "2|a1|x1", "2|a2|n1", "2|08:00 AM|", "3|n1|a1"};
    // The stored value "a1;a2" comes out on the page joined as "a1 / a2".
    QTest::newRow("assignment list") << 9 << "" << 3 << QStringList{"2|a1 / a2|x1", "3|n1|"};
    QTest::newRow("work hours") << 10 << "" << 4 << QStringList{"2|Employee Work Hours Report-Alpha|", "2|a3|"};
    QTest::newRow("single work hours") << 11 << "a3" << 1
                                       << QStringList{"1|Single Employee Work Hours Report-Alpha|a1", "1|a3|"};
}

void TestReportsDialog::pdfOfEveryKind()
{
    QFETCH(int, kind);
    QFETCH(QString, person);
    // Together with the row from init() this gives Alpha two assigned days, the night group one
    // and the people without a group one.
    Fixture::storeRow(QStringLiteral("2024-03-12"), QStringLiteral("Alpha"), QStringLiteral("Late"),
                      QStringLiteral("a3"));
    Fixture::storeRow(QStringLiteral("2024-03-13"), Fixture::NightGroup, Fixture::EveShift, QStringLiteral("n1"));
    Fixture::storeRow(QStringLiteral("2024-03-14"), QString(), QStringLiteral("Day"), QStringLiteral("x1"));
    Reports dialog(getDatabase());
    choose(dialog, kind, day("2024-03-11"), day("2024-03-17"), 0);
    auto *persons = kvChild<QComboBox>(&dialog, "cmb_person");
    // Comes after choose(), which sets the group and with it the entries of this chooser. Rows
    // without a person leave the selection as it is.
    if (!person.isEmpty())
        persons->setCurrentIndex(persons->findText(person));
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(m_pdf);
    click(&dialog, "btn_print");
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Print PDF File")});
    QTEST(pdfText(m_pdf, 0).toInt(), "pages");
    QFETCH(QStringList, checks);
    for (const QString &check : checks) {
        // A check such as "4|o1|" still splits into three parts, the last one empty, so the
        // accesses below stay in range.
        const QStringList parts = check.split(QLatin1Char('|'));
        const QString text = pdfText(m_pdf, parts.at(0).toInt());
        // This also guards the check for absent text: a page that could not be read is empty and
        // fails here, where it would pass the test for missing words.
        QVERIFY2(text.contains(parts.at(1)), qPrintable(check + QStringLiteral("\n") + text));
        if (!parts.at(2).isEmpty())
            QVERIFY2(!text.contains(parts.at(2)), qPrintable(check + QStringLiteral("\n") + text));
    }
}

void TestReportsDialog::calendarOfGroupWithoutPlan()
{
    // Chosen on its own, a group with neither a plan nor assignments still gets its calendar page.
    Reports dialog(getDatabase());
    // Index 4 is Omega. With <All> the same report leaves Omega out, as the calendar row in
    // pdfOfEveryKind_data() shows.
    choose(dialog, 5, day("2024-03-11"), day("2024-03-17"), 4);
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(m_pdf);
    click(&dialog, "btn_print");
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Print PDF File")});
    QCOMPARE(pdfText(m_pdf, 0), QStringLiteral("1"));
    QVERIFY(pdfText(m_pdf, 1).contains(QStringLiteral("Employee Calendar Report-Omega")));
}

// Three ways to an empty report: no rows in the dates, no rows for the group, and no employees in
// the group.
void TestReportsDialog::nothingToPrint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("groupIndex");
    QTest::newRow("timesheet of a week without assigned rows") << 8 << 0;
    QTest::newRow("assignment list of a group without rows") << 9 << 4;
    // Index 5 is the group Empty, which nothingToPrint() adds behind the fixture's three.
    QTest::newRow("weekly of a group without employees") << 0 << 5;
}

void TestReportsDialog::nothingToPrint()
{
    QFETCH(int, kind);
    QFETCH(int, groupIndex);
    QVERIFY(getDatabase().saveGroupInfo({Fixture::group("Alpha", "A"), Fixture::group(Fixture::NightGroup, "N"),
                                         Fixture::group("Omega", "O"), Fixture::group("Empty", "E")}));
    Reports dialog(getDatabase());
    // The April week lies clear of the row stored by init(), which is what makes the timesheet
    // empty.
    choose(dialog, kind, day("2024-04-01"), day("2024-04-07"), groupIndex);
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(m_pdf);
    click(&dialog, "btn_print");
    // The file name is asked for first and the report is found empty afterwards, hence two entries
    // in this order and no file.
    QCOMPARE(prompts.texts(), (QStringList{"Print PDF File", "There is nothing to print for this choice."}));
    QCOMPARE(prompts.entries.last().kind, PromptRecorder::Information);
    QVERIFY(!QFile::exists(m_pdf));
}

void TestReportsDialog::failedQueryPrintsNothing()
{
    Reports dialog(getDatabase());
    choose(dialog, 8, day("2024-03-11"), day("2024-03-17"), 0);
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(m_pdf);
    // Switched on only around the click, so the dialog itself is built from readable data. It goes
    // off again before the checks, since a failed check returns at once and would leave the fault
    // on for later tests.
    Fixture::failScheduleReads(true);
    click(&dialog, "btn_print");
    Fixture::failScheduleReads(false);
    // A failed read must not pass for an empty report, so the warning is expected here and not the
    // text about nothing to print.
    QCOMPARE(prompts.texts(), (QStringList{"Print PDF File", "Print failed"}));
    QCOMPARE(prompts.entries.last().kind, PromptRecorder::Warning);
    QVERIFY(!QFile::exists(m_pdf));
}

void TestReportsDialog::unwritablePdf()
{
    Reports dialog(getDatabase());
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 2);
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(kvTestHome() + QStringLiteral("/no such folder/report.pdf"));
    click(&dialog, "btn_print");
    QCOMPARE(prompts.texts(), (QStringList{"Print PDF File", "Print failed"}));
    // The margins of a started command are kept all the same.
    QVERIFY(settingExists(SettingKeys::PageMargins));
}

// The failure is tried in each way a report can reach a file, because those ways start from
// different buttons and printers.
void TestReportsDialog::failedFileKeepsOldFile_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("room"); // bytes the disk takes before it is full
    QTest::newRow("PDF file, disk full at once") << "pdf" << 0;
    QTest::newRow("PDF file, disk full in the middle") << "pdf" << 8 * 1024;
    QTest::newRow("file of the print dialog") << "print dialog" << 8 * 1024;
    QTest::newRow("export of the preview dialog") << "preview" << 8 * 1024;
}

// A disk that fills up while a report is written to a file: "Print failed", and the file that
// was there stays byte for byte, with nothing written beside it.
void TestReportsDialog::failedFileKeepsOldFile()
{
    QFETCH(QString, way);
    QFETCH(int, room);
    const QByteArray old("%PDF-1.4 an earlier report that must stay as it is\n");
    const QString folder = folderWithOldPdf(old);
    const QString target = folder + QStringLiteral("/report.pdf");
    Reports dialog(getDatabase());
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 2);
    PromptRecorder prompts;
    QStringList expected{QStringLiteral("Print failed")};
    if (way == QLatin1String("pdf")) {
        kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
        prompts.queueFileName(target);
        expected.prepend(QStringLiteral("Print PDF File"));
        // Made last, so only the writing of the report meets the limit. It ends with this branch,
        // before the folder is inspected.
        FullDisk full(room);
        click(&dialog, "btn_print");
    } else if (way == QLatin1String("print dialog")) {
        // Stands in for a user who picks a PDF file inside the print dialog. No file prompt
        // appears this way, so "Print failed" is the only message expected.
        DialogRunner::setHook([&](QDialog &shown) {
            auto *print = qobject_cast<QPrintDialog *>(&shown);
            if (!print)
                return int(QDialog::Rejected);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(target);
            return int(QDialog::Accepted);
        });
        FullDisk full(room);
        click(&dialog, "btn_print");
    } else {
        // What the preview dialog's own print button does with a PDF printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        FullDisk full(room);
        // Calls the rendering directly with a printer of the test's own, without a preview window.
        dialog.printPreview(&printer);
        // The caller's printer has to come back with the chosen name even after a failure.
        QCOMPARE(printer.outputFileName(), target);
    }
    QCOMPARE(prompts.texts(), expected);
    QCOMPARE(prompts.entries.last().kind, PromptRecorder::Warning);
    QCOMPARE(kvFileBytes(target), old);
    // A single entry means that no partly written file was left beside the old one.
    QCOMPARE(kvFolderEntries(folder), QStringList{"report.pdf"});
}

// A kill while the report is written never leaves a broken PDF under the chosen name; the next
// report to that name removes what the killed one left.
void TestReportsDialog::killedFileKeepsOldFile()
{
    const QByteArray old("%PDF-1.4 an earlier report that must stay as it is\n");
    const QString folder = folderWithOldPdf(old);
    const QString target = folder + QStringLiteral("/report.pdf");
    Reports dialog(getDatabase());
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 2);
    kvChild<QCheckBox>(&dialog, "ck_printPdf")->setChecked(true);
    PromptRecorder prompts;
    prompts.queueFileName(target);
    // The test itself outlives the kill and goes on to inspect the folder. The limit of 8 KiB lets
    // part of the report reach the disk before the kill comes.
    QVERIFY(kvKilledWhileWriting(8 * 1024, [&] { click(&dialog, "btn_print"); }));
    QCOMPARE(kvFileBytes(target), old);
    // The unfinished report sits under a hidden name of its own, so the chosen name still leads to
    // the old file.
    QCOMPARE(kvFolderEntries(folder), (QStringList{".report.pdf.kelvarro-part", "report.pdf"}));

    prompts.clear();
    prompts.queueFileName(target);
    click(&dialog, "btn_print");
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Print PDF File")});
    // The leftover part file is gone, and the checks below show that the target now holds the new
    // report.
    QCOMPARE(kvFolderEntries(folder), QStringList{"report.pdf"});
    // Larger than the limit the kill came at, so that kill was in the middle of the report.
    QVERIFY(QFileInfo(target).size() > 8 * 1024);
    QCOMPARE(pdfText(target, 0), QStringLiteral("1"));
    QVERIFY(pdfText(target, 1).contains(QStringLiteral("Employee Weekly")));
}

// The same direct call as in failedFileKeepsOldFile(), with room on the disk: the three old bytes
// are replaced by a readable one-page PDF and no message appears.
void TestReportsDialog::previewExportWritesWholeFile()
{
    const QString folder = folderWithOldPdf("old");
    const QString target = folder + QStringLiteral("/report.pdf");
    Reports dialog(getDatabase());
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 2);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    PromptRecorder prompts;
    dialog.printPreview(&printer);
    QVERIFY(prompts.texts().isEmpty());
    QCOMPARE(printer.outputFileName(), target);
    QCOMPARE(kvFolderEntries(folder), QStringList{"report.pdf"});
    QCOMPARE(pdfText(target, 0), QStringLiteral("1"));
}

void TestReportsDialog::printDialog_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("printed") << true;
    QTest::newRow("cancelled") << false;
}

void TestReportsDialog::printDialog()
{
    QFETCH(bool, accepted);
    Reports dialog(getDatabase());
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 2);
    QString title;
    bool selection = false;
    const QString pdf = m_pdf;
    // The file name is set in both rows. Should a cancelled dialog print all the same, the PDF
    // would turn up under m_pdf and fail the check below.
    DialogRunner::setHook([&](QDialog &shown) {
        auto *print = qobject_cast<QPrintDialog *>(&shown);
        if (!print)
            return int(QDialog::Rejected);
        title = print->windowTitle();
        selection = print->testOption(QAbstractPrintDialog::PrintSelection);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    PromptRecorder prompts;
    click(&dialog, "btn_print");
    QCOMPARE(title, QStringLiteral("Print:"));
    QVERIFY(selection);
    QVERIFY(prompts.texts().isEmpty());
    QCOMPARE(QFile::exists(m_pdf), accepted);
    // Margins are kept once the dialog is accepted; cancelling leaves the settings untouched.
    QCOMPARE(settingExists(SettingKeys::PageMargins), accepted);
}

void TestReportsDialog::preview()
{
    Reports dialog(getDatabase());
    // Alpha and Night's Watch: two pages.
    QVERIFY(getDatabase().saveStaffInfo({Fixture::staff("a1", "Alpha"), Fixture::staff("n1", Fixture::NightGroup)}));
    // The dialog was built while the plan still had all its staff. Two pages therefore also show
    // that the report reads the employees when the command runs.
    choose(dialog, 0, day("2024-03-11"), day("2024-03-17"), 0);
    QString title;
    bool maximized = false;
    bool widgetKnown = false;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    int page = 0;
    int pages = 0;
    int pagesAgain = 0;
    bool toolBarShowsWidth = false;
    // The hook copies what it sees into locals, because the preview is gone once the click
    // returns. QCOMPARE can't be used inside, as it returns without a value.
    DialogRunner::setHook([&](QDialog &shown) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(&shown);
        if (!preview)
            return int(QDialog::Rejected);
        title = preview->windowTitle();
        maximized = preview->windowState() & Qt::WindowMaximized;
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        // The dialog has to know the widget before the preview runs, since its delayed zoom works
        // on it.
        widgetKnown = widget && dialog.previewWidget == widget;
        // The hook takes the place of running the dialog, so it has to show the window itself.
        preview->show();
        // The zoom follows a moment after the preview is shown.
        (void)QTest::qWaitFor([widget] { return widget->zoomMode() == QPrintPreviewWidget::FitToWidth; });
        zoom = widget->zoomMode();
        // The tool bar button belongs to Qt's own preview dialog and is found by object name. It
        // has to agree with the zoom mode.
        auto *fitWidth = preview->findChild<QAction *>(QStringLiteral("fitWidthAction"));
        toolBarShowsWidth = fitWidth && fitWidth->isChecked();
        page = widget->currentPage();
        pages = widget->pageCount();
        // Every request renders the whole report afresh.
        widget->updatePreview();
        // A render that added to the earlier pages would give four here, not two.
        pagesAgain = widget->pageCount();
        preview->hide();
        return int(QDialog::Accepted);
    });
    click(&dialog, "btn_preview");
    QCOMPARE(title, QStringLiteral("Print Preview:"));
    QVERIFY(maximized);
    QVERIFY(widgetKnown);
    QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
    QVERIFY(toolBarShowsWidth);
    QCOMPARE(page, 1);
    QCOMPARE(pages, 2);
    QCOMPARE(pagesAgain, 2);
    // The dialog keeps nothing of a preview that is gone.
    QVERIFY(dialog.previewWidget.isNull());
    QVERIFY(settingExists(SettingKeys::PageMargins));

    // A preview closed before its zoom timer fires leaves the timer nothing to touch.
    DialogRunner::setHook([](QDialog &shown) {
        shown.show();
        return int(QDialog::Accepted);
    });
    click(&dialog, "btn_preview");
    QVERIFY(dialog.previewWidget.isNull());
    // Leaves a pending zoom timer time to fire after its preview is gone; a stale pointer would be
    // used at this point.
    QTest::qWait(300);
    QVERIFY(dialog.previewWidget.isNull());

    // A double click on a kind opens the preview as well.
    int opened = 0;
    DialogRunner::setHook([&opened](QDialog &shown) {
        // Counts preview dialogs only, so another window opened by mistake would not satisfy the
        // check.
        opened += qobject_cast<QPrintPreviewDialog *>(&shown) ? 1 : 0;
        return int(QDialog::Rejected);
    });
    auto *list = kvChild<QListWidget>(&dialog, "listWidget");
    // Emits the list's signal by name with the index of row 3, which saves showing the window and
    // aiming real mouse events.
    QMetaObject::invokeMethod(list, "doubleClicked", Q_ARG(QModelIndex, list->model()->index(3, 0)));
    QCOMPARE(opened, 1);
}

// The rectangle is only a carrier for four numbers in inches: x is left, y is top, width is right
// and height is bottom.
void TestReportsDialog::margins_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QRectF>("applied");
    QTest::newRow("none stored: a fifth of an inch") << QVariant() << QRectF(0.2, 0.2, 0.2, 0.2);
    QTest::newRow("left, top, right, bottom") << QVariant(QRectF(0.5, 1.0, 0.5, 1.0)) << QRectF(0.5, 1.0, 0.5, 1.0);
    QTest::newRow("uneven") << QVariant(QRectF(0.1, 0.3, 0.7, 0.9)) << QRectF(0.1, 0.3, 0.7, 0.9);
    // A text converts to a null rectangle, which gives margins of zero. That differs from a
    // missing setting, which gives 0.2 on each side.
    QTest::newRow("no rectangle: none") << QVariant(QStringLiteral("wide")) << QRectF(0, 0, 0, 0);
}

void TestReportsDialog::margins()
{
    QFETCH(QVariant, stored);
    QFETCH(QRectF, applied);
    // An invalid variant means that the key stays absent, the case where the defaults apply.
    if (stored.isValid())
        writeSetting(SettingKeys::PageMargins, stored);
    Reports dialog(getDatabase());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    dialog.loadPageMargins(&printer);
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Inch);
    QVERIFY2(near(m.left(), applied.x()) && near(m.top(), applied.y()) && near(m.right(), applied.width())
                 && near(m.bottom(), applied.height()),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())));

    // Margins changed in a page setup are what the next command uses.
    printer.setPageMargins(QMarginsF(0.5, 1.0, 0.25, 0.75), QPageLayout::Inch);
    dialog.savePageMargins(&printer);
    const QRectF saved = readSetting(SettingKeys::PageMargins).toRectF();
    QVERIFY(near(saved.x(), 0.5) && near(saved.y(), 1.0) && near(saved.width(), 0.25) && near(saved.height(), 0.75));
}

void TestReportsDialog::pdfSwitchKept()
{
    {
        // The inner scope destroys the first dialog before the second one is built, so the switch
        // can only come back through the settings.
        Reports dialog(getDatabase());
        auto *box = kvChild<QCheckBox>(&dialog, "ck_printPdf");
        // click() acts like a user and emits clicked() as well as the state change, which
        // setChecked() would not.
        box->click();
        QVERIFY(box->isChecked());
    }
    QCOMPARE(readSetting(SettingKeys::PrintPdf).toBool(), true);
    Reports again(getDatabase());
    auto *box = kvChild<QCheckBox>(&again, "ck_printPdf");
    QVERIFY(box->isChecked());
    box->click();
    // The dialog is still open here, so the switch is stored on the click and not on closing.
    QCOMPARE(readSetting(SettingKeys::PrintPdf).toBool(), false);
}

void TestReportsDialog::titles_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// Changes one title and one detail switch in the settings dialog. Accepting must reach the stored
// text, the maps in memory and the page setup alike; cancelling must reach none of them.
void TestReportsDialog::titles()
{
    QFETCH(bool, accepted);
    // The setting is XML in which an element named type plus the kind number carries that kind's
    // values as attributes: type4 fills the map at index 4.
    writeSetting(SettingKeys::PrintConfigure, QStringLiteral("<report><type4 title=\"Month of one\"/></report>"));
    Reports dialog(getDatabase());
    QString shownTitle;
    int offered = 0;
    DialogRunner::setHook([&](QDialog &shown) {
        auto *settings = qobject_cast<ReportSettings *>(&shown);
        if (!settings)
            return int(QDialog::Rejected);
        offered = kvChild<QComboBox>(settings, "comboBox")->count();
        shownTitle = kvChild<QLineEdit>(settings, "ed_title4")->text();
        kvChild<QLineEdit>(settings, "ed_title0")->setText(QStringLiteral("Staff room"));
        kvChild<QCheckBox>(settings, "ck_printDetail10")->setChecked(true);
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    click(&dialog, "btn_settings");
    // The settings dialog offers ten entries, fewer than the twelve kinds that have a map.
    QCOMPARE(offered, 10);
    QCOMPARE(shownTitle, QStringLiteral("Month of one"));

    const QString stored = readSetting(SettingKeys::PrintConfigure).toString();
    QCOMPARE(stored.contains(QLatin1String("Staff room")), accepted);
    // A title the user did not touch has to survive the rewriting of the whole text.
    QVERIFY(stored.contains(QLatin1String("Month of one")));
    QCOMPARE(dialog.reportSettings.at(0).getValue("title"), accepted ? QStringLiteral("Staff room") : QString());
    QCOMPARE(dialog.reportSettings.at(10).getValue("printDetail"), accepted ? QStringLiteral("1") : QString());
    QCOMPARE(dialog.reportSettings.at(4).getValue("title"), QStringLiteral("Month of one"));

    // What the pages are drawn with.
    kvChild<QListWidget>(&dialog, "listWidget")->setCurrentRow(10);
    // pageSetup() reads the row selected at the moment of the call, so the row is set before each
    // use.
    const ReportPageSetup setup = dialog.pageSetup();
    QCOMPARE(setup.kind, 10);
    QCOMPARE(setup.printDetail, accepted);
    QCOMPARE(setup.reportName, QStringLiteral("Employee Work Hours"));
    kvChild<QListWidget>(&dialog, "listWidget")->setCurrentRow(0);
    QCOMPARE(dialog.pageSetup().title, accepted ? QStringLiteral("Staff room") : QString());

    // The next dialog reads the same.
    Reports next(getDatabase());
    // Compares the maps changed in memory with those read back from the settings, so saving and
    // loading have to agree.
    QCOMPARE(next.reportSettings, dialog.reportSettings);
}

void TestReportsDialog::settingsText()
{
    Reports dialog(getDatabase());
    // Shows what the reader accepts: the name of the root doesn't matter, unknown attributes are
    // kept, and of two elements for the same kind the first one counts.
    dialog.loadReportSettings(QStringLiteral("<x><type3 title=\"Only\" more=\"1\"/><type3 title=\"second\"/></x>"));
    QCOMPARE(dialog.reportSettings.size(), 12);
    for (int kind = 0; kind < 12; ++kind) {
        if (kind == 3) {
            QCOMPARE(dialog.reportSettings.at(kind).getValue("title"), QStringLiteral("Only"));
            QCOMPARE(dialog.reportSettings.at(kind).getValue("more"), QStringLiteral("1"));
        } else {
            QVERIFY(dialog.reportSettings.at(kind).isEmpty());
        }
    }
    // Text that can't be parsed gives twelve empty maps. The title loaded just before is gone, so
    // a load replaces the old values and does not merge with them.
    dialog.loadReportSettings(QStringLiteral("not xml"));
    QCOMPARE(dialog.reportSettings, InfoList(12));
}

// Text that is well formed but nested 100000 levels deep, enough to exhaust the stack of a reader
// that calls itself for each level. The dialog has to open and fall back to its defaults.
void TestReportsDialog::deeplyNestedSettings()
{
    QString text = QStringLiteral("<report><type0 title=\"Deep\"/><type10 printDetail=\"1\">");
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("<x>");
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("</x>");
    text += QStringLiteral("</type10></report>");
    writeSetting(SettingKeys::PrintConfigure, text);

    Reports dialog(getDatabase());
    QCOMPARE(dialog.reportSettings.size(), 12);
    // All or nothing: the title for kind 0 stands before the deep part and is still not taken
    // over.
    for (const InfoMap &settings : dialog.reportSettings)
        QVERIFY(settings.isEmpty());
    QCOMPARE(dialog.pageSetup().title, QString());
    kvChild<QListWidget>(&dialog, "listWidget")->setCurrentRow(10);
    QVERIFY(!dialog.pageSetup().printDetail);

    // The titles dialog opens on the defaults as well.
    QString shownTitle = QStringLiteral("unset");
    // Starts at the opposite of the expected value, as does the title above, so the test fails if
    // the hook never sees the dialog.
    bool detail = true;
    DialogRunner::setHook([&](QDialog &shown) {
        auto *settings = qobject_cast<ReportSettings *>(&shown);
        if (!settings)
            return int(QDialog::Rejected);
        shownTitle = kvChild<QLineEdit>(settings, "ed_title0")->text();
        detail = kvChild<QCheckBox>(settings, "ck_printDetail10")->isChecked();
        return int(QDialog::Rejected);
    });
    click(&dialog, "btn_settings");
    QCOMPARE(shownTitle, QString());
    QVERIFY(!detail);
}

// Pairs the stored language number with the month name its locale must give.
void TestReportsDialog::interfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("march");
    QTest::newRow("English") << 1 << "March";
    QTest::newRow("German") << 2 << QString::fromUtf8("März");
    QTest::newRow("French") << 3 << QString::fromUtf8("mars");
    QTest::newRow("Polish") << 5 << QString::fromUtf8("marzec");
    QTest::newRow("Traditional Chinese") << 10 << QString::fromUtf8("3月");
}

void TestReportsDialog::interfaceLanguage()
{
    QFETCH(int, language);
    writeSetting(SettingKeys::Language, language);
    Reports dialog(getDatabase());
    // The standalone form is the one used without a day. In Polish it differs from the form in a
    // date: marzec, not marca.
    QTEST(dialog.pageSetup().locale.standaloneMonthName(3), "march");
}

void TestReportsDialog::windowOpensReports()
{
    for (bool customer : {false, true}) {
        // The options are set before the window is built, once for each customer mode.
        Fixture::setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"), customer);
        ZentorraMain w(getDatabase());
        QStringList opened;
        DialogRunner::setHook([&opened](QDialog &shown) {
            // Notes only windows that really are a Reports dialog. The flag is written as a digit,
            // giving "Reports 0" or "Reports 1".
            if (auto *reports = qobject_cast<Reports *>(&shown))
                opened.append(QStringLiteral("%1 %2").arg(shown.objectName()).arg(reports->customerMode));
            return int(QDialog::Rejected);
        });
        // The tool bar button and the menu action each have to open the dialog once, hence two
        // equal entries.
        kvChild<QToolButton>(w.toolBar, "btn_reports")->click();
        kvChild<QAction>(&w, "actionReports")->trigger();
        const QString expected = QStringLiteral("Reports %1").arg(customer);
        QCOMPARE(opened, (QStringList{expected, expected}));
        // The list captured by the hook ends with this pass of the loop, so the hook goes first.
        DialogRunner::setHook({});
    }
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestReportsDialog)
#include "tst_reportsdialog.moc"
