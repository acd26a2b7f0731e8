/*
 * Exercises the plan store, ScheduleDatabase, on real SQLite files: creating, opening, upgrading
 * and refusing plans, saving and loading records, nested transactions, and the two ways rows
 * travel between the store and SQLite. Tests mostly drive the shared store from getDatabase() and
 * then read the file through a second connection (rawQuery, rawRows), so they judge what the file
 * holds and not what the store's caches say. One seeded plan is made in initTestCase and opened
 * again by init before each test or data row, so a test that changes it has to put its rows back.
 * PromptRecorder objects collect the messages shown to the user while they live, which is how
 * silent and announced outcomes are told apart.
 */
#include "datastore/appsettings.h"
#include "datastore/csvfile.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "datastore/sqlitelink.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <csignal>
#include <iterator>

#include <sys/resource.h>
#include <unistd.h>

namespace {
// Runs statements on a connection of its own, as another program would.
QStringList rawQuery(const QString &path, const QStringList &statements)
{
    QStringList rows;
    // The connection name is fixed, so calls must not overlap. The inner block ends the life of
    // the QSqlDatabase and its queries before removeDatabase runs; Qt warns that the connection is
    // still in use if a copy is alive at that point.
    const QString name = QStringLiteral("raw");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(path);
        // QVERIFY works by returning from a void function, so a helper that returns rows ends the
        // whole run instead when it cannot open the file.
        if (!raw.open())
            qFatal("raw open failed");
        for (const QString &statement : statements) {
            QSqlQuery query(raw);
            if (!query.exec(statement)) {
                // A failed statement becomes a row of its own and the statements after it still
                // run. Comparing the result with an empty QStringList therefore proves two things
                // at once: no statement failed and none gave rows. Setup code in the tests relies
                // on this.
                rows << QStringLiteral("ERROR: ") + query.lastError().text();
                continue;
            }
            while (query.next()) {
                QStringList fields;
                // NULL and empty text both come out as an empty field. The group ('Old Group',
                // 'OG', '') reads as "Old Group|OG|", with the last bar showing that a third
                // column is there. Tests that must tell NULL from empty ask SQLite for typeof() as
                // well.
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QStringList rawRows(const QString &path, const QString &select)
{
    // A failing SELECT comes back as one row starting with "ERROR: ", not as an empty list, so a
    // count of rows alone does not show that the query worked.
    return rawQuery(path, {select});
}

// The bytes SQLite keeps for text bound as a QString, as every program binding
// it through Qt stores it: hex of the value in the file's encoding.
QString boundTextHex(const QString &path, const QString &text)
{
    // Stays empty when the query fails. textsAreStoredAsBound checks for that first, as an empty
    // expectation could otherwise be mistaken for the bytes of an empty text.
    QString hex;
    const QString name = QStringLiteral("rawhex");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(path);
        if (!raw.open())
            qFatal("raw open failed");
        QSqlQuery query(raw);
        query.prepare(QStringLiteral("SELECT hex(?)"));
        query.addBindValue(text);
        if (query.exec() && query.next())
            hex = query.value(0).toString();
        // The SELECT has been stepped to its row but not to its end, so it is still active.
        // Finishing it releases the read before the connection is closed.
        query.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
    return hex;
}

// Takes one field of each record in list order. Comparing two such lists checks the number of
// records, their order and that one field, and says nothing about the other fields.
QStringList names(const InfoList &list, const char *key = "name")
{
    QStringList result;
    for (const InfoMap &entry : list)
        result << entry.getValue(QString::fromLatin1(key));
    return result;
}

// Sets just the keys given, so a key left out is truly missing from the record and not present
// with an empty value. The tests of defaults and missing texts depend on that difference.
InfoMap record(std::initializer_list<std::pair<const char *, QString>> entries)
{
    InfoMap map;
    for (const auto &entry : entries)
        map.setValue(QString::fromLatin1(entry.first), entry.second);
    return map;
}

// Date, group and shift together are the primary key of t_schedule; staffs is the value stored
// under it, with ids joined by semicolons as in "E005;E006". Two rows with equal first three
// arguments collide.
InfoMap scheduleRow(const QString &date, const QString &group, const QString &shift, const QString &staffs)
{
    return record({{"date", date}, {"groupname", group}, {"shiftname", shift}, {"staffs", staffs}});
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so an
// equality of two results means little unless the file is known to exist.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// sqlite_master lists tables in the order they were made. Sorting makes the result independent of
// that order, so the expected list has to be sorted as well.
QStringList tableNames(const QString &path)
{
    QStringList tables = rawRows(path, "SELECT name FROM sqlite_master WHERE type='table'");
    tables.sort();
    return tables;
}

// The tables of a complete plan, in no sorted order; each test sorts its own copy before
// comparing. A table added to the file format belongs here too, or the tests that compare whole
// table lists fail.
const QStringList allTables{"t_groupinfo",         "t_staffinfo",   "t_shiftinfo",
                            "t_permanentschedule", "t_holidayinfo", "t_vacationinfo",
                            "t_lock_employee",     "t_schedule",    "t_version"};

// One template for each kind of record that a new plan is seeded with. Vacations, locks and
// schedule rows have none, so their tables start empty.
const QStringList templateFiles{"groups_template.csv", "employees_template.csv", "shifts_template.csv",
                                "permanentschedules_template.csv", "holidays_template.csv"};

// The tables of a current file with a few rows, written without the store.
QStringList currentSchema()
{
    // The order counts: tablesMatchTheFileFormat_data takes entries 0 to 6 by index and
    // planOrForeignByTables_data takes entry 6, t_schedule, so a new statement goes after these.
    // t_permanentschedule and t_version are left out because the upgrade tests add their own older
    // forms of them.
    return {
        "CREATE TABLE [t_groupinfo] ([name] NVARCHAR(100) NOT NULL ON CONFLICT FAIL, [abbreviation] NVARCHAR(40), "
        "[note] NVARCHAR(400), primary key(name))",
        "CREATE TABLE [t_staffinfo] ([id] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,[fname] NVARCHAR(100),"
        "[lname] NVARCHAR(100),[groupname] NVARCHAR(100),[phonenum] NVARCHAR(40),[note] NVARCHAR(400), primary "
        "key(id))",
        "CREATE TABLE [t_shiftinfo] ([name] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,[abbreviation] NVARCHAR(40),"
        "[starttm] CHAR(5),[endtm] CHAR(5), primary key(name))",
        "CREATE TABLE [t_holidayinfo] ([name] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,[date] DATE,[days] SMALLINT(1),"
        "[valid] TINYINT(1),[repeat] TINYINT(1), primary key(name,date))",
        "CREATE TABLE [t_vacationinfo] ([staffids] NVARCHAR(1000) NOT NULL ON CONFLICT FAIL,[date] DATE,"
        "[days] SMALLINT(1),[note] NVARCHAR(400),[valid] TINYINT(1), primary key(staffids,date))",
        "CREATE TABLE [t_lock_employee] ([staffids] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,[date] DATE,"
        "[shiftname] NVARCHAR(100),[note] NVARCHAR(400),[valid] TINYINT(1),primary key(staffids,date))",
        "CREATE TABLE [t_schedule] ([date] DATE NOT NULL ON CONFLICT FAIL, [groupname] NVARCHAR(100), "
        "[shiftname] NVARCHAR(100), [staffs] NVARCHAR(1000), primary key (date,groupname,shiftname))",
        "INSERT INTO t_groupinfo VALUES ('Old Group', 'OG', '')",
        "INSERT INTO t_shiftinfo VALUES ('Day', 'D', '08:00', '16:00')",
        "INSERT INTO t_schedule VALUES ('2010-05-03', 'Old Group', 'Day', 'S1;S2')",
    };
}

// The texts whose storing differs between ways of handing them to SQLite.
QVector<QPair<QByteArray, QString>> storedTextCases()
{
    // The repeated piece has 5 units for "Note ", 1 for the u-umlaut, 1 space, 2 for the surrogate
    // pair and 1 space, so 10 in all. A thousand rounds give exactly 10,000 units, and no pair is
    // cut at the end. In UTF-8 a piece takes 13 bytes, so byte length and unit count differ.
    QString mixedNote;
    while (mixedNote.size() < 10000)
        mixedNote += QString::fromUtf8("Note \xc3\xbc \xf0\x9f\x98\x80 "); // ten UTF-16 units
    // The first two cases differ in isNull() alone, which decides between NULL and empty text when
    // Qt binds them. Lone surrogates have no valid UTF-8 form, and text with a NUL inside is cut
    // short by code that looks for a terminator. Each name must stay unique, because
    // bothReadPathsGiveTheSameScheduleRows also stores it as a shift name, which is part of the
    // key.
    return {
        {"null", QString()},
        {"empty", QStringLiteral("")},
        {"plain", QStringLiteral("Front Desk")},
        {"Latin-1", QStringLiteral("Zo\u00eb \u00c5str\u00f6m")},
        {"CJK", QString::fromUtf8("\xe6\x8e\x92\xe7\x8f\xad")},
        {"outside the BMP", QString::fromUtf8("a\xf0\x9f\x98\x80z\xf0\x9f\x8c\x8d")},
        {"10,000-character note", QString(10000, QLatin1Char('n'))},
        {"10,000-character note outside ASCII", mixedNote},
        {"embedded NUL", QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))},
        {"leading U+FEFF", QString(QChar(0xfeff) + QStringLiteral("abc"))},
        {"leading U+FFFE", QString(QChar(0xfffe) + QStringLiteral("ab"))},
        {"inner U+FEFF", QString(QStringLiteral("ab") + QChar(0xfeff))},
        {"lone high surrogate at the end", QString(QStringLiteral("a") + QChar(0xd800))},
        {"high surrogate before a letter", QString(QChar(0xd83d) + QStringLiteral("xy"))},
        {"lone low surrogate", QString(QChar(0xdc00) + QStringLiteral("x"))},
        // Columns of numeric affinity (the dates) keep these as numbers.
        {"digits", QStringLiteral("042")},
        {"a date", QStringLiteral("2026-11-03")},
    };
}

// The saves that write their rows one by one.
struct RowSave
{
    // Starts the name of each data row made for this save, as in "holidays / plain".
    const char *name;
    RecordKind kind;
    bool rowTexts; // replaceScheduleRows instead of records
};
// The data rows carry an index into this array, not the entry itself. The last two entries write
// the same table, t_schedule, once from records and once from plain row texts, since these are
// separate methods of the store.
const RowSave rowSaves[] = {
    {"groups", RecordKind::Group, false},
    {"employees", RecordKind::Staff, false},
    {"shifts", RecordKind::Shift, false},
    {"permanent schedules", RecordKind::PermanentSchedule, false},
    {"holidays", RecordKind::Holiday, false},
    {"vacations", RecordKind::Vacation, false},
    {"locks", RecordKind::Lock, false},
    {"schedule records", RecordKind::Schedule, false},
    {"schedule row texts", RecordKind::Schedule, true},
};

// Each column of the table's rows as SQLite keeps it: its type and its bytes.
QString storedColumns(const RecordTable &table)
{
    // Builds one SQL expression out of all the columns of a table. For a group stored as ('G', '',
    // '') it yields "text:47|text:|text:". A NULL shows as "null:", because typeof() and hex()
    // both turn NULL into text, so one NULL column does not make the whole joined result NULL.
    QStringList columns;
    for (const QString &key : table.keys())
        columns << QStringLiteral("typeof([%1])||':'||hex([%1])").arg(key);
    return columns.join(QStringLiteral("||'|'||"));
}

// Row texts as they were read, telling a null text from an empty one and
// keeping every UTF-16 unit.
QStringList described(const QVector<ScheduleRowText> &rows)
{
    // Works on the UTF-16 units and the stored length, so characters after an inner NUL and
    // unpaired surrogates show up in the result. On a little-endian machine "A" gives '4100', an
    // empty text gives '' in quotes, and a null text gives NULL without quotes, so the three
    // cannot be confused.
    auto text = [](const QString &value) {
        if (value.isNull())
            return QStringLiteral("NULL");
        const QByteArray units(reinterpret_cast<const char *>(value.utf16()), value.size() * 2);
        return QLatin1Char('\'') + QString::fromLatin1(units.toHex()) + QLatin1Char('\'');
    };
    QStringList result;
    for (const ScheduleRowText &row : rows)
        result << QStringList{text(row.date), text(row.groupName), text(row.shiftName), text(row.staffs)}.join(
            QLatin1Char('|'));
    return result;
}
} // namespace

// Qt Test finds its work through the private slots and runs them in the order declared. A slot
// named with _data fills the table for the slot of the same name without it, and that slot then
// runs once for each row, with init before each run. initTestCase and init are recognised by their
// names, and openNew is a plain private function, so it is not run as a test.
class TestScheduleDatabase : public QObject
{
    Q_OBJECT

private:
    QString m_plan; // a seeded plan that most tests start from

    // Makes a new seeded plan under a fresh path and leaves it open in the shared store; an empty
    // return means the open failed. A caller that wants the new file closed, to damage it or to
    // open it again for real, has to open m_plan first.
    QString openNew(const QString &baseName)
    {
        QString path = kvNewDatabasePath(baseName);
        // Collects the messages of this one open, so they do not end up in the lists that a test
        // checks later.
        PromptRecorder quiet;
        if (!getDatabase().openDatabase(path))
            return QString();
        return path;
    }

private slots:
    void initTestCase();
    void init();

    void tablesMatchTheFileFormat_data();
    void tablesMatchTheFileFormat();
    void newFileIsCreatedAndSeeded();
    void existingTemplateCopyIsKept();
    void emptyPathUsesLastDb();
    void emptyLastDbOpensTheDefaultPlan_data();
    void emptyLastDbOpensTheDefaultPlan();
    void openingTheOpenFileDoesNotReload();
    void upgradeFromOldVersion_data();
    void upgradeFromOldVersion();
    void failedUpgradeRestoresRows();
    void failedHolidayTableWarns();
    void refusedFileKeepsPreviousPlan_data();
    void refusedFileKeepsPreviousPlan();
    void readOnlyFileLosesNothing();

    void failedSaveKeepsTableAndCache_data();
    void failedSaveKeepsTableAndCache();
    void blockedWriteKeepsTableAndCache();
    void valuesAreBound_data();
    void valuesAreBound();
    void foreignColumnNameIsRefused();
    void numericColumnsAndDefaults();
    void lockShiftNameIsNeverStored();
    void missingTextIsStoredEmpty();
    void loadersAndCaches();
    void scheduleRowOperations();
    void replaceIsAllOrNothing();
    void textsAreStoredAsBound_data();
    void textsAreStoredAsBound();
    void rowTextsReplaceInKeyOrder();
    void scheduleRowsReadAsQueried();
    void bothWritePathsStoreTheSame_data();
    void bothWritePathsStoreTheSame();
    void bothReadPathsGiveTheSameScheduleRows();
    void bothPathsFailAlike();
    void rowTextsReplaceIsAllOrNothing();
    void nestedTransactions();
    void namesThatAreNoPlanReadAsNone_data();
    void namesThatAreNoPlanReadAsNone();
    void namesThatAreNoPlanAreRefused_data();
    void namesThatAreNoPlanAreRefused();
    void planOrForeignByTables_data();
    void planOrForeignByTables();
    void damagedScheduleOpensWithWarning();
    void damagedMasterDataIsRefused_data();
    void damagedMasterDataIsRefused();
    void cachesNeverKeepThePreviousPlan();
    void newPlanThatCannotBeMadeLeavesNoFile();
    void twoStoresKeepApart_data();
    void twoStoresKeepApart();
};

void TestScheduleDatabase::initTestCase()
{
    kvInitTestEnvironment();
    // New plans are seeded from these templates. Without them later tests would fail in ways that
    // do not point to the cause; a failure in initTestCase keeps the test functions from running
    // at all.
    QVERIFY2(QFile::exists(getAppDirPath() + QStringLiteral("/datas/groups_template.csv")),
             "the build copies datas/ beside the test program");
    m_plan = openNew(QStringLiteral("first"));
    QVERIFY(!m_plan.isEmpty());
}

void TestScheduleDatabase::init()
{
    // openDatabase takes the path by reference and may write to it, as emptyPathUsesLastDb shows,
    // so it gets a copy and not the member.
    QString plan = m_plan;
    // Brings m_plan back after a test that left another plan open. If m_plan is already the open
    // file, nothing is reloaded, so changes a test made to the caches or the tables of m_plan
    // would stay. That is why tests undo their own changes.
    QVERIFY(getDatabase().openDatabase(plan));
}

void TestScheduleDatabase::tablesMatchTheFileFormat_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reference");
    // The statements of the file format; the tables made from the record tables must be the same.
    const QStringList schema = currentSchema();
    // Pairs each record kind with the statement its table must match. The permanent schedule is
    // spelled out here in its current form, with the employee_name column that the older forms in
    // upgradeFromOldVersion_data lack.
    const struct
    {
        RecordKind kind;
        QString create;
    } tables[] = {
        {RecordKind::Group, schema.at(0)},
        {RecordKind::Staff, schema.at(1)},
        {RecordKind::Shift, schema.at(2)},
        {RecordKind::PermanentSchedule,
         "CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),[shiftname] NVARCHAR(100) NOT NULL ON "
         "CONFLICT FAIL,[daystaffnum] NTEXT,[employee_name] NVARCHAR(100), primary key (groupname,shiftname))"},
        {RecordKind::Holiday, schema.at(3)},
        {RecordKind::Vacation, schema.at(4)},
        {RecordKind::Lock, schema.at(5)},
        {RecordKind::Schedule, schema.at(6)},
        {RecordKind::Version, "CREATE TABLE [t_version] ([version] NCHAR(20))"},
    };
    for (const auto &table : tables)
        QTest::newRow(qPrintable(RecordTables::table(table.kind).name)) << int(table.kind) << table.create;
}

void TestScheduleDatabase::tablesMatchTheFileFormat()
{
    QFETCH(int, kind);
    QFETCH(QString, reference);
    const RecordTable &table = RecordTables::table(RecordKind(kind));
    // Two separate files, one built by the store's own statement and one by the reference, so both
    // tables can carry the same name.
    const QString ours = kvNewDatabasePath(QStringLiteral("ours"));
    const QString theirs = kvNewDatabasePath(QStringLiteral("theirs"));
    // Names, declared types, NOT NULL, default values and key positions, column by column.
    const QString info = QStringLiteral("PRAGMA table_info(%1)").arg(table.name);
    QCOMPARE(rawQuery(ours, {table.createStatement(), info}), rawQuery(theirs, {reference, info}));
    // keys() must follow the column order of the file. That order matters beyond this test: a file
    // with the same columns in another order is not taken for a plan, as planOrForeignByTables
    // shows.
    QCOMPARE(table.keys(),
             rawQuery(theirs, {QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table.name)}));
}

