/*
 * Checks the datastore layer through Qt Test: the InfoMap record and its XML form, the small text
 * formats for work weeks, staffing needs and staff ids, date and shift lookups, record sorting,
 * the settings in config.ini, data paths and scripted prompts. Where a test has a _data() slot,
 * that slot fills a table and the test slot of the same name runs once for each row, fetching its
 * columns by name. Three things are shared between tests: the global database, the settable clock
 * and the one config.ini under the test home. init() empties the database's shifts and groups
 * before a row runs, but the clock and config.ini are put back by the tests that change them.
 * Slots run in the order they are declared, which matters to the settings tests: the defaults are
 * checked before a test writes a setting.
 */
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/datapaths.h"
#include "datastore/infomap.h"
#include "datastore/lookups.h"
#include "datastore/prompt.h"
#include "datastore/recordtables.h"
#include "datastore/scheduledatabase.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <functional>

// Makes InfoList storable in a QVariant, which addColumn<InfoList>() and QFETCH(InfoList, ...)
// need for the sorting and row comparison tables.
Q_DECLARE_METATYPE(InfoList)

namespace {
// Builds a record from key and value literals by calling setValue() for each pair, so a key given
// twice ends with its last value. Values are read as UTF-8, keys as Latin-1. The text is copied
// into QStrings, so the pointers need to live no longer than the call.
InfoMap record(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    InfoMap map;
    for (const auto &entry : entries)
        map.setValue(QString::fromLatin1(entry.first), QString::fromUtf8(entry.second));
    return map;
}

// Builds a shift record as the database holds it, without "hours", which calcShiftHours() fills
// in, and without "infosubtype", whose value "cus" would make it sort as a customer.
InfoMap shift(const char *name, const char *abbreviation, const char *start, const char *end)
{
    return record(
        {{"infotype", "shift"}, {"name", name}, {"abbreviation", abbreviation}, {"starttm", start}, {"endtm", end}});
}

// Gives German weekday names in the general context, as an installed translation would.
class GermanDays : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Answers for the "QObject" context alone. A null QString tells Qt that there is no
        // translation here, so the source text is used; that is why Monday stays English in
        // dayNamesFollowTranslation().
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(sourceText, "Sunday") == 0)
            return QStringLiteral("Sonntag");
        if (qstrcmp(sourceText, "Error") == 0)
            return QStringLiteral("Fehler");
        return QString();
    }
    // A QTranslator with nothing loaded calls itself empty, and installTranslator() then returns
    // false. Saying false here keeps the QVERIFY around the installation true.
    bool isEmpty() const override { return false; }
};

// The reading of a key as a text, for comparing what an edited config.ini line gives.
struct SettingReadingOf
{
    // The name that the "key" column of editedKeysRead_data() uses to pick an entry; the name as
    // written in the file comes from the key member instead.
    const char *name;
    const SettingKey *key;
    // Runs the typed value() when called, not when the table is built, so it gives what config.ini
    // holds at that moment.
    std::function<QString()> read;
};

// Joins x, y, width and height with commas, so margins of 0.2 on each side read "0.2,0.2,0.2,0.2"
// and an empty rectangle reads "0,0,0,0".
QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Finds the entry by exact name with a linear search. An unknown name is a mistake in the test
// table, so qFatal() ends the program instead of returning something that could pass.
const SettingReadingOf &readingOf(const QString &name)
{
    using namespace SettingKeys;
    // Static because a reference to an entry is returned and must outlive the call. WorkWeek is
    // written with its namespace since the using directive would otherwise make it ambiguous with
    // the class of the same name.
    static const SettingReadingOf readings[] = {
        {"language", &Language, [] { return QString::number(Language.value()); }},
        {"lastdb", &LastDb, [] { return LastDb.value(); }},
        {"work week", &SettingKeys::WorkWeek, [] { return SettingKeys::WorkWeek.value(); }},
        {"page margins", &PageMargins, [] { return rectText(PageMargins.value()); }},
        {"help viewer", &HelpViewer, [] { return HelpViewer.value(); }},
        {"web site", &WebSite, [] { return WebSite.value(); }},
        {"help page", &HelpPage, [] { return HelpPage.value(); }},
        {"update host", &UpdateHost, [] { return UpdateHost.value(); }},
        {"update port", &UpdatePort, [] { return QString::number(UpdatePort.value()); }},
        {"use 24h", &Use24h, [] { return QVariant(Use24h.value()).toString(); }},
    };
    for (const SettingReadingOf &reading : readings) {
        if (name == QLatin1String(reading.name))
            return reading;
    }
    qFatal("no reading of %s", qPrintable(name));
}
} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots and before their _data() functions, so the data functions
    // may already ask for kvTestHome() and getDataPath().
    void initTestCase() { kvInitTestEnvironment(); }
    // Runs before each data row, not just each test, so the shifts and groups that one row puts
    // into the global database cannot change what the next row finds.
    void init()
    {
        getDatabase().shifts.clear();
        getDatabase().groups.clear();
    }

    void intValue_data();
    void intValue();
    void presentEmptyValueIsNotDefault();
    void keysInOrderOnce();
    void floatText_data();
    void floatText();
    void xmlRoundTrip();
    void xmlRefusesPlainText_data();
    void xmlRefusesPlainText();
    void xmlKeepsOtherKeys();
    void indexOfNoCase_data();
    void indexOfNoCase();
    void staffSelection();
    void workWeek_data();
    void workWeek();
    void workWeekDays_data();
    void workWeekDays();
    void dayStaffNumPlain_data();
    void dayStaffNumPlain();
    void dayStaffNumPattern_data();
    void dayStaffNumPattern();
    void dayStaffNumXmlRoundTrip();
    void dayStaffNumDeeplyNested();

    void dayNames_data();
    void dayNames();
    void dayNamesFollowTranslation();
    void indexOfDate();
    void shiftHours_data();
    void shiftHours();
    void shiftHoursOnClockChange_data();
    void shiftHoursOnClockChange();
    void stringToTime_data();
    void stringToTime();
    void formatTime_data();
    void formatTime();
    void newerVersion_data();
    void newerVersion();
    void sortShifts();
    void sortSchedulesByShiftStart();
    void recordOrder_data();
    void recordOrder();
    void abbreviations();

    // The tests from here to editedKeysRead and the write tests after it work on one config.ini.
    // settingDefaults needs the keys absent, so it has to stay ahead of the tests that write them.
    void settingDefaults_data();
    void settingDefaults();
    void settingWrittenIsReadBack();
    void editedSettingsReadOneWay_data();
    void editedSettingsReadOneWay();
    void editedKeysRead_data();
    void editedKeysRead();
    void settingsWrittenTogether();
    void settingWriteFailureReported_data();
    void settingWriteFailureReported();
    void planFileNames_data();
    void planFileNames();
    void dataPaths();
    void clockCanBeSet();
    void promptRecorderScripts();
    void withoutPrompterNothingWaits();
    void sameStoredRows_data();
    void sameStoredRows();
};

// The default stands in for a missing key only. A key that is present but holds no whole number in
// int range gives 0, even when the default is 7.
void TestRecords::intValue_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent gives default") << false << QString() << 1 << 1;
    QTest::newRow("empty gives 0") << true << QString() << 1 << 0;
    QTest::newRow("number") << true << QStringLiteral("3") << 1 << 3;
    QTest::newRow("negative") << true << QStringLiteral("-1") << 5 << -1;
    QTest::newRow("fraction gives 0") << true << QStringLiteral("2.5") << 7 << 0;
    QTest::newRow("letters give 0") << true << QStringLiteral("abc") << 7 << 0;
    // 99999999999 is a valid number but lies above the int maximum of 2147483647, so it is treated
    // like text that is no number.
    QTest::newRow("out of range gives 0") << true << QStringLiteral("99999999999") << 7 << 0;
}

void TestRecords::intValue()
{
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);
    InfoMap map;
    // Leaving the key out is the one way to get the default; setting it to an empty text is the
    // separate "empty gives 0" row.
    if (present)
        map.setValue(QStringLiteral("days"), text);
    QCOMPARE(map.getIntValue(QStringLiteral("days"), defaultValue), expected);
}

