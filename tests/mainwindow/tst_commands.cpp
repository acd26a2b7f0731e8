// The generation menu's six commands and the check status strip, driven through the main window:
// questions answered by the prompt recorder, range dialogs filled through the dialog runner's hook.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/schedulestatus.h"
#include "mainwindow/startup.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/testsupport.h"
#include "widgets/dialogrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace {
// Group and shift names as they stand in stored rows. Omega has no permanent schedule in these
// tests, so its rows show what a command does with rows that generation would not produce.
const QString kDay = QStringLiteral("Day");
const QString kLate = QStringLiteral("Late");
const QString kAlpha = QStringLiteral("Alpha");
const QString kOmega = QStringLiteral("Omega");

// Prompt texts are compared whole, so a change of wording in the program has to be repeated here.
// The same constants also serve as the expected lists of the data-driven tests.
const QString kDeleteQuestion = QStringLiteral("Delete existing schedule?");
const QString kReplaceQuestion = QStringLiteral("Are you sure to replace existing schedule?");
const QString kEmptySourceQuestion = QStringLiteral("Source schedule is empty, continue?");
const QString kRepairQuestion = QStringLiteral("Need to allocate staff automatically?");
const QString kCorrect = QStringLiteral("Current schedule is correct");

// The ISO form is what stored rows begin with, and its text order equals its date order. The range
// helpers below rely on that when they compare dates as strings.
QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The generation menu's entries by their text.
void runMenuEntry(ZentorraMain &w, const QString &text)
{
    // The match is on the exact visible text and triggers the action itself, so the command runs
    // to its end before this returns. When no entry matches, QFAIL records the failure and leaves
    // this helper, not the test that called it.
    const QList<QAction *> actions = w.toolBar->generationMenu()->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

// Stores rows written as date|group|shift|ids, with several ids separated by semicolons. All three
// bars must be present, also when the ids part is empty, because the fourth part is read by index.
// Group and shift names may hold quotes or semicolons but no bar.
void storeRows(const QStringList &rows)
{
    for (const QString &row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        Fixture::storeRow(parts.at(0), parts.at(1), parts.at(2), parts.at(3));
    }
}

// Both ends belong to the range: from the 11th to the 17th, a row of 2024-03-17 is kept and one of
// 2024-03-18 is dropped. The order of the input is kept, so sorted rows stay sorted.
QStringList rowsBetween(const QStringList &rows, const QDate &from, const QDate &to)
{
    QStringList found;
    for (const QString &row : rows) {
        const QString date = row.section(QLatin1Char('|'), 0, 0);
        if (date >= dateText(from) && date <= dateText(to))
            found.append(row);
    }
    return found;
}

// The exact complement of rowsBetween for the same two dates, so a row can't escape both checks
// when a test splits the stored rows into the part a command may change and the part it must leave
// alone.
QStringList rowsOutside(const QStringList &rows, const QDate &from, const QDate &to)
{
    QStringList found;
    for (const QString &row : rows) {
        const QString date = row.section(QLatin1Char('|'), 0, 0);
        if (date < dateText(from) || date > dateText(to))
            found.append(row);
    }
    return found;
}

// Reads the program's own store. A test that works on another ScheduleDatabase has to pass that
// database's rows to rowsBetween itself.
QStringList storedBetween(const QDate &from, const QDate &to)
{
    return rowsBetween(Fixture::storedRows(), from, to);
}

// What the by-schedule table shows, in the stored rows' form and order.
QStringList tableRows(ZentorraMain &w)
{
    QStringList shown;
    const CycleDates dates = w.cycleDates();
    // Table row r is described by w.rows at r and column c by the cycle date at c. The loop stops
    // at the shorter of the two row counts, so the index into w.rows stays valid.
    for (int r = 0; r < w.scheduleTable->rowCount() && r < w.rows.size(); ++r) {
        const InfoMap &row = w.rows.at(r);
        for (int c = 0; c < dates.size(); ++c) {
            // A cell without an item has nobody assigned and adds no row. storedShownRows matches
            // this by leaving out stored rows whose ids part is empty.
            const QTableWidgetItem *item = w.scheduleTable->item(r, c);
            if (!item)
                continue;
            // The cell's user data holds one id per line, so "a1" and "a2" on two lines become
            // "a1;a2", the form used in stored rows.
            shown.append(QStringList{dateText(dates.at(c)), row.getValue(QStringLiteral("groupname")),
                                     row.getValue(QStringLiteral("shiftname")),
                                     item->data(Qt::UserRole).toString().replace(QLatin1Char('\n'), QLatin1Char(';'))}
                             .join(QLatin1Char('|')));
        }
    }
    // The walk goes shift by shift and then date by date, while the expected list starts with the
    // date. Sorting both sides as text makes them comparable.
    std::sort(shown.begin(), shown.end());
    return shown;
}

// The stored rows of the displayed cycle that have a row in the by-schedule table.
QStringList storedShownRows(ZentorraMain &w)
{
    // The group|shift pairs the table has a row for. A stored row without such a pair can't appear
    // in the table, for example when another group is selected, so it must not be expected there.
    QSet<QString> keys;
    for (const InfoMap &row : std::as_const(w.rows))
        keys.insert(row.getValue(QStringLiteral("groupname")) + QLatin1Char('|')
                    + row.getValue(QStringLiteral("shiftname")));
    QStringList shown;
    const QStringList stored = storedBetween(w.cycleDates().first(), w.cycleDates().last());
    for (const QString &row : stored) {
        // Section 1 to 2 is the group|shift pair and section 3 the ids. A row that was stored
        // without ids is expected to show no cell.
        if (keys.contains(row.section(QLatin1Char('|'), 1, 2)) && !row.section(QLatin1Char('|'), 3).isEmpty())
            shown.append(row);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Every row of the range holds exactly the ids its permanent schedule asks for, from its own group,
// and nobody works two shifts of a date; returns the first violation or an empty text.
QString generatedRowsProblem(const QStringList &rows)
{
    // Omega isn't listed, so a row of that group gets an empty member list and is reported as
    // having an id of another group.
    const QHash<QString, QStringList> members{
        {kAlpha, {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")}},
        {Fixture::NightGroup, {QStringLiteral("n1"), QStringLiteral("n2")}}};
    QSet<QString> placed;
    for (const QString &row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        const QStringList ids = parts.at(3).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The need is taken as one employee for each row. Both an empty ids part and "a1;a2" are
        // reported, and the test also guarantees that ids.first() below exists.
        if (ids.size() != 1)
            return row + QStringLiteral(": not one id");
        if (!members.value(parts.at(1)).contains(ids.first()))
            return row + QStringLiteral(": id of another group");
        // The key leaves out group and shift on purpose. If a1 has Alpha/Day on 2024-03-11, a
        // second row with a1 for Alpha/Late on that date produces the same key and is reported.
        const QString key = parts.at(0) + QLatin1Char('|') + ids.first();
        if (placed.contains(key))
            return row + QStringLiteral(": twice on one date");
        placed.insert(key);
    }
    return QString();
}

// Rows generated for every date of a list: Alpha/Day daily, Alpha/Late on weekdays,
// the night group daily.
QStringList expectedKeys(const QVector<QDate> &dates)
{
    // For the seven days from Monday 2024-03-11 this gives 7 day shifts, 5 late shifts and 7 night
    // shifts, 19 keys in all.
    QStringList keys;
    for (const QDate &date : dates) {
        keys << dateText(date) + QStringLiteral("|Alpha|Day");
        // Qt counts Monday as 1 and Sunday as 7, so Saturday and Sunday get no late shift, in line
        // with the need of "1;1;1;1;1;0;0".
        if (date.dayOfWeek() <= 5)
            keys << dateText(date) + QStringLiteral("|Alpha|Late");
        keys << dateText(date) + QLatin1Char('|') + Fixture::NightGroup + QLatin1Char('|') + Fixture::EveShift;
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Drops the ids and keeps date|group|shift, so a generated cycle can be compared without fixing
// which employee was chosen. Duplicates are kept: a shift stored twice would make the list differ
// from expectedKeys.
QStringList keysOf(const QStringList &rows)
{
    QStringList keys;
    for (const QString &row : rows)
        keys << row.section(QLatin1Char('|'), 0, 2);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The first day counts, so 7 days from the 11th end on the 17th.
QVector<QDate> daysFrom(const QDate &first, int count)
{
    QVector<QDate> dates;
    for (int i = 0; i < count; ++i)
        dates << first.addDays(i);
    return dates;
}

// Answers the next range dialog: fill sets its fields, then it is accepted (or rejected).
struct DialogScript
{
    // May stay empty; the dialog then runs with the values the window preset.
    std::function<void(QDialog &)> fill;
    // Asks for acceptance but doesn't force it: a dialog can refuse accept() because of its own
    // input check.
    bool accept = true;
    QStringList seen; // class names of the dialogs run
};

// The hook refers to the caller's script instead of copying it. The script must therefore live as
// long as a command may open a dialog, and changes made to it after the installation still take
// effect.
void installDialogScript(DialogScript &script)
{
    DialogRunner::setHook([&script](QDialog &dialog) {
        // The class name is noted before the fields are filled, so a test can prove which dialog a
        // menu entry opened and in what order.
        script.seen << QString::fromLatin1(dialog.metaObject()->className());
        if (script.fill)
            script.fill(dialog);
        if (script.accept)
            dialog.accept();
        else
            dialog.reject();
        // Returns the dialog's own result rather than a fixed code. When accept() refuses the
        // input, the result doesn't become Accepted and the command sees a cancelled dialog;
        // copySpecifiedCycleRejectedAsksNothing depends on this.
        return dialog.result();
    });
}

// The field is found by its object name, so renaming it in the dialog breaks these tests.
void setDate(QDialog &dialog, const char *name, const QDate &date)
{
    kvChild<QDateEdit>(&dialog, name)->setDate(date);
}

// QSpinBox cuts a value outside its range to the nearest limit, so a count has to lie within the
// box's range to arrive unchanged.
void setCount(QDialog &dialog, const char *name, int value)
{
    kvChild<QSpinBox>(&dialog, name)->setValue(value);
}

// Tests that compare the table switch to this view before they run the command. The refresh after
// the command is then part of what they check.
void showBySchedule(ZentorraMain &w)
{
    kvChild<QToolButton>(w.toolBar, "btn_bySchedule")->click();
}

// Chooses the group first and then presses the button that limits the view to one group. The name
// must match exactly: findText returns -1 for an unknown one, and that would clear the selection.
void selectOneGroup(ZentorraMain &w, const QString &group)
{
    auto *groups = kvChild<QComboBox>(&w, "cmb_group");
    groups->setCurrentIndex(groups->findText(group));
    kvChild<QToolButton>(w.toolBar, "btn_oneGroup")->click();
}
} // namespace

// Each test follows the same order: store rows, build the window on them, queue the answers,
// trigger the command, then compare prompts and stored rows, and often the table. Answers have to
// be queued before the command because its questions are answered while it runs. Expected lists
// are written in the order of storedRows, by date first.
class TestScheduleCommands : public QObject
{
    Q_OBJECT

    // Monday 11 .. Sunday 17 March 2024, the cycle of the fixed today.
    const QDate m_first{2024, 3, 11};
    // The last day belongs to the cycle, as the range helpers expect.
    const QDate m_last{2024, 3, 17};
    // The 4th lies in the previous cycle and the 18th is the first day after the displayed one, so
    // a command that reaches one day too far is noticed. clearScheduleAnswers relies on the order:
    // the first row precedes the cycle, the last one follows it.
    const QStringList m_otherWeeks{QStringLiteral("2024-03-04|Alpha|Day|a2"),
                                   QStringLiteral("2024-03-18|Alpha|Day|a1")};

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void autoScheduleAnswers_data();
    void autoScheduleAnswers();
    void autoScheduleKeepsExistingWithNo();
    void autoScheduleOneGroupLeavesOthers();
    void customerModeGeneration_data();
    void customerModeGeneration();
    void autoDateScheduleWorkWeek_data();
    void autoDateScheduleWorkWeek();
    void autoDateScheduleCancelled_data();
    void autoDateScheduleCancelled();
    void autoDateScheduleWithoutWorkingDay();
    void dialogsStartFromDisplayedCycle();

    void copyPreviousCycleAnswers_data();
    void copyPreviousCycleAnswers();
    void copyPreviousCycleFollowsCycleDays();
    void copyPreviousCycleEmptySource_data();
    void copyPreviousCycleEmptySource();
    void copyPreviousCycleOneGroup();
    void copySpecifiedCycle();
    void copySpecifiedCycleRejectedAsksNothing();

    void clearScheduleAnswers_data();
    void clearScheduleAnswers();
    void clearScheduleOneGroup();
    void clearSpecifiedDate();

    void failedCommandsKeepStoredRows_data();
    void failedCommandsKeepStoredRows();

    void checkCorrectCycle();
    void checkListsProblems();
    void checkOneGroupIgnoresOtherGroups();
    void repairAnswers_data();
    void repairAnswers();
    void repairLeavingNothingShortGeneratesNothing();
    void repairOneGroupGeneratesThatGroup();
    void repairStoreFailure();
    void checkMessagesAreNeverMarkup();
    void statusHiddenInCustomerMode_data();
    void statusHiddenInCustomerMode();

    void windowKeepsToItsStore_data();
    void windowKeepsToItsStore();

private:
    QStringList seedNightProblems();
};

void TestScheduleCommands::initTestCase()
{
    Fixture::initEnvironment();
    Startup::setApplicationIdentity();
}

// Qt Test calls this before every data row as well, not just once per function. The tests compare
// complete lists of stored rows, so they need a plan without schedule rows from an earlier run.
void TestScheduleCommands::init()
{
    Fixture::openPlan(QStringLiteral("commands"));
    ScheduleEngine::resetRandom();
}

// Also runs when a failed check has left the test function early, so neither the hook nor the
// failing writes reach the next test. The hook's script was local to the test and no longer exists
// here, which is why the hook must go before another dialog opens.
void TestScheduleCommands::cleanup()
{
    DialogRunner::setHook({});
    Fixture::failScheduleWrites(false);
}

// The answer No is missing here because it keeps assignments instead of replacing them;
// autoScheduleKeepsExistingWithNo covers it.
void TestScheduleCommands::autoScheduleAnswers_data()
{
    QTest::addColumn<int>("answer"); // NoButton: the question's default
    QTest::addColumn<bool>("generated");
    QTest::newRow("Yes") << int(Prompt::Yes) << true;
    QTest::newRow("default") << int(Prompt::NoButton) << true;
    QTest::newRow("Cancel") << int(Prompt::Cancel) << false;
}

void TestScheduleCommands::autoScheduleAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, generated);

    // A row of a group without permanent schedule and a row with too many ids in the cycle,
    // rows of the weeks around it.
    const QStringList before = {QStringLiteral("2024-03-04|Alpha|Day|a2"),
                                QStringLiteral("2024-03-12|Alpha|Late|a1;a2;a3"),
                                QStringLiteral("2024-03-13|Omega|Day|o1"), QStringLiteral("2024-03-18|Alpha|Day|a1")};
    // The rows must be in the store before the window is built, so that the table starts from them
    // and a missing refresh after the command shows up as a difference.
    storeRows(before);
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    PromptRecorder prompts;
    // For NoButton nothing is queued and the recorder falls back on the question's default button.
    // Here that is Yes, so the row expects a generated cycle.
    if (answer != Prompt::NoButton)
        prompts.queueAnswer(Prompt::Button(answer));
    runMenuEntry(w, QStringLiteral("Auto Generate Schedule"));

    QCOMPARE(prompts.texts(), QStringList{kDeleteQuestion});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Question);
    QCOMPARE(prompts.entries.first().buttons, Prompt::Yes | Prompt::No | Prompt::Cancel);
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::Yes);

    const QStringList after = Fixture::storedRows();
    if (!generated) {
        QCOMPARE(after, before);
    } else {
        // The rows of the 4th and the 18th have to survive unchanged even though the answer was to
        // delete the existing schedule: the question concerns the displayed cycle.
        QCOMPARE(rowsOutside(after, m_first, m_last), m_otherWeeks);
        const QStringList cycle = rowsBetween(after, m_first, m_last);
        // Replaced: the crowded row and the row no permanent schedule asks for are gone.
        QCOMPARE(keysOf(cycle), expectedKeys(daysFrom(m_first, 7)));
        QCOMPARE(generatedRowsProblem(cycle), QString());
    }
    // Compares the table with the store in the cancelled case too, where both must still show the
    // old rows.
    QCOMPARE(tableRows(w), storedShownRows(w));
}

// The answer No generates around what is stored. A kept row fills its place, and generation adds
// the rows that are missing.
void TestScheduleCommands::autoScheduleKeepsExistingWithNo()
{
    // Four cases in one cycle: a filled place on the 11th, two ids for a need of one on the 12th,
    // a group without permanent schedule on the 13th, and a late shift on Saturday the 16th, when
    // none is needed.
    storeRows({QStringLiteral("2024-03-11|Alpha|Day|a3"), QStringLiteral("2024-03-12|Alpha|Late|a1;a2"),
               QStringLiteral("2024-03-13|Omega|Day|o1"), QStringLiteral("2024-03-16|Alpha|Late|a2")});
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::No);
    runMenuEntry(w, QStringLiteral("Auto Generate Schedule"));
    QCOMPARE(prompts.texts(), QStringList{kDeleteQuestion});

    const QStringList cycle = storedBetween(m_first, m_last);
    // The equal key lists already prove that the Omega row and Saturday's late row are gone.
    // generatedRowsProblem can't be used on this cycle, because it would report the kept row
    // "a1;a2" as not having one id.
    QCOMPARE(keysOf(cycle), expectedKeys(daysFrom(m_first, 7)));
    // Kept assignments stay as they were, also a row holding more than its need; a row on a day
    // that needs nobody and a row no permanent schedule produces are not kept.
    QVERIFY(cycle.contains(QStringLiteral("2024-03-11|Alpha|Day|a3")));
    QVERIFY(cycle.contains(QStringLiteral("2024-03-12|Alpha|Late|a1;a2")));
    // On the 11th a3 works the day shift, so the late shift went to someone else.
    const QString late11 = rowsBetween(cycle, m_first, m_first).filter(QStringLiteral("|Alpha|Late|")).value(0);
    // value(0) would give an empty text if the row were missing, and that would pass here. The key
    // comparison above has already shown that the late shift of the 11th exists.
    QVERIFY2(!late11.endsWith(QStringLiteral("|a3")), qPrintable(late11));
    QCOMPARE(tableRows(w), storedShownRows(w));
}

// The night row holds two ids for a need of one, so a generation that reached the night group
// would replace it. Finding it unchanged shows that both the deletion and the generation stop at
// the selected group.
void TestScheduleCommands::autoScheduleOneGroupLeavesOthers()
{
    const QString nightRow = QStringLiteral("2024-03-12|") + Fixture::NightGroup + QLatin1Char('|') + Fixture::EveShift
                             + QStringLiteral("|n1;n2");
    storeRows({nightRow, QStringLiteral("2024-03-13|Omega|Day|o1")});
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    selectOneGroup(w, kAlpha);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Auto Generate Schedule"));

    const QStringList cycle = storedBetween(m_first, m_last);
    QStringList alpha = cycle.filter(QStringLiteral("|Alpha|"));
    QCOMPARE(alpha.size(), 12); // 7 day shifts, 5 late shifts
    QCOMPARE(generatedRowsProblem(alpha), QString());
    // The 12 Alpha rows plus the untouched night and Omega rows.
    QCOMPARE(cycle.size(), 14);
    QVERIFY(cycle.contains(nightRow));
    QVERIFY(cycle.contains(QStringLiteral("2024-03-13|Omega|Day|o1")));
    QCOMPARE(tableRows(w), storedShownRows(w));
}

void TestScheduleCommands::customerModeGeneration_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Prompt::Yes);
    QTest::newRow("No") << int(Prompt::No);
}

