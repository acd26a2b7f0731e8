// CSV import and export of the seven kinds of master data: the files written,
// what an import hands back to show, and the refusals and failures that must
// leave what is shown as it was.
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "settings/recordexchange.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

using Fields = QMap<QString, QString>;
using Records = QList<Fields>;
// QFETCH and addColumn carry these types through QVariant, which needs them declared as metatypes.
Q_DECLARE_METATYPE(RecordKind)
Q_DECLARE_METATYPE(RecordExchange::Outcome)
Q_DECLARE_METATYPE(Records)

namespace {
using RecordExchange::Outcome;

// Sets just the keys given, so a key missing from the braces stays absent in the record, which the
// tests keep apart from an empty value.
InfoMap record(const Fields &values)
{
    InfoMap m;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m.setValue(it.key(), it.value());
    return m;
}

InfoList records(const Records &list)
{
    InfoList result;
    for (const Fields &values : list)
        result.append(record(values));
    return result;
}

// Turns the records into ordinary maps, so that a comparison covers every key of each record,
// extra ones included, and the order of the records.
Records plain(const InfoList &list)
{
    Records result;
    for (const InfoMap &m : list)
        result.append(m.toMap());
    return result;
}

// The keys a file of the kind carries.
Records exchanged(RecordKind kind, const InfoList &list)
{
    // Keys outside the kind's columns, such as "infotype", are dropped, because a file cannot
    // bring them back.
    const QStringList columns = RecordTables::table(kind).csvColumns;
    Records result;
    for (const InfoMap &m : list) {
        Fields values;
        for (const QString &key : columns) {
            // An absent key stays absent here, although the export writes it as an empty field;
            // data compared after a round trip therefore has to name each column.
            if (m.contains(key))
                values.insert(key, m.getValue(key));
        }
        result.append(values);
    }
    return result;
}

// The files under data/exchange are read from the source tree and only ever imported.
QString fixture(const QString &name)
{
    return kvTestSourceDir() + QStringLiteral("/data/exchange/") + name;
}

QString newPath(const QString &name)
{
    // The counter runs on through the whole program, so two calls with the same name still give
    // different files, such as 1-staff.csv and 2-staff.csv, and no test reads what another one
    // wrote.
    static int counter = 0;
    QDir().mkpath(kvTestHome() + QStringLiteral("/exchange"));
    return QStringLiteral("%1/exchange/%2-%3.csv").arg(kvTestHome()).arg(++counter).arg(name);
}

// Returns a marker instead of nothing when the file cannot be opened, so a missing file is not
// mistaken for an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What the permanent schedule table shows: rows with their designated employees.
const Records ShownSchedules{
    {{"infotype", "permanentschedule"},
     {"groupname", "Alpha"},
     {"shiftname", "Day"},
     {"daystaffnum", "1;1;1;1;1;1;1"},
     {"employee_name", "a1"}},
    {{"infotype", "permanentschedule"},
     {"groupname", "Alpha"},
     {"shiftname", "Late"},
     {"daystaffnum", "0;0;0;0;0;0;0"},
     {"employee_name", "a3"}},
    {{"infotype", "permanentschedule"},
     {"groupname", "Omega"},
     {"shiftname", "Late"},
     {"daystaffnum", "1;1;1;1;1;1;1"},
     {"employee_name", "o1"}},
};
} // namespace

// The test functions share the plan opened in initTestCase. Only storedPlanComesBackUnchanged
// saves to it; the others either work on lists of their own or check that the store was left
// alone.
class TestExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileDialogs();
    void exportWritesTheExchangeForm();
    void roundTrip_data();
    void roundTrip();
    void storedPlanComesBackUnchanged();
    void importFixtures_data();
    void importFixtures();
    void importCannotRead_data();
    void importCannotRead();
    void importCommand_data();
    void importCommand();
    void exportCommand_data();
    void exportCommand();
};

void TestExchange::initTestCase()
{
    // The environment has to be set up before the plan is opened, and the plan before a test asks
    // getDatabase() for records.
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
    Fixture::openPlan(QStringLiteral("exchange"));
}

