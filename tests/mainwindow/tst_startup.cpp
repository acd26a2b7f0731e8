#include "datastore/prompt.h"
#include "mainwindow/startup.h"
#include "mainwindow/zentorramain.h"
#include "tests/mainwindow/shellfixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// The program's window among the top-level widgets, if one stands.
ZentorraMain *shownWindow()
{
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<ZentorraMain *>(widget))
            return window;
    }
    return nullptr;
}
} // namespace

using namespace ShellFixture;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        Startup::setApplicationIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("VornquillSoftware"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kelvarro"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.09.01"));
    }

    void init() { removeConfig(); }

    void localeRule_data()
    {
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
        QCOMPARE(Startup::localeLanguageCode(locale), code);
        QCOMPARE(Startup::languageCode(0, locale), code);
    }

    void storedLanguageChoosesCode_data()
    {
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
        QTest::newRow("11") << QVariant(11) << "de_DE"
                            << "";
        QTest::newRow("-1") << QVariant(-1) << "de_DE"
                            << "";
        QTest::newRow("not a number follows the system") << QVariant(QStringLiteral("abc")) << "ru_RU"
                                                         << "ru";
    }

    void storedLanguageChoosesCode()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, locale);
        QFETCH(QString, code);
        if (stored.isValid())
            writeSetting(SettingKeys::Language, stored);
        QCOMPARE(Startup::languageCode(Startup::storedLanguage(), locale), code);
    }

    void translationResources_data()
    {
        QTest::addColumn<QString>("code");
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
        QTranslator qtName;
        QTranslator ourName;
        QVERIFY(qtName.load(QStringLiteral(":/qt_zh_CN.qm"), QStringLiteral(".")));
        QVERIFY(ourName.load(QStringLiteral(":/qt_zh_cn.qm"), QStringLiteral(".")));
        QVERIFY(!qtName.translate("QPlatformTheme", "Cancel").isEmpty());
        QCOMPARE(qtName.translate("QPlatformTheme", "Cancel"), ourName.translate("QPlatformTheme", "Cancel"));
        QVERIFY(!QFile::exists(QStringLiteral(":/qt_it.qm")));
        QVERIFY(!QFile::exists(QStringLiteral(":/qt_en.qm")));
        QVERIFY(!QFile::exists(QStringLiteral(":/zentorra_en.qm")));
    }

    void noTranslatorWithoutCode()
    {
        QCOMPARE(Startup::installTranslators(QString()), 0);
        QCOMPARE(QCoreApplication::translate("ZentorraMain", "&File"), QStringLiteral("&File"));
    }

    void failedDatabaseWarnsAndMakesNoWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a plan") << "text";
        QTest::newRow("a folder") << "folder";
    }

    void failedDatabaseWarnsAndMakesNoWindow()
    {
        QFETCH(QString, kind);
        QString path = kvNewDatabasePath(QStringLiteral("broken"));
        if (kind == QLatin1String("text")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no database here\n");
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        writeSetting(SettingKeys::LastDb, path);

        PromptRecorder prompts;
        QVERIFY(!Startup::openDatabaseAndCreateWindow());
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Open Database Failed!")});
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
        QCOMPARE(shownWindow(), nullptr);

        // The whole start-up ends with 0, and nothing writes "columns".
        prompts.clear();
        QCOMPARE(Startup::runApplication(*qApp), 0);
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Open Database Failed!")});
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ZentorraMain *>(w));
        QVERIFY(!settingExists(SettingKeys::Columns));
        if (kind == QLatin1String("text"))
            QCOMPARE(QFileInfo(path).size(), qint64(17));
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
        bool openWhileDestroyed = true;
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
            connect(w, &QObject::destroyed, [&] { openWhileDestroyed = getDatabase().isOpen(); });
            w->close();
        });
        PromptRecorder prompts;
        const int result = Startup::runApplication(*qApp);
        QCOMPARE(result, 0);
        QVERIFY(seen);
        QVERIFY(maximized);
        QCOMPARE(title, QStringLiteral("Kelvarro-%1").arg(QFileInfo(plan).baseName()));
        QCOMPARE(openText, QStringLiteral("Datenbank öffnen"));
        QCOMPARE(cancelText, QStringLiteral("Abbrechen"));
        QCOMPARE(noneText, QStringLiteral("<Keine>"));
        QVERIFY(!openWhileDestroyed);
        QVERIFY(!getDatabase().isOpen());
        QCOMPARE(shownWindow(), nullptr);
        QVERIFY(settingExists(SettingKeys::Columns));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