// Whatever order the keys come in, a record holds each once, in key order, and
// records of the same keys and values are equal.
void TestRecords::keysInOrderOnce()
{
    const QStringList keys{"note", "id", "fname", "Zeta", "groupname", "a", "lname"};
    QStringList sorted = keys;
    // QString compares by character code, so capitals come before small letters: the expected
    // order is Zeta, a, fname, groupname, id, lname, note.
    std::sort(sorted.begin(), sorted.end());
    InfoMap forward, backward;
    for (const QString &key : keys)
        forward.setValue(key, key + QStringLiteral("-old"));
    // The same pairs go in from the other end, so the two maps can end up equal only if the order
    // of insertion leaves no trace.
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        backward.setValue(*it, *it + QStringLiteral("-old"));
    // Setting a key again must replace its value in place; a second entry for it would show up in
    // the keys() comparison below.
    for (const QString &key : keys)
        forward.setValue(key, key + QStringLiteral("-new"));
    backward.setValue(QStringLiteral("extra"), QStringLiteral("x"));
    QCOMPARE(forward.keys(), sorted);
    QCOMPARE(forward.getValue(QStringLiteral("fname")), QStringLiteral("fname-new"));
    QVERIFY(forward != backward);

    // Removing a key that is not there must change nothing. After both calls and the new values,
    // backward holds the same seven pairs as forward.
    backward.remove(QStringLiteral("extra"));
    backward.remove(QStringLiteral("absent"));
    for (const QString &key : keys)
        backward.setValue(key, key + QStringLiteral("-new"));
    QCOMPARE(backward, forward);
    QCOMPARE(backward.toMap().keys(), sorted);

    // fromSorted() is given the entries already in key order, with no key twice, as its name asks;
    // the pairs are therefore built from the sorted list and not from keys.
    InfoMap::Entries entries;
    for (const QString &key : sorted)
        entries.append({key, key + QStringLiteral("-new")});
    QCOMPARE(InfoMap::fromSorted(entries), forward);

    // Takes out one key from inside the sorted order and the last one, leaving five of the seven.
    // The removed key must then look absent through contains(), find() and getValue() alike.
    forward.remove(QStringLiteral("a"));
    forward.remove(QStringLiteral("note"));
    QVERIFY(!forward.contains(QStringLiteral("a")));
    QCOMPARE(forward.find(QStringLiteral("note")), nullptr);
    QCOMPARE(forward.size(), int(keys.size()) - 2);
    QCOMPARE(forward.getValue(QStringLiteral("note"), QStringLiteral("none")), QStringLiteral("none"));
}

// A key set to an empty text counts as present: contains() is true and getValue() returns the
// empty text. The fallback is for a missing key alone.
void TestRecords::presentEmptyValueIsNotDefault()
{
    InfoMap map;
    map.setValue(QStringLiteral("note"), QString());
    QVERIFY(map.contains(QStringLiteral("note")));
    QCOMPARE(map.getValue(QStringLiteral("note"), QStringLiteral("fallback")), QString());
    QCOMPARE(map.getValue(QStringLiteral("other"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

// A float is written with at most six significant digits and no trailing zeros. So a third becomes
// 0.333333, 0.1f does not show its binary rounding error, and ten million switches to the exponent
// form 1e+07.
void TestRecords::floatText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 7.0f << QStringLiteral("7");
    QTest::newRow("tenth") << 0.1f << QStringLiteral("0.1");
    QTest::newRow("half") << 2.5f << QStringLiteral("2.5");
    QTest::newRow("third") << (1.0f / 3.0f) << QStringLiteral("0.333333");
    QTest::newRow("ten million") << 10000000.0f << QStringLiteral("1e+07");
}

void TestRecords::floatText()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    InfoMap map;
    map.setFloatValue(QStringLiteral("x"), value);
    QCOMPARE(map.getValue(QStringLiteral("x")), expected);
}

// Writes a record as the attributes of one element and reads it back. The note holds every
// character that XML reserves, so the round trip fails if one of them is not escaped or not
// restored.
void TestRecords::xmlRoundTrip()
{
    InfoMap map;
    map.setValue(QStringLiteral("t"), QStringLiteral("0"));
    map.setValue(QStringLiteral("stn"), QStringLiteral("2;2;2;2;2;1;1"));
    map.setValue(QStringLiteral("note"), QStringLiteral("<a & \"b\" 'c'>"));
    const QString text = map.toXmlString(QStringLiteral("dt"));
    QVERIFY(text.startsWith(QLatin1String("<dt ")));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // One "<" in the whole text also proves that the "<" inside the note was escaped, besides the
    // absence of child elements and closing tags.
    QCOMPARE(text.count(QLatin1Char('<')), 1); // one element, no declaration
    InfoMap back;
    QVERIFY(back.fromXmlString(text));
    QCOMPARE(back, map);
}

// Each text must be refused: counts that are not XML, nothing at all, and an element whose tag is
// never closed.
void TestRecords::xmlRefusesPlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain counts") << QStringLiteral("2;2;2;2;2;1;1");
    QTest::newRow("empty") << QString();
    QTest::newRow("broken element") << QStringLiteral("<dt t=\"0\"");
}

void TestRecords::xmlRefusesPlainText()
{
    QFETCH(QString, text);
    InfoMap map = record({{"name", "kept"}});
    // A failed read must leave the record as it was, so a caller can try XML first and go on with
    // the same record if the text turns out to be plain. The copy is what the record is compared
    // with.
    const InfoMap before = map;
    QVERIFY(!map.fromXmlString(text));
    QCOMPARE(map, before);
}

// Reading XML merges into the record: "t" is overwritten, "stn" is added and "name" stays, which
// makes three keys. The element is called x here and dt elsewhere, and both are read.
void TestRecords::xmlKeepsOtherKeys()
{
    InfoMap map = record({{"name", "kept"}, {"t", "1"}});
    QVERIFY(map.fromXmlString(QStringLiteral("<x t=\"0\" stn=\"1;1;1;1;1;1;1\"/>")));
    QCOMPARE(map.getValue(QStringLiteral("name")), QStringLiteral("kept"));
    QCOMPARE(map.getValue(QStringLiteral("t")), QStringLiteral("0"));
    QCOMPARE(map.getValue(QStringLiteral("stn")), QStringLiteral("1;1;1;1;1;1;1"));
    QCOMPARE(map.size(), 3);
}

// Case is ignored but the whole text must match, so "nam" does not find "name". With "Name" and
// "name" both in the list, the first one is returned.
void TestRecords::indexOfNoCase_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("other case") << QStringList{"note", "name"} << QStringLiteral("NAME") << 1;
    QTest::newRow("first of two") << QStringList{"Name", "name"} << QStringLiteral("name") << 0;
    QTest::newRow("missing") << QStringList{"note", "name"} << QStringLiteral("nam") << -1;
    QTest::newRow("empty list") << QStringList{} << QStringLiteral("x") << -1;
}

void TestRecords::indexOfNoCase()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // The leading :: is needed because this test slot has the same name as the function under test
    // and would hide it inside the class.
    QCOMPARE(::indexOfNoCase(list, text), expected);
}

// Staff ids are stored as one text with semicolons between them and shown in a table cell with one
// id per line; toCell() and fromCell() convert between the two. An empty text stands for no ids,
// not for one empty id.
void TestRecords::staffSelection()
{
    QVERIFY(StaffSelection::split(QString()).isEmpty());
    QCOMPARE(StaffSelection::split(QStringLiteral("p;q;r")), (QStringList{"p", "q", "r"}));
    QCOMPARE(StaffSelection::join({"p", "q"}), QStringLiteral("p;q"));
    QCOMPARE(StaffSelection::toCell(QStringLiteral("p;q")), QStringLiteral("p\nq"));
    QCOMPARE(StaffSelection::fromCell(QStringLiteral("p\nq")), QStringLiteral("p;q"));
    QCOMPARE(StaffSelection::toCell(QString()), QString());
    // Ids match without regard to case but as a whole: "e002" is found as "E002", while "E00" is
    // not found inside "E001". An empty id is not a member of an empty selection.
    QVERIFY(StaffSelection::containsId(QStringLiteral("E001;e002"), QStringLiteral("E002")));
    QVERIFY(!StaffSelection::containsId(QStringLiteral("E001;E002"), QStringLiteral("E00")));
    QVERIFY(!StaffSelection::containsId(QString(), QString()));
}

void TestRecords::workWeek_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("days");
    QTest::newRow("default") << WorkWeek::defaultText() << QList<int>{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("weekdays") << QStringLiteral("1,2,3,4,5") << QList<int>{1, 2, 3, 4, 5};
    // x and the empty part are no numbers, 9 and 0 lie outside 1 to 7, and the second 1 is a
    // repeat. What remains is sorted into 1, 3, 7.
    QTest::newRow("unordered, repeats, junk") << QStringLiteral("7,1,x,9,1,,3,0") << QList<int>{1, 3, 7};
    QTest::newRow("empty") << QString() << QList<int>{};
}

// days() lists the weekdays a text names, from 1 for Monday to 7 for Sunday. It takes the text
// literally, so an empty text names no day, whereas WorkWeek::parse() reads the same text as a
// week without limits.
void TestRecords::workWeek()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, days);
    QCOMPARE(WorkWeek::days(text), days);
    // containsDay() has to agree with days() on the whole range, for the days that are left out as
    // well as for those that are named.
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(WorkWeek::containsDay(text, day), days.contains(day));
    // Turning the days into text and back must lose nothing, including the empty list. fromDays()
    // sorts and drops repeats itself, so 5, 1, 3, 3 becomes "1,3,5".
    QCOMPARE(WorkWeek::days(WorkWeek::fromDays(days)), days);
    QCOMPARE(WorkWeek::fromDays({5, 1, 3, 3}), QStringLiteral("1,3,5"));
}

// parse() gives the days that count as work days, which can be more than the text names. Seven or
// eight parts mean the whole week even when they repeat a day, and so does a text that names no
// valid day. Otherwise the named days apply.
void TestRecords::workWeekDays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("workDays");
    const QList<int> every{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("default") << WorkWeek::defaultText() << every;
    QTest::newRow("weekdays") << QStringLiteral("1,2,3,4,5") << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("junk beside a day") << QStringLiteral("1,x") << QList<int>{1};
    // Seven parts without a 7 among them: days() would leave Sunday out, but the number of parts
    // decides and the whole week is worked.
    QTest::newRow("seven parts") << QStringLiteral("1,1,2,3,4,5,6") << every;
    QTest::newRow("eight parts") << QStringLiteral("1,1,1,1,1,1,1,1") << every;
    QTest::newRow("no day named") << QStringLiteral("0,9") << every;
    QTest::newRow("empty") << QString() << every;
    // The part " 1" with its leading blank is not taken as day 1, so only 3 is left. The blank is
    // not trimmed.
    QTest::newRow("padded") << QStringLiteral(" 1,3") << QList<int>{3};
}