void TestExchange::fileDialogs()
{
    QCOMPARE(RecordExchange::folder(), getDataPath(SettingDatas));
    // The folder has to exist already when it is handed to a file dialog as its starting place.
    QVERIFY(QDir(RecordExchange::folder()).exists());
    QCOMPARE(RecordExchange::importCaption(), QStringLiteral("Import"));
    QCOMPARE(RecordExchange::exportCaption(), QStringLiteral("Export"));
    QCOMPARE(RecordExchange::fileFilter(), QStringLiteral("CSV File(*.csv)"));

    // While the recorder lives it answers the file dialogs from its queue, in the order queued:
    // the first path goes to the import question, the second to the export question. The entries
    // then tell which sort of dialog was asked and under which caption.
    PromptRecorder prompts;
    prompts.queueFileName(QStringLiteral("/some/in.csv"));
    prompts.queueFileName(QStringLiteral("/some/out.csv"));
    QCOMPARE(RecordExchange::askImportPath(nullptr), QStringLiteral("/some/in.csv"));
    QCOMPARE(RecordExchange::askExportPath(nullptr), QStringLiteral("/some/out.csv"));
    QCOMPARE(prompts.entries.size(), 2);
    QCOMPARE(prompts.entries.at(0).kind, PromptRecorder::OpenFile);
    QCOMPARE(prompts.entries.at(0).text, QStringLiteral("Import"));
    QCOMPARE(prompts.entries.at(1).kind, PromptRecorder::SaveFile);
    QCOMPARE(prompts.entries.at(1).text, QStringLiteral("Export"));
}

// The kind's columns in their order, CR LF line ends, no "infotype", an empty
// field for a missing key, and quotes only around values that need them.
void TestExchange::exportWritesTheExchangeForm()
{
    // The first record has its keys out of column order and carries an "infotype"; the second
    // lacks four of the six columns. Between them they cover reordering, dropping and filling up.
    const InfoList staff = records({
        {{"infotype", "staff"},
         {"id", "e1"},
         {"fname", "Zoë"},
         {"lname", "O'Brien"},
         {"groupname", "Alpha"},
         {"phonenum", "555, ext. 2"},
         {"note", "said \"hi\"\nthen left"}},
        {{"id", "e2"}, {"fname", "Ann"}},
    });
    const QString path = newPath(QStringLiteral("staff"));
    QCOMPARE(RecordExchange::exportFile(RecordKind::Staff, staff, path), Outcome::Done);
    // The comma and the inner quotes force quoting, with the quotes doubled, while the apostrophe
    // in O'Brien does not. The line feed inside the note stays a bare LF although rows end in CR
    // LF. The second record gives "Ann,,e2,,,": six fields, four of them empty.
    QCOMPARE(bytesOf(path), QByteArray("fname,lname,id,groupname,phonenum,note\r\n"
                                       "Zo\xC3\xAB,O'Brien,e1,Alpha,\"555, ext. 2\",\"said \"\"hi\"\"\nthen left\"\r\n"
                                       "Ann,,e2,,,\r\n"));
}

