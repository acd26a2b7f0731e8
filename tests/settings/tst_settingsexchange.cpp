// The Import and Export buttons of the settings dialog's four tables and three
// lists: what a file brings onto the screen, what an export writes, and the
// refusals and failures that leave the screen and the database as they were.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "settings/settings.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/settings/listsupport.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace ListSupport;
// Test data travels through QVariant, so the enum is registered with Qt's meta-type system.
// addColumn<RecordKind>() and QFETCH then carry a kind from a data row to its test.
Q_DECLARE_METATYPE(RecordKind)

namespace {

QString fixture(const QString &name)
{
    return kvTestSourceDir() + QStringLiteral("/data/exchange/") + name;
}

// The static counter makes each call return a path not yet handed out in this run, even for a
// repeated name: the first two calls in roundTrip() give 1-first.csv and 2-second.csv. A file
// found there later was therefore not left by an earlier row of the same run.
QString newPath(const QString &name)
{
    static int counter = 0;
    QDir().mkpath(kvTestHome() + QStringLiteral("/settingsexchange"));
    return QStringLiteral("%1/settingsexchange/%2-%3.csv").arg(kvTestHome()).arg(++counter).arg(name);
}

// Opened without QIODevice::Text, so "\r\n" reaches the comparisons unchanged. A file that cannot
// be opened yields a marker text, which then shows up in the failure output.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool isList(RecordKind kind)
{
    return kind == RecordKind::Holiday || kind == RecordKind::Vacation || kind == RecordKind::Lock;
}

// The object names follow two patterns. Tables append the action as given, so Group with "Import"
// gives btn_groupImport; lists put it first in lower case, so Holiday with "Import" gives
// btn_import_holiday. Callers must pass the action with a capital letter, or the table names will
// not match.
QByteArray buttonName(RecordKind kind, const char *action)
{
    switch (kind) {
    case RecordKind::Group:
        return QByteArray("btn_group") + action;
    case RecordKind::Staff:
        return QByteArray("btn_staff") + action;
    case RecordKind::Shift:
        return QByteArray("btn_shift") + action;
    case RecordKind::PermanentSchedule:
        return QByteArray("btn_permanentSchedule") + action;
    case RecordKind::Holiday:
        return "btn_" + QByteArray(action).toLower() + "_holiday";
    case RecordKind::Vacation:
        return "btn_" + QByteArray(action).toLower() + "_vacation";
    default:
        return "btn_" + QByteArray(action).toLower() + "_lock";
    }
}

// Brings the kind's tab to the front before pressing the button. Holidays and vacations share tab
// 4, the final alternative, so a kind missing from this chain would land there too.
void click(Settings &s, RecordKind kind, const char *action)
{
    s.setCurrentTab(kind == RecordKind::Group               ? 0
                    : kind == RecordKind::Staff             ? 1
                    : kind == RecordKind::Shift             ? 2
                    : kind == RecordKind::PermanentSchedule ? 3
                    : kind == RecordKind::Lock              ? 5
                                                            : 4);
    const QByteArray name = buttonName(kind, action);
    QTest::mouseClick(kvChild<QAbstractButton>(&s, name.constData()), Qt::LeftButton);
}

// Meant for the three list kinds. A table kind falls into the default branch and gets the lock
// list, so callers must sort out the kind first, as shown() does.
QListWidget *listOf(Settings &s, RecordKind kind)
{
    switch (kind) {
    case RecordKind::Holiday:
        return kvChild<QListWidget>(&s, "lst_holidays");
    case RecordKind::Vacation:
        return kvChild<QListWidget>(&s, "lst_vacations");
    default:
        return kvChild<QListWidget>(&s, "lst_lock");
    }
}

// Returns the dialog's own member rather than a copy, so the reference must not outlive the
// dialog. As with listOf(), a table kind would end up at the locks.
InfoList &recordsOf(Settings &s, RecordKind kind)
{
    switch (kind) {
    case RecordKind::Holiday:
        return s.holidays;
    case RecordKind::Vacation:
        return s.vacations;
    default:
        return s.locks;
    }
}

// What the kind's table or list shows, as records of its exchange columns:
// a table as read back (in its order), a list as its records and items.
QStringList shown(Settings &s, RecordKind kind)
{
    InfoList list;
    switch (kind) {
    case RecordKind::Group:
        s.readGroupTable(list);
        break;
    case RecordKind::Staff:
        s.readStaffTable(list);
        break;
    case RecordKind::Shift:
        s.readShiftTable(list);
        break;
    case RecordKind::PermanentSchedule:
        s.readPermanentScheduleTable(list);
        break;
    default:
        // Records come first, then the item texts, so two holidays give four strings. Comparing
        // the result checks the dialog's records and its list widget together, and it is empty
        // when both are.
        return fields(kind, recordsOf(s, kind)) + items(listOf(s, kind));
    }
    return fields(kind, list);
}

// Empties what the kind shows, as if the user had removed every row.
void clearShown(Settings &s, RecordKind kind)
{
    switch (kind) {
    case RecordKind::Group:
        s.fillGroupTable({});
        break;
    case RecordKind::Staff:
        s.fillStaffTable({});
        break;
    case RecordKind::Shift:
        s.fillShiftTable({});
        break;
    case RecordKind::PermanentSchedule:
        // The dialog keeps permanent schedules in this member as well as in the table, and
        // employee_name is read from here in importKeepsDesignatedEmployees(). Both are emptied so
        // that nothing of the old rows can reach a later import.
        s.permanentSchedules.clear();
        s.fillPermanentScheduleTable({});
        break;
    case RecordKind::Holiday:
        // The records and the items have to go together, because shown() joins the two.
        // roundTrip() checks that nothing is left before it imports.
        s.holidays.clear();
        s.fillHolidayList({}, false);
        break;
    case RecordKind::Vacation:
        s.vacations.clear();
        s.fillVacationList({}, false);
        break;
    default:
        s.locks.clear();
        s.fillLockList({}, false);
        break;
    }
}

// Takes the list by value, so the caller's order is untouched. Used where the set of stored rows
// matters and their order does not.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Adds one row per kind. The column name "kind" has to match the variable in QFETCH(RecordKind,
// kind), which looks the value up by that name.
void allKinds()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("groups") << RecordKind::Group;
    QTest::newRow("employees") << RecordKind::Staff;
    QTest::newRow("shifts") << RecordKind::Shift;
    QTest::newRow("permanent schedules") << RecordKind::PermanentSchedule;
    QTest::newRow("holidays") << RecordKind::Holiday;
    QTest::newRow("vacations") << RecordKind::Vacation;
    QTest::newRow("locks") << RecordKind::Lock;
}
} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test function and each
// of its data rows, so a row starts with a dialog of its own. A function ending in _data supplies
// the rows for the function it is named after.
class TestSettingsExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void importShows_data();
    void importShows();
    void importKeepsDesignatedEmployees();
    void importRefused_data();
    void importRefused();
    void exportFails_data();
    void exportFails();
    void exportWritesUnsavedEdits();
    void timesTravelInTheTwentyFourHourForm();
    void employeesWithoutGroupShowNone();

