/*
 * Tests reading and writing of CSV files by their exact bytes and by the records that come back.
 * Data-driven slots take their rows from the function of the same name ending in _data, and
 * records are compared as plain maps, so a key that is absent differs from one that is empty.
 * Further tests stop an export with a full disk or a kill and look at what is left in its folder.
 * The last ones pin the column lists, the sharing of repeated values and the shipped templates.
 * The test home set up in initTestCase must exist before the helpers write their files.
 */
#include "datastore/appsettings.h"
#include "datastore/csvfile.h"
#include "datastore/userfile.h"
#include "tests/filefaults.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using Records = QList<QMap<QString, QString>>;
// Lets QtTest carry Records as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Records)

namespace {
// Puts the bytes into a new numbered file and returns its path, so rows do not touch each other's
// files. A failed write aborts the run through qFatal, as no later check would mean anything.
QString writeBytes(const QByteArray &bytes)
{
    static int counter = 0;
    const QString path = QStringLiteral("%1/csv-%2.csv").arg(kvTestHome()).arg(++counter);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

Records plain(const InfoList &list)
{
    Records result;
    for (const InfoMap &entry : list)
        result.append(entry.toMap());
    return result;
}

// Keys are taken as Latin-1 and values as UTF-8, so a row can spell out non-ASCII values as byte
// escapes.
QMap<QString, QString> row(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    QMap<QString, QString> map;
    for (const auto &entry : entries)
        map.insert(QString::fromLatin1(entry.first), QString::fromUtf8(entry.second));
    return map;
}

const QStringList twoKeys{QStringLiteral("name"), QStringLiteral("note")};

// Ten thousand employees, about 600 KB as an export.
InfoList manyEmployees()
{
    InfoList list;
    for (int i = 0; i < 10000; ++i) {
        InfoMap staff;
        staff.setValue(QStringLiteral("fname"), QStringLiteral("First%1").arg(i));
        staff.setValue(QStringLiteral("lname"), QStringLiteral("Last%1").arg(i));
        // Padding to five digits gives e00000 to e09999; the test of a killed export looks for the
        // last of these.
        staff.setValue(QStringLiteral("id"), QStringLiteral("e%1").arg(i, 5, 10, QLatin1Char('0')));
        // Seven group names repeat down the list, so rows 0 and 7 share "Group 0"; repeatsHeldOnce
        // builds on this.
        staff.setValue(QStringLiteral("groupname"), QStringLiteral("Group %1").arg(i % 7));
        staff.setValue(QStringLiteral("phonenum"), QStringLiteral("555-%1").arg(i, 4, 10, QLatin1Char('0')));
        staff.setValue(QStringLiteral("note"), QStringLiteral("a note of some length for employee %1").arg(i));
        list.append(staff);
    }
    return list;
}

// A folder of its own holding an earlier export under the name the next one goes to.
QString folderWithOldExport(const QByteArray &old)
{
    // A new folder for each call lets a test compare the whole folder listing and notice any file
    // left beside the export.
    static int counter = 0;
    const QString folder = QStringLiteral("%1/exports-%2").arg(kvTestHome()).arg(++counter);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/employees.csv"));
    if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return folder;
}
} // namespace

class TestCsvFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvInitTestEnvironment(); }
    void read_data();
    void read();
    void readAppendsAndFailsOnMissingFile();
    void writeExactBytes_data();
    void writeExactBytes();
    void roundTrip_data();
    void roundTrip();
    void writeFailsOnBadPath();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void killedWriteKeepsOldFile_data();
    void killedWriteKeepsOldFile();
    void columnSets();
    void repeatsHeldOnce();
    void seedTemplatesReadBackExactly_data();
    void seedTemplatesReadBackExactly();
};

void TestCsvFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<Records>("expected");

    const QStringList groupKeys = SettingsCsvColumns::groups();
    // The header's case is ignored, and the values come back under the keys as the caller spelled
    // them.
    QTest::newRow("header ignores case") << QByteArray("Name,ABBREVIATION,Note\r\nFront,F,desk\r\n") << groupKeys
                                         << Records{row({{"name", "Front"}, {"abbreviation", "F"}, {"note", "desk"}})};
    // Columns are found by header name, not position. The asked key note has no column here and is
    // absent from the record, not empty.
    QTest::newRow("columns in other order, key without column")
        << QByteArray("abbreviation,name\r\nab,nm\r\n") << groupKeys
        << Records{row({{"name", "nm"}, {"abbreviation", "ab"}})};
    QTest::newRow("header only") << QByteArray("name,abbreviation,note\r\n") << groupKeys << Records{};
    // A file without a single byte reads successfully and gives no records, just like one with a
    // header alone.
    QTest::newRow("empty file") << QByteArray() << groupKeys << Records{};
    QTest::newRow("blank lines everywhere")
        << QByteArray("\r\n\r\nname,note\r\n\r\nA,a\r\n\r\n\r\nB,b\r\n\r\n") << twoKeys
        << Records{row({{"name", "A"}, {"note", "a"}}), row({{"name", "B"}, {"note", "b"}})};
    // A line that ends early leaves its remaining keys out of the record; compare the row for
    // empty fields, where the commas are there and the keys are present.
    QTest::newRow("short line leaves keys absent")
        << QByteArray("name,note\r\nA\r\n") << twoKeys << Records{row({{"name", "A"}})};
    QTest::newRow("long line ignores extra field")
        << QByteArray("name,note\r\nA,a,extra\r\n") << twoKeys << Records{row({{"name", "A"}, {"note", "a"}})};
    // The data line yields no record at all, not an empty one, when none of its columns is wanted.
    QTest::newRow("no wanted key in header") << QByteArray("x,y\r\n1,2\r\n") << twoKeys << Records{};
    QTest::newRow("LF line ends") << QByteArray("name,note\nA,a\nB,b") << twoKeys
                                  << Records{row({{"name", "A"}, {"note", "a"}}), row({{"name", "B"}, {"note", "b"}})};
    // A carriage return ends a line just when a line feed follows; on its own it belongs to the
    // value.
    QTest::newRow("CR inside a line stays")
        << QByteArray("name,note\r\nA\rB,a\r\n") << twoKeys << Records{row({{"name", "A\rB"}, {"note", "a"}})};
    QTest::newRow("empty fields are present")
        << QByteArray("name,note\r\n,\r\n") << twoKeys << Records{row({{"name", ""}, {"note", ""}})};
    QTest::newRow("no trimming") << QByteArray("name,note\r\n a , b \r\n") << twoKeys
                                 << Records{row({{"name", " a "}, {"note", " b "}})};
    QTest::newRow("quoted comma") << QByteArray("name,note\r\n\"a,b\",x\r\n") << twoKeys
                                  << Records{row({{"name", "a,b"}, {"note", "x"}})};
    QTest::newRow("quoted line break") << QByteArray("name,note\r\n\"one\r\ntwo\",x\r\n") << twoKeys
                                       << Records{row({{"name", "one\r\ntwo"}, {"note", "x"}})};
    // Inside a quoted field two quotes stand for one, so the bytes after the comma read as: say
    // "hi".
    QTest::newRow("quoted last field") << QByteArray("name,note\r\nx,\"say \"\"hi\"\"\"\r\n") << twoKeys
                                       << Records{row({{"name", "x"}, {"note", "say \"hi\""}})};
    // A quote has meaning just at the start of a field; further in, it is an ordinary character.
    QTest::newRow("quote inside a plain field")
        << QByteArray("name,note\r\na\"b,c\r\n") << twoKeys << Records{row({{"name", "a\"b"}, {"note", "c"}})};
    // The quote is kept as text and the comma after it still separates, so one stray quote does
    // not swallow the rest of the file.
    QTest::newRow("opening quote never closed")
        << QByteArray("name,note\r\n\"abc,def\r\n") << twoKeys << Records{row({{"name", "\"abc"}, {"note", "def"}})};
    // A closing quote followed by more text makes the field a plain one, with both quotes kept.
    QTest::newRow("closing quote not at field end")
        << QByteArray("name,note\r\n\"ab\"c,d\r\n") << twoKeys << Records{row({{"name", "\"ab\"c"}, {"note", "d"}})};
    // Spreadsheet programs start their UTF-8 files with a byte-order mark and may quote the header.
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBFname,note\r\nZo\xC3\xAB,\xC3\x85\r\n") << twoKeys
                                           << Records{row({{"name", "Zo\xC3\xAB"}, {"note", "\xC3\x85"}})};
    QTest::newRow("byte-order mark before a quoted header")
        << QByteArray("\xEF\xBB\xBF\"name\",\"note\"\r\n\"a,b\",\"line\nbreak\"\r\n") << twoKeys
        << Records{row({{"name", "a,b"}, {"note", "line\nbreak"}})};
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // a mark of 2 bytes and 16 characters of 2 bytes make 34. The byte E4 is the character that
    // UTF-8 writes as C3 A4.
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xFF\xFEn\0a\0m\0e\0,\0n\0o\0t\0e\0\r\0\n\0A\0,\0\xE4\0\r\0\n\0", 34) << twoKeys
        << Records{row({{"name", "A"}, {"note", "\xC3\xA4"}})};
    // The line feed after the XML ends the record, and the CR LF behind it is then a blank line
    // that is skipped, so the value comes back without its line break. The quotes inside the XML
    // stay, as the field does not start with one.
    QTest::newRow("unquoted xml ending in a line break")
        << QByteArray(
               "groupname,shiftname,daystaffnum\r\nG,S,<dt t=\"0\" stn=\"1;1;1;1;1;1;1\"/>\n\r\nH,T,1;2;3;4;5;6;7\r\n")
        << SettingsCsvColumns::permanentSchedules()
        << Records{
               row({{"groupname", "G"}, {"shiftname", "S"}, {"daystaffnum", "<dt t=\"0\" stn=\"1;1;1;1;1;1;1\"/>"}}),
               row({{"groupname", "H"}, {"shiftname", "T"}, {"daystaffnum", "1;2;3;4;5;6;7"}})};
}

void TestCsvFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, keys);
    QFETCH(Records, expected);
    InfoList list;
    QVERIFY(readCsvFile(list, keys, writeBytes(bytes)));
    QCOMPARE(plain(list), expected);
    // The reader must add no key of its own to the records.
    for (const InfoMap &entry : list)
        QVERIFY(!entry.contains(QStringLiteral("infotype")));
}

void TestCsvFile::readAppendsAndFailsOnMissingFile()
{
    InfoMap existing;
    existing.setValue(QStringLiteral("name"), QStringLiteral("before"));
    // The list starts with a record so that the test sees new ones added behind it instead of
    // replacing it.
    InfoList list{existing};
    QVERIFY(readCsvFile(list, twoKeys, writeBytes("name\r\nafter\r\n")));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).getValue(QStringLiteral("name")), QStringLiteral("before"));
    QCOMPARE(list.at(1).getValue(QStringLiteral("name")), QStringLiteral("after"));

    // A missing file and a folder in place of a file both fail, and the list keeps its two
    // records.
    QVERIFY(!readCsvFile(list, twoKeys, kvTestHome() + QStringLiteral("/no/such/file.csv")));
    QCOMPARE(list.size(), 2);
    QVERIFY(!readCsvFile(list, twoKeys, kvTestHome()));
    QCOMPARE(list.size(), 2);
}

