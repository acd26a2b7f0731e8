// The schedule table of the main window as a user sees it: rows and their headers for each
// view and scope, the date columns, the cells of the stored schedule, row heights, date
// navigation, column widths, and what the table shows after a failed read or command.
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"
#include "mainwindow/schedulerow.h"
#include "mainwindow/schedulestatus.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

namespace {
// The first entry of the group chooser, which stands for "no group". The text is English because
// these tests install no translator.
const QString kNone = QStringLiteral("<None>");

// Searches the whole tree below the parent. A missing widget ends the program with its name in the
// message: QVERIFY cannot be used here, since it leaves by a plain return and this function has to
// return a value.
template <typename T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("missing widget %s", qPrintable(name));
    return found;
}

QStringList rowHeaderTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->verticalHeaderItem(r);
        // A row without a header item gets a marker, so it shows up as a difference in the
        // comparison and cannot be mistaken for an empty header.
        texts << (item ? item->text() : QStringLiteral("<no item>"));
    }
    return texts;
}

QStringList columnHeaderTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(c);
        texts << (item ? item->text() : QStringLiteral("<no item>"));
    }
    return texts;
}

// One text per row: its cells joined by "|", the line breaks inside a cell written as "/".
QStringList grid(const QTableWidget *table, int role)
{
    // The role decides what is compared: the edit and display roles give the shown text, such as
    // D, and the user role the full name behind it, such as Day. An empty row of seven dates reads
    // as six bars.
    QStringList lines;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->model()->index(r, c).data(role).toString().replace(QLatin1Char('\n'), QLatin1Char('/'));
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

QList<int> rowHeights(const QTableWidget *table)
{
    QList<int> heights;
    for (int r = 0; r < table->rowCount(); ++r)
        heights << table->rowHeight(r);
    return heights;
}

QList<int> columnWidths(const QTableWidget *table, int count)
{
    QList<int> widths;
    // The count is capped at the columns there are. Callers mostly leave out the last column,
    // because the header stretches it to fill the view.
    for (int c = 0; c < count && c < table->columnCount(); ++c)
        widths << table->columnWidth(c);
    return widths;
}

// Each row record as "key=value" pairs in key order, so that a stray or missing key shows.
QStringList rowRecords(const InfoList &rows)
{
    QStringList texts;
    for (const InfoMap &row : rows) {
        QStringList pairs;
        for (const InfoMap::Entry &entry : row)
            pairs << entry.key + QLatin1Char('=') + entry.value;
        texts << pairs.join(QLatin1Char(';'));
    }
    return texts;
}

// Has to match the output of rowRecords() letter for letter, with the keys in order: Alpha and a1
// give "groupname=Alpha;id=a1;type=personview".
QString personRow(const QString &group, const QString &id)
{
    return QStringLiteral("groupname=%1;id=%2;type=personview").arg(group, id);
}

QString scheduleRow(const QString &group, const QString &shift)
{
    return QStringLiteral("groupname=%1;shiftname=%2;type=scheduleview").arg(group, shift);
}

// Rows of customer mode's schedule view stand for a shift in every group, so the record has no
// group key at all, not an empty one.
QString shiftRow(const QString &shift)
{
    return QStringLiteral("shiftname=%1;type=shiftview").arg(shift);
}

QTableWidget *tableOf(ZentorraMain &w)
{
    return child<QTableWidget>(&w, QStringLiteral("tableWidget"));
}

QDateEdit *dateOf(ZentorraMain &w)
{
    return child<QDateEdit>(&w, QStringLiteral("date_current"));
}

// Picks view, scope, group and person as a user does: the two choosers, then the tool bar.
// person "-" leaves no employee selected.
void choose(ZentorraMain &w, int viewType, int scope, const QString &group, const QString &person = QString())
{
    auto *groups = child<QComboBox>(&w, QStringLiteral("cmb_group"));
    const int groupIndex = groups->findText(group, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(groupIndex >= 0, qPrintable(group));
    // Changing the group refills the person chooser, so the group has to be set before the person
    // is looked up.
    groups->setCurrentIndex(groupIndex);
    auto *persons = child<QComboBox>(&w, QStringLiteral("cmb_person"));
    // An empty person leaves whatever the group change has selected, while "-" clears the
    // selection on purpose.
    if (person == QLatin1String("-")) {
        persons->setCurrentIndex(-1);
    } else if (!person.isEmpty()) {
        const int personIndex = persons->findText(person, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(personIndex >= 0, qPrintable(person));
        persons->setCurrentIndex(personIndex);
    }
    // The numbers in the data rows index these arrays: view 0 is by person and 1 by schedule;
    // scope 0 is all groups, 1 one group and 2 one person. The order must follow the tool bar's
    // own values, which the two comparisons at the end confirm.
    static const char *const views[] = {"btn_byPerson", "btn_bySchedule"};
    static const char *const scopes[] = {"btn_allGroup", "btn_oneGroup", "btn_onePerson"};
    child<QToolButton>(w.toolBar, QLatin1String(scopes[scope]))->click();
    child<QToolButton>(w.toolBar, QLatin1String(views[viewType]))->click();
    QCOMPARE(int(w.toolBar->viewType()), viewType);
    QCOMPARE(int(w.toolBar->scope()), scope);
}

// The schedule of the week of Monday 2024-03-11, with rows just outside it on both sides.
void storeWeek()
{
    using Fixture::storeRow;
    // The arguments are date, group, shift and the employees joined by semicolons. This row and
    // the last one lie a day before and a day after the week, so a range that is off by one would
    // bring a3 or a2 into a wrong cell.
    storeRow(QStringLiteral("2024-03-10"), QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("a3"));
    storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("a1;a2"));
    // Gives a1 a second shift on Monday, and so a cell of two lines and a taller row.
    storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Late"), QStringLiteral("a1"));
    storeRow(QStringLiteral("2024-03-12"), Fixture::NightGroup, Fixture::EveShift, QStringLiteral("n1;n2"));
    // The same date and shift are stored twice, once without a group and once for Omega. Customer
    // mode has to merge the two in one cell, while the normal schedule view has no row for either.
    storeRow(QStringLiteral("2024-03-13"), QString(), QStringLiteral("Day"), QStringLiteral("x1"));
    storeRow(QStringLiteral("2024-03-13"), QStringLiteral("Omega"), QStringLiteral("Day"), QStringLiteral("o1"));
    // n1 is not of Alpha: only customer mode, which ignores groups, shows it on n1's row.
    storeRow(QStringLiteral("2024-03-14"), QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("a3;n1"));
    // A shift the plan does not know is shown by its own name.
    storeRow(QStringLiteral("2024-03-15"), QStringLiteral("Omega"), QStringLiteral("Ghost"), QStringLiteral("o1"));
    storeRow(QStringLiteral("2024-03-16"), QStringLiteral("Alpha"), QStringLiteral("Late"), QStringLiteral("a1;a2;a3"));
    // A row without employees: its cell has to look the same as one with nothing stored.
    storeRow(QStringLiteral("2024-03-17"), Fixture::NightGroup, Fixture::EveShift, QString());
    storeRow(QStringLiteral("2024-03-18"), QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("a2"));
}

const QStringList weekHeaders{QStringLiteral("03/11/2024\nMon"), QStringLiteral("03/12/2024\nTue"),
                              QStringLiteral("03/13/2024\nWed"), QStringLiteral("03/14/2024\nThu"),
                              QStringLiteral("03/15/2024\nFri"), QStringLiteral("03/16/2024\nSat"),
                              QStringLiteral("03/17/2024\nSun")};
} // namespace

// The tests run the real main window on a small plan. They set options and stored rows first and
// then build the window, whose constructor fills the table; what is stored afterwards shows only
// once something refreshes it. Besides the table they read the window's own rows and rowHeaders,
// because the rest of the program acts on those.
class TestScheduleTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rowsFollowViewAndScope_data();
    void rowsFollowViewAndScope();
    void groupPrefixRule_data();
    void groupPrefixRule();

    void columnHeadersAndCurrentDate_data();
    void columnHeadersAndCurrentDate();

    void cellsShowStoredSchedule_data();
    void cellsShowStoredSchedule();
    void cellsOfGroupsSplitAcrossTheList();
    void shiftWithoutAbbreviation_data();
    void shiftWithoutAbbreviation();
    void viewMenuShowsOnNextRefresh();
    void rowHeightFromTallestCell_data();
    void rowHeightFromTallestCell();

    void navigationButtonsMoveDateAndCycle_data();
    void navigationButtonsMoveDateAndCycle();
    void typedDateRebuildsCycle();
    void keyboardDateEntryRebuildsCycle();

    void longerCycleWidensNewColumns_data();
    void longerCycleWidensNewColumns();
    void resizeSharesWidthOfShortCycles_data();
    void resizeSharesWidthOfShortCycles();
    void userWidthsOfLongCycleComeBack();
    void headerStateOfAnotherCycleLength_data();
    void headerStateOfAnotherCycleLength();

    void failedReadEmptiesCellsUntilNextRefresh();
    void failedCommandShowsStoredSchedule_data();
    void failedCommandShowsStoredSchedule();

    void longNamesAreElidedOnScreen();
    void tipsShowNamesAsTyped_data();
    void tipsShowNamesAsTyped();
    void customerScheduleViewShowsEveryStoredEmployee();
};