void TestScheduleCommands::customerModeGeneration()
{
    QFETCH(int, answer);

    // In customer mode the designated employee takes the day shift, and with No the rows that
    // generation does not produce (no permanent schedule, a day without need) survive.
    Fixture::setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"), true);
    // The last argument of the first entry designates a2 for Alpha's day shift. The late shift
    // needs nobody on the sixth and seventh day, which makes the Saturday row below one that
    // generation doesn't produce.
    QVERIFY(getDatabase().savePermanentSchedule(
        {Fixture::schedule(kAlpha, kDay, QStringLiteral("1;1;1;1;1;1;1"), QStringLiteral("a2")),
         Fixture::schedule(kAlpha, kLate, QStringLiteral("1;1;1;1;1;0;0")),
         Fixture::schedule(Fixture::NightGroup, Fixture::EveShift, QStringLiteral("1;1;1;1;1;1;1"))}));
    // The same two kinds of row disappear with No in autoScheduleKeepsExistingWithNo. In customer
    // mode they have to stay, so the two tests together fix the difference between the modes.
    const QStringList survivors = {QStringLiteral("2024-03-13|Omega|Day|o1"),
                                   QStringLiteral("2024-03-16|Alpha|Late|a1")};
    storeRows(survivors);
    ZentorraMain w(getDatabase());
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Button(answer));
    runMenuEntry(w, QStringLiteral("Auto Generate Schedule"));
    QCOMPARE(prompts.texts(), QStringList{kDeleteQuestion});

    const QStringList cycle = storedBetween(m_first, m_last);
    QStringList generated = cycle;
    for (const QString &row : survivors) {
        // A survivor must be present after No and absent after Yes. It is then taken out, so that
        // what remains can be compared with the keys of a plain generated cycle in both cases.
        QCOMPARE(cycle.contains(row), answer == Prompt::No);
        generated.removeAll(row);
    }
    QCOMPARE(keysOf(generated), expectedKeys(daysFrom(m_first, 7)));
    // a2 counts toward the late shift's fair share without taking any, so a late place may stay open.
    QStringList filled;
    // An open place is stored as a row that ends with the bar before its ids. Its key still has to
    // exist, which the comparison above checks, but generatedRowsProblem would report it as not
    // having one id.
    for (const QString &row : std::as_const(generated)) {
        if (!row.endsWith(QLatin1Char('|')))
            filled << row;
    }
    QCOMPARE(generatedRowsProblem(filled), QString());
    // a2 works every day shift, so never a late shift.
    QCOMPARE(generated.filter(QStringLiteral("|Alpha|Day|a2")).size(), 7);
    // a2 already works on each date of the cycle, so a late shift would put the same employee on
    // two shifts of one date.
    QCOMPARE(generated.filter(QStringLiteral("|Alpha|Late|a2")).size(), 0);
}