void TestScheduleDatabase::newFileIsCreatedAndSeeded()
{
    // Created before the open so that it sees every message of it. Making a new plan is expected
    // to be silent.
    PromptRecorder prompts;
    QString path = kvNewDatabasePath(QStringLiteral("fresh"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(getDatabase().openDatabase(path));
    QVERIFY(QFile::exists(path));
    QCOMPARE(getDatabase().databaseName(), path);
    QCOMPARE(prompts.texts(), QStringList());

    QStringList tables = rawRows(path, "SELECT name FROM sqlite_master WHERE type='table'");
    tables.sort();
    QStringList expectedTables = allTables;
    expectedTables.sort();
    QCOMPARE(tables, expectedTables);
    QCOMPARE(rawRows(path, "SELECT * FROM t_version"), QStringList{"1.01"});

    // The seeded rows are those of the templates, in template order, in the tables and the caches.
    const QString datas = getAppDirPath() + QStringLiteral("/datas/");
    // The expected rows are read from the same CSV templates with the same column lists, so
    // editing a template does not break the comparisons, apart from the two sizes checked below.
    InfoList groups, staffs, shifts, permanent, holidays;
    QVERIFY(readCsvFile(groups, SettingsCsvColumns::groups(), datas + "groups_template.csv"));
    QVERIFY(readCsvFile(staffs, SettingsCsvColumns::employees(), datas + "employees_template.csv"));
    QVERIFY(readCsvFile(shifts, SettingsCsvColumns::shifts(), datas + "shifts_template.csv"));
    QVERIFY(
        readCsvFile(permanent, SettingsCsvColumns::permanentSchedules(), datas + "permanentschedules_template.csv"));
    QVERIFY(readCsvFile(holidays, SettingsCsvColumns::holidays(), datas + "holidays_template.csv"));
    // Other tests count on these three groups: existingTemplateCopyIsKept expects 3, and
    // loadersAndCaches expects 2 given plus 3 loaded, so 5. A template with another number of
    // groups means changing them all.
    QCOMPARE(groups.size(), 3);
    QVERIFY(staffs.size() >= 12);
    QCOMPARE(names(getDatabase().groups), names(groups));
    QCOMPARE(names(getDatabase().staffs, "id"), names(staffs, "id"));
    QCOMPARE(names(getDatabase().shifts), names(shifts));
    // Permanent schedules have no name column, so their daystaffnum texts stand in for it when
    // contents and order are compared.
    QCOMPARE(names(getDatabase().permanentSchedules, "daystaffnum"), names(permanent, "daystaffnum"));
    QCOMPARE(rawRows(path, "SELECT COUNT(*) FROM t_holidayinfo"), QStringList{QString::number(holidays.size())});
    // At least one seeded employee has no group, and it is stored as empty text. A NULL would not
    // match groupname='' and would leave the count at 0.
    QCOMPARE(rawRows(path, "SELECT COUNT(*) FROM t_staffinfo WHERE groupname=''").first().toInt() > 0, true);
    // infotype is not a column of t_groupinfo. The loader adds it to each record, so it is checked
    // on the cache and not in the file.
    QCOMPARE(getDatabase().groups.first().getValue("infotype"), QStringLiteral("group"));

    // Making a plan also puts copies of the templates into the user's data folder. Existence is
    // checked first because fileBytes gives an empty array for a missing file.
    for (const QString &file : templateFiles) {
        const QString copy = getDataPath(SettingDatas) + QLatin1Char('/') + file;
        QVERIFY2(QFile::exists(copy), qPrintable(copy));
        QCOMPARE(fileBytes(copy), fileBytes(datas + file));
    }
    QCOMPARE(SettingKeys::LastDb.value(), path);
}

void TestScheduleDatabase::existingTemplateCopyIsKept()
{
    const QString copy = getDataPath(SettingDatas) + QStringLiteral("/groups_template.csv");
    // Earlier opens have already put a copy here, so it is removed and replaced by one that
    // differs from the program's template.
    QFile::remove(copy);
    {
        // The block closes the file, and so flushes it, before the new plan is made and the copy
        // compared.
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name,abbreviation,note\r\nMine,M,edited by the user\r\n");
    }
    const QString path = openNew(QStringLiteral("keepcopy"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(fileBytes(copy), QByteArray("name,abbreviation,note\r\nMine,M,edited by the user\r\n"));
    QCOMPARE(getDatabase().groups.size(), 3); // seeded from the program's template, not the copy
}

void TestScheduleDatabase::emptyPathUsesLastDb()
{
    // Opening another plan first moves the remembered path away from m_plan, so the test shows
    // that the latest open decides and not an earlier one.
    const QString other = openNew(QStringLiteral("last"));
    QVERIFY(!other.isEmpty());
    QString plan = m_plan;
    QVERIFY(getDatabase().openDatabase(plan));
    QString empty;
    QVERIFY(getDatabase().openDatabase(empty));
    // The caller's empty path has been filled in with the path that was opened, which is why
    // openDatabase needs a variable it can write to.
    QCOMPARE(empty, m_plan);
    QCOMPARE(getDatabase().databaseName(), m_plan);
}

void TestScheduleDatabase::emptyLastDbOpensTheDefaultPlan_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  ");
}

void TestScheduleDatabase::emptyLastDbOpensTheDefaultPlan()
{
    // An empty "lastdb" would open an SQLite temporary database, whose rows are gone
    // at exit; it counts as no value, so the default plan opens and is remembered.
    QFETCH(QString, stored);
    // Writes the raw setting past the store, as a hand-edited or incomplete settings file would
    // hold it.
    writeSetting(SettingKeys::LastDb, stored);
    const QString defaultPlan = getDataPath(ScheduleDatas) + QStringLiteral("/default.db");
    // value() gives the effective path, with the default in place of a blank. The later
    // readSetting gives the raw entry and shows that the default was really written back.
    QCOMPARE(SettingKeys::LastDb.value(), defaultPlan);
    PromptRecorder quiet;
    // The same blank text is passed as the path, so "  " has to count as empty both in the setting
    // and in the argument.
    QString path = stored;
    QVERIFY(getDatabase().openDatabase(path));
    QCOMPARE(path, defaultPlan);
    QCOMPARE(getDatabase().databaseName(), defaultPlan);
    QVERIFY(QFile::exists(defaultPlan));
    QCOMPARE(readSetting(SettingKeys::LastDb).toString(), defaultPlan);
    QVERIFY(!getDatabase().staffs.isEmpty());
}

void TestScheduleDatabase::openingTheOpenFileDoesNotReload()
{
    // The marker record is put into the cache alone and is not in the file, so it survives exactly
    // as long as nobody reloads the cache.
    getDatabase().groups.append(record({{"name", "only in the cache"}}));
    const int size = getDatabase().groups.size();
    QString plan = m_plan;
    QVERIFY(getDatabase().openDatabase(plan));
    QCOMPARE(getDatabase().groups.size(), size);
    InfoList reload;
    // An unfiltered load fills the cache from the file again. The marker disappears, the size
    // drops by one, and the cache is in order for the tests that follow.
    QVERIFY(getDatabase().getGroupInfo(reload));
    QCOMPARE(getDatabase().groups.size(), size - 1);
}

void TestScheduleDatabase::upgradeFromOldVersion_data()
{
    // Three ways a file can say that it is old: a lower version number, no version table at all,
    // and a version table without a row. In each of them t_permanentschedule lacks employee_name.
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("old table, version 1.00")
        << QStringList{"CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),[shiftname] NVARCHAR(100) NOT "
                       "NULL ON CONFLICT FAIL,[daystaffnum] NTEXT, primary key (groupname,shiftname))",
                       "CREATE TABLE [t_version] ([version] NCHAR(20))", "INSERT INTO t_version VALUES ('1.00')"};
    QTest::newRow("old table, no version table")
        << QStringList{"CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),[shiftname] NVARCHAR(100) NOT "
                       "NULL ON CONFLICT FAIL,[daystaffnum] NTEXT, primary key (groupname,shiftname))"};
    QTest::newRow("old table, empty version table")
        << QStringList{"CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),[shiftname] NVARCHAR(100) NOT "
                       "NULL ON CONFLICT FAIL,[daystaffnum] NTEXT, primary key (groupname,shiftname))",
                       "CREATE TABLE [t_version] ([version] NCHAR(20))"};
}

void TestScheduleDatabase::upgradeFromOldVersion()
{
    QFETCH(QStringList, extra);
    const QString path = kvNewDatabasePath(QStringLiteral("old"));
    QStringList build = currentSchema() + extra;
    // The second row has an empty group and a value with quotes, markup and a line break, so a
    // rebuild that pasted values into SQL or trimmed them would show.
    build << "INSERT INTO t_permanentschedule VALUES ('Old Group', 'Day', '2;2;2;2;2;0;0')"
          << "INSERT INTO t_permanentschedule VALUES ('', 'Day', '<dt t=\"0\" stn=\"1;1;1;1;1;1;1\"/>\n')";
    QCOMPARE(rawQuery(path, build), QStringList());

    {
        PromptRecorder prompts;
        QString open = path;
        QVERIFY(getDatabase().openDatabase(open));
        // The upgrade reports its success as a message of the Warning kind, and it is the single
        // message of this open.
        QCOMPARE(prompts.texts(), QStringList{"Update database success!"});
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    }
    QCOMPARE(rawRows(path, "SELECT * FROM t_version"), QStringList{"1.01"});
    // The closing bar on each row is the new fourth column, employee_name, without a value.
    // Without the added column the rows would end after the third field.
    QCOMPARE(rawRows(path, "SELECT * FROM t_permanentschedule"),
             (QStringList{"Old Group|Day|2;2;2;2;2;0;0|", "|Day|<dt t=\"0\" stn=\"1;1;1;1;1;1;1\"/>\n|"}));
    QCOMPARE(getDatabase().permanentSchedules.size(), 2);
    // "absent" would be returned if the record had no such key. Getting an empty text shows that
    // the key is there and just has no value.
    QCOMPARE(getDatabase().permanentSchedules.first().getValue("employee_name", "absent"), QString());
    // The rows of the other tables are untouched and nothing was seeded into them.
    QCOMPARE(rawRows(path, "SELECT * FROM t_groupinfo"), QStringList{"Old Group|OG|"});
    QCOMPARE(rawRows(path, "SELECT * FROM t_schedule"), QStringList{"2010-05-03|Old Group|Day|S1;S2"});

    // Another plan has to be opened in between, because opening the file that is already open does
    // nothing. The second open then shows that a finished upgrade is not repeated.
    QString plan = m_plan;
    QVERIFY(getDatabase().openDatabase(plan));
    PromptRecorder again;
    QString reopen = path;
    QVERIFY(getDatabase().openDatabase(reopen));
    QCOMPARE(again.texts(), QStringList());
    QCOMPARE(rawRows(path, "SELECT * FROM t_version"), QStringList{"1.01"});
}

void TestScheduleDatabase::failedUpgradeRestoresRows()
{
    // Two old rows share a key the rebuilt table refuses: the rebuild must fail
    // and give the old table with both rows back.
    const QString path = kvNewDatabasePath(QStringLiteral("oldbad"));
    // The old table is made without a primary key here, so it can hold two rows for ('Old Group',
    // 'Day'). The rebuilt table has (groupname, shiftname) as its key and refuses the second.
    QStringList build = currentSchema();
    build << "CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),[shiftname] NVARCHAR(100),[daystaffnum] "
             "NTEXT)"
          << "CREATE TABLE [t_version] ([version] NCHAR(20))"
          << "INSERT INTO t_version VALUES ('1.00')"
          << "INSERT INTO t_permanentschedule VALUES ('Old Group', 'Day', '1;1;1;1;1;1;1')"
          << "INSERT INTO t_permanentschedule VALUES ('Old Group', 'Day', '2;2;2;2;2;2;2')";
    QCOMPARE(rawQuery(path, build), QStringList());
    {
        PromptRecorder prompts;
        QString open = path;
        // A failed upgrade does not refuse the plan: the open succeeds, with a message, on the old
        // table.
        QVERIFY(getDatabase().openDatabase(open));
        QCOMPARE(prompts.texts(), QStringList{"Update database failed!"});
    }
    // Three fields and no closing bar: this is still the old table without employee_name, with
    // both rows in it.
    QCOMPARE(rawRows(path, "SELECT * FROM t_permanentschedule"),
             (QStringList{"Old Group|Day|1;1;1;1;1;1;1", "Old Group|Day|2;2;2;2;2;2;2"}));
    // The version moves to 1.01 although the rebuild failed. The next open therefore does not try
    // again, and the end of the test expects it to be silent.
    QCOMPARE(rawRows(path, "SELECT * FROM t_version"), QStringList{"1.01"});
    QCOMPARE(getDatabase().permanentSchedules.size(), 2);

    QString plan = m_plan;
    QVERIFY(getDatabase().openDatabase(plan));
    PromptRecorder again;
    QString reopen = path;
    QVERIFY(getDatabase().openDatabase(reopen));
    QCOMPARE(again.texts(), QStringList());
}

void TestScheduleDatabase::failedHolidayTableWarns()
{
    // An index already holds the name, so the holiday table cannot be made.
    const QString path = kvNewDatabasePath(QStringLiteral("noholiday"));
    // SQLite keeps tables and indexes in one set of names, so CREATE TABLE t_holidayinfo fails
    // while an index is called that.
    QCOMPARE(rawQuery(path, {"CREATE TABLE t_groupinfo (name, abbreviation, note)",
                             "CREATE INDEX t_holidayinfo ON t_groupinfo(name)"}),
             QStringList());
    PromptRecorder prompts;
    QString open = path;
    // The open itself still succeeds; the message "fail" is what tells the user that the missing
    // tables could not be made.
    QVERIFY(getDatabase().openDatabase(open));
    QCOMPARE(prompts.texts(), QStringList{"fail"});
    // The tables made and seeded before the failure go back with it: a plan is
    // never left with some tables made and others missing or unseeded.
    QStringList tables = rawRows(path, "SELECT name FROM sqlite_master WHERE type='table'");
    tables.sort();
    QCOMPARE(tables, (QStringList{"t_groupinfo"}));

    // Once the obstacle is gone the next open makes the whole plan, seeded.
    QString other = m_plan;
    // Leaves the file before the index is dropped from outside, so that the next openDatabase is a
    // real open and not the shortcut for a file already open.
    QVERIFY(getDatabase().openDatabase(other));
    QCOMPARE(rawQuery(path, {"DROP INDEX t_holidayinfo"}), QStringList());
    QVERIFY(getDatabase().openDatabase(open));
    tables = rawRows(path, "SELECT name FROM sqlite_master WHERE type='table'");
    tables.sort();
    QStringList expected = allTables;
    expected.sort();
    QCOMPARE(tables, expected);
    InfoList holidays;
    QVERIFY(readCsvFile(holidays, SettingsCsvColumns::holidays(),
                        getAppDirPath() + QStringLiteral("/datas/holidays_template.csv")));
    QCOMPARE(rawRows(path, "SELECT COUNT(*) FROM t_holidayinfo"), QStringList{QString::number(holidays.size())});
    QVERIFY(!getDatabase().staffs.isEmpty());
}

void TestScheduleDatabase::refusedFileKeepsPreviousPlan_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file") << "text";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("another program's database") << "foreign";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("below a regular file") << "belowfile";
    QTest::newRow("in a missing folder") << "missingfolder";
}

void TestScheduleDatabase::refusedFileKeepsPreviousPlan()
{
    QFETCH(QString, kind);
    QString path = kvTestHome() + QStringLiteral("/refused-") + kind + QStringLiteral(".db");
    if (kind == "text" || kind == "random") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        if (kind == "text") {
            bytes = "name,abbreviation,note\r\nThis is a CSV file with a wrong name, not a plan.\r\n";
        } else {
            // A small generator with a fixed start gives the same bytes on each run. quint32 wraps
            // on overflow by definition, and the top byte of each state is taken: the first state
            // is 3554416254, which gives 0xD3. A SQLite file starts with the letter S, 0x53, so
            // this one is not recognised as a database.
            quint32 state = 12345;
            for (int i = 0; i < 8192; ++i) {
                state = state * 1103515245u + 12345u;
                bytes.append(char(state >> 24));
            }
        }
        file.write(bytes);
    } else if (kind == "foreign") {
        QCOMPARE(rawQuery(path, {"CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT)",
                                 "INSERT INTO customers (name) VALUES ('Acme')"}),
                 QStringList());
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "belowfile") {
        // Opening for writing creates an ordinary file. A path that uses this file as if it were a
        // folder can then neither exist nor be created.
        QFile file(kvTestHome() + QStringLiteral("/plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = file.fileName() + QStringLiteral("/plan.db");
    } else {
        path = kvTestHome() + QStringLiteral("/no-such-folder/plan.db");
    }
    // Empty for the folder and for the paths that do not exist; the comparison of bytes below is
    // then left out.
    const QByteArray before = QFileInfo(path).isFile() ? fileBytes(path) : QByteArray();

    // Copies taken before the attempt. The refused open must leave all four caches equal to them,
    // so it may not clear or fill them before it knows that the new file is usable.
    const InfoList groups = getDatabase().groups;
    const InfoList staffs = getDatabase().staffs;
    const InfoList shifts = getDatabase().shifts;
    const InfoList permanent = getDatabase().permanentSchedules;
    PromptRecorder prompts;
    QString open = path;
    QVERIFY(!getDatabase().openDatabase(open));
    // A refused open stays silent and reports through its return value.
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(getDatabase().databaseName(), m_plan);
    QVERIFY(getDatabase().isOpen());
    QCOMPARE(getDatabase().groups, groups);
    QCOMPARE(getDatabase().staffs, staffs);
    QCOMPARE(getDatabase().shifts, shifts);
    QCOMPARE(getDatabase().permanentSchedules, permanent);
    QCOMPARE(SettingKeys::LastDb.value(), m_plan);
    if (!before.isEmpty())
        QCOMPARE(fileBytes(path), before);
    if (kind == "foreign") {
        // Looking into the other program's file must not add the plan's tables to it.
        QCOMPARE(rawRows(path, "SELECT name FROM sqlite_master WHERE type='table'"), QStringList{"customers"});
    }
    // The previous plan is still the working one.
    InfoList reload;
    QVERIFY(getDatabase().getGroupInfo(reload));
    QCOMPARE(reload, groups);
    // Reading alone could be answered by a connection that no longer writes, so a save is made,
    // confirmed from outside, and then undone.
    InfoList more = groups;
    more.append(record({{"name", "Added after refusal"}}));
    QVERIFY(getDatabase().saveGroupInfo(more));
    QVERIFY(rawRows(m_plan, "SELECT name FROM t_groupinfo").contains("Added after refusal"));
    QVERIFY(getDatabase().saveGroupInfo(groups));
}

void TestScheduleDatabase::readOnlyFileLosesNothing()
{
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser; blockedWriteKeepsTableAndCache covers the same path");
    const QString path = openNew(QStringLiteral("readonly"));
    QVERIFY(!path.isEmpty());
    const QStringList rows = rawRows(path, "SELECT * FROM t_staffinfo");
    QString plan = m_plan;
    // The file is closed by opening m_plan, so that the permissions set next take effect on a
    // fresh open.
    QVERIFY(getDatabase().openDatabase(plan));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QString open = path;
    PromptRecorder prompts;
    // Both outcomes are accepted. If the plan opens, a save has to fail and leave the employee
    // cache alone; in either case the stored rows must be the same at the end.
    const bool opened = getDatabase().openDatabase(open);
    if (opened) {
        const InfoList staffs = getDatabase().staffs;
        QVERIFY(!getDatabase().saveStaffInfo({record({{"id", "X1"}})}));
        QCOMPARE(getDatabase().staffs, staffs);
    }
    QCOMPARE(rawRows(path, "SELECT * FROM t_staffinfo"), rows);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestScheduleDatabase::failedSaveKeepsTableAndCache_data()
{
    QTest::addColumn<QString>("table");
    // The key column that the test fills with its own names. Where a key has further columns, the
    // group name or the date that the test also sets completes it.
    QTest::addColumn<QString>("key");
    QTest::newRow("groups") << "t_groupinfo"
                            << "name";
    QTest::newRow("employees") << "t_staffinfo"
                               << "id";
    QTest::newRow("shifts") << "t_shiftinfo"
                            << "name";
    QTest::newRow("permanent schedules") << "t_permanentschedule"
                                         << "shiftname";
    QTest::newRow("holidays") << "t_holidayinfo"
                              << "name";
    QTest::newRow("vacations") << "t_vacationinfo"
                               << "staffids";
    QTest::newRow("locks") << "t_lock_employee"
                           << "staffids";
}

void TestScheduleDatabase::failedSaveKeepsTableAndCache()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    ScheduleDatabase &db = getDatabase();
    // Vacations and locks are not seeded, so each gets one row. Otherwise there would be nothing
    // in the table to lose and the comparison afterwards would prove little.
    QVERIFY(
        db.saveVacationInfo({record({{"staffids", "E001"}, {"date", "2026-02-02"}, {"days", "3"}, {"valid", "1"}})}));
    QVERIFY(db.saveLockEmployee({record({{"staffids", "E002"}, {"date", "2026-02-03"}, {"valid", "1"}})}));
    const QStringList rowsBefore = rawRows(m_plan, "SELECT * FROM " + table);
    QVERIFY(!rowsBefore.isEmpty());
    const InfoList groups = db.groups, staffs = db.staffs, shifts = db.shifts, permanent = db.permanentSchedules;

    // A new first record, then two that share the whole key.
    const InfoMap twin = record({{key.toLatin1().constData(), "Twin"}, {"groupname", "G"}, {"date", "2026-01-01"}});
    // The first record goes in without trouble and the third one fails. By then the old rows have
    // been replaced in part, so a save that did not undo everything would leave a table that
    // differs from rowsBefore.
    const InfoList list{record({{key.toLatin1().constData(), "Fresh"}, {"date", "2026-01-02"}}), twin, twin};
    // Starts with a text that cannot pass, so the UNIQUE check fails if the save does not fill in
    // the error.
    QString error = QStringLiteral("unchanged");
    bool saved = true;
    if (table == "t_groupinfo")
        saved = db.saveGroupInfo(list, &error);
    else if (table == "t_staffinfo")
        saved = db.saveStaffInfo(list);
    else if (table == "t_shiftinfo")
        saved = db.saveShiftInfo(list);
    else if (table == "t_permanentschedule")
        saved = db.savePermanentSchedule(list);
    else if (table == "t_holidayinfo")
        saved = db.saveHolidayInfo(list);
    else if (table == "t_vacationinfo")
        saved = db.saveVacationInfo(list);
    else
        saved = db.saveLockEmployee(list);
    QVERIFY(!saved);
    if (table == "t_groupinfo")
        QVERIFY2(error.contains(QLatin1String("UNIQUE")), qPrintable(error));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM " + table), rowsBefore);
    QCOMPARE(db.groups, groups);
    QCOMPARE(db.staffs, staffs);
    QCOMPARE(db.shifts, shifts);
    QCOMPARE(db.permanentSchedules, permanent);
    // Both tables were empty before this test, so an empty save brings that state back.
    QVERIFY(db.saveVacationInfo({}));
    QVERIFY(db.saveLockEmployee({}));
}

void TestScheduleDatabase::blockedWriteKeepsTableAndCache()
{
    // The same refusal a read-only or locked file gives, raised by the file itself.
    QCOMPARE(rawQuery(m_plan, {"CREATE TRIGGER refuse BEFORE INSERT ON t_staffinfo BEGIN SELECT RAISE(ABORT, "
                               "'attempt to write a readonly database'); END"}),
             QStringList());
    const QStringList rowsBefore = rawRows(m_plan, "SELECT * FROM t_staffinfo");
    const InfoList staffs = getDatabase().staffs;
    // A save replaces the whole table, so the old rows are at risk when the first insert is
    // refused. They must come back, and the cache must not take over the two new records.
    QVERIFY(!getDatabase().saveStaffInfo({record({{"id", "N1"}}), record({{"id", "N2"}})}));
    QVERIFY(getDatabase().lastErrorText().contains(QLatin1String("readonly")));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_staffinfo"), rowsBefore);
    QCOMPARE(getDatabase().staffs, staffs);
    // The trigger lives in the shared plan. Left in place it would make each later save of
    // employees fail.
    QCOMPARE(rawQuery(m_plan, {"DROP TRIGGER refuse"}), QStringList());
}

void TestScheduleDatabase::valuesAreBound_data()
{
    // Each value would change the meaning of a statement if it were pasted into SQL. "always true"
    // would make a group filter match each row, "statement" would end the INSERT and drop a table,
    // and brackets, % and _ have a meaning in names or patterns.
    QTest::addColumn<QString>("value");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
    QTest::newRow("semicolon") << QStringLiteral("Front; Desk");
    QTest::newRow("always true") << QStringLiteral("' OR '1'='1");
    QTest::newRow("statement") << QStringLiteral("x'); DROP TABLE t_staffinfo; --");
    QTest::newRow("quotes and brackets") << QStringLiteral("\"[name]\" %_");
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Åström");
}

void TestScheduleDatabase::valuesAreBound()
{
    QFETCH(QString, value);
    ScheduleDatabase &db = getDatabase();
    const InfoList groupsBefore = db.groups;
    const InfoList staffsBefore = db.staffs;

    InfoList groups = groupsBefore;
    groups.append(record({{"name", value}, {"abbreviation", value}, {"note", value}}));
    QVERIFY(db.saveGroupInfo(groups));
    InfoList staffs = staffsBefore;
    staffs.append(record({{"id", value}, {"fname", "Pat"}, {"groupname", value}, {"note", value}}));
    // An employee in another group, so that the filter has something to leave out. If the value
    // acted as SQL, the search by group could return this one too, and the expected size of 1
    // would not hold.
    staffs.append(record({{"id", "plain"}, {"groupname", "Other"}}));
    QVERIFY(db.saveStaffInfo(staffs));

    InfoList loaded;
    QVERIFY(db.getGroupInfo(loaded));
    QCOMPARE(loaded.last().getValue("name"), value);
    QCOMPARE(loaded.last().getValue("note"), value);

    InfoList found;
    QVERIFY(db.getStaffInfo(found, RecordFilter::byGroup(value)));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().getValue("id"), value);
    // Filtered loads add to the list they are given, so it is emptied before the next search is
    // counted.
    found.clear();
    QVERIFY(db.getStaffInfo(found, RecordFilter::byGroupAndId(value, value)));
    QCOMPARE(found.size(), 1);

    const QDate date(2026, 4, 1);
    // Both rows share the date and the shift and differ in the group, so the cell filter and the
    // deletion by group must each act on the bound group name and not just on the date.
    QVERIFY(db.insertScheduleInfo(
        {scheduleRow("2026-04-01", value, value, value), scheduleRow("2026-04-01", "Other", value, "plain")}));
    InfoList cell;
    QVERIFY(db.getScheduleInfo(cell, RecordFilter::cell(date, value, value)));
    QCOMPARE(cell.size(), 1);
    QCOMPARE(cell.first().getValue("staffs"), value);
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRangeInGroup(date, date, value)));
    QCOMPARE(rawRows(m_plan, "SELECT groupname FROM t_schedule WHERE date='2026-04-01'"), QStringList{"Other"});
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(date, date)));

    // Shows that t_staffinfo still exists with all its rows after the value holding a DROP TABLE
    // went through saves, filters and a deletion.
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_staffinfo"), QStringList{QString::number(staffs.size())});
    QVERIFY(db.saveStaffInfo(staffsBefore));
    QVERIFY(db.saveGroupInfo(groupsBefore));
}