void TestScheduleTable::initTestCase()
{
    Fixture::initEnvironment();
    // The window's slots for the tool bar are connected by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
}

void TestScheduleTable::init()
{
    Fixture::openPlan(QStringLiteral("table"));
    // Every window stores its header state when it closes; start each test without one.
    writeSetting(SettingKeys::Columns, QString());
}

void TestScheduleTable::rowsFollowViewAndScope_data()
{
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("records");

    const QString night = Fixture::NightGroup;
    const QString eve = Fixture::EveShift;
    // Kept in list order so that mid() can cut out a group: entries 0 to 2 are Alpha, 3 and 4 the
    // night group, 5 is Omega and 6 the employee without a group.
    const QStringList allPersons{personRow("Alpha", "a1"), personRow("Alpha", "a2"), personRow("Alpha", "a3"),
                                 personRow(night, "n1"),   personRow(night, "n2"),   personRow("Omega", "o1"),
                                 personRow("", "x1")};
    // The first row of each run of a group carries the group's abbreviation before two dashes. For
    // x1 the part before the dashes is empty, since it has no group but follows one that has.
    const QStringList allHeaders{"A--a1", "a2", "a3", "N'--n1", "n2", "O--o1", "--x1"};

    QTest::newRow("by person, all groups") << false << 0 << 0 << kNone << QString() << allHeaders << allPersons;
    // With the rows limited to one group or one person, the headers drop the group prefix: "a1"
    // and not "A--a1".
    QTest::newRow("by person, one group")
        << false << 0 << 1 << "Alpha" << QString() << QStringList{"a1", "a2", "a3"} << allPersons.mid(0, 3);
    QTest::newRow("by person, group with apostrophe")
        << false << 0 << 1 << night << QString() << QStringList{"n1", "n2"} << allPersons.mid(3, 2);
    // In this scope the entry for no group is a real filter. It selects employees whose group is
    // empty and does not mean all of them.
    QTest::newRow("by person, <None> lists employees without group")
        << false << 0 << 1 << kNone << QString() << QStringList{"x1"} << allPersons.mid(6, 1);
    QTest::newRow("by person, one person")
        << false << 0 << 2 << night << "n2" << QStringList{"n2"} << allPersons.mid(4, 1);
    QTest::newRow("by person, one person without group")
        << false << 0 << 2 << kNone << "x1" << QStringList{"x1"} << allPersons.mid(6, 1);
    // Without a selected employee the table has no rows, but it keeps its seven date columns.
    QTest::newRow("by person, one person, nobody selected")
        << false << 0 << 2 << kNone << "-" << QStringList() << QStringList();

    // One row for each permanent schedule. Omega has none and so is missing here, although it has
    // an employee.
    const QStringList allSchedules{scheduleRow("Alpha", "Day"), scheduleRow("Alpha", "Late"), scheduleRow(night, eve)};
    QTest::newRow("by schedule, all groups")
        << false << 1 << 0 << kNone << QString() << QStringList{"A--D", "L", "N'--E'"} << allSchedules;
    QTest::newRow("by schedule, one group")
        << false << 1 << 1 << "Alpha" << QString() << QStringList{"D", "L"} << allSchedules.mid(0, 2);
    QTest::newRow("by schedule, group with apostrophe")
        << false << 1 << 1 << night << QString() << QStringList{"E'"} << allSchedules.mid(2, 1);
    // The schedule view knows no single person: the scope falls back to the group, and a2 has no
    // influence on the rows.
    QTest::newRow("by schedule, one person shows the group's schedules")
        << false << 1 << 2 << "Alpha"
        << "a2" << QStringList{"D", "L"} << allSchedules.mid(0, 2);
    QTest::newRow("by schedule, group without schedules")
        << false << 1 << 1 << "Omega" << QString() << QStringList() << QStringList();
    QTest::newRow("by schedule, <None>") << false << 1 << 1 << kNone << QString() << QStringList() << QStringList();

    QTest::newRow("customer mode, by person as usual")
        << true << 0 << 0 << kNone << QString() << allHeaders << allPersons;
    // In customer mode the schedule view takes its rows from the list of shifts. Group and scope
    // do not matter, which the row with Omega shows: without the mode it would be empty.
    const QStringList allShifts{shiftRow("Day"), shiftRow("Late"), shiftRow(eve)};
    QTest::newRow("customer mode, by schedule lists shifts")
        << true << 1 << 0 << kNone << QString() << QStringList{"D", "L", "E'"} << allShifts;
    QTest::newRow("customer mode, by schedule ignores the group")
        << true << 1 << 1 << "Omega" << QString() << QStringList{"D", "L", "E'"} << allShifts;
}

void TestScheduleTable::rowsFollowViewAndScope()
{
    QFETCH(bool, customerMode);
    QFETCH(int, viewType);
    QFETCH(int, scope);
    QFETCH(QString, group);
    QFETCH(QString, person);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, records);

    // Written before the window is built, so that its first fill already follows the mode.
    writeSetting(SettingKeys::EmployeeLockSchedule, customerMode);
    PromptRecorder prompts;
    ZentorraMain w(getDatabase());
    choose(w, viewType, scope, group, person);
    QTableWidget *table = tableOf(w);
    QCOMPARE(table->rowCount(), headers.size());
    QCOMPARE(rowHeaderTexts(table), headers);
    // The window's own lists have to run parallel to the table rows, as other code uses a row
    // number to look up the record behind it.
    QCOMPARE(w.rowHeaders, headers);
    QCOMPARE(rowRecords(w.rows), records);
    QCOMPARE(table->columnCount(), 7);
    QVERIFY(prompts.entries.isEmpty());
}

void TestScheduleTable::groupPrefixRule_data()
{
    QTest::addColumn<QStringList>("extraGroups"); // "name=abbreviation"
    QTest::addColumn<QStringList>("staffs");      // "id:group", in list order
    // The expected headers follow one rule: a row gets a prefix when its group's abbreviation
    // differs from that of the row above, and before the first row the abbreviation counts as
    // empty. Groups without an abbreviation, or not in the plan, use their name instead.
    QTest::addColumn<QStringList>("headers");

    QTest::newRow("one prefix per run of a group")
        << QStringList{"Beta=B"} << QStringList{"e1:Alpha", "e2:Alpha", "e3:Beta"}
        << QStringList{"A--e1", "e2", "B--e3"};
    QTest::newRow("a group coming back is prefixed again")
        << QStringList() << QStringList{"a1:Alpha", "n1:Night's Watch", "a2:Alpha"}
        << QStringList{"A--a1", "N'--n1", "A--a2"};
    // The first rows have an empty abbreviation, equal to the starting state, so they get no
    // dashes. In the next case the same empty abbreviation follows "A" and therefore does.
    QTest::newRow("no group first has no prefix")
        << QStringList() << QStringList{"x1:", "x2:", "a1:Alpha"} << QStringList{"x1", "x2", "A--a1"};
    QTest::newRow("no group after a group")
        << QStringList() << QStringList{"a1:Alpha", "x1:"} << QStringList{"A--a1", "--x1"};
    // The comparison is of abbreviations, not group names: Alpha and Alps both give "A", so p1
    // looks like a further row of the same run.
    QTest::newRow("two groups sharing an abbreviation")
        << QStringList{"Alps=A"} << QStringList{"a1:Alpha", "p1:Alps"} << QStringList{"A--a1", "p1"};
    QTest::newRow("group without abbreviation shows its name")
        << QStringList{"Zed="} << QStringList{"z1:Zed", "z2:Zed"} << QStringList{"Zed--z1", "z2"};
    QTest::newRow("unknown group shows its name")
        << QStringList() << QStringList{"u1:Nowhere"} << QStringList{"Nowhere--u1"};
}

