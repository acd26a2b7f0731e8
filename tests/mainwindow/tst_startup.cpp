/*
 * Checks how the program starts: which language code follows from the stored setting and the
 * system locale, whether the translation resources load, and which plan is opened or refused.
 * Tests start without settings, write the ones they need and then call Startup, which reads them.
 * A PromptRecorder takes the place of the user, keeping the messages shown and handing out queued
 * file names. Tests that get a window back destroy it before they close the shared database, so
 * that the next start opens its own file on the same object.
 */
#include "datastore/languages.h"
#include "datastore/prompt.h"
#include "mainwindow/startup.h"
#include "mainwindow/zentorramain.h"
#include "tests/mainwindow/shellfixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// Gives an empty array for a folder or a missing file too, so a comparison of before and after
// also works for paths that cannot be read.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database of another program: nothing in it is ours.
bool makeForeignFile(const QString &path)
{
    bool made = false;
    {
        // The connection has its own name to stay apart from the program's. It lives in an inner
        // block because removeDatabase() requires that no QSqlDatabase or QSqlQuery object still
        // uses the connection.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        if (other.open()) {
            QSqlQuery query(other);
            // The insert runs only if the table was made, and the function reports success only if
            // both statements worked.
            made = query.exec(QStringLiteral("CREATE TABLE invoices (number INTEGER PRIMARY KEY, customer TEXT)"))
                   && query.exec(QStringLiteral("INSERT INTO invoices (customer) VALUES ('Acme')"));
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return made;
}

// The program's window among the top-level widgets, if one stands.
ZentorraMain *shownWindow()
{
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // The list holds top-level widgets of other classes and hidden ones as well, so the match
        // goes by class and says nothing about visibility.
        if (auto *window = qobject_cast<ZentorraMain *>(widget))
            return window;
    }
    return nullptr;
}
} // namespace

using namespace ShellFixture;