void TestScheduleDatabase::foreignColumnNameIsRefused()
{
    // A value can be bound but a column name has to be part of the SQL text, so the filter itself
    // must turn down a name like this. A well-formed name of a column that does not exist passes
    // the filter and fails in SQLite instead, as bothPathsFailAlike shows.
    const RecordFilter filter = RecordFilter().equals(QStringLiteral("id = id; DROP TABLE t_staffinfo; --"), 1);
    QVERIFY(!filter.isValid());
    InfoList list;
    QVERIFY(!getDatabase().getStaffInfo(list, filter));
    QVERIFY(list.isEmpty());
    QVERIFY(!getDatabase().deleteScheduleInfo(filter));
    // If the table had been dropped, the count query would come back from rawRows as an "ERROR"
    // row.
    QVERIFY(!rawRows(m_plan, "SELECT COUNT(*) FROM t_staffinfo").first().startsWith(QLatin1String("ERROR")));
}

void TestScheduleDatabase::numericColumnsAndDefaults()
{
    ScheduleDatabase &db = getDatabase();
    InfoList holidays;
    QVERIFY(db.getAllHolidayInfo(holidays));
    QVERIFY(db.saveHolidayInfo({record({{"name", "Bare"}, {"date", "2026-07-01"}}),
                                record({{"name", "Odd"}, {"date", "2026-07-02"}, {"days", "many"}, {"valid", "1"}}),
                                record({{"name", "Seven"}, {"date", "2026-07-03"}, {"valid", "7"}, {"repeat", "0"}})}));
    // "Bare" gives no numbers and gets the defaults: days 1, valid 0, repeat 1. "Odd" gives
    // "many", which is no number and is stored as 0, so a missing value and an unreadable one
    // differ. "Seven" keeps its 7 in the file, although it is read back as 1.
    QCOMPARE(rawRows(m_plan, "SELECT name, days, valid, repeat, typeof(days) FROM t_holidayinfo"),
             (QStringList{"Bare|1|0|1|integer", "Odd|0|1|1|integer", "Seven|1|7|0|integer"}));
    InfoList back;
    QVERIFY(db.getAllHolidayInfo(back));
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0).getValue("days"), QStringLiteral("1"));
    QCOMPARE(back.at(0).getValue("repeat"), QStringLiteral("1"));
    QCOMPARE(back.at(0).getValue("valid"), QStringLiteral("0"));
    QCOMPARE(back.at(1).getValue("days"), QStringLiteral("0"));
    QCOMPARE(back.at(2).getValue("valid"), QStringLiteral("1")); // truth conversion
    QCOMPARE(back.at(2).getValue("repeat"), QStringLiteral("0"));
    QCOMPARE(back.at(0).getValue("infotype"), QStringLiteral("holiday"));

    InfoList valid;
    QVERIFY(db.getHolidayInfo(valid, RecordFilter::valid()));
    // The filter looks at the stored number. "Odd" has valid 1 and is found; "Seven" has 7 and is
    // not.
    QCOMPARE(names(valid), QStringList{"Odd"});

    // A row as another program might leave it. NULL numbers must read as 0, not as the default of
    // 1 that days gets when saved, and the NULL note as a key that is present with an empty text.
    QCOMPARE(rawQuery(m_plan, {"INSERT INTO t_vacationinfo VALUES ('E1', '2026-01-01', NULL, NULL, NULL)"}),
             QStringList());
    InfoList vacations;
    QVERIFY(db.getAllVacationInfo(vacations));
    QCOMPARE(vacations.size(), 1);
    QCOMPARE(vacations.first().getValue("days"), QStringLiteral("0"));
    QCOMPARE(vacations.first().getValue("valid"), QStringLiteral("0"));
    QCOMPARE(vacations.first().getValue("note", "absent"), QString());
    QVERIFY(db.saveVacationInfo({}));
    QVERIFY(db.saveHolidayInfo(holidays));
}