private:
    // Held by pointer so that a test can replace the dialog halfway, as
    // importKeepsDesignatedEmployees() does after changing the database.
    std::unique_ptr<Settings> dialog;
};

void TestSettingsExchange::initTestCase()
{
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
}

void TestSettingsExchange::init()
{
    dialog = openDialogOnStoredLists(QStringLiteral("settingsexchange"));
    // When init() fails, Qt Test skips the test function, so the tests may use the dialog without
    // checking the pointer.
    QVERIFY(dialog);
}

// Runs after a failed test as well, so the old dialog is gone before the next init() opens
// another.
void TestSettingsExchange::cleanup()
{
    dialog.reset();
}

void TestSettingsExchange::roundTrip_data()
{
    allKinds();
}

// Export, empty the table or list, import the file: the same records come
// back, a second export writes the same bytes, and Save stores what was stored.
void TestSettingsExchange::roundTrip()
{
    QFETCH(RecordKind, kind);
    const QStringList before = shown(*dialog, kind);
    const QStringList storedBefore = stored(kind);
    // With nothing shown at the start, the comparisons after the import would pass without proving
    // anything.
    QVERIFY(!before.isEmpty());
    const QString first = newPath(QStringLiteral("first"));
    const QString second = newPath(QStringLiteral("second"));

    PromptRecorder recorder;
    // The recorder hands out the names in the order of the file dialogs: the first export writes
    // this file, the import reads it back, and the second export writes another file to compare
    // with it.
    recorder.queueFileName(first);
    recorder.queueFileName(first);
    recorder.queueFileName(second);
    click(*dialog, kind, "Export");
    QVERIFY(QFile::exists(first));
    QCOMPARE(shown(*dialog, kind), before);
    clearShown(*dialog, kind);
    // Shows that the rows compared after the import really came from the file and were not left
    // over on the screen.
    QVERIFY(shown(*dialog, kind).isEmpty());
    click(*dialog, kind, "Import");
    QCOMPARE(shown(*dialog, kind), before);
    click(*dialog, kind, "Export");
    QCOMPARE(recorder.texts(), (QStringList{"Export", "Import", "Export"}));
    QCOMPARE(bytesOf(second), bytesOf(first));
    // Two exports and an import have run by now and the database must not have noticed. The Save
    // further down is the step that writes.
    QCOMPARE(stored(kind), storedBefore);

    // The fixture's shift "Eve's; DROP" is one that Save of the shift table refuses.
    if (kind == RecordKind::Shift)
        return;
    click(*dialog, kind, "Save");
    // Still the three file dialogs, so Save neither asked nor warned. The rows are then compared
    // sorted, since their order in the database is not what this test is about.
    QCOMPARE(recorder.texts().size(), 3);
    QCOMPARE(sorted(stored(kind)), sorted(storedBefore));
}