void TestCsvFile::writeExactBytes_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list writes the header alone") << Records{} << QByteArray("name,note\r\n");
    // A key the record lacks becomes an empty field, so each line has the same number of commas.
    QTest::newRow("missing key writes an empty field")
        << Records{row({{"name", "A"}}), row({{"note", "n"}})} << QByteArray("name,note\r\nA,\r\n,n\r\n");
    // Just the asked columns reach the file, whatever else the record holds.
    QTest::newRow("other keys are not written")
        << Records{row({{"name", "A"}, {"infotype", "group"}})} << QByteArray("name,note\r\nA,\r\n");
    // Quotes within a value and semicolons do not call for quoting; a comma, a line break or a
    // leading quote does, as the next rows show.
    QTest::newRow("plain values stay unquoted") << Records{row({{"name", "O'Brien \"Bob\""}, {"note", "a;b"}})}
                                                << QByteArray("name,note\r\nO'Brien \"Bob\",a;b\r\n");
    QTest::newRow("comma is quoted") << Records{row({{"name", "a,b"}, {"note", "x"}})}
                                     << QByteArray("name,note\r\n\"a,b\",x\r\n");
    QTest::newRow("line break is quoted")
        << Records{row({{"name", "x"}, {"note", "one\ntwo"}})} << QByteArray("name,note\r\nx,\"one\ntwo\"\r\n");
    // Unquoted, this value would look like the start of a quoted field. The whole is therefore put
    // in quotes and each inner quote doubled: "q" x becomes """q"" x".
    QTest::newRow("leading quote is quoted")
        << Records{row({{"name", "\"q\" x"}, {"note", ""}})} << QByteArray("name,note\r\n\"\"\"q\"\" x\",\r\n");
}

void TestCsvFile::writeExactBytes()
{
    QFETCH(Records, records);
    QFETCH(QByteArray, bytes);
    InfoList list;
    for (const auto &values : records) {
        InfoMap entry;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            entry.setValue(it.key(), it.value());
        list.append(entry);
    }
    // The old content is 31 bytes, longer than the header alone with its 11, so a write that did
    // not cut off the old file would show.
    const QString path = writeBytes("old content that must go away\r\n");
    QVERIFY(writeCsvFile(list, twoKeys, path));
    QCOMPARE(readBytes(path), bytes);
}

void TestCsvFile::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QStringLiteral("Front Desk");
    // A null QString compares equal to the empty text that is read back.
    QTest::newRow("empty") << QString();
    QTest::newRow("comma") << QStringLiteral("Smith, John");
    QTest::newRow("CR LF") << QStringLiteral("line one\r\nline two");
    QTest::newRow("LF") << QStringLiteral("line one\nline two\n");
    // As the value also stands in the last column, its CR comes right before the record's own line
    // end or closing quote.
    QTest::newRow("lone CR at end") << QStringLiteral("value\r");
    QTest::newRow("leading quote") << QStringLiteral("\"quoted\" start");
    QTest::newRow("only quotes") << QStringLiteral("\"\"");
    QTest::newRow("inner quote") << QStringLiteral("5\" tall");
    QTest::newRow("apostrophe and semicolon") << QStringLiteral("O'Brien; ' OR '1'='1");
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Åström");
    QTest::newRow("day staff xml") << QStringLiteral(
        "<dt t=\"1\" sdt=\"2026-01-01\" edt=\"2026-12-31\" week=\"1;3\" dayweek=\"1;5\"/>\n");
    QTest::newRow("spaces") << QStringLiteral("  padded  ");
}

// Puts the value in the first column of one record and the last column of the next. The plain text
// around it shows whether a separator or line break in the value shifts its neighbours.
void TestCsvFile::roundTrip()
{
    QFETCH(QString, value);
    InfoMap first;
    first.setValue(QStringLiteral("name"), value);
    first.setValue(QStringLiteral("note"), QStringLiteral("after"));
    InfoMap second;
    second.setValue(QStringLiteral("name"), QStringLiteral("next"));
    second.setValue(QStringLiteral("note"), value);
    const QString path = kvTestHome() + QStringLiteral("/roundtrip.csv");
    QVERIFY(writeCsvFile({first, second}, twoKeys, path));
    InfoList back;
    QVERIFY(readCsvFile(back, twoKeys, path));
    QCOMPARE(plain(back), (Records{first.toMap(), second.toMap()}));
}