void TestExchange::roundTrip_data()
{
    // Each record names all the columns of its kind, empty ones too, because a missing key would
    // come back as an empty value and fail the comparison. The values hold what a CSV reader can
    // trip over: commas, quotes, line breaks inside a field, padding blanks and letters outside
    // ASCII.
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<Records>("shown");

    QTest::newRow("groups")
        << RecordKind::Group
        << Records{{{"infotype", "group"},
                    {"name", "Front, Desk"},
                    {"abbreviation", "F\"D"},
                    {"note", "line one\r\nline two"}},
                   {{"infotype", "group"}, {"name", "Kitchen"}, {"abbreviation", ""}, {"note", "\"quoted\" start"}}};
    QTest::newRow("employees") << RecordKind::Staff
                               << Records{{{"id", "e1"},
                                           {"fname", "Zoë"},
                                           {"lname", "O'Brien; ' OR '1'='1"},
                                           {"groupname", ""},
                                           {"phonenum", "+1 (555) 010"},
                                           {"note", "a,b,c"}},
                                          {{"id", "e2"},
                                           {"fname", "  padded  "},
                                           {"lname", "Åström"},
                                           {"groupname", "Alpha"},
                                           {"phonenum", ""},
                                           {"note", "x\n"}}};
    QTest::newRow("shifts")
        << RecordKind::Shift
        << Records{{{"name", "Early, short"}, {"abbreviation", "E"}, {"starttm", "06:00"}, {"endtm", "10:30"}},
                   {{"name", "Night"}, {"abbreviation", "N"}, {"starttm", "22:00"}, {"endtm", "06:00"}}};
    // daystaffnum takes two forms, seven numbers joined by semicolons or a piece of markup with
    // quotes and a closing line feed. Both have to pass through the file as plain text.
    QTest::newRow("permanent schedules")
        << RecordKind::PermanentSchedule
        << Records{
               {{"groupname", "Alpha"},
                {"shiftname", "Day"},
                {"daystaffnum", "2;2;2;2;2;1;1"},
                {"employee_name", "a1"}},
               {{"groupname", "Night's Watch"},
                {"shiftname", "Eve's; DROP"},
                {"daystaffnum", "<dt t=\"1\" sdt=\"2024-01-01\" edt=\"2024-12-31\" week=\"1;3\" dayweek=\"1;5\"/>\n"},
                {"employee_name", ""}}};
    QTest::newRow("holidays")
        << RecordKind::Holiday
        << Records{{{"name", "Christmas"}, {"date", "2024-12-25"}, {"days", "2"}, {"repeat", "1"}, {"valid", "1"}},
                   {{"name", "Fair, \"big\""}, {"date", "2024-09-02"}, {"days", "3"}, {"repeat", "0"}, {"valid", "0"}}};
    QTest::newRow("vacations")
        << RecordKind::Vacation
        << Records{{{"staffids", "a1;a2"},
                    {"date", "2024-07-01"},
                    {"days", "14"},
                    {"note", "summer,\nsouth"},
                    {"valid", "1"}},
                   {{"staffids", "o1"}, {"date", "2024-08-01"}, {"days", "1"}, {"note", ""}, {"valid", "0"}}};
    QTest::newRow("locks")
        << RecordKind::Lock
        << Records{{{"staffids", "o1"}, {"date", "2024-03-20"}, {"note", "cover, \"early\""}, {"valid", "1"}},
                   {{"staffids", "a2"}, {"date", "2024-03-21"}, {"note", ""}, {"valid", "0"}}};
}

// Export then import gives back what was shown, in the same order; permanent
// schedules keep their designated employees though the file does not carry them.
void TestExchange::roundTrip()
{
    QFETCH(RecordKind, kind);
    QFETCH(Records, shown);
    // The same list is exported and then handed to the import as what is shown, so the import can
    // take from it what the file leaves out.
    const InfoList list = records(shown);
    const QString path = newPath(QStringLiteral("roundtrip"));
    QCOMPARE(RecordExchange::exportFile(kind, list, path), Outcome::Done);
    const RecordExchange::ImportResult result = RecordExchange::importFile(kind, path, list);
    QCOMPARE(result.outcome, Outcome::Done);
    // The expectation is cut down to the columns of the file first. For permanent schedules the
    // employee is then put back row by row, which works because the order of the rows is kept; the
    // second row gets its empty employee_name back as well.
    Records expected = exchanged(kind, list);
    if (kind == RecordKind::PermanentSchedule) {
        for (int i = 0; i < expected.size(); ++i)
            expected[i].insert(QStringLiteral("employee_name"), shown.at(i).value(QStringLiteral("employee_name")));
    }
    QCOMPARE(plain(result.records), expected);
}

