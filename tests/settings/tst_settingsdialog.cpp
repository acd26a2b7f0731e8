// The settings dialog on the small plan: the Options tab against config.ini,
// the four master-data tables (fill, Add, Remove, Save, refusals), their cell
// editors on model indexes, closing with unsaved edits, and a new user's first
// plan entered from the window alone.
#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/startup.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"
#include "settings/settings.h"
#include "settings/tabledelegate.h"
#include "settings/workdateassign.h"
#include "settings/workweekselect.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/testsupport.h"
#include "widgets/dialogrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// First line of the warning shown when the store turns a save down. The tests check it as a
// prefix, because the reason follows after a line break. Refusals that name a row, as in
// separatorsRefused(), come without it and are compared whole.
const QString kSaveFailed = QStringLiteral("Save failed!");

QTableWidget *tableOf(Settings &s, const char *name)
{
    return kvChild<QTableWidget>(&s, name);
}

// A cell without an item reads as an empty string, so a comparison cannot tell the two apart.
QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// Writes through the model with the edit role, so itemChanged fires as it does for a user's edit.
// It changes this one cell and runs no delegate code. A row or column outside the table makes
// setData() return false. QVERIFY then records the failure but returns from this helper alone, and
// the calling test goes on.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    QVERIFY(table->model()->setData(table->model()->index(row, column), text, Qt::EditRole));
}

// The rows of a table as "a|b|c", the visible columns only.
QStringList rowsOf(const QTableWidget *table, int columns = -1)
{
    // The default takes columnCount(), which counts hidden columns too. A permanent schedule row
    // therefore carries its third column even while that is hidden, as in
    // "Alpha|Day|<None>|1;1;1;1;1;1;1". A smaller number cuts the row off, which keeps expected
    // strings short where the later columns do not matter.
    if (columns < 0)
        columns = table->columnCount();
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << cell(table, r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Needs a header item on each column, since horizontalHeaderItem() returns null where none was
// set.
QStringList headersOf(const QTableWidget *table)
{
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    return headers;
}

// The stored records of a kind as "v1|v2", in the reader's order.
QStringList stored(RecordKind kind, const QStringList &keys)
{
    InfoList list;
    // A failed read comes back as one telling row, so the comparison in the test fails with a
    // readable difference instead of looking like an empty table.
    if (!getDatabase().load(kind, list))
        return {QStringLiteral("load failed")};
    QStringList rows;
    for (const InfoMap &record : std::as_const(list)) {
        QStringList values;
        for (const QString &key : keys)
            values << record.getValue(key);
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Reads one field from a list held in memory, such as the store's groups or the dialog's
// permanentSchedules. Next to stored(), which loads from the database, it lets a test check that
// the memory and the database agree after a save, or that both stayed as they were after a
// refusal.
QStringList cached(const InfoList &list, const QString &key)
{
    QStringList values;
    for (const InfoMap &record : list)
        values << record.getValue(key);
    return values;
}

// The order of the keys is the order of the fields in the expected strings: kShiftKeys gives
// "Day|08:00|16:00". The stored form differs from the shown one in places. An employee without a
// group is stored as "x1|" with an empty field, where the table shows <None>.
const QStringList kGroupKeys{Keys::Name, Keys::Abbreviation, Keys::Note};
const QStringList kStaffKeys{Keys::Id, Keys::GroupName};
const QStringList kShiftKeys{Keys::Name, Keys::StartTime, Keys::EndTime};
const QStringList kScheduleKeys{Keys::GroupName, Keys::ShiftName, Keys::DayStaffNum};

QString configPath()
{
    return getDataPath(ConfigFile);
}

// Sets an option in config.ini; an invalid value removes the key.
void storeOption(const char *key, const QVariant &value)
{
    // The settings object lives for this call alone, and its destruction flushes the change to the
    // file. A test must therefore store its options before it builds the dialog or window that is
    // to read them.
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Options"));
    if (value.isValid())
        settings.setValue(QLatin1String(key), value);
    else
        settings.remove(QLatin1String(key));
}

// Opens the file anew on each call, so it sees what the dialog last wrote. A key that is absent
// gives an invalid value, which reads as 0, false or an empty string. Checking for false alone
// thus cannot prove that a key was written; comparing toString() with "false" can.
QVariant option(const char *key)
{
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Options"));
    return settings.value(QLatin1String(key));
}

// The delegate's editor of a cell: made, filled and handed back; the caller commits it.
struct CellEditor
{
    // Borrowed: the table belongs to the dialog, which must outlive the editor.
    QTableWidget *table;
    // A plain index, not a persistent one. It is good as long as the rows stay where they are, so
    // an editor has to be committed before rows are added, removed or reordered by a save.
    QModelIndex index;
    // Owned here, although createEditor() also gets the viewport as the parent. Deleting the
    // widget first takes it off the parent's list, so it is not deleted twice. It is null where
    // the delegate offers no in-place editor, as for the Schedule column.
    std::unique_ptr<QWidget> widget;

    // Calls the delegate directly, without the view's own editing state. For the Schedule column,
    // making the editor is already the whole edit: createEditor() runs the work date dialog and
    // returns null, so the test's dialog answers must be in place before this constructor runs.
    CellEditor(QTableWidget *t, int row, int column)
        : table(t)
        , index(t->model()->index(row, column))
    {
        QStyleOptionViewItem option;
        widget.reset(t->itemDelegate()->createEditor(t->viewport(), option, index));
        if (widget)
            t->itemDelegate()->setEditorData(widget.get(), index);
    }
    // Gives null both when there is no editor and when it is of another class, so a test can check
    // the kind of editor with one QVERIFY.
    template <typename T>
    T *as() const
    {
        return qobject_cast<T *>(widget.get());
    }
    // Hands the editor's value to the delegate, which may change other cells of the row as well:
    // committing a start time also updates the length. Call it when an editor was made, as the
    // widget is passed on unchecked.
    void commit() { table->itemDelegate()->setModelData(widget.get(), table->model(), index); }
};

QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Runs the dialogs the code under test opens: each kind of dialog by its class name.
struct Dialogs
{
    // Each function stands in for running the dialog: it may read and operate the widgets, and the
    // number it returns is the result the code under test receives.
    QMap<QString, std::function<int(QDialog &)>> answers;
    // Class names in the order the dialogs were opened, including those that had no answer.
    QStringList seen;

    // The hook captures this object, so it has to stay alive and in place while dialogs may open;
    // the destructor puts an empty hook back. A dialog without an answer is rejected at once, so
    // an unexpected one cannot block the test and still shows up in seen.
    Dialogs()
    {
        DialogRunner::setHook([this](QDialog &dialog) {
            const QString name = QString::fromLatin1(dialog.metaObject()->className());
            seen << name;
            if (!answers.contains(name))
                return int(QDialog::Rejected);
            // value() returns a copy of the function, and the hook can be entered again while an
            // answer runs. newUserPlansFromWindow() relies on this: its answer for the settings
            // dialog opens work date dialogs.
            return answers.value(name)(dialog);
        });
    }
    ~Dialogs() { DialogRunner::setHook({}); }
};

// Accepts through the dialog's own accept(), which a subclass may override, and returns the result
// the dialog then holds instead of assuming that it was accepted.
int acceptWith(QDialog &dialog, const std::function<void()> &fill)
{
    fill();
    dialog.accept();
    return dialog.result();
}

// A staffing need in the XML form, as the work date dialog writes it.
QString need(const QList<QPair<const char *, const char *>> &entries)
{
    // Builds the text through InfoMap rather than by hand, so the expected string follows the same
    // writer as the stored one. In these tests "t" is 0 for counts per weekday in "stn", and 1 for
    // a date pattern with "sdt", "edt", "week" and "dayweek".
    InfoMap info;
    for (const auto &entry : entries)
        info.setValue(QLatin1String(entry.first), QLatin1String(entry.second));
    return info.toXmlString(QStringLiteral("dt"));
}

// The text for no group in German, as the installed translation gives it.
class GermanNone : public QTranslator
{
public:
    // The context is ignored, so the text is replaced wherever it is asked for. A null string for
    // any other text means that nothing was found, and Qt goes on to the source text; the other
    // messages therefore stay in English.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(sourceText, "<None>") == 0 ? QStringLiteral("<Keine>") : QString();
    }
    // The base class reports empty as long as no translation file is loaded, and
    // installTranslator() returns false for an empty translator. The test that installs this one
    // checks that return value.
    bool isEmpty() const override { return false; }
};

// Sets a spin box of the work date dialog by weekday (0 Monday).
void setCounts(WorkDateAssign &dialog, const QList<int> &counts)
{
    // The counts are on the first tab and the date pattern on the second, so the tab is chosen
    // before the boxes are filled. A shorter list leaves the remaining days as they are; a list
    // longer than daySpins would run past its end.
    kvChild<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(0);
    for (int i = 0; i < counts.size(); ++i)
        dialog.daySpins.at(i)->setValue(counts.at(i));
}
} // namespace

// Qt Test runs initTestCase() once, and init() before each test function and before each row of a
// data-driven one. A test may therefore change the plan and the options freely. A function ending
// in _data supplies the rows for the test of the same name.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void optionsShown_data();
    void optionsShown();
    void optionsStoredOnEveryClose_data();
    void optionsStoredOnEveryClose();
    void optionsWriteFailureReported();
    void workWeekButton_data();
    void workWeekButton();
    void customerModeTexts();

    void tablesFilled();
    void scheduleText_data();
    void scheduleText();
    void groupAddSave();
    void staffAddSave();
    void saveOrdersBySecondKey();
    void saveMovesEveryRow_data();
    void saveMovesEveryRow();
    void shiftAddSaveTwelveHour();
    void permanentScheduleAddSave();
    void removeCurrentRowOnly();
    void saveRefusedKeepsEverything();
    void permanentScheduleRefusedStaysPaired();
    void separatorsRefused_data();
    void separatorsRefused();
    void customerModeOrder();

    void ownFillingFiresNoChange();
    void shiftTableFromDatabase();
    void shiftLengthInEitherForm_data();
    void shiftLengthInEitherForm();
    void scheduleCellWithoutRecord();
    void use24hConvertsInPlace();
    void unreadableTimesKept();

    void unsavedCloseAsks_data();
    void unsavedCloseAsks();
    void unsavedCloseThroughWindow();

    void choiceLists_data();
    void choiceLists();
    void choiceKeepsValueNotListed_data();
    void choiceKeepsValueNotListed();
    void timeEditors_data();
    void timeEditors();
    void timeEditorUntouchedKeepsText();
    void plainEditors();
    void scheduleCellRunsDialog_data();
    void scheduleCellRunsDialog();

    void newUserPlansFromWindow();
    void emptyKeyRefusedAtSave_data();
    void emptyKeyRefusedAtSave();
    void keyDifferingOnlyInCaseRefused_data();
    void keyDifferingOnlyInCaseRefused();
    void noneTextGroupRefused_data();
    void noneTextGroupRefused();
    void uneditedRowsCheckedAsEdited_data();
    void uneditedRowsCheckedAsEdited();
    void dialogKeepsToItsStore();
};

void TestSettingsDialog::initTestCase()
{
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
    Startup::setApplicationIdentity();
}

void TestSettingsDialog::init()
{
    Fixture::openPlan(QStringLiteral("settings"));
    // The expected times in most tests are in the 24-hour form. The dialog takes the setting over
    // when it is built, so a test that needs the 12-hour form writes the setting again before it
    // creates its Settings.
    writeSetting(SettingKeys::Use24h, true);
}

// ---- Options ----

void TestSettingsDialog::optionsShown_data()
{
    QTest::addColumn<QVariant>("showFrom"); // invalid: absent
    QTest::addColumn<QVariant>("cycleDays");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("shownDays");
    QTest::addColumn<int>("writtenShowFrom");

    // With neither key stored the dialog starts from its defaults: the box checked, Monday as the
    // first day, and 7 days.
    QTest::newRow("absent") << QVariant() << QVariant() << true << 0 << 7 << 0;
    // A stored -1 stands for no fixed weekday. The box is unchecked, the weekday list is disabled
    // but still rests on its first entry, and -1 is written back.
    QTest::newRow("from now") << QVariant(-1) << QVariant(7) << false << 0 << 7 << -1;
    // A weekday number above 6 is taken by its remainder: 9 gives 9 mod 7 = 2, the third entry.
    // Saving then replaces the stored 9 with 2.
    QTest::newRow("remainder") << QVariant(9) << QVariant(14) << true << 2 << 14 << 2;
    QTest::newRow("Sunday") << QVariant(6) << QVariant(99) << true << 6 << 99 << 6;
    // The number of days is held between 5 and 99: a stored 3 is shown as 5, and in the next row
    // 150 is shown as 99. The shown number is also what saveOptions() writes, so a value out of
    // range is replaced on the first save.
    QTest::newRow("too few days") << QVariant(0) << QVariant(3) << true << 0 << 5 << 0;
    QTest::newRow("too many days") << QVariant(0) << QVariant(150) << true << 0 << 99 << 0;
}

void TestSettingsDialog::optionsShown()
{
    QFETCH(QVariant, showFrom);
    QFETCH(QVariant, cycleDays);
    QFETCH(bool, checked);
    QFETCH(int, weekday);
    QFETCH(int, shownDays);
    QFETCH(int, writtenShowFrom);
    storeOption("show from week", showFrom);
    storeOption("cycle days", cycleDays);
    // init() has just stored the 24-hour setting, so this and the two other keys are removed for
    // the dialog to fall back to its defaults.
    for (const char *key : {"use 24h", "work week", "employee lock schedule"})
        storeOption(key, QVariant());

    Settings s(getDatabase());
    auto *showBox = kvChild<QCheckBox>(&s, "ck_showFrom");
    auto *weekdays = kvChild<QComboBox>(&s, "cmb_showFrom");
    QCOMPARE(showBox->isChecked(), checked);
    QCOMPARE(weekdays->isEnabled(), checked);
    QCOMPARE(weekdays->currentIndex(), weekday);
    QCOMPARE(kvChild<QSpinBox>(&s, "ed_cycleDays")->text(), QStringLiteral("%1 Days").arg(shownDays));
    QVERIFY(!s.ck_use24hour->isChecked());
    QCOMPARE(kvChild<QPushButton>(&s, "btn_workWeek")->text(), QStringLiteral("1,2,3,4,5,6,7"));
    QVERIFY(!kvChild<QCheckBox>(&s, "ck_employeeLockSchedule")->isChecked());

    // Nothing has been touched yet. This first save shows that opening and saving alone writes all
    // five keys, with the values brought into range.
    QVERIFY(s.saveOptions());
    QCOMPARE(option("cycle days").toInt(), shownDays);
    QCOMPARE(option("show from week").toInt(), writtenShowFrom);
    QCOMPARE(option("use 24h").toBool(), false);
    QCOMPARE(option("work week").toString(), QStringLiteral("1,2,3,4,5,6,7"));
    QCOMPARE(option("employee lock schedule").toBool(), false);

    // The box switches the weekday choice; unchecked writes -1.
    showBox->click();
    QCOMPARE(weekdays->isEnabled(), !checked);
    QVERIFY(s.saveOptions());
    // The click reversed the state at opening, so the expected value depends on the old one. A box
    // that was checked now writes -1; in the "from now" row the click checks it, and the weekday 0
    // is written.
    QCOMPARE(option("show from week").toInt(), checked ? -1 : weekday);
}

void TestSettingsDialog::optionsStoredOnEveryClose_data()
{
    QTest::addColumn<QString>("action"); // a menu action, or "tool bar"
    QTest::addColumn<int>("tab");
    // The tab numbers follow the order of the tabs in the dialog, so a tab that is moved or
    // inserted changes them here. The tool bar button names no tab and opens the first one.
    QTest::newRow("groups") << "actionGroup_Settings" << 0;
    QTest::newRow("employees") << "actionStaff_Settings" << 1;
    QTest::newRow("shifts") << "actionShift_Settings" << 2;
    QTest::newRow("permanent schedules") << "actionPermanentSchedule_Settings" << 3;
    QTest::newRow("holidays") << "actionHoliday_Settings" << 4;
    QTest::newRow("options") << "actionOptions_Settings" << 5;
    QTest::newRow("tool bar") << "tool bar" << 0;
}

void TestSettingsDialog::optionsStoredOnEveryClose()
{
    QFETCH(QString, action);
    QFETCH(int, tab);
    // All five keys are removed before the window is built. Whatever is found in the file at the
    // end must have been written by closing the dialog, and the window itself starts with customer
    // mode off.
    for (const char *key : {"show from week", "cycle days", "use 24h", "work week", "employee lock schedule"})
        storeOption(key, QVariant());

    ZentorraMain w(getDatabase());
    QVERIFY(!w.employeeLockSchedule);
    int shownTab = -1;
    Dialogs dialogs;
    // Runs in place of the dialog's event loop. The tab is read here because the dialog may be
    // gone once the click or the menu action returns. Rejecting it shows that the options are
    // stored without any confirming button.
    dialogs.answers[QStringLiteral("Settings")] = [&](QDialog &dialog) {
        shownTab = kvChild<QTabWidget>(&dialog, "tabWidget")->currentIndex();
        kvChild<QCheckBox>(&dialog, "ck_employeeLockSchedule")->setChecked(true);
        dialog.reject(); // the window's close button
        return dialog.result();
    };
    if (action == QLatin1String("tool bar"))
        kvChild<QToolButton>(w.toolBar, "btn_settings")->click();
    else
        kvChild<QAction>(&w, qPrintable(action))->trigger();

    QCOMPARE(dialogs.seen, QStringList{QStringLiteral("Settings")});
    QCOMPARE(shownTab, tab);
    QCOMPARE(option("cycle days").toInt(), 7);
    QCOMPARE(option("show from week").toInt(), 0);
    // Compared as text on purpose: a key that was never written would give an empty string, while
    // toBool() would give false in both cases.
    QCOMPARE(option("use 24h").toString(), QStringLiteral("false"));
    QCOMPARE(option("work week").toString(), QStringLiteral("1,2,3,4,5,6,7"));
    QCOMPARE(option("employee lock schedule").toBool(), true);
    // The window took the new mode.
    QVERIFY(w.employeeLockSchedule);
    QVERIFY(w.statusBar()->isHidden());
}

void TestSettingsDialog::optionsWriteFailureReported()
{
    // The dialog is built while the settings file is still in its place, so it reads proper
    // options and just the write meets the obstacle.
    Settings s(getDatabase());
    const QString path = configPath();
    const QString aside = path + QStringLiteral(".aside");
    QVERIFY(QFile::rename(path, aside));
    QVERIFY(QDir().mkpath(path)); // the settings file cannot be written over a folder
    PromptRecorder prompts;
    const bool written = s.saveOptions();
    // The folder is removed and the file put back before the outcome is checked. QVERIFY leaves
    // the function on failure, so checking first could leave the folder in place for the tests
    // that follow.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(QFile::rename(aside, path));
    QVERIFY(!written);
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("The options could not be written to %1.").arg(path)});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
}

