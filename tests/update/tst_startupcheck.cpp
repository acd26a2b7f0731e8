#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/dialogrunner.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/softupdate.h"
#include "mainwindow/startup.h"
#include "mainwindow/zentorramain.h"
#include "tests/testsupport.h"
#include "tests/update/updatefixture.h"

#include <QAction>
#include <QLabel>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace UpdateFixture;
Q_DECLARE_METATYPE(UpdateFixture::Reply)

// The main window's version check at start and its Update menu entry.
class TestStartupCheck : public QObject
{
    Q_OBJECT

    struct Opened
    {
        QWidget *parent = nullptr;
        QString label;
        bool otherModalOpen = false;
    };

    QTemporaryDir m_dir;
    HttpServer m_server;
    QString m_plan;
    QList<Opened> m_opened;

    static QAction *updateAction(ZentorraMain &w) { return w.findChild<QAction *>(QStringLiteral("action_Update")); }

    // The window's request has been answered and its result handled.
    static bool waitChecked(ZentorraMain &w)
    {
        const bool done = QTest::qWaitFor([&] { return w.versionRequest && !w.versionRequest->isRunning(); });
        QTest::qWait(20); // the queued result
        return done;
    }

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
        Startup::setApplicationIdentity();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.listen());
        m_plan = kvNewDatabasePath(QStringLiteral("plan"));
        QVERIFY(useProgramOf2012(m_dir));
        PlatformShell::setProgramStarter([](const QString &, const QStringList &) { return false; });
        PlatformShell::setProcessEnder([](int) { qFatal("a test must never end the process"); });
    }

    void init()
    {
        QFile::remove(getDataPath(ConfigFile));
        m_server.reset();
        m_server.pointSettingsHere();
        QString plan = m_plan;
        QVERIFY(getDatabase().openDatabase(plan));
        m_opened.clear();
        DialogRunner::setHook([this](QDialog &dialog) {
            auto *update = qobject_cast<SoftUpdate *>(&dialog);
            if (!update)
                return int(QDialog::Rejected);
            Opened opened;
            opened.parent = dialog.parentWidget();
            if (!QTest::qWaitFor([update] { return update->versionShown(); }))
                qWarning("the update dialog never showed its version file");
            opened.label = dialog.findChild<QLabel *>(QStringLiteral("lab_version"))->text();
            m_opened.append(opened);
            return int(QDialog::Rejected);
        });
    }

    void cleanup()
    {
        DialogRunner::setHook({});
        m_server.closeAll();
    }

    void check_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("dialogOpens");
        QTest::newRow("newer, auto update on") << Reply::ok("[3.1.2]\nnotes") << true << true << true;
        QTest::newRow("newer, auto update off") << Reply::ok("[3.1.2]\nnotes") << false << true << false;
        QTest::newRow("newer after two spaces") << Reply::ok("  [3.1.2]\nnotes") << true << true << true;
        QTest::newRow("same version") << Reply::ok("[2.9.1]\nnotes") << true << false << false;
        QTest::newRow("older version") << Reply::ok("[2.9.0]") << true << false << false;
        QTest::newRow("] beyond the tenth character") << Reply::ok("[3.1.2.3.4.5]") << true << false << false;
        QTest::newRow("trimmed start is not [") << Reply::ok("new [3.1]") << true << false << false;
        QTest::newRow("404 page with a head") << Reply::withStatus(404, "[3.1.2]") << true << false << false;
        QTest::newRow("redirect to a newer file") << Reply::redirect("/moved/kvrversion.txt") << true << false << false;
        QTest::newRow("larger than its limit")
            << Reply::ok("[3.1.2]" + QByteArray(70000, ' ')) << true << false << false;
    }

    void check()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, autoUpdate);
        QFETCH(bool, offered);
        QFETCH(bool, dialogOpens);
        writeSetting(SettingKeys::AutoUpdate, autoUpdate);
        m_server.setReply(versionPath, reply);
        m_server.setReply("/moved/kvrversion.txt", Reply::ok("[3.1.2]\nelsewhere"));
        PromptRecorder prompts;
        ZentorraMain w;
        QVERIFY(!updateAction(w)->isVisible());
        QVERIFY(waitChecked(w));
        QCOMPARE(updateAction(w)->isVisible(), offered);
        QCOMPARE(m_opened.size(), dialogOpens ? 1 : 0);
        if (dialogOpens) {
            QCOMPARE(m_opened.first().parent, &w);
            QCOMPARE(m_opened.first().label, QStringLiteral("New version[3.1.2] available, current version[2.9.1]"));
        }
        // One request for the version file at start; the dialog asks once more for itself.
        QCOMPARE(m_server.hits(versionPath), dialogOpens ? 2 : 1);
        QCOMPARE(m_server.hits("/moved/kvrversion.txt"), 0);
        QVERIFY(prompts.entries.isEmpty());
    }

    void noHostNoRequest()
    {
        writeSetting(SettingKeys::UpdateHost, QString());
        m_server.setReply(versionPath, Reply::ok("[3.1.2]\nnotes"));
        ZentorraMain w;
        QVERIFY(!w.versionRequest->isRunning());
        QTest::qWait(150);
        QCOMPARE(m_server.hits(versionPath), 0);
        QVERIFY(!updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
    }

    void builtInHostIsEmpty()
    {
        // A fresh config.ini asks nobody: the host comes from the user's settings.
        QFile::remove(getDataPath(ConfigFile));
        QCOMPARE(readSetting(SettingKeys::UpdateHost).toString(), QString());
        QCOMPARE(readSetting(SettingKeys::UpdatePort).toInt(), 80);
        ZentorraMain w;
        QVERIFY(!w.versionRequest->isRunning());
    }

    void stalledVersionFileEndsSilently()
    {
        UpdateServer::limits().versionFileMs = 300;
        m_server.setReply(versionPath, Reply::stalled("[3.1.2]\nnotes", 8));
        PromptRecorder prompts;
        ZentorraMain w;
        QVERIFY(waitChecked(w));
        QVERIFY(!updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
        QVERIFY(prompts.entries.isEmpty());
        UpdateServer::limits() = UpdateServer::Limits();
    }

    void otherDialogOpenOnlyOffers()
    {
        m_server.setReply(versionPath, Reply::ok("[3.1.2]\nnotes"));
        ZentorraMain w;
        w.show();
        // A dialog the user is working in when the answer comes.
        QDialog other(&w);
        other.setModal(true);
        other.show();
        QVERIFY(waitChecked(w));
        QVERIFY(updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
        QVERIFY(other.isVisible());
        other.hide();

        // The menu entry opens the dialog afterwards, without a parent.
        updateAction(w)->trigger();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().parent, nullptr);
        QCOMPARE(m_opened.first().label, QStringLiteral("New version[3.1.2] available, current version[2.9.1]"));
    }

    void windowGoneBeforeTheAnswer()
    {
        m_server.setReply(versionPath, Reply::stalled("[3.1.2]\nnotes", 3));
        {
            ZentorraMain w;
            QTRY_COMPARE(m_server.hits(versionPath), 1);
        }
        m_server.closeAll();
        QTest::qWait(50);
        QVERIFY(m_opened.isEmpty());
    }
};

QTEST_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