void TestScheduleTable::groupPrefixRule()
{
    QFETCH(QStringList, extraGroups);
    QFETCH(QStringList, staffs);
    QFETCH(QStringList, headers);

    // Saving replaces the whole list, so the basic groups are given again along with the extra
    // ones.
    InfoList groups{Fixture::group(QStringLiteral("Alpha"), QStringLiteral("A")),
                    Fixture::group(Fixture::NightGroup, QStringLiteral("N'")),
                    Fixture::group(QStringLiteral("Omega"), QStringLiteral("O"))};
    // Splits at the first equals sign: "Beta=B" gives the name Beta and the abbreviation B, and
    // "Zed=" gives an empty abbreviation.
    for (const QString &g : extraGroups)
        groups.append(Fixture::group(g.section(QLatin1Char('='), 0, 0), g.section(QLatin1Char('='), 1)));
    QVERIFY(getDatabase().saveGroupInfo(groups));
    InfoList list;
    for (const QString &s : staffs)
        list.append(Fixture::staff(s.section(QLatin1Char(':'), 0, 0), s.section(QLatin1Char(':'), 1)));
    QVERIFY(getDatabase().saveStaffInfo(list));

    ZentorraMain w(getDatabase());
    QCOMPARE(rowHeaderTexts(tableOf(w)), headers);
}

void TestScheduleTable::columnHeadersAndCurrentDate_data()
{
    QTest::addColumn<QDate>("current");
    // With 0 the cycle begins on the Monday of the week that holds the current date, with -1 on
    // the current date itself.
    QTest::addColumn<int>("showFromWeek");
    QTest::addColumn<int>("cycleDays");
    QTest::addColumn<QString>("workWeek");
    QTest::addColumn<QStringList>("headers");
    // The column of the current date, whose header is red, or -1 when the cycle does not contain
    // that date.
    QTest::addColumn<int>("red");

    const QString everyDay = QStringLiteral("1,2,3,4,5,6,7");
    QTest::newRow("week from Monday") << QDate(2024, 3, 13) << 0 << 7 << everyDay << weekHeaders << 2;
    QTest::newRow("from the current date") << QDate(2024, 3, 13) << -1 << 3 << everyDay
                                           << QStringList{"03/13/2024\nWed", "03/14/2024\nThu", "03/15/2024\nFri"} << 0;
    // The 16th is a Saturday. Seven working days from Monday are the 11th to the 15th and then the
    // 18th and 19th, so the weekend is skipped, the cycle runs into the next week and no header is
    // red.
    QTest::newRow("current date outside the working days")
        << QDate(2024, 3, 16) << 0 << 7 << QStringLiteral("1,2,3,4,5")
        << QStringList{"03/11/2024\nMon", "03/12/2024\nTue", "03/13/2024\nWed", "03/14/2024\nThu",
                       "03/15/2024\nFri", "03/18/2024\nMon", "03/19/2024\nTue"}
        << -1;
    // The last day of the year is a Tuesday here, so the week starts the day before and the red
    // header is column 1.
    QTest::newRow("across the new year") << QDate(2024, 12, 31) << 0 << 7 << everyDay
                                         << QStringList{"12/30/2024\nMon", "12/31/2024\nTue", "01/01/2025\nWed",
                                                        "01/02/2025\nThu", "01/03/2025\nFri", "01/04/2025\nSat",
                                                        "01/05/2025\nSun"}
                                         << 1;
    QTest::newRow("one day") << QDate(2024, 3, 17) << -1 << 1 << everyDay << QStringList{"03/17/2024\nSun"} << 0;
}

void TestScheduleTable::columnHeadersAndCurrentDate()
{
    QFETCH(QDate, current);
    QFETCH(int, showFromWeek);
    QFETCH(int, cycleDays);
    QFETCH(QString, workWeek);
    QFETCH(QStringList, headers);
    QFETCH(int, red);

    Fixture::setOptions(showFromWeek, cycleDays, workWeek);
    ZentorraMain w(getDatabase());
    dateOf(w)->setDate(current);
    QTableWidget *table = tableOf(w);
    QCOMPARE(columnHeaderTexts(table), headers);
    for (int c = 0; c < table->columnCount(); ++c) {
        const QVariant foreground = table->horizontalHeaderItem(c)->data(Qt::ForegroundRole);
        // A header without a brush would convert to a default brush, which is black as well, so
        // the role is first checked for holding one.
        QVERIFY2(foreground.canConvert<QBrush>(), qPrintable(QString::number(c)));
        const QColor colour = foreground.value<QBrush>().color();
        QCOMPARE(colour, c == red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QCOMPARE(colour.alpha(), 255);
    }
}

void TestScheduleTable::cellsShowStoredSchedule_data()
{
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("person");
    // Shown texts are abbreviations, and values the full names behind them. Where cells list
    // employees, both are the ids and the same list serves for the two.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("heights");

    // Columns Monday 11 to Sunday 17 March 2024.
    const QStringList personShown{"D/L|||||L|", "D|||||L|",     "|||D||L|", "|E'|||||",
                                  "|E'|||||",   "||D||Ghost||", "||D||||"};
    // Has the same shape as the shown texts, cell by cell. A shift unknown to the plan, Ghost, has
    // no abbreviation and reads the same in both.
    const QStringList personValues{"Day/Late|||||Late|", "Day|||||Late|",  "|||Day||Late|", "|Eve's; DROP|||||",
                                   "|Eve's; DROP|||||",  "||Day||Ghost||", "||Day||||"};
    QTest::newRow("by person, all groups") << false << 0 << 0 << kNone << QString() << personShown << personValues
                                           << QList<int>{50, 30, 30, 30, 30, 30, 30};
    QTest::newRow("by person, group with apostrophe")
        << false << 0 << 1 << Fixture::NightGroup << QString() << personShown.mid(3, 2) << personValues.mid(3, 2)
        << QList<int>{30, 30};
    QTest::newRow("by person, employees without group")
        << false << 0 << 1 << kNone << QString() << personShown.mid(6) << personValues.mid(6) << QList<int>{30};
    QTest::newRow("by person, one person") << false << 0 << 2 << "Alpha"
                                           << "a1" << personShown.mid(0, 1) << personValues.mid(0, 1) << QList<int>{50};
    // Only n1's row changes in customer mode: Thursday's record is stored under Alpha, and n1
    // belongs to another group, so the normal view leaves it out.
    QStringList customerShown = personShown, customerValues = personValues;
    customerShown[3] = QStringLiteral("|E'||D|||");
    customerValues[3] = QStringLiteral("|Eve's; DROP||Day|||");
    QTest::newRow("customer mode, by person ignores groups")
        << true << 0 << 0 << kNone << QString() << customerShown << customerValues
        << QList<int>{50, 30, 30, 30, 30, 30, 30};
    // Limiting the rows to one group does not limit the records. n1 still shows the Thursday shift
    // that is stored for Alpha.
    QTest::newRow("customer mode, one group still shows other groups' rows")
        << true << 0 << 1 << Fixture::NightGroup << QString() << customerShown.mid(3, 2) << customerValues.mid(3, 2)
        << QList<int>{30, 30};

    // Alpha's Day row is empty on Wednesday, because that day's two records belong to Omega and to
    // no group. The second row is 70 high for its three employees on Saturday.
    const QStringList scheduleCells{"a1/a2|||a3/n1|||", "a1|||||a1/a2/a3|", "|n1/n2|||||"};
    QTest::newRow("by schedule, all groups")
        << false << 1 << 0 << kNone << QString() << scheduleCells << scheduleCells << QList<int>{50, 70, 50};
    QTest::newRow("by schedule, group with apostrophe")
        << false << 1 << 1 << Fixture::NightGroup << QString() << scheduleCells.mid(2) << scheduleCells.mid(2)
        << QList<int>{50};
    // Customer mode: one row per shift with the records of every group; on Wednesday x1 of no
    // group and o1 of Omega are both shown.
    const QStringList shiftCells{"a1/a2||x1/o1|a3/n1|||", "a1|||||a1/a2/a3|", "|n1/n2|||||"};
    QTest::newRow("customer mode, by schedule")
        << true << 1 << 0 << kNone << QString() << shiftCells << shiftCells << QList<int>{50, 70, 50};
}

void TestScheduleTable::cellsShowStoredSchedule()
{
    QFETCH(bool, customerMode);
    QFETCH(int, viewType);
    QFETCH(int, scope);
    QFETCH(QString, group);
    QFETCH(QString, person);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, heights);

    storeWeek();
    writeSetting(SettingKeys::EmployeeLockSchedule, customerMode);
    PromptRecorder prompts;
    ZentorraMain w(getDatabase());
    choose(w, viewType, scope, group, person);
    QTableWidget *table = tableOf(w);
    // No date has been set, so this also depends on the window opening in the week that
    // storeWeek() fills.
    QCOMPARE(columnHeaderTexts(table), weekHeaders);
    QCOMPARE(grid(table, Qt::EditRole), shown);
    QCOMPARE(grid(table, Qt::DisplayRole), shown);
    QCOMPARE(grid(table, Qt::UserRole), values);
    QCOMPARE(rowHeights(table), heights);
    QVERIFY(prompts.entries.isEmpty());

    // The same after the refresh button, which also recomputes the cycle.
    child<QToolButton>(w.toolBar, QStringLiteral("btn_refreshSchedule"))->click();
    QCOMPARE(grid(table, Qt::EditRole), shown);
    QCOMPARE(grid(table, Qt::UserRole), values);
    QCOMPARE(rowHeights(table), heights);
}