void TestSettingsExchange::importShows_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected"); // shown(): records, then a list's items
    QTest::addColumn<QStringList>("saved");    // a list's rows once saved

    QTest::newRow("groups") << RecordKind::Group << "groups.csv"
                            << QStringList{"Front Desk|FD|Main entrance", "Kitchen|K|"} << QStringList();
    // Covers commas, quotes and both kinds of line break inside a field. The records are expected
    // in the order readStaffTable() gives, e2, e1, e,3, which is not the order of the table rows:
    // employeesWithoutGroupShowNone() walks the same import as e1, e2, e,3.
    QTest::newRow("employees from a spreadsheet")
        << RecordKind::Staff << "spreadsheet-employees.csv"
        << QStringList{"Ann|Lee|e2|||", "Zoë|O'Brien|e1|Alpha|+1 555 010, ext. 2|said \"hi\"\nthen left",
                       "Bo|Smith, Jr.|e,3|Omega||two\r\nlines"}
        << QStringList();
    // The last schedule is a text with quotes and a trailing line break instead of seven numbers,
    // and it has to arrive unchanged.
    QTest::newRow("permanent schedules")
        << RecordKind::PermanentSchedule << "permanentschedules.csv"
        << QStringList{"Alpha|Day|2;2;2;2;2;1;1", "Alpha|Late|1;1;1;1;1;0;0",
                       "Omega|Day|<dt t=\"1\" sdt=\"2024-01-01\" edt=\"2024-12-31\" week=\"1;3\" dayweek=\"1\"/>\n"}
        << QStringList();
    // The fields are name, date, days, repeat and valid. After the import days and repeat read
    // "~", and Save stores 1 for both, while valid is 1 from the start and the item is checked.
    // The item shows 12-25 without the year, as for a holiday that repeats.
    QTest::newRow("holidays of name and date only")
        << RecordKind::Holiday << "holidays-name-date.csv"
        << QStringList{"Christmas|2024-12-25|~|~|1", "New Year|2025-01-01|~|~|1", "[x] 12-25 Christmas",
                       "[x] 01-01 New Year"}
        << QStringList{"Christmas|2024-12-25|1|1|1", "New Year|2025-01-01|1|1|1"};
    // "Old" has repeat 0, so its item shows the full date 2020-01-01; "Current" has repeat 1 and
    // shows 05-01. A blank valid leaves the item unchecked, stays blank in the record, and becomes
    // 0 once saved.
    QTest::newRow("holidays with valid") << RecordKind::Holiday << "holidays-valid.csv"
                                         << QStringList{"Old|2020-01-01|1|0|0",  "Current|2024-05-01|2|1|1",
                                                        "Blank|2024-06-01|1|1|", "[ ] 2020-01-01 Old",
                                                        "[x] 05-01 Current",     "[ ] 06-01 Blank"}
                                         << QStringList{"Old|2020-01-01|1|0|0", "Current|2024-05-01|2|1|1",
                                                        "Blank|2024-06-01|1|1|0"};
    QTest::newRow("vacations without valid") << RecordKind::Vacation << "vacations-no-valid.csv"
                                             << QStringList{"a1;a2|2024-07-01|14|1|summer", "[x] 2024-07-01 a1;a2"}
                                             << QStringList{"a1;a2|2024-07-01|14|1|summer"};
    QTest::newRow("locks without valid") << RecordKind::Lock << "locks-no-valid.csv"
                                         << QStringList{"o1|2024-03-20|1|cover", "[x] 2024-03-20 o1"}
                                         << QStringList{"o1|2024-03-20|1|cover"};
}