void TestCsvFile::writeFailsOnBadPath()
{
    // The first path lies in a folder that does not exist, the second is itself a folder; both
    // fail even though there are no records to write.
    QVERIFY(!writeCsvFile({}, twoKeys, kvTestHome() + QStringLiteral("/missing/folder/x.csv")));
    QVERIFY(!writeCsvFile({}, twoKeys, kvTestHome()));
}

void TestCsvFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("room"); // bytes the disk takes before it is full
    QTest::newRow("full from the start") << 0;
    QTest::newRow("full after a few records") << 4096;
    // 307200 bytes are about half of the export, so many records are already out when the disk
    // fills.
    QTest::newRow("full in the middle") << 300 * 1024;
}

// A disk that fills up during an export: the export fails and the earlier file stays as it was,
// with nothing written beside it.
void TestCsvFile::failedWriteKeepsOldFile()
{
    QFETCH(int, room);
    const QByteArray old("fname,lname,id,groupname,phonenum,note\r\nAnn,Old,e1,A,1,kept\r\n");
    const QString folder = folderWithOldExport(old);
    const InfoList employees = manyEmployees();
    // Starts as true, so the check below passes just because writeCsvFile reported the failure.
    bool written = true;
    {
        // The object is destroyed at the end of this block, before the checks look at the folder.
        FullDisk full(room);
        written = writeCsvFile(employees, SettingsCsvColumns::employees(), folder + QStringLiteral("/employees.csv"));
    }
    QVERIFY(!written);
    QCOMPARE(kvFileBytes(folder + QStringLiteral("/employees.csv")), old);
    // The listing also rules out a temporary file left next to the old export.
    QCOMPARE(kvFolderEntries(folder), QStringList{"employees.csv"});
}

void TestCsvFile::killedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("atStart"); // the leftover removed by the next start, else by the next export
    QTest::newRow("next export") << false;
    QTest::newRow("next start") << true;
}

// An export killed in the middle never leaves a file under the chosen name that ends at a record
// boundary and looks whole; what it leaves under its temporary name goes with the next export to
// that name or the next start.
void TestCsvFile::killedWriteKeepsOldFile()
{
    QFETCH(bool, atStart);
    const QByteArray old("fname,lname,id,groupname,phonenum,note\r\nAnn,Old,e1,A,1,kept\r\n");
    const QString folder = folderWithOldExport(old);
    const QString target = folder + QStringLiteral("/employees.csv");
    const InfoList employees = manyEmployees();
    // The kill comes at 262144 bytes, well inside an export of about 600 KB. The result of the
    // write is dropped, since the call is not meant to finish.
    QVERIFY(kvKilledWhileWriting(256 * 1024,
                                 [&] { (void)writeCsvFile(employees, SettingsCsvColumns::employees(), target); }));
    QCOMPARE(kvFileBytes(target), old);
    // Besides the untouched old file there is the unfinished one, under a name that starts with a
    // dot, in the same folder.
    QCOMPARE(kvFolderEntries(folder), (QStringList{".employees.csv.kelvarro-part", "employees.csv"}));

    if (atStart) {
        // Stands for the next start: it clears away the unfinished file and must leave the earlier
        // export as it is.
        PendingFile::removeUnfinished();
        QCOMPARE(kvFileBytes(target), old);
    } else {
        // The next export has to succeed despite the leftover; the count and the last id show that
        // the new file is complete.
        QVERIFY(writeCsvFile(employees, SettingsCsvColumns::employees(), target));
        InfoList back;
        QVERIFY(readCsvFile(back, SettingsCsvColumns::employees(), target));
        QCOMPARE(back.size(), 10000);
        QCOMPARE(back.last().getValue(QStringLiteral("id")), QStringLiteral("e09999"));
    }
    QCOMPARE(kvFolderEntries(folder), QStringList{"employees.csv"});
    // Either way the stored list of unfinished files must end up empty, not just the folder.
    QVERIFY(readSetting(SettingKeys::UnfinishedFiles).toStringList().isEmpty());
}