void TestScheduleTable::cellsOfGroupsSplitAcrossTheList()
{
    // The employees of Alpha are not next to each other: each part of the group still shows its cells.
    QVERIFY(getDatabase().saveStaffInfo({Fixture::staff("a1", "Alpha"), Fixture::staff("x1", ""),
                                         Fixture::staff("a2", "Alpha"), Fixture::staff("n1", Fixture::NightGroup),
                                         Fixture::staff("a3", "Alpha")}));
    storeWeek();
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    QCOMPARE(rowHeaderTexts(table), (QStringList{"A--a1", "--x1", "A--a2", "N'--n1", "A--a3"}));
    // Alpha's employees stand in rows 0, 2 and 4, and each has to find the group's records again
    // after another group came between. n1 keeps only Tuesday, as its Thursday record is stored
    // under Alpha.
    QCOMPARE(grid(table, Qt::EditRole), (QStringList{"D/L|||||L|", "||D||||", "D|||||L|", "|E'|||||", "|||D||L|"}));
    QCOMPARE(rowHeights(table), (QList<int>{50, 30, 30, 30, 30}));

    // Switching views back and forth rebuilds from the store each time.
    choose(w, 1, 0, kNone);
    QCOMPARE(grid(table, Qt::EditRole), (QStringList{"a1/a2|||a3/n1|||", "a1|||||a1/a2/a3|", "|n1/n2|||||"}));
    choose(w, 0, 0, kNone);
    QCOMPARE(grid(table, Qt::UserRole),
             (QStringList{"Day/Late|||||Late|", "||Day||||", "Day|||||Late|", "|Eve's; DROP|||||", "|||Day||Late|"}));
}

void TestScheduleTable::shiftWithoutAbbreviation_data()
{
    QTest::addColumn<bool>("customerMode");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("firstRow");

    // Rows of the schedule view are named through the shift's abbreviation, which falls back to the
    // name; customer mode shows the stored abbreviation even when it is empty.
    QTest::newRow("by schedule") << false << 1 << QStringList{"S--Spare"} << "|a1/a2|||||";
    QTest::newRow("customer mode, by schedule") << true << 1 << QStringList{"D", "Spare!", ""} << "||||||";
    // In the person view a shift without an abbreviation is shown by its full name, so the cell
    // reads Spare and is not left empty.
    QTest::newRow("by person") << false << 0 << QStringList{"S--a1", "a2"} << "|Spare|||||";
}

void TestScheduleTable::shiftWithoutAbbreviation()
{
    QFETCH(bool, customerMode);
    QFETCH(int, viewType);
    QFETCH(QStringList, headers);
    QFETCH(QString, firstRow);

    QVERIFY(getDatabase().saveGroupInfo({Fixture::group("Spares", "S")}));
    // Spare is saved last and without an abbreviation. That makes it the last row of the shift
    // list in customer mode, with an empty header.
    QVERIFY(getDatabase().saveShiftInfo({Fixture::shift("Day", "D", "08:00", "16:00"),
                                         Fixture::shift("Late", "Spare!", "16:00", "23:00"),
                                         Fixture::shift("Spare", "", "10:00", "12:00")}));
    QVERIFY(getDatabase().saveStaffInfo({Fixture::staff("a1", "Spares"), Fixture::staff("a2", "Spares")}));
    QVERIFY(getDatabase().savePermanentSchedule({Fixture::schedule("Spares", "Spare", "1;1;1;1;1;1;1")}));
    // This date is the Tuesday of the shown week, so the shift has to appear in column 1.
    Fixture::storeRow(QStringLiteral("2024-03-12"), QStringLiteral("Spares"), QStringLiteral("Spare"),
                      QStringLiteral("a1;a2"));
    writeSetting(SettingKeys::EmployeeLockSchedule, customerMode);
    ZentorraMain w(getDatabase());
    choose(w, viewType, 0, kNone);
    QTableWidget *table = tableOf(w);
    QCOMPARE(rowHeaderTexts(table), headers);
    QCOMPARE(grid(table, Qt::EditRole).first(), firstRow);
    // Customer mode lists all three shifts. The first row is Day, with nothing stored, and the
    // employees are found in the last row.
    if (customerMode)
        QCOMPARE(grid(table, Qt::EditRole).last(), QStringLiteral("|a1/a2|||||"));
}

void TestScheduleTable::viewMenuShowsOnNextRefresh()
{
    storeWeek();
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    child<QAction>(&w, QStringLiteral("actionView_By_Schedule"))->trigger();
    child<QAction>(&w, QStringLiteral("actionView_One_Group"))->trigger();
    // The menu only moves the tool bar's marks: the table still shows the employees.
    QCOMPARE(table->rowCount(), 7);
    // Row contents and row count are both still those of the person view, so the marks on the tool
    // bar and the table differ until the next refresh.
    QCOMPARE(grid(table, Qt::EditRole).first(), QStringLiteral("D/L|||||L|"));

    child<QComboBox>(&w, QStringLiteral("cmb_group"))->setCurrentIndex(1); // Alpha, which refreshes
    QCOMPARE(rowHeaderTexts(table), (QStringList{"D", "L"}));
    QCOMPARE(grid(table, Qt::EditRole), (QStringList{"a1/a2|||a3/n1|||", "a1|||||a1/a2/a3|"}));
    QCOMPARE(rowHeights(table), (QList<int>{50, 70}));
}

void TestScheduleTable::rowHeightFromTallestCell_data()
{
    QTest::addColumn<QStringList>("cells"); // texts of the first columns of row 0
    QTest::addColumn<int>("height");

    // Expected heights are 10 plus 20 for each line that is not empty, and at least 30. Two lines
    // give 50, three 70 and four 90; a cell of line breaks alone has no such line and gives 30.
    QTest::newRow("no cells") << QStringList() << 30;
    QTest::newRow("one line") << QStringList{"D"} << 30;
    QTest::newRow("two lines") << QStringList{"D\nL"} << 50;
    QTest::newRow("three lines") << QStringList{"a1\na2\na3"} << 70;
    QTest::newRow("empty lines do not count") << QStringList{"\na1\n\na2\n"} << 50;
    QTest::newRow("only line breaks") << QStringList{"\n\n"} << 30;
    QTest::newRow("tallest of several cells") << QStringList{"a", "a\nb\nc\nd", "a\nb"} << 90;
    // The tall cell is in the seventh and last column, so a loop that stops one column early would
    // give 30.
    QTest::newRow("last date counts") << QStringList{"", "", "", "", "", "", "a\nb"} << 50;
}

void TestScheduleTable::rowHeightFromTallestCell()
{
    QFETCH(QStringList, cells);
    QFETCH(int, height);

    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    QCOMPARE(table->columnCount(), 7);
    // A height that none of the cases expects, so a result of 30 shows that the height was set and
    // not merely left alone.
    table->setRowHeight(0, 99);
    // The texts go in through the model, without a refresh, so the height is worked out from the
    // cells as they stand and not from the stored schedule.
    for (int c = 0; c < cells.size(); ++c)
        table->model()->setData(table->model()->index(0, c), cells.at(c), Qt::EditRole);
    w.adjustRowHeight(0);
    QCOMPARE(table->rowHeight(0), height);
    QCOMPARE(table->rowHeight(1), 30); // other rows untouched
}