// The column dates lists the days of the period that belong to the work week; the period itself is
// given by its first day and its length.
void TestScheduleCommands::autoDateScheduleWorkWeek_data()
{
    QTest::addColumn<QString>("workWeek");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("days");
    QTest::addColumn<QVector<QDate>>("dates");

    const QDate monday(2024, 3, 18);
    // Works out to the 18th, 20th, 22nd, 25th, 27th and 29th of March, although the period of 14
    // days runs to the 31st.
    QVector<QDate> monWedFri;
    for (int week = 0; week < 2; ++week)
        monWedFri << monday.addDays(7 * week) << monday.addDays(7 * week + 2) << monday.addDays(7 * week + 4);
    QTest::newRow("Mon Wed Fri, two weeks") << QStringLiteral("1,3,5") << monday << 14 << monWedFri;
    QTest::newRow("every day, two weeks") << QStringLiteral("1,2,3,4,5,6,7") << monday << 14 << daysFrom(monday, 14);
    // Four days from Friday the 22nd end on Monday the 25th, and just the 23rd and 24th are
    // working days. Neither end of the period is one, so the span is shorter than the period at
    // both ends.
    QTest::newRow("weekend from a Friday")
        << QStringLiteral("6,7") << QDate(2024, 3, 22) << 4 << QVector<QDate>{QDate(2024, 3, 23), QDate(2024, 3, 24)};
}

void TestScheduleCommands::autoDateScheduleWorkWeek()
{
    QFETCH(QString, workWeek);
    QFETCH(QDate, from);
    QFETCH(int, days);
    QFETCH(QVector<QDate>, dates);

    Fixture::setOptions(0, 7, workWeek);
    // Inside the period's span every calendar day is replaced; outside it nothing changes.
    const QDate spanEnd = dates.last();
    const QStringList outside = {QStringLiteral("2024-03-13|Alpha|Day|a1"),
                                 dateText(spanEnd.addDays(1)) + QStringLiteral("|Alpha|Day|a2")};
    storeRows(outside);
    // The first row sits on a working day and has to be regenerated. In the Monday, Wednesday,
    // Friday case the second falls on Tuesday the 19th: it lies inside the span without being a
    // working day, so it must be deleted with nothing put in its place.
    storeRows({dateText(dates.first()) + QStringLiteral("|Alpha|Day|a1;a2;a3"),
               dateText(dates.first().addDays(1)) + QStringLiteral("|Alpha|Day|a1;a2;a3")});
    ZentorraMain w(getDatabase());
    DialogScript script;
    script.fill = [&](QDialog &dialog) {
        setDate(dialog, "dt_from", from);
        setCount(dialog, "ed_cycleDays", days);
    };
    installDialogScript(script);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    // The chosen period lies after the displayed cycle, and the row of the 13th inside that cycle
    // is among those that must not change. The command has to follow the dialog's dates, not the
    // window's.
    runMenuEntry(w, QStringLiteral("Auto Generate Specified Date Schedule"));

    QCOMPARE(script.seen, QStringList{QStringLiteral("ZentorraSettings")});
    QCOMPARE(prompts.texts(), QStringList{kDeleteQuestion});
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::Yes);
    const QStringList after = Fixture::storedRows();
    QCOMPARE(rowsOutside(after, dates.first(), spanEnd), outside);
    const QStringList generated = rowsBetween(after, dates.first(), spanEnd);
    // The need still depends on the weekday. The weekend case expects 4 rows, a day and a night
    // shift for each of its two dates, and the Monday, Wednesday, Friday case 18, three for each
    // of six dates.
    QCOMPARE(keysOf(generated), expectedKeys(dates));
    QCOMPARE(generatedRowsProblem(generated), QString());
}