void TestRecords::workWeekDays()
{
    // The cycle, dated generation and the reports read the text the same way.
    QFETCH(QString, text);
    QFETCH(QList<int>, workDays);
    const WorkWeek week = WorkWeek::parse(text);
    QList<int> found;
    for (int day = 1; day <= 7; ++day) {
        if (week.isWorkDay(day))
            found.append(day);
    }
    QCOMPARE(found, workDays);
    // limitsDays() says whether some weekday is excluded, so it is false exactly when all seven
    // were found.
    QCOMPARE(week.limitsDays(), workDays.size() < 7);
    // Numbers outside 1 to 7 are not work days, even for a week that has no limits.
    QVERIFY(!week.isWorkDay(0));
    QVERIFY(!week.isWorkDay(8));
}

// The counts run from Monday to Sunday. Whatever the text looks like, the result has seven of
// them, with 0 for a missing or unreadable one.
void TestRecords::dayStaffNumPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counts");
    QTest::newRow("plain") << QStringLiteral("2;2;2;2;2;1;1") << QStringLiteral("2;2;2;2;2;1;1");
    // Only the first part is a number, so Monday needs 3 people; the x and the five missing parts
    // become 0.
    QTest::newRow("short and junk") << QStringLiteral("3;x") << QStringLiteral("3;0;0;0;0;0;0");
    QTest::newRow("empty") << QString() << QStringLiteral("0;0;0;0;0;0;0");
    QTest::newRow("xml counts") << QStringLiteral("<dt t=\"0\" stn=\"1;2;3;4;5;6;7\"/>\n")
                                << QStringLiteral("1;2;3;4;5;6;7");
    // Empty parts are skipped, so the later counts move one day forward, as generation reads them.
    QTest::newRow("empty part") << QStringLiteral("2;;3;3;3;3;3") << QStringLiteral("2;3;3;3;3;3;0");
    // Counts below one mean that nobody is needed, so -2 is turned into 0 and not carried along as
    // a negative number. Unlike an empty part, it keeps its place and the later days do not move.
    QTest::newRow("below one") << QStringLiteral("-2;0;1;1;1;1;1") << QStringLiteral("0;0;1;1;1;1;1");
    // There is no eighth weekday, so the 8 is dropped without disturbing the first seven counts.
    QTest::newRow("past the seventh") << QStringLiteral("1;2;3;4;5;6;7;8") << QStringLiteral("1;2;3;4;5;6;7");
    // An XML text that is of the counts kind but has no "stn" attribute reads as a need of 0 on
    // each day.
    QTest::newRow("xml without counts") << QStringLiteral("<dt t=\"0\"/>\n") << QStringLiteral("0;0;0;0;0;0;0");
}

void TestRecords::dayStaffNumPlain()
{
    QFETCH(QString, text);
    QFETCH(QString, counts);
    const DayStaffNum need = DayStaffNum::parse(text);
    QVERIFY(!need.datePattern);
    QCOMPARE(need.countsText(), counts);
    // 2026-03-02 is a Monday; a whole week walks the seven counts.
    const QStringList parts = counts.split(QLatin1Char(';'));
    // The i-th day after that Monday must give the i-th count. For "2;;3;3;3;3;3", read as
    // 2;3;3;3;3;3;0, the last step is Sunday 8 March and needs 0.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(need.neededOn(QDate(2026, 3, 2).addDays(i)), parts.at(i).toInt());
}

// A date has to pass three tests: inside the date range, in a listed week of the month, and on a
// listed weekday. Weeks are counted in blocks of seven days from the 1st, not in calendar weeks,
// so Sunday the 1st and Monday the 2nd are both in week 1 and the 8th opens week 2.
void TestRecords::dayStaffNumPattern_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("needed");
    // Pattern: March 2026, weeks 1 and 5, Mondays and Sundays.
    QTest::newRow("day 1 Sunday, week 1") << QDate(2026, 3, 1) << 1;
    QTest::newRow("day 2 Monday, week 1") << QDate(2026, 3, 2) << 1;
    QTest::newRow("day 8 Sunday, week 2") << QDate(2026, 3, 8) << 0;
    QTest::newRow("day 9 Monday, week 2") << QDate(2026, 3, 9) << 0;
    QTest::newRow("day 28 Saturday, week 4") << QDate(2026, 3, 28) << 0;
    // Days 29 to 31 form the short week 5. The 29th and 30th are the listed Sunday and Monday and
    // need one person, while Tuesday the 31st fails on its weekday.
    QTest::newRow("day 29 Sunday, week 5") << QDate(2026, 3, 29) << 1;
    QTest::newRow("day 30 Monday, week 5") << QDate(2026, 3, 30) << 1;
    QTest::newRow("day 31 Tuesday, week 5") << QDate(2026, 3, 31) << 0;
    // 1 February 2026 is a Sunday in week 1 and 6 April a Monday in week 1. Both fit the week and
    // the weekday, so the date range alone must turn them down.
    QTest::newRow("before the start") << QDate(2026, 2, 1) << 0;
    QTest::newRow("after the end") << QDate(2026, 4, 6) << 0;
}

void TestRecords::dayStaffNumPattern()
{
    QFETCH(QDate, date);
    QFETCH(int, needed);
    // In "dayweek" 1 is Monday and 7 is Sunday, the numbering of QDate::dayOfWeek(). A date that
    // matches the pattern needs one person.
    const QString text = QStringLiteral(
        "<dt t=\"1\" sdt=\"2026-03-01\" edt=\"2026-03-31\" week=\"1;5\" dayweek=\"1;7\"/>\n");
    const DayStaffNum need = DayStaffNum::parse(text);
    QVERIFY(need.datePattern);
    QCOMPARE(need.neededOn(date), needed);
}

// A staffing need comes from CSV imports too. A text nested far deeper than the format's one
// element is no date pattern, and is refused at once: a DOM reading of 100,000 levels took minutes.
void TestRecords::dayStaffNumDeeplyNested()
{
    const int depth = 100000;
    const QString text = QStringLiteral("<dt t=\"1\" sdt=\"2026-03-01\" edt=\"2026-03-31\" week=\"1\" dayweek=\"1\">")
                         + QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth)
                         + QStringLiteral("</dt>");
    // The outer element alone would be a valid pattern, and Monday 2 March 2026 in week 1 would
    // match it and need one person. Getting 0 shows that the whole text was refused, not just its
    // inner part.
    const DayStaffNum need = DayStaffNum::parse(text);
    QVERIFY(!need.datePattern);
    QCOMPARE(need.neededOn(QDate(2026, 3, 2)), 0);
    // The refusal must leave no attributes of the outer element behind, although a reader meets
    // them before it meets the deep nesting.
    InfoMap record;
    QVERIFY(!record.fromXmlString(text));
    QVERIFY(record.isEmpty());
    // The format's own depth and a little more still read as before.
    QVERIFY(DayStaffNum::parse(QStringLiteral("<dt t=\"1\" sdt=\"2026-03-01\" edt=\"2026-03-31\" week=\"1\" "
                                              "dayweek=\"1\"><a><b/></a></dt>"))
                .datePattern);
}

void TestRecords::dayStaffNumXmlRoundTrip()
{
    // Any "t" other than 0 is a date pattern; week and weekday parts must be the numbers' texts.
    const DayStaffNum other = DayStaffNum::parse(
        QStringLiteral("<dt t=\"2\" sdt=\"2026-03-01\" edt=\"bad\" week=\"1;;x; 3;05\" dayweek=\"7;1;1\"/>\n"));
    QVERIFY(other.datePattern);
    // Of "1;;x; 3;05" only the 1 stays: " 3" has a blank and "05" a leading zero, so neither is
    // the plain text of its number. The weekdays "7;1;1" come out sorted and without the repeat.
    QCOMPARE(other.weeks, QList<int>{1});
    QCOMPARE(other.weekdays, (QList<int>{1, 7}));
    // The unreadable date is kept as the text it was instead of being emptied. On 2 March the week
    // and the weekday would match, so it is the last date that makes the need 0.
    QCOMPARE(other.endDate(), QStringLiteral("bad"));
    QCOMPARE(other.neededOn(QDate(2026, 3, 2)), 0); // an unreadable last date lets no date through

    DayStaffNum pattern;
    pattern.datePattern = true;
    pattern.setStartDate(QStringLiteral("2026-01-05"));
    pattern.setEndDate(QStringLiteral("2026-06-30"));
    pattern.weeks = {2, 4};
    pattern.weekdays = {3, 6};
    // A pattern built through the members must write the same attributes that parse() reads.
    // Reading the text and writing it again has to give the identical text.
    const QString text = pattern.toXmlString();
    InfoMap attributes;
    QVERIFY(attributes.fromXmlString(text));
    QCOMPARE(attributes.getValue(QStringLiteral("t")), QStringLiteral("1"));
    QCOMPARE(attributes.getValue(QStringLiteral("week")), QStringLiteral("2;4"));
    QCOMPARE(attributes.getValue(QStringLiteral("dayweek")), QStringLiteral("3;6"));
    // Each kind writes its own attributes only: a date pattern has no "stn", and the counts
    // written further down carry just "stn" and "t".
    QVERIFY(!attributes.contains(QStringLiteral("stn")));
    const DayStaffNum back = DayStaffNum::parse(text);
    QCOMPARE(back.toXmlString(), text);

    DayStaffNum counts = DayStaffNum::parse(QStringLiteral("1;0;2;0;3;0;4"));
    const QString countsXml = counts.toXmlString();
    InfoMap countAttributes;
    QVERIFY(countAttributes.fromXmlString(countsXml));
    QCOMPARE(countAttributes.keys(), (QStringList{"stn", "t"}));
    QCOMPARE(DayStaffNum::parse(countsXml).countsText(), QStringLiteral("1;0;2;0;3;0;4"));
}