void TestScheduleTable::navigationButtonsMoveDateAndCycle_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("target");
    // The Monday of the week that holds the target. The cycle follows the new date and is not
    // simply moved by the same step.
    QTest::addColumn<QDate>("cycleStart");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("week back") << QDate(2024, 3, 13) << "btn_preweek" << QDate(2024, 3, 6) << QDate(2024, 3, 4)
                               << "Wednesday";
    QTest::newRow("week forward") << QDate(2024, 3, 13) << "btn_nextweek" << QDate(2024, 3, 20) << QDate(2024, 3, 18)
                                  << "Wednesday";
    QTest::newRow("week forward into the next month")
        << QDate(2024, 3, 28) << "btn_nextweek" << QDate(2024, 4, 4) << QDate(2024, 4, 1) << "Thursday";
    // February has no 31st, so the day is cut to the last one of the month: the 29th in a leap
    // year and the 28th in the next case.
    QTest::newRow("month back from 31 March")
        << QDate(2024, 3, 31) << "btn_premonth" << QDate(2024, 2, 29) << QDate(2024, 2, 26) << "Thursday";
    QTest::newRow("month back from 31 March, no leap year")
        << QDate(2023, 3, 31) << "btn_premonth" << QDate(2023, 2, 28) << QDate(2023, 2, 27) << "Tuesday";
    QTest::newRow("month forward from 31 January")
        << QDate(2024, 1, 31) << "btn_nextmonth" << QDate(2024, 2, 29) << QDate(2024, 2, 26) << "Thursday";
    QTest::newRow("month forward") << QDate(2024, 3, 13) << "btn_nextmonth" << QDate(2024, 4, 13) << QDate(2024, 4, 8)
                                   << "Saturday";
    QTest::newRow("month back across the year")
        << QDate(2024, 1, 15) << "btn_premonth" << QDate(2023, 12, 15) << QDate(2023, 12, 11) << "Friday";
    // The target is itself a Monday, so it is also the first day of the cycle and its column is 0.
    QTest::newRow("year back") << QDate(2024, 3, 13) << "btn_preyear" << QDate(2023, 3, 13) << QDate(2023, 3, 13)
                               << "Monday";
    // The day cut to the 28th is not restored later: stepping a year from 29 February gives the
    // 28th in both directions here.
    QTest::newRow("year back from 29 February")
        << QDate(2024, 2, 29) << "btn_preyear" << QDate(2023, 2, 28) << QDate(2023, 2, 27) << "Tuesday";
    QTest::newRow("year forward from 29 February")
        << QDate(2024, 2, 29) << "btn_nextyear" << QDate(2025, 2, 28) << QDate(2025, 2, 24) << "Friday";
}

void TestScheduleTable::navigationButtonsMoveDateAndCycle()
{
    QFETCH(QDate, start);
    QFETCH(QString, button);
    QFETCH(QDate, target);
    QFETCH(QDate, cycleStart);
    QFETCH(QString, weekday);

    const QString targetText = target.toString(QStringLiteral("yyyy-MM-dd"));
    // One shift for a2 on the target date. Finding it in the right column afterwards shows that
    // the cells were read again and not just the headers changed.
    Fixture::storeRow(targetText, QStringLiteral("Alpha"), QStringLiteral("Day"), QStringLiteral("a2"));
    ZentorraMain w(getDatabase());
    dateOf(w)->setDate(start);
    QTableWidget *table = tableOf(w);
    // a2 follows a1 of the same group, so its header has no prefix and the plain id finds the row.
    const int a2 = int(w.rowHeaders.indexOf(QStringLiteral("a2")));
    QVERIFY(a2 >= 0);

    child<QToolButton>(&w, button)->click();
    QCOMPARE(dateOf(w)->date(), target);
    QCOMPARE(child<QLabel>(&w, QStringLiteral("label_weekday"))->text(), weekday);
    QCOMPARE(w.cycleDates().size(), 7);
    QCOMPARE(w.cycleDates().first(), cycleStart);
    // The expected header is built from the date in the C locale, which gives English short day
    // names whatever the system uses.
    QCOMPARE(table->horizontalHeaderItem(0)->text(),
             cycleStart.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\n')
                 + QLocale::c().dayName(cycleStart.dayOfWeek(), QLocale::ShortFormat));
    // indexOf() gives -1 if the cycle lacks the target. The next line catches that, because the
    // distance from the cycle's first day is 0 or more. For a Monday start and a Wednesday target
    // it is 2.
    const int column = int(w.cycleDates().indexOf(target));
    QCOMPARE(column, int(cycleStart.daysTo(target)));
    QCOMPARE(table->horizontalHeaderItem(column)->foreground().color(), QColor(255, 0, 0));
    for (int c = 0; c < table->columnCount(); ++c) {
        QCOMPARE(table->model()->index(a2, c).data(Qt::EditRole).toString(),
                 c == column ? QStringLiteral("D") : QString());
    }
}

void TestScheduleTable::typedDateRebuildsCycle()
{
    storeWeek();
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    QCOMPARE(grid(table, Qt::EditRole).first(), QStringLiteral("D/L|||||L|"));

    // The week after: only a2's Monday; the options are read afresh for the new cycle.
    Fixture::setOptions(0, 3, QStringLiteral("1,2,3,4,5,6,7"));
    // Setting the date is enough to rebuild the table. The cycle shrinks from seven columns to
    // three, as the changed options are used along with the new date.
    dateOf(w)->setDate(QDate(2024, 3, 19));
    QCOMPARE(child<QLabel>(&w, QStringLiteral("label_weekday"))->text(), QStringLiteral("Tuesday"));
    QCOMPARE(columnHeaderTexts(table), (QStringList{"03/18/2024\nMon", "03/19/2024\nTue", "03/20/2024\nWed"}));
    QCOMPARE(grid(table, Qt::EditRole), (QStringList{"||", "D||", "||", "||", "||", "||", "||"}));
    QCOMPARE(table->horizontalHeaderItem(1)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(table->horizontalHeaderItem(0)->foreground().color(), QColor(0, 0, 0));
    // a1's row was 50 high for its two shifts on Monday. With no such cell in this week it has to
    // shrink again.
    QCOMPARE(rowHeights(table), (QList<int>{30, 30, 30, 30, 30, 30, 30}));

    // Back again: the earlier week's cells and a1's taller row return.
    Fixture::setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"));
    dateOf(w)->setDate(QDate(2024, 3, 13));
    QCOMPARE(columnHeaderTexts(table), weekHeaders);
    QCOMPARE(grid(table, Qt::EditRole).first(), QStringLiteral("D/L|||||L|"));
    QCOMPARE(table->rowHeight(0), 50);
}

void TestScheduleTable::keyboardDateEntryRebuildsCycle()
{
    storeWeek();
    ZentorraMain w(getDatabase());
    w.show();
    // The field takes focus and keys only in a window that is really on the screen, so the test
    // waits for that first.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QDateEdit *date = dateOf(w);
    date->setFocus();
    // Selects the whole date, so the typed text replaces it and is not inserted into one of its
    // sections.
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, QStringLiteral("3/18/2024"));
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(date->date(), QDate(2024, 3, 18));
    QCOMPARE(child<QLabel>(&w, QStringLiteral("label_weekday"))->text(), QStringLiteral("Monday"));
    QCOMPARE(w.cycleDates().first(), QDate(2024, 3, 18));
    QCOMPARE(tableOf(w)->horizontalHeaderItem(0)->foreground().color(), QColor(255, 0, 0));
    // Row 1 is a2, the one employee with a shift stored on the 18th, now the first day of the
    // cycle.
    QCOMPARE(grid(tableOf(w), Qt::EditRole).at(1), QStringLiteral("D||||||"));
}

void TestScheduleTable::longerCycleWidensNewColumns_data()
{
    QTest::addColumn<int>("firstDays");
    QTest::addColumn<int>("secondDays");
    QTest::addColumn<QList<int>>("widths"); // of every column but the last, which the header stretches

    // Columns 0 to 5 keep their widths of 60 to 65. Column 6 was the stretched last one and has no
    // width of the user's to keep, so it starts at 100 like the new columns 7 to 12.
    QTest::newRow("7 then 14") << 7 << 14 << QList<int>{60, 61, 62, 63, 64, 65, 100, 100, 100, 100, 100, 100, 100};
    QTest::newRow("14 then 21") << 14 << 21 << QList<int>{60, 61, 62, 63,  64,  65,  66,  67,  68,  69,
                                                          70, 71, 72, 100, 100, 100, 100, 100, 100, 100};
    // Shrinking the cycle adds no columns, so none is set to 100 and the remaining ones stay as
    // the user left them.
    QTest::newRow("14 then 7 keeps widths") << 14 << 7 << QList<int>{60, 61, 62, 63, 64, 65};
    QTest::newRow("14 then 10") << 14 << 10 << QList<int>{60, 61, 62, 63, 64, 65, 66, 67, 68};
    QTest::newRow("14 again keeps widths")
        << 14 << 14 << QList<int>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
    // Of three columns the last was stretched, so two widths are kept and column 2 joins the new
    // ones at 100.
    QTest::newRow("3 then 8") << 3 << 8 << QList<int>{60, 61, 100, 100, 100, 100, 100};
}

void TestScheduleTable::longerCycleWidensNewColumns()
{
    QFETCH(int, firstDays);
    QFETCH(int, secondDays);
    QFETCH(QList<int>, widths);

    Fixture::setOptions(0, firstDays, QStringLiteral("1,2,3,4,5,6,7"));
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    QCOMPARE(table->columnCount(), firstDays);
    // Every column gets a different width, so a width that moved to another column would show, not
    // just one that was reset.
    for (int c = 0; c < firstDays; ++c)
        table->setColumnWidth(c, 60 + c);

    // The options are changed while the window stands. The refresh reads them and rebuilds the
    // columns, which is the moment the widths are at risk.
    Fixture::setOptions(0, secondDays, QStringLiteral("1,2,3,4,5,6,7"));
    child<QToolButton>(w.toolBar, QStringLiteral("btn_refreshSchedule"))->click();
    QCOMPARE(table->columnCount(), secondDays);
    QCOMPARE(columnWidths(table, secondDays - 1), widths);
}