void TestSettingsDialog::workWeekButton_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("checkedAtOpen");
    QTest::addColumn<QString>("caption");
    QTest::newRow("accepted") << "1,2,3,4,5,6,7" << true << "1,2,3,4,5,6,7"
                              << "1,2,3,4,5";
    // The stored order is not the order of the check boxes: "7,1" opens as "1,7". Cancelling must
    // not write that tidied form back, so both the button and the later save keep "7,1".
    QTest::newRow("cancelled") << "7,1" << false << "1,7"
                               << "7,1";
    // No day can be read from "x", so the dialog opens with nothing checked. The button goes on
    // showing the stored text, and saving the options writes it back as it was.
    QTest::newRow("unreadable shown as stored") << "x" << false << ""
                                                << "x";
}

void TestSettingsDialog::workWeekButton()
{
    QFETCH(QString, stored);
    QFETCH(bool, accept);
    QFETCH(QString, checkedAtOpen);
    QFETCH(QString, caption);
    writeSetting(SettingKeys::WorkWeek, stored);
    Settings s(getDatabase());
    auto *button = kvChild<QPushButton>(&s, "btn_workWeek");
    QCOMPARE(button->text(), stored);
    // Starts with a text no row expects, since an empty string is the right answer for the
    // unreadable value and would otherwise hide a dialog that never opened.
    QString atOpen = QStringLiteral("not opened");
    Dialogs dialogs;
    dialogs.answers[QStringLiteral("WorkWeekSelect")] = [&](QDialog &dialog) {
        auto &week = static_cast<WorkWeekSelect &>(dialog);
        atOpen = week.getWorkWeek();
        if (!accept)
            return int(QDialog::Rejected);
        // Unchecks the sixth and seventh box, which turns "1,2,3,4,5,6,7" into "1,2,3,4,5".
        return acceptWith(dialog, [&] {
            week.dayChecks.at(5)->setChecked(false);
            week.dayChecks.at(6)->setChecked(false);
        });
    };
    button->click();
    QCOMPARE(atOpen, checkedAtOpen);
    QCOMPARE(button->text(), caption);
    // Only closing the dialog writes it.
    QCOMPARE(option("work week").toString(), stored);
    QVERIFY(s.saveOptions());
    QCOMPARE(option("work week").toString(), caption);
}

void TestSettingsDialog::customerModeTexts()
{
    Settings s(getDatabase());
    auto *tabs = kvChild<QTabWidget>(&s, "tabWidget");
    auto *shifts = tableOf(s, "shiftTable");
    auto *schedules = tableOf(s, "permanentScheduleTable");
    QCOMPARE(tabs->tabText(2), QStringLiteral("Shifts"));
    QCOMPARE(headersOf(shifts), (QStringList{"Name", "Abbreviation", "Start Time", "End Time", "Length"}));
    QCOMPARE(headersOf(schedules), (QStringList{"Group", "Shift", "Designated Employee", "Schedule"}));
    // The employee column is hidden, not removed. Column numbers therefore stay the same in both
    // modes, and the schedule is column 3 in either.
    QVERIFY(schedules->isColumnHidden(2));

    // The texts follow the check box at once, without saving or opening the dialog again, and the
    // second click has to bring every one of them back.
    kvChild<QCheckBox>(&s, "ck_employeeLockSchedule")->click();
    QCOMPARE(tabs->tabText(2), QStringLiteral("Customers"));
    QCOMPARE(shifts->horizontalHeaderItem(1)->text(), QStringLiteral("Cust ID"));
    QCOMPARE(schedules->horizontalHeaderItem(1)->text(), QStringLiteral("Customer"));
    QVERIFY(!schedules->isColumnHidden(2));

    kvChild<QCheckBox>(&s, "ck_employeeLockSchedule")->click();
    QCOMPARE(tabs->tabText(2), QStringLiteral("Shifts"));
    QCOMPARE(shifts->horizontalHeaderItem(1)->text(), QStringLiteral("Abbreviation"));
    QCOMPARE(schedules->horizontalHeaderItem(1)->text(), QStringLiteral("Shift"));
    QVERIFY(schedules->isColumnHidden(2));

    // Stored customer mode is applied when the dialog opens.
    writeSetting(SettingKeys::EmployeeLockSchedule, true);
    Settings customer(getDatabase());
    QCOMPARE(kvChild<QTabWidget>(&customer, "tabWidget")->tabText(2), QStringLiteral("Customers"));
    QVERIFY(!tableOf(customer, "permanentScheduleTable")->isColumnHidden(2));
}