void TestScheduleDatabase::lockShiftNameIsNeverStored()
{
    ScheduleDatabase &db = getDatabase();
    QVERIFY(db.saveLockEmployee({record(
        {{"staffids", "E003"}, {"date", "2026-03-02"}, {"shiftname", "Early"}, {"note", "doctor"}, {"valid", "1"}})}));
    // The empty third field is shiftname: the "Early" passed in was dropped while the note beside
    // it was kept.
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_lock_employee"), QStringList{"E003|2026-03-02||doctor|1"});
    InfoList locks;
    QVERIFY(db.getLockEmployee(locks, RecordFilter::validOnDate(QDate(2026, 3, 2))));
    QCOMPARE(locks.size(), 1);
    // Emptied because loads append; the lock found for 2 March would otherwise still be in the
    // list when 3 March is checked.
    locks.clear();
    QVERIFY(db.getLockEmployee(locks, RecordFilter::validOnDate(QDate(2026, 3, 3))));
    QVERIFY(locks.isEmpty());
    QVERIFY(db.saveLockEmployee({}));
}

void TestScheduleDatabase::missingTextIsStoredEmpty()
{
    ScheduleDatabase &db = getDatabase();
    const InfoList staffs = db.staffs;
    // An employee without an id is stored with the empty id, not refused as NULL.
    QVERIFY(db.saveStaffInfo({record({{"fname", "Nobody"}})}));
    // The three fields are the type of id, the id itself, which is empty, and the type of note, a
    // column the record did not mention at all.
    QCOMPARE(rawRows(m_plan, "SELECT typeof(id), id, typeof(note) FROM t_staffinfo"), QStringList{"text||text"});
    QVERIFY(db.insertScheduleInfo({record({{"date", "2026-08-01"}})}));
    InfoList rows;
    // Null texts in the filter have to match the empty texts that were stored for the missing
    // group and shift. Bound as NULL they would match nothing, since a comparison with NULL is not
    // true in SQL.
    QVERIFY(db.getScheduleInfo(rows, RecordFilter::cell(QDate(2026, 8, 1), QString(), QString())));
    QCOMPARE(rows.size(), 1);
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(QDate(2026, 8, 1), QDate(2026, 8, 1))));
    QVERIFY(db.saveStaffInfo(staffs));
}