// Weekdays are numbered as in QDate::dayOfWeek(), from 1 for Monday to 7 for Sunday. A number on
// either side of that range gives the word "Error" and not an empty text.
void TestRecords::dayNames_data()
{
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << QStringLiteral("Monday");
    QTest::newRow("3") << 3 << QStringLiteral("Wednesday");
    QTest::newRow("7") << 7 << QStringLiteral("Sunday");
    QTest::newRow("0") << 0 << QStringLiteral("Error");
    QTest::newRow("8") << 8 << QStringLiteral("Error");
}

void TestRecords::dayNames()
{
    QFETCH(int, weekday);
    QFETCH(QString, name);
    QCOMPARE(getDayName(weekday), name);
}

void TestRecords::dayNamesFollowTranslation()
{
    GermanDays german;
    // The names are fetched while the translator is installed and compared after it is removed.
    // Sunday and Error have German texts and Monday has none, which covers both a hit and the fall
    // back to English.
    QVERIFY(QCoreApplication::installTranslator(&german));
    const QString sunday = getDayName(7);
    const QString error = getDayName(0);
    const QString monday = getDayName(1);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(sunday, QStringLiteral("Sonntag"));
    QCOMPARE(error, QStringLiteral("Fehler"));
    QCOMPARE(monday, QStringLiteral("Monday"));
    // English again after the removal shows that getDayName() does not keep a translated name from
    // an earlier call.
    QCOMPARE(getDayName(7), QStringLiteral("Sunday"));
}

void TestRecords::indexOfDate()
{
    // The first date is repeated at the end, so the result 0 shows that the search stops at the
    // first match. A date that is not in the list gives -1.
    const QVector<QDate> dates{QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 2)};
    QCOMPARE(::indexOfDate(dates, QDate(2026, 3, 2)), 0);
    QCOMPARE(::indexOfDate(dates, QDate(2026, 3, 3)), 1);
    QCOMPARE(::indexOfDate(dates, QDate(2026, 3, 4)), -1);
}

// The length is in seconds: 22:00 to 06:00 is 8 hours, or 28800. An end earlier than the start
// belongs to the next day, but equal times give 0 and not a full day. A time that cannot be read
// counts as 00:00, so 08:00 with no end runs 16 hours to midnight, 57600 seconds.
void TestRecords::shiftHours_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("seconds");
    QTest::newRow("across midnight") << QStringLiteral("22:00") << QStringLiteral("06:00") << 28800;
    QTest::newRow("day shift") << QStringLiteral("08:00") << QStringLiteral("16:30") << 30600;
    QTest::newRow("equal times") << QStringLiteral("09:00") << QStringLiteral("09:00") << 0;
    QTest::newRow("bad start counts as midnight") << QStringLiteral("xx") << QStringLiteral("06:00") << 21600;
    QTest::newRow("bad end runs to midnight") << QStringLiteral("08:00") << QString() << 57600;
}

void TestRecords::shiftHours()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, seconds);
    // Pins the date the calculation works with, so the result does not depend on the day the test
    // runs.
    setToday(QDate(2026, 3, 10));
    // The temporary byte arrays live until the end of this statement, and by then shift() has
    // copied their text.
    getDatabase().shifts = {shift("S", "s", start.toUtf8().constData(), end.toUtf8().constData())};
    calcShiftHours(getDatabase());
    // Gives the real clock back before the comparison, because a failing QCOMPARE leaves the
    // function at once and would keep the pinned date for the tests that follow.
    setToday(QDate());
    QCOMPARE(getDatabase().shifts.first().getValue(QStringLiteral("hours")), QString::number(seconds));
}

void TestRecords::shiftHoursOnClockChange_data()
{
    QTest::addColumn<QDate>("day");
    // The night from this day to the next is the one the clocks change in.
    QTest::newRow("clocks forward") << QDate(2024, 3, 30);
    QTest::newRow("clocks back") << QDate(2024, 10, 26);
}

// The night from 22:00 to 06:00 really lasts 7 hours when the clocks go forward and 9 when they go
// back. The expected length is what the clock faces say, 8 hours or 28800 seconds, in both cases.
void TestRecords::shiftHoursOnClockChange()
{
    QFETCH(QDate, day);
    qputenv("TZ", "Europe/Berlin");
    // The C library picks up the changed TZ variable when tzset() is called, so setting the
    // variable needs this second step, here and when going back to UTC.
    tzset();
    setToday(day);
    getDatabase().shifts = {shift("N", "n", "22:00", "06:00")};
    calcShiftHours(getDatabase());
    setToday(QDate());
    qputenv("TZ", "UTC");
    tzset();
    QCOMPARE(getDatabase().shifts.at(0).getValue(QStringLiteral("hours")), QStringLiteral("28800"));
}

// Both clock styles are told apart from the text alone. The AM or PM mark has to be in capitals:
// "07:30 pm" gives an invalid time, the same result as junk.
void TestRecords::stringToTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");
    QTest::newRow("12-hour PM") << QStringLiteral("07:30 PM") << QTime(19, 30);
    QTest::newRow("12-hour AM") << QStringLiteral("07:30 AM") << QTime(7, 30);
    QTest::newRow("24-hour") << QStringLiteral("19:30") << QTime(19, 30);
    QTest::newRow("lower-case pm") << QStringLiteral("07:30 pm") << QTime();
    QTest::newRow("junk") << QStringLiteral("later") << QTime();
}

void TestRecords::stringToTime()
{
    QFETCH(QString, text);
    QFETCH(QTime, time);
    QCOMPARE(::stringToTime(text), time);
}

// The input may be in either style whatever the output is to be, so "07:30 PM" turns into "19:30"
// and the other way round. The hour keeps its leading zero, and a time that does not exist gives
// an empty text.
void TestRecords::formatTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("use24h");
    QTest::addColumn<QString>("expected");
    QTest::newRow("to 12-hour") << QStringLiteral("19:30") << false << QStringLiteral("07:30 PM");
    QTest::newRow("to 24-hour") << QStringLiteral("07:30 PM") << true << QStringLiteral("19:30");
    QTest::newRow("morning") << QStringLiteral("06:00") << false << QStringLiteral("06:00 AM");
    QTest::newRow("invalid") << QStringLiteral("25:00") << true << QString();
}

void TestRecords::formatTime()
{
    QFETCH(QString, text);
    QFETCH(bool, use24h);
    QFETCH(QString, expected);
    QCOMPARE(formatTimeString(text, use24h), expected);
}

// Versions are compared part by part as numbers, so 3.10 is newer than 3.9 although "10" sorts
// before "9" as text. Equal versions are not newer.
void TestRecords::newerVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("newer");
    QTest::newRow("last part") << QStringLiteral("3.1.2") << QStringLiteral("3.1.1") << true;
    QTest::newRow("numbers, not text") << QStringLiteral("3.10") << QStringLiteral("3.9") << true;
    QTest::newRow("equal") << QStringLiteral("3.9") << QStringLiteral("3.9") << false;
    // The number of parts is decided before their values: four parts beat three, even though 1 is
    // less than 2 in the first place.
    QTest::newRow("more parts wins") << QStringLiteral("1.0.0.1") << QStringLiteral("2.0.0") << true;
    QTest::newRow("older") << QStringLiteral("2.09.00") << QStringLiteral("2.09.01") << false;
    QTest::newRow("empty parts dropped") << QStringLiteral("2..10") << QStringLiteral("2.9") << true;
}

void TestRecords::newerVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, newer);
    QCOMPARE(isNewerVersion(a, b), newer);
}