// ---- Tables ----

void TestSettingsDialog::tablesFilled()
{
    Settings s(getDatabase());
    QCOMPARE(kvChild<QTabWidget>(&s, "tabWidget")->count(), 6);
    QCOMPARE(rowsOf(tableOf(s, "groupTable")), (QStringList{"Alpha|A|", "Night's Watch|N'|", "Omega|O|"}));
    QCOMPARE(headersOf(tableOf(s, "staffTable")),
             (QStringList{"First Name", "Last Name", "ID", "Group", "Phone Number", "Note"}));
    // Just the first four columns are compared. The last employee has no group in the store; the
    // table shows that as the text <None>.
    QCOMPARE(rowsOf(tableOf(s, "staffTable"), 4),
             (QStringList{"A1|Test|a1|Alpha", "A2|Test|a2|Alpha", "A3|Test|a3|Alpha", "N1|Test|n1|Night's Watch",
                          "N2|Test|n2|Night's Watch", "O1|Test|o1|Omega", "X1|Test|x1|<None>"}));
    // The Length column is worked out from the two times and is not among the stored fields read
    // with kShiftKeys: 16:00 to 23:00 gives 07:00.
    QCOMPARE(rowsOf(tableOf(s, "shiftTable")),
             (QStringList{"Day|D|08:00|16:00|08:00", "Late|L|16:00|23:00|07:00", "Eve's; DROP|E'|18:00|22:00|04:00"}));
    QCOMPARE(rowsOf(tableOf(s, "permanentScheduleTable")),
             (QStringList{"Alpha|Day|<None>|1;1;1;1;1;1;1", "Alpha|Late|<None>|1;1;1;1;1;0;0",
                          "Night's Watch|Eve's; DROP|<None>|1;1;1;1;1;1;1"}));
    // The dialog keeps a list of schedule records beside the table, one per row and in the same
    // order. The full staffing need lives in that list, while the cell shows a readable form of
    // it, so rows and records must always be added, removed and moved together.
    QCOMPARE(s.permanentSchedules.size(), 3);
    QVERIFY(tableOf(s, "groupTable")->verticalHeader()->isHidden());
    QCOMPARE(tableOf(s, "staffTable")->selectionBehavior(), QAbstractItemView::SelectRows);
}

void TestSettingsDialog::scheduleText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // A value that is not XML is shown as it stands. Both this bare form and the XML form with
    // counts occur in stored plans, and both are to read the same in the table.
    QTest::newRow("plain") << "2;2;2;2;2;1;0"
                           << "2;2;2;2;2;1;0";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("counts") << "<dt t=\"0\" stn=\"1;1;1;1;1;0;0\"/>"
                            << "1;1;1;1;1;0;0";
    // The attribute with the counts is absent, which gives an empty text rather than zeros.
    QTest::newRow("counts without stn") << "<dt t=\"0\"/>"
                                        << "";
    // A start date equal to the end date is shown as one "Date:"; two different dates, as in the
    // next row, are shown as "From:" and "To:". Week and weekday numbers are passed through with
    // their semicolons.
    QTest::newRow("one date") << "<dt t=\"1\" sdt=\"2024-05-01\" edt=\"2024-05-01\" week=\"1;3\" dayweek=\"3\"/>"
                              << "Date:2024-05-01 Week:1;3 Day of week:3";
    QTest::newRow("range") << "<dt t=\"1\" sdt=\"2024-01-01\" edt=\"2029-01-01\" week=\"2\" dayweek=\"1;5\"/>"
                           << "From:2024-01-01 To:2029-01-01 Week:2 Day of week:1;5";
}

void TestSettingsDialog::scheduleText()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(Settings::getScheduleText(value), text);
}

void TestSettingsDialog::groupAddSave()
{
    Settings s(getDatabase());
    auto *groups = tableOf(s, "groupTable");
    kvChild<QToolButton>(&s, "btn_groupAdd")->click();
    QCOMPARE(groups->rowCount(), 4);
    // Add appends the row at the end and makes it current, so the user can go on typing in it.
    QCOMPARE(groups->currentRow(), 3);
    QCOMPARE(cell(groups, 3, 0), QStringLiteral("Group X"));
    setCell(groups, 0, 2, QStringLiteral("day crew"));
    kvChild<QToolButton>(&s, "btn_groupSave")->click();
    // Groups are stored by name, so "Group X" moves from the last row to the second. The store's
    // list in memory and the table must both follow that order, which the next two checks cover.
    QCOMPARE(stored(RecordKind::Group, kGroupKeys),
             (QStringList{"Alpha|A|day crew", "Group X||", "Night's Watch|N'|", "Omega|O|"}));
    QCOMPARE(cached(getDatabase().groups, Keys::Name), (QStringList{"Alpha", "Group X", "Night's Watch", "Omega"}));
    QCOMPARE(rowsOf(groups).at(1), QStringLiteral("Group X||"));
}

void TestSettingsDialog::staffAddSave()
{
    Settings s(getDatabase());
    auto *staffs = tableOf(s, "staffTable");
    kvChild<QToolButton>(&s, "btn_staffAdd")->click();
    // Six columns, all empty but the group, which starts out as the text for no group.
    QCOMPARE(rowsOf(staffs).last(), QStringLiteral("|||<None>||"));
    setCell(staffs, 7, 2, QStringLiteral("b0"));
    setCell(staffs, 0, 3, QStringLiteral("Omega")); // a1 moves
    kvChild<QToolButton>(&s, "btn_staffSave")->click();
    // Employees are stored by group and then by ID. No group is an empty text and comes first,
    // hence b0 and x1 at the top. The employee a1 leaves Alpha and becomes the first of Omega,
    // before o1.
    QCOMPARE(stored(RecordKind::Staff, kStaffKeys),
             (QStringList{"b0|", "x1|", "a2|Alpha", "a3|Alpha", "n1|Night's Watch", "n2|Night's Watch", "a1|Omega",
                          "o1|Omega"}));
    // Shown again in the saved order.
    QCOMPARE(cell(staffs, 0, 2), QStringLiteral("b0"));
    QCOMPARE(cell(staffs, 0, 3), QStringLiteral("<None>"));
    QCOMPARE(cell(staffs, 6, 2), QStringLiteral("a1"));
}

// Rows whose first sort key is in order still move when their second is not.
void TestSettingsDialog::saveOrdersBySecondKey()
{
    Settings s(getDatabase());
    auto *staffs = tableOf(s, "staffTable");
    // x1 has no group and moves from the last row to the first. After this save a1 is in row 1 and
    // a2 in row 2, which the following lines count on.
    kvChild<QToolButton>(&s, "btn_staffSave")->click(); // the rows in their order
    QCOMPARE(cell(staffs, 2, 2), QStringLiteral("a2"));
    // The group column is already in order, so a sort that looked at the groups alone would leave
    // this row behind a1.
    setCell(staffs, 2, 2, QStringLiteral("a0"));
    kvChild<QToolButton>(&s, "btn_staffSave")->click();
    QCOMPARE(stored(RecordKind::Staff, kStaffKeys), (QStringList{"x1|", "a0|Alpha", "a1|Alpha", "a3|Alpha",
                                                                 "n1|Night's Watch", "n2|Night's Watch", "o1|Omega"}));
    QCOMPARE(cell(staffs, 1, 2), QStringLiteral("a0"));
    QCOMPARE(cell(staffs, 2, 2), QStringLiteral("a1"));
    // The first name shows that whole rows changed places and not merely the IDs.
    QCOMPARE(cell(staffs, 2, 0), QStringLiteral("A1"));
}

void TestSettingsDialog::saveMovesEveryRow_data()
{
    QTest::addColumn<bool>("plainItem");
    QTest::newRow("text cells") << false;
    QTest::newRow("one cell a plain item") << true;
}

// Save shows every row, all of its cells, where the sorted order puts it,
// however the rows were shuffled (here into several cycles of places).
void TestSettingsDialog::saveMovesEveryRow()
{
    QFETCH(bool, plainItem);
    Settings s(getDatabase());
    auto *staffs = tableOf(s, "staffTable");
    const QStringList groups{QStringLiteral("Omega"), QStringLiteral("Alpha"), QStringLiteral("Night's Watch")};
    InfoList list;
    for (int i = 0; i < 30; ++i) {
        // As 7 and 30 have no common factor, this takes each number from 0 to 29 exactly once, in
        // the order 0, 7, 14, 21, 28, 5 and so on. The IDs are padded to two digits, so their
        // order as text is their order as numbers, and the remainder by 3 spreads them over the
        // groups.
        const int k = (i * 7) % 30;
        InfoMap record = Fixture::staff(QStringLiteral("e%1").arg(k, 2, 10, QLatin1Char('0')), groups.at(k % 3));
        record.setValue(Keys::FirstName, QStringLiteral("First %1").arg(k));
        record.setValue(Keys::LastName, QStringLiteral("Last %1").arg(k));
        list.append(record);
    }
    s.fillStaffTable(list);
    // setItem() deletes the item that was there and takes over the new one. A cell whose item is
    // an ordinary QTableWidgetItem has to move with its row just as the dialog's own cells do.
    if (plainItem)
        staffs->setItem(4, 1, new QTableWidgetItem(cell(staffs, 4, 1)));
    // The expected result is made from the shown rows themselves, sorted as complete lines. A save
    // that left a single cell behind would produce a line that is not in this list.
    QStringList expected = rowsOf(staffs);
    // By group, then by id.
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        const QStringList x = a.split(QLatin1Char('|')), y = b.split(QLatin1Char('|'));
        // Column 3 is the group and column 2 the ID. The IDs are all different, so no two rows tie
        // and the order is fully determined.
        return std::make_pair(x.at(3), x.at(2)) < std::make_pair(y.at(3), y.at(2));
    });
    // Guards the test itself: if the rows were already sorted, the check after the save would
    // prove nothing.
    QVERIFY(expected != rowsOf(staffs));
    kvChild<QToolButton>(&s, "btn_staffSave")->click();
    QCOMPARE(rowsOf(staffs), expected);
    // The table now equals what was stored, so closing would have nothing to ask about.
    QCOMPARE(s.unsavedKinds(), QVector<RecordKind>());
}