// Two points where the command can be left: a cancelled dialog must end it before the question,
// and a cancelled question must end it before anything is deleted.
void TestScheduleCommands::autoDateScheduleCancelled_data()
{
    QTest::addColumn<bool>("acceptDialog");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("dialog cancelled") << false << QStringList();
    QTest::newRow("question cancelled") << true << QStringList{kDeleteQuestion};
}

void TestScheduleCommands::autoDateScheduleCancelled()
{
    QFETCH(bool, acceptDialog);
    QFETCH(QStringList, questions);

    const QStringList before = {QStringLiteral("2024-03-12|Alpha|Late|a1;a2;a3")};
    storeRows(before);
    ZentorraMain w(getDatabase());
    DialogScript script;
    // No fill is set, so an accepted dialog keeps its preset range. That is the displayed cycle,
    // which contains the stored row of the 12th, so a deletion by mistake would be seen.
    script.accept = acceptDialog;
    installDialogScript(script);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Cancel);
    runMenuEntry(w, QStringLiteral("Auto Generate Specified Date Schedule"));

    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(prompts.texts(), questions);
    QCOMPARE(Fixture::storedRows(), before);
}

void TestScheduleCommands::autoDateScheduleWithoutWorkingDay()
{
    // A period with no day of the work week generates and deletes nothing and reports nothing.
    Fixture::setOptions(0, 7, QStringLiteral("6,7"));
    const QStringList before = {QStringLiteral("2024-03-12|Alpha|Late|a1;a2;a3"),
                                QStringLiteral("2024-03-15|Alpha|Day|a1")};
    storeRows(before);
    ZentorraMain w(getDatabase());
    DialogScript script;
    // Five days from Monday the 11th end on Friday the 15th, while the work week is Saturday and
    // Sunday. Both stored rows lie inside this period, so deleting by period instead of by working
    // days would remove them.
    script.fill = [](QDialog &dialog) {
        setDate(dialog, "dt_from", QDate(2024, 3, 11));
        setCount(dialog, "ed_cycleDays", 5);
    };
    installDialogScript(script);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Auto Generate Specified Date Schedule"));
    // The question is still asked in this case, and the answer Yes has no effect. Since this is
    // the whole list of prompts, it also rules out a warning.
    QCOMPARE(prompts.texts(), QStringList{kDeleteQuestion});
    QCOMPARE(Fixture::storedRows(), before);
}

void TestScheduleCommands::dialogsStartFromDisplayedCycle()
{
    Fixture::setOptions(0, 5, QStringLiteral("1,2,3,4,5,6,7"));
    ZentorraMain w(getDatabase());
    // With a cycle of 5 days the next button still moves a whole week, from the 11th to the 18th.
    // Using a cycle other than the first makes sure that the presets come from the display and not
    // from today.
    kvChild<QToolButton>(&w, "btn_nextweek")->click();
    const CycleDates cycle = w.cycleDates();
    QCOMPARE(cycle.first(), QDate(2024, 3, 18));
    QCOMPARE(cycle.size(), 5);

    QStringList presets;
    DialogScript script;
    // The dialogs are read and then rejected, so the three commands can run one after another
    // without changing the plan.
    script.accept = false;
    script.fill = [&](QDialog &dialog) {
        QStringList fields;
        // One function serves three different dialogs. findChild returns null for a field the
        // dialog lacks, so each dialog adds just the fields it has, always in the order of this
        // list.
        for (const char *name : {"dt_from", "dt_to", "dt_copyFrom", "dt_copyTo"}) {
            if (auto *edit = dialog.findChild<QDateEdit *>(QLatin1String(name)))
                fields << QLatin1String(name) + QLatin1Char('=') + dateText(edit->date());
        }
        for (const char *name : {"ed_cycleDays", "ed_copyDays"}) {
            if (auto *spin = dialog.findChild<QSpinBox *>(QLatin1String(name)))
                fields << QLatin1String(name) + QLatin1Char('=') + QString::number(spin->value());
        }
        presets << fields.join(QLatin1Char(' '));
    };
    installDialogScript(script);
    PromptRecorder prompts;
    runMenuEntry(w, QStringLiteral("Auto Generate Specified Date Schedule"));
    runMenuEntry(w, QStringLiteral("Copy Specified Cycle Schedule"));
    runMenuEntry(w, QStringLiteral("Clear Specified Date Schedule"));
    QCOMPARE(script.seen, (QStringList{QStringLiteral("ZentorraSettings"), QStringLiteral("CopyScheduleSettings"),
                                       QStringLiteral("ClearScheduleSettings")}));
    // The displayed cycle is the 18th to the 22nd. The copy source starts one cycle length
    // earlier, 18 - 5 = 13, and the clear range ends on the last day of the cycle, 18 + 4 = 22.
    QCOMPARE(presets, (QStringList{QStringLiteral("dt_from=2024-03-18 ed_cycleDays=5"),
                                   QStringLiteral("dt_copyFrom=2024-03-13 dt_copyTo=2024-03-18 ed_copyDays=5"),
                                   QStringLiteral("dt_from=2024-03-18 dt_to=2024-03-22")}));
    // Cancelled dialogs ask nothing.
    QVERIFY(prompts.entries.isEmpty());
}

void TestScheduleCommands::copyPreviousCycleAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("copied");
    QTest::newRow("Yes") << int(Prompt::Yes) << true;
    QTest::newRow("No") << int(Prompt::No) << false;
    QTest::newRow("default") << int(Prompt::NoButton) << false;
}

// Copies the 4th to the 10th onto the 11th to the 17th, a shift of seven days, with rows on the
// first and last source day to cover both ends.
void TestScheduleCommands::copyPreviousCycleAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, copied);

    const QStringList source = {QStringLiteral("2024-03-04|Alpha|Day|a1"),
                                QStringLiteral("2024-03-10|Alpha|Day|a2;a3")};
    // Neither row has a counterpart in the source for the same date, group and shift. Their
    // disappearance after Yes shows that the target cycle is emptied before the copy instead of
    // being overwritten row by row.
    const QStringList target = {QStringLiteral("2024-03-11|Alpha|Late|a3"), QStringLiteral("2024-03-17|Omega|Day|o1")};
    const QStringList later = {QStringLiteral("2024-03-18|Alpha|Day|a1")};
    storeRows(source + target + later);
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    PromptRecorder prompts;
    if (answer != Prompt::NoButton)
        prompts.queueAnswer(Prompt::Button(answer));
    runMenuEntry(w, QStringLiteral("Copy Previous Cycle Schedule"));

    QCOMPARE(prompts.texts(), QStringList{kReplaceQuestion});
    QCOMPARE(prompts.entries.first().buttons, Prompt::Yes | Prompt::No);
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::No);
    if (copied) {
        QCOMPARE(Fixture::storedRows(),
                 (source
                  + QStringList{QStringLiteral("2024-03-11|Alpha|Day|a1"), QStringLiteral("2024-03-17|Alpha|Day|a2;a3")}
                  + later));
    } else {
        // The default button is No, so leaving the question unanswered has to keep the target just
        // as an explicit No does.
        QCOMPARE(Fixture::storedRows(), source + target + later);
    }
    QCOMPARE(tableRows(w), storedShownRows(w));
}

void TestScheduleCommands::copyPreviousCycleFollowsCycleDays()
{
    // "cycle days" 5 with a Monday cycle: Wednesday .. Sunday before land on Monday .. Friday.
    Fixture::setOptions(0, 5, QStringLiteral("1,2,3,4,5,6,7"));
    // The source is the 6th to the 10th and the target the 11th to the 15th, a shift of 5 days.
    // The rows of the 5th and the 16th lie one day outside either range and must stay; the row of
    // the 13th has no source on the 8th and is removed.
    storeRows({QStringLiteral("2024-03-05|Alpha|Day|a1"), QStringLiteral("2024-03-06|Alpha|Day|a2"),
               QStringLiteral("2024-03-10|Alpha|Day|a3"), QStringLiteral("2024-03-13|Alpha|Late|a1"),
               QStringLiteral("2024-03-16|Alpha|Day|a1")});
    ZentorraMain w(getDatabase());
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Copy Previous Cycle Schedule"));
    QCOMPARE(prompts.texts(), QStringList{kReplaceQuestion});
    QCOMPARE(Fixture::storedRows(),
             (QStringList{QStringLiteral("2024-03-05|Alpha|Day|a1"), QStringLiteral("2024-03-06|Alpha|Day|a2"),
                          QStringLiteral("2024-03-10|Alpha|Day|a3"), QStringLiteral("2024-03-11|Alpha|Day|a2"),
                          QStringLiteral("2024-03-15|Alpha|Day|a3"), QStringLiteral("2024-03-16|Alpha|Day|a1")}));
}