// Every kind of a stored plan exported, imported and saved comes back as it was.
void TestExchange::storedPlanComesBackUnchanged()
{
    // The three employee lists and the groups come from the fixture's plan; the kinds saved here
    // get values with commas, quotes, line breaks and the fixture's special group and shift names.
    ScheduleDatabase &store = getDatabase();
    QVERIFY(store.savePermanentSchedule({Fixture::schedule(QStringLiteral("Alpha"), QStringLiteral("Day"),
                                                           QStringLiteral("1;1;1;1;1;1;1"), QStringLiteral("a2")),
                                         Fixture::schedule(Fixture::NightGroup, Fixture::EveShift,
                                                           QStringLiteral("1;1;1;1;1;0;0"), QStringLiteral("n1"))}));
    InfoMap christmas = Fixture::holiday(QStringLiteral("Christmas, Day"), QStringLiteral("2024-12-25"), 2);
    // The value is set by hand so that one stored holiday repeats and the other stays as the
    // fixture makes it.
    christmas.setValue(QStringLiteral("repeat"), QStringLiteral("1"));
    QVERIFY(store.saveHolidayInfo({christmas, Fixture::holiday(QStringLiteral("Fair"), QStringLiteral("2024-09-02"))}));
    QVERIFY(store.saveVacationInfo(records(
        {{{"staffids", "a1;n2"}, {"date", "2024-07-01"}, {"days", "14"}, {"note", "summer \"south\""}, {"valid", "1"}},
         {{"staffids", "o1"}, {"date", "2024-08-01"}, {"days", "1"}, {"note", ""}, {"valid", "0"}}})));
    QVERIFY(store.saveLockEmployee(
        records({{{"staffids", "x1"}, {"date", "2024-03-20"}, {"note", "cover,\nearly"}, {"valid", "1"}}})));

    // Walks the program's own table list, so a kind added there with exchange columns is covered
    // without a change here.
    for (const RecordTable *table : RecordTables::all()) {
        // A kind without exchange columns has no file form and is skipped.
        if (table->csvColumns.isEmpty())
            continue;
        InfoList before;
        QVERIFY(store.load(table->kind, before));
        // An empty list would come back unchanged whatever the code did, so each kind must hold at
        // least one record.
        QVERIFY2(!before.isEmpty(), qPrintable(table->name));
        const QString path = newPath(table->name);
        QCOMPARE(RecordExchange::exportFile(table->kind, before, path), Outcome::Done);
        // The records loaded before are passed as those shown; the designated employees of the
        // permanent schedules come from them.
        const RecordExchange::ImportResult result = RecordExchange::importFile(table->kind, path, before);
        QCOMPARE(result.outcome, Outcome::Done);
        QVERIFY(store.save(table->kind, result.records));
        InfoList after;
        QVERIFY(store.load(table->kind, after));
        // The whole stored records are compared, not just the exchanged columns, so a key lost on
        // the way through the file shows up here.
        QCOMPARE(plain(after), plain(before));
    }
}