void TestSettingsDialog::shiftAddSaveTwelveHour()
{
    writeSetting(SettingKeys::Use24h, false);
    Settings s(getDatabase());
    auto *shifts = tableOf(s, "shiftTable");
    QCOMPARE(cell(shifts, 1, 3), QStringLiteral("11:00 PM"));
    setCell(shifts, 2, 0, QStringLiteral("Eve")); // a name the stored selections can hold
    kvChild<QToolButton>(&s, "btn_shiftAdd")->click();
    // A new shift starts with a name and two times that are already valid, so its length can be
    // worked out at once: 08:00 AM to 12:00 PM is 04:00.
    QCOMPARE(rowsOf(shifts).last(), QStringLiteral("Shift||08:00 AM|12:00 PM|04:00"));
    {
        // Start and end are committed one after the other, and each commit works out the length
        // again. The final shift runs over midnight: 08:00 PM to 04:00 AM gives 08:00 and not a
        // negative span.
        CellEditor start(shifts, 3, 2);
        start.as<QTimeEdit>()->setTime(QTime(20, 0));
        start.commit();
        CellEditor end(shifts, 3, 3);
        end.as<QTimeEdit>()->setTime(QTime(4, 0));
        end.commit();
    }
    QCOMPARE(rowsOf(shifts).last(), QStringLiteral("Shift||08:00 PM|04:00 AM|08:00"));
    kvChild<QToolButton>(&s, "btn_shiftSave")->click();
    // The store keeps the 24-hour form whatever the table shows. The rows come out by start time,
    // so 20:00 is last even though its end, 04:00, is the earliest.
    QCOMPARE(stored(RecordKind::Shift, kShiftKeys),
             (QStringList{"Day|08:00|16:00", "Late|16:00|23:00", "Eve|18:00|22:00", "Shift|20:00|04:00"}));
    QCOMPARE(rowsOf(shifts).last(), QStringLiteral("Shift||08:00 PM|04:00 AM|08:00"));
}

void TestSettingsDialog::permanentScheduleAddSave()
{
    Settings s(getDatabase());
    auto *schedules = tableOf(s, "permanentScheduleTable");
    kvChild<QToolButton>(&s, "btn_permanentScheduleAdd")->click();
    QCOMPARE(rowsOf(schedules).last(), QStringLiteral("<None>|||"));
    // Add must append a record along with the row. Without it the schedule cell of the new row
    // would have no place to keep its need.
    QCOMPARE(s.permanentSchedules.size(), 4);
    QCOMPARE(s.permanentSchedules.last().getValue(Keys::InfoType), QStringLiteral("permanentschedule"));
    setCell(schedules, 3, 0, QStringLiteral("Omega"));
    setCell(schedules, 3, 1, QStringLiteral("Day"));
    Dialogs dialogs;
    dialogs.answers[QStringLiteral("WorkDateAssign")] = [](QDialog &dialog) {
        return acceptWith(dialog, [&] { setCounts(static_cast<WorkDateAssign &>(dialog), {2, 2, 2, 2, 2, 0, 1}); });
    };
    // The dialog answers are set up above because making this editor already runs the dialog.
    // There is no widget to commit; the chosen counts are in the cell when the constructor
    // returns.
    CellEditor schedule(schedules, 3, 3);
    QVERIFY(!schedule.widget);
    QCOMPARE(cell(schedules, 3, 3), QStringLiteral("2;2;2;2;2;0;1"));
    // Night's Watch/Eve moves before Alpha/Late when its group is renamed.
    setCell(schedules, 2, 0, QStringLiteral("Alpha"));
    kvChild<QToolButton>(&s, "btn_permanentScheduleSave")->click();
    // Rows are grouped by group name, but the shifts within a group are not in the order of their
    // names: "Late" stays before "Eve's; DROP". The new need is stored in its XML form, while the
    // older rows keep the bare counts they had.
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys),
             (QStringList{"Alpha|Day|1;1;1;1;1;1;1", "Alpha|Late|1;1;1;1;1;0;0", "Alpha|Eve's; DROP|1;1;1;1;1;1;1",
                          QStringLiteral("Omega|Day|") + need({{"t", "0"}, {"stn", "2;2;2;2;2;0;1"}})}));
    QCOMPARE(rowsOf(schedules, 2), (QStringList{"Alpha|Day", "Alpha|Late", "Alpha|Eve's; DROP", "Omega|Day"}));
    QCOMPARE(s.permanentSchedules.size(), 4);
    // The group and shift were typed into cells, and after the save the record in the same place
    // holds them too.
    QCOMPARE(s.permanentSchedules.at(3).getValue(Keys::ShiftName), QStringLiteral("Day"));
}

void TestSettingsDialog::removeCurrentRowOnly()
{
    Settings s(getDatabase());
    auto *groups = tableOf(s, "groupTable");
    // Leaves the table without a current cell. Remove then has no row to work on and must do
    // nothing, rather than take the first or last one.
    groups->setCurrentCell(-1, -1);
    kvChild<QToolButton>(&s, "btn_groupDelete")->click();
    QCOMPARE(groups->rowCount(), 3);

    auto *schedules = tableOf(s, "permanentScheduleTable");
    schedules->setCurrentCell(1, 0);
    kvChild<QToolButton>(&s, "btn_permanentScheduleDelete")->click();
    // The row and its record have to go together. If the row alone were removed, each row below it
    // would be paired with the record of the row above.
    QCOMPARE(rowsOf(schedules, 2), (QStringList{"Alpha|Day", "Night's Watch|Eve's; DROP"}));
    QCOMPARE(cached(s.permanentSchedules, Keys::ShiftName), (QStringList{"Day", "Eve's; DROP"}));
    // Nothing is stored before Save.
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys).size(), 3);
    kvChild<QToolButton>(&s, "btn_permanentScheduleSave")->click();
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys),
             (QStringList{"Alpha|Day|1;1;1;1;1;1;1", "Night's Watch|Eve's; DROP|1;1;1;1;1;1;1"}));
}

void TestSettingsDialog::saveRefusedKeepsEverything()
{
    Settings s(getDatabase());
    auto *groups = tableOf(s, "groupTable");
    // Renaming Omega gives two groups called Alpha. The dialog has no message of its own for this;
    // the store refuses it, so the text starts with the general line.
    setCell(groups, 2, 0, QStringLiteral("Alpha"));
    PromptRecorder prompts;
    kvChild<QToolButton>(&s, "btn_groupSave")->click();
    QCOMPARE(prompts.entries.size(), 1);
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    const QString text = prompts.lastText();
    // The length check makes sure that a reason follows the line break and the user does not see
    // the bare heading.
    QVERIFY2(text.startsWith(kSaveFailed + QLatin1Char('\n')) && text.size() > kSaveFailed.size() + 1,
             qPrintable(text));
    // A refused save is all or nothing: the database and the list in memory stay as they were,
    // while the table keeps the user's edit so that it can be corrected.
    QCOMPARE(stored(RecordKind::Group, kGroupKeys), (QStringList{"Alpha|A|", "Night's Watch|N'|", "Omega|O|"}));
    QCOMPARE(cached(getDatabase().groups, Keys::Name), (QStringList{"Alpha", "Night's Watch", "Omega"}));
    QCOMPARE(rowsOf(groups), (QStringList{"Alpha|A|", "Night's Watch|N'|", "Alpha|O|"}));
}

void TestSettingsDialog::permanentScheduleRefusedStaysPaired()
{
    Settings s(getDatabase());
    auto *schedules = tableOf(s, "permanentScheduleTable");
    kvChild<QToolButton>(&s, "btn_permanentScheduleAdd")->click();
    setCell(schedules, 3, 0, QStringLiteral("Alpha"));
    setCell(schedules, 3, 1, QStringLiteral("Day"));
    // Puts the need straight into the record, so the dialog need not run. The new row repeats
    // Alpha and Day, which the first row already uses, and the save is refused.
    s.permanentSchedules[3].setValue(Keys::DayStaffNum, QStringLiteral("5;5;5;5;5;5;5"));
    PromptRecorder prompts;
    kvChild<QToolButton>(&s, "btn_permanentScheduleSave")->click();
    QCOMPARE(prompts.entries.size(), 1);
    QVERIFY(prompts.lastText().startsWith(kSaveFailed));
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys).size(), 3);
    QCOMPARE(getDatabase().permanentSchedules.size(), 3);
    QCOMPARE(schedules->rowCount(), 4);

    // Changing the group removes the clash, and the same row is saved. The need "5;5;5;5;5;5;5"
    // arrives under Omega, which shows that the refused attempt left each row paired with its own
    // record. The prompt count stays at one because the second save has nothing to report.
    setCell(schedules, 3, 0, QStringLiteral("Omega"));
    kvChild<QToolButton>(&s, "btn_permanentScheduleSave")->click();
    QCOMPARE(prompts.entries.size(), 1);
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys),
             (QStringList{"Alpha|Day|1;1;1;1;1;1;1", "Alpha|Late|1;1;1;1;1;0;0",
                          "Night's Watch|Eve's; DROP|1;1;1;1;1;1;1", "Omega|Day|5;5;5;5;5;5;5"}));
}

void TestSettingsDialog::separatorsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Messages count rows from 1, so row index 2 is called "Row 3".
    QTest::newRow("id with ;") << "staffTable" << 2 << 2 << "a;b"
                               << "Row 3: the ID \"a;b\" may contain neither \";\" nor a line break.";
    QTest::newRow("id with line break") << "staffTable" << 0 << 2 << "a\nb"
                                        << "Row 1: the ID \"a\nb\" may contain neither \";\" nor a line break.";
    // This is the name the fixture already stores in that row. The check looks at all rows being
    // saved and not just at the ones that were changed, so other tests that save the shifts rename
    // this one first.
    QTest::newRow("shift name with ;") << "shiftTable" << 2 << 0 << "Eve's; DROP"
                                       << "Row 3: the name \"Eve's; DROP\" may contain neither \";\" nor a line "
                                          "break.";
}

void TestSettingsDialog::separatorsRefused()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, message);
    Settings s(getDatabase());
    auto *t = tableOf(s, qPrintable(table));
    setCell(t, row, column, value);
    const RecordKind kind = table == QLatin1String("staffTable") ? RecordKind::Staff : RecordKind::Shift;
    const QStringList keys = kind == RecordKind::Staff ? kStaffKeys : kShiftKeys;
    const QStringList before = stored(kind, keys);
    PromptRecorder prompts;
    kvChild<QToolButton>(&s, kind == RecordKind::Staff ? "btn_staffSave" : "btn_shiftSave")->click();
    QCOMPARE(prompts.texts(), QStringList{message});
    QCOMPARE(stored(kind, keys), before);
    QCOMPARE(cell(t, row, column), value);
    // The refused row becomes the current one, so the user sees which line the message means.
    QCOMPARE(t->currentRow(), row);
}

void TestSettingsDialog::customerModeOrder()
{
    writeSetting(SettingKeys::EmployeeLockSchedule, true);
    Settings s(getDatabase());
    auto *shifts = tableOf(s, "shiftTable");
    setCell(shifts, 2, 0, QStringLiteral("Eve"));
    setCell(shifts, 0, 1, QStringLiteral("Z"));
    kvChild<QToolButton>(&s, "btn_shiftSave")->click();
    // In customer mode the shifts are ordered by the second column and not by start time: E', L,
    // Z. By start time "Day" would still be first.
    QCOMPARE(rowsOf(shifts, 2), (QStringList{"Eve|E'", "Late|L", "Day|Z"}));

    auto *schedules = tableOf(s, "permanentScheduleTable");
    setCell(schedules, 0, 0, QStringLiteral("Omega"));
    setCell(schedules, 1, 2, QStringLiteral("a2"));
    kvChild<QToolButton>(&s, "btn_permanentScheduleSave")->click();
    // Customers keep the order of the rows.
    QCOMPARE(rowsOf(schedules, 3),
             (QStringList{"Omega|Day|<None>", "Alpha|Late|a2", "Night's Watch|Eve's; DROP|<None>"}));
    // An order by group name would put Omega last, so the stored rows show that the order of the
    // table was kept. The text for no employee is stored as an empty field.
    QCOMPARE(stored(RecordKind::PermanentSchedule, {Keys::GroupName, Keys::EmployeeName}),
             (QStringList{"Omega|", "Alpha|a2", "Night's Watch|"}));
}