void TestSettingsExchange::importShows()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, saved);
    const QStringList storedBefore = stored(kind);
    PromptRecorder recorder;
    recorder.queueFileName(fixture(file));
    click(*dialog, kind, "Import");
    QCOMPARE(recorder.texts(), QStringList{"Import"});
    QCOMPARE(shown(*dialog, kind), expected);
    // Only Save stores.
    QCOMPARE(stored(kind), storedBefore);
    // For the table kinds the test ends here, and their "saved" column is an empty list that is
    // never compared.
    if (!isList(kind))
        return;
    click(*dialog, kind, "Save");
    QCOMPARE(recorder.texts(), QStringList{"Import"});
    // Compared unsorted, so Save must also store the rows in the order the import gave them.
    QCOMPARE(stored(kind), saved);
}

// The file holds no designated employees; the rows on screen keep theirs.
void TestSettingsExchange::importKeepsDesignatedEmployees()
{
    // The file brings Alpha/Day, Alpha/Late and Omega/Day. Of the two rows stored here, just
    // Alpha/Day agrees in both group and shift, so a2 stays. Omega/Late is not in the file and o1
    // goes with it; Omega/Day must not inherit o1 from the matching group alone.
    QVERIFY(getDatabase().savePermanentSchedule(
        {Fixture::schedule(QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("1;1;1;1;1;1;1"),
                           QStringLiteral("a2")),
         Fixture::schedule(QStringLiteral("Omega"), QStringLiteral("Late"), QStringLiteral("1;1;1;1;1;1;1"),
                           QStringLiteral("o1"))}));
    // The dialog from init() was opened before these rows were stored, so a new one is built to
    // read them.
    dialog = std::make_unique<Settings>(getDatabase());
    PromptRecorder recorder;
    recorder.queueFileName(fixture(QStringLiteral("permanentschedules.csv")));
    click(*dialog, RecordKind::PermanentSchedule, "Import");
    QStringList designated;
    // Read from the member because the records shown() builds for this kind hold group, shift and
    // schedule, but no employee.
    for (const InfoMap &m : dialog->permanentSchedules)
        designated << m.getValue(QStringLiteral("groupname")) + QLatin1Char('/')
                          + m.getValue(QStringLiteral("shiftname")) + QLatin1Char('=')
                          + m.getValue(QStringLiteral("employee_name"));
    QCOMPARE(designated, (QStringList{"Alpha/Day=a2", "Alpha/Late=", "Omega/Day="}));

    click(*dialog, RecordKind::PermanentSchedule, "Save");
    QCOMPARE(recorder.texts(), QStringList{"Import"});
    InfoList list;
    QVERIFY(getDatabase().getAllPermanentSchedule(list));
    QStringList storedDesignated;
    for (const InfoMap &m : list)
        storedDesignated << m.getValue(QStringLiteral("groupname")) + QLatin1Char('/')
                                + m.getValue(QStringLiteral("shiftname")) + QLatin1Char('=')
                                + m.getValue(QStringLiteral("employee_name"));
    QCOMPARE(sorted(storedDesignated), (QStringList{"Alpha/Day=a2", "Alpha/Late=", "Omega/Day="}));
}

