/*
 * Drives the main window through its actions, buttons and combo boxes, found by object name, and
 * checks the widgets, the stored settings and the plan files afterwards. QtTest calls init()
 * before each test row, which clears the settings and rebuilds plan A as the open database, so a
 * window built next starts on known groups and employees. The windows of a test and its direct
 * saves share the one database behind getDatabase(). A PromptRecorder must exist before the
 * command that prompts: it supplies the queued answers and keeps what was shown, in order. Rows
 * for a test come from the slot of the same name ending in _data.
 */
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/prompt.h"
#include "datastore/userfile.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/schedulestatus.h"
#include "mainwindow/startup.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"
#include "settings/settings.h"
#include "tests/filefaults.h"
#include "tests/mainwindow/shellfixture.h"
#include "tests/mainwindow/sqlitefulldisk.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ShellFixture;

namespace {
// Returns the texts in display order, so comparing the result with a list checks the order of the
// entries as well as their presence.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Reads the group names from the file through a connection of its own, so the result is what the
// file holds, not what the open database keeps in memory. The names come sorted, whatever order
// they were saved in. A file that cannot be opened or has no such table gives an empty list, which
// fails the comparisons with expected names.
QStringList groupNamesIn(const QString &file)
{
    QStringList names;
    {
        // The inner block ends the life of db and q before removeDatabase() runs. Qt warns that a
        // connection is still in use when it is removed while such objects exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("verify"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT name FROM t_groupinfo ORDER BY name"))) {
                while (q.next())
                    names << q.value(0).toString();
            }
            db.close();
        }
    }
    // Frees the name "verify" for the next call; tests call this function several times in a row.
    QSqlDatabase::removeDatabase(QStringLiteral("verify"));
    return names;
}

// What config.ini holds for the key, an invalid value while it is absent.
QVariant storedValue(const SettingKey &key)
{
    // The existence test comes first, so an absent key is an invalid QVariant and cannot be
    // confused with a value that readSetting() gives for it.
    return settingExists(key) ? readSetting(key) : QVariant();
}

// A missing file, a folder and an unreadable file all give an empty array. Two equal results
// therefore do not prove that a file exists; a test that cares about this checks existence
// separately.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a copy of the plan can have left beside its target: the temporary names of this program
// and of its earlier forms (".NAME.partN"), with their journals.
QStringList partFiles(const QString &folder)
{
    // Names that begin with a dot are hidden on Unix, so QDir::Hidden is needed to list them. The
    // second pattern is needed too: in "kelvarro-part" a hyphen stands before "part", which
    // "*.part*" does not match. The trailing asterisks take in numbers and journal suffixes.
    return QDir(folder).entryList(QStringList{QStringLiteral("*.part*"), QStringLiteral("*.kelvarro-part*")},
                                  QDir::Files | QDir::Hidden);
}

// A folder of its own for the copies of one test, so its listing holds only what the test made.
QString newCopyFolder()
{
    // The counter lives as long as the program, so two rows of one test get different folders:
    // copies-1, then copies-2.
    static int counter = 0;
    const QString folder = QStringLiteral("%1/copies-%2").arg(kvTestHome()).arg(++counter);
    QDir().mkpath(folder);
    return folder;
}

// The position of a name is the number stored under SettingKeys::Language: 0 is the system
// language, 4 Japanese, 10 traditional Chinese. The same order is expected of the entries in the
// Language menu, so a new language changes the menu, the stored numbers and this list together.
const QStringList languageActionNames{
    QStringLiteral("action_lan_system"), QStringLiteral("action_lan_en"), QStringLiteral("action_lan_de"),
    QStringLiteral("action_lan_fr"),     QStringLiteral("action_lan_ja"), QStringLiteral("action_lan_pl"),
    QStringLiteral("action_lan_ru"),     QStringLiteral("action_lan_es"), QStringLiteral("action_lan_it"),
    QStringLiteral("action_lan_cn"),     QStringLiteral("action_lan_tw")};
} // namespace