void TestSettingsDialog::ownFillingFiresNoChange()
{
    Settings s(getDatabase());
    // The spies are attached after the constructor, so the first filling is not counted; the calls
    // below repeat every kind of filling. A handler of this signal could not tell rows set by the
    // program from a user's edit if filling fired it.
    QSignalSpy staffChanges(s.staffTable, &QTableWidget::itemChanged);
    QSignalSpy shiftChanges(s.shiftTable, &QTableWidget::itemChanged);
    QSignalSpy scheduleChanges(s.permanentScheduleTable, &QTableWidget::itemChanged);
    s.loadStaffTable();
    s.fillStaffTable({Fixture::staff(QStringLiteral("q1"), QStringLiteral("Alpha"))});
    s.loadShiftTable(true);
    s.loadShiftTable(false);
    s.ck_use24hour->click();
    s.loadPermanentScheduleTable();
    QCOMPARE(staffChanges.count() + shiftChanges.count() + scheduleChanges.count(), 0);
    // The user's edits do reach the tables' change signal.
    setCell(s.staffTable, 0, 0, QStringLiteral("Q"));
    // Shows that the signals are switched on again afterwards. Without this check, a table left
    // silent for good would pass the count of zero above.
    QCOMPARE(staffChanges.count(), 1);
}

void TestSettingsDialog::shiftTableFromDatabase()
{
    Settings s(getDatabase());
    QVERIFY(getDatabase().db.transaction());
    QSqlQuery query(getDatabase().db);
    // Changes the database behind the store's back, so the list in memory still holds the old
    // time. That difference lets the next lines tell where the table was filled from.
    QVERIFY(query.exec(QStringLiteral("UPDATE t_shiftinfo SET starttm = '09:00' WHERE name = 'Day'")));
    QVERIFY(getDatabase().db.commit());
    s.loadShiftTable(true);
    // With true the table is filled from the list in memory, which still has 08:00.
    QCOMPARE(cell(s.shiftTable, 0, 2), QStringLiteral("08:00"));
    s.loadShiftTable(false);
    // With false the shifts are read from the database again. The length follows the new start,
    // 09:00 to 16:00 being 07:00, and the list in memory is brought up to date as well.
    QCOMPARE(rowsOf(s.shiftTable).first(), QStringLiteral("Day|D|09:00|16:00|07:00"));
    QCOMPARE(cached(getDatabase().shifts, Keys::StartTime).first(), QStringLiteral("09:00"));
}

// A CSV import stores the times as the file has them, in the 12-hour form too; the Length
// column reads both forms, as the store's hours and the work-hours reports do (the report
// data's test checks those on the same times).
void TestSettingsDialog::shiftLengthInEitherForm_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("length"); // the Length column
    QTest::newRow("24-hour day") << "08:00"
                                 << "16:30"
                                 << "08:30";
    QTest::newRow("12-hour day") << "08:00 AM"
                                 << "08:00 PM"
                                 << "12:00";
    // An end earlier than the start belongs to the next day: 22:00 to 06:00 is 8 hours.
    QTest::newRow("12-hour night") << "10:00 PM"
                                   << "06:00 AM"
                                   << "08:00";
    // 12:00 PM is noon and 12:00 AM is midnight. Reading both simply as 12 would give a length of
    // 00:00.
    QTest::newRow("12-hour noon to midnight") << "12:00 PM"
                                              << "12:00 AM"
                                              << "12:00";
    QTest::newRow("24-hour start, 12-hour end") << "07:30"
                                                << "04:00 PM"
                                                << "08:30";
    // Each time is read by its own form, so one shift may mix the two: 23:00 to 07:00 gives 08:00.
    QTest::newRow("12-hour start, 24-hour end") << "11:00 PM"
                                                << "07:00"
                                                << "08:00";
    // Times that cannot be read give a length of 00:00 rather than a guess.
    QTest::newRow("lower-case am and pm are no times") << "08:00 am"
                                                       << "04:00 pm"
                                                       << "00:00";
}

void TestSettingsDialog::shiftLengthInEitherForm()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, length);
    // Saving a list replaces all stored shifts, so the table has this single row.
    QVERIFY(getDatabase().saveShiftInfo({Fixture::shift(QStringLiteral("Flex"), QStringLiteral("F"), start, end)}));

    Settings dialog(getDatabase());
    auto *shifts = dialog.findChild<QTableWidget *>(QStringLiteral("shiftTable"));
    QVERIFY(shifts);
    QCOMPARE(shifts->rowCount(), 1);
    QCOMPARE(shifts->item(0, 4)->text(), length);
}

void TestSettingsDialog::scheduleCellWithoutRecord()
{
    // A row whose record is missing opens nothing and changes nothing.
    Settings s(getDatabase());
    // Leaves three rows with two records. The last row now points past the end of the list, so the
    // delegate has to check the range before it looks up the need.
    s.permanentSchedules.removeLast();
    Dialogs dialogs;
    CellEditor editor(s.permanentScheduleTable, 2, 3);
    QVERIFY(!editor.widget);
    QVERIFY(dialogs.seen.isEmpty());
    QCOMPARE(cell(s.permanentScheduleTable, 2, 3), QStringLiteral("1;1;1;1;1;1;1"));
}

void TestSettingsDialog::use24hConvertsInPlace()
{
    Settings s(getDatabase());
    auto *shifts = tableOf(s, "shiftTable");
    setCell(shifts, 0, 0, QStringLiteral("Early"));
    // Two edits that are not saved yet. A toggle that filled the table from the store again would
    // lose them; they have to survive in both directions.
    setCell(shifts, 1, 2, QStringLiteral("17:30"));
    s.ck_use24hour->click();
    // The edited start is converted like the stored times, 17:30 becoming 05:30 PM. The length
    // stays at 07:00 because setCell() changes one cell, and it is the commit of a time editor
    // that works the length out again.
    QCOMPARE(rowsOf(shifts), (QStringList{"Early|D|08:00 AM|04:00 PM|08:00", "Late|L|05:30 PM|11:00 PM|07:00",
                                          "Eve's; DROP|E'|06:00 PM|10:00 PM|04:00"}));
    s.ck_use24hour->click();
    QCOMPARE(rowsOf(shifts, 4),
             (QStringList{"Early|D|08:00|16:00", "Late|L|17:30|23:00", "Eve's; DROP|E'|18:00|22:00"}));
    // Nothing was stored by the toggling.
    QCOMPARE(stored(RecordKind::Shift, kShiftKeys).first(), QStringLiteral("Day|08:00|16:00"));
}

void TestSettingsDialog::unreadableTimesKept()
{
    // "8:00" lacks the leading zero and "20:00:00" has seconds, so neither matches the two-digit
    // hour and minute form. The second shift is an ordinary one for comparison.
    QVERIFY(getDatabase().saveShiftInfo(
        {Fixture::shift(QStringLiteral("Odd"), QStringLiteral("O"), QStringLiteral("8:00"), QStringLiteral("20:00:00")),
         Fixture::shift(QStringLiteral("Day"), QStringLiteral("D"), QStringLiteral("06:00"),
                        QStringLiteral("14:00"))}));
    writeSetting(SettingKeys::Use24h, false);
    Settings s(getDatabase());
    auto *shifts = tableOf(s, "shiftTable");
    // Unreadable times are shown as they are stored and give a length of 00:00, while the readable
    // ones in the next row are converted.
    QCOMPARE(rowsOf(shifts), (QStringList{"Odd|O|8:00|20:00:00|00:00", "Day|D|06:00 AM|02:00 PM|08:00"}));
    s.ck_use24hour->click();
    QCOMPARE(rowsOf(shifts, 4), (QStringList{"Odd|O|8:00|20:00:00", "Day|D|06:00|14:00"}));
    setCell(shifts, 0, 1, QStringLiteral("OD"));
    kvChild<QToolButton>(&s, "btn_shiftSave")->click();
    // An edit in another cell must not alter the odd times on their way back into the store. The
    // order goes by the text of the start time, where "06:00" comes before "8:00", so the rows
    // change places.
    QCOMPARE(stored(RecordKind::Shift, kShiftKeys), (QStringList{"Day|06:00|14:00", "Odd|8:00|20:00:00"}));
}

// ---- Closing ----

void TestSettingsDialog::unsavedCloseAsks_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("named"); // empty: no question
    QTest::newRow("nothing") << "nothing"
                             << "";
    QTest::newRow("saved edit") << "saved edit"
                                << "";
    QTest::newRow("same text again") << "same text"
                                     << "";
    QTest::newRow("toggled 24h") << "toggle"
                                 << "";
    QTest::newRow("group cell") << "group"
                                << "Groups";
    QTest::newRow("employee removed") << "staff"
                                      << "Employees";
    QTest::newRow("shift added") << "shift"
                                 << "Shifts";
    QTest::newRow("schedule need") << "schedule"
                                   << "Permanent Schedules";
    // Several changed tables are named in one question, separated by commas, instead of one
    // question each.
    QTest::newRow("two tables") << "two"
                                << "Groups, Employees";
    QTest::newRow("holiday added") << "holiday"
                                   << "Permanent holidays";
    // What counts is the difference between the dialog's list and the store. Once the same
    // holidays have been stored by other means, there is nothing left to lose and no question.
    QTest::newRow("holiday stored meanwhile") << "holiday saved"
                                              << "";
    QTest::newRow("vacation and lock added") << "vacation lock"
                                             << "Vacations of employee, Lock employee work date";
}

void TestSettingsDialog::unsavedCloseAsks()
{
    QFETCH(QString, edit);
    QFETCH(QString, named);
    Settings s(getDatabase());
    // Shown without an event loop, so that isVisible() can tell afterwards whether reject() closed
    // the dialog or left it open.
    s.show();
    if (edit == QLatin1String("saved edit")) {
        setCell(tableOf(s, "groupTable"), 0, 2, QStringLiteral("note"));
        kvChild<QToolButton>(&s, "btn_groupSave")->click();
    } else if (edit == QLatin1String("same text")) {
        setCell(tableOf(s, "groupTable"), 0, 0, QStringLiteral("Alpha"));
    } else if (edit == QLatin1String("toggle")) {
        s.ck_use24hour->click();
    } else if (edit == QLatin1String("group") || edit == QLatin1String("two")) {
        setCell(tableOf(s, "groupTable"), 0, 1, QStringLiteral("AA"));
    }
    // Starts a second chain on purpose: the case "two" has already edited a group above and also
    // removes an employee here.
    if (edit == QLatin1String("staff") || edit == QLatin1String("two")) {
        tableOf(s, "staffTable")->setCurrentCell(0, 0);
        kvChild<QToolButton>(&s, "btn_staffDelete")->click();
    } else if (edit == QLatin1String("shift")) {
        kvChild<QToolButton>(&s, "btn_shiftAdd")->click();
    } else if (edit == QLatin1String("schedule")) {
        // The need is changed in the record and no cell is touched, so a check based on the
        // table's change signal would miss it. Comparing the records finds it.
        s.permanentSchedules[0].setValue(Keys::DayStaffNum, QStringLiteral("2;2;2;2;2;2;2"));
    } else if (edit.startsWith(QLatin1String("holiday"))) {
        s.holidays.append(Fixture::holiday(QStringLiteral("Fair"), QStringLiteral("2024-05-01")));
        if (edit == QLatin1String("holiday saved"))
            QVERIFY(getDatabase().saveHolidayInfo(s.holidays));
    } else if (edit == QLatin1String("vacation lock")) {
        // One employee and one date are enough for a vacation as well as for a lock, so the same
        // record goes into both lists.
        InfoMap away;
        away.setValue(Keys::StaffIds, QStringLiteral("a1"));
        away.setValue(Keys::Date, QStringLiteral("2024-03-12"));
        s.vacations.append(away);
        s.locks.append(away);
    }

    PromptRecorder prompts;
    // Answers the first question with No. In the rows without a name no question is asked and this
    // answer is never used.
    prompts.queueAnswer(Prompt::No);
    s.reject();
    if (named.isEmpty()) {
        QVERIFY(prompts.entries.isEmpty());
        QVERIFY(!s.isVisible());
        return;
    }
    QCOMPARE(prompts.texts(),
             QStringList{QStringLiteral("These changes are not saved: %1.\nClose and discard them?").arg(named)});
    QCOMPARE(prompts.entries.first().buttons, Prompt::Yes | Prompt::No);
    // No is the default, so pressing Enter without reading keeps the dialog and the edits.
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::No);
    QVERIFY(s.isVisible());
    // The refused close changed nothing, so the second attempt asks again, and Yes lets it close.
    prompts.queueAnswer(Prompt::Yes);
    s.reject();
    QVERIFY(!s.isVisible());
    QCOMPARE(s.result(), int(QDialog::Rejected));
}