void TestScheduleDatabase::loadersAndCaches()
{
    ScheduleDatabase &db = getDatabase();
    const InfoList staffs = db.staffs;

    InfoList filtered;
    QVERIFY(db.getStaffInfo(filtered));
    QCOMPARE(filtered.size(), staffs.size());
    // With the cache emptied by hand, a filtered load that wrote to it would be noticed at once.
    db.staffs.clear();
    filtered.clear();
    QVERIFY(db.getStaffInfo(filtered, RecordFilter::byGroup(QStringLiteral("Kitchen"))));
    QVERIFY(!filtered.isEmpty());
    QVERIFY(db.staffs.isEmpty()); // filtered loads never touch the cache
    InfoList all;
    QVERIFY(db.getAllStaffInfo(all));
    QCOMPARE(db.staffs, staffs);

    // The list already holds two records. The load appends the three stored groups to make 5, and
    // the cache becomes equal to that whole list, including the two that are not in the file.
    InfoList groups{record({{"name", "a"}}), record({{"name", "b"}})};
    QVERIFY(db.getGroupInfo(groups));
    QCOMPARE(groups.size(), 5);
    QCOMPARE(db.groups, groups);
    // Loading into an empty list sets the cache back to the three groups that are really stored.
    InfoList fresh;
    QVERIFY(db.getGroupInfo(fresh));
    QCOMPARE(db.groups.size(), 3);

    // An empty list empties table and cache.
    const InfoList shifts = db.shifts;
    QVERIFY(db.saveShiftInfo({}));
    QVERIFY(db.shifts.isEmpty());
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_shiftinfo"), QStringList{"0"});
    QVERIFY(db.saveShiftInfo(shifts));
    QCOMPARE(rawRows(m_plan, "SELECT name FROM t_shiftinfo"), names(shifts));
}

void TestScheduleDatabase::scheduleRowOperations()
{
    ScheduleDatabase &db = getDatabase();
    InfoList rows;
    // A filter without conditions would mean the whole schedule, so reading and deleting with one
    // are both refused.
    QVERIFY(!db.getScheduleInfo(rows, RecordFilter()));
    QVERIFY(!db.deleteScheduleInfo(RecordFilter()));

    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-05-04", "Kitchen", "Early", "E005;E006"),
                                   scheduleRow("2026-05-04", "Kitchen", "Late", "E007"),
                                   scheduleRow("2026-05-05", "Kitchen", "Early", "E005")}));
    // A batch with one existing cell writes nothing.
    QVERIFY(!db.insertScheduleInfo(
        {scheduleRow("2026-05-06", "Kitchen", "Early", "E008"), scheduleRow("2026-05-04", "Kitchen", "Late", "E008")}));
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_schedule WHERE date='2026-05-06'"), QStringList{"0"});

    // An update changes rows that exist. Early gets a new staff list, Late is removed because its
    // list is now empty, and 9 May, which has no row, is passed over without being added or making
    // the call fail.
    QVERIFY(db.updateScheduleInfo({scheduleRow("2026-05-04", "Kitchen", "Early", "E006"),
                                   scheduleRow("2026-05-04", "Kitchen", "Late", ""),
                                   scheduleRow("2026-05-09", "Kitchen", "Night", "E001")}));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule WHERE date>='2026-05-01' AND date<='2026-05-31'"),
             (QStringList{"2026-05-04|Kitchen|Early|E006", "2026-05-05|Kitchen|Early|E005"}));

    // Both ends of the range belong to it, so the same day given twice selects that one day.
    QVERIFY(db.getScheduleInfo(rows, RecordFilter::dateRange(QDate(2026, 5, 5), QDate(2026, 5, 5))));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().getValue("infotype"), QStringLiteral("schedule"));
    QCOMPARE(rows.first().getValue("staffs"), QStringLiteral("E005"));

    // The plain-text reader gives the same rows and replaces what it was given.
    QVector<ScheduleRowText> texts{{"old", "old", "old", "old"}};
    QVERIFY(!db.getScheduleRows(texts, RecordFilter()));
    // Conditions added with equals() narrow the range further: of the rows left on 4 and 5 May,
    // those of shift "Early" are returned.
    QVERIFY(db.getScheduleRows(texts, RecordFilter::dateRange(QDate(2026, 5, 4), QDate(2026, 5, 5))
                                          .equals(QStringLiteral("shiftname"), QStringLiteral("Early"))));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).date + texts.at(0).groupName + texts.at(0).shiftName + texts.at(0).staffs,
             QStringLiteral("2026-05-04KitchenEarlyE006"));
    QCOMPARE(texts.at(1).staffs, QStringLiteral("E005"));

    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(QDate(2026, 5, 1), QDate(2026, 5, 31))));
    // A deletion that finds nothing to delete still counts as a success.
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(QDate(2026, 5, 1), QDate(2026, 5, 31))));
    // The tests share one schedule table, and some expect exact counts or whole contents, so it
    // has to be empty again here.
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_schedule"), QStringList{"0"});
}

void TestScheduleDatabase::replaceIsAllOrNothing()
{
    ScheduleDatabase &db = getDatabase();
    const QDate first(2026, 6, 1), last(2026, 6, 2);
    // Two rows lie inside the range and group that will be replaced. The one on 3 June and the one
    // of the Front Desk lie outside it and must come through untouched.
    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-06-01", "Kitchen", "Early", "E005"),
                                   scheduleRow("2026-06-02", "Kitchen", "Early", "E006"),
                                   scheduleRow("2026-06-03", "Kitchen", "Early", "E007"),
                                   scheduleRow("2026-06-01", "Front Desk", "Early", "E001")}));
    const QStringList before = rawRows(m_plan, "SELECT * FROM t_schedule");

    // The new rows share one key, so the second insert fails after the matching rows were deleted.
    // The comparison below shows that the deletion is undone too.
    QVERIFY(!db.replaceScheduleInfo(
        RecordFilter::dateRangeInGroup(first, last, "Kitchen"),
        {scheduleRow("2026-06-01", "Kitchen", "Late", "E008"), scheduleRow("2026-06-01", "Kitchen", "Late", "E008")}));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule"), before);
    // The empty filter is refused even with no new rows, as it would otherwise empty the whole
    // schedule.
    QVERIFY(!db.replaceScheduleInfo(RecordFilter(), {}));

    QVERIFY(db.replaceScheduleInfo(RecordFilter::dateRangeInGroup(first, last, "Kitchen"),
                                   {scheduleRow("2026-06-01", "Kitchen", "Late", "E008")}));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule"),
             (QStringList{"2026-06-03|Kitchen|Early|E007", "2026-06-01|Front Desk|Early|E001",
                          "2026-06-01|Kitchen|Late|E008"}));

    // With several filters the rows matching each of them are deleted before the new rows go in.
    // The new row has the same key as the row on 3 June, so inserting it before the deletion would
    // fail.
    QVERIFY(db.replaceScheduleInfo(QList<RecordFilter>{RecordFilter::cell(QDate(2026, 6, 3), "Kitchen", "Early"),
                                                       RecordFilter::cell(first, "Front Desk", "Early")},
                                   {scheduleRow("2026-06-03", "Kitchen", "Early", "E005")}));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule"),
             (QStringList{"2026-06-01|Kitchen|Late|E008", "2026-06-03|Kitchen|Early|E005"}));
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(first, QDate(2026, 6, 30))));
}

void TestScheduleDatabase::textsAreStoredAsBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Front Desk");
    QTest::newRow("Latin-1") << QStringLiteral("Zoë Åström");
    QTest::newRow("CJK") << QString::fromUtf8("\xe6\x8e\x92\xe7\x8f\xad");
    QTest::newRow("non-BMP") << QString::fromUtf8("a\xf0\x9f\x98\x80z\xf0\x9f\x8c\x8d");
    // Code that passes the text on without its length would store "a" and lose the rest.
    QTest::newRow("embedded NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    // SQLite takes a leading U+FEFF or U+FFFE of UTF-16 text for a byte-order mark.
    QTest::newRow("leading U+FEFF") << QString(QChar(0xfeff) + QStringLiteral("abc"));
    QTest::newRow("leading U+FFFE") << QString(QChar(0xfffe) + QStringLiteral("ab"));
    QTest::newRow("inner U+FEFF") << QString(QStringLiteral("ab") + QChar(0xfeff));
    QTest::newRow("lone high surrogate at the end") << QString(QStringLiteral("a") + QChar(0xd800));
    QTest::newRow("high surrogate before a letter") << QString(QChar(0xd83d) + QStringLiteral("xy"));
    QTest::newRow("lone low surrogate") << QString(QChar(0xdc00) + QStringLiteral("x"));
}

void TestScheduleDatabase::textsAreStoredAsBound()
{
    // Every writer hands SQLite the text it would store for the same QString bound
    // through Qt, byte for byte, also where SQLite reads UTF-16 in its own way.
    QFETCH(QString, text);
    ScheduleDatabase &db = getDatabase();
    const InfoList groups = db.groups;
    // The reference is made by Qt's own binding on the same file, so it follows that file's
    // encoding. For "Front Desk" in UTF-8 it is 46726F6E74204465736B.
    const QString expected = boundTextHex(m_plan, text);
    QVERIFY(!expected.isEmpty());

    QVERIFY(db.saveGroupInfo({record({{"name", "G"}, {"abbreviation", text}, {"note", text}})}));
    QCOMPARE(rawRows(m_plan, "SELECT hex(abbreviation), hex(note) FROM t_groupinfo"),
             QStringList{expected + QLatin1Char('|') + expected});
    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-09-01", "G", "Early", text)}));
    const RecordFilter day = RecordFilter::dateRange(QDate(2026, 9, 1), QDate(2026, 9, 2));
    // Replacing 1 and 2 September removes the row inserted just above, so the check reads a single
    // row, written from row texts, with the text as shift name and as staff list.
    QVERIFY(db.replaceScheduleRows(day, {{"2026-09-02", "G", text, text}}));
    QCOMPARE(rawRows(m_plan, "SELECT hex(shiftname), hex(staffs) FROM t_schedule WHERE date>='2026-09-01'"),
             QStringList{expected + QLatin1Char('|') + expected});
    QVERIFY(db.deleteScheduleInfo(day));
    QVERIFY(db.saveGroupInfo(groups));
}

void TestScheduleDatabase::rowTextsReplaceInKeyOrder()
{
    ScheduleDatabase &db = getDatabase();
    const QDate first(2026, 7, 1), last(2026, 7, 3);
    // The first row is inside the range and will be replaced; the one on 5 July is outside and
    // stays, which makes it the oldest row in the file.
    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-07-01", "Kitchen", "Early", "E005"),
                                   scheduleRow("2026-07-05", "Kitchen", "Early", "E006")}));
    // Given group by group, stored by date, group and shift; a missing text is
    // stored empty, never NULL.
    QVERIFY(db.replaceScheduleRows(RecordFilter::dateRange(first, last), {{"2026-07-02", "Kitchen", "Late", "E007"},
                                                                          {"2026-07-01", "Kitchen", "Late", "E008"},
                                                                          {"2026-07-02", "Kitchen", "Early", ""},
                                                                          {"2026-07-01", "Bar", "Night", "E001"},
                                                                          {"2026-07-02", "Bar", "Night", QString()},
                                                                          {"2026-07-01", "Bar", "Early", "E002"}}));
    // Rows get rising rowids as they are written, so ordering by rowid shows the order of writing.
    // The row of 5 July was there first. The new ones follow sorted by date, then group, then
    // shift, so "2026-07-02 Kitchen Late", given first, comes last.
    QCOMPARE(
        rawRows(m_plan, "SELECT date, groupname, shiftname, staffs, typeof(staffs) FROM t_schedule ORDER BY rowid"),
        (QStringList{"2026-07-05|Kitchen|Early|E006|text", "2026-07-01|Bar|Early|E002|text",
                     "2026-07-01|Bar|Night|E001|text", "2026-07-01|Kitchen|Late|E008|text",
                     "2026-07-02|Bar|Night||text", "2026-07-02|Kitchen|Early||text",
                     "2026-07-02|Kitchen|Late|E007|text"}));
    QVERIFY(!db.replaceScheduleRows(RecordFilter(), {}));
    // One row outside the range and six new ones make 7; the refused call with an empty filter
    // removed none of them.
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_schedule"), QStringList{"7"});
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(first, QDate(2026, 7, 31))));
}