void TestScheduleTable::resizeSharesWidthOfShortCycles_data()
{
    // Up to seven columns share the width of the table whenever the window is resized. From eight
    // on the columns keep the widths they have, and 7 and 8 test the two sides of that limit.
    QTest::addColumn<int>("cycleDays");
    QTest::addColumn<bool>("shared");

    QTest::newRow("2 columns") << 2 << true;
    QTest::newRow("5 columns") << 5 << true;
    QTest::newRow("7 columns") << 7 << true;
    QTest::newRow("8 columns") << 8 << false;
    QTest::newRow("14 columns") << 14 << false;
}

void TestScheduleTable::resizeSharesWidthOfShortCycles()
{
    QFETCH(int, cycleDays);
    QFETCH(bool, shared);

    Fixture::setOptions(0, cycleDays, QStringLiteral("1,2,3,4,5,6,7"));
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    QCOMPARE(table->columnCount(), cycleDays);
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Uneven widths are set after the window is shown. A short cycle has to overwrite them on the
    // next resize, and a long one has to keep them.
    for (int c = 0; c < cycleDays; ++c)
        table->setColumnWidth(c, 40 + c);

    // The window starts at 900, so the first step makes it wider and the second narrower.
    for (const int width : {1000, 760}) {
        const int before = table->width();
        w.resize(width, 500);
        // Lets the layout hand the new size on to the table before it is measured.
        QCoreApplication::processEvents();
        // If the table had not changed its width, the comparisons below would say nothing about
        // resizing.
        QVERIFY(table->width() != before);
        if (shared) {
            // The row header is taken off first, and the division drops the remainder. With a
            // table of 1000, a header of 50 and 7 columns the share is 950 / 7 = 135, and the last
            // column takes the pixels left over.
            const int share = (table->width() - table->verticalHeader()->width()) / cycleDays;
            QList<int> expected;
            for (int c = 0; c < cycleDays - 1; ++c)
                expected << share;
            QCOMPARE(columnWidths(table, cycleDays - 1), expected);
            // The last column takes what is left of the view.
            QCOMPARE(table->columnWidth(cycleDays - 1), table->viewport()->width() - share * (cycleDays - 1));
        } else {
            QList<int> expected;
            for (int c = 0; c < cycleDays - 1; ++c)
                expected << 40 + c;
            QCOMPARE(columnWidths(table, cycleDays - 1), expected);
        }
    }
}

void TestScheduleTable::userWidthsOfLongCycleComeBack()
{
    // The cycle is longer than seven days, because shorter ones share the width on a resize and
    // would lose the user's widths.
    Fixture::setOptions(0, 14, QStringLiteral("1,2,3,4,5,6,7"));
    {
        // The window lives only in this block. Its widths are stored when it goes, and the second
        // window, built after the block, reads them.
        ZentorraMain w(getDatabase());
        QTableWidget *table = tableOf(w);
        QCOMPARE(columnWidths(table, 3), (QList<int>{100, 100, 100}));
        table->setColumnWidth(2, 150);
        table->setColumnWidth(9, 44);
    }
    // The new window's own first fill sets 100 pixels; the stored widths win, also once shown.
    ZentorraMain again(getDatabase());
    again.resize(900, 500);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QTableWidget *table = tableOf(again);
    QCOMPARE(table->columnCount(), 14);
    QCOMPARE(table->columnWidth(2), 150);
    QCOMPARE(table->columnWidth(9), 44);
    // A column the user did not touch comes back at the usual 100, so the two changed widths were
    // not applied to their neighbours.
    QCOMPARE(table->columnWidth(3), 100);
}

void TestScheduleTable::headerStateOfAnotherCycleLength_data()
{
    QTest::addColumn<int>("storedDays");
    QTest::addColumn<int>("days");
    // a1's first row in the length used now. Fourteen days give thirteen bars with nothing in the
    // second week, and five days end before Saturday, so the Late shift drops out.
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("14 stored, 7 now") << 14 << 7 << "D/L|||||L|";
    QTest::newRow("7 stored, 14 now") << 7 << 14 << "D/L|||||L||||||||";
    QTest::newRow("3 stored, 5 now") << 3 << 5 << "D/L||||";
}

void TestScheduleTable::headerStateOfAnotherCycleLength()
{
    // The cycle length changed between two starts: the header keeps one section per date.
    QFETCH(int, storedDays);
    QFETCH(int, days);
    QFETCH(QString, firstRow);
    storeWeek();
    Fixture::setOptions(0, storedDays, QStringLiteral("1,2,3,4,5,6,7"));
    {
        ZentorraMain w(getDatabase());
        // Column 1 is not the last one in any of the stored lengths, so its width is the user's
        // and not the result of stretching.
        tableOf(w)->setColumnWidth(1, 120);
    }
    Fixture::setOptions(0, days, QStringLiteral("1,2,3,4,5,6,7"));
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    QCOMPARE(table->columnCount(), days);
    // A stored state of more sections than the table has columns must not leave sections
    // without a date (a scroll range past the last date).
    QCOMPARE(table->horizontalHeader()->count(), days);
    QCOMPARE(table->columnWidth(1), 120);
    // The cycle starts on the 11th, so its last date is the 10th plus the number of days: the 17th
    // for 7 days and the 24th for 14.
    QCOMPARE(table->horizontalHeaderItem(days - 1)->text(),
             QDate(2024, 3, 10 + days).toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\n')
                 + QLocale::c().dayName(QDate(2024, 3, 10 + days).dayOfWeek(), QLocale::ShortFormat));
    QCOMPARE(grid(table, Qt::EditRole).first(), firstRow);
    // The next rebuild puts the header in step with the columns.
    child<QToolButton>(w.toolBar, QStringLiteral("btn_refreshSchedule"))->click();
    QCOMPARE(table->horizontalHeader()->count(), days);
    // Bringing the header in step must not cost the restored width.
    QCOMPARE(table->columnWidth(1), 120);
}

void TestScheduleTable::failedReadEmptiesCellsUntilNextRefresh()
{
    storeWeek();
    PromptRecorder prompts;
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    const QStringList shown = grid(table, Qt::EditRole);
    QCOMPARE(shown.first(), QStringLiteral("D/L|||||L|"));

    auto *status = child<QLabel>(w.scheduleStatus, QStringLiteral("schedule_textTip"));
    // Kept to check later that a successful read puts the status bar back to what it said before
    // the failure.
    const QString start = status->text();
    Fixture::failScheduleReads(true);
    child<QToolButton>(w.toolBar, QStringLiteral("btn_refreshSchedule"))->click();
    // Nothing that is not read is shown: headers stand, every cell is empty, heights stay.
    QCOMPARE(columnHeaderTexts(table), weekHeaders);
    QCOMPARE(rowHeaderTexts(table).size(), 7);
    // Seven rows of seven empty cells, checked for the shown texts and for the values behind them,
    // so no name from the earlier fill stays hidden in a cell.
    QCOMPARE(grid(table, Qt::EditRole), QStringList(7, QStringLiteral("||||||")));
    QCOMPARE(grid(table, Qt::UserRole), QStringList(7, QStringLiteral("||||||")));
    // The height of a1's row stays at 50 although its cells are now empty: heights are adjusted
    // only after a read that worked.
    QCOMPARE(table->rowHeight(0), 50);
    // And the empty cells are not taken for an empty schedule: the status bar and a
    // warning say that it could not be read.
    const QString unread = QStringLiteral("The schedule could not be read: no such table: t_schedule");
    QCOMPARE(status->text(), unread);
    // The status text is there at once, but the warning may come later from the event loop, so
    // this check waits for it.
    QTRY_COMPARE(prompts.texts(), QStringList{unread});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);

    Fixture::failScheduleReads(false);
    // Switching the view is itself a refresh, so no separate reload is needed once reads work
    // again.
    child<QToolButton>(w.toolBar, QStringLiteral("btn_bySchedule"))->click();
    QCOMPARE(grid(table, Qt::EditRole), (QStringList{"a1/a2|||a3/n1|||", "a1|||||a1/a2/a3|", "|n1/n2|||||"}));
    QCOMPARE(status->text(), start);
    child<QToolButton>(w.toolBar, QStringLiteral("btn_byPerson"))->click();
    QCOMPARE(grid(table, Qt::EditRole), shown);
    // Gives a late second warning time to arrive. The successful refreshes must have added none,
    // and the one failure must have warned once.
    QTest::qWait(20);
    QCOMPARE(prompts.texts(), QStringList{unread});
}