void TestSettingsDialog::unsavedCloseThroughWindow()
{
    ZentorraMain w(getDatabase());
    PromptRecorder prompts;
    bool stayedOpen = false;
    Dialogs dialogs;
    dialogs.answers[QStringLiteral("Settings")] = [&](QDialog &dialog) {
        // The hook takes the place of the normal run of the dialog, which would have shown it. It
        // must be visible for the check whether the first close was held back.
        dialog.show();
        kvChild<QSpinBox>(&dialog, "ed_cycleDays")->setValue(12);
        auto *groups = kvChild<QTableWidget>(&dialog, "groupTable");
        // One change to an option and one to a table, since closing treats them differently: the
        // first is kept, the second discarded.
        groups->model()->setData(groups->model()->index(0, 1), QStringLiteral("AA"));
        prompts.queueAnswer(Prompt::No);
        dialog.reject();
        stayedOpen = dialog.isVisible();
        prompts.queueAnswer(Prompt::Yes);
        dialog.reject();
        return dialog.result();
    };
    kvChild<QAction>(&w, "actionOptions_Settings")->trigger();
    QVERIFY(stayedOpen);
    QCOMPARE(prompts.entries.size(), 2);
    // Discarding the table edits does not discard the options. The new cycle of 12 days is in the
    // file, and the window has already rebuilt its dates from it.
    QCOMPARE(option("cycle days").toInt(), 12);
    QCOMPARE(w.cycleDates().size(), 12);
    QCOMPARE(stored(RecordKind::Group, kGroupKeys).first(), QStringLiteral("Alpha|A|"));
}

// ---- Cell editors ----

void TestSettingsDialog::choiceLists_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("group"); // set into column 0 first when not empty
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    // The choices are the stored groups in their order, with the text for no group in front.
    const QStringList groups{"<None>", "Alpha", "Night's Watch", "Omega"};
    QTest::newRow("employee's group") << "staffTable" << 1 << 3 << "" << groups << 1;
    QTest::newRow("employee without group") << "staffTable" << 6 << 3 << "" << groups << 0;
    QTest::newRow("schedule's group") << "permanentScheduleTable" << 2 << 0 << "" << groups << 2;
    // A schedule's shift list has no entry for none, and it follows the order of the stored shifts
    // rather than their names.
    QTest::newRow("shifts, no <None>") << "permanentScheduleTable" << 1 << 1 << ""
                                       << QStringList{"Day", "Late", "Eve's; DROP"} << 1;
    // The employee choices depend on the group in column 0 of the same row: Alpha in row 0 offers
    // a1, a2 and a3.
    QTest::newRow("employees of the group")
        << "permanentScheduleTable" << 0 << 2 << "" << QStringList{"<None>", "a1", "a2", "a3"} << 0;
    QTest::newRow("group with apostrophe")
        << "permanentScheduleTable" << 2 << 2 << "" << QStringList{"<None>", "n1", "n2"} << 0;
    QTest::newRow("employees without group")
        << "permanentScheduleTable" << 0 << 2 << "<None>" << QStringList{"<None>", "x1"} << 0;
    // The employees are looked up by group in the store. A name that exists just in the cell
    // matches nobody, so the entry for no employee is the whole list.
    QTest::newRow("unsaved group lists nobody")
        << "permanentScheduleTable" << 0 << 2 << "Group X" << QStringList{"<None>"} << 0;
}

void TestSettingsDialog::choiceLists()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, group);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    Settings s(getDatabase());
    // A group that is only in the table is not offered.
    kvChild<QToolButton>(&s, "btn_groupAdd")->click();
    auto *t = tableOf(s, qPrintable(table));
    if (!group.isEmpty())
        setCell(t, row, 0, group);
    // Made after the group was changed, because the list of employees has to follow the group the
    // row has at this moment.
    CellEditor editor(t, row, column);
    auto *combo = editor.as<QComboBox>();
    QVERIFY(combo);
    QCOMPARE(comboItems(combo), items);
    QCOMPARE(combo->currentIndex(), selected);
    // Takes the last entry, so that in nearly all rows the commit has to change the cell.
    combo->setCurrentIndex(items.size() - 1);
    editor.commit();
    QCOMPARE(cell(t, row, column), items.last());
}

void TestSettingsDialog::choiceKeepsValueNotListed_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("removed group") << "staffTable" << 3 << "Gone";
    // The stored group is "Alpha". The lookup respects case, so "alpha" counts as not listed and
    // is not silently turned into the other spelling.
    QTest::newRow("group in other case") << "permanentScheduleTable" << 0 << "alpha";
    QTest::newRow("removed shift") << "permanentScheduleTable" << 1 << "Night";
    QTest::newRow("new row's empty shift") << "permanentScheduleTable" << 1 << "";
    // o1 exists but belongs to Omega, while row 0 is a schedule of Alpha, so the list for that row
    // does not contain it.
    QTest::newRow("designated employee elsewhere") << "permanentScheduleTable" << 2 << "o1";
}

void TestSettingsDialog::choiceKeepsValueNotListed()
{
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(QString, value);
    Settings s(getDatabase());
    auto *t = tableOf(s, qPrintable(table));
    setCell(t, 0, column, value);
    CellEditor editor(t, 0, column);
    // Without a match the box shows no choice. If it fell back to its first entry, opening an
    // editor and leaving it again would overwrite the value with <None> or with some shift.
    QCOMPARE(editor.as<QComboBox>()->currentIndex(), -1);
    editor.commit();
    QCOMPARE(cell(t, 0, column), value);
}

void TestSettingsDialog::timeEditors_data()
{
    QTest::addColumn<bool>("use24h");
    QTest::addColumn<int>("column");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("row"); // the Late row after the commit
    // Changing the start keeps the end and works out the length: 22:00 to 23:00 is 01:00.
    QTest::newRow("start across midnight") << true << 2 << QTime(22, 0) << "hh:mm"
                                           << "22:00|23:00|01:00";
    QTest::newRow("end across midnight") << true << 3 << QTime(6, 0) << "hh:mm"
                                         << "16:00|06:00|14:00";
    // The length is the one column that moves another time: the start stays at 16:00, and ten
    // hours later is 02:00 on the next day.
    QTest::newRow("length moves the end") << true << 4 << QTime(10, 0) << "hh:mm"
                                          << "16:00|02:00|10:00";
    // Equal times mean a length of zero, not a full day of 24 hours.
    QTest::newRow("end equals start") << true << 3 << QTime(16, 0) << "hh:mm"
                                      << "16:00|16:00|00:00";
    QTest::newRow("12h start") << false << 2 << QTime(20, 0) << "hh:mm A"
                               << "08:00 PM|11:00 PM|03:00";
    // The length keeps the plain "hh:mm" format even in 12-hour mode, as it is a duration and not
    // a time of day. 16:00 plus 09:30 is 01:30 on the next day.
    QTest::newRow("12h length") << false << 4 << QTime(9, 30) << "hh:mm"
                                << "04:00 PM|01:30 AM|09:30";
}

void TestSettingsDialog::timeEditors()
{
    QFETCH(bool, use24h);
    QFETCH(int, column);
    QFETCH(QTime, time);
    QFETCH(QString, format);
    QFETCH(QString, row);
    writeSetting(SettingKeys::Use24h, use24h);
    Settings s(getDatabase());
    auto *shifts = tableOf(s, "shiftTable");
    CellEditor editor(shifts, 1, column);
    auto *edit = editor.as<QTimeEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->displayFormat(), format);
    // Indexed by column; the first two entries stand for name and abbreviation, which have no time
    // editor. The others are the times of the "Late" shift, whichever form the cells show them in.
    const QTime shown[] = {QTime(), QTime(), QTime(16, 0), QTime(23, 0), QTime(7, 0)};
    QCOMPARE(edit->time(), shown[column]);
    edit->setTime(time);
    editor.commit();
    QCOMPARE(QStringList({cell(shifts, 1, 2), cell(shifts, 1, 3), cell(shifts, 1, 4)}).join(QLatin1Char('|')), row);
}

void TestSettingsDialog::timeEditorUntouchedKeepsText()
{
    Settings s(getDatabase());
    auto *shifts = tableOf(s, "shiftTable");
    setCell(shifts, 0, 2, QStringLiteral("8:00"));
    {
        CellEditor editor(shifts, 0, 2);
        // "8:00" cannot be read in the two-digit form, so the editor falls back to midnight.
        // Committing that unseen would replace the user's text with 00:00, which is why an
        // unchanged editor must leave the cell alone.
        QCOMPARE(editor.as<QTimeEdit>()->time(), QTime(0, 0));
        editor.commit();
    }
    QCOMPARE(cell(shifts, 0, 2), QStringLiteral("8:00"));
    QCOMPARE(cell(shifts, 0, 4), QStringLiteral("08:00")); // the stored length, unchanged
    CellEditor editor(shifts, 0, 2);
    // Once the time is really changed it is written in the proper form, and the length follows:
    // 09:00 to 16:00 is 07:00.
    editor.as<QTimeEdit>()->setTime(QTime(9, 0));
    editor.commit();
    QCOMPARE(cell(shifts, 0, 2), QStringLiteral("09:00"));
    QCOMPARE(cell(shifts, 0, 4), QStringLiteral("07:00"));
}

void TestSettingsDialog::plainEditors()
{
    Settings s(getDatabase());
    // Column 3 is left out because it holds the group, whose editor is a list of choices.
    for (int column : {0, 1, 2, 4, 5}) {
        CellEditor editor(tableOf(s, "staffTable"), 0, column);
        QVERIFY2(editor.as<QLineEdit>(), qPrintable(QString::number(column)));
    }
    CellEditor shiftName(tableOf(s, "shiftTable"), 0, 0);
    QVERIFY(shiftName.as<QLineEdit>());
}