// QtTest runs the slots in the order of their declaration, and that order matters:
// noTranslatorWithoutCode() expects untranslated text and so has to come before fullRunInGerman().
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        // Qt derives the default places for settings and data from the organization and
        // application names, so they are set before a test reads or writes either.
        Startup::setApplicationIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("VornquillSoftware"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kelvarro"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.09.01"));
    }

    // A last plan or language left by an earlier test would steer the next start, so the settings
    // go before each test and each data row.
    void init() { removeConfig(); }

    void localeRule_data()
    {
        // The language part of the locale decides, whatever its case and region, so German from
        // Austria gives "de". An empty code means that no translation applies and the English
        // source texts stay.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("de_DE") << "de_DE"
                               << "de";
        QTest::newRow("de_AT") << "de_AT"
                               << "de";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "fr";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "ja";
        QTest::newRow("pl_PL") << "pl_PL"
                               << "pl";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "ru";
        QTest::newRow("es_MX") << "es_MX"
                               << "es";
        QTest::newRow("it_CH") << "it_CH"
                               << "it";
        // Chinese is the exception where the region decides: CN and SG give simplified, HK, MO and
        // TW traditional characters. Without a region there is no choice to make, so "zh" alone
        // gives an empty code.
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh_cn";
        QTest::newRow("zh_SG") << "zh_SG"
                               << "zh_cn";
        QTest::newRow("zh_HK") << "zh_HK"
                               << "zh_tw";
        QTest::newRow("zh_MO") << "zh_MO"
                               << "zh_tw";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "zh_tw";
        QTest::newRow("case does not matter") << "DE_de"
                                              << "de";
        QTest::newRow("Zh_hk") << "Zh_hk"
                               << "zh_tw";
        QTest::newRow("en_US") << "en_US"
                               << "";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "";
        QTest::newRow("nl_NL") << "nl_NL"
                               << "";
        QTest::newRow("C") << "C"
                           << "";
        QTest::newRow("zh alone") << "zh"
                                  << "";
    }

    void localeRule()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(localeLanguageCode(locale), code);
        // A stored 0 means "follow the system", so it has to agree with the plain locale rule for
        // the same input.
        QCOMPARE(languageCode(0, locale), code);
    }

    void storedLanguageChoosesCode_data()
    {
        // Of the stored numbers, 0 follows the system, 1 is English and thus an empty code, and 2
        // to 10 name the translations whatever the locale says.
        QTest::addColumn<QVariant>("stored"); // invalid: key absent
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("absent, German system") << QVariant() << "de_DE"
                                               << "de";
        QTest::newRow("0, zh_SG") << QVariant(0) << "zh_SG"
                                  << "zh_cn";
        QTest::newRow("English on a German system") << QVariant(1) << "de_DE"
                                                    << "";
        QTest::newRow("German") << QVariant(2) << "en_US"
                                << "de";
        QTest::newRow("French") << QVariant(3) << "en_US"
                                << "fr";
        QTest::newRow("Italian") << QVariant(8) << "de_DE"
                                 << "it";
        QTest::newRow("simplified Chinese") << QVariant(9) << "en_US"
                                            << "zh_cn";
        QTest::newRow("traditional Chinese") << QVariant(10) << "en_US"
                                             << "zh_tw";
        // Numbers outside the list, 11 and -1, fall back to English and not to the system's
        // language: the German locale has no effect here.
        QTest::newRow("11") << QVariant(11) << "de_DE"
                            << "";
        QTest::newRow("-1") << QVariant(-1) << "de_DE"
                            << "";
        // A text that is no number converts to 0, which means the same as an absent setting.
        QTest::newRow("not a number follows the system") << QVariant(QStringLiteral("abc")) << "ru_RU"
                                                         << "ru";
    }

    void storedLanguageChoosesCode()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, locale);
        QFETCH(QString, code);
        // An invalid variant stands for an absent key: nothing is written, and init() has removed
        // what was there.
        if (stored.isValid())
            writeSetting(SettingKeys::Language, stored);
        QCOMPARE(languageCode(SettingKeys::Language.value(), locale), code);
    }

    void translationResources_data()
    {
        QTest::addColumn<QString>("code");
        // Tells whether Qt's own texts also exist in this language. For Italian they do not, so
        // loading them has to fail.
        QTest::addColumn<bool>("toolkit");
        QTest::newRow("de") << "de" << true;
        QTest::newRow("fr") << "fr" << true;
        QTest::newRow("ja") << "ja" << true;
        QTest::newRow("pl") << "pl" << true;
        QTest::newRow("ru") << "ru" << true;
        QTest::newRow("es") << "es" << true;
        QTest::newRow("it") << "it" << false;
        QTest::newRow("zh_cn") << "zh_cn" << true;
        QTest::newRow("zh_tw") << "zh_tw" << true;
    }

    void translationResources()
    {
        QFETCH(QString, code);
        QFETCH(bool, toolkit);
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/zentorra_") + code + QStringLiteral(".qm"), QStringLiteral(".")));
        // QTranslator::load() also tries shortened names when the file itself is missing, so a
        // successful load proves little alone. A known text is looked up too, and it must be
        // neither empty nor still English.
        const QString file = own.translate("ZentorraMain", "Open Database");
        QVERIFY2(!file.isEmpty() && file != QLatin1String("Open Database"), qPrintable(file));
        QVERIFY(!own.translate("ToolBar", "Auto Generate Schedule").isEmpty());
        QVERIFY(!own.translate("QObject", "Open Database Failed!").isEmpty());

        QTranslator qt;
        QCOMPARE(qt.load(QStringLiteral(":/qt_") + code + QStringLiteral(".qm"), QStringLiteral(".")), toolkit);
        if (toolkit) {
            const QString cancel = qt.translate("QPlatformTheme", "Cancel");
            QVERIFY2(!cancel.isEmpty() && cancel != QLatin1String("Cancel"), qPrintable(cancel));
        }
    }

    void simplifiedChineseUnderQtName()
    {
        // Resource names are case-sensitive, so the spelling with CN and the program's own
        // lower-case code are two names. Both have to load and give the same translation.
        QTranslator qtName;
        QTranslator ourName;
        QVERIFY(qtName.load(QStringLiteral(":/qt_zh_CN.qm"), QStringLiteral(".")));
        QVERIFY(ourName.load(QStringLiteral(":/qt_zh_cn.qm"), QStringLiteral(".")));
        QVERIFY(!qtName.translate("QPlatformTheme", "Cancel").isEmpty());
        QCOMPARE(qtName.translate("QPlatformTheme", "Cancel"), ourName.translate("QPlatformTheme", "Cancel"));
        // English and Qt's Italian have no resource on purpose: the code tables above give no
        // English code, and translationResources() expects the Italian load to fail.
        QVERIFY(!QFile::exists(QStringLiteral(":/qt_it.qm")));
        QVERIFY(!QFile::exists(QStringLiteral(":/qt_en.qm")));
        QVERIFY(!QFile::exists(QStringLiteral(":/zentorra_en.qm")));
    }

    void noTranslatorWithoutCode()
    {
        // The return value counts the translators installed. With an empty code it is 0, and
        // translate() then hands back the source text unchanged.
        QCOMPARE(Startup::installTranslators(QString()), 0);
        QCOMPARE(QCoreApplication::translate("ZentorraMain", "&File"), QStringLiteral("&File"));
    }

    void failedDatabaseWarnsAndMakesNoWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // %1: the file
        // SQLite reads a file's header with the first statement, not on opening, so a text file
        // fails with a statement error. A folder or a missing parent folder already fails on
        // opening and gives the other wording.
        QTest::newRow("not a plan") << "text"
                                    << "%1 cannot be opened: file is not a database Unable to execute statement";
        QTest::newRow("a folder") << "folder"
                                  << "%1 cannot be opened: unable to open database file Error opening database";
        QTest::newRow("in a missing folder")
            << "missing"
            << "%1 cannot be opened: unable to open database file Error opening database";
        // This file is a valid SQLite database and opens without error; it is refused because of
        // the tables found in it.
        QTest::newRow("another program's file") << "foreign"
                                                << "%1 holds the data of another program and is not opened as a plan.";
    }

    void failedDatabaseWarnsAndMakesNoWindow()
    {
        // The warning says why; then the Open Database dialog is offered, whose Cancel ends
        // the program with 0 and without a window, as before.
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString path = kvNewDatabasePath(QStringLiteral("broken"));
        if (kind == QLatin1String("text")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no database here\n");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("missing")) {
            path = kvTestHome() + QStringLiteral("/not-mounted-today/plan.db");
        } else {
            QVERIFY(makeForeignFile(path));
        }
        // Read after the file has been prepared, so the comparison at the end shows that a refused
        // start did not change a byte of it.
        const QByteArray before = fileBytes(path);
        writeSetting(SettingKeys::LastDb, path);
        const QStringList expected{QStringLiteral("Open Database Failed!\n\n") + reason.arg(path),
                                   QStringLiteral("Open Database")};

        // No file name is queued, so the Open Database dialog is answered as if cancelled.
        PromptRecorder prompts;
        QVERIFY(!Startup::openDatabaseAndCreateWindow());
        QCOMPARE(prompts.texts(), expected);
        QCOMPARE(prompts.entries.at(0).kind, PromptRecorder::Warning);
        QCOMPARE(prompts.entries.at(1).kind, PromptRecorder::OpenFile);
        QCOMPARE(shownWindow(), nullptr);

        // The whole start-up ends with 0, and nothing writes "columns" or "lastdb".
        prompts.clear();
        QCOMPARE(Startup::runApplication(*qApp), 0);
        QCOMPARE(prompts.texts(), expected);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ZentorraMain *>(w));
        QVERIFY(!settingExists(SettingKeys::Columns));
        // The setting still names the path that failed, so the next start tries the same plan
        // again.
        QCOMPARE(readSetting(SettingKeys::LastDb).toString(), path);
        QCOMPARE(fileBytes(path), before);
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    }

    void unopenedLastPlanLetsTheUserChooseAnother()
    {
        // The last plan lies on a drive not there today: after the warning the user picks a
        // plan, first one that is no plan (told again, asked again), then a plan, which
        // opens and is the last plan from then on.
        const QString missing = kvTestHome() + QStringLiteral("/not-mounted-today/plan.db");
        const QString plan = kvNewDatabasePath(QStringLiteral("chosen"));
        QVERIFY(makePlan(plan, {group(QStringLiteral("Chosen"), QStringLiteral("C"))}, {}));
        // Closed again, so the check of the database name further down can only be met by the
        // start-up opening the plan itself.
        getDatabase().close();
        const QString foreign = kvNewDatabasePath(QStringLiteral("foreign"));
        QVERIFY(makeForeignFile(foreign));
        writeSetting(SettingKeys::LastDb, missing);

        PromptRecorder prompts;
        // Queued names are used in order: the first dialog gets the foreign file, which is
        // refused, and the second gets the plan.
        prompts.queueFileName(foreign);
        prompts.queueFileName(plan);
        std::unique_ptr<ZentorraMain> window = Startup::openDatabaseAndCreateWindow();
        QVERIFY(window);
        QCOMPARE(prompts.texts(),
                 (QStringList{QStringLiteral("Open Database Failed!\n\n%1 cannot be opened: unable to open database "
                                             "file Error opening database")
                                  .arg(missing),
                              QStringLiteral("Open Database"),
                              QStringLiteral("Open Database Failed!\n\n%1 holds the data of another program and is "
                                             "not opened as a plan.")
                                  .arg(foreign),
                              QStringLiteral("Open Database")}));
        QCOMPARE(getDatabase().databaseName(), plan);
        QCOMPARE(window->windowTitle(), QStringLiteral("Kelvarro-%1").arg(QFileInfo(plan).baseName()));
        // Entry 0 stands for no group, so the plan's single group is entry 1.
        QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cmb_group"))->itemText(1), QStringLiteral("Chosen"));
        QCOMPARE(readSetting(SettingKeys::LastDb).toString(), plan);
        // The window works on the shared database, so it goes before the database is closed.
        window.reset();
        getDatabase().close();
    }

    void lastDbThatNamesNoPlanOpensTheDefault_data()
    {
        // SQLite would accept these names, yet none is a lasting plan file: a memory database ends
        // with its connection, and a relative name depends on the working directory. They are
        // replaced by the default plan without a prompt, unlike a full path that fails to open.
        QTest::addColumn<QString>("stored");
        QTest::newRow("memory") << ":memory:";
        QTest::newRow("URI") << "file:plan.db?mode=memory";
        QTest::newRow("relative") << "kelvarro-started-here.db";
        QTest::newRow("device") << "/dev/null";
    }

    void lastDbThatNamesNoPlanOpensTheDefault()
    {
        QFETCH(QString, stored);
        writeSetting(SettingKeys::LastDb, stored);
        const QString defaultPlan = getDataPath(ScheduleDatas) + QStringLiteral("/default.db");
        PromptRecorder prompts;
        std::unique_ptr<ZentorraMain> window = Startup::openDatabaseAndCreateWindow();
        QVERIFY(window);
        QCOMPARE(prompts.texts(), QStringList());
        QCOMPARE(getDatabase().databaseName(), defaultPlan);
        QCOMPARE(window->windowTitle(), QStringLiteral("Kelvarro-default"));
        QCOMPARE(readSetting(SettingKeys::LastDb).toString(), defaultPlan);
        // The relative name must not have been tried first, which would have left a file in the
        // working directory.
        QVERIFY(!QFile::exists(QStringLiteral("kelvarro-started-here.db")));
        window.reset();
        getDatabase().close();
    }

    void firstStartWithoutRoomForThePlan()
    {
        // The data folder for plans cannot be made (a file holds its name): the first start
        // says why, offers the dialog, and leaves no plan file anywhere.
        QVERIFY(!settingExists(SettingKeys::LastDb));
        const QString folder = getDataPath(ScheduleDatas);
        QVERIFY(QDir(folder).removeRecursively());
        {
            // The block closes the file at once. What stays is an empty file under the folder's
            // name, which keeps the folder from being made.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString defaultPlan = folder + QStringLiteral("/default.db");
        PromptRecorder prompts;
        QCOMPARE(Startup::runApplication(*qApp), 0);
        QCOMPARE(prompts.texts(),
                 (QStringList{QStringLiteral("Open Database Failed!\n\n%1 cannot be opened: unable to open database "
                                             "file Error opening database")
                                  .arg(defaultPlan),
                              QStringLiteral("Open Database")}));
        QCOMPARE(shownWindow(), nullptr);
        QVERIFY(QFileInfo(folder).isFile());
        QCOMPARE(QFileInfo(folder).size(), qint64(0));
        // A default plan that failed to open is not remembered as the last plan.
        QVERIFY(!settingExists(SettingKeys::LastDb));
        // Frees the name again, so that the plan folder can be made when a later start needs it.
        QVERIFY(QFile::remove(folder));
    }

    // Installs translators for the rest of this process, so it runs last.
    void fullRunInGerman()
    {
        const QString plan = kvNewDatabasePath(QStringLiteral("run"));
        QVERIFY(makePlan(plan, {group(QStringLiteral("Alpha"), QStringLiteral("A"))}, {}));
        getDatabase().close();
        writeSetting(SettingKeys::LastDb, plan);
        writeSetting(SettingKeys::Language, 2);

        bool seen = false;
        bool maximized = false;
        QString title;
        QString openText;
        QString cancelText;
        QString noneText;
        // Starts as true so that the check below also fails if the handler for the destroyed
        // window does not run.
        bool openWhileDestroyed = true;
        // Queued before the start-up runs and fired once events are processed. The values are kept
        // in locals and compared after the run, because the window is gone by then and a failing
        // QCOMPARE in here would only leave the lambda.
        QTimer::singleShot(0, qApp, [&] {
            ZentorraMain *w = shownWindow();
            if (!w)
                return;
            seen = true;
            maximized = w->windowState() & Qt::WindowMaximized && w->isVisible();
            title = w->windowTitle();
            openText = w->findChild<QAction *>(QStringLiteral("actionOpen_Database"))->text();
            cancelText = QCoreApplication::translate("QPlatformTheme", "Cancel");
            noneText = w->findChild<QComboBox *>(QStringLiteral("cmb_group"))->itemText(0);
            // The signal is sent from the QObject destructor, when the window's own destructor has
            // already finished. The database has to be closed by that time.
            connect(w, &QObject::destroyed, [&] { openWhileDestroyed = getDatabase().isOpen(); });
            // Closing the last visible window ends the event loop, which lets runApplication()
            // return.
            w->close();
        });
        PromptRecorder prompts;
        const int result = Startup::runApplication(*qApp);
        QCOMPARE(result, 0);
        QVERIFY(seen);
        QVERIFY(maximized);
        QCOMPARE(title, QStringLiteral("Kelvarro-%1").arg(QFileInfo(plan).baseName()));
        QCOMPARE(openText, QStringLiteral("Datenbank öffnen"));
        // This text comes from Qt's translation and the one before from the program's own, so the
        // two together show that both translators are in place.
        QCOMPARE(cancelText, QStringLiteral("Abbrechen"));
        QCOMPARE(noneText, QStringLiteral("<Keine>"));
        QVERIFY(!openWhileDestroyed);
        QVERIFY(!getDatabase().isOpen());
        QCOMPARE(shownWindow(), nullptr);
        // A window that was open stores its column state on the way out, whereas a failed start
        // leaves no such key.
        QVERIFY(settingExists(SettingKeys::Columns));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