void TestScheduleTable::failedCommandShowsStoredSchedule_data()
{
    QTest::addColumn<QString>("command");
    // Each command first asks for leave and then, since the write fails, reports the failure,
    // which makes two prompts in this order.
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("clear the cycle") << "clear"
                                     << QStringList{
                                            "Are you sure to clear existing schedule\nfrom 3/11/2024 to 3/17/2024?",
                                            "Clear schedule failed!"};
    QTest::newRow("copy the previous cycle")
        << "copy"
        << QStringList{"Are you sure to replace existing schedule?", "Copy schedule of previous week failed!"};
    QTest::newRow("generate the cycle") << "generate"
                                        << QStringList{"Delete existing schedule?",
                                                       "Save schedule information failed!"};
}

void TestScheduleTable::failedCommandShowsStoredSchedule()
{
    QFETCH(QString, command);
    QFETCH(QStringList, messages);

    storeWeek();
    ZentorraMain w(getDatabase());
    QTableWidget *table = tableOf(w);
    // Stored after the table was filled: the table does not show it yet.
    Fixture::storeRow(QStringLiteral("2024-03-15"), QStringLiteral("Alpha"), QStringLiteral("Day"),
                      QStringLiteral("a2"));
    const QStringList stored = Fixture::storedRows();
    // Row 1 is a2 and column 4 is Friday. The cell is still empty, which makes the D expected
    // there at the end a proof of a new read.
    QCOMPARE(table->model()->index(1, 4).data(Qt::EditRole).toString(), QString());

    Fixture::failScheduleWrites(true);
    PromptRecorder prompts;
    // Two answers are queued, one for each expected prompt.
    prompts.queueAnswer(Prompt::Yes);
    prompts.queueAnswer(Prompt::Yes);
    QMenu *menu = w.toolBar->generationMenu();
    const QList<QAction *> entries = menu->actions();
    // The entries are picked by their position in the menu: 5 clears, 2 copies and 0 generates.
    // Separators count as actions too, so adding or moving anything above them shifts these
    // numbers.
    if (command == QLatin1String("clear"))
        entries.at(5)->trigger();
    else if (command == QLatin1String("copy"))
        entries.at(2)->trigger();
    else
        entries.at(0)->trigger();
    // Lifted again before the results are compared, so the failure covers the command alone.
    Fixture::failScheduleWrites(false);

    QCOMPARE(prompts.texts(), messages);
    QCOMPARE(Fixture::storedRows(), stored);
    // a2 now shows D on Friday, so the table was filled from the store after the failed command.
    // The rest is unchanged, as nothing was removed or copied.
    QCOMPARE(grid(table, Qt::EditRole),
             (QStringList{"D/L|||||L|", "D||||D|L|", "|||D||L|", "|E'|||||", "|E'|||||", "||D||Ghost||", "||D||||"}));
    QCOMPARE(grid(table, Qt::UserRole).at(1), QStringLiteral("Day||||Day|Late|"));
}

// A very long group name or employee id is elided in the choosers and the row header
// (whole in their tool tips), so the table stays on the screen; the window still works
// with the whole name.
void TestScheduleTable::longNamesAreElidedOnScreen()
{
    const QString longGroup = QStringLiteral("Group ") + QString(300, QLatin1Char('g'));
    const QString longId = QStringLiteral("id") + QString(300, QLatin1Char('7'));
    ScheduleDatabase &store = getDatabase();
    // Saving replaces the whole list, so the new group is added to a copy of the present one and
    // the plan's other groups stay.
    InfoList groups = store.groups;
    groups.append(Fixture::group(longGroup, QStringLiteral("LG")));
    QVERIFY(store.saveGroupInfo(groups));
    InfoList staffs = store.staffs;
    staffs.append(Fixture::staff(longId, longGroup));
    QVERIFY(store.saveStaffInfo(staffs));

    ZentorraMain w(getDatabase());
    w.resize(1000, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *groupBox = child<QComboBox>(&w, QStringLiteral("cmb_group"));
    auto *personBox = child<QComboBox>(&w, QStringLiteral("cmb_person"));
    // An upper bound for an elided name: the number of characters a name may show plus 12 more for
    // the frame around it, at the font's average width. A name of 300 characters shown whole would
    // be far beyond it.
    const int limit = groupBox->fontMetrics().averageCharWidth() * (kShownNameChars + 12);

    // The entry's data holds the whole name, while its text is cut, so a search by text would not
    // find it.
    const int index = groupBox->findData(longGroup);
    QVERIFY(index > 0);
    // The character is the ellipsis, which marks the text as shortened.
    QVERIFY(groupBox->itemText(index).endsWith(QChar(0x2026)));
    QVERIFY(groupBox->itemText(index).size() < longGroup.size());
    QCOMPARE(groupBox->itemData(index, Qt::ToolTipRole).toString(), longGroup);
    // A name that fits gets no tool tip at all, not an empty one.
    QCOMPARE(groupBox->itemData(1, Qt::ToolTipRole), QVariant()); // "Alpha" shows whole
    QCOMPARE(groupBox->itemText(1), QStringLiteral("Alpha"));
    groupBox->setCurrentIndex(index);
    QCOMPARE(groupBox->toolTip(), longGroup);
    QVERIFY2(groupBox->sizeHint().width() < limit, qPrintable(QString::number(groupBox->sizeHint().width())));

    // The group change has refilled the person chooser with the single employee of the long group
    // and selected that entry, so nobody has to be picked.
    QCOMPARE(personBox->count(), 1);
    QCOMPARE(personBox->itemData(0).toString(), longId);
    QVERIFY(personBox->itemText(0).endsWith(QChar(0x2026)));
    QCOMPARE(personBox->toolTip(), longId);
    QVERIFY(personBox->sizeHint().width() < limit);

    child<QToolButton>(w.toolBar, QStringLiteral("btn_onePerson"))->click();
    QTableWidget *table = w.scheduleTable;
    QCOMPARE(w.rowHeaders, QStringList{longId}); // what the rows stand for stays whole
    QCOMPARE(w.rows.size(), 1);
    QCOMPARE(w.rows.at(0).getValue(QStringLiteral("groupname")), longGroup);
    QCOMPARE(w.rows.at(0).getValue(QStringLiteral("id")), longId);
    QVERIFY(table->verticalHeaderItem(0)->text().endsWith(QChar(0x2026)));
    QCOMPARE(table->verticalHeaderItem(0)->toolTip(), longId);
    QVERIFY2(table->verticalHeader()->width() < limit, qPrintable(QString::number(table->verticalHeader()->width())));
    // The tip is also read through the model, the way the header view asks for it.
    QCOMPARE(table->model()->headerData(0, Qt::Vertical, Qt::ToolTipRole).toString(), longId);

    // Back to a short name: nothing elided, no tool tip left over.
    groupBox->setCurrentIndex(1);
    QCOMPARE(groupBox->toolTip(), QString());
    QCOMPARE(personBox->toolTip(), QString());
    QCOMPARE(w.rowHeaders, QStringList{QStringLiteral("a1")});
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("a1"));
    QCOMPARE(table->verticalHeaderItem(0)->toolTip(), QString());

    // A check message quoting a very long id leaves the window as narrow as it was.
    const int narrowest = w.minimumSizeHint().width();
    const QString ghost = QStringLiteral("ghost") + QString(300, QLatin1Char('x'));
    // Stored while the window stands. The id belongs to no employee, so the check finds it and
    // quotes it in its message.
    Fixture::storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Day"), ghost);
    child<QToolButton>(w.scheduleStatus, QStringLiteral("btn_checkSchedule"))->click();
    auto *message = child<QLabel>(w.scheduleStatus, QStringLiteral("schedule_textTip"));
    // The label keeps the whole text, and so does its tool tip. What must not grow is the smallest
    // width the window asks for.
    QVERIFY(message->text().contains(ghost));
    QVERIFY(message->toolTip().contains(ghost));
    QTest::qWait(20); // the layouts settle
    QCOMPARE(w.minimumSizeHint().width(), narrowest);
    QCOMPARE(w.width(), 1000);
}

// What a tool tip shows of its text: Qt draws markup it takes the text for, and plain
// text as it stands. Images the markup names show as an object character.
QString shownTip(const QString &tip)
{
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    return shown.toPlainText();
}

// Looks through the pieces of each paragraph for one with an image format. The text alone would
// show just a placeholder character in its place.
bool tipHasImage(const QString &tip)
{
    // Qt shows such a text as it stands, so no image can come of it.
    if (!Qt::mightBeRichText(tip))
        return false;
    QTextDocument shown;
    shown.setHtml(tip);
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                return true;
        }
    }
    return false;
}