void TestSettingsDialog::scheduleCellRunsDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestSettingsDialog::scheduleCellRunsDialog()
{
    QFETCH(bool, accept);
    Settings s(getDatabase());
    auto *schedules = tableOf(s, "permanentScheduleTable");
    QString shown;
    Dialogs dialogs;
    dialogs.answers[QStringLiteral("WorkDateAssign")] = [&](QDialog &dialog) {
        auto &assign = static_cast<WorkDateAssign &>(dialog);
        // Read before anything is changed: the dialog has to open with the need of the row that is
        // being edited.
        shown = assign.getDayCounts();
        if (!accept)
            return int(QDialog::Rejected);
        // Chooses the date pattern on the second tab. The first box of each row stands for number
        // 1, so the result has week "1" and weekday "1".
        return acceptWith(dialog, [&] {
            kvChild<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
            kvChild<QDateEdit>(&dialog, "dte_start")->setDate(QDate(2024, 4, 1));
            kvChild<QDateEdit>(&dialog, "dte_end")->setDate(QDate(2024, 6, 30));
            assign.weekChecks.at(0)->setChecked(true);
            assign.dayWeekChecks.at(0)->setChecked(true);
        });
    };
    CellEditor editor(schedules, 1, 3);
    QVERIFY(!editor.widget);
    QCOMPARE(dialogs.seen, QStringList{QStringLiteral("WorkDateAssign")});
    QCOMPARE(shown, QStringLiteral("1;1;1;1;1;0;0"));
    // After a cancel both places must be unchanged, the text in the cell and the need in the
    // record.
    if (!accept) {
        QCOMPARE(cell(schedules, 1, 3), QStringLiteral("1;1;1;1;1;0;0"));
        QCOMPARE(s.permanentSchedules.at(1).getValue(Keys::DayStaffNum), QStringLiteral("1;1;1;1;1;0;0"));
        return;
    }
    const QString value = need(
        {{"t", "1"}, {"sdt", "2024-04-01"}, {"edt", "2024-06-30"}, {"week", "1"}, {"dayweek", "1"}});
    // The record holds the XML that will be stored, the cell the readable text made from it.
    QCOMPARE(s.permanentSchedules.at(1).getValue(Keys::DayStaffNum), value);
    QCOMPARE(cell(schedules, 1, 3), QStringLiteral("From:2024-04-01 To:2024-06-30 Week:1 Day of week:1"));
    // Accepting the work date dialog changes the settings dialog alone; the database waits for
    // Save.
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys).at(1), QStringLiteral("Alpha|Late|1;1;1;1;1;0;0"));
    kvChild<QToolButton>(&s, "btn_permanentScheduleSave")->click();
    QCOMPARE(stored(RecordKind::PermanentSchedule, kScheduleKeys).at(1), QStringLiteral("Alpha|Late|") + value);
}

// ---- A new user's first plan ----

void TestSettingsDialog::newUserPlansFromWindow()
{
    ZentorraMain w(getDatabase());
    kvChild<QToolButton>(w.toolBar, "btn_bySchedule")->click();
    PromptRecorder prompts;
    Dialogs dialogs;
    // Counts the work date dialogs, as both schedules use the same answer: the first gets counts
    // for Monday to Friday, the second a date pattern.
    int patternDialogs = 0;
    dialogs.answers[QStringLiteral("WorkDateAssign")] = [&](QDialog &dialog) {
        auto &assign = static_cast<WorkDateAssign &>(dialog);
        if (patternDialogs++ == 0)
            return acceptWith(dialog, [&] { setCounts(assign, {1, 1, 1, 1, 1, 0, 0}); });
        return acceptWith(dialog, [&] {
            kvChild<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
            kvChild<QDateEdit>(&dialog, "dte_start")->setDate(QDate(2024, 3, 1));
            kvChild<QDateEdit>(&dialog, "dte_end")->setDate(QDate(2024, 3, 31));
            assign.weekChecks.at(2)->setChecked(true);    // 15th .. 21st
            assign.dayWeekChecks.at(5)->setChecked(true); // Saturday
        });
    };
    dialogs.answers[QStringLiteral("Settings")] = [&](QDialog &dialog) {
        dialog.show();
        auto click = [&](const char *name) { kvChild<QToolButton>(&dialog, name)->click(); };
        auto edit = [&](const char *table, int row, int column, const QString &text) {
            auto *t = kvChild<QTableWidget>(&dialog, table);
            t->model()->setData(t->model()->index(row, column), text);
        };
        // Works through the cell's own list, so it succeeds just when the entry is really offered.
        // An unknown text gives index -1, which leaves the cell unchanged and makes the later
        // checks fail.
        auto choose = [&](const char *table, int row, int column, const QString &text) {
            CellEditor editor(kvChild<QTableWidget>(&dialog, table), row, column);
            auto *combo = editor.as<QComboBox>();
            combo->setCurrentIndex(combo->findText(text));
            editor.commit();
        };
        auto *tabs = kvChild<QTabWidget>(&dialog, "tabWidget");
        // The order of the tabs matters. The lists offer what is stored and not what is merely
        // typed, so the group is saved before the employees choose it, and both group and shift
        // are saved before the schedules need them.
        tabs->setCurrentIndex(0);
        click("btn_groupAdd");
        edit("groupTable", 3, 0, QStringLiteral("Kitchen"));
        edit("groupTable", 3, 1, QStringLiteral("K"));
        click("btn_groupSave");

        tabs->setCurrentIndex(1);
        for (const QString &id : {QStringLiteral("k1"), QStringLiteral("k2")}) {
            click("btn_staffAdd");
            // Add always appends, so the new row is the last one whatever the plan already holds.
            const int row = kvChild<QTableWidget>(&dialog, "staffTable")->rowCount() - 1;
            edit("staffTable", row, 0, id.toUpper());
            edit("staffTable", row, 2, id);
            choose("staffTable", row, 3, QStringLiteral("Kitchen"));
        }
        click("btn_staffSave");

        tabs->setCurrentIndex(2);
        click("btn_shiftAdd");
        edit("shiftTable", 3, 0, QStringLiteral("Cook"));
        {
            CellEditor start(kvChild<QTableWidget>(&dialog, "shiftTable"), 3, 2);
            start.as<QTimeEdit>()->setTime(QTime(6, 0));
            start.commit();
            // The end is not entered at all: a start at 06:00 with a length of 08:00 makes it
            // 14:00.
            CellEditor length(kvChild<QTableWidget>(&dialog, "shiftTable"), 3, 4);
            length.as<QTimeEdit>()->setTime(QTime(8, 0));
            length.commit();
        }
        edit("shiftTable", 2, 0, QStringLiteral("Eve")); // the old name cannot be stored
        click("btn_shiftSave");

        tabs->setCurrentIndex(3);
        auto *schedules = kvChild<QTableWidget>(&dialog, "permanentScheduleTable");
        for (int i = 0; i < 2; ++i) {
            click("btn_permanentScheduleAdd");
            const int row = schedules->rowCount() - 1;
            choose("permanentScheduleTable", row, 0, QStringLiteral("Kitchen"));
            choose("permanentScheduleTable", row, 1, i == 0 ? QStringLiteral("Cook") : QStringLiteral("Late"));
            // Making the editor is what runs the work date dialog. The object is not used further,
            // and inside this loop its name hides the helper function need().
            CellEditor need(schedules, row, 3);
        }
        click("btn_permanentScheduleSave");
        // Everything was saved tab by tab, so this close must not ask anything; the check for no
        // prompts after the action relies on that.
        dialog.reject();
        return dialog.result();
    };
    kvChild<QAction>(&w, "actionGroup_Settings")->trigger();
    QVERIFY2(prompts.entries.isEmpty(), qPrintable(prompts.texts().join(QLatin1Char('/'))));
    QCOMPARE(patternDialogs, 2);
    // The new shift is first in the store because its start, 06:00, is the earliest.
    QCOMPARE(stored(RecordKind::Shift, kShiftKeys).first(), QStringLiteral("Cook|06:00|14:00"));

    // The window offers the new group and generates the week with its employees.
    QVERIFY(kvChild<QComboBox>(&w, "cmb_group")->findText(QStringLiteral("Kitchen")) > 0);
    prompts.queueAnswer(Prompt::Yes);
    // The action is looked up by its text. If none matched, nothing would be generated and the
    // list of rows below would stay empty and fail.
    for (QAction *action : w.toolBar->generationMenu()->actions()) {
        if (action->text() == QLatin1String("Auto Generate Schedule"))
            action->trigger();
    }
    QStringList kitchen;
    // A stored row reads date, group, shift and then the employees. The employees are reduced to
    // "k" or "-", so the test asks whether someone was assigned and does not depend on which of k1
    // and k2 was picked.
    for (const QString &row : Fixture::storedRows()) {
        if (row.section(QLatin1Char('|'), 1, 1) == QLatin1String("Kitchen"))
            kitchen << row.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + row.section(QLatin1Char('|'), 2, 2)
                           + QLatin1Char('|') + (row.section(QLatin1Char('|'), 3).isEmpty() ? "-" : "k");
    }
    // Cook on the weekdays of the cycle, Late on its Saturday of the third week (16 March).
    QCOMPARE(kitchen, (QStringList{"2024-03-11|Cook|k", "2024-03-12|Cook|k", "2024-03-13|Cook|k", "2024-03-14|Cook|k",
                                   "2024-03-15|Cook|k", "2024-03-16|Late|k"}));
    // And the table shows them.
    bool shown = false;
    // Any cell will do. Both spellings are searched because the table may show an employee by ID
    // or by first name, and the first names were entered as the IDs in capitals.
    for (int r = 0; r < w.scheduleTable->rowCount(); ++r) {
        for (int c = 0; c < w.scheduleTable->columnCount(); ++c) {
            const QTableWidgetItem *item = w.scheduleTable->item(r, c);
            if (item
                && (item->text().contains(QLatin1String("k1")) || item->text().contains(QLatin1String("K1"))
                    || item->text().contains(QLatin1String("k2")) || item->text().contains(QLatin1String("K2"))))
                shown = true;
        }
    }
    QVERIFY(shown);
}

// A new row left without its id or name could be stored, but no schedule
// cell could ever hold it: Save refuses it and names the row.
void TestSettingsDialog::emptyKeyRefusedAtSave_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("save");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    // The placeholder is filled with the number of the added row, which depends on how many rows
    // the plan already has in that table.
    QTest::newRow("employee without id") << "staffTable"
                                         << "btn_staffAdd"
                                         << "btn_staffSave" << 2 << "Row %1: the ID may not be empty.";
    QTest::newRow("shift without name") << "shiftTable"
                                        << "btn_shiftAdd"
                                        << "btn_shiftSave" << 0 << "Row %1: the name may not be empty.";
    QTest::newRow("group without name") << "groupTable"
                                        << "btn_groupAdd"
                                        << "btn_groupSave" << 0 << "Row %1: the name may not be empty.";
}