void TestScheduleCommands::copyPreviousCycleEmptySource_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Yes clears the target") << int(Prompt::Yes) << true;
    QTest::newRow("No") << int(Prompt::No) << false;
    QTest::newRow("default") << int(Prompt::NoButton) << false;
}

// With no rows in the source cycle the command asks a second question after the first was answered
// with Yes, because going on would just empty the target.
void TestScheduleCommands::copyPreviousCycleEmptySource()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);

    const QStringList target = {QStringLiteral("2024-03-11|Alpha|Late|a3"), QStringLiteral("2024-03-17|Omega|Day|o1")};
    const QStringList later = {QStringLiteral("2024-03-18|Alpha|Day|a1")};
    storeRows(target + later);
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    PromptRecorder prompts;
    // This Yes answers the replace question. Only the second question varies, and its default is
    // No.
    prompts.queueAnswer(Prompt::Yes);
    if (answer != Prompt::NoButton)
        prompts.queueAnswer(Prompt::Button(answer));
    runMenuEntry(w, QStringLiteral("Copy Previous Cycle Schedule"));

    QCOMPARE(prompts.texts(), (QStringList{kReplaceQuestion, kEmptySourceQuestion}));
    QCOMPARE(prompts.entries.at(1).buttons, Prompt::Yes | Prompt::No);
    QCOMPARE(prompts.entries.at(1).defaultButton, Prompt::No);
    // Confirming the empty source removes both target rows, Omega's too, while the row of the 18th
    // stays outside the copy.
    QCOMPARE(Fixture::storedRows(), cleared ? later : target + later);
    QCOMPARE(tableRows(w), storedShownRows(w));
}

void TestScheduleCommands::copyPreviousCycleOneGroup()
{
    const QString night = Fixture::NightGroup + QLatin1Char('|') + Fixture::EveShift;
    // The night row of the 5th moves to the 12th, and the one of the 13th is replaced. Alpha has
    // rows in both cycles to show that its source isn't copied and its target isn't cleared while
    // the night group is selected.
    storeRows({QStringLiteral("2024-03-05|Alpha|Day|a1"), QStringLiteral("2024-03-05|") + night + QStringLiteral("|n1"),
               QStringLiteral("2024-03-12|Alpha|Day|a3"),
               QStringLiteral("2024-03-13|") + night + QStringLiteral("|n2")});
    ZentorraMain w(getDatabase());
    selectOneGroup(w, Fixture::NightGroup);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Copy Previous Cycle Schedule"));
    QCOMPARE(Fixture::storedRows(), (QStringList{QStringLiteral("2024-03-05|Alpha|Day|a1"),
                                                 QStringLiteral("2024-03-05|") + night + QStringLiteral("|n1"),
                                                 QStringLiteral("2024-03-12|Alpha|Day|a3"),
                                                 QStringLiteral("2024-03-12|") + night + QStringLiteral("|n1")}));
}

void TestScheduleCommands::copySpecifiedCycle()
{
    // The copy moves rows by 21 days, so the 4th lands on the 25th and the 6th on the 27th.
    // Omega's row on the 27th is removed although its group has nothing in the source.
    storeRows({QStringLiteral("2024-03-04|Alpha|Day|a1"), QStringLiteral("2024-03-06|Alpha|Late|a2"),
               QStringLiteral("2024-03-07|Alpha|Day|a3"), QStringLiteral("2024-03-25|Alpha|Day|a2"),
               QStringLiteral("2024-03-27|Omega|Day|o1"), QStringLiteral("2024-03-28|Alpha|Day|a1")});
    ZentorraMain w(getDatabase());
    DialogScript script;
    script.fill = [](QDialog &dialog) {
        setDate(dialog, "dt_copyFrom", QDate(2024, 3, 4));
        setCount(dialog, "ed_copyDays", 3);
        setDate(dialog, "dt_copyTo", QDate(2024, 3, 25));
    };
    installDialogScript(script);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Copy Specified Cycle Schedule"));

    QCOMPARE(script.seen, QStringList{QStringLiteral("CopyScheduleSettings")});
    QCOMPARE(prompts.texts(), QStringList{kReplaceQuestion});
    // The 25th .. 27th are replaced by the 4th .. 6th; the 7th and the 28th lie outside.
    QCOMPARE(Fixture::storedRows(),
             (QStringList{QStringLiteral("2024-03-04|Alpha|Day|a1"), QStringLiteral("2024-03-06|Alpha|Late|a2"),
                          QStringLiteral("2024-03-07|Alpha|Day|a3"), QStringLiteral("2024-03-25|Alpha|Day|a1"),
                          QStringLiteral("2024-03-27|Alpha|Late|a2"), QStringLiteral("2024-03-28|Alpha|Day|a1")}));
}

void TestScheduleCommands::copySpecifiedCycleRejectedAsksNothing()
{
    const QStringList before = {QStringLiteral("2024-03-04|Alpha|Day|a1")};
    storeRows(before);
    ZentorraMain w(getDatabase());
    DialogScript script;
    // An overlapping range keeps the dialog open with its warning; the command then ends unasked.
    script.fill = [](QDialog &dialog) {
        // Seven days from the 4th end on the 10th, the very day the target starts, so the ranges
        // share a single day. That is the smallest overlap the dialog has to refuse.
        setDate(dialog, "dt_copyFrom", QDate(2024, 3, 4));
        setCount(dialog, "ed_copyDays", 7);
        setDate(dialog, "dt_copyTo", QDate(2024, 3, 10));
    };
    installDialogScript(script);
    PromptRecorder prompts;
    runMenuEntry(w, QStringLiteral("Copy Specified Cycle Schedule"));
    // The script asks for acceptance, but the dialog refuses it and the result stays short of
    // Accepted. The overlap warning is therefore the one prompt, and the replace question never
    // comes.
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("There has overlapping day between from and to dates")});
    QCOMPARE(Fixture::storedRows(), before);
}

void TestScheduleCommands::clearScheduleAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Yes") << int(Prompt::Yes) << true;
    QTest::newRow("No") << int(Prompt::No) << false;
    QTest::newRow("default") << int(Prompt::NoButton) << false;
}

// The rows lie on the first and last day of the cycle and in the middle, for three different
// groups, so clearing has to include both ends and also a group without permanent schedule.
void TestScheduleCommands::clearScheduleAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);

    const QStringList cycle = {QStringLiteral("2024-03-11|Alpha|Day|a1"), QStringLiteral("2024-03-13|Omega|Day|o1"),
                               QStringLiteral("2024-03-17|") + Fixture::NightGroup + QLatin1Char('|')
                                   + Fixture::EveShift + QStringLiteral("|n2")};
    storeRows(m_otherWeeks + cycle);
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    PromptRecorder prompts;
    if (answer != Prompt::NoButton)
        prompts.queueAnswer(Prompt::Button(answer));
    runMenuEntry(w, QStringLiteral("Clear Schedule"));

    QCOMPARE(prompts.texts(),
             QStringList{QStringLiteral("Are you sure to clear existing schedule\nfrom 3/11/2024 to 3/17/2024?")});
    QCOMPARE(prompts.entries.first().buttons, Prompt::Yes | Prompt::No);
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::No);
    QStringList expected = m_otherWeeks;
    // Stored rows come back in date order, so the untouched cycle belongs between the row of the
    // 4th and the row of the 18th.
    if (!cleared)
        expected = QStringList{m_otherWeeks.first()} + cycle + QStringList{m_otherWeeks.last()};
    QCOMPARE(Fixture::storedRows(), expected);
    QCOMPARE(tableRows(w), storedShownRows(w));
}

void TestScheduleCommands::clearScheduleOneGroup()
{
    // One row is protected by its group and the other by its date: Omega lies in the cycle but
    // isn't selected, and Alpha's row of the 18th lies after the cycle.
    storeRows({QStringLiteral("2024-03-11|Alpha|Day|a1"), QStringLiteral("2024-03-13|Omega|Day|o1"),
               QStringLiteral("2024-03-18|Alpha|Day|a2")});
    ZentorraMain w(getDatabase());
    selectOneGroup(w, kAlpha);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Clear Schedule"));
    QCOMPARE(Fixture::storedRows(),
             (QStringList{QStringLiteral("2024-03-13|Omega|Day|o1"), QStringLiteral("2024-03-18|Alpha|Day|a2")}));
}