void TestScheduleDatabase::scheduleRowsReadAsQueried()
{
    // Rows another program stored with values of other types, or none, read as
    // QSqlQuery gives them as texts.
    QCOMPARE(rawQuery(m_plan, {"INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'A', 42)",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'B', 2.5)",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'C', NULL)",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'D', '')",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'E', x'41C3A9')",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'F', 'a' || char(128512) || 'b')",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'G', 'G', 1e300)",
                               "INSERT INTO t_schedule VALUES (20261001, 'G', 'H', 'E1')",
                               "INSERT INTO t_schedule VALUES (1e300, 'G', 'I', 'E1')",
                               "INSERT INTO t_schedule VALUES ('2026-10-01', 'H', NULL, 'E1')"}),
             QStringList());
    // The column types decide what SQLite keeps. staffs has text affinity, so 42 is stored as
    // text, while DATE has numeric affinity and keeps 20261001 as a number. The blob stays a blob.
    // The expected texts come from QSqlQuery on the second connection.
    const QStringList queried = rawRows(
        m_plan, "SELECT date, groupname, shiftname, staffs FROM t_schedule WHERE groupname = 'G'");
    QVector<ScheduleRowText> texts;
    // The result is kept and checked after the DELETE, so a failed read of these rows is reported
    // once they are out of the shared plan.
    const bool read = getDatabase().getScheduleRows(texts, RecordFilter::byGroup("G"));
    QVector<ScheduleRowText> other;
    QVERIFY(getDatabase().getScheduleRows(other, RecordFilter::byGroup("H")));
    QCOMPARE(rawQuery(m_plan, {"DELETE FROM t_schedule WHERE groupname IN ('G', 'H')"}), QStringList());
    QVERIFY(read);
    QCOMPARE(other.size(), 1);
    QVERIFY(other.first().shiftName.isNull());
    QStringList joined;
    // Joined rows cannot show the difference between NULL and an empty text, so the rows are also
    // looked up by shift: C must have a null staff list and D an empty one that is not null.
    QMap<QString, ScheduleRowText> byShift;
    for (const ScheduleRowText &row : std::as_const(texts)) {
        joined << QStringList{row.date, row.groupName, row.shiftName, row.staffs}.join(QLatin1Char('|'));
        byShift.insert(row.shiftName, row);
    }
    QCOMPARE(joined, queried);
    QCOMPARE(texts.size(), 9);
    QVERIFY(byShift.value("C").staffs.isNull());
    QVERIFY(!byShift.value("D").staffs.isNull());
}

void TestScheduleDatabase::bothWritePathsStoreTheSame_data()
{
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("textKeys"); // false: the first record has no text at all
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number"); // null: the records have no number, the defaults are stored
    // For each save there is one row without texts, one for each text case, and, where the table
    // has numbers, one for each entry of the list below. An empty number is a case of its own; a
    // null one means that the record has no number.
    const QVector<QPair<QByteArray, QString>> texts = storedTextCases();
    // The defaults are 0 and 1: at them, beside them, at the ends of the column types and beyond.
    const QStringList numbers{"0",           "1",          "2", "-1",  "32767", "32768", "2147483647",
                              "-2147483648", "2147483648", "",  "abc", " 3",    "1.5"};
    for (int save = 0; save < int(std::size(rowSaves)); ++save) {
        const RowSave &rowSave = rowSaves[save];
        const QByteArray name(rowSave.name);
        QTest::newRow(name + " / no text keys") << save << false << QString() << QString();
        for (const auto &text : texts)
            QTest::newRow(name + " / " + text.first) << save << true << text.second << QString();
        // The number cases would all be alike for a table without Days or Flag columns, so they
        // are made just for tables that have one.
        bool anyNumber = false;
        for (const RecordColumn &column : RecordTables::table(rowSave.kind).columns)
            anyNumber = anyNumber || column.kind == ColumnKind::Days || column.kind == ColumnKind::Flag;
        for (const QString &number : numbers) {
            if (anyNumber)
                QTest::newRow(name + " / number \"" + number.toUtf8() + '"')
                    << save << true << QStringLiteral("x") << number;
        }
    }
}

void TestScheduleDatabase::bothWritePathsStoreTheSame()
{
    // Where Qt's SQLite plugin runs on another SQLite library than ours, every
    // row goes through QSqlQuery: the file must hold the very same rows, byte for
    // byte and type for type, as the direct path writes.
    QFETCH(int, save);
    QFETCH(bool, textKeys);
    QFETCH(QString, text);
    QFETCH(QString, number);
    if (!SqliteLink::qtSharesOurLibrary())
        QSKIP("Qt's SQLite plugin carries its own SQLite here: there is no direct path to compare");
    const RowSave &rowSave = rowSaves[save];
    const RecordTable &table = RecordTables::table(rowSave.kind);
    const bool schedule = rowSave.kind == RecordKind::Schedule;
    ScheduleDatabase &db = getDatabase();

    // The first record holds the case in every column, the second plain texts and no numbers.
    // Schedule rows keep their dates, by which they are found.
    const QStringList dates{"2026-11-01", "2026-11-02"};
    InfoList records;
    QVector<ScheduleRowText> rowTexts;
    // Builds the same two rows in both forms, as records and as row texts, so each save gets equal
    // data.
    for (int r = 0; r < 2; ++r) {
        InfoMap record = table.blankRecord();
        for (const RecordColumn &column : table.columns) {
            // Blank columns are given text like ordinary ones, so both write paths have to agree
            // on what becomes of it.
            const bool isText = column.kind == ColumnKind::Text || column.kind == ColumnKind::Blank;
            if (schedule && column.key == Keys::Date)
                record.setValue(column.key, dates.at(r));
            else if (isText && r == 1)
                record.setValue(column.key, QStringLiteral("second ") + column.key);
            else if (isText && textKeys)
                record.setValue(column.key, text);
            else if (!isText && r == 0 && !number.isNull())
                record.setValue(column.key, number);
        }
        records.append(record);
        rowTexts.append({record.getValue(Keys::Date), record.getValue(Keys::GroupName),
                         record.getValue(Keys::ShiftName), record.getValue(Keys::Staffs)});
    }

    const RecordFilter november = RecordFilter::dateRange(QDate(2026, 11, 1), QDate(2026, 11, 30));
    const QString select = QStringLiteral("SELECT ") + storedColumns(table) + QStringLiteral(" FROM ") + table.name
                           + (schedule ? QStringLiteral(" WHERE date >= '2026-11-01' AND date < '2026-12-01'")
                                       : QString())
                           + QStringLiteral(" ORDER BY rowid");
    // For the other tables the rows present before are loaded so the guard can save them again;
    // the schedule is cleaned up by deleting November instead.
    InfoList original;
    if (!schedule)
        QVERIFY(db.loadAll(rowSave.kind, original));
    // Runs on each way out, also when a failed check returns early. The switch for the direct path
    // applies beyond this test, so leaving it off would change how later tests write. The guard is
    // declared after the objects it refers to and so runs before they are destroyed.
    const auto restore = qScopeGuard([&] {
        SqliteLink::setDirectPathAllowed(true);
        if (schedule)
            db.deleteScheduleInfo(november);
        else
            db.save(rowSave.kind, original);
    });

    // Indexed by the loop's bool: entry 1 is the direct path, entry 0 the one through QSqlQuery.
    QStringList stored[2];
    for (const bool direct : {true, false}) {
        SqliteLink::setDirectPathAllowed(direct);
        // Confirms that the switch works: there is a direct handle exactly when it is allowed.
        // Without this, both rounds could take the same path and agree for no good reason.
        QCOMPARE(SqliteLink::directHandle(db.db) != nullptr, direct);
        // Each method replaces what it finds, the whole table or all of November, so the second
        // round starts from the same state as the first and overwrites its rows.
        const bool saved = !schedule          ? db.save(rowSave.kind, records)
                           : rowSave.rowTexts ? db.replaceScheduleRows(november, rowTexts)
                                              : db.replaceScheduleInfo(november, records);
        QVERIFY2(saved, qPrintable(db.lastErrorText()));
        stored[direct] = rawRows(m_plan, select);
    }
    QCOMPARE(stored[false], stored[true]);
    // Two equal lists could also both be empty or both hold an error row; the size rules that out.
    QCOMPARE(stored[true].size(), 2);
}

void TestScheduleDatabase::bothReadPathsGiveTheSameScheduleRows()
{
    if (!SqliteLink::qtSharesOurLibrary())
        QSKIP("Qt's SQLite plugin carries its own SQLite here: there is no direct path to compare");
    ScheduleDatabase &db = getDatabase();
    // Group names with a surrogate pair and with a leading U+FEFF. They are stored here and later
    // used as filter values, so the two read paths must bind such texts alike as well as read
    // them.
    const QString outside = QString::fromUtf8("R\xf0\x9f\x98\x80");
    const QString marked = QString(QChar(0xfeff) + QStringLiteral("R"));
    // Rows as this program writes them, each case once, and rows another program
    // stored with values of other types, or none.
    QVector<ScheduleRowText> rows;
    const QVector<QPair<QByteArray, QString>> texts = storedTextCases();
    // Each text is stored twice as a staff list and once as a shift name. The shift rows get a
    // date each, because the null and the empty case are both stored empty and would share a key
    // on one date. The 17 cases run from 4 to 20 December; from the 29th case on the date would no
    // longer exist.
    for (int i = 0; i < texts.size(); ++i) {
        const QString name = QString::fromLatin1(texts.at(i).first);
        const QString &text = texts.at(i).second;
        rows.append({QStringLiteral("2026-12-01"), outside, name, text});
        rows.append({QStringLiteral("2026-12-02"), marked, name, text});
        rows.append({QDate(2026, 12, 4 + i).toString(Qt::ISODate), QStringLiteral("T"), text, name});
    }
    const RecordFilter december = RecordFilter::dateRange(QDate(2026, 12, 1), QDate(2026, 12, 31));
    // The rows of group S need a DELETE of their own. One has the number 20261203 as its date, and
    // SQLite sorts numbers before texts, so the December range does not match it.
    const auto restore = qScopeGuard([&] {
        SqliteLink::setDirectPathAllowed(true);
        db.deleteScheduleInfo(december);
        rawQuery(m_plan, {"DELETE FROM t_schedule WHERE groupname = 'S'"});
    });
    QVERIFY(db.replaceScheduleRows(december, rows));
    QCOMPARE(rawQuery(m_plan, {"INSERT INTO t_schedule VALUES ('2026-12-03', 'S', 'A', 42)",
                               "INSERT INTO t_schedule VALUES ('2026-12-03', 'S', 'B', 2.5)",
                               "INSERT INTO t_schedule VALUES ('2026-12-03', 'S', 'C', NULL)",
                               "INSERT INTO t_schedule VALUES ('2026-12-03', 'S', 'D', x'41C3A900')",
                               "INSERT INTO t_schedule VALUES ('2026-12-03', 'S', 'E', 1e300)",
                               "INSERT INTO t_schedule VALUES (20261203, 'S', 'F', 'E1')",
                               "INSERT INTO t_schedule VALUES ('2026-12-03', 'S', NULL, 'E1')"}),
             QStringList());

    const QVector<RecordFilter> filters{
        december,
        RecordFilter::byGroup(outside),
        RecordFilter::byGroup(marked),
        RecordFilter::byGroup(QStringLiteral("S")),
        RecordFilter().equals(Keys::Staffs, 42), // a number: bound as a number, not as text
    };
    // The last filter compares with the number 42. The staffs column has text affinity, so SQLite
    // turns the bound number into text for the comparison and finds the row stored from 42.
    for (const RecordFilter &filter : filters) {
        QVector<ScheduleRowText> read[2];
        for (const bool direct : {true, false}) {
            SqliteLink::setDirectPathAllowed(direct);
            QVERIFY2(db.getScheduleRows(read[direct], filter), qPrintable(db.lastErrorText()));
        }
        // An empty result on both paths would compare as equal, so each filter must find
        // something.
        QVERIFY(!read[true].isEmpty());
        QCOMPARE(described(read[false]), described(read[true]));
    }
}

void TestScheduleDatabase::bothPathsFailAlike()
{
    // A refused save or read says the same through QSqlQuery as straight from
    // SQLite, and leaves the same rows.
    if (!SqliteLink::qtSharesOurLibrary())
        QSKIP("Qt's SQLite plugin carries its own SQLite here: there is no direct path to compare");
    ScheduleDatabase &db = getDatabase();
    const RecordFilter november = RecordFilter::dateRange(QDate(2026, 11, 1), QDate(2026, 11, 30));
    // A row in the range of the failing replacement, so that a deletion that was not undone would
    // be seen.
    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-11-05", "Kitchen", "Early", "E005")}));
    const auto restore = qScopeGuard([&] {
        SqliteLink::setDirectPathAllowed(true);
        db.deleteScheduleInfo(november);
    });
    const QStringList groupNames = names(db.groups);
    const QStringList storedGroups = rawRows(m_plan, "SELECT * FROM t_groupinfo ORDER BY rowid");
    const QStringList storedSchedule = rawRows(m_plan, "SELECT * FROM t_schedule ORDER BY rowid");

    // Three messages are collected per path in a fixed order: the group save, the row replacement,
    // the read. The index is the loop's bool, as for the stored rows above.
    QStringList messages[2];
    for (const bool direct : {true, false}) {
        SqliteLink::setDirectPathAllowed(direct);
        QString errorText;
        QVERIFY(!db.saveGroupInfo({record({{"name", "Twice"}}), record({{"name", "Twice"}})}, &errorText));
        messages[direct] << errorText;
        QVERIFY(!db.replaceScheduleRows(
            november, {{"2026-11-01", "Kitchen", "Late", "E001"}, {"2026-11-01", "Kitchen", "Late", "E002"}}));
        messages[direct] << db.lastErrorText();
        QVector<ScheduleRowText> rows;
        // The column name is well formed, so the filter accepts it and the error comes from
        // SQLite. The list must stay empty after the failure.
        QVERIFY(!db.getScheduleRows(rows, RecordFilter::byGroup("Kitchen").equals("nosuchcolumn", "x")));
        QVERIFY(rows.isEmpty());
        messages[direct] << db.lastErrorText();
        QCOMPARE(names(db.groups), groupNames);
        QCOMPARE(rawRows(m_plan, "SELECT * FROM t_groupinfo ORDER BY rowid"), storedGroups);
        QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule ORDER BY rowid"), storedSchedule);
    }
    QCOMPARE(messages[false], messages[true]);
    // Exact texts, so the error has to be SQLite's own words on both paths, without a prefix or
    // suffix added on the way.
    QCOMPARE(messages[true],
             (QStringList{"UNIQUE constraint failed: t_groupinfo.name",
                          "UNIQUE constraint failed: t_schedule.date, t_schedule.groupname, t_schedule.shiftname",
                          "no such column: nosuchcolumn"}));
}