void TestSettingsDialog::emptyKeyRefusedAtSave()
{
    QFETCH(QString, table);
    QFETCH(QString, add);
    QFETCH(QString, save);
    QFETCH(int, column);
    QFETCH(QString, message);
    const RecordKind kind = table == QLatin1String("staffTable")   ? RecordKind::Staff
                            : table == QLatin1String("shiftTable") ? RecordKind::Shift
                                                                   : RecordKind::Group;
    const QStringList keys = kind == RecordKind::Staff   ? kStaffKeys
                             : kind == RecordKind::Shift ? kShiftKeys
                                                         : kGroupKeys;
    const QStringList before = stored(kind, keys);
    PromptRecorder prompts;
    Settings s(getDatabase());
    auto *t = kvChild<QTableWidget>(&s, table.toLatin1().constData());
    if (kind == RecordKind::Shift)
        setCell(t, 2, 0, QStringLiteral("Eve")); // the fixture's name with ";" would be refused first
    kvChild<QToolButton>(&s, add.toLatin1().constData())->click();
    const int row = t->rowCount() - 1;
    // New shifts and groups come with a name already filled in, so it has to be cleared; a new
    // employee's ID is empty from the start.
    setCell(t, row, column, QString());
    kvChild<QToolButton>(&s, save.toLatin1().constData())->click();
    QCOMPARE(prompts.texts(), QStringList{message.arg(row + 1)});
    QCOMPARE(stored(kind, keys), before);
    // The refused row stays in the table with whatever else was entered in it, ready to be
    // completed.
    QCOMPARE(t->rowCount(), row + 1);
    QCOMPARE(t->currentRow(), row);

    // Given an id or name, the same row is stored.
    setCell(t, row, column, QStringLiteral("new1"));
    kvChild<QToolButton>(&s, save.toLatin1().constData())->click();
    // Still the one message from the first attempt, so the second save passed without a new one.
    QCOMPARE(prompts.texts().size(), 1);
    QCOMPARE(stored(kind, keys).size(), before.size() + 1);
}

// Schedule cells find employees and shifts ignoring case, so two rows whose
// ids or names differ only in case would be one in every cell.
void TestSettingsDialog::keyDifferingOnlyInCaseRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("save");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The later row is the one refused, and the message also names the earlier row that holds the
    // key: the new employee is row 8 and a1 is row 1.
    QTest::newRow("employee A1 beside a1") << "staffTable"
                                           << "btn_staffAdd"
                                           << "btn_staffSave" << 2 << "A1"
                                           << "Row %1: the ID \"A1\" is already used in row 1.";
    // An exact repeat is caught by the same check and gets the same wording, instead of the
    // general message from the store that a repeated group name gets.
    QTest::newRow("employee a1 twice") << "staffTable"
                                       << "btn_staffAdd"
                                       << "btn_staffSave" << 2 << "a1"
                                       << "Row %1: the ID \"a1\" is already used in row 1.";
    QTest::newRow("shift DAY beside Day") << "shiftTable"
                                          << "btn_shiftAdd"
                                          << "btn_shiftSave" << 0 << "DAY"
                                          << "Row %1: the name \"DAY\" is already used in row 1.";
}

void TestSettingsDialog::keyDifferingOnlyInCaseRefused()
{
    QFETCH(QString, table);
    QFETCH(QString, add);
    QFETCH(QString, save);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const RecordKind kind = table == QLatin1String("staffTable") ? RecordKind::Staff : RecordKind::Shift;
    const QStringList keys = kind == RecordKind::Staff ? kStaffKeys : kShiftKeys;
    const QStringList before = stored(kind, keys);
    PromptRecorder prompts;
    Settings s(getDatabase());
    auto *t = kvChild<QTableWidget>(&s, table.toLatin1().constData());
    if (kind == RecordKind::Shift)
        setCell(t, 2, 0, QStringLiteral("Eve")); // the fixture's name with ";" would be refused first
    kvChild<QToolButton>(&s, add.toLatin1().constData())->click();
    const int row = t->rowCount() - 1;
    setCell(t, row, column, value);
    kvChild<QToolButton>(&s, save.toLatin1().constData())->click();
    QCOMPARE(prompts.texts(), QStringList{message.arg(row + 1)});
    QCOMPARE(stored(kind, keys), before);
    QCOMPARE(t->currentRow(), row);
}

// A table saved as it was opened holds the plan's rows, which another program
// may have stored with keys the dialog refuses: they are refused all the same,
// and rows it accepts are stored as they stand.
void TestSettingsDialog::uneditedRowsCheckedAsEdited_data()
{
    // A row number of -1 with an empty message marks the cases that are to be accepted.
    QTest::addColumn<bool>("groups");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("row");
    // The rows are compared in the order shown, so "A1" passes and the "a1" after it is refused;
    // "b2" plays no part.
    QTest::newRow("employees A1 and a1") << false << QStringList{"A1", "a1", "b2"}
                                         << "Row 2: the ID \"a1\" is already used in row 1." << 1;
    QTest::newRow("employee x;y") << false << QStringList{"a1", "x;y"}
                                  << "Row 2: the ID \"x;y\" may contain neither \";\" nor a line break." << 1;
    QTest::newRow("employee without id") << false << QStringList{"", "a1"} << "Row 1: the ID may not be empty." << 0;
    // The keys are already in order, so a successful save moves nothing, and the table can be
    // compared with what it showed before.
    QTest::newRow("employees accepted") << false << QStringList{"A1", "b1", "b2"} << QString() << -1;
    QTest::newRow("group without name") << true << QStringList{"", "Day"} << "Row 1: the name may not be empty." << 0;
    QTest::newRow("groups accepted") << true << QStringList{"Day", "Night"} << QString() << -1;
}

void TestSettingsDialog::uneditedRowsCheckedAsEdited()
{
    QFETCH(bool, groups);
    QFETCH(QStringList, keys);
    QFETCH(QString, message);
    QFETCH(int, row);
    InfoList rows;
    for (const QString &key : std::as_const(keys))
        rows << (groups ? Fixture::group(key, key.left(1)) : Fixture::staff(key, QStringLiteral("Day")));
    // The store itself takes these rows, also the ones the dialog will refuse. That is how such
    // keys can be in a plan before the dialog opens.
    QVERIFY(groups ? getDatabase().saveGroupInfo(rows) : getDatabase().saveStaffInfo(rows));
    const RecordKind kind = groups ? RecordKind::Group : RecordKind::Staff;
    const QStringList columns = groups ? kGroupKeys : kStaffKeys;
    const QStringList before = stored(kind, columns);
    Settings s(getDatabase());
    auto *table = tableOf(s, groups ? "groupTable" : "staffTable");
    const QStringList shown = rowsOf(table);
    PromptRecorder prompts;
    kvChild<QToolButton>(&s, groups ? "btn_groupSave" : "btn_staffSave")->click();
    QCOMPARE(prompts.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(stored(kind, columns), before);
    // Holds in both outcomes: a refusal changes nothing, and an accepted save puts back the same
    // rows.
    QCOMPARE(rowsOf(table), shown);
    if (row >= 0)
        QCOMPARE(table->currentRow(), row);
    else
        QVERIFY(s.unsavedKinds().isEmpty());
}

// The tables show an employee without a group as the text for no group and
// read that text back as no group: a group of that name would lose its members.
void TestSettingsDialog::noneTextGroupRefused_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << false << "<None>";
    QTest::newRow("German") << true << "<Keine>";
    // The untranslated text is refused under a translation as well, so a plan made in one language
    // stays readable in the other.
    QTest::newRow("English in German") << true << "<None>";
}

void TestSettingsDialog::noneTextGroupRefused()
{
    QFETCH(bool, german);
    QFETCH(QString, name);
    // Declared before the dialog, so it is destroyed after it and outlives every text the dialog
    // asks for.
    GermanNone translator;
    if (german)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList before = stored(RecordKind::Group, kGroupKeys);
    Settings s(getDatabase());
    auto *groups = tableOf(s, "groupTable");
    // An edit in another row, which has to survive the refusal and be stored by the second save.
    setCell(groups, 0, 2, QStringLiteral("day crew"));
    kvChild<QToolButton>(&s, "btn_groupAdd")->click();
    setCell(groups, 3, 0, name);
    PromptRecorder prompts;
    kvChild<QToolButton>(&s, "btn_groupSave")->click();
    // Taken out before the checks, so the second save below runs in the plain language. Calling
    // this when nothing was installed does no harm.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(prompts.texts(),
             QStringList{QStringLiteral("Row 4: the name \"%1\" is reserved for no group.").arg(name)});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    QCOMPARE(stored(RecordKind::Group, kGroupKeys), before);
    QCOMPARE(groups->currentRow(), 3);
    QCOMPARE(cell(groups, 3, 0), name);
    QCOMPARE(cell(groups, 0, 2), QStringLiteral("day crew"));

    // Named otherwise, the same rows are stored.
    setCell(groups, 3, 0, QStringLiteral("None yet"));
    kvChild<QToolButton>(&s, "btn_groupSave")->click();
    QCOMPARE(prompts.texts().size(), 1);
    // The names are compared letter by letter, so "Night's Watch" comes before "None yet", and the
    // edit from the first attempt is stored along with the new group.
    QCOMPARE(stored(RecordKind::Group, kGroupKeys),
             (QStringList{"Alpha|A|day crew", "Night's Watch|N'|", "None yet||", "Omega|O|"}));
}

void TestSettingsDialog::dialogKeepsToItsStore()
{
    // The program's store stays open on the small plan while a dialog works on a second one.
    const QString programPath = getDatabase().databaseName();
    // Reads the whole file, so the comparison at the end notices any write to the program's plan,
    // even one that leaves the rows looking the same.
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    PromptRecorder prompts;
    ScheduleDatabase second;
    Fixture::openPlan(QStringLiteral("second"), second);
    // Gives the second plan one group and one employee that the first does not have. If the dialog
    // read from the wrong store, the tables would show other rows.
    QVERIFY(second.saveGroupInfo({Fixture::group(QStringLiteral("Elsewhere"), QStringLiteral("E"))}));
    QVERIFY(second.saveStaffInfo({Fixture::staff(QStringLiteral("e1"), QStringLiteral("Elsewhere"))}));
    // Taken after the second plan is prepared and right before the dialog opens, so any difference
    // later comes from the dialog.
    const QByteArray programBytes = bytes(programPath);
    {
        Settings s(second);
        auto *groups = tableOf(s, "groupTable");
        auto *staffs = tableOf(s, "staffTable");
        QCOMPARE(rowsOf(groups), QStringList{"Elsewhere|E|"});
        QCOMPARE(rowsOf(staffs), QStringList{"E1|Test|e1|Elsewhere||"});
        {
            // The employees' group choices are the groups of the dialog's plan.
            CellEditor editor(staffs, 0, 3);
            QVERIFY(editor.as<QComboBox>());
            QCOMPARE(comboItems(editor.as<QComboBox>()), (QStringList{"<None>", "Elsewhere"}));
        }
        // Saves two tables, because each Save has to reach the store that was handed to the
        // constructor and not the one getDatabase() returns.
        setCell(groups, 0, 2, QStringLiteral("moved"));
        kvChild<QToolButton>(&s, "btn_groupSave")->click();
        setCell(staffs, 0, 4, QStringLiteral("555"));
        kvChild<QToolButton>(&s, "btn_staffSave")->click();
    }
    QCOMPARE(prompts.texts(), QStringList());
    // This local list hides the helper stored(), which always reads the program's store; the
    // second one has to be loaded directly.
    InfoList stored;
    QVERIFY(second.load(RecordKind::Group, stored));
    QCOMPARE(cached(stored, Keys::Note), QStringList{"moved"});
    // Checks the list in memory, which must have been updated in the second store by the save.
    QCOMPARE(cached(second.staffs, Keys::PhoneNumber), QStringList{"555"});
    QCOMPARE(bytes(programPath), programBytes);
    QCOMPARE(getDatabase().databaseName(), programPath);
    QCOMPARE(cached(getDatabase().groups, Keys::Name), (QStringList{"Alpha", "Night's Watch", "Omega"}));
}

// Supplies main() with an application object, which widgets need before any of them is created.
// The test class with its Q_OBJECT macro is defined in this source file, so its generated moc code
// is included after it.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