// QtTest runs the private slots that take no parameters and return void. initTestCase() runs once,
// init() and cleanup() around each row. The static helpers further down stand among the slots but
// are not run as tests, because they return a value and take parameters.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QString m_planA;
    // Built once in initTestCase() and not rebuilt by init(), so a test that saved into it would
    // change what later tests find there. The tests here open it and read it.
    QString m_planB;
    // What init() writes into plan A. The list order matters: combo boxes are expected to show
    // groups and employees in the order they were saved.
    InfoList m_groupsA;
    InfoList m_staffsA;

    // Finds a descendant by object name and type. A missing one ends the whole run through
    // qFatal(), since callers use the result at once and a null pointer would crash without naming
    // the widget. QVERIFY cannot do this job here: it returns without a value.
    template <typename T>
    static T *child(QObject *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("missing widget %s", name);
        return found;
    }

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        Startup::setApplicationIdentity();
        // The help file is looked for in a folder of the test's own: the program's folder may not be writable.
        const QString programFolder = kvTestHome() + QStringLiteral("/program");
        QVERIFY(QDir().mkpath(programFolder));
        PlatformShell::setHelpFolder(programFolder);
        // The help tests create a file at helpFilePath() and cleanup() deletes it. This check
        // makes sure that path lies in the test's own folder before either happens.
        QVERIFY(PlatformShell::helpFilePath().startsWith(programFolder));
        m_planA = kvNewDatabasePath(QStringLiteral("planA"));
        m_planB = kvNewDatabasePath(QStringLiteral("planB"));
        // The second argument of staff() is the employee's group; an empty one means no group.
        // Alpha thus has a1, Beta has b1, and n1 and n2 appear under "<None>".
        m_groupsA = {group(QStringLiteral("Alpha"), QStringLiteral("A")),
                     group(QStringLiteral("Beta"), QStringLiteral("B"))};
        m_staffsA = {staff(QStringLiteral("a1"), QStringLiteral("Alpha")), staff(QStringLiteral("n1"), QString()),
                     staff(QStringLiteral("b1"), QStringLiteral("Beta")), staff(QStringLiteral("n2"), QString())};
        // makePlan() leaves the plan it built open in getDatabase(). Plan B is built here, and
        // init() then puts plan A back as the open one before the first test.
        QVERIFY(makePlan(
            m_planB,
            {group(QStringLiteral("Gamma"), QStringLiteral("G")), group(QStringLiteral("Delta"), QStringLiteral("D"))},
            {staff(QStringLiteral("g1"), QStringLiteral("Gamma")), staff(QStringLiteral("x1"), QString())}));
        // Fixes the program's idea of today to a Wednesday, so the date field, the weekday label
        // and the dates of the cycle do not depend on the day the tests run.
        setToday(QDate(2026, 3, 11));
    }

    void init()
    {
        // Settings written by an earlier test must not reach the next one: several rows rely on a
        // key being absent.
        removeConfig();
        QVERIFY(makePlan(m_planA, m_groupsA, m_staffsA));
        PlatformShell::setProgramStarter({});
        PlatformShell::setUrlOpener({});
    }

    void cleanup()
    {
        // Whether this file exists decides between the viewer and the online page, so a file left
        // by one help test would change the outcome of the next.
        QFile::remove(PlatformShell::helpFilePath());
        // The help tests install lambdas that capture their local variables by reference. Those
        // variables are gone once the test function has returned, so the lambdas must be dropped
        // before anything could call them again.
        PlatformShell::setProgramStarter({});
        PlatformShell::setUrlOpener({});
    }

    void firstStartWithEmptySettings()
    {
        // The very first start opens default.db in the data folder.
        removeConfig();
        QString empty;
        // With no settings and an empty name the database falls back to default.db. It is filled
        // with the groups and employees of plan A so that the window's lists have known contents.
        QVERIFY(getDatabase().openDatabase(empty));
        QVERIFY(getDatabase().saveGroupInfo(m_groupsA));
        QVERIFY(getDatabase().saveStaffInfo(m_staffsA));
        // Removed a second time because opening and saving above may have stored settings, and the
        // window must meet an empty configuration.
        removeConfig();

        // Created before the window, so that a warning raised while the window is being built is
        // recorded too; the last check of the test expects none.
        PromptRecorder prompts;
        ZentorraMain w(getDatabase());
        // A widget that is not embedded is its own window(). These two checks show that the tool
        // bar and the status panel sit inside the main window.
        QCOMPARE(w.toolBar->window(), &w);
        QCOMPARE(w.scheduleStatus->window(), &w);
        for (int i = 0; i < languageActionNames.size(); ++i)
            QCOMPARE(child<QAction>(&w, qPrintable(languageActionNames.at(i)))->isChecked(), i == 0);
        // The window is never shown in this test, so isVisible() would be false for any child.
        // isHidden() tells whether the status bar itself was hidden.
        QVERIFY(!child<QStatusBar>(&w, "statusBar")->isHidden());
        QCOMPARE(child<QDateEdit>(&w, "date_current")->date(), QDate(2026, 3, 11));
        QCOMPARE(child<QLabel>(&w, "label_weekday")->text(), QStringLiteral("Wednesday"));
        auto *groups = child<QComboBox>(&w, "cmb_group");
        QCOMPARE(comboItems(groups),
                 (QStringList{QStringLiteral("<None>"), QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QCOMPARE(groups->currentIndex(), 0);
        // The chosen group is "<None>" at index 0, so the second combo box lists the employees
        // without a group, in saved order.
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_person")),
                 (QStringList{QStringLiteral("n1"), QStringLiteral("n2")}));
        QVERIFY(!child<QAction>(&w, "action_Update")->isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelvarro-default"));
        QCOMPARE(w.scheduleTable, child<QTableWidget>(&w, "tableWidget"));
        // The flag must be down again once the constructor is done. Other tests repeat this check
        // after a command that refills the combo boxes.
        QVERIFY(!w.constructing);
        QVERIFY(prompts.entries.isEmpty());
    }

    void statusBarFollowsCustomerMode_data()
    {
        QTest::addColumn<bool>("customerMode");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void statusBarFollowsCustomerMode()
    {
        QFETCH(bool, customerMode);
        // Written before the window exists, so the first pair of checks covers what the
        // constructor reads. The second half flips the value and covers reloadAfterSettings().
        // With both rows, the status bar is seen to go from shown to hidden and back.
        writeSetting(SettingKeys::EmployeeLockSchedule, customerMode);
        ZentorraMain w(getDatabase());
        QCOMPARE(w.employeeLockSchedule, customerMode);
        QCOMPARE(child<QStatusBar>(&w, "statusBar")->isHidden(), customerMode);

        writeSetting(SettingKeys::EmployeeLockSchedule, !customerMode);
        w.reloadAfterSettings();
        QCOMPARE(w.employeeLockSchedule, !customerMode);
        QCOMPARE(child<QStatusBar>(&w, "statusBar")->isHidden(), !customerMode);
    }

    void groupChoiceListsItsEmployees_data()
    {
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<QStringList>("persons");
        QTest::newRow("<None>") << 0 << QStringList{QStringLiteral("n1"), QStringLiteral("n2")};
        QTest::newRow("Alpha") << 1 << QStringList{QStringLiteral("a1")};
        QTest::newRow("Beta") << 2 << QStringList{QStringLiteral("b1")};
    }

    void groupChoiceListsItsEmployees()
    {
        QFETCH(int, groupIndex);
        QFETCH(QStringList, persons);
        ZentorraMain w(getDatabase());
        auto *groups = child<QComboBox>(&w, "cmb_group");
        // QComboBox emits no change signal when the index set is the current one. The window
        // starts at 0, so choosing 0 directly would test nothing. Going to the last entry first
        // makes the "<None>" row a real change, 2 to 0; for Beta this line already makes the
        // change, 0 to 2.
        groups->setCurrentIndex(groups->count() - 1);
        groups->setCurrentIndex(groupIndex);
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_person")), persons);
        QVERIFY(!w.constructing);
    }

    void reloadAfterSettingsKeepsOrDropsChoice_data()
    {
        QTest::addColumn<QString>("renameAlphaTo");
        QTest::addColumn<QString>("expectedGroup");
        QTest::addColumn<QString>("expectedPerson");
        QTest::newRow("kept") << QStringLiteral("Alpha") << QStringLiteral("Alpha") << QStringLiteral("a1");
        // Only the group is renamed, so a1 still names Alpha as its group. The former choice no
        // longer exists, and the window is expected to fall back to "<None>" with its first
        // employee, n1.
        QTest::newRow("renamed") << QStringLiteral("Omega") << QStringLiteral("<None>") << QStringLiteral("n1");
    }

    void reloadAfterSettingsKeepsOrDropsChoice()
    {
        QFETCH(QString, renameAlphaTo);
        QFETCH(QString, expectedGroup);
        QFETCH(QString, expectedPerson);
        ZentorraMain w(getDatabase());
        auto *groups = child<QComboBox>(&w, "cmb_group");
        groups->setCurrentIndex(1);
        QCOMPARE(groups->currentText(), QStringLiteral("Alpha"));

        // Saves straight to the database, as a settings dialog would, without the window hearing
        // of it. Until reloadAfterSettings() runs, the combo box still shows the old names.
        QVERIFY(getDatabase().saveGroupInfo(
            {group(renameAlphaTo, QStringLiteral("A")), group(QStringLiteral("Beta"), QStringLiteral("B"))}));
        w.reloadAfterSettings();
        QCOMPARE(groups->currentText(), expectedGroup);
        QCOMPARE(child<QComboBox>(&w, "cmb_person")->currentText(), expectedPerson);
        QVERIFY(!w.constructing);
    }

    void settingsCloseRebuildsTheTableOnce_data()
    {
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<QString>("person");
        // The employee is n2, not the first entry n1, because a refill that lost the choice would
        // land on n1 and be noticed.
        QTest::newRow("no group") << 0 << QStringLiteral("n2");
        QTest::newRow("Alpha") << 1 << QStringLiteral("a1");
    }

    void settingsCloseRebuildsTheTableOnce()
    {
        // After the settings dialog the choosers are refilled with the choice kept, and the
        // table is rebuilt as one refresh rebuilds it, not once per chooser change.
        QFETCH(int, groupIndex);
        QFETCH(QString, person);
        ZentorraMain w(getDatabase());
        auto *groups = child<QComboBox>(&w, "cmb_group");
        auto *persons = child<QComboBox>(&w, "cmb_person");
        groups->setCurrentIndex(groupIndex);
        persons->setCurrentIndex(persons->findText(person));
        // Filling table cells makes the model emit dataChanged, so the number of signals measures
        // how much was rebuilt.
        QSignalSpy rebuilt(w.scheduleTable->model(), &QAbstractItemModel::dataChanged);
        child<QToolButton>(w.toolBar, "btn_refreshSchedule")->click();
        // The count of one refresh is measured, not written down, because it depends on the rows
        // and columns of the table. It must be above zero, or the comparison below would hold with
        // nothing rebuilt at all.
        const int oneRefresh = int(rebuilt.count());
        QVERIFY(oneRefresh > 0);
        rebuilt.clear();
        w.reloadAfterSettings();
        // A reload that rebuilt the table once per combo box change would give a multiple of
        // oneRefresh here.
        QCOMPARE(int(rebuilt.count()), oneRefresh);
        QCOMPARE(groups->currentIndex(), groupIndex);
        QCOMPARE(persons->currentText(), person);
        QVERIFY(!w.constructing);
    }

    void languageMarkFollowsSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("checked");
        QTest::newRow("system") << QVariant(0) << 0;
        QTest::newRow("Japanese") << QVariant(4) << 4;
        QTest::newRow("traditional Chinese") << QVariant(10) << 10;
        // The last valid index is 10, so 11 is the first number past the end. The expected -1
        // equals no loop index, which means that no entry may be checked.
        QTest::newRow("too large") << QVariant(11) << -1;
        QTest::newRow("negative") << QVariant(-1) << -1;
        // Text that is no number reads as 0 and so marks the system language, unlike a number out
        // of range, which marks nothing.
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 0;
    }

    void languageMarkFollowsSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, checked);
        writeSetting(SettingKeys::Language, stored);
        ZentorraMain w(getDatabase());
        for (int i = 0; i < languageActionNames.size(); ++i)
            QCOMPARE(child<QAction>(&w, qPrintable(languageActionNames.at(i)))->isChecked(), i == checked);
    }

    void languageChoiceStoredOnce_data()
    {
        QTest::addColumn<int>("stored"); // -1: key absent
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("notice");
        // With the key absent the system language is already in force, so picking it is no change:
        // no notice appears and the key stays absent.
        QTest::newRow("absent, system again") << -1 << 0 << false;
        QTest::newRow("absent, German") << -1 << 2 << true;
        QTest::newRow("French, French") << 3 << 3 << false;
        QTest::newRow("French, English") << 3 << 1 << true;
        // 12 is beyond the last index 10, so it matches no entry and any pick counts as a change.
        QTest::newRow("out of range, traditional Chinese") << 12 << 10 << true;
    }

    void languageChoiceStoredOnce()
    {
        QFETCH(int, stored);
        QFETCH(int, picked);
        QFETCH(bool, notice);
        // The value -1 is a mark of the table and must not be stored; init() has already removed
        // the key for these rows.
        if (stored >= 0)
            writeSetting(SettingKeys::Language, stored);
        ZentorraMain w(getDatabase());
        PromptRecorder prompts;
        QAction *action = child<QAction>(&w, qPrintable(languageActionNames.at(picked)));
        // Triggered twice under one recorder. If the second trigger also reported a change, the
        // text would appear twice and the comparison with a list of one would fail.
        action->trigger();
        action->trigger(); // the same choice again says nothing more
        const QStringList expected = notice ? QStringList{QStringLiteral(
                                         "Language change will take effect after the restart of the software.")}
                                            : QStringList();
        QCOMPARE(prompts.texts(), expected);
        if (notice)
            QCOMPARE(prompts.entries.first().kind, PromptRecorder::Information);
        // The key may exist for two reasons: it was there before, or a real change stored it. For
        // "absent, system again" both are false, so nothing may have been written.
        QCOMPARE(settingExists(SettingKeys::Language), stored >= 0 || notice);
        if (notice)
            QCOMPARE(readSetting(SettingKeys::Language).toInt(), picked);
        QVERIFY(action->isChecked());
    }

    void openAnotherDatabaseRefillsCombosAndTitle()
    {
        ZentorraMain w(getDatabase());
        // Beta is index 2, and plan B has an entry at index 2 as well. A window that kept the
        // index would show Delta, so the check for index 0 proves that the choice was reset.
        child<QComboBox>(&w, "cmb_group")->setCurrentIndex(2);
        PromptRecorder prompts;
        prompts.queueFileName(m_planB);
        child<QAction>(&w, "actionOpen_Database")->trigger();

        // One entry means that the file dialog appeared and no warning followed it.
        QCOMPARE(prompts.entries.size(), 1);
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::OpenFile);
        QCOMPARE(prompts.entries.first().text, QStringLiteral("Open Database"));
        QCOMPARE(getDatabase().databaseName(), m_planB);
        // Gamma stands before Delta because that is the order in which plan B was saved; the combo
        // box does not sort.
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_group")),
                 (QStringList{QStringLiteral("<None>"), QStringLiteral("Gamma"), QStringLiteral("Delta")}));
        QCOMPARE(child<QComboBox>(&w, "cmb_group")->currentIndex(), 0);
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_person")), QStringList{QStringLiteral("x1")});
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelvarro-%1").arg(QFileInfo(m_planB).baseName()));
        QVERIFY(!w.constructing);
    }

    void openDatabaseCancelledOrRefused_data()
    {
        // An empty answer stands for a cancelled dialog. The word "garbage" is a mark: the test
        // replaces it with the path of a text file that it writes itself.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("cancelled") << QString() << QStringList();
        // %1: the file; the reason follows the message.
        QTest::newRow("not a plan") << QStringLiteral("garbage")
                                    << QStringList{
                                           QStringLiteral("Open database failed!\n\n%1 cannot be opened: file is "
                                                          "not a database Unable to execute statement")};
    }

    void openDatabaseCancelledOrRefused()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, warnings);
        QString path = answer;
        if (answer == QLatin1String("garbage")) {
            path = kvNewDatabasePath(QStringLiteral("garbage"));
            // The file object lives in this block only, so its contents are written out and the
            // file is closed before the window tries to open it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is no database, only some text that must stay as it is\n");
        }
        // Puts the real path, known only now, in place of %1. For the cancelled row the list is
        // empty and the loop does nothing.
        for (QString &warning : warnings)
            warning = warning.arg(path);
        ZentorraMain w(getDatabase());
        const QString title = w.windowTitle();
        PromptRecorder prompts;
        prompts.queueFileName(path);
        child<QAction>(&w, "actionOpen_Database")->trigger();

        QStringList shown;
        // The file dialog is recorded as an entry too, so the warnings are picked out before they
        // are compared.
        for (const PromptRecorder::Entry &e : prompts.entries) {
            if (e.kind == PromptRecorder::Warning)
                shown << e.text;
        }
        QCOMPARE(shown, warnings);
        QCOMPARE(getDatabase().databaseName(), m_planA);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_group")),
                 (QStringList{QStringLiteral("<None>"), QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        // Shows that the refused attempt wrote nothing into the file. The cancelled row has no
        // file to compare.
        if (!path.isEmpty())
            QCOMPARE(fileBytes(path), QByteArray("this is no database, only some text that must stay as it is\n"));
    }

    void saveAsNewFileCopiesAndSwitches()
    {
        ZentorraMain w(getDatabase());
        auto *groups = child<QComboBox>(&w, "cmb_group");
        // A choice other than the first entry, so that rebuilding the combo boxes would show as a
        // fall back to "<None>".
        groups->setCurrentIndex(1);
        const QString target = kvNewDatabasePath(QStringLiteral("copy"));
        PromptRecorder prompts;
        prompts.queueFileName(target);
        child<QAction>(&w, "actionSave_Database")->trigger();

        QCOMPARE(prompts.entries.size(), 1);
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::SaveFile);
        QCOMPARE(prompts.entries.first().text, QStringLiteral("Save As Database"));
        QCOMPARE(getDatabase().databaseName(), target);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelvarro-%1").arg(QFileInfo(target).baseName()));
        // The choosers are not rebuilt: the copy holds the same plan.
        QCOMPARE(groups->currentText(), QStringLiteral("Alpha"));
        // Both files are read from disk: the copy must be complete, and the plan it came from must
        // be unchanged.
        QCOMPARE(groupNamesIn(target), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QCOMPARE(groupNamesIn(m_planA), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QVERIFY(partFiles(QFileInfo(target).absolutePath()).isEmpty());

        // Later saves go to the copy only.
        QVERIFY(getDatabase().saveGroupInfo({group(QStringLiteral("Copied"), QStringLiteral("C"))}));
        QCOMPARE(groupNamesIn(target), QStringList{QStringLiteral("Copied")});
        QCOMPARE(groupNamesIn(m_planA), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    }

    void saveAsFailsAndKeepsPlan_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the open plan itself") << QStringLiteral("self");
        // Here the path differs from the open plan's path but leads to the same file, so comparing
        // the two names as text would not reveal that the copy would overwrite its own source.
        QTest::newRow("the open plan by another name") << QStringLiteral("link");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("missing folder") << QStringLiteral("missing");
    }

    void saveAsFailsAndKeepsPlan()
    {
        QFETCH(QString, kind);
        QString target;
        QByteArray before;
        if (kind == QLatin1String("self")) {
            target = m_planA;
        } else if (kind == QLatin1String("link")) {
            target = kvTestHome() + QStringLiteral("/link-to-plan.db");
            // A link left from an earlier run has to go first, since QFile::link() fails when the
            // name is taken.
            QFile::remove(target);
            QVERIFY(QFile::link(m_planA, target));
        } else if (kind == QLatin1String("folder")) {
            target = kvTestHome() + QStringLiteral("/a-folder.db");
            QVERIFY(QDir().mkpath(target));
        } else {
            target = kvTestHome() + QStringLiteral("/no/such/folder/plan.db");
        }
        // For the folder and the missing path this is an empty array, so the later comparison says
        // little about them; the missing path gets its own existence check below.
        before = fileBytes(target);

        ZentorraMain w(getDatabase());
        const QString title = w.windowTitle();
        PromptRecorder prompts;
        prompts.queueFileName(target);
        child<QAction>(&w, "actionSave_Database")->trigger();

        // The file dialog comes first and the warning second. The texts are counted before index 1
        // is read, because reading past the end of the list would abort the run.
        QCOMPARE(prompts.texts().size(), 2);
        QCOMPARE(prompts.entries.at(1).kind, PromptRecorder::Warning);
        QCOMPARE(prompts.entries.at(1).text, QStringLiteral("Save as database failed!"));
        QCOMPARE(getDatabase().databaseName(), m_planA);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(fileBytes(target), before);
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(target));
        // Nothing of a half-made copy stays beside the target.
        const QDir folder = QFileInfo(target).absoluteDir();
        // For the missing folder the listing is empty by itself; for the other rows it looks in
        // the folder where the copy would have been prepared.
        QVERIFY(partFiles(folder.absolutePath()).isEmpty());
        QCOMPARE(groupNamesIn(m_planA), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    }

    void saveAsReplacesTheFileTheUserChose()
    {
        // The file dialog has asked whether to replace the file; the answer was yes.
        const QString target = kvNewDatabasePath(QStringLiteral("existing"));
        {
            // The block closes the file before the window replaces it. Its text is no database, so
            // finding the groups in it afterwards proves that the contents were replaced.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("somebody else's file");
        }
        ZentorraMain w(getDatabase());
        PromptRecorder prompts;
        prompts.queueFileName(target);
        child<QAction>(&w, "actionSave_Database")->trigger();
        QCOMPARE(prompts.entries.size(), 1); // the file dialog only: no failure reported
        QCOMPARE(getDatabase().databaseName(), target);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelvarro-%1").arg(QFileInfo(target).baseName()));
        QCOMPARE(groupNamesIn(target), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QCOMPARE(groupNamesIn(m_planA), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QVERIFY(partFiles(QFileInfo(target).absolutePath()).isEmpty());
    }

    void saveAsOnFullDiskKeepsEverything_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("underSqlite"); // the disk full as SQLite is told, with its journal written
        QTest::newRow("a new name") << false << false;
        QTest::newRow("a file the user chose to replace") << true << false;
        QTest::newRow("a new name, journal written") << false << true;
        QTest::newRow("a file the user chose to replace, journal written") << true << true;
    }

    // A disk that fills up during the copy: the failure is told, the plan stays open, a file the
    // user chose to replace stays byte for byte, and nothing of the copy (its journal either) is left.
    void saveAsOnFullDiskKeepsEverything()
    {
        QFETCH(bool, existing);
        QFETCH(bool, underSqlite);
        const QString folder = newCopyFolder();
        // The folder is new and belongs to this row alone, so its full listing can be compared
        // later, not just the names of known temporary files.
        const QString target = folder + QStringLiteral("/copy.db");
        if (existing) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("an earlier copy");
        }
        QString plan = m_planA;
        // Held by pointer because only the rows with underSqlite need it, and because it has to
        // end before the checks while still covering the building of the plan and the Save As.
        std::unique_ptr<SqliteFullDisk> sqliteFull;
        if (underSqlite) {
            // Must be in place before makePlan() opens the database, since only a database opened
            // after this point goes through it.
            sqliteFull = std::make_unique<SqliteFullDisk>(8 * 1024);
            plan = kvNewDatabasePath(QStringLiteral("large"));
            QVERIFY(makePlan(plan, m_groupsA, m_staffsA)); // opened through it
            // Some years of rows, more than SQLite keeps in memory: the copy writes pages before
            // its end, after its journal, as a large plan's does.
            QSqlQuery fill(getDatabase().db);
            // Makes 40000 rows, 20 shifts for each of 2000 days from 2020-01-01. For i = 45 the
            // day offset is 45 / 20 = 2 and the shift 45 % 20 = 5, which gives 2020-01-03 and
            // "Shift 5". The long employee list makes each row larger, so the table outgrows the
            // cache with fewer rows.
            QVERIFY(fill.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39999) "
                "INSERT INTO t_schedule (date, groupname, shiftname, staffs) SELECT date('2020-01-01', '+' || (i / 20) "
                "|| ' days'), 'Alpha', 'Shift ' || (i % 20), 'a1;a2;a3;a4;a5;a6;a7;a8;a9;a10;a11;a12' FROM n")));
        }
        ZentorraMain w(getDatabase());
        const QString title = w.windowTitle();
        PromptRecorder prompts;
        prompts.queueFileName(target);
        if (underSqlite) {
            child<QAction>(&w, "actionSave_Database")->trigger();
        } else {
            // Lives only while the action runs, so the full disk hits the copy and not the
            // building of the window before it or the checks after it.
            FullDisk full(8 * 1024);
            child<QAction>(&w, "actionSave_Database")->trigger();
        }
        // Ends the simulated full disk before the files are read back. For the rows without it the
        // pointer is empty and reset() does nothing.
        sqliteFull.reset();
        QCOMPARE(prompts.texts(), (QStringList{"Save As Database", "Save as database failed!"}));
        QCOMPARE(getDatabase().databaseName(), plan);
        QCOMPARE(w.windowTitle(), title);
        // The complete listing is compared, so a leftover under any listed name fails the test. A
        // new name must leave an empty folder, a replaced file just copy.db.
        QCOMPARE(kvFolderEntries(folder), existing ? QStringList{"copy.db"} : QStringList());
        if (existing)
            QCOMPARE(fileBytes(target), QByteArray("an earlier copy"));
        QCOMPARE(groupNamesIn(plan), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    }

    void saveAsKilledKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("atStart"); // the leftover removed by the next start, else by the next Save As
        QTest::newRow("next Save As") << false;
        QTest::newRow("next start") << true;
    }

    // A copy killed in the middle leaves the file under the chosen name as it was; what it leaves
    // under its temporary name goes with the next Save As to that name or the next start.
    void saveAsKilledKeepsTheOldFile()
    {
        QFETCH(bool, atStart);
        const QString folder = newCopyFolder();
        const QString target = folder + QStringLiteral("/copy.db");
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("an earlier copy");
        }
        // The copy is to be killed after 8 * 1024 = 8192 bytes. A plan no larger than that could
        // be copied completely before the kill, and the test would no longer cover a copy broken
        // off in the middle.
        QVERIFY(QFileInfo(m_planA).size() > 8 * 1024);
        // Calls the copy directly, without window or dialog. The result is dropped because a
        // killed copy returns none.
        QVERIFY(kvKilledWhileWriting(8 * 1024, [&] { (void)ZentorraMain::copyDatabaseTo(getDatabase(), target); }));
        QCOMPARE(fileBytes(target), QByteArray("an earlier copy"));
        // A leftover has to exist at this point. Without one, the later checks that it is gone
        // would pass although nothing had been tidied up.
        QVERIFY(!partFiles(folder).isEmpty());
        QCOMPARE(getDatabase().databaseName(), m_planA);

        if (atStart) {
            // Start-up stops at a plan that does not open, after it has tidied up.
            const QString lastDb = readSetting(SettingKeys::LastDb).toString();
            // A folder cannot be opened as a database, so runApplication() comes back with 0 after
            // the cancelled file dialog and does not stay in the event loop.
            writeSetting(SettingKeys::LastDb, folder);
            PromptRecorder prompts;
            QCOMPARE(Startup::runApplication(*qApp), 0);
            writeSetting(SettingKeys::LastDb, lastDb);
            // The warning names the reason, then the file dialog offers another plan (cancelled here).
            QCOMPARE(prompts.texts().size(), 2);
            QVERIFY(prompts.texts().at(0).startsWith(QStringLiteral("Open Database Failed!\n\n")));
            QCOMPARE(prompts.texts().at(1), QStringLiteral("Open Database"));
            QCOMPARE(kvFolderEntries(folder), QStringList{"copy.db"});
            QCOMPARE(fileBytes(target), QByteArray("an earlier copy"));
        } else {
            ZentorraMain w(getDatabase());
            PromptRecorder prompts;
            prompts.queueFileName(target);
            child<QAction>(&w, "actionSave_Database")->trigger();
            // Only the file dialog is recorded: the leftover of the killed copy must neither block
            // the new one nor cause a warning.
            QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Save As Database")});
            QCOMPARE(getDatabase().databaseName(), target);
            QCOMPARE(kvFolderEntries(folder), QStringList{"copy.db"});
            QCOMPARE(groupNamesIn(target), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        }
        // Checked for both ways of tidying up: removing the file is not enough, its entry in the
        // UnfinishedFiles setting has to go as well.
        QVERIFY(readSetting(SettingKeys::UnfinishedFiles).toStringList().isEmpty());
    }

    void saveAsCancelledDoesNothing()
    {
        ZentorraMain w(getDatabase());
        // No file name is queued, and the recorder then answers the dialog as cancelled.
        PromptRecorder prompts;
        child<QAction>(&w, "actionSave_Database")->trigger();
        QCOMPARE(prompts.entries.size(), 1);
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::SaveFile);
        QCOMPARE(getDatabase().databaseName(), m_planA);
    }

    void headerStateComesBack()
    {
        // Declared outside the block because the column count is needed after the first window has
        // been destroyed. The block itself matters too: the header state is read from the settings
        // only once that window is gone.
        int columns = 0;
        {
            ZentorraMain w(getDatabase());
            QTableWidget *table = w.scheduleTable;
            // Column 1 has to exist and should not be the last one, so a table with fewer than
            // three columns is widened before the width is set.
            if (table->columnCount() < 3)
                table->setColumnCount(7);
            columns = table->columnCount();
            table->horizontalHeader()->resizeSection(1, 123);
        }
        const QByteArray stored = QByteArray::fromBase64(readSetting(SettingKeys::Columns).toString().toLatin1());
        QVERIFY(!stored.isEmpty());
        // Decodes the stored state without the main window: a plain table with the same number of
        // columns takes it, and restoreState() returns false for data that is no header state. The
        // width 123 then shows that the right state was stored.
        QTableWidget probeTable(0, columns);
        QVERIFY(probeTable.horizontalHeader()->restoreState(stored));
        QCOMPARE(probeTable.horizontalHeader()->sectionSize(1), 123);

        ZentorraMain again(getDatabase());
        // A width can be compared only if the new window has as many columns as the first.
        // Otherwise its header state as a whole must equal the stored one.
        if (again.scheduleTable->columnCount() == columns)
            QCOMPARE(again.scheduleTable->horizontalHeader()->sectionSize(1), 123);
        else
            QCOMPARE(again.scheduleTable->horizontalHeader()->saveState(), stored);
    }

    void toolBarStartsByPersonForAllGroups()
    {
        ZentorraMain w(getDatabase());
        QVERIFY(w.toolBar);
        // View type 0 is "by person" and scope 0 is "all groups", the values that
        // toolBarGroupsStayExclusive() expects of those buttons.
        QCOMPARE(int(w.toolBar->viewType()), 0);
        QCOMPARE(int(w.toolBar->scope()), 0);
        QCOMPARE(w.toolBar->parentWidget() != nullptr, true);
    }

    void toolBarGroupsStayExclusive_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("viewType");
        QTest::addColumn<int>("scope");
        // The two groups of buttons are independent. View types are 0 by person and 1 by schedule;
        // scopes are 0 all, 1 one group and 2 one person. A click in one group must leave the
        // other at its starting value 0.
        QTest::newRow("by schedule") << QStringLiteral("btn_bySchedule") << 1 << 0;
        QTest::newRow("by person") << QStringLiteral("btn_byPerson") << 0 << 0;
        QTest::newRow("one group") << QStringLiteral("btn_oneGroup") << 0 << 1;
        QTest::newRow("one person") << QStringLiteral("btn_onePerson") << 0 << 2;
        QTest::newRow("all") << QStringLiteral("btn_allGroup") << 0 << 0;
    }

    void toolBarGroupsStayExclusive()
    {
        QFETCH(QString, button);
        QFETCH(int, viewType);
        QFETCH(int, scope);
        ZentorraMain w(getDatabase());
        auto *b = child<QToolButton>(w.toolBar, qPrintable(button));
        // "By person" and "all" are already marked in a new window. For those two rows even the
        // first click falls on a checked button and must not clear it.
        b->click();
        QCOMPARE(int(w.toolBar->viewType()), viewType);
        QCOMPARE(int(w.toolBar->scope()), scope);
        b->click(); // a second click keeps it checked
        QVERIFY(b->isChecked());
        QCOMPARE(int(w.toolBar->viewType()), viewType);
        QCOMPARE(int(w.toolBar->scope()), scope);
    }

    void toolBarSettersMoveOnlyKnownMarks()
    {
        ToolBar bar; // no window needed to hold the marks
        bar.setScope(ViewScope(2));
        QCOMPARE(int(bar.scope()), 2);
        bar.setViewType(ViewType(1));
        QCOMPARE(int(bar.viewType()), 1);
        // Scopes run from 0 to 2 and view types from 0 to 1, so 3, -1 and 2 lie just outside. The
        // setters must ignore them and leave the earlier marks 2 and 1 in place.
        bar.setScope(ViewScope(3));
        bar.setViewType(ViewType(-1));
        bar.setViewType(ViewType(2));
        QCOMPARE(int(bar.scope()), 2);
        QCOMPARE(int(bar.viewType()), 1);
        // The numbers above come from the getters; these two lines check that the buttons
        // themselves show the same state and that the old mark was cleared.
        QVERIFY(bar.findChild<QToolButton *>(QStringLiteral("btn_onePerson"))->isChecked());
        QVERIFY(!bar.findChild<QToolButton *>(QStringLiteral("btn_allGroup"))->isChecked());
    }

    void toolBarGenerationMenu()
    {
        ZentorraMain w(getDatabase());
        auto *face = child<QToolButton>(w.toolBar, "btn_zentorra");
        QCOMPARE(face->popupMode(), QToolButton::MenuButtonPopup);
        // The button must show the same menu object that generationMenu() returns, because other
        // tests trigger its entries through that function.
        QCOMPARE(face->menu(), w.toolBar->generationMenu());
        const QList<QAction *> entries = face->menu()->actions();
        QStringList texts;
        // Separators have no useful text, so they are written as "--" to make their position part
        // of the comparison.
        for (QAction *a : entries)
            texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Auto Generate Schedule"),
                              QStringLiteral("Auto Generate Specified Date Schedule"),
                              QStringLiteral("Copy Previous Cycle Schedule"),
                              QStringLiteral("Copy Specified Cycle Schedule"), QStringLiteral("--"),
                              QStringLiteral("Clear Schedule"), QStringLiteral("Clear Specified Date Schedule")}));
        for (QAction *a : entries)
            QVERIFY(a->shortcut().isEmpty());
        // Every button shows a 32 x 32 icon from the resources and no text.
        const QList<QToolButton *> buttons = w.toolBar->findChildren<QToolButton *>();
        // The search covers nested children as well. A button added to or taken from the tool bar
        // changes this number.
        QCOMPARE(buttons.size(), 10);
        for (QToolButton *b : buttons) {
            QCOMPARE(b->iconSize(), QSize(32, 32));
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            QVERIFY(b->text().isEmpty());
            QVERIFY(!b->toolTip().isEmpty());
        }
    }

    void toolBarClickRebuildsViewMenuOnlyMarks()
    {
        ZentorraMain w(getDatabase());
        QCOMPARE(w.scheduleTable->rowCount(), m_staffsA.size());
        // The menu entry only moves the mark, so the table keeps its four rows although the scope
        // is now "one group".
        child<QAction>(&w, "actionView_One_Group")->trigger();
        QCOMPARE(int(w.toolBar->scope()), 1);
        QCOMPARE(w.scheduleTable->rowCount(), m_staffsA.size());

        // The button rebuilds: with "<None>" the group-less employees n1 and n2 remain.
        child<QToolButton>(w.toolBar, "btn_oneGroup")->click();
        QCOMPARE(w.scheduleTable->rowCount(), 2);
        child<QToolButton>(w.toolBar, "btn_allGroup")->click();
        // Back to all groups before the view type changes, so the missing rows in the schedule
        // view cannot be due to the narrower scope.
        QCOMPARE(w.scheduleTable->rowCount(), m_staffsA.size());
        // The plan has no permanent schedules, so the schedule view has no rows.
        child<QToolButton>(w.toolBar, "btn_bySchedule")->click();
        QCOMPARE(w.scheduleTable->rowCount(), 0);
    }

    void generationFaceAndFirstEntryRunOneCommand()
    {
        ZentorraMain w(getDatabase());
        PromptRecorder prompts;
        // Cancel stops the command at its first question, so no schedule is made and the second
        // run meets the same state as the first.
        prompts.queueAnswer(Prompt::Cancel);
        child<QToolButton>(w.toolBar, "btn_zentorra")->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Delete existing schedule?")});
        // Without clearing, the list compared below would also hold the question asked by the
        // button.
        prompts.clear();
        prompts.queueAnswer(Prompt::Cancel);
        w.toolBar->generationMenu()->actions().first()->trigger();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Delete existing schedule?")});
    }

    void viewMenuMovesToolBarMarks_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("viewType");
        QTest::addColumn<int>("scope");
        QTest::newRow("by schedule") << QStringLiteral("actionView_By_Schedule") << 1 << 0;
        QTest::newRow("by employee") << QStringLiteral("actionView_By_Person") << 0 << 0;
        QTest::newRow("one group") << QStringLiteral("actionView_One_Group") << 0 << 1;
        QTest::newRow("one employee") << QStringLiteral("actionView_One_Person") << 0 << 2;
        QTest::newRow("all") << QStringLiteral("actionView_All") << 0 << 0;
    }

    void viewMenuMovesToolBarMarks()
    {
        QFETCH(QString, action);
        QFETCH(int, viewType);
        QFETCH(int, scope);
        ZentorraMain w(getDatabase());
        // Start from the other mark of the group the entry moves.
        if (action.contains(QLatin1String("_By_")))
            w.toolBar->setViewType(ViewType(viewType == 0 ? 1 : 0));
        else
            w.toolBar->setScope(ViewScope(scope == 0 ? 2 : 0));
        // The mark now differs from the expected one, so the entry has something to move. "By
        // employee" expects 0 and starts from 1, "one group" expects 1 and starts from 0, and
        // "all" expects 0 and starts from 2.
        child<QAction>(&w, qPrintable(action))->trigger();
        QCOMPARE(int(w.toolBar->viewType()), viewType);
        QCOMPARE(int(w.toolBar->scope()), scope);
    }

    void menusAndActionsAsDesigned()
    {
        ZentorraMain w(getDatabase());
        QStringList titles;
        for (QAction *a : w.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Settings"),
                                      QStringLiteral("&Language"), QStringLiteral("&Help")}));
        // Lists a menu by object names and not by texts, with "--" for separators, so both the
        // order and the grouping of the entries are compared.
        const auto entries = [&](const char *menu) {
            QStringList names;
            for (QAction *a : child<QMenu>(&w, menu)->actions())
                names << (a->isSeparator() ? QStringLiteral("--") : a->objectName());
            return names;
        };
        QCOMPARE(entries("menuFile"),
                 (QStringList{QStringLiteral("actionOpen_Database"), QStringLiteral("actionSave_Database"),
                              QStringLiteral("--"), QStringLiteral("actionExit")}));
        QCOMPARE(entries("menu_View"),
                 (QStringList{QStringLiteral("actionReports"), QStringLiteral("--"),
                              QStringLiteral("actionView_By_Person"), QStringLiteral("actionView_By_Schedule"),
                              QStringLiteral("--"), QStringLiteral("actionView_All"),
                              QStringLiteral("actionView_One_Group"), QStringLiteral("actionView_One_Person")}));
        QCOMPARE(
            entries("menuSettings"),
            (QStringList{QStringLiteral("actionGroup_Settings"), QStringLiteral("actionStaff_Settings"),
                         QStringLiteral("actionShift_Settings"), QStringLiteral("actionPermanentSchedule_Settings"),
                         QStringLiteral("actionHoliday_Settings"), QStringLiteral("actionOptions_Settings")}));
        // The list that serves as the index of the stored language is also the expected menu
        // order, with no separators between the entries.
        QCOMPARE(entries("menuLanguage"), languageActionNames);
        QCOMPARE(entries("menuHelp"), (QStringList{QStringLiteral("action_Help"), QStringLiteral("action_Update"),
                                                   QStringLiteral("action_Website"), QStringLiteral("action_About")}));
        QCOMPARE(child<QAction>(&w, "action_Help")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(child<QAction>(&w, "action_lan_ja")->text(), QStringLiteral("日本語"));
        // The View entries are commands: the current choice is marked by the buttons of the tool
        // bar.
        QVERIFY(!child<QAction>(&w, "actionView_All")->isCheckable());
        QVERIFY(!w.windowIcon().isNull());
        QVERIFY(!child<QAction>(&w, "actionOpen_Database")->icon().isNull());
        QCOMPARE(child<QToolButton>(&w, "btn_preweek")->toolTip(), QStringLiteral("The previous week"));
        QCOMPARE(child<QDateEdit>(&w, "date_current")->displayFormat(), QStringLiteral("M/d/yyyy"));
        QVERIFY(child<QDateEdit>(&w, "date_current")->calendarPopup());
    }

    void helpOpensFileInViewer_data()
    {
        QTest::addColumn<QString>("viewerSetting"); // empty: key absent
        QTest::addColumn<QString>("program");
        QTest::newRow("default viewer") << QString() << QStringLiteral("xdg-open");
        // The setting is expected back unchanged as the program name. It is not a command line, so
        // neither the space nor the quotes may split it.
        QTest::newRow("viewer with a space and quotes")
            << QStringLiteral("/opt/help tools/view \"chm\"") << QStringLiteral("/opt/help tools/view \"chm\"");
    }

    void helpOpensFileInViewer()
    {
        QFETCH(QString, viewerSetting);
        QFETCH(QString, program);
        if (!viewerSetting.isEmpty())
            writeSetting(SettingKeys::HelpViewer, viewerSetting);
        // An empty file is enough, because the test replaces the viewer and nothing reads the
        // contents.
        QFile chm(PlatformShell::helpFilePath());
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();

        QList<QPair<QString, QStringList>> started;
        QList<QUrl> opened;
        // Records the call in place of starting a program. Returning true reports a successful
        // start, so Help must not go on to the online page.
        PlatformShell::setProgramStarter([&](const QString &p, const QStringList &args) {
            started.append({p, args});
            return true;
        });
        PlatformShell::setUrlOpener([&](const QUrl &u) {
            opened.append(u);
            return true;
        });
        ZentorraMain w(getDatabase());
        child<QAction>(&w, "action_Help")->trigger();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().first, program);
        // The path of the help file is the only argument, passed as one list element, so spaces in
        // it need no quoting.
        QCOMPARE(started.first().second, QStringList{PlatformShell::helpFilePath()});
        QVERIFY(opened.isEmpty());

        // The tool bar's help button runs the same command.
        child<QToolButton>(w.toolBar, "btn_help")->click();
        QCOMPARE(started.size(), 2);
    }

    void helpFallsBackToOnlinePage_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("viewerStarts");
        QTest::newRow("no help file") << false << true;
        QTest::newRow("viewer cannot start") << true << false;
    }

    void helpFallsBackToOnlinePage()
    {
        QFETCH(bool, fileExists);
        QFETCH(bool, viewerStarts);
        if (fileExists) {
            // The file object ends with this block, so the file is closed before Help is
            // triggered.
            QFile chm(PlatformShell::helpFilePath());
            QVERIFY(chm.open(QIODevice::WriteOnly));
        }
        // Sets the override, so the expected page does not depend on the address of the web site.
        writeSetting(SettingKeys::HelpPage, QStringLiteral("http://127.0.0.1:9/guide/index.html"));
        int starts = 0;
        QList<QUrl> opened;
        PlatformShell::setProgramStarter([&](const QString &, const QStringList &) {
            ++starts;
            return viewerStarts;
        });
        PlatformShell::setUrlOpener([&](const QUrl &u) {
            opened.append(u);
            return true;
        });
        ZentorraMain w(getDatabase());
        child<QAction>(&w, "action_Help")->trigger();
        // Without the help file the viewer is not even tried: the count stays 0 although the
        // starter would have returned true. With the file it is tried once, fails, and the page
        // opens.
        QCOMPARE(starts, fileExists ? 1 : 0);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/guide/index.html"))});
    }

    void helpPageFollowsTheWebSite_data()
    {
        QTest::addColumn<QString>("webSite");
        QTest::addColumn<QString>("page");
        QTest::newRow("built-in site")
            << QString() << QStringLiteral("https://www.vornquill-software.example/kelvarro/onlinehelp/kvr/index.html");
        QTest::newRow("moved site") << QStringLiteral("http://127.0.0.1:9/maker")
                                    << QStringLiteral("http://127.0.0.1:9/maker/onlinehelp/kvr/index.html");
        // The slash at the end of the site must not be doubled where the rest of the path is
        // joined on, so both spellings give the same page.
        QTest::newRow("moved site with a slash")
            << QStringLiteral("http://127.0.0.1:9/maker/")
            << QStringLiteral("http://127.0.0.1:9/maker/onlinehelp/kvr/index.html");
    }

    void helpPageFollowsTheWebSite()
    {
        // Without the help file, Help opens the online help of the web site; the "help page"
        // setting is only an override and is empty unless set.
        QFETCH(QString, webSite);
        QFETCH(QString, page);
        QVERIFY(!QFile::exists(PlatformShell::helpFilePath()));
        if (!webSite.isEmpty())
            writeSetting(SettingKeys::WebSite, webSite);
        // If the help page were set it would take precedence, and the test would no longer show
        // how the page is derived from the web site.
        QVERIFY(!settingExists(SettingKeys::HelpPage));
        int starts = 0;
        QList<QUrl> opened;
        PlatformShell::setProgramStarter([&](const QString &, const QStringList &) {
            ++starts;
            return true;
        });
        PlatformShell::setUrlOpener([&](const QUrl &u) {
            opened.append(u);
            return true;
        });
        ZentorraMain w(getDatabase());
        child<QAction>(&w, "action_Help")->trigger();
        QCOMPARE(starts, 0);
        QCOMPARE(opened, QList<QUrl>{QUrl(page)});
    }

    void websiteOpensTheSetting()
    {
        writeSetting(SettingKeys::WebSite, QStringLiteral("http://127.0.0.1:9/maker/"));
        QList<QUrl> opened;
        PlatformShell::setUrlOpener([&](const QUrl &u) {
            opened.append(u);
            return true;
        });
        ZentorraMain w(getDatabase());
        child<QAction>(&w, "action_Website")->trigger();
        // The address is opened as stored, with its slash at the end; nothing is appended as is
        // done for the help page.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/maker/"))});
    }

    void aboutTextNamesProgramVersionAndLine()
    {
        writeSetting(SettingKeys::AboutText, QStringLiteral("Made by <b>V & Co</b>"));
        // The function is static and needs no window. Angle brackets and the ampersand of the
        // setting come out as HTML entities, so the text is displayed as typed, while the tags
        // around it remain markup.
        QCOMPARE(ZentorraMain::aboutText(),
                 QStringLiteral("<p>Kelvarro<br><br>Made by &lt;b&gt;V &amp; Co&lt;/b&gt;\n\nVersion: 2.09.01</p>"));
    }

    // A plan with a permanent schedule of Alpha and a year of its rows around today.
    static bool makeScheduledPlan(const QString &path, const InfoList &groups, const InfoList &staffs)
    {
        // makePlan() leaves the new plan open, and everything below relies on that: the shift name
        // is read from getDatabase() and both saves go into this plan.
        if (!makePlan(path, groups, staffs))
            return false;
        InfoMap schedule;
        schedule.setValue(QStringLiteral("infotype"), QStringLiteral("permanentschedule"));
        schedule.setValue(QStringLiteral("groupname"), QStringLiteral("Alpha"));
        // Takes the name of a shift the plan has, so schedule and rows refer to something that
        // exists. The plan needs at least one shift, since first() must not be called on an empty
        // list.
        schedule.setValue(QStringLiteral("shiftname"), getDatabase().shifts.first().getValue(QStringLiteral("name")));
        schedule.setValue(QStringLiteral("daystaffnum"), QStringLiteral("1;1;1;1;1;1;1"));
        InfoList rows;
        // 400 days from 2026-01-01 reach to 2027-02-04, so the fixed today, 11 March 2026, and the
        // cycle around it lie well inside.
        for (int day = 0; day < 400; ++day) {
            InfoMap row;
            row.setValue(QStringLiteral("date"), QDate(2026, 1, 1).addDays(day).toString(Qt::ISODate));
            row.setValue(QStringLiteral("groupname"), QStringLiteral("Alpha"));
            row.setValue(QStringLiteral("shiftname"), schedule.getValue(QStringLiteral("shiftname")));
            // n1 is not an employee of Alpha in either plan built here. The check of the schedule
            // reports that, and openedPlanShowsNoCheckOfThePlanBefore() depends on it.
            row.setValue(QStringLiteral("staffs"), QStringLiteral("a1;n1"));
            rows.append(row);
        }
        // The permanent schedule is saved first. If that fails, the rows are not inserted and the
        // caller's QVERIFY stops the test.
        return getDatabase().savePermanentSchedule({schedule}) && getDatabase().insertScheduleInfo(rows);
    }

    static QString statusText(ZentorraMain &w) { return child<QLabel>(w.scheduleStatus, "schedule_textTip")->text(); }

    void damagedScheduleIsNeitherEmptyNorCorrect()
    {
        // The schedule's pages are damaged: the open names the damage, the table and the
        // check say the schedule could not be read, never that there is none or that it
        // is correct.
        const QString damaged = kvNewDatabasePath(QStringLiteral("damagedschedule"));
        QVERIFY(makeScheduledPlan(damaged, {group(QStringLiteral("Alpha"), QStringLiteral("A"))},
                                  {staff(QStringLiteral("a1"), QStringLiteral("Alpha"))}));
        // Moves the open database over to plan A before the other file is damaged, so the damage
        // is not done under an open plan. The window below therefore starts on plan A.
        QVERIFY(makePlan(m_planA, m_groupsA, m_staffsA));
        QVERIFY(kvDamageTable(damaged, QStringLiteral("t_schedule")) > 0);

        ZentorraMain w(getDatabase());
        PromptRecorder prompts;
        prompts.queueFileName(damaged);
        child<QAction>(&w, "actionOpen_Database")->trigger();
        // Damage in t_schedule does not prevent opening: the plan becomes the current one and the
        // user is warned. Damage in t_staffinfo leads to a refusal, as
        // refusedPlanLeavesTheWindowAsItWas() shows.
        QCOMPARE(getDatabase().databaseName(), damaged);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kelvarro-%1").arg(QFileInfo(damaged).baseName()));
        // Waits for the entries, because a warning may arrive only after control has returned to
        // the event loop. The expected three are the file dialog, the damage found on opening, and
        // the failed reading of the schedule.
        QTRY_COMPARE(prompts.entries.size(), 3);
        QCOMPARE(prompts.entries.at(0).kind, PromptRecorder::OpenFile);
        QCOMPARE(prompts.entries.at(1).kind, PromptRecorder::Warning);
        QVERIFY2(prompts.entries.at(1).text.startsWith(
                     QStringLiteral("The plan %1 is damaged: t_schedule cannot be read completely.\n\n"
                                    "The check of the file reports:\n")
                         .arg(damaged)),
                 qPrintable(prompts.entries.at(1).text));
        QCOMPARE(prompts.entries.at(2).kind, PromptRecorder::Warning);
        const QString unread = prompts.entries.at(2).text;
        QVERIFY2(unread.startsWith(QStringLiteral("The schedule could not be read: ")) && unread.contains("malformed"),
                 qPrintable(unread));
        QCOMPARE(statusText(w), unread);
        // Repair stays disabled because there is no result of a check that it could work from; the
        // same holds after the failed check below.
        QVERIFY(!child<QToolButton>(w.scheduleStatus, "btn_repairSchedule")->isEnabled());

        child<QToolButton>(w.scheduleStatus, "btn_checkSchedule")->click();
        const QString check = statusText(w);
        QVERIFY2(check.startsWith(QStringLiteral("The plan could not be read: ")) && check.contains("malformed"),
                 qPrintable(check));
        QVERIFY(!child<QToolButton>(w.scheduleStatus, "btn_repairSchedule")->isEnabled());

        // One warning for one command, however often it rebuilds the table.
        prompts.clear();
        w.reloadAfterSettings();
        QTRY_COMPARE(prompts.texts().size(), 1);
        // The wait before this ends as soon as one warning is there. The extra 20 ms let a second
        // one arrive, and the count is then checked again.
        QTest::qWait(20);
        QCOMPARE(prompts.texts().size(), 1);
    }

    void refusedPlanLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // %1: the file
        QTest::newRow("damaged employees") << "damaged"
                                           << "The plan %1 is damaged: t_staffinfo cannot be read completely.\n\n"
                                              "The check of the file reports:\n";
        QTest::newRow("another program's file") << "foreign"
                                                << "%1 holds the data of another program and is not opened as a plan.";
    }

    void refusedPlanLeavesTheWindowAsItWas()
    {
        // Nothing of the refused file is shown, and nothing of the plan open before is shown
        // under its name: the window stays on the plan it had.
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = kvNewDatabasePath(kind);
        if (kind == QLatin1String("damaged")) {
            QVERIFY(makePlan(path, {group(QStringLiteral("Other"), QStringLiteral("O"))},
                             {staff(QStringLiteral("o1"), QStringLiteral("Other"))}));
            // Makes plan A the open one again before the damage is done, so that the window starts
            // on it.
            QVERIFY(makePlan(m_planA, m_groupsA, m_staffsA));
            QVERIFY(kvDamageTable(path, QStringLiteral("t_staffinfo")) > 0);
        } else {
            // The file is a valid SQLite database and even has a table called t_schedule, though
            // with other columns. Recognising a plan by that table name alone would therefore not
            // be enough.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE invoices (number INTEGER PRIMARY KEY, customer TEXT)")));
            QVERIFY(query.exec(QStringLiteral(
                "CREATE TABLE t_schedule (id INTEGER PRIMARY KEY, invoice INTEGER, due DATE, paid INTEGER)")));
            // The query is finished before the connection closes, so no statement holds the file
            // when the window opens it.
            query.finish();
            other.close();
        }
        const QByteArray before = fileBytes(path);
        // A refused file must not become the plan that the next start opens, so the stored name is
        // kept here for comparison after the attempt.
        const QVariant lastDb = storedValue(SettingKeys::LastDb);
        ZentorraMain w(getDatabase());
        // With Alpha chosen, the employee list holds a1. A window that refilled its combo boxes
        // despite the refusal would go back to "<None>" and show n1 and n2.
        child<QComboBox>(&w, "cmb_group")->setCurrentIndex(1);
        const QString title = w.windowTitle();
        PromptRecorder prompts;
        prompts.queueFileName(path);
        child<QAction>(&w, "actionOpen_Database")->trigger();

        QCOMPARE(prompts.entries.size(), 2);
        QCOMPARE(prompts.entries.at(1).kind, PromptRecorder::Warning);
        const QString expected = QStringLiteral("Open database failed!\n\n") + reason.arg(path);
        // For the damaged file, the report of the check follows the expected text, so only the
        // beginning is compared. The message for the foreign file is compared in full.
        QVERIFY2(kind == QLatin1String("damaged") ? prompts.entries.at(1).text.startsWith(expected)
                                                  : prompts.entries.at(1).text == expected,
                 qPrintable(prompts.entries.at(1).text));
        QCOMPARE(getDatabase().databaseName(), m_planA);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_group")),
                 (QStringList{QStringLiteral("<None>"), QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QCOMPARE(comboItems(child<QComboBox>(&w, "cmb_person")), QStringList{QStringLiteral("a1")});
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(storedValue(SettingKeys::LastDb), lastDb);
        // The connection object belonged to the block above and no longer exists, so the name can
        // be removed without a warning from Qt.
        if (kind != QLatin1String("damaged"))
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    void openedPlanShowsNoCheckOfThePlanBefore()
    {
        QVERIFY(makeScheduledPlan(m_planA, m_groupsA, m_staffsA));
        ZentorraMain w(getDatabase());
        // The check leaves a text and an enabled repair button behind. Both refer to plan A and
        // must not survive the change to plan B.
        child<QToolButton>(w.scheduleStatus, "btn_checkSchedule")->click();
        QVERIFY(statusText(w).contains(QLatin1String("Employee [n1] doesn't exist")));
        QVERIFY(child<QToolButton>(w.scheduleStatus, "btn_repairSchedule")->isEnabled());

        PromptRecorder prompts;
        prompts.queueFileName(m_planB);
        child<QAction>(&w, "actionOpen_Database")->trigger();
        QCOMPARE(getDatabase().databaseName(), m_planB);
        // As in a window just opened on that plan.
        ZentorraMain fresh(getDatabase());
        // Compared with a window newly built on plan B and not with a fixed text, so the test
        // holds whatever such a window shows at the start.
        QCOMPARE(statusText(w), statusText(fresh));
        QCOMPARE(child<QLabel>(w.scheduleStatus, "schedule_textTip")->toolTip(), QString());
        QVERIFY(!child<QToolButton>(w.scheduleStatus, "btn_repairSchedule")->isEnabled());
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Open Database")});
    }

    void oneReadingOfTheOptions_data()
    {
        // config.ini lines as a user might edit them, and the reading the window, the
        // engine and the Options tab all take.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("cycleDays");
        QTest::addColumn<QString>("workWeek");
        const QString everyDay = QStringLiteral("1,2,3,4,5,6,7");
        // Two rules for unusable values: text, an empty value, a fraction and a negative number
        // give the default 7, while a number that is too large gives the upper limit 99. In the
        // file, the space in a key is written as %20, as QSettings does.
        QTest::newRow("garbage") << "cycle%20days=many" << 7 << everyDay;
        QTest::newRow("huge") << "cycle%20days=99999999999" << 99 << everyDay;
        // Cut down to 32 bits, 4294967297 would become 1 and look like a valid number of days. The
        // expected 99 shows that the size is judged before anything is cut off.
        QTest::newRow("huge, 2^32 + 1") << "cycle%20days=4294967297" << 99 << everyDay;
        QTest::newRow("negative") << "cycle%20days=-3" << 7 << everyDay;
        QTest::newRow("empty") << "cycle%20days=" << 7 << everyDay;
        QTest::newRow("a fraction") << "cycle%20days=7.5" << 7 << everyDay;
        QTest::newRow("in range") << "cycle%20days=12" << 12 << everyDay;
        // QSettings reads a value with unquoted commas as a list of strings, so the parts have to
        // be joined again to give the text "1,2,3,4,5".
        QTest::newRow("work week without quotes") << "cycle%20days=7\nwork%20week=1,2,3,4,5" << 7 << "1,2,3,4,5";
    }

    void oneReadingOfTheOptions()
    {
        QFETCH(QString, lines);
        QFETCH(int, cycleDays);
        QFETCH(QString, workWeek);
        {
            // Written as plain text and not through writeSetting(), since that would store
            // well-formed values and not what a user might type. The block closes the file before
            // the settings are read.
            QFile config(getDataPath(ConfigFile));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write(QStringLiteral("[Options]\n%1\n").arg(lines).toUtf8());
        }
        QCOMPARE(SettingKeys::CycleDays.value(), cycleDays);
        QCOMPARE(SettingKeys::WorkWeek.value(), workWeek);
        const WorkWeek week = WorkWeek::parse(workWeek);

        ZentorraMain w(getDatabase());
        auto *table = child<QTableWidget>(&w, "tableWidget");
        QCOMPARE(table->columnCount(), cycleDays);
        QCOMPARE(w.cycleDates().size(), cycleDays);
        // The cycle counts work days, not calendar days. With a work week of 1 to 5, seven dates
        // skip the weekends and so stretch over more than one calendar week.
        for (const QDate &date : w.cycleDates())
            QVERIFY(week.isWorkDay(date.dayOfWeek()));
        {
            // The dialog is opened and saved without an edit. It is destroyed before the window
            // reloads, so the later checks see only what saveOptions() stored.
            Settings options(getDatabase(), &w);
            QCOMPARE(child<QSpinBox>(&options, "ed_cycleDays")->value(), cycleDays);
            QCOMPARE(child<QPushButton>(&options, "btn_workWeek")->text(), workWeek);
            QVERIFY(options.saveOptions());
        }
        // What the tab wrote on closing is what was shown before.
        QCOMPARE(readSetting(SettingKeys::CycleDays).toInt(), cycleDays);
        QCOMPARE(readSetting(SettingKeys::WorkWeek).toString(), workWeek);
        w.reloadAfterSettings();
        QCOMPARE(table->columnCount(), cycleDays);
    }

    void exitClosesTheWindow()
    {
        ZentorraMain w(getDatabase());
        w.show();
        // A window that was never shown is not visible either, so the check at the end means
        // something only once the window has really appeared.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        child<QAction>(&w, "actionExit")->trigger();
        QVERIFY(!w.isVisible());
    }
};

// QTEST_MAIN creates the application object that widgets need and that Startup::runApplication()
// receives as qApp. The .moc file is included below because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_window.moc"