void TestScheduleDatabase::rowTextsReplaceIsAllOrNothing()
{
    ScheduleDatabase &db = getDatabase();
    const QDate first(2026, 6, 1), last(2026, 6, 2);
    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-06-01", "Kitchen", "Early", "E005"),
                                   scheduleRow("2026-06-02", "Kitchen", "Early", "E006"),
                                   scheduleRow("2026-06-01", "Front Desk", "Early", "E001")}));
    const QStringList before = rawRows(m_plan, "SELECT * FROM t_schedule");
    // The second row takes the key of the first: nothing is deleted or stored.
    QVERIFY(!db.replaceScheduleRows(
        RecordFilter::dateRangeInGroup(first, last, "Kitchen"),
        {{"2026-06-01", "Kitchen", "Late", "E008"}, {"2026-06-01", "Kitchen", "Late", "E009"}}));
    QVERIFY(db.lastErrorText().contains(QLatin1String("UNIQUE")));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule"), before);

    // The same filter with valid rows: both Kitchen rows of 1 and 2 June go and the one new row
    // takes their place, while the Front Desk row on 1 June stays.
    QVERIFY(db.replaceScheduleRows(RecordFilter::dateRangeInGroup(first, last, "Kitchen"),
                                   {{"2026-06-02", "Kitchen", "Late", "E008"}}));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_schedule"),
             (QStringList{"2026-06-01|Front Desk|Early|E001", "2026-06-02|Kitchen|Late|E008"}));
    QVERIFY(db.deleteScheduleInfo(RecordFilter::dateRange(first, QDate(2026, 6, 30))));
}

void TestScheduleDatabase::nestedTransactions()
{
    ScheduleDatabase &db = getDatabase();
    const InfoList groups = db.groups;
    const QStringList groupRows = rawRows(m_plan, "SELECT * FROM t_groupinfo");
    const QStringList staffRows = rawRows(m_plan, "SELECT * FROM t_staffinfo");
    InfoList changed = groups;
    changed.append(record({{"name", "Temporary"}}));

    // The outer caller rolls back: the inner saves are undone too.
    QVERIFY(db.beginTransaction());
    // Each save has a transaction of its own and must fit into the one already begun. If it
    // committed for real, the rollback below could not take it back.
    QVERIFY(db.saveGroupInfo(changed));
    QVERIFY(db.insertScheduleInfo({scheduleRow("2026-07-01", "Temporary", "Early", "E001")}));
    db.rollbackTransaction();
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_groupinfo"), groupRows);
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_schedule"), QStringList{"0"});

    // An inner failure undoes only its own part; the outer commit keeps the rest.
    QVERIFY(db.beginTransaction());
    // Two employees with one id fail in the middle of the outer transaction. The next save and the
    // commit must still work, so the failure may not end the outer transaction.
    QVERIFY(!db.saveStaffInfo({record({{"id", "dup"}}), record({{"id", "dup"}})}));
    QVERIFY(db.saveGroupInfo(changed));
    QVERIFY(db.commitTransaction());
    QCOMPARE(rawRows(m_plan, "SELECT COUNT(*) FROM t_groupinfo"), QStringList{QString::number(changed.size())});
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_staffinfo"), staffRows);

    // Unbalanced calls do no harm.
    QVERIFY(!db.commitTransaction());
    db.rollbackTransaction();
    QVERIFY(db.saveGroupInfo(groups));
    QCOMPARE(rawRows(m_plan, "SELECT * FROM t_groupinfo"), groupRows);
}

void TestScheduleDatabase::namesThatAreNoPlanReadAsNone_data()
{
    // SQLite itself gives a meaning to ":memory:" and to names starting with "file:". A leading
    // ":/" is Qt's form for resources built into the program, and /dev/null exists but keeps
    // nothing that is written to it.
    QTest::addColumn<QString>("stored");
    QTest::newRow("memory") << QStringLiteral(":memory:");
    QTest::newRow("memory URI") << QStringLiteral("file:plan.db?mode=memory");
    QTest::newRow("file URI") << QStringLiteral("file:///tmp/plan.db");
    QTest::newRow("relative") << QStringLiteral("kelvarro-relative-plan.db");
    QTest::newRow("relative in a folder") << QStringLiteral("plans/kelvarro-relative-plan.db");
    QTest::newRow("device") << QStringLiteral("/dev/null");
    QTest::newRow("resource") << QStringLiteral(":/res/app.ico");
}

void TestScheduleDatabase::namesThatAreNoPlanReadAsNone()
{
    // Each would give a plan that is lost at exit, one in whatever folder the program was
    // started from, or none at all: it counts as no value, the default plan opens and
    // takes its place in config.ini.
    QFETCH(QString, stored);
    writeSetting(SettingKeys::LastDb, stored);
    const QString defaultPlan = getDataPath(ScheduleDatas) + QStringLiteral("/default.db");
    QCOMPARE(SettingKeys::LastDb.value(), defaultPlan);
    // The files in the current folder are listed before and after, so a relative name that was
    // opened after all would be caught by the file it creates there.
    const QStringList here = QDir::current().entryList(QDir::Files);
    PromptRecorder quiet;
    QString path;
    QVERIFY(getDatabase().openDatabase(path));
    QCOMPARE(path, defaultPlan);
    QCOMPARE(getDatabase().databaseName(), defaultPlan);
    QCOMPARE(readSetting(SettingKeys::LastDb).toString(), defaultPlan);
    QCOMPARE(QDir::current().entryList(QDir::Files), here);
    QVERIFY(!QFile::exists(QStringLiteral("kelvarro-relative-plan.db")));
}

void TestScheduleDatabase::namesThatAreNoPlanAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("memory") << QStringLiteral(":memory:");
    QTest::newRow("URI") << QStringLiteral("file:kelvarro-uri-plan.db");
    QTest::newRow("relative") << QStringLiteral("kelvarro-relative-plan.db");
    QTest::newRow("device") << QStringLiteral("/dev/null");
}

void TestScheduleDatabase::namesThatAreNoPlanAreRefused()
{
    QFETCH(QString, name);
    const InfoList groups = getDatabase().groups;
    PromptRecorder prompts;
    // Here the name is given by the caller and not taken from the setting. It is refused with a
    // reason, while a bad stored name is quietly replaced by the default plan.
    QString path = name;
    QVERIFY(!getDatabase().openDatabase(path));
    QCOMPARE(getDatabase().lastErrorText(), QStringLiteral("\"%1\" is not the name of a plan file.").arg(name));
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(getDatabase().databaseName(), m_plan);
    QCOMPARE(getDatabase().groups, groups);
    // The raw setting is read, so the refused name cannot have been written there and hidden by
    // value().
    QCOMPARE(readSetting(SettingKeys::LastDb).toString(), m_plan);
    QVERIFY(!QFile::exists(QStringLiteral("kelvarro-relative-plan.db")));
    QVERIFY(!QFile::exists(QStringLiteral("kelvarro-uri-plan.db")));
}

void TestScheduleDatabase::planOrForeignByTables_data()
{
    QTest::addColumn<QStringList>("build");
    // Read together, the rows give the rule. A file without tables is a new plan. Otherwise at
    // least one known table must have the plan's columns first and in order, whatever the case of
    // the names; extra columns after them are accepted. A known name with other columns speaks
    // against the file, even beside a proper version table.
    QTest::addColumn<bool>("plan");
    const QString invoices = QStringLiteral("CREATE TABLE invoices (number INTEGER PRIMARY KEY, customer TEXT)");
    const QString ownSchedule = currentSchema().at(6);
    QTest::newRow("no table at all: a new plan") << QStringList() << true;
    QTest::newRow("only tables of another program") << QStringList{invoices} << false;
    QTest::newRow("our schedule name with other columns")
        << QStringList{invoices, "CREATE TABLE t_schedule (id INTEGER PRIMARY KEY, invoice INTEGER, due DATE)"}
        << false;
    QTest::newRow("our columns in another order")
        << QStringList{"CREATE TABLE t_groupinfo (abbreviation, name, note)"} << false;
    QTest::newRow("version table with other columns")
        << QStringList{invoices, "CREATE TABLE t_version (id INTEGER, version TEXT)"} << false;
    QTest::newRow("version table and other columns elsewhere")
        << QStringList{"CREATE TABLE [t_version] ([version] NCHAR(20))",
                       "CREATE TABLE t_staffinfo (id, first_name, last_name)"}
        << false;
    QTest::newRow("our version table") << QStringList{"CREATE TABLE [t_version] ([version] NCHAR(20))",
                                                      "INSERT INTO t_version VALUES ('1.01')"}
                                       << true;
    QTest::newRow("one table of ours with our columns") << QStringList{ownSchedule} << true;
    QTest::newRow("our columns, names in other case")
        << QStringList{"CREATE TABLE T_GroupInfo (Name, ABBREVIATION, note)"} << true;
    QTest::newRow("our columns and one more after them")
        << QStringList{"CREATE TABLE t_groupinfo (name, abbreviation, note, colour)"} << true;
}

void TestScheduleDatabase::planOrForeignByTables()
{
    QFETCH(QStringList, build);
    QFETCH(bool, plan);
    const QString path = kvNewDatabasePath(QStringLiteral("tables"));
    QCOMPARE(rawQuery(path, build), QStringList());
    const QStringList tablesBefore = tableNames(path);
    // Taken after the build and before the open, so a refused file can be shown to be unchanged
    // byte for byte.
    const QByteArray before = fileBytes(path);

    PromptRecorder prompts;
    QString open = path;
    QCOMPARE(getDatabase().openDatabase(open), plan);
    QCOMPARE(prompts.texts(), QStringList());
    if (plan) {
        QCOMPARE(getDatabase().databaseName(), path);
        QStringList expected = allTables;
        // An accepted file ends up with the complete set of tables plus those it had that are not
        // part of the set. A table named T_GroupInfo counts as the known one, because SQLite
        // ignores case in table names and would not make a second.
        for (const QString &table : tablesBefore) {
            if (!expected.contains(table, Qt::CaseInsensitive))
                expected.append(table);
        }
        QStringList lowered;
        for (const QString &table : tableNames(path))
            lowered.append(table.toLower());
        for (QString &table : expected)
            table = table.toLower();
        // Sorted after lowering, as capital letters sort before small ones and would change the
        // order.
        lowered.sort();
        expected.sort();
        QCOMPARE(lowered, expected);
        QCOMPARE(SettingKeys::LastDb.value(), path);
        return;
    }
    QCOMPARE(getDatabase().lastErrorText(),
             QStringLiteral("%1 holds the data of another program and is not opened as a plan.").arg(path));
    QCOMPARE(getDatabase().databaseName(), m_plan);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(tableNames(path), tablesBefore);
    QCOMPARE(SettingKeys::LastDb.value(), m_plan);
}