void TestSettingsExchange::importRefused_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("answer"); // the file dialog's answer; empty: cancelled
    QTest::addColumn<QStringList>("prompts");
    // Two outcomes are told apart. A file that can be read but yields no records for the kind,
    // such as an empty one or one with a foreign header, counts as empty; a missing file or a
    // folder counts as a failed import.
    const QStringList empty{"Import", "The content is empty!"};
    const QStringList failed{"Import", "Import failed!"};
    const QVector<QPair<RecordKind, const char *>> kinds = {
        {RecordKind::Group, "groups"},     {RecordKind::Staff, "employees"},
        {RecordKind::Shift, "shifts"},     {RecordKind::PermanentSchedule, "permanent schedules"},
        {RecordKind::Holiday, "holidays"}, {RecordKind::Vacation, "vacations"},
        {RecordKind::Lock, "locks"}};
    for (const auto &kind : kinds) {
        const QByteArray name(kind.second);
        QTest::newRow(name + ", cancelled") << kind.first << QString() << QStringList{"Import"};
        QTest::newRow(name + ", no such file") << kind.first << kvTestHome() + "/missing.csv" << failed;
        QTest::newRow(name + ", a folder") << kind.first << kvTestHome() << failed;
        QTest::newRow(name + ", empty file") << kind.first << fixture("empty.csv") << empty;
        QTest::newRow(name + ", another kind's header") << kind.first << fixture("header-only.csv") << empty;
    }
    // These files hold good records, but of another kind. None of their rows may be taken over,
    // even where the kinds have a column in common, such as the date of locks and holidays.
    QTest::newRow("groups file on the employees") << RecordKind::Staff << fixture("groups.csv") << empty;
    QTest::newRow("employees file on the groups") << RecordKind::Group << fixture("spreadsheet-employees.csv") << empty;
    QTest::newRow("locks file on the holidays") << RecordKind::Holiday << fixture("locks-no-valid.csv") << empty;
    QTest::newRow("holidays file on the vacations") << RecordKind::Vacation << fixture("holidays-valid.csv") << empty;
}

void TestSettingsExchange::importRefused()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, answer);
    QFETCH(QStringList, prompts);
    const QStringList before = shown(*dialog, kind);
    const QStringList storedBefore = stored(kind);
    PromptRecorder recorder;
    // With no name queued, the recorder answers the file dialog as a user who cancels, and the
    // import must end without a further prompt.
    if (!answer.isEmpty())
        recorder.queueFileName(answer);
    click(*dialog, kind, "Import");
    QCOMPARE(recorder.texts(), prompts);
    QCOMPARE(recorder.entries.at(0).kind, PromptRecorder::OpenFile);
    if (prompts.size() > 1)
        QCOMPARE(recorder.entries.at(1).kind, PromptRecorder::Warning);
    // An import must not empty the table or list before it knows that the file has something to
    // show.
    QCOMPARE(shown(*dialog, kind), before);
    QCOMPARE(stored(kind), storedBefore);
}

void TestSettingsExchange::exportFails_data()
{
    allKinds();
}

void TestSettingsExchange::exportFails()
{
    QFETCH(RecordKind, kind);
    const QStringList before = shown(*dialog, kind);
    PromptRecorder recorder;
    // Nothing is queued yet, so this click is the cancelled one and leaves a single prompt. The
    // next two clicks name a folder and a path inside a folder that does not exist, and each adds
    // a file dialog and a warning.
    click(*dialog, kind, "Export"); // cancelled
    recorder.queueFileName(kvTestHome());
    click(*dialog, kind, "Export");
    recorder.queueFileName(kvTestHome() + QStringLiteral("/no/such/folder/out.csv"));
    click(*dialog, kind, "Export");
    QCOMPARE(recorder.texts(), (QStringList{"Export", "Export", "Export failed!", "Export", "Export failed!"}));
    QCOMPARE(recorder.entries.at(0).kind, PromptRecorder::SaveFile);
    // Entry 0 is the cancelled dialog and entry 1 the one answered with a folder, so entry 2 is
    // the first warning.
    QCOMPARE(recorder.entries.at(2).kind, PromptRecorder::Warning);
    QCOMPARE(shown(*dialog, kind), before);
}