void TestScheduleCommands::clearSpecifiedDate()
{
    // The range from the 12th to the 19th includes both ends, and the rows of the 11th and the
    // 20th are its direct neighbours. It also runs past the displayed cycle's end on the 17th, so
    // the command can't be using the cycle's dates.
    storeRows({QStringLiteral("2024-03-11|Alpha|Day|a1"), QStringLiteral("2024-03-12|Alpha|Day|a2"),
               QStringLiteral("2024-03-19|Omega|Day|o1"), QStringLiteral("2024-03-20|Alpha|Day|a3")});
    ZentorraMain w(getDatabase());
    DialogScript script;
    script.fill = [](QDialog &dialog) {
        setDate(dialog, "dt_from", QDate(2024, 3, 12));
        setDate(dialog, "dt_to", QDate(2024, 3, 19));
    };
    installDialogScript(script);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Clear Specified Date Schedule"));

    QCOMPARE(script.seen, QStringList{QStringLiteral("ClearScheduleSettings")});
    QCOMPARE(prompts.texts(),
             QStringList{QStringLiteral("Are you sure to clear existing schedule\nfrom 3/12/2024 to 3/19/2024?")});
    QCOMPARE(Fixture::storedRows(),
             (QStringList{QStringLiteral("2024-03-11|Alpha|Day|a1"), QStringLiteral("2024-03-20|Alpha|Day|a3")}));
}

// Covers the menu's commands with writes failing, generation with both Yes and No. In each row the
// question comes first and exactly one warning follows it.
void TestScheduleCommands::failedCommandsKeepStoredRows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("answers"); // "Yes" / "No" per question
    QTest::addColumn<QStringList>("texts");   // questions and warnings, in order

    QTest::newRow("generate, replace") << QStringLiteral("Auto Generate Schedule") << QStringList{"Yes"}
                                       << QStringList{kDeleteQuestion, "Save schedule information failed!"};
    QTest::newRow("generate, keep") << QStringLiteral("Auto Generate Schedule") << QStringList{"No"}
                                    << QStringList{kDeleteQuestion, "Save schedule information failed!"};
    QTest::newRow("generate period") << QStringLiteral("Auto Generate Specified Date Schedule") << QStringList{"Yes"}
                                     << QStringList{kDeleteQuestion, "Save schedule information failed!"};
    QTest::newRow("copy previous") << QStringLiteral("Copy Previous Cycle Schedule") << QStringList{"Yes"}
                                   << QStringList{kReplaceQuestion, "Copy schedule of previous week failed!"};
    QTest::newRow("copy chosen") << QStringLiteral("Copy Specified Cycle Schedule") << QStringList{"Yes"}
                                 << QStringList{kReplaceQuestion, "Copy schedule from 2024-03-04 failed!"};
    QTest::newRow("clear") << QStringLiteral("Clear Schedule") << QStringList{"Yes"}
                           << QStringList{"Are you sure to clear existing schedule\nfrom 3/11/2024 to 3/17/2024?",
                                          "Clear schedule failed!"};
    QTest::newRow("clear chosen") << QStringLiteral("Clear Specified Date Schedule") << QStringList{"Yes"}
                                  << QStringList{
                                         "Are you sure to clear existing schedule\nfrom 3/11/2024 to 3/17/2024?",
                                         "Clear schedule failed!"};
}

void TestScheduleCommands::failedCommandsKeepStoredRows()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, texts);

    storeRows({QStringLiteral("2024-03-04|Alpha|Day|a2"), QStringLiteral("2024-03-12|Alpha|Late|a1;a2;a3"),
               QStringLiteral("2024-03-13|Omega|Day|o1")});
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    // Stored behind the table's back: after the command the table must show it.
    Fixture::storeRow(QStringLiteral("2024-03-14"), kAlpha, kDay, QStringLiteral("a3"));
    // Taken after the extra row was stored, so it belongs to what must survive. The check below
    // makes sure that the table really is out of date before the command runs.
    const QStringList before = Fixture::storedRows();
    QVERIFY(!tableRows(w).contains(QStringLiteral("2024-03-14|Alpha|Day|a3")));

    DialogScript script; // the chosen ranges: the displayed cycle, or the week before it as the source
    script.fill = [](QDialog &dialog) {
        // Among these dialogs just the copy dialog has this field. The others keep their preset,
        // the displayed cycle, which is why the clear question of the chosen range names the 11th
        // to the 17th.
        if (dialog.findChild<QDateEdit *>(QStringLiteral("dt_copyFrom")))
            setDate(dialog, "dt_copyFrom", QDate(2024, 3, 4));
    };
    installDialogScript(script);
    // Switched on after the rows are stored, because preparing the test needs working writes, and
    // off again right after the command.
    Fixture::failScheduleWrites(true);
    PromptRecorder prompts;
    for (const QString &answer : std::as_const(answers))
        prompts.queueAnswer(answer == QLatin1String("Yes") ? Prompt::Yes : Prompt::No);
    runMenuEntry(w, entry);
    Fixture::failScheduleWrites(false);

    QCOMPARE(prompts.texts(), texts);
    QCOMPARE(prompts.entries.last().kind, PromptRecorder::Warning);
    // A command that deletes before it saves must take the deletion back when the save fails: the
    // crowded row of the 12th and Omega's row have to be there as before.
    QCOMPARE(Fixture::storedRows(), before);
    // The stored rows now include the one of the 14th that the table lacked, so this passes only
    // if the window reloads the table even after a failure.
    QCOMPARE(tableRows(w), storedShownRows(w));
}

// The night group's cycle: valid except three problems, in walk order
// (too many on the 11th, an employee of another group on the 12th, nobody on the 13th).
QStringList TestScheduleCommands::seedNightProblems()
{
    const QString night = QLatin1Char('|') + Fixture::NightGroup + QLatin1Char('|') + Fixture::EveShift
                          + QLatin1Char('|');
    // There is no row for the 13th, which makes the third problem. The other days alternate n1 and
    // n2 with one id each, as the need asks.
    storeRows({QStringLiteral("2024-03-11") + night + QStringLiteral("n1;n2"),
               QStringLiteral("2024-03-12") + night + QStringLiteral("o1"),
               QStringLiteral("2024-03-14") + night + QStringLiteral("n1"),
               QStringLiteral("2024-03-15") + night + QStringLiteral("n2"),
               QStringLiteral("2024-03-16") + night + QStringLiteral("n1"),
               QStringLiteral("2024-03-17") + night + QStringLiteral("n2")});
    const QString where = QStringLiteral("Group:[Night's Watch]Shift:[Eve's; DROP]");
    // The order matters to the callers: the label shows the first message, and the tool tip joins
    // them in this order. Alpha has no rows in this cycle, and no message is expected for it.
    return {QStringLiteral("Date:[2024-03-11]") + where
                + QStringLiteral(",Need 1 employees work, 2 employees were assigned work for that day,more than need"),
            QStringLiteral("Date:[2024-03-12]") + where
                + QStringLiteral(",Employee [o1] doesn't exist,don't assign the employee"),
            QStringLiteral("Date:[2024-03-13]") + where
                + QStringLiteral(",Need 1 employees work, 0 employees were assigned work for that day,less than need")};
}

void TestScheduleCommands::checkCorrectCycle()
{
    ZentorraMain w(getDatabase());
    auto *status = w.scheduleStatus;
    auto *text = kvChild<QLabel>(status, "schedule_textTip");
    auto *icon = kvChild<QLabel>(status, "schedule_iconTip");
    auto *repair = kvChild<QToolButton>(status, "btn_repairSchedule");
    // As built: the correct state without a check.
    QCOMPARE(text->text(), kCorrect);
    QCOMPARE(icon->text(), QStringLiteral("<img src=':/res/success.ico'/>"));
    QVERIFY(!repair->isEnabled());

    // A freshly generated cycle passes the check.
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    runMenuEntry(w, QStringLiteral("Auto Generate Schedule"));
    // 7 day shifts, 5 late shifts and 7 night shifts. This makes sure that the check below judges
    // a full cycle, since an empty one would also be called correct.
    QCOMPARE(storedBetween(m_first, m_last).size(), 19);
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    QCOMPARE(text->text(), kCorrect);
    QCOMPARE(text->toolTip(), QString());
    QCOMPARE(icon->text(), QStringLiteral("<img src=':/res/success.ico'/>"));
    QVERIFY(!repair->isEnabled());
    // The check itself adds no prompt; its outcome is shown in the strip alone.
    QCOMPARE(prompts.texts(), QStringList{kDeleteQuestion});
}