void TestRecords::sortShifts()
{
    InfoList list{shift("Night", "N", "22:00", "06:00"), shift("Early", "E", "06:00", "14:00"),
                  shift("Late", "L", "14:00", "22:00")};
    // RecordOrder::of() picks the rule that suits the records, here the start time for shifts. The
    // database's shifts are passed too because schedule rows name a shift and need its start
    // looked up; for this list they are empty.
    RecordOrder::of(list, getDatabase().shifts).sort(list);
    QCOMPARE(list.at(0).getValue(QStringLiteral("name")), QStringLiteral("Early"));
    QCOMPARE(list.at(1).getValue(QStringLiteral("name")), QStringLiteral("Late"));
    QCOMPARE(list.at(2).getValue(QStringLiteral("name")), QStringLiteral("Night"));

    // The subtype "cus" marks the records as customers, which are sorted alphabetically and not by
    // start time. The customer row in recordOrder_data() has start times that run the other way,
    // which tells the two rules apart.
    for (InfoMap &entry : list)
        entry.setValue(QStringLiteral("infosubtype"), QStringLiteral("cus"));
    RecordOrder::of(list, getDatabase().shifts).sort(list);
    QCOMPARE(list.at(0).getValue(QStringLiteral("abbreviation")), QStringLiteral("E"));
    QCOMPARE(list.at(1).getValue(QStringLiteral("abbreviation")), QStringLiteral("L"));
    QCOMPARE(list.at(2).getValue(QStringLiteral("abbreviation")), QStringLiteral("N"));
    // No record sorts before itself.
    QVERIFY(RecordOrder::of(list, getDatabase().shifts).isSorted({list.at(0), list.at(0)}));
}

// Schedule rows go by date, then group, then the start time of the shift they name. "Gone" is not
// among the shifts, has no start time and therefore comes before Early at 06:00 on the same date.
void TestRecords::sortSchedulesByShiftStart()
{
    getDatabase().shifts = {shift("Night", "N", "22:00", "06:00"), shift("Early", "E", "06:00", "14:00")};
    auto row = [](const char *date, const char *shiftName) {
        return record({{"infotype", "schedule"}, {"date", date}, {"groupname", "G"}, {"shiftname", shiftName}});
    };
    InfoList list{row("2026-03-02", "Night"), row("2026-03-02", "Early"), row("2026-03-02", "Gone"),
                  row("2026-03-01", "Night")};
    RecordOrder::of(list, getDatabase().shifts).sort(list);
    QStringList order;
    for (const InfoMap &entry : list)
        order << entry.getValue(QStringLiteral("date")) + QLatin1Char(' ')
                     + entry.getValue(QStringLiteral("shiftname"));
    QCOMPARE(order, (QStringList{"2026-03-01 Night", "2026-03-02 Gone", "2026-03-02 Early", "2026-03-02 Night"}));

    // The dates are "2" and then "1", so sorting by date would call this list unsorted. It counts
    // as sorted because no vacation comes before another.
    const InfoMap other = record({{"infotype", "vacation"}, {"date", "1"}});
    // Vacations have no order: the first does not sort before the second.
    const InfoList vacations{record({{"infotype", "vacation"}, {"date", "2"}}), other};
    QVERIFY(RecordOrder::of(vacations, getDatabase().shifts).isSorted(vacations));
}

void TestRecords::recordOrder_data()
{
    QTest::addColumn<InfoList>("records");
    QTest::addColumn<QStringList>("expected"); // the records' "label" in sorted order
    // Adds a "label" to each record so that the expected order can be written as a short list of
    // words. The sorting rules do not look at it.
    const auto labelled = [](const char *label, std::initializer_list<std::pair<const char *, const char *>> values) {
        InfoMap map = record(values);
        map.setValue(QStringLiteral("label"), QString::fromLatin1(label));
        return map;
    };
    const auto scheduleRow = [&](const char *label, const char *date, const char *group, const char *shiftName) {
        return labelled(label,
                        {{"infotype", "schedule"}, {"date", date}, {"groupname", group}, {"shiftname", shiftName}});
    };
    const auto permanent = [&](const char *label, const char *group, const char *shiftName) {
        return labelled(label, {{"infotype", "permanentschedule"}, {"groupname", group}, {"shiftname", shiftName}});
    };
    // The label doubles as the name of the shift. Only customers get the "infosubtype" key; a
    // plain shift goes without it.
    const auto shiftRecord = [&](const char *label, const char *abbreviation, const char *start, bool customer) {
        InfoMap map = labelled(
            label, {{"infotype", "shift"}, {"name", label}, {"abbreviation", abbreviation}, {"starttm", start}});
        if (customer)
            map.setValue(QStringLiteral("infosubtype"), QStringLiteral("cus"));
        return map;
    };

    // Names are compared by character code: the empty name first, then the capital B, then a and
    // b. A comparison that ignored case would put a ahead of B.
    QTest::newRow("groups by name, ordinal") << InfoList{labelled("b", {{"infotype", "group"}, {"name", "b"}}),
                                                         labelled("a", {{"infotype", "group"}, {"name", "a"}}),
                                                         labelled("B", {{"infotype", "group"}, {"name", "B"}}),
                                                         labelled("none", {{"infotype", "group"}, {"name", ""}})}
                                             << QStringList{"none", "B", "a", "b"};
    // The employee without a "groupname" sorts as if the group were empty and so comes first,
    // although the id z is the highest.
    QTest::newRow("employees by group, then id")
        << InfoList{labelled("G2 a", {{"infotype", "staff"}, {"groupname", "G2"}, {"id", "a"}}),
                    labelled("G1 b", {{"infotype", "staff"}, {"groupname", "G1"}, {"id", "b"}}),
                    labelled("G1 a", {{"infotype", "staff"}, {"groupname", "G1"}, {"id", "a"}}),
                    labelled("- z", {{"infotype", "staff"}, {"id", "z"}})}
        << QStringList{"- z", "G1 a", "G1 b", "G2 a"};
    // A shift without a start time sorts ahead of one that starts at 06:00.
    QTest::newRow("shifts by start time")
        << InfoList{shiftRecord("Night", "N", "22:00", false), shiftRecord("Early", "E", "06:00", false),
                    shiftRecord("Late", "L", "14:00", false), shiftRecord("Open", "O", "", false)}
        << QStringList{"Open", "Early", "Late", "Night"};
    // x and y both start at 14:00 and must stay in the order they came in, while w at 06:00 moves
    // to the front.
    QTest::newRow("shifts of equal start keep their order")
        << InfoList{shiftRecord("x", "X", "14:00", false), shiftRecord("y", "Y", "14:00", false),
                    shiftRecord("w", "W", "06:00", false)}
        << QStringList{"w", "x", "y"};
    QTest::newRow("customers by their id")
        << InfoList{shiftRecord("Night", "N", "06:00", true), shiftRecord("Early", "E", "22:00", true),
                    shiftRecord("Late", "L", "14:00", true)}
        << QStringList{"Early", "Late", "Night"};
    QTest::newRow("permanent schedules by group, then the start of their shift")
        << InfoList{permanent("G Night", "G", "Night"), permanent("G Early", "G", "Early"),
                    permanent("A Late", "A", "Late"), permanent("G Gone", "G", "Gone")}
        << QStringList{"A Late", "G Gone", "G Early", "G Night"};
    // Covers the three levels in one list: 1 March comes before 2 March, then group A before G.
    // Within G the unknown shift is first, then 06:00, 14:00 and 22:00. Twin and Late both start
    // at 14:00, so Twin stays ahead as it was in the input.
    QTest::newRow("schedule rows by date, group, then the start of their shift") << InfoList{
        scheduleRow("2 G Night", "2026-03-02", "G", "Night"), scheduleRow("2 G Early", "2026-03-02", "G", "Early"),
        scheduleRow("2 G Gone", "2026-03-02", "G", "Gone"),   scheduleRow("1 G Night", "2026-03-01", "G", "Night"),
        scheduleRow("2 A Night", "2026-03-02", "A", "Night"), scheduleRow("2 G Twin", "2026-03-02", "G", "Twin"),
        scheduleRow("2 G Late", "2026-03-02", "G", "Late")} << QStringList{"1 G Night", "2 A Night", "2 G Gone",
                                                                           "2 G Early", "2 G Twin",  "2 G Late",
                                                                           "2 G Night"};
    // The first record of "Again" starts at 23:00, after Night at 22:00. Taking the second
    // record's 01:00 would reverse the two rows.
    QTest::newRow("a shift named twice starts when its first record says")
        << InfoList{scheduleRow("Again", "2026-03-02", "G", "Again"), scheduleRow("Night", "2026-03-02", "G", "Night")}
        << QStringList{"Night", "Again"};
    // Names and dates both run backwards here, and the list must still come out as it went in. The
    // vacation and lock rows below do the same with staff ids and dates.
    QTest::newRow("holidays in no order")
        << InfoList{labelled("b", {{"infotype", "holiday"}, {"name", "b"}, {"date", "2026-02-01"}}),
                    labelled("a", {{"infotype", "holiday"}, {"name", "a"}, {"date", "2026-01-01"}})}
        << QStringList{"b", "a"};
    QTest::newRow("vacations in no order")
        << InfoList{labelled("2", {{"infotype", "vacation"}, {"staffids", "b"}, {"date", "2026-02-01"}}),
                    labelled("1", {{"infotype", "vacation"}, {"staffids", "a"}, {"date", "2026-01-01"}})}
        << QStringList{"2", "1"};
    QTest::newRow("locks in no order")
        << InfoList{labelled("2", {{"infotype", "lock"}, {"staffids", "b"}, {"date", "2026-02-01"}}),
                    labelled("1", {{"infotype", "lock"}, {"staffids", "a"}, {"date", "2026-01-01"}})}
        << QStringList{"2", "1"};
}

