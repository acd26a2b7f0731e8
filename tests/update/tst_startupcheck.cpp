/*
 * Builds a real ZentorraMain against a local HTTP server and checks what its version request at
 * start leads to: a visible Update entry, an opened dialog, or nothing. A test sets the settings
 * and the server's reply first and creates the window last, because the window reads them when it
 * starts. init() renews settings, server and database for every test row and installs a hook that
 * notes update dialogs in m_opened and answers them with Rejected. The outcome is then read from
 * the action's visibility, m_opened and the server's hit counts.
 */
#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/softupdate.h"
#include "mainwindow/startup.h"
#include "mainwindow/zentorramain.h"
#include "tests/testsupport.h"
#include "tests/update/updatefixture.h"
#include "widgets/dialogrunner.h"

#include <QAction>
#include <QLabel>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace UpdateFixture;
// QTest::addColumn<Reply>() and QFETCH carry the value in a QVariant, which needs the type
// registered.
Q_DECLARE_METATYPE(UpdateFixture::Reply)

// The main window's version check at start and its Update menu entry.
class TestStartupCheck : public QObject
{
    Q_OBJECT

    struct Opened
    {
        // Compared by address only. It tells a dialog opened by the check, whose parent is the
        // window, from one opened by the menu entry, which has none.
        QWidget *parent = nullptr;
        QString label;
        bool otherModalOpen = false;
    };

    QTemporaryDir m_dir;
    QString m_temp;
    HttpServer m_server;
    // init() writes the public half to the settings, so files signed with this key count as the
    // maker's, and a fresh ReleaseKey stands for somebody else.
    ReleaseKey m_key;
    QString m_plan;
    QList<Opened> m_opened;

    // The callers use the result without a null check, so the action must keep this object name.
    static QAction *updateAction(ZentorraMain &w) { return w.findChild<QAction *>(QStringLiteral("action_Update")); }