void TestScheduleCommands::checkListsProblems()
{
    const QStringList problems = seedNightProblems();
    const QStringList before = Fixture::storedRows();
    ZentorraMain w(getDatabase());
    auto *status = w.scheduleStatus;
    auto *text = kvChild<QLabel>(status, "schedule_textTip");
    PromptRecorder prompts;
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    // The label has room for one message, so it shows the first problem, while the tool tip lists
    // all three, one on each line.
    QCOMPARE(text->text(), problems.first());
    QCOMPARE(text->toolTip(), problems.join(QStringLiteral("\r\n")));
    QCOMPARE(kvChild<QLabel>(status, "schedule_iconTip")->text(), QStringLiteral("<img src=':/res/error.ico'/>"));
    QVERIFY(kvChild<QToolButton>(status, "btn_repairSchedule")->isEnabled());
    QVERIFY(prompts.entries.isEmpty());
    // Checking must not repair anything: the rows are the same until the repair button is pressed.
    QCOMPARE(Fixture::storedRows(), before);

    // Once the problems are gone, the next check shows the correct state again.
    QSqlQuery query(getDatabase().db);
    // The rows are deleted directly in the database, without telling the window, so the next check
    // has to read the store again. An empty cycle counts as correct: the check doesn't report a
    // group without rows as short.
    QVERIFY(query.exec(QStringLiteral("DELETE FROM t_schedule")));
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    QCOMPARE(text->text(), kCorrect);
    QCOMPARE(text->toolTip(), QString());
    QVERIFY(!kvChild<QToolButton>(status, "btn_repairSchedule")->isEnabled());
}

// With Alpha selected the night group's three problems must not be reported, and Alpha's own empty
// cycle counts as correct.
void TestScheduleCommands::checkOneGroupIgnoresOtherGroups()
{
    seedNightProblems();
    ZentorraMain w(getDatabase());
    selectOneGroup(w, kAlpha);
    kvChild<QToolButton>(w.scheduleStatus, "btn_checkSchedule")->click();
    QCOMPARE(kvChild<QLabel>(w.scheduleStatus, "schedule_textTip")->text(), kCorrect);
}

void TestScheduleCommands::repairAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(Prompt::No);
    QTest::newRow("Yes") << int(Prompt::Yes);
    QTest::newRow("default") << int(Prompt::NoButton);
    QTest::newRow("Cancel") << int(Prompt::Cancel);
}

// The repair runs in two stages. The first trims what is wrong, and the second generates what is
// still short. No stops after the first, Yes goes through both, and Cancel does neither.
void TestScheduleCommands::repairAnswers()
{
    QFETCH(int, answer);

    const QStringList problems = seedNightProblems();
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    auto *status = w.scheduleStatus;
    auto *text = kvChild<QLabel>(status, "schedule_textTip");
    auto *repair = kvChild<QToolButton>(status, "btn_repairSchedule");
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    QVERIFY(repair->isEnabled());
    const QStringList before = Fixture::storedRows();

    PromptRecorder prompts;
    if (answer != Prompt::NoButton)
        prompts.queueAnswer(Prompt::Button(answer));
    repair->click();
    QCOMPARE(prompts.texts(), QStringList{kRepairQuestion});
    QCOMPARE(prompts.entries.first().buttons, Prompt::Yes | Prompt::No | Prompt::Cancel);
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::Yes);

    const QString night = QLatin1Char('|') + Fixture::NightGroup + QLatin1Char('|') + Fixture::EveShift
                          + QLatin1Char('|');
    const QStringList after = Fixture::storedRows();
    // Cancelling leaves the old message and the enabled button in place, so the user can start the
    // repair again.
    if (answer == Prompt::Cancel) {
        QCOMPARE(after, before);
        QCOMPARE(text->text(), problems.first());
        QVERIFY(repair->isEnabled());
    } else if (answer == Prompt::No) {
        // The surplus id and the stranger are removed (the emptied row deleted); nobody is added.
        QCOMPARE(after, (QStringList{QStringLiteral("2024-03-11") + night + QStringLiteral("n1"),
                                     QStringLiteral("2024-03-14") + night + QStringLiteral("n1"),
                                     QStringLiteral("2024-03-15") + night + QStringLiteral("n2"),
                                     QStringLiteral("2024-03-16") + night + QStringLiteral("n1"),
                                     QStringLiteral("2024-03-17") + night + QStringLiteral("n2")}));
        const QString where = QStringLiteral("Group:[Night's Watch]Shift:[Eve's; DROP]");
        // The 11th is solved and no longer listed. Removing o1 left the 12th without anybody, so
        // its message changes from an unknown employee to 0 of 1 assigned, and the 13th keeps the
        // message it had.
        const QStringList left = {
            QStringLiteral("Date:[2024-03-12]") + where
                + QStringLiteral(",Need 1 employees work, 0 employees were assigned work for that day,less than need"),
            problems.last()};
        QCOMPARE(text->text(), left.first());
        QCOMPARE(text->toolTip(), left.join(QStringLiteral("\r\n")));
        QVERIFY(repair->isEnabled());
    } else {
        // Yes (also the default): the repair is followed by a generation that keeps what is assigned.
        const QStringList cycle = rowsBetween(after, m_first, m_last);
        // With all groups in view the generation fills Alpha's empty cycle too, so 19 rows are
        // expected and not just the seven of the night group.
        QCOMPARE(keysOf(cycle), expectedKeys(daysFrom(m_first, 7)));
        QCOMPARE(generatedRowsProblem(cycle), QString());
        // Rows that were right, or became right by trimming, must keep their ids. Without the
        // keeping mode the generation could have given those days to the other employee.
        for (const QString &kept : {QStringLiteral("2024-03-11") + night + QStringLiteral("n1"),
                                    QStringLiteral("2024-03-14") + night + QStringLiteral("n1"),
                                    QStringLiteral("2024-03-17") + night + QStringLiteral("n2")})
            QVERIFY2(cycle.contains(kept), qPrintable(kept));
        QCOMPARE(text->text(), kCorrect);
        QCOMPARE(text->toolTip(), QString());
        QVERIFY(!repair->isEnabled());
    }
    QCOMPARE(tableRows(w), storedShownRows(w));
}

void TestScheduleCommands::repairLeavingNothingShortGeneratesNothing()
{
    // Only a surplus id: the repair trims it, nothing is left short, so Yes runs no generation.
    const QString night = QLatin1Char('|') + Fixture::NightGroup + QLatin1Char('|') + Fixture::EveShift
                          + QLatin1Char('|');
    QStringList rows;
    // Even offsets go to n1 and odd ones to n2, so offset 2, the 13th, is n1's day. Adding n2
    // there gives that date two ids for a need of one.
    for (int i = 0; i < 7; ++i)
        rows << dateText(m_first.addDays(i)) + night + (i % 2 ? QStringLiteral("n2") : QStringLiteral("n1"));
    rows[2] += QStringLiteral(";n2");
    storeRows(rows);
    ZentorraMain w(getDatabase());
    auto *status = w.scheduleStatus;
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    QCOMPARE(kvChild<QLabel>(status, "schedule_textTip")->text(),
             QStringLiteral("Date:[2024-03-13]Group:[Night's Watch]Shift:[Eve's; DROP],Need 1 employees work, "
                            "2 employees were assigned work for that day,more than need"));
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    kvChild<QToolButton>(status, "btn_repairSchedule")->click();
    rows[2] = dateText(m_first.addDays(2)) + night + QStringLiteral("n1");
    // The seven night rows are the complete store. A generation over all groups would have added
    // Alpha's 12 rows here, so their absence shows that none ran.
    QCOMPARE(Fixture::storedRows(), rows);
    QCOMPARE(kvChild<QLabel>(status, "schedule_textTip")->text(), kCorrect);
    QVERIFY(!kvChild<QToolButton>(status, "btn_repairSchedule")->isEnabled());
    QCOMPARE(prompts.texts(), QStringList{kRepairQuestion});
}

void TestScheduleCommands::repairOneGroupGeneratesThatGroup()
{
    seedNightProblems();
    ZentorraMain w(getDatabase());
    selectOneGroup(w, Fixture::NightGroup);
    auto *status = w.scheduleStatus;
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    kvChild<QToolButton>(status, "btn_repairSchedule")->click();

    // The follow-up generation covers the selected group only: Alpha's empty cycle stays empty.
    const QStringList after = Fixture::storedRows();
    QCOMPARE(after.filter(QStringLiteral("|Alpha|")), QStringList());
    // One row for each day of the cycle: the five days that keep an assignment and the 12th and
    // 13th, filled by the generation.
    QCOMPARE(after.size(), 7);
    QCOMPARE(generatedRowsProblem(after), QString());
    QCOMPARE(kvChild<QLabel>(status, "schedule_textTip")->text(), kCorrect);
}