void TestRecords::recordOrder()
{
    QFETCH(InfoList, records);
    QFETCH(QStringList, expected);
    // "Twin" starts with "Late"; "Again" starts at 23:00, as its first record says.
    getDatabase().shifts = {shift("Night", "N", "22:00", "06:00"), shift("Early", "E", "06:00", "14:00"),
                            shift("Late", "L", "14:00", "22:00"),  shift("Twin", "T", "14:00", "20:00"),
                            shift("Again", "A", "23:00", "01:00"), shift("Again", "A", "01:00", "02:00")};
    const auto labelsOf = [](const InfoList &list) {
        QStringList labels;
        for (const InfoMap &entry : list)
            labels << entry.getValue(QStringLiteral("label"));
        return labels;
    };
    // The rule is worked out once from the unsorted list and the shifts, then used for sorting and
    // for checking. The copy for stableSort() is taken before sort() rearranges the records.
    const RecordOrder order = RecordOrder::of(records, getDatabase().shifts);
    InfoList stable = records;
    order.sort(records);
    QCOMPARE(labelsOf(records), expected);
    QVERIFY(order.isSorted(records));
    order.stableSort(stable);
    // Both ways of sorting must give the same list, including the rows with equal keys, whose
    // input order is part of the expected result.
    QCOMPARE(labelsOf(stable), expected);
}

// An abbreviation that is empty, or a name that is not found, falls back to the name that was
// asked for, so the caller has something to show. The shift lookup is case-sensitive: "early"
// misses "Early" and comes back unchanged.
void TestRecords::abbreviations()
{
    getDatabase().shifts = {shift("Early", "E", "06:00", "14:00"), shift("Late", "", "14:00", "22:00")};
    getDatabase().groups = {record({{"name", "Kitchen"}, {"abbreviation", "K1"}}),
                            record({{"name", "Kitchen"}, {"abbreviation", "K2"}}),
                            record({{"name", "Bar"}, {"abbreviation", ""}})};
    QCOMPARE(getShiftAbbreviation(getDatabase(), QStringLiteral("Early")), QStringLiteral("E"));
    QCOMPARE(getShiftAbbreviation(getDatabase(), QStringLiteral("Late")), QStringLiteral("Late"));
    QCOMPARE(getShiftAbbreviation(getDatabase(), QStringLiteral("early")), QStringLiteral("early"));
    // With two groups of one name the last record's abbreviation is used. Sorting by shift name
    // does the opposite and takes the first record.
    QCOMPARE(getGroupAbbreviation(getDatabase(), QStringLiteral("Kitchen")), QStringLiteral("K2"));
    QCOMPARE(getGroupAbbreviation(getDatabase(), QStringLiteral("Bar")), QStringLiteral("Bar"));
    QCOMPARE(getGroupAbbreviation(getDatabase(), QStringLiteral("Nowhere")), QStringLiteral("Nowhere"));
    // When the shift is not found the function returns false and leaves the output record
    // untouched, so a caller has to check the result and not the record.
    InfoMap out = record({{"name", "untouched"}});
    QVERIFY(!getShiftInfoByName(getDatabase(), QStringLiteral("Gone"), out));
    QCOMPARE(out.getValue(QStringLiteral("name")), QStringLiteral("untouched"));
    QVERIFY(getShiftInfoByName(getDatabase(), QStringLiteral("Late"), out));
    QCOMPARE(out.getValue(QStringLiteral("starttm")), QStringLiteral("14:00"));
}

// The index column points into the keys array of settingDefaults(). The two lists must stay in the
// same order, so a new key is added at the end of both, here with index 13.
void TestRecords::settingDefaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("language") << 0 << QVariant(0);
    QTest::newRow("columns") << 1 << QVariant(QString());
    QTest::newRow("auto update") << 2 << QVariant(true);
    QTest::newRow("lastdb") << 3 << QVariant(getDataPath(ScheduleDatas) + QStringLiteral("/default.db"));
    QTest::newRow("show from week") << 4 << QVariant(0);
    QTest::newRow("cycle days") << 5 << QVariant(7);
    QTest::newRow("use 24h") << 6 << QVariant(false);
    QTest::newRow("work week") << 7 << QVariant(QStringLiteral("1,2,3,4,5,6,7"));
    QTest::newRow("employee lock schedule") << 8 << QVariant(false);
    QTest::newRow("print pdf") << 9 << QVariant(false);
    QTest::newRow("print configure") << 10 << QVariant(QString());
    QTest::newRow("page margins") << 11 << QVariant(QRectF(0.2, 0.2, 0.2, 0.2));
    QTest::newRow("help viewer") << 12 << QVariant(QStringLiteral("xdg-open"));
}

void TestRecords::settingDefaults()
{
    QFETCH(int, index);
    QFETCH(QVariant, expected);
    const SettingKey keys[] = {SettingKeys::Language,  SettingKeys::Columns,        SettingKeys::AutoUpdate,
                               SettingKeys::LastDb,    SettingKeys::ShowFromWeek,   SettingKeys::CycleDays,
                               SettingKeys::Use24h,    SettingKeys::WorkWeek,       SettingKeys::EmployeeLockSchedule,
                               SettingKeys::PrintPdf,  SettingKeys::PrintConfigure, SettingKeys::PageMargins,
                               SettingKeys::HelpViewer};
    const SettingKey key = keys[index];
    // Shows that the value compared next is the built-in default and not something left in
    // config.ini by another test.
    QVERIFY(!settingExists(key));
    QCOMPARE(readSetting(key), expected);
    // The folder of config.ini has to be there even though no setting has been written yet.
    QVERIFY(QFileInfo(getDataPath(ConfigFile)).dir().exists());
}

// Writes one key at a time, reads the values back through the typed keys and then looks at the raw
// file. The values differ from the defaults, so a write that was lost would be noticed.
void TestRecords::settingWrittenIsReadBack()
{
    writeSetting(SettingKeys::ShowFromWeek, -1);
    writeSetting(SettingKeys::CycleDays, 14);
    writeSetting(SettingKeys::PageMargins, QRectF(0.5, 0.25, 0.75, 1.0));
    writeSetting(SettingKeys::Language, 3);
    QCOMPARE(SettingKeys::ShowFromWeek.value(), -1);
    QCOMPARE(SettingKeys::CycleDays.value(), 14);
    QCOMPARE(SettingKeys::PageMargins.value(), QRectF(0.5, 0.25, 0.75, 1.0));
    QCOMPARE(SettingKeys::Language.value(), 3);

    QFile file(getDataPath(ConfigFile));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // A key without a group, such as the language, lands in the [General] section of an ini file.
    // QSettings writes blanks in key names as %20, which is why the raw text is searched for
    // show%20from%20week.
    QVERIFY2(text.contains(QLatin1String("[General]")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("[Options]")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("show%20from%20week=-1")), qPrintable(text));

    // Takes the written keys out again so that later tests find the defaults. The QSettings object
    // lives for one pass of the loop, and its destructor writes the removal to the file.
    for (const SettingKey &key : std::initializer_list<SettingKey>{SettingKeys::ShowFromWeek, SettingKeys::CycleDays,
                                                                   SettingKeys::PageMargins, SettingKeys::Language}) {
        QSettings settings(getDataPath(ConfigFile), QSettings::IniFormat);
        // A null group means the key sits at the top level, so no group is opened for it.
        if (key.group)
            settings.beginGroup(QString::fromLatin1(key.group));
        settings.remove(QString::fromLatin1(key.key));
    }
    QCOMPARE(SettingKeys::CycleDays.value(), 7);
}