void TestCsvFile::columnSets()
{
    // Joining the names checks their order as well as their spelling; both go into the header line
    // of an export.
    QCOMPARE(SettingsCsvColumns::groups().join(','), QStringLiteral("name,abbreviation,note"));
    QCOMPARE(SettingsCsvColumns::employees().join(','), QStringLiteral("fname,lname,id,groupname,phonenum,note"));
    QCOMPARE(SettingsCsvColumns::shifts().join(','), QStringLiteral("name,abbreviation,starttm,endtm"));
    QCOMPARE(SettingsCsvColumns::permanentSchedules().join(','), QStringLiteral("groupname,shiftname,daystaffnum"));
    QCOMPARE(SettingsCsvColumns::holidays().join(','), QStringLiteral("name,date,days,repeat,valid"));
    QCOMPARE(SettingsCsvColumns::vacations().join(','), QStringLiteral("staffids,date,days,valid,note"));
    QCOMPARE(SettingsCsvColumns::locks().join(','), QStringLiteral("staffids,date,valid,note"));
}

// A value that repeats down a column is held once for its rows; a column of
// distinct values reads as it stands.
void TestCsvFile::repeatsHeldOnce()
{
    const InfoList employees = manyEmployees();
    const QStringList keys{"fname", "lname", "id", "groupname", "phonenum", "note"};
    const QString path = kvTestHome() + QStringLiteral("/repeats.csv");
    QVERIFY(writeCsvFile(employees, keys, path));
    InfoList list;
    QVERIFY(readCsvFile(list, keys, path));
    QCOMPARE(plain(list), plain(employees));
    const QString group = QStringLiteral("groupname");
    // Returns the address of the text's character data. Two strings with the same address share
    // one buffer, which equal content alone would not show.
    const auto groupText = [&](int row) { return list.at(row).find(group)->constData(); };
    QCOMPARE(groupText(7), groupText(0));
    // 9996 is 7 times 1428, so this row is in Group 0 again, far from the first; row 1 is in Group
    // 1 and must have other data.
    QCOMPARE(groupText(9996), groupText(0));
    QVERIFY(groupText(1) != groupText(0));
}

void TestCsvFile::seedTemplatesReadBackExactly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("groups") << "groups_template.csv" << SettingsCsvColumns::groups();
    QTest::newRow("employees") << "employees_template.csv" << SettingsCsvColumns::employees();
    QTest::newRow("shifts") << "shifts_template.csv" << SettingsCsvColumns::shifts();
    QTest::newRow("permanent schedules") << "permanentschedules_template.csv"
                                         << SettingsCsvColumns::permanentSchedules();
    QTest::newRow("holidays") << "holidays_template.csv" << SettingsCsvColumns::holidays();
}

// The shipped templates are in the exchange form itself: read and written again they give
// the same text, so no line holds a stray field (an unquoted comma in a note, say).
void TestCsvFile::seedTemplatesReadBackExactly()
{
    QFETCH(QString, file);
    QFETCH(QStringList, keys);
    const QString path = kvTestSourceDir() + QStringLiteral("/../datas/") + file;
    QFile original(path);
    QVERIFY2(original.open(QIODevice::ReadOnly), qPrintable(path));
    // Line ends are brought to a single form on both sides, so a template stored with either kind
    // passes.
    const QString text = QString::fromUtf8(original.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    InfoList records;
    QVERIFY(readCsvFile(records, keys, path));
    // Without this, a template whose header matched no key would give no records and tell less
    // about the cause.
    QVERIFY(!records.isEmpty());
    const QString copy = kvTestHome() + QStringLiteral("/") + file;
    QVERIFY(writeCsvFile(records, keys, copy));
    QFile written(copy);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QString again = QString::fromUtf8(written.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Blank space at the very start and end does not count, such as a missing last line break.
    QCOMPARE(again.trimmed(), text.trimmed());
}

// Supplies main, which runs the private slots. The include after it is needed because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCsvFile)
#include "tst_csv.moc"