void TestScheduleCommands::repairStoreFailure()
{
    const QStringList problems = seedNightProblems();
    ZentorraMain w(getDatabase());
    showBySchedule(w);
    auto *status = w.scheduleStatus;
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    const QStringList before = Fixture::storedRows();
    // Kept from before the failure, so the later comparison is with what the user saw and doesn't
    // depend on reading the store again.
    const QStringList shownBefore = tableRows(w);

    Fixture::failScheduleWrites(true);
    PromptRecorder prompts;
    prompts.queueAnswer(Prompt::Yes);
    kvChild<QToolButton>(status, "btn_repairSchedule")->click();
    Fixture::failScheduleWrites(false);

    // A repair that can't be saved ends the command at once. Although the answer was Yes, no
    // generation follows, and no second warning about saving comes from one.
    QCOMPARE(prompts.texts(), (QStringList{kRepairQuestion, QStringLiteral("Save schedule failed when repair it!")}));
    QCOMPARE(prompts.entries.last().kind, PromptRecorder::Warning);
    QCOMPARE(Fixture::storedRows(), before);
    // The status and the table stay as they were before the repair.
    QCOMPARE(kvChild<QLabel>(status, "schedule_textTip")->text(), problems.first());
    QCOMPARE(kvChild<QLabel>(status, "schedule_textTip")->toolTip(), problems.join(QStringLiteral("\r\n")));
    QVERIFY(kvChild<QToolButton>(status, "btn_repairSchedule")->isEnabled());
    QCOMPARE(tableRows(w), shownBefore);
}

// A name holding markup is quoted as typed, both in the label and in its tool tip.
void TestScheduleCommands::checkMessagesAreNeverMarkup()
{
    // No employee has this id, so the check quotes it in its message. If the text were drawn as
    // markup, the tags would vanish and the user would see another id than the stored one.
    const QString id = QStringLiteral("<b>ghost</b> <font color=red>x</font>");
    Fixture::storeRow(QStringLiteral("2024-03-11"), QStringLiteral("Alpha"), QStringLiteral("Day"), id);
    ZentorraMain w(getDatabase());
    auto *status = w.scheduleStatus;
    kvChild<QToolButton>(status, "btn_checkSchedule")->click();
    auto *label = kvChild<QLabel>(status, "schedule_textTip");
    const QString message = QStringLiteral("Date:[2024-03-11]Group:[Alpha]Shift:[Day],Employee [%1] doesn't exist,"
                                           "don't assign the employee")
                                .arg(id);
    QCOMPARE(label->text(), message);
    // Plain text has to be fixed on the label, because QLabel otherwise detects markup by itself
    // and would draw the tags.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // What the tool tip shows: markup it holds is drawn, plain text as it stands.
    QTextDocument tip;
    // Qt makes the same test when it shows a tool tip, and the document renders the text
    // accordingly. The tip may thus hold an escaped form, as long as the text the user reads
    // contains the message unchanged.
    if (Qt::mightBeRichText(label->toolTip()))
        tip.setHtml(label->toolTip());
    else
        tip.setPlainText(label->toolTip());
    QVERIFY2(tip.toPlainText().contains(message), qPrintable(tip.toPlainText()));
}

void TestScheduleCommands::statusHiddenInCustomerMode_data()
{
    QTest::addColumn<bool>("customerMode");
    QTest::newRow("customer mode") << true;
    QTest::newRow("normal") << false;
}

void TestScheduleCommands::statusHiddenInCustomerMode()
{
    QFETCH(bool, customerMode);
    Fixture::setOptions(0, 7, QStringLiteral("1,2,3,4,5,6,7"), customerMode);
    ZentorraMain w(getDatabase());
    // isVisible is true only when the widget and all its parents are shown, so without this both
    // cases would report a hidden strip.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The strip is a child of the status bar, so hiding the bar hides the strip with it.
    QCOMPARE(w.scheduleStatus->parentWidget(), w.statusBar());
    QCOMPARE(w.statusBar()->isVisible(), !customerMode);
    QCOMPARE(w.scheduleStatus->isVisible(), !customerMode);
}

void TestScheduleCommands::windowKeepsToItsStore_data()
{
    // The window's commands, and the rows of the window's plan after them.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("rows"); // empty: rows are made for every day of the cycle
    QTest::newRow("generate") << "Auto Generate Schedule" << QStringList();
    // The second plan has rows on the 4th and the 12th. Clearing removes the 12th, and the 4th, in
    // the previous cycle, remains.
    QTest::newRow("clear") << "Clear Schedule" << QStringList{"2024-03-04|Elsewhere|Day|e2"};
    // The row of the 4th is copied to the 11th, seven days on, and the row of the 12th is cleared
    // with the rest of the target cycle.
    QTest::newRow("copy the previous cycle")
        << "Copy Previous Cycle Schedule" << QStringList{"2024-03-04|Elsewhere|Day|e2", "2024-03-11|Elsewhere|Day|e2"};
}

void TestScheduleCommands::windowKeepsToItsStore()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, rows);
    // The program's store stays open on the small plan while a window works on a second one.
    storeRows({QStringLiteral("2024-03-13|Omega|Day|o1")});
    const QString programPath = getDatabase().databaseName();
    const QStringList programRows = Fixture::storedRows();
    PromptRecorder prompts;
    // Declared outside the block below, so the store exists for as long as the window that works
    // on it.
    ScheduleDatabase second;
    Fixture::openPlan(QStringLiteral("second"), second);
    QVERIFY(second.saveGroupInfo({Fixture::group(QStringLiteral("Elsewhere"), QStringLiteral("E"))}));
    QVERIFY(second.saveStaffInfo({Fixture::staff(QStringLiteral("e1"), QStringLiteral("Elsewhere")),
                                  Fixture::staff(QStringLiteral("e2"), QStringLiteral("Elsewhere"))}));
    QVERIFY(second.savePermanentSchedule(
        {Fixture::schedule(QStringLiteral("Elsewhere"), kDay, QStringLiteral("1;1;1;1;1;1;1"))}));
    InfoMap previous;
    previous.setValue(QStringLiteral("date"), QStringLiteral("2024-03-04"));
    previous.setValue(QStringLiteral("groupname"), QStringLiteral("Elsewhere"));
    previous.setValue(QStringLiteral("shiftname"), kDay);
    previous.setValue(QStringLiteral("staffs"), QStringLiteral("e2"));
    InfoMap current = previous;
    // The second row differs from the first in its date alone. The 12th lies in the displayed
    // cycle, so each of the three commands has something to replace or remove.
    current.setValue(QStringLiteral("date"), QStringLiteral("2024-03-12"));
    QVERIFY(second.insertScheduleInfo({previous, current}));
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Read after both plans are prepared and before the window opens, so a difference at the end
    // can come only from the window's work.
    const QByteArray programBytes = bytes(programPath);
    {
        // The block ends the window's life before the program's file is read again, so anything
        // written while it closes would be noticed as well.
        ZentorraMain w(second);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelvarro-") + QFileInfo(second.databaseName()).baseName());
        auto *groups = kvChild<QComboBox>(&w, "cmb_group");
        // The second entry is the plan's single group. If the window read its groups from the
        // program's store, more names would be listed here.
        QCOMPARE(groups->count(), 2);
        QCOMPARE(groups->itemText(1), QStringLiteral("Elsewhere"));
        showBySchedule(w);
        prompts.queueAnswer(Prompt::Yes);
        runMenuEntry(w, entry);
        const QStringList after = Fixture::storedRows(second);
        // An empty list marks the generate case, where the choice between e1 and e2 is open. One
        // row for each of the seven days is expected, held by either of them.
        if (rows.isEmpty()) {
            const QStringList cycle = rowsBetween(after, m_first, m_last);
            QCOMPARE(cycle.size(), 7);
            for (const QString &row : cycle)
                QVERIFY2(row.endsWith(QLatin1String("|Elsewhere|Day|e1"))
                             || row.endsWith(QLatin1String("|Elsewhere|Day|e2")),
                         qPrintable(row));
        } else {
            QCOMPARE(after, rows);
        }
        // The table shows the window's plan.
        QCOMPARE(tableRows(w), rowsBetween(after, m_first, m_last));
    }
    // The comparison of bytes also catches a write that would leave the rows looking the same,
    // which the row comparison below can't show.
    QCOMPARE(bytes(programPath), programBytes);
    QCOMPARE(Fixture::storedRows(), programRows);
}

// Supplies the main function with the application object that widgets need and runs the private
// slots as tests. The moc output is included after it because the class with Q_OBJECT is defined
// in a source file and not in a header.
QTEST_MAIN(TestScheduleCommands)
#include "tst_commands.moc"