void TestScheduleDatabase::damagedScheduleOpensWithWarning()
{
    const QString path = openNew(QStringLiteral("damagedschedule"));
    QVERIFY(!path.isEmpty());
    // Enough rows that the schedule spreads over pages of its own.
    InfoList rows;
    // One row a day from 1 January 2026 to 4 February 2027.
    for (int day = 0; day < 400; ++day)
        rows.append(
            scheduleRow(QDate(2026, 1, 1).addDays(day).toString(Qt::ISODate), "Kitchen", "Early", "E005;E006;E007"));
    QVERIFY(getDatabase().insertScheduleInfo(rows));
    const InfoList staffs = getDatabase().staffs;
    QString plan = m_plan;
    // The store moves to another plan before the file is damaged, so the later open reads the
    // pages from the file again.
    QVERIFY(getDatabase().openDatabase(plan));
    // Returns the number of the page it damaged, which the message must name; a value that is not
    // positive means that nothing could be damaged.
    const int page = kvDamageTable(path, QStringLiteral("t_schedule"));
    QVERIFY(page > 0);

    PromptRecorder prompts;
    QString open = path;
    QVERIFY(getDatabase().openDatabase(open));
    QCOMPARE(getDatabase().databaseName(), path);
    QCOMPARE(SettingKeys::LastDb.value(), path);
    // The master data can be read, so the plan opens; the warning names the table hit.
    QCOMPARE(getDatabase().staffs, staffs);
    QCOMPARE(prompts.entries.size(), 1);
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    const QString text = prompts.entries.first().text;
    const QString head = QStringLiteral("The plan %1 is damaged: t_schedule cannot be read completely.\n\n"
                                        "The check of the file reports:\n")
                             .arg(path);
    QVERIFY2(text.startsWith(head), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Page %1: ").arg(page)), qPrintable(text));
    // Reading the schedule fails, and says so, instead of giving no rows.
    InfoList read;
    // The range covers a single week, yet the read has to fail as a whole and return no rows, so a
    // caller cannot take a partial schedule for a complete one.
    QVERIFY(!getDatabase().getScheduleInfo(read, RecordFilter::dateRange(QDate(2026, 1, 1), QDate(2026, 1, 7))));
    QVERIFY(read.isEmpty());
    QVERIFY2(getDatabase().lastErrorText().contains(QLatin1String("malformed")),
             qPrintable(getDatabase().lastErrorText()));
    // Nothing was written into the damaged file at its open.
    QCOMPARE(rawRows(path, "SELECT * FROM t_version"), QStringList{"1.01"});
}

void TestScheduleDatabase::damagedMasterDataIsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("employees") << "t_staffinfo";
    QTest::newRow("groups") << "t_groupinfo";
    QTest::newRow("shifts") << "t_shiftinfo";
    QTest::newRow("permanent schedules") << "t_permanentschedule";
}

void TestScheduleDatabase::damagedMasterDataIsRefused()
{
    // Without its employees, groups, shifts or permanent schedules a plan cannot be shown:
    // the open is refused with the damage named, and the plan open before stays whole.
    QFETCH(QString, table);
    const QString path = openNew(QStringLiteral("damagedmaster"));
    QVERIFY(!path.isEmpty());
    QString plan = m_plan;
    QVERIFY(getDatabase().openDatabase(plan));
    const int page = kvDamageTable(path, table);
    QVERIFY(page > 0);
    // Taken after the damage, to show at the end that the refused open neither repaired nor
    // changed the file.
    const QByteArray damaged = fileBytes(path);
    const InfoList groups = getDatabase().groups, staffs = getDatabase().staffs, shifts = getDatabase().shifts,
                   permanent = getDatabase().permanentSchedules;

    PromptRecorder prompts;
    QString open = path;
    QVERIFY(!getDatabase().openDatabase(open));
    // Damage to these tables is reported through lastErrorText() and a failed open; damage to the
    // schedule alone gives a warning and the plan opens.
    QCOMPARE(prompts.texts(), QStringList());
    const QString reason = getDatabase().lastErrorText();
    QVERIFY2(reason.startsWith(QStringLiteral("The plan %1 is damaged: %2 cannot be read completely.\n\n"
                                              "The check of the file reports:\n")
                                   .arg(path, table)),
             qPrintable(reason));
    QCOMPARE(getDatabase().databaseName(), m_plan);
    QCOMPARE(getDatabase().groups, groups);
    QCOMPARE(getDatabase().staffs, staffs);
    QCOMPARE(getDatabase().shifts, shifts);
    QCOMPARE(getDatabase().permanentSchedules, permanent);
    QCOMPARE(SettingKeys::LastDb.value(), m_plan);
    QCOMPARE(fileBytes(path), damaged);
}

void TestScheduleDatabase::cachesNeverKeepThePreviousPlan()
{
    // A plan whose master tables are missing (their creation failed) has none of
    // those records: the caches hold nothing of the plan open before.
    const QString path = kvNewDatabasePath(QStringLiteral("groupsonly"));
    // The index takes the name t_staffinfo, so that table cannot be made. The tables made in the
    // same step are undone with it, which leaves a plan with groups alone.
    QCOMPARE(rawQuery(path, {"CREATE TABLE t_groupinfo (name, abbreviation, note)",
                             "INSERT INTO t_groupinfo VALUES ('Only', 'O', '')",
                             "CREATE INDEX t_staffinfo ON t_groupinfo(name)"}),
             QStringList());
    // Makes sure there is something to carry over; with an empty cache beforehand the check below
    // would pass by chance.
    QVERIFY(!getDatabase().staffs.isEmpty());
    PromptRecorder quiet;
    QString open = path;
    QVERIFY(getDatabase().openDatabase(open));
    QCOMPARE(names(getDatabase().groups), QStringList{"Only"});
    QCOMPARE(getDatabase().staffs, InfoList());
    QCOMPARE(getDatabase().shifts, InfoList());
    QCOMPARE(getDatabase().permanentSchedules, InfoList());
}

void TestScheduleDatabase::newPlanThatCannotBeMadeLeavesNoFile()
{
    // A disk too full for the new plan's pages: the file may grow no further than its
    // first pages, for the superuser too. The open fails with SQLite's reason and the
    // file it made is gone again, so no empty plan is left to be opened later.
    const QString path = kvNewDatabasePath(QStringLiteral("nospace"));
    const InfoList groups = getDatabase().groups;
    PromptRecorder prompts;
    bool opened = true;
    {
        // Going past the file size limit sends this signal, which by default ends the process.
        // Ignored, it lets the write fail with an error that SQLite can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
        rlimit small = previous;
        // Just the soft limit is lowered. The hard limit stays, so the process may raise the value
        // again without special rights. With pages of 4096 bytes, 8192 leaves room for two, fewer
        // than the tables of a plan need.
        small.rlim_cur = 8192;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        QString open = path;
        // The result is stored and checked later, because a failed check here would return with
        // the limit still in force and break the tests that follow.
        opened = getDatabase().openDatabase(open);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &previous) == 0);
        signal(SIGXFSZ, SIG_DFL);
    }
    QVERIFY(!opened);
    const QString reason = getDatabase().lastErrorText();
    QVERIFY2(reason.startsWith(QStringLiteral("A new plan cannot be made in %1: ").arg(path)), qPrintable(reason));
    // Longer than the fixed beginning, so a reason does follow the colon.
    QVERIFY2(reason.size() > QStringLiteral("A new plan cannot be made in %1: ").arg(path).size(), qPrintable(reason));
    QVERIFY(!QFile::exists(path));
    // The rollback journal has to go as well. Left behind, SQLite could take it for the journal of
    // a later file with the same name.
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(getDatabase().databaseName(), m_plan);
    QCOMPARE(getDatabase().groups, groups);
    QCOMPARE(SettingKeys::LastDb.value(), m_plan);
}

void TestScheduleDatabase::twoStoresKeepApart_data()
{
    // What the first store does, and the first plan's April rows and employees after it;
    // each leaves the second store's plan as it was.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<QStringList>("firstStaffs"); // empty: as before
    // The row that the test itself puts into the first plan; it is expected back wherever the
    // operation does not touch the April rows.
    const QString kept = QStringLiteral("2026-04-01|Kitchen|Early|E001");
    QTest::newRow("save groups") << "save groups" << QStringList{kept} << QStringList();
    QTest::newRow("checked save of employees")
        << "checked save of employees" << QStringList{kept} << QStringList{"new"};
    QTest::newRow("insert rows") << "insert rows" << QStringList{kept, "2026-04-02|Kitchen|Early|E002"}
                                 << QStringList();
    QTest::newRow("update rows") << "update rows" << QStringList{"2026-04-01|Kitchen|Early|E003"} << QStringList();
    QTest::newRow("delete rows") << "delete rows" << QStringList() << QStringList();
    QTest::newRow("replace rows") << "replace rows" << QStringList{"2026-04-03|Bar|Late|E004"} << QStringList();
    QTest::newRow("replace row texts") << "replace row texts" << QStringList{"2026-04-03|Bar|Late|E005"}
                                       << QStringList();
    QTest::newRow("rolled back insert") << "rolled back insert" << QStringList{kept} << QStringList();
}

void TestScheduleDatabase::twoStoresKeepApart()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, firstRows);
    QFETCH(QStringList, firstStaffs);
    ScheduleDatabase &first = getDatabase();
    const RecordFilter april = RecordFilter::dateRange(QDate(2026, 4, 1), QDate(2026, 4, 30));
    // Clears April first, so that the expected rows hold whatever was there before.
    QVERIFY(first.deleteScheduleInfo(april));
    QVERIFY(first.insertScheduleInfo({scheduleRow("2026-04-01", "Kitchen", "Early", "E001")}));
    const QString firstPath = first.databaseName();
    const InfoList firstGroups = first.groups;
    const InfoList firstStaffsBefore = first.staffs;
    {
        PromptRecorder quiet;
        // A store of its own beside the shared one, living until the end of this block. Its row
        // below has the same date, group and shift as the first store's row, so a write going to
        // the wrong file would collide or overwrite.
        ScheduleDatabase second;
        QString secondPath = kvNewDatabasePath(QStringLiteral("second"));
        QVERIFY(second.openDatabase(secondPath));
        QVERIFY(second.saveGroupInfo({record({{"infotype", "group"}, {"name", "Elsewhere"}})}));
        QVERIFY(second.insertScheduleInfo({scheduleRow("2026-04-01", "Kitchen", "Early", "X999")}));
        // Opening the second plan moved nothing of the first.
        QCOMPARE(first.databaseName(), firstPath);
        QCOMPARE(first.groups, firstGroups);
        QVERIFY(first.connectionName() != second.connectionName());
        // Taken after the second store's own writes; from here on its file must not change by a
        // single byte.
        const QByteArray secondBytes = fileBytes(secondPath);
        const InfoList secondGroups = second.groups;
        const InfoList secondStaffs = second.staffs;

        bool done = false;
        if (operation == QLatin1String("save groups")) {
            done = first.saveGroupInfo({record({{"infotype", "group"}, {"name", "Here"}})});
        } else if (operation == QLatin1String("checked save of employees")) {
            // Tells the store which employees the caller last saw. They are the current ones, so
            // the checked save finds nothing changed in between and goes through.
            ScheduleDatabase::SeenRows seen{first.staffs, ScheduleDatabase::RowsMark()};
            done = first.saveIfUnchanged(RecordKind::Staff, {record({{"infotype", "staff"}, {"id", "new"}})}, seen)
                   == ScheduleDatabase::CheckedSave::Saved;
        } else if (operation == QLatin1String("insert rows")) {
            done = first.insertScheduleInfo({scheduleRow("2026-04-02", "Kitchen", "Early", "E002")});
        } else if (operation == QLatin1String("update rows")) {
            done = first.updateScheduleInfo({scheduleRow("2026-04-01", "Kitchen", "Early", "E003")});
        } else if (operation == QLatin1String("delete rows")) {
            done = first.deleteScheduleInfo(april);
        } else if (operation == QLatin1String("replace rows")) {
            done = first.replaceScheduleInfo(april, {scheduleRow("2026-04-03", "Bar", "Late", "E004")});
        } else if (operation == QLatin1String("replace row texts")) {
            done = first.replaceScheduleRows(april, {{"2026-04-03", "Bar", "Late", "E005"}});
        } else if (operation == QLatin1String("rolled back insert")) {
            QVERIFY(first.beginTransaction());
            QVERIFY(first.insertScheduleInfo({scheduleRow("2026-04-04", "Bar", "Late", "E006")}));
            first.rollbackTransaction();
            done = true;
        }
        // Also fails when the name of an operation matches none of the branches above, since done
        // is then still false.
        QVERIFY(done);
        QCOMPARE(rawRows(firstPath, "SELECT date, groupname, shiftname, staffs FROM t_schedule "
                                    "WHERE date>='2026-04-01' AND date<='2026-04-30' ORDER BY date"),
                 firstRows);
        if (!firstStaffs.isEmpty())
            QCOMPARE(rawRows(firstPath, "SELECT id FROM t_staffinfo"), firstStaffs);
        QCOMPARE(fileBytes(secondPath), secondBytes);
        QCOMPARE(second.groups, secondGroups);
        QCOMPARE(second.staffs, secondStaffs);
        QCOMPARE(second.databaseName(), secondPath);
        InfoList rows;
        QVERIFY(second.getScheduleInfo(rows, april));
        // Read through the second store itself, not from outside, so its connection is shown to be
        // working and still tied to its own file.
        QCOMPARE(names(rows, "staffs"), QStringList{"X999"});
    }
    // The second store went with its connection; the first works on.
    QCOMPARE(first.databaseName(), firstPath);
    // Restores the shared plan: the April rows are removed, and the groups and employees that some
    // of the operations replaced are saved again.
    QVERIFY(first.deleteScheduleInfo(april));
    QVERIFY(first.saveGroupInfo(firstGroups));
    QVERIFY(first.saveStaffInfo(firstStaffsBefore));
    QCOMPARE(rawRows(firstPath, "SELECT COUNT(*) FROM t_schedule WHERE date>='2026-04-01'"), QStringList{"0"});
}

// Expands to a main function that runs the class. The moc file is included below it because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestScheduleDatabase)
#include "tst_database.moc"