// An export writes what is shown, also when it is not saved; a list in its own order.
void TestSettingsExchange::exportWritesUnsavedEdits()
{
    QListWidget *list = listOf(*dialog, RecordKind::Holiday);
    dialog->setCurrentTab(4);
    // Flips the check mark whatever it was, so the list is sure to differ from the database. The
    // expected lines below are built from dialog->holidays, which must already have followed the
    // item.
    list->item(1)->setCheckState(list->item(1)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    QStringList lines{QStringLiteral("name,date,days,repeat,valid")};
    // Turning each "|" into a comma gives the file's line as long as no holiday value holds a
    // comma, a quote or a "|" of its own.
    for (const InfoMap &m : dialog->holidays)
        lines << fields(RecordKind::Holiday, m).replace(QLatin1Char('|'), QLatin1Char(','));
    const QString path = newPath(QStringLiteral("holidays"));
    PromptRecorder recorder;
    recorder.queueFileName(path);
    click(*dialog, RecordKind::Holiday, "Export");
    // Compares the whole file: header, rows in the dialog's order, and "\r\n" after each line
    // including the last.
    QCOMPARE(QString::fromUtf8(bytesOf(path)), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Confirms that the exported edit was really unsaved; otherwise the comparison above would not
    // show where the export took its rows from.
    QVERIFY(sorted(stored(RecordKind::Holiday)) != sorted(fields(RecordKind::Holiday, dialog->holidays)));

    auto *groups = kvChild<QTableWidget>(dialog.get(), "groupTable");
    groups->item(0, 1)->setText(QStringLiteral("edited, not saved"));
    const QString groupPath = newPath(QStringLiteral("groups"));
    recorder.queueFileName(groupPath);
    click(*dialog, RecordKind::Group, "Export");
    // Looks for the text inside the file instead of comparing a line, because its comma makes the
    // field one that CSV puts in quotes.
    QVERIFY2(bytesOf(groupPath).contains("edited, not saved"), bytesOf(groupPath).constData());
}

// The 12-hour form is only how the table shows times: files hold "hh:mm".
void TestSettingsExchange::timesTravelInTheTwentyFourHourForm()
{
    // The test depends on the 12-hour form being active, since otherwise the table and the file
    // would show the same text and nothing would be converted.
    QVERIFY(!kvChild<QCheckBox>(dialog.get(), "ck_use24hour")->isChecked());
    auto *shifts = kvChild<QTableWidget>(dialog.get(), "shiftTable");
    QStringList starts;
    for (int row = 0; row < shifts->rowCount(); ++row)
        starts << shifts->item(row, 2)->text();
    QCOMPARE(starts, (QStringList{"08:00 AM", "04:00 PM", "06:00 PM"}));
    const QString path = newPath(QStringLiteral("shifts"));
    PromptRecorder recorder;
    recorder.queueFileName(path);
    click(*dialog, RecordKind::Shift, "Export");
    // The cell "04:00 PM" must be written as 16:00. The odd shift name goes out unquoted, as it
    // holds a semicolon and an apostrophe but no comma or double quote.
    QCOMPARE(QString::fromUtf8(bytesOf(path)), QStringLiteral("name,abbreviation,starttm,endtm\r\n"
                                                              "Day,D,08:00,16:00\r\n"
                                                              "Late,L,16:00,23:00\r\n"
                                                              "Eve's; DROP,E',18:00,22:00\r\n"));
    shifts->setRowCount(0);
    recorder.queueFileName(path);
    click(*dialog, RecordKind::Shift, "Import");
    starts.clear();
    for (int row = 0; row < shifts->rowCount(); ++row)
        starts << shifts->item(row, 2)->text() + QLatin1Char('-') + shifts->item(row, 3)->text();
    // Back from the file, 23:00 shows as 11:00 PM and 18:00 as 06:00 PM, so the import converts
    // both the start column 2 and the end column 3 for display.
    QCOMPARE(starts, (QStringList{"08:00 AM-04:00 PM", "04:00 PM-11:00 PM", "06:00 PM-10:00 PM"}));
    QCOMPARE(recorder.texts(), (QStringList{"Export", "Import"}));
}

void TestSettingsExchange::employeesWithoutGroupShowNone()
{
    PromptRecorder recorder;
    recorder.queueFileName(fixture(QStringLiteral("spreadsheet-employees.csv")));
    click(*dialog, RecordKind::Staff, "Import");
    auto *staff = kvChild<QTableWidget>(dialog.get(), "staffTable");
    QStringList groups;
    for (int row = 0; row < staff->rowCount(); ++row)
        groups << staff->item(row, 2)->text() + QLatin1Char('=') + staff->item(row, 3)->text();
    // "<None>" is a label for the cell alone. For the same file importShows_data() expects e2 with
    // an empty group, so reading the table must turn the label back into an empty value.
    QCOMPARE(groups, (QStringList{"e1=Alpha", "e2=<None>", "e,3=Omega"}));
}

// Supplies main() and runs the test class. The .moc file is included after it because a class with
// Q_OBJECT that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestSettingsExchange)
#include "tst_settingsexchange.moc"