void TestExchange::importFixtures_data()
{
    // Rows that expect Outcome::Empty also expect no records, because the caller must not be
    // handed part of a file it is told to refuse.
    QTest::addColumn<QString>("file");
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Records>("expected");

    // The expected first key is "fname" without a byte-order mark stuck to it; otherwise the first
    // column would not be recognised. The id "e,3" shows that a key value may hold the separator
    // too.
    QTest::newRow("spreadsheet file: byte-order mark, quoted header, CR LF, quoted fields")
        << "spreadsheet-employees.csv" << RecordKind::Staff << Outcome::Done
        << Records{
               {{"fname", "Zoë"},
                {"lname", "O'Brien"},
                {"id", "e1"},
                {"groupname", "Alpha"},
                {"phonenum", "+1 555 010, ext. 2"},
                {"note", "said \"hi\"\nthen left"}},
               {{"fname", "Ann"}, {"lname", "Lee"}, {"id", "e2"}, {"groupname", ""}, {"phonenum", ""}, {"note", ""}},
               {{"fname", "Bo"},
                {"lname", "Smith, Jr."},
                {"id", "e,3"},
                {"groupname", "Omega"},
                {"phonenum", ""},
                {"note", "two\r\nlines"}}};
    QTest::newRow("groups file") << "groups.csv" << RecordKind::Group << Outcome::Done
                                 << Records{{{"name", "Front Desk"}, {"abbreviation", "FD"}, {"note", "Main entrance"}},
                                            {{"name", "Kitchen"}, {"abbreviation", "K"}, {"note", ""}}};
    // Without their key column the records could not be told apart: refused.
    QTest::newRow("groups file on the employees") << "groups.csv" << RecordKind::Staff << Outcome::Empty << Records{};
    QTest::newRow("employees file on the shifts")
        << "spreadsheet-employees.csv" << RecordKind::Shift << Outcome::Empty << Records{};
    QTest::newRow("groups file on the permanent schedules")
        << "groups.csv" << RecordKind::PermanentSchedule << Outcome::Empty << Records{};
    QTest::newRow("holidays file on the vacations")
        << "holidays-valid.csv" << RecordKind::Vacation << Outcome::Empty << Records{};
    // A header without rows and a file without a header end alike, in Empty rather than in a read
    // failure.
    QTest::newRow("header only") << "header-only.csv" << RecordKind::Staff << Outcome::Empty << Records{};
    QTest::newRow("empty file") << "empty.csv" << RecordKind::Group << Outcome::Empty << Records{};
    // Shown without a "valid" a record is in force; so it is stored.
    QTest::newRow("holidays without valid are in force")
        << "holidays-name-date.csv" << RecordKind::Holiday << Outcome::Done
        << Records{{{"name", "Christmas"}, {"date", "2024-12-25"}, {"valid", "1"}},
                   {{"name", "New Year"}, {"date", "2025-01-01"}, {"valid", "1"}}};
    // Only a missing column is filled in. The third row has the column but no value in it, and
    // stays empty instead of becoming "1".
    QTest::newRow("holidays keep their valid")
        << "holidays-valid.csv" << RecordKind::Holiday << Outcome::Done
        << Records{{{"name", "Old"}, {"date", "2020-01-01"}, {"days", "1"}, {"repeat", "0"}, {"valid", "0"}},
                   {{"name", "Current"}, {"date", "2024-05-01"}, {"days", "2"}, {"repeat", "1"}, {"valid", "1"}},
                   {{"name", "Blank"}, {"date", "2024-06-01"}, {"days", "1"}, {"repeat", "1"}, {"valid", ""}}};
    QTest::newRow("vacations without valid are in force")
        << "vacations-no-valid.csv" << RecordKind::Vacation << Outcome::Done
        << Records{{{"staffids", "a1;a2"}, {"date", "2024-07-01"}, {"days", "14"}, {"note", "summer"}, {"valid", "1"}}};
    QTest::newRow("locks without valid are in force")
        << "locks-no-valid.csv" << RecordKind::Lock << Outcome::Done
        << Records{{{"staffids", "o1"}, {"date", "2024-03-20"}, {"note", "cover"}, {"valid", "1"}}};
    // The rows shown are ShownSchedules: Alpha/Day by a1, Alpha/Late by a3, Omega/Late by o1.
    QTest::newRow("permanent schedules keep the designated employees shown")
        << "permanentschedules.csv" << RecordKind::PermanentSchedule << Outcome::Done
        << Records{
               {{"groupname", "Alpha"},
                {"shiftname", "Day"},
                {"daystaffnum", "2;2;2;2;2;1;1"},
                {"employee_name", "a1"}},
               {{"groupname", "Alpha"},
                {"shiftname", "Late"},
                {"daystaffnum", "1;1;1;1;1;0;0"},
                {"employee_name", "a3"}},
               {{"groupname", "Omega"},
                {"shiftname", "Day"},
                {"daystaffnum", "<dt t=\"1\" sdt=\"2024-01-01\" edt=\"2024-12-31\" week=\"1;3\" dayweek=\"1\"/>\n"}}};
}

// ShownSchedules is passed for every kind; the rows of the other kinds show that it leaves their
// records unaffected.
void TestExchange::importFixtures()
{
    QFETCH(QString, file);
    QFETCH(RecordKind, kind);
    QFETCH(Outcome, outcome);
    QFETCH(Records, expected);
    const RecordExchange::ImportResult result = RecordExchange::importFile(kind, fixture(file),
                                                                           records(ShownSchedules));
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(plain(result.records), expected);
}

void TestExchange::importCannotRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no such file") << kvTestHome() + QStringLiteral("/no/such/file.csv");
    // A folder exists but cannot be read as a file, so checking for existence alone would not
    // catch it.
    QTest::newRow("a folder") << kvTestHome();
}

void TestExchange::importCannotRead()
{
    QFETCH(QString, path);
    // The list of shown records is left out here, since nothing can be read that would need it.
    // The outcome has to be ReadFailed, not Empty, because the user gets a different message for
    // each.
    const RecordExchange::ImportResult result = RecordExchange::importFile(RecordKind::Group, path);
    QCOMPARE(result.outcome, Outcome::ReadFailed);
    QVERIFY(result.records.isEmpty());
    QCOMPARE(RecordExchange::message(result.outcome), QStringLiteral("Import failed!"));
}