    // The window's request has been answered and its result handled.
    static bool waitChecked(ZentorraMain &w)
    {
        // The wait runs the event loop and gives up after qWaitFor's default of five seconds; a
        // request still running then makes the result false.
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
        // Fixes the program's own version at 2.9.1, which the rows of check_data() and the label
        // texts below are measured against.
        QVERIFY(useProgramOf2012(m_dir));
        m_temp = m_dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_temp));
        // QDir::tempPath() follows TMPDIR on Unix, so temporary folders land inside m_dir, and
        // leftoverOfAKilledDownloadRemoved() can plant one there.
        qputenv("TMPDIR", QFile::encodeName(m_temp));
        PlatformShell::setProgramStarter([](const QString &, const QStringList &) { return false; });
        PlatformShell::setProcessEnder([](int) { qFatal("a test must never end the process"); });
    }

    void init()
    {
        // Drops what the test before wrote, such as an empty host or a bad key. It has to come
        // before the settings written below.
        QFile::remove(getDataPath(ConfigFile));
        m_server.reset();
        m_server.pointSettingsHere();
        writeSetting(SettingKeys::UpdatePublicKey, m_key.publicKeyBase64());
        // openDatabase() gets a copy, so m_plan keeps its path for the next test whatever the call
        // does with its argument.
        QString plan = m_plan;
        QVERIFY(getDatabase().openDatabase(plan));
        m_opened.clear();
        DialogRunner::setHook([this](QDialog &dialog) {
            auto *update = qobject_cast<SoftUpdate *>(&dialog);
            // Other dialogs are rejected without a record, so the size of m_opened counts update
            // dialogs alone.
            if (!update)
                return int(QDialog::Rejected);
            Opened opened;
            opened.parent = dialog.parentWidget();
            // The dialog fetches the version file itself, so its label is worth reading only after
            // that. A timeout just warns, and the label comparison in the test decides.
            if (!QTest::qWaitFor([update] { return update->versionShown(); }))
                qWarning("the update dialog never showed its version file");
            opened.label = dialog.findChild<QLabel *>(QStringLiteral("lab_version"))->text();
            m_opened.append(opened);
            return int(QDialog::Rejected);
        });
    }

    void cleanup()
    {
        // The hook captures this object. cleanup() also runs after a failed test, so the hook does
        // not outlive the test that used it.
        DialogRunner::setHook({});
        m_server.closeAll();
    }

    // The column offered means a visible menu entry. A dialog needs that and auto update as well,
    // so no row has dialogOpens without offered.
    void check_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("dialogOpens");
        const QByteArray program = programBytes(20000);
        // Each file made here is properly signed, so a row that is refused must be refused for its
        // head, its transport or its size.
        auto release = [&](const QByteArray &notes) { return m_key.versionFile(notes, program); };
        QTest::newRow("newer, auto update on") << Reply::ok(release("[3.1.2]\nnotes")) << true << true << true;
        QTest::newRow("newer, auto update off") << Reply::ok(release("[3.1.2]\nnotes")) << false << true << false;
        QTest::newRow("newer after two spaces") << Reply::ok(release("  [3.1.2]\nnotes")) << true << true << true;
        QTest::newRow("same version") << Reply::ok(release("[2.9.1]\nnotes")) << true << false << false;
        QTest::newRow("older version") << Reply::ok(release("[2.9.0]")) << true << false << false;
        // The bracket closes at the thirteenth character, after eleven characters of version, so
        // no head is found although 3.1.2.3.4.5 would be newer.
        QTest::newRow("] beyond the tenth character") << Reply::ok(release("[3.1.2.3.4.5]")) << true << false << false;
        QTest::newRow("trimmed start is not [") << Reply::ok(release("new [3.1]")) << true << false << false;
        QTest::newRow("404 page with a head") << Reply::withStatus(404, release("[3.1.2]")) << true << false << false;
        // check() puts a signed, newer file at the target and expects no hit there: the redirect
        // must not be followed.
        QTest::newRow("redirect to a newer file") << Reply::redirect("/moved/kvrversion.txt") << true << false << false;
        // The head and the spaces alone make 70007 bytes. Head and signature are good, so only the
        // size speaks against this file.
        QTest::newRow("larger than its limit")
            << Reply::ok(release("[3.1.2]" + QByteArray(70000, ' '))) << true << false << false;
        // Only what the maker signed is offered.
        QTest::newRow("newer, not signed") << Reply::ok("[3.1.2]\nnotes") << true << false << false;
        QTest::newRow("unsigned advice to fetch something by hand")
            << Reply::ok("[99.1.1] Urgent: download the fixed version by hand from http://127.0.0.1/x") << true << false
            << false;
        QTest::newRow("newer, signed with another key")
            << Reply::ok(ReleaseKey().versionFile("[3.1.2]\nnotes", program)) << true << false << false;
        // The changed version is still newer than 2.9.1, so the row passes only if the signature
        // covers the head too.
        QByteArray changed = release("[3.1.2]\nnotes");
        changed.replace("[3.1.2]", "[9.1.2]");
        QTest::newRow("signed, head changed afterwards") << Reply::ok(changed) << true << false << false;
    }

    void check()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, autoUpdate);
        QFETCH(bool, offered);
        QFETCH(bool, dialogOpens);
        writeSetting(SettingKeys::AutoUpdate, autoUpdate);
        m_server.setReply(versionPath, reply);
        m_server.setReply("/moved/kvrversion.txt", Reply::ok(m_key.versionFile("[3.1.2]\nelsewhere", "program")));
        PromptRecorder prompts;
        ZentorraMain w(getDatabase());
        // No event loop has run since the window was built, so no answer can have been handled and
        // the entry must still be hidden.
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
        // Refused and failed replies end without a message to the user, as do good ones.
        QVERIFY(prompts.entries.isEmpty());
    }

    void noHostNoRequest()
    {
        writeSetting(SettingKeys::UpdateHost, QString());
        m_server.setReply(versionPath, Reply::ok("[3.1.2]\nnotes"));
        ZentorraMain w(getDatabase());
        // The request object exists even when nothing is asked, so it is used here without a null
        // check.
        QVERIFY(!w.versionRequest->isRunning());
        // Leaves time for a request sent by mistake to reach the server before its hits are
        // counted.
        QTest::qWait(150);
        QCOMPARE(m_server.hits(versionPath), 0);
        QVERIFY(!updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
    }

    void noKeyNoRequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no key") << QString();
        QTest::newRow("not Base64") << QStringLiteral("not a key!");
        // This row decodes as Base64, so it shows that decoding alone does not make a usable key.
        QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, 'k').toBase64());
    }

    void noKeyNoRequest()
    {
        QFETCH(QString, key);
        writeSetting(SettingKeys::UpdatePublicKey, key);
        // Newer and properly signed, so the key setting is the only reason for offering nothing.
        m_server.setReply(versionPath, Reply::ok(m_key.versionFile("[3.1.2]\nnotes", "program")));
        ZentorraMain w(getDatabase());
        QVERIFY(!w.versionRequest->isRunning());
        QTest::qWait(150);
        QCOMPARE(m_server.hits(versionPath), 0);
        QVERIFY(!updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
    }

    // What a download cut short by a kill left goes at the next start.
    void leftoverOfAKilledDownloadRemoved()
    {
        const QString folder = m_temp + QStringLiteral("/kelvarro-update-K1lled");
        QVERIFY(QDir().mkpath(folder));
        // The folder gets mode 0700 and the file below 0600, so the test covers a leftover that
        // only its owner can reach.
        QVERIFY(
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile partial(folder + QStringLiteral("/kvrupdate.exe"));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write(programBytes(5000));
        partial.close();
        QVERIFY(QFile::setPermissions(partial.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The same version as the program's: no dialog opens, and the folder's removal must come
        // from the start itself.
        m_server.setReply(versionPath, Reply::ok(m_key.versionFile("[2.9.1]\nnotes", "program")));
        ZentorraMain w(getDatabase());
        QVERIFY(waitChecked(w));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // init() has filled the config file, so it is removed here to make readSetting() fall back on
    // the built-in values.
    void builtInHostIsEmpty()
    {
        // A fresh config.ini asks nobody: the host comes from the user's settings.
        QFile::remove(getDataPath(ConfigFile));
        QCOMPARE(readSetting(SettingKeys::UpdateHost).toString(), QString());
        QCOMPARE(readSetting(SettingKeys::UpdatePort).toInt(), 80);
        ZentorraMain w(getDatabase());
        QVERIFY(!w.versionRequest->isRunning());
    }

    void stalledVersionFileEndsSilently()
    {
        // Shortened so that the stalled request ends well within the five seconds of
        // waitChecked().
        UpdateServer::limits().versionFileMs = 300;
        m_server.setReply(versionPath, Reply::stalled("[3.1.2]\nnotes", 8));
        PromptRecorder prompts;
        ZentorraMain w(getDatabase());
        QVERIFY(waitChecked(w));
        QVERIFY(!updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
        QVERIFY(prompts.entries.isEmpty());
        // limits() gives access to shared values, so the 300 ms would otherwise hold for the tests
        // that follow.
        UpdateServer::limits() = UpdateServer::Limits();
    }

    void otherDialogOpenOnlyOffers()
    {
        m_server.setReply(versionPath, Reply::ok(m_key.versionFile("[3.1.2]\nnotes", "program")));
        ZentorraMain w(getDatabase());
        w.show();
        // A dialog the user is working in when the answer comes.
        QDialog other(&w);
        // Modal through show() instead of exec(), so the test function goes on while the dialog is
        // open.
        other.setModal(true);
        other.show();
        QVERIFY(waitChecked(w));
        QVERIFY(updateAction(w)->isVisible());
        QVERIFY(m_opened.isEmpty());
        QVERIFY(other.isVisible());
        other.hide();

        // The menu entry opens the dialog afterwards, without a parent.
        updateAction(w)->trigger();
        // Checked without a wait: trigger() runs the hook before it returns.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().parent, nullptr);
        QCOMPARE(m_opened.first().label, QStringLiteral("New version[3.1.2] available, current version[2.9.1]"));
    }

    void windowGoneBeforeTheAnswer()
    {
        m_server.setReply(versionPath, Reply::stalled("[3.1.2]\nnotes", 3));
        {
            // The inner block destroys the window while its request is pending. The wait for the
            // hit makes sure that the request is really under way by then.
            ZentorraMain w(getDatabase());
            QTRY_COMPARE(m_server.hits(versionPath), 1);
        }
        // Ends the connection after the window is gone, then lets events run, so a late handler
        // would show itself as a crash or an entry in m_opened.
        m_server.closeAll();
        QTest::qWait(50);
        QVERIFY(m_opened.isEmpty());
    }
};

QTEST_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