// The three paths hang off Qt's application data folder, which must lie under the test home so
// that the tests cannot reach a user's own data.
void TestRecords::dataPaths()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(getDataPath(ConfigFile), base + QStringLiteral("/ConfigData/config.ini"));
    QCOMPARE(getDataPath(ScheduleDatas), base + QStringLiteral("/ScheduleDatas"));
    QCOMPARE(getDataPath(SettingDatas), base + QStringLiteral("/SettingDatas"));
    QVERIFY(base.startsWith(kvTestHome()));
    QVERIFY(QDir(base + QStringLiteral("/ConfigData")).exists());

    QVERIFY(QDir(getDataPath(ScheduleDatas)).removeRecursively());
    QVERIFY(!QDir(base + QStringLiteral("/ScheduleDatas")).exists());
    // Called for its side effect: asking for the path creates the folder again after it was
    // removed above.
    getDataPath(ScheduleDatas);
    QVERIFY(QDir(base + QStringLiteral("/ScheduleDatas")).exists());

    QVERIFY(QFileInfo(getAppDirPath()).isAbsolute());
    QCOMPARE(getAppDirPath(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

// An invalid QDate hands the clock back to the system date. The shift tests rely on this to undo
// the date they pin.
void TestRecords::clockCanBeSet()
{
    setToday(QDate(2011, 3, 7));
    QCOMPARE(today(), QDate(2011, 3, 7));
    setToday(QDate());
    QCOMPARE(today(), QDate::currentDate());
}

void TestRecords::promptRecorderScripts()
{
    // Recorders nest. While the inner one exists it receives the prompts, and when it goes out of
    // scope the outer one is in charge again, so the outer list holds "after" and none of the
    // inner texts.
    PromptRecorder outer;
    {
        PromptRecorder inner;
        inner.queueAnswer(Prompt::No);
        inner.queueFileName(QStringLiteral("/tmp/plan.db"));
        Prompt::warn(nullptr, QStringLiteral("Save failed!"));
        // The queued No is used up by this question although Yes is the default. The next question
        // finds the queue empty and gets its default, Yes.
        QCOMPARE(Prompt::ask(nullptr, QStringLiteral("Delete?"), Prompt::Yes | Prompt::No, Prompt::Yes), Prompt::No);
        QCOMPARE(Prompt::ask(nullptr, QStringLiteral("Again?"), Prompt::Yes | Prompt::No, Prompt::Yes), Prompt::Yes);
        // The queued file name goes to the first file prompt. The one after it finds nothing
        // queued and gets an empty name, as if the user had cancelled.
        QCOMPARE(Prompt::openFileName(nullptr, QStringLiteral("Open"), QString(), QString()),
                 QStringLiteral("/tmp/plan.db"));
        QCOMPARE(Prompt::saveFileName(nullptr, QStringLiteral("Save as"), QString(), QString()), QString());
        // Prompts are recorded in the order of the calls, and file prompts with their title: index
        // 0 is the warning, 1 and 2 the questions, 3 and 4 the file prompts.
        QCOMPARE(inner.texts(), (QStringList{"Save failed!", "Delete?", "Again?", "Open", "Save as"}));
        QCOMPARE(inner.entries.at(0).kind, PromptRecorder::Warning);
        QCOMPARE(inner.entries.at(1).kind, PromptRecorder::Question);
        QCOMPARE(inner.entries.at(1).defaultButton, Prompt::Yes);
        QCOMPARE(inner.entries.at(3).kind, PromptRecorder::OpenFile);
    }
    Prompt::inform(nullptr, QStringLiteral("after"));
    QCOMPARE(outer.texts(), QStringList{"after"});
    QCOMPARE(outer.lastText(), QStringLiteral("after"));
}

// With no prompter installed the calls return at once: a question gives its default button and a
// file prompt an empty name. This also needs the recorders of the previous test to have removed
// themselves.
void TestRecords::withoutPrompterNothingWaits()
{
    QCOMPARE(Prompt::installed(), nullptr);
    Prompt::warn(nullptr, QStringLiteral("Save failed!"));
    QCOMPARE(Prompt::ask(nullptr, QStringLiteral("Delete?"), Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Cancel),
             Prompt::Cancel);
    QCOMPARE(Prompt::openFileName(nullptr, QStringLiteral("Open"), QString(), QString()), QString());
    QCOMPARE(Prompt::saveFileName(nullptr, QStringLiteral("Save as"), QString(), QString()), QString());
}

void TestRecords::editedSettingsReadOneWay_data()
{
    // A config.ini line as a user may have edited it and what the one reading of it
    // gives: the number the Options tab can show, or the default for what is no number.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cycleDays");
    QTest::addColumn<int>("showFromWeek");
    // A null text means that no file is written, while the "" two rows down writes both keys with
    // nothing after the equals sign. Both end in the defaults, 7 and 0.
    QTest::newRow("absent") << QString() << 7 << 0;
    QTest::newRow("word") << "many" << 7 << 0;
    QTest::newRow("empty") << "" << 7 << 0;
    QTest::newRow("fraction") << "3.5" << 7 << 0;
    QTest::newRow("number and word") << "9 days" << 7 << 0;
    // Below zero the two keys part ways: the cycle length falls back to its default of 7, while
    // the week setting goes to -1, a value that can be stored on purpose.
    QTest::newRow("negative") << "-3" << 7 << -1;
    QTest::newRow("far below") << "-99999999999999999999" << 7 << -1;
    // The cycle length stops at 99. The week setting keeps the remainder after division by 7,
    // which is 4 for this number; in the same way the 12 further down gives 5.
    QTest::newRow("huge") << "99999999999" << 99 << int(99999999999LL % 7);
    // Too large even for 64 bits, so no remainder can be taken and the week setting is 0. The
    // cycle length is still held at 99.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << 99 << 0;
    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("blanks around") << "\" 12 \"" << 12 << 5;
    QTest::newRow("plus sign") << "+4" << 4 << 4;
}

void TestRecords::editedSettingsReadOneWay()
{
    QFETCH(QString, line);
    QFETCH(int, cycleDays);
    QFETCH(int, showFromWeek);
    // Starts each row without a file, which is already the whole setup for the row where the line
    // is absent.
    QFile::remove(getDataPath(ConfigFile));
    if (!line.isNull()) {
        QFile file(getDataPath(ConfigFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // arg() fills the lowest numbered place, so it replaces both %1 and leaves the %20 in the
        // key names alone. A second arg() call would take that %20 for a place of its own.
        file.write(QStringLiteral("[Options]\ncycle%20days=%1\nshow%20from%20week=%1\n").arg(line).toUtf8());
    }
    QCOMPARE(SettingKeys::CycleDays.value(), cycleDays);
    QCOMPARE(SettingKeys::ShowFromWeek.value(), showFromWeek);
    QFile::remove(getDataPath(ConfigFile));
}

void TestRecords::editedKeysRead_data()
{
    // A config.ini line as a user may have edited it and what the program reads from it.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line"); // null: the key is absent
    QTest::addColumn<QString>("reading");
    const QString plan = getDataPath(ScheduleDatas) + QStringLiteral("/default.db");
    QTest::newRow("language absent") << "language" << QString() << "0";
    QTest::newRow("language word") << "language"
                                   << "abc"
                                   << "0";
    // Numbers outside the range are moved to its nearer end: 12 becomes 11 and -5 becomes -1. A
    // word is no number and gives the default 0.
    QTest::newRow("language past the menu") << "language"
                                            << "12"
                                            << "11";
    QTest::newRow("language below") << "language"
                                    << "-5"
                                    << "-1";
    QTest::newRow("language French") << "language"
                                     << "3"
                                     << "3";
    QTest::newRow("lastdb absent") << "lastdb" << QString() << plan;
    // A plan in memory or at a relative path is not accepted as the last database, so the default
    // plan is used in its place.
    QTest::newRow("lastdb in memory") << "lastdb"
                                      << ":memory:" << plan;
    QTest::newRow("lastdb relative") << "lastdb"
                                     << "plan.db" << plan;
    // QSettings splits an unquoted value at its commas into a list. The reading has to join the
    // parts again, or the path and the "1,3,5" of the work week would be lost.
    QTest::newRow("lastdb with a comma") << "lastdb"
                                         << "/srv/plans/a,b.db"
                                         << "/srv/plans/a,b.db";
    QTest::newRow("work week absent") << "work week" << QString() << "1,2,3,4,5,6,7";
    QTest::newRow("work week without quotes") << "work week"
                                              << "1,3,5"
                                              << "1,3,5";
    QTest::newRow("page margins absent") << "page margins" << QString() << "0.2,0.2,0.2,0.2";
    // A value that is present but no rectangle gives an empty rectangle and not the default
    // margins of 0.2.
    QTest::newRow("page margins no rectangle") << "page margins"
                                               << "wide"
                                               << "0,0,0,0";
    QTest::newRow("help viewer absent") << "help viewer" << QString() << "xdg-open";
    // The quotes keep the blanks in the value. They are trimmed when it is read, and if nothing is
    // left the default applies; otherwise the trimmed text is used.
    QTest::newRow("help viewer blank") << "help viewer"
                                       << "\"  \""
                                       << "xdg-open";
    QTest::newRow("help viewer own") << "help viewer"
                                     << "\" okular \""
                                     << "okular";
    QTest::newRow("web site absent") << "web site" << QString() << "https://www.vornquill-software.example/kelvarro/";
    QTest::newRow("web site blanks") << "web site"
                                     << "\" http://127.0.0.1:9/ \""
                                     << "http://127.0.0.1:9/";
    QTest::newRow("help page absent") << "help page" << QString() << "";
    QTest::newRow("update host absent") << "update host" << QString() << "";
    QTest::newRow("update host blanks") << "update host"
                                        << "\" updates.example.org \""
                                        << "updates.example.org";
    QTest::newRow("update port absent") << "update port" << QString() << "80";
    QTest::newRow("update port blanks") << "update port"
                                        << "\" 8080 \""
                                        << "8080";
    QTest::newRow("update port highest") << "update port"
                                         << "65535"
                                         << "65535";
    // A port counts from 1 to 65535. One past the end, zero and a word give the default 80 and are
    // not moved to the nearest valid port.
    QTest::newRow("update port beyond") << "update port"
                                        << "65536"
                                        << "80";
    QTest::newRow("update port zero") << "update port"
                                      << "0"
                                      << "80";
    QTest::newRow("update port word") << "update port"
                                      << "http"
                                      << "80";
    QTest::newRow("use 24h absent") << "use 24h" << QString() << "false";
    QTest::newRow("use 24h true") << "use 24h"
                                  << "true"
                                  << "true";
}

void TestRecords::editedKeysRead()
{
    QFETCH(QString, key);
    QFETCH(QString, line);
    QFETCH(QString, reading);
    const SettingReadingOf &of = readingOf(key);
    QFile::remove(getDataPath(ConfigFile));
    if (!line.isNull()) {
        QFile file(getDataPath(ConfigFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A key without a group is written under [General], the section where QSettings looks for
        // top-level keys.
        const QString group = of.key->group ? QString::fromLatin1(of.key->group) : QStringLiteral("General");
        // The three places are filled in one pass, so the %20 that replaces blanks in the key name
        // is not mistaken for another place.
        file.write(
            QStringLiteral("[%1]\n%2=%3\n")
                .arg(group, QString::fromLatin1(of.key->key).replace(QLatin1Char(' '), QLatin1String("%20")), line)
                .toUtf8());
        // QSettings tells an edited file from the one it read by its time and size, and rows of
        // one size follow each other within the same millisecond.
        static int edits = 0;
        // The text must reach the file before its time is set, since a write on closing would
        // change the modification time again.
        QVERIFY(file.flush());
        // The counter is static and so goes on from row to row: the first edited file is dated one
        // second after midnight, the next two seconds, and no two rows share a time.
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(++edits),
                                 QFileDevice::FileModificationTime));
    }
    // settingExists() tells whether the line is in the file, whatever it holds. It is true for a
    // language of "abc" too, although the value read is the default.
    QCOMPARE(settingExists(*of.key), !line.isNull());
    QCOMPARE(of.read(), reading);
    QFile::remove(getDataPath(ConfigFile));
}

// writeSettings() stores several keys in one call, here from three different sections. The values
// are read back through the typed keys and then through a separate QSettings, which checks the
// group and key names used in the file.
void TestRecords::settingsWrittenTogether()
{
    QFile::remove(getDataPath(ConfigFile));
    QVERIFY(writeSettings({SettingKeys::CycleDays.to(14), SettingKeys::ShowFromWeek.to(-1),
                           SettingKeys::WorkWeek.to(QStringLiteral("1,3,5")), SettingKeys::Language.to(4),
                           SettingKeys::PageMargins.to(QRectF(0.5, 0.25, 0.75, 1.0))}));
    QCOMPARE(SettingKeys::CycleDays.value(), 14);
    QCOMPARE(SettingKeys::ShowFromWeek.value(), -1);
    QCOMPARE(SettingKeys::WorkWeek.value(), QStringLiteral("1,3,5"));
    QCOMPARE(SettingKeys::Language.value(), 4);
    QCOMPARE(SettingKeys::PageMargins.value(), QRectF(0.5, 0.25, 0.75, 1.0));

    const QSettings file(getDataPath(ConfigFile), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Options/cycle days")).toInt(), 14);
    QCOMPARE(file.value(QStringLiteral("Options/work week")).toString(), QStringLiteral("1,3,5"));
    QCOMPARE(file.value(QStringLiteral("language")).toInt(), 4);
    QCOMPARE(file.value(QStringLiteral("print settings/page margins")).toRectF(), QRectF(0.5, 0.25, 0.75, 1.0));
    QFile::remove(getDataPath(ConfigFile));
}

void TestRecords::settingWriteFailureReported_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("one key") << 0;
    QTest::newRow("one key, typed") << 1;
    QTest::newRow("several keys") << 2;
}

// Tries the three ways of writing a setting against a path that cannot be written, and then again
// once it can.
void TestRecords::settingWriteFailureReported()
{
    QFETCH(int, how);
    const QString path = getDataPath(ConfigFile);
    // An existing config.ini has to go first, because mkpath() cannot make a folder where a file
    // stands.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path)); // config.ini cannot be written over a folder
    // Starts as true so that the check below passes only if the chosen call itself returned false.
    bool written = true;
    switch (how) {
    case 0:
        written = writeSetting(SettingKeys::CycleDays, 14);
        break;
    case 1:
        written = SettingKeys::CycleDays.setValue(14);
        break;
    default:
        written = writeSettings({SettingKeys::CycleDays.to(14), SettingKeys::Language.to(4)});
        break;
    }
    // The folder is removed before the result is checked; otherwise a failed check would end the
    // test with the folder still blocking config.ini for the tests that follow.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(!written);

    // An earlier failure must not stick: with the folder gone the same three calls succeed, and
    // the last value written, 16, is the one read back.
    QVERIFY(writeSetting(SettingKeys::CycleDays, 14));
    QVERIFY(SettingKeys::CycleDays.setValue(15));
    QVERIFY(writeSettings({SettingKeys::CycleDays.to(16), SettingKeys::Language.to(4)}));
    QCOMPARE(SettingKeys::CycleDays.value(), 16);
    QFile::remove(path);
}

// A plan name must be an absolute path to something other than a device. Nothing has to exist
// there: a missing file, a missing folder on the way and even a folder itself are accepted.
void TestRecords::planFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("plan");
    const QString home = kvTestHome();
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << "  " << false;
    QTest::newRow("memory") << ":memory:" << false;
    // Qt counts paths that start with a colon as absolute, so a resource path has to be ruled out
    // separately from relative names.
    QTest::newRow("resource") << ":/res/app.ico" << false;
    QTest::newRow("URI") << "file:plan.db" << false;
    // The file: prefix is recognised in capitals too.
    QTest::newRow("URI in capitals") << "FILE:///tmp/plan.db" << false;
    QTest::newRow("relative") << "plan.db" << false;
    QTest::newRow("relative upwards") << "../plan.db" << false;
    QTest::newRow("device") << "/dev/null" << false;
    QTest::newRow("absent file") << home + "/absent.db" << true;
    QTest::newRow("in a missing folder") << home + "/not-mounted-today/plan.db" << true;
    QTest::newRow("a folder") << home << true;
    {
        // Creates an empty file for the "regular file" row. The data function runs before the
        // rows, so the file is there when its name is checked.
        QFile existing(home + QStringLiteral("/existing.db"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }
    QTest::newRow("regular file") << home + "/existing.db" << true;
    QFile::link(QStringLiteral("/dev/null"), home + QStringLiteral("/null-link.db"));
    // The name looks like an ordinary plan, so the refusal depends on following the link to the
    // device behind it.
    QTest::newRow("link to a device") << home + "/null-link.db" << false;
}

void TestRecords::planFileNames()
{
    QFETCH(QString, path);
    QFETCH(bool, plan);
    QCOMPARE(isPlanFileName(path), plan);
}

// Two lists are the same rows when saving either would store the same table.
void TestRecords::sameStoredRows_data()
{
    QTest::addColumn<InfoList>("a");
    QTest::addColumn<InfoList>("b");
    QTest::addColumn<bool>("same");
    const InfoMap christmas = record({{"name", "Christmas"}, {"date", "2024-12-25"}, {"days", "1"}, {"valid", "1"}});
    const InfoMap audit = record({{"name", "Audit"}, {"date", "2024-03-15"}, {"days", "2"}, {"valid", "0"}});
    // The base record plus two keys that the holiday table has no column for. They are lost on
    // saving, so they must not make the rows differ.
    InfoMap christmasAsRead = christmas;
    christmasAsRead.setValue(QStringLiteral("infotype"), QStringLiteral("holiday"));
    christmasAsRead.setValue(QStringLiteral("repeat"), QStringLiteral("1"));
    // Flags are stored as on or off, so 2 and 1 give the same row. The record with valid set to 0
    // further down does differ.
    InfoMap christmasValidTwo = christmas;
    christmasValidTwo.setValue(QStringLiteral("valid"), QStringLiteral("2"));
    // Leaving out the number of days equals the default of 1, whereas 2 days is a different row.
    InfoMap christmasWithoutDays = christmas;
    christmasWithoutDays.remove(QStringLiteral("days"));
    InfoMap christmasTwoDays = christmas;
    christmasTwoDays.setValue(QStringLiteral("days"), QStringLiteral("2"));
    InfoMap christmasOff = christmas;
    christmasOff.setValue(QStringLiteral("valid"), QStringLiteral("0"));
    QTest::newRow("same order") << InfoList{christmas, audit} << InfoList{christmas, audit} << true;
    // The order of the rows does not matter, only which rows there are and how often.
    QTest::newRow("other order") << InfoList{audit, christmas} << InfoList{christmas, audit} << true;
    QTest::newRow("keys the table does not store") << InfoList{christmasAsRead} << InfoList{christmas} << true;
    QTest::newRow("a flag of 2 is stored as on") << InfoList{christmasValidTwo} << InfoList{christmas} << true;
    QTest::newRow("missing days is the default 1") << InfoList{christmasWithoutDays} << InfoList{christmas} << true;
    QTest::newRow("other days") << InfoList{christmasTwoDays} << InfoList{christmas} << false;
    QTest::newRow("other flag") << InfoList{christmasOff} << InfoList{christmas} << false;
    QTest::newRow("one more") << InfoList{christmas, audit} << InfoList{christmas} << false;
    // Both lists have two rows, and each row of the first is found in the second. The lists still
    // differ, so a comparison has to count repeats and not just look rows up.
    QTest::newRow("a row twice") << InfoList{christmas, christmas} << InfoList{christmas, audit} << false;
    QTest::newRow("both empty") << InfoList{} << InfoList{} << true;
}

void TestRecords::sameStoredRows()
{
    QFETCH(InfoList, a);
    QFETCH(InfoList, b);
    QFETCH(bool, same);
    const RecordTable &holidays = RecordTables::table(RecordKind::Holiday);
    QCOMPARE(holidays.sameRows(a, b), same);
    // Asks the other way round as well, since the answer must not depend on which list comes
    // first.
    QCOMPARE(holidays.sameRows(b, a), same);
}

// Supplies main(), which creates the application object and runs the slots. The class uses
// Q_OBJECT inside a .cpp file, so the code that moc generates for it has to be included below.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