void TestExchange::importCommand_data()
{
    // prompts lists the texts in the order they appear: first the caption of the file dialog, then
    // the warning if there is one. replaced is both the command's return value and whether the
    // shown list changed.
    QTest::addColumn<QString>("answer"); // the file dialog's answer; empty: cancelled
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<bool>("replaced");

    // Cancelling is not a failure, so nothing follows the file dialog.
    QTest::newRow("cancelled") << "" << RecordKind::Staff << QStringList{"Import"} << false;
    QTest::newRow("cannot be read") << kvTestHome() + "/missing.csv" << RecordKind::Staff
                                    << QStringList{"Import", "Import failed!"} << false;
    QTest::newRow("groups file on the employees")
        << fixture("groups.csv") << RecordKind::Staff << QStringList{"Import", "The content is empty!"} << false;
    QTest::newRow("header only") << fixture("header-only.csv") << RecordKind::Staff
                                 << QStringList{"Import", "The content is empty!"} << false;
    QTest::newRow("employees") << fixture("spreadsheet-employees.csv") << RecordKind::Staff << QStringList{"Import"}
                               << true;
}

// The Import button's command: a refusal or failure is said once and leaves what
// is shown exactly as it was.
void TestExchange::importCommand()
{
    QFETCH(QString, answer);
    QFETCH(RecordKind, kind);
    QFETCH(QStringList, prompts);
    QFETCH(bool, replaced);

    // shown stands for the dialog's own list, which the command changes in place. The copy taken
    // next is what it is compared with afterwards.
    InfoList shown;
    QVERIFY(getDatabase().getAllStaffInfo(shown));
    const InfoList before = shown;
    const InfoList cacheBefore = getDatabase().staffs;
    PromptRecorder recorder;
    // With nothing queued the recorder lets the file dialog end as cancelled.
    if (!answer.isEmpty())
        recorder.queueFileName(answer);
    QCOMPARE(RecordExchange::importInto(nullptr, kind, shown), replaced);
    QCOMPARE(recorder.texts(), prompts);
    // The first entry is the file dialog itself, so a warning can only be there from the second
    // entry on.
    if (prompts.size() > 1)
        QCOMPARE(recorder.entries.last().kind, PromptRecorder::Warning);
    // On success the list holds exactly what the file gives: the old rows are replaced, not added
    // to.
    if (replaced)
        QCOMPARE(plain(shown), plain(RecordExchange::importFile(kind, answer).records));
    else
        QCOMPARE(plain(shown), plain(before));
    // Only Save stores: the import touches neither the store nor its cache.
    InfoList stored;
    // The store is read afresh and its cached staffs are compared separately, because a change to
    // one of them would not show in the other.
    QVERIFY(getDatabase().getStaffInfo(stored));
    QCOMPARE(plain(stored), plain(before));
    QCOMPARE(plain(getDatabase().staffs), plain(cacheBefore));
}

void TestExchange::exportCommand_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<bool>("written");

    QTest::newRow("cancelled") << "" << QStringList{"Export"} << false;
    // Both failing rows name a path that cannot be opened for writing, one for want of its folder,
    // the other because it is a folder itself.
    QTest::newRow("folder missing") << kvTestHome() + "/missing/folder/out.csv"
                                    << QStringList{"Export", "Export failed!"} << false;
    QTest::newRow("a folder") << kvTestHome() << QStringList{"Export", "Export failed!"} << false;
    // The path is made while the data table is built, so the test function can read the same file
    // through answer.
    QTest::newRow("written") << newPath(QStringLiteral("holidays")) << QStringList{"Export"} << true;
}

void TestExchange::exportCommand()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, prompts);
    QFETCH(bool, written);

    // A list exports as it stands: in list order, unsorted, unchanged.
    const InfoList holidays = records({{{"infotype", "holiday"}, {"name", "Z last"}, {"date", "2024-12-31"}},
                                       {{"infotype", "holiday"}, {"name", "A first"}, {"date", "2024-01-01"}}});
    PromptRecorder recorder;
    if (!answer.isEmpty())
        recorder.queueFileName(answer);
    QCOMPARE(RecordExchange::exportFrom(nullptr, RecordKind::Holiday, holidays), written);
    QCOMPARE(recorder.texts(), prompts);
    // Three of the five columns are missing from each record, so a row ends in three commas: "Z
    // last", the date, then three empty fields.
    if (written)
        QCOMPARE(bytesOf(answer), QByteArray("name,date,days,repeat,valid\r\n"
                                             "Z last,2024-12-31,,,\r\n"
                                             "A first,2024-01-01,,,\r\n"));
}

QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