void TestScheduleTable::tipsShowNamesAsTyped_data()
{
    QTest::addColumn<QString>("name");
    // An image that exists: a tip read as markup would draw it.
    const QString image = QDir(kvTestHome()).filePath(QStringLiteral("probe.png"));
    // The file really exists and can be loaded, so a tip taken for markup would draw it and not
    // merely fail to find it.
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.fill(Qt::red);
    QVERIFY(probe.save(image));
    QTest::newRow("italic and an image")
        << QStringLiteral("<i>Long name of the night group</i><img src=%1>").arg(image);
    QTest::newRow("heading") << QStringLiteral("<h1>Heading</h1> of a group with a long, long name");
    QTest::newRow("table") << QStringLiteral("<table><tr><td>A</td><td>B</td></tr></table> and a long tail");
    // Read as markup, the entities would turn into angle brackets, so the tip would show something
    // other than the name.
    QTest::newRow("entity") << QStringLiteral("&lt;b&gt; as typed in a long name of a group");
    // Markup joins runs of spaces into one and drops those at the start, so protecting the angle
    // brackets alone is not enough here.
    QTest::newRow("runs of spaces") << QStringLiteral("   <b>Bold</b>   with   runs   of   spaces   in   it");
    // The counter-example: a name that needs no protection has to reach the tip unchanged, with
    // nothing wrapped around it.
    QTest::newRow("plain") << QStringLiteral("A plain long name without any markup in it at all");
}

// One name as a group, an employee id and a shift abbreviation: every tool tip built
// from it (the row header by person and by schedule, the group and person choosers and
// their list entries, the cell tip quoting it) shows it as typed.
void TestScheduleTable::tipsShowNamesAsTyped()
{
    QFETCH(QString, name);
    ScheduleDatabase &store = getDatabase();
    InfoList groups = store.groups;
    groups.append(Fixture::group(name, QStringLiteral("M")));
    QVERIFY(store.saveGroupInfo(groups));
    InfoList staffs = store.staffs;
    // The employee has the same text as id and as group, so one name reaches both choosers and the
    // row header by person.
    staffs.append(Fixture::staff(name, name));
    QVERIFY(store.saveStaffInfo(staffs));
    InfoList shifts = store.shifts;
    // Here the name is the abbreviation, as that is what the schedule view shows in its row
    // header. The shift itself is called Marked and ties the permanent schedule below to it.
    shifts.append(Fixture::shift(QStringLiteral("Marked"), name, QStringLiteral("06:00"), QStringLiteral("14:00")));
    QVERIFY(store.saveShiftInfo(shifts));
    InfoList schedules = store.permanentSchedules;
    schedules.append(Fixture::schedule(name, QStringLiteral("Marked"), QStringLiteral("1;1;1;1;1;1;1")));
    QVERIFY(store.savePermanentSchedule(schedules));

    ZentorraMain w(getDatabase());
    w.resize(1000, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *groupBox = child<QComboBox>(&w, QStringLiteral("cmb_group"));
    auto *personBox = child<QComboBox>(&w, QStringLiteral("cmb_person"));
    QTableWidget *table = w.scheduleTable;
    // Every tip is stored under the place it came from. All of them are judged together at the
    // end, so one failure lists each wrong place.
    QMap<QString, QString> tips;
    const int index = groupBox->findData(name);
    // Entry 0 stands for no group, so a real group has a higher number; -1 would mean that the
    // name was not found.
    QVERIFY(index > 0);
    tips.insert(QStringLiteral("group list entry"), groupBox->itemData(index, Qt::ToolTipRole).toString());
    groupBox->setCurrentIndex(index);
    tips.insert(QStringLiteral("group chooser"), groupBox->toolTip());
    QCOMPARE(personBox->count(), 1);
    tips.insert(QStringLiteral("person list entry"), personBox->itemData(0, Qt::ToolTipRole).toString());
    tips.insert(QStringLiteral("person chooser"), personBox->toolTip());
    child<QToolButton>(w.toolBar, QStringLiteral("btn_oneGroup"))->click();
    // The header list holds the whole name and no prefix, since the rows are limited to one group.
    QCOMPARE(w.rowHeaders, QStringList{name});
    tips.insert(QStringLiteral("row header by person"),
                table->model()->headerData(0, Qt::Vertical, Qt::ToolTipRole).toString());
    child<QToolButton>(w.toolBar, QStringLiteral("btn_bySchedule"))->click();
    QCOMPARE(w.rowHeaders, QStringList{name});
    tips.insert(QStringLiteral("row header by schedule"),
                table->model()->headerData(0, Qt::Vertical, Qt::ToolTipRole).toString());
    QTRY_VERIFY(!QToolTip::isVisible()); // the tip of an earlier row has gone
    // Called directly with a row, a column and the text, which avoids moving the mouse and waiting
    // for the tip to come up.
    w.showCellTip(0, 1, name);
    QTRY_VERIFY(QToolTip::isVisible());
    tips.insert(QStringLiteral("cell tip"), QToolTip::text());
    QToolTip::hideText();

    // Every place that shows anything but the name, with what it shows.
    QStringList wrong;
    for (auto tip = tips.cbegin(); tip != tips.cend(); ++tip) {
        // A tip is wrong if it is missing, if it reads differently from the typed name, or if it
        // would draw an image.
        if (tip.value().isEmpty() || shownTip(tip.value()) != name || tipHasImage(tip.value()))
            wrong << tip.key() + QStringLiteral(": ") + shownTip(tip.value());
    }
    QCOMPARE(wrong, QStringList());
    // A name that is no markup stays as it is.
    if (!Qt::mightBeRichText(name))
        QCOMPARE(tips.value(QStringLiteral("group chooser")), name);
}

// The seeded plan, generated in customer mode: the groups' permanent schedules share the
// shifts, so one date and shift has a row per group. The shift's row in the by-schedule
// view lists the employees of all of them.
void TestScheduleTable::customerScheduleViewShowsEveryStoredEmployee()
{
    QString path = kvNewDatabasePath(QStringLiteral("seeded"));
    // Replaces the plan that init() opened. The file is new, so it holds the seeded plan, and the
    // shared database now works on that.
    QVERIFY(getDatabase().openDatabase(path));
    Fixture::setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"), true);
    PromptRecorder prompts;
    ZentorraMain w(getDatabase());
    // Comes before the generation, because the fixed count of four employees at the end depends on
    // what is generated.
    ScheduleEngine::resetRandom();
    QVERIFY(w.autoCreateSchedule(w.cycleDates(), true));
    child<QToolButton>(w.toolBar, QStringLiteral("btn_bySchedule"))->click();
    QTableWidget *table = tableOf(w);
    QCOMPARE(rowHeaderTexts(table), (QStringList{"E", "L", "N"}));

    // Counts the cells made from more than one stored row. Without at least one of them the
    // comparison would not have tested the merging.
    int merged = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QString shift = w.rows.at(r).getValue(QStringLiteral("shiftname"));
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString date = w.cycleDates().at(c).toString(Qt::ISODate);
            QStringList expected;
            int rowsOfCell = 0;
            // Works out the expected cell from the raw rows, independent of the window. The parts
            // are date, group, shift and employees; the group is not looked at, and rows without
            // employees are passed over.
            for (const QString &stored : Fixture::storedRows()) {
                const QStringList parts = stored.split(QLatin1Char('|'));
                if (parts.at(0) != date || parts.at(2) != shift || parts.at(3).isEmpty())
                    continue;
                ++rowsOfCell;
                expected.append(parts.at(3).split(QLatin1Char(';')));
            }
            merged += rowsOfCell > 1 ? 1 : 0;
            // Empty parts are skipped, so an empty cell gives an empty list, equal to the expected
            // one, and not a list with one empty text.
            QStringList shown =
                table->model()->index(r, c).data(Qt::EditRole).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QStringList values =
                table->model()->index(r, c).data(Qt::UserRole).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // All three lists are sorted because the order in which the groups' rows are joined is
            // not tested. Repeated names are kept, so an employee shown twice but stored once
            // would still be noticed.
            expected.sort();
            shown.sort();
            values.sort();
            QCOMPARE(shown, expected);
            QCOMPARE(values, expected);
        }
    }
    QVERIFY(merged > 0);
    // The case as seen: Early on Monday, of Front Desk, Kitchen and Maintenance.
    QStringList monday =
        table->model()->index(0, 0).data(Qt::EditRole).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Row 0 is the shift with the header E, and column 0 is the Monday the cycle starts with.
    QCOMPARE(monday.size(), 4);
    QVERIFY(prompts.entries.isEmpty());
}

QTEST_MAIN(TestScheduleTable)
#include "tst_table.moc"
