/*
 * Drives the SoftUpdate dialog from outside: the tests set replies on a local HTTP server, click
 * the dialog's own buttons and compare labels, files on disk, recorded prompts and server hits.
 * init() provides fresh settings, default limits, an open plan and two PlatformShell hooks that
 * record the start of the update program and the end of the process instead of doing either. A
 * correctly signed version file enables Update, and a click starts the download. The reply for the
 * version file and its time limit must be set before a dialog is constructed, because construction
 * begins the version check.
 */
#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/softupdate.h"
#include "tests/testsupport.h"
#include "tests/update/updatefixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

using namespace UpdateFixture;
// Lets a Reply travel through the QVariant cells of a data table, so that addColumn() and QFETCH
// accept it.
Q_DECLARE_METATYPE(UpdateFixture::Reply)

namespace {
// The prompts are compared with these texts letter by letter. In download() finishText also
// selects which set of checks a row gets.
const QString finishText = QStringLiteral("Download update file finish\nupdate process will start automatically");
// Expected where an answer came but is refused: wrong status, size or signature. errorText is
// expected where the transfer itself broke off.
const QString failedText = QStringLiteral("Download file failed");
const QString errorText = QStringLiteral("Download error");
// The head names 3.1.2, which is newer than the 2.9.1 the dialog reports as its own version, so a
// signed file with these notes is offered.
const QString notesText = QStringLiteral("[3.1.2]\nWhat is new");

// True when none of the six group and other bits is set and the owner may write and enter. Mode
// 0700 passes; 0750 fails on ReadGroup and ExeGroup.
bool privateToOwner(const QString &path)
{
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & others) == QFileDevice::Permissions() && (p & QFileDevice::ExeOwner) && (p & QFileDevice::WriteOwner);
}
} // namespace

// The update dialog against a local server: the version file, the download, the
// signature check, the start of the update program and the end of the process.
class TestSoftUpdate : public QObject
{
    Q_OBJECT

    struct Start
    {
        QString program;
        QStringList arguments;
        // Read while the start is being requested, since after a failed start the file is gone
        // before the test can look at it.
        QByteArray content;
        bool executable = false;
        bool privateFolder = false;
        QStringList promptsBefore; // what the user had been told when it started
    };

    QTemporaryDir m_dir;
    // TMPDIR points here for the whole run, so leftoversOfEarlierRuns() can plant folders exactly
    // where the dialog looks for them.
    QString m_temp;
    HttpServer m_server;
    ReleaseKey m_key;
    QString m_plan;
    QList<Start> m_starts;
    QList<int> m_ends;
    // Written by the process ender just before it appends to m_ends, so it means something only
    // once m_ends has an entry.
    bool m_planOpenAtEnd = true;
    bool m_startSucceeds = true;
    // Borrowed from the stack of the running test. While it is null, the starter leaves
    // promptsBefore empty; cleanup() resets it.
    PromptRecorder *m_prompts = nullptr;

    // Runs the event loop until the version check has ended, well or badly. qWaitFor() gives up
    // after its default of five seconds and returns false, so a dialog that never answers fails
    // the test instead of hanging it.
    static bool waitShown(SoftUpdate &dialog)
    {
        return QTest::qWaitFor([&] { return dialog.versionShown(); });
    }
    static bool waitDownloadEnd(SoftUpdate &dialog)
    {
        return QTest::qWaitFor([&] { return !dialog.isDownloading(); });
    }

    // The version file carries a signed digest of program, so both replies must come from the same
    // bytes. A test that wants a mismatch or a failure replaces the reply for programPath
    // afterwards.
    void serveRelease(const QByteArray &program)
    {
        m_server.setReply(versionPath, Reply::ok(m_key.versionFile(notesText.toLatin1(), program)));
        m_server.setReply(programPath, Reply::ok(program));
    }

    // Shows the dialog for a signed release of program and starts its download, which stalls
    // after sent bytes; true once these have been written.
    bool beginStalledDownload(SoftUpdate &dialog, const QByteArray &program, qint64 sent, bool announceLength = true)
    {
        // Sets the signed version file; the next line then replaces only the program's reply with
        // the stalling one.
        serveRelease(program);
        m_server.setReply(programPath, Reply::stalled(program, sent, announceLength));
        dialog.show();
        if (!waitShown(dialog))
            return false;
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        // The server stops after sent bytes, so the count reaches that value and stays there,
        // which gives the tests a download held still in the middle.
        return QTest::qWaitFor([&] { return dialog.bytesReceived() == sent; });
    }

private slots:
    void initTestCase()
    {
        // Comes first because the settings file and the plan's path below both depend on the
        // temporary home.
        kvInitTestEnvironment();
        // Mutes Qt's warnings about slots with on_ names that match no child object, which would
        // only clutter the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.listen());
        m_plan = kvNewDatabasePath(QStringLiteral("plan"));
        QVERIFY(useProgramOf2012(m_dir));
        // The downloads' folders, and the leftovers planted for the cleanup, in a temporary folder of the run's own.
        m_temp = m_dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_temp));
        // QDir::tempPath() reads TMPDIR at each call on Unix, so it takes effect for dialogs made
        // from here on. The test home already exists by now and stays where it was created.
        qputenv("TMPDIR", QFile::encodeName(m_temp));
    }

    void init()
    {
        // The old settings go first, since the writes that follow put the server's address and the
        // key into a new file. The other way round they would be lost.
        QFile::remove(getDataPath(ConfigFile));
        m_server.reset();
        m_server.pointSettingsHere();
        writeSetting(SettingKeys::UpdatePublicKey, m_key.publicKeyBase64());
        // limits() returns a reference to shared state that several tests lower; without this
        // reset a limit of 300 ms would carry over to the tests after them.
        UpdateServer::limits() = UpdateServer::Limits();
        QString plan = m_plan;
        // A successful update closes the plan before it ends the process, so the next test has to
        // open it again. The local copy keeps m_plan out of reach of the call.
        QVERIFY(getDatabase().openDatabase(plan));
        m_starts.clear();
        m_ends.clear();
        m_startSucceeds = true;
        // Nothing is launched: the hook copies what a real start would have seen at this moment
        // and answers with m_startSucceeds, so a test can play a failed launch.
        PlatformShell::setProgramStarter([this](const QString &program, const QStringList &arguments) {
            Start start;
            start.program = program;
            start.arguments = arguments;
            QFile file(program);
            if (file.open(QIODevice::ReadOnly))
                start.content = file.readAll();
            start.executable = QFileInfo(program).isExecutable();
            start.privateFolder = privateToOwner(QFileInfo(program).absolutePath());
            start.promptsBefore = m_prompts ? m_prompts->texts() : QStringList();
            m_starts.append(start);
            return m_startSucceeds;
        });
        // The process goes on after this hook, so the dialog's code runs on past the point where
        // the program would have ended, and the test can inspect it.
        PlatformShell::setProcessEnder([this](int code) {
            m_planOpenAtEnd = getDatabase().isOpen();
            m_ends.append(code);
        });
    }

    void cleanup()
    {
        m_server.closeAll();
        // Takes the hooks out between tests, as they capture this and read m_prompts, which points
        // at a recorder that no longer exists.
        PlatformShell::setProgramStarter({});
        PlatformShell::setProcessEnder({});
        // A started update program keeps its folder; the test removes it.
        for (const Start &start : std::as_const(m_starts))
            QDir(QFileInfo(start.program).absolutePath()).removeRecursively();
        m_prompts = nullptr;
    }

    void versionFileShown_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const QString newer = QStringLiteral("New version[3.1.2] available, current version[2.9.1]");
        const QString latest = QStringLiteral("Current[2.9.1] is the latest version");
        const QByteArray program = programBytes(20000);
        // Signs whatever notes it gets over the same program, so rows built with it carry a valid
        // signature and fail, if they do, for another reason.
        auto release = [&](const QByteArray &notes) { return m_key.versionFile(notes, program); };
        QTest::newRow("newer version") << Reply::ok(release("[3.1.2]\nnotes")) << newer << "[3.1.2]\nnotes\n";
        // The head is still recognised after the spaces, yet the text is shown with them: trimming
        // serves the parsing only.
        QTest::newRow("two spaces before the head")
            << Reply::ok(release("  [3.1.2]\nnotes")) << newer << "  [3.1.2]\nnotes\n";
        // The bracket closes as the 13th character, so no version is read. The signature is good,
        // therefore the text is still shown but nothing is offered.
        QTest::newRow("] beyond the tenth character")
            << Reply::ok(release("[3.1.2.3.4.5]")) << latest << "[3.1.2.3.4.5]\n";
        QTest::newRow("trimmed start is not [") << Reply::ok(release("x[3.1.2]")) << latest << "x[3.1.2]\n";
        QTest::newRow("same version") << Reply::ok(release("[2.9.1]\nsame")) << latest << "[2.9.1]\nsame\n";
        // The second part decides, 8 against 9, whatever follows. A comparison that merely dropped
        // the dots would set 2830 above 291 and offer an older release.
        QTest::newRow("older version") << Reply::ok(release("[2.8.30]")) << latest << "[2.8.30]\n";
        // The body is a properly signed newer release, so the status alone must be what rejects
        // it.
        QTest::newRow("404 page with a head")
            << Reply::withStatus(404, release("[3.1.2]\nnot the file")) << latest << "";
        QTest::newRow("redirect") << Reply::redirect("/moved/kvrversion.txt") << latest << "";
        // The signature covers the 70,000 extra bytes too, which leaves the size as the only
        // reason to refuse it.
        QTest::newRow("larger than its limit")
            << Reply::ok(release("[3.1.2]\n" + QByteArray(70000, 'x'))) << latest << "";
        // Only 12 bytes arrive although more are announced: the head is complete, but a partial
        // file must not count.
        QTest::newRow("cut off before its length")
            << Reply::truncated(release("[3.1.2]\nnotes that go on"), 12) << latest << "";
        QTest::newRow("markup shown as text") << Reply::ok(release("[3.1.2]\n<b>bold</b> <a href=\"x\">link</a>"))
                                              << newer << "[3.1.2]\n<b>bold</b> <a href=\"x\">link</a>\n";
        QTest::newRow("signature line not shown")
            << Reply::ok(m_key.versionFile("[3.1.2]\nnotes", "program")) << newer << "[3.1.2]\nnotes\n";
        // Not signed by the maker: neither offered nor shown.
        QTest::newRow("no signature") << Reply::ok("[3.1.2]\nnotes") << latest << "";
        QTest::newRow("unsigned advice to fetch something by hand")
            << Reply::ok("[99.1.1] Urgent: download the fixed version by hand from http://127.0.0.1/x") << latest << "";
        // The temporary ReleaseKey signs correctly, but the settings hold the public half of
        // m_key.
        QTest::newRow("signed with another key")
            << Reply::ok(ReleaseKey().versionFile("[3.1.2]\nnotes", program)) << latest << "";
        // The signature was made over text that says 3.1.1, while the file says 3.1.2. One changed
        // digit in the signed bytes has to be enough.
        QTest::newRow("signature of another version") << Reply::ok(
            "[3.1.2]\nWhat is new\n" + ReleaseKey::digestLine(program) + "Signature: "
            + m_key.signature("[3.1.1]\nWhat is new\n" + ReleaseKey::digestLine(program)).toBase64() + "\n")
                                                      << latest << "";
        // The signature matches the bytes before it, but without a digest no program could be tied
        // to this file, so it is refused as a whole.
        QTest::newRow("signature without the digest line")
            << Reply::ok("[3.1.2]\nnotes\nSignature: " + m_key.signature("[3.1.2]\nnotes\n").toBase64() + "\n")
            << latest << "";
        QByteArray swappedDigest = release("[3.1.2]\nnotes");
        // Replaced after signing, so the digest line is well formed but no longer covered by the
        // signature.
        swappedDigest.replace(ReleaseKey::digestLine(program), ReleaseKey::digestLine(programBytes(20000, 'x')));
        QTest::newRow("digest line swapped") << Reply::ok(swappedDigest) << latest << "";
    }

    void versionFileShown()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, label);
        QFETCH(QString, text);
        m_server.setReply(versionPath, reply);
        // Planted so that a followed redirect would succeed and show up in the hit count checked
        // at the end.
        m_server.setReply("/moved/kvrversion.txt", Reply::ok("[3.1.2]\nfrom elsewhere"));
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        // No event loop has run since the constructor, so no answer can have been handled yet:
        // this is the waiting state, with Update disabled.
        QCOMPARE(kvChild<QLabel>(&dialog, "lab_version")->text(), QStringLiteral("Version"));
        QVERIFY(!kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
        QVERIFY(waitShown(dialog));
        QCOMPARE(kvChild<QLabel>(&dialog, "lab_version")->text(), label);
        QCOMPARE(kvChild<QPlainTextEdit>(&dialog, "ed_versionText")->toPlainText(), text);
        // The expected label tells the two outcomes apart: "New version..." needs the button and
        // the bar enabled, "Current..." needs both disabled.
        const bool newer = label.startsWith(QLatin1String("New"));
        QCOMPARE(dialog.newVersionFound(), newer);
        QCOMPARE(kvChild<QPushButton>(&dialog, "btn_update")->isEnabled(), newer);
        QCOMPARE(kvChild<QProgressBar>(&dialog, "progressBar")->isEnabled(), newer);
        QCOMPARE(m_server.hits(versionPath), 1);
        QCOMPARE(m_server.hits("/moved/kvrversion.txt"), 0);
        // A failed version check stays silent; the label is the only sign of it.
        QVERIFY(prompts.entries.isEmpty());
    }

    void versionFileStalledPastItsLimit()
    {
        UpdateServer::limits().versionFileMs = 300;
        // Nine bytes are "[3.1.2]", the line break and one letter of the notes, so the whole head
        // has arrived and still must not be offered.
        m_server.setReply(versionPath, Reply::stalled("[3.1.2]\nnotes", 9));
        SoftUpdate dialog(getDatabase());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(waitShown(dialog));
        // The clock starts only after the constructor has begun the check, and timers may fire a
        // little early, hence 250 and not 300.
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(kvChild<QLabel>(&dialog, "lab_version")->text(),
                 QStringLiteral("Current[2.9.1] is the latest version"));
        QCOMPARE(kvChild<QPlainTextEdit>(&dialog, "ed_versionText")->toPlainText(), QString());
        QVERIFY(!kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
    }

    void noHostAsksNothing()
    {
        // Overwrites the host that init() stored, and must come before the dialog, which reads it
        // on construction.
        writeSetting(SettingKeys::UpdateHost, QString());
        m_server.setReply(versionPath, Reply::ok("[3.1.2]\nnotes"));
        SoftUpdate dialog(getDatabase());
        QVERIFY(dialog.versionShown()); // at once, without waiting on anything
        QCOMPARE(kvChild<QLabel>(&dialog, "lab_version")->text(),
                 QStringLiteral("Current[2.9.1] is the latest version"));
        // Leaves time for a request sent by mistake to reach the server before the hits are
        // counted.
        QTest::qWait(100);
        QCOMPARE(m_server.hits(versionPath), 0);
    }

    void download_data()
    {
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QString>("message");
        const QByteArray program = programBytes(20000);
        const QByteArray release = m_key.versionFile(notesText.toLatin1(), program);
        // download() applies only positive limits, so -1 leaves the default in place.
        const qint64 noLimit = -1;

        QTest::newRow("200, signed") << release << Reply::ok(program) << noLimit << finishText;
        Reply noLength = Reply::ok(program);
        // Without an announced length the receiver cannot know the total in advance, which also
        // matters for the last row of this table.
        noLength.announceLength = false;
        QTest::newRow("200 without a length") << release << noLength << noLimit << finishText;
        // The body is the genuine signed program, so a check of size and signature alone would
        // accept it; the status must stop it.
        QTest::newRow("404 page the size of a program")
            << release << Reply::withStatus(404, program) << noLimit << failedText;
        QTest::newRow("500") << release << Reply::withStatus(500, program) << noLimit << failedText;
        QTest::newRow("302 to the program elsewhere")
            << release << Reply::redirect("/moved/kvrupdate.exe") << noLimit << failedText;
        // 15,000 bytes would pass the minimum size, so the row shows that the missing 5,000 count
        // as a broken transfer and not as a refused program.
        QTest::newRow("truncated") << release << Reply::truncated(program, 15000) << noLimit << errorText;
        const QByteArray exact = programBytes(10000);
        // The lower bound is exclusive: 10,000 bytes are refused and 10,001 are accepted, both
        // with a matching signature.
        QTest::newRow("10,000 bytes") << m_key.versionFile(notesText.toLatin1(), exact) << Reply::ok(exact) << noLimit
                                      << failedText;
        const QByteArray oneMore = programBytes(10001);
        QTest::newRow("10,001 bytes") << m_key.versionFile(notesText.toLatin1(), oneMore) << Reply::ok(oneMore)
                                      << noLimit << finishText;
        QByteArray tampered = program;
        // Flips a single bit and keeps the length, so only the digest can reveal the change.
        tampered[12345] = char(tampered.at(12345) ^ 0x20);
        QTest::newRow("bad signature: program changed") << release << Reply::ok(tampered) << noLimit << failedText;
        QTest::newRow("program of another release")
            << release << Reply::ok(programBytes(20000, 'x')) << noLimit << failedText;
        // The limit of 15,000 lies below the 20,000 bytes of the program. Here the announced
        // length gives that away; in the next row only the count of received bytes can.
        QTest::newRow("announced length above the limit")
            << release << Reply::ok(program) << qint64(15000) << failedText;
        QTest::newRow("more than the limit without a length") << release << noLength << qint64(15000) << failedText;
    }

    void download()
    {
        QFETCH(QByteArray, versionFile);
        QFETCH(Reply, reply);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, message);
        if (sizeLimit > 0)
            UpdateServer::limits().programBytes = sizeLimit;
        m_server.setReply(versionPath, Reply::ok(versionFile));
        m_server.setReply(programPath, reply);
        m_server.setReply("/moved/kvrupdate.exe", Reply::ok(reply.body));

        PromptRecorder prompts;
        // Lets the starter note which prompts had been shown by the time of the start, for the
        // check of promptsBefore further down.
        m_prompts = &prompts;
        SoftUpdate dialog(getDatabase());
        dialog.show();
        QVERIFY(waitShown(dialog));
        QVERIFY(dialog.newVersionFound());
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        // The download counts as running as soon as the click has been handled. Without that,
        // waitDownloadEnd() would return at once and the checks would run too early.
        QVERIFY(dialog.isDownloading());
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(m_server.hits(programPath), 1);
        QCOMPARE(m_server.hits("/moved/kvrupdate.exe"), 0);
        // Exactly one message per attempt: a second warning for the same failure would make the
        // lists differ.
        QCOMPARE(prompts.texts(), QStringList{message});
        QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);

        if (message == finishText) {
            QCOMPARE(m_starts.size(), 1);
            const Start &start = m_starts.first();
            QCOMPARE(QFileInfo(start.program).fileName(), QStringLiteral("kvrupdate.exe"));
            // Compares the bytes found at the start with those served, so a program shortened or
            // altered on its way to the disk is noticed.
            QCOMPARE(start.content, reply.body);
            QVERIFY(start.executable);
            QVERIFY(start.privateFolder);
            QVERIFY(QFileInfo(start.program).absolutePath() != QDir::tempPath());
            QCOMPARE(start.arguments, QStringList{QStringLiteral("-D") + QDir::toNativeSeparators(getAppDirPath())});
            // The user is told once the signature has been checked, before the program starts.
            QCOMPARE(start.promptsBefore, QStringList{finishText});
            // The process ender was called exactly once, with exit code 0.
            QCOMPARE(m_ends, QList<int>{0});
            // The plan had to be closed before the ender ran, since a real one gives no later
            // chance to do it.
            QVERIFY(!m_planOpenAtEnd);
            QCOMPARE(kvChild<QProgressBar>(&dialog, "progressBar")->value(), 100);
            QVERIFY(QFile::exists(start.program)); // it runs from there after this process has gone
        } else {
            QVERIFY(m_starts.isEmpty());
            QVERIFY(m_ends.isEmpty());
            QVERIFY(getDatabase().isOpen());
            // Nothing of a refused download stays behind.
            if (!dialog.updateFilePath().isEmpty()) {
                // The path may be empty when the refusal came before a file was made. Otherwise
                // both the file and the folder made for it must be gone.
                QVERIFY(!QFile::exists(dialog.updateFilePath()));
                QVERIFY(!QFileInfo::exists(QFileInfo(dialog.updateFilePath()).absolutePath()));
            }
            // Back to the shown state: Update works again, and the bar does not claim a finished download.
            QVERIFY(kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
            QCOMPARE(kvChild<QProgressBar>(&dialog, "progressBar")->value(), 0);
        }
    }

    void errorPagesNeverReachTheDisk_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("404") << Reply::withStatus(404, programBytes(20000));
        QTest::newRow("302") << Reply::redirect("/moved/kvrupdate.exe");
    }

    void errorPagesNeverReachTheDisk()
    {
        QFETCH(Reply, reply);
        serveRelease(programBytes(20000));
        m_server.setReply(programPath, reply);
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(waitShown(dialog));
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(prompts.texts(), QStringList{failedText});
        // An empty path and a count of 0 show that no file was ever created, which is stricter
        // than finding it removed, as download() does.
        QCOMPARE(dialog.updateFilePath(), QString());
        QCOMPARE(dialog.bytesReceived(), qint64(0));
    }

    void failureBeforeAnyDataThenUpdateAgain()
    {
        const QByteArray program = programBytes(20000);
        serveRelease(program);
        PromptRecorder prompts;
        m_prompts = &prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(waitShown(dialog));
        // A port where nobody listens: the request fails before any data arrives.
        QTcpServer closed;
        // Port 0 asks the system for any free port. Closing the socket again leaves a number on
        // which a connection is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 deadPort = closed.serverPort();
        closed.close();
        // Changed only after the version check, so the click has to read the port anew. The same
        // holds for the return to the working server below.
        writeSetting(SettingKeys::UpdatePort, int(deadPort));
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(prompts.texts(), QStringList{errorText});
        QVERIFY(kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
        QVERIFY(m_starts.isEmpty());

        // Empties the record so that the second attempt can be compared on its own, in the same
        // dialog.
        prompts.clear();
        m_server.pointSettingsHere();
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(prompts.texts(), QStringList{finishText});
        QCOMPARE(m_starts.size(), 1);
        QCOMPARE(m_starts.first().content, program);
    }

    void downloadStalledPastItsLimit()
    {
        UpdateServer::limits().downloadStallMs = 300;
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(beginStalledDownload(dialog, programBytes(20000), 5000));
        // Kept now, because after the failure the dialog need not report the path any more.
        const QString path = dialog.updateFilePath();
        // Proves that there was a partial file to remove; otherwise the check for its absence at
        // the end would say nothing.
        QVERIFY(QFile::exists(path));
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(prompts.texts(), QStringList{errorText});
        QVERIFY(!QFile::exists(path));
        QVERIFY(m_starts.isEmpty());
    }

    void startFailureLosesNothing()
    {
        m_startSucceeds = false;
        serveRelease(programBytes(20000));
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        dialog.show();
        QVERIFY(waitShown(dialog));
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(waitDownloadEnd(dialog));
        // The finish message comes before the attempt to start, so a failed start adds a second
        // message and does not replace the first.
        QCOMPARE(prompts.texts(), (QStringList{finishText, QStringLiteral("Start update program failed")}));
        QCOMPARE(m_starts.size(), 1);
        // With no program started the process must go on: plan open, dialog visible, Update ready
        // for another try.
        QVERIFY(m_ends.isEmpty());
        QVERIFY(getDatabase().isOpen());
        QVERIFY(dialog.isVisible());
        QVERIFY(!QFile::exists(m_starts.first().program));
        QVERIFY(kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
        m_starts.clear(); // its folder is gone already
    }

    void progressBar_data()
    {
        QTest::addColumn<bool>("announceLength");
        QTest::addColumn<int>("expected");
        // 10,000 of 40,000 bytes are 25 %. Without a length there is no total to divide by, and
        // the bar stays at 0.
        QTest::newRow("with a length") << true << 25;
        QTest::newRow("without a length") << false << 0;
    }

    void progressBar()
    {
        QFETCH(bool, announceLength);
        QFETCH(int, expected);
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(beginStalledDownload(dialog, programBytes(40000), 10000, announceLength));
        auto *bar = kvChild<QProgressBar>(&dialog, "progressBar");
        // Retries, because the byte count that beginStalledDownload() waits for may be ahead of
        // the bar. The second look after 50 ms shows that the value also stays.
        QTRY_COMPARE(bar->value(), expected);
        QTest::qWait(50);
        QCOMPARE(bar->value(), expected);
        // Sizes beyond what an int holds: 3 of 4 GB is 75 %.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "progress", Q_ARG(qint64, qint64(3000000000)),
                                          Q_ARG(qint64, qint64(4000000000))));
        // 3,000,000,000 * 100 / 4,000,000,000 = 75, while a 32-bit int ends at 2,147,483,647,
        // below both sizes.
        QCOMPARE(bar->value(), 75);
        // The download is still stalled, so reject() asks whether to cancel; the answer has to be
        // queued before the call.
        prompts.queueAnswer(Prompt::Yes);
        dialog.reject();
        QVERIFY(!dialog.isDownloading());
    }

    void updatePressedTwice()
    {
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(beginStalledDownload(dialog, programBytes(20000), 5000));
        const QString path = dialog.updateFilePath();
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        // Gives a second request time to arrive. One hit, the same path and the same 5,000 bytes
        // then show that the first transfer went on untouched.
        QTest::qWait(200);
        QCOMPARE(m_server.hits(programPath), 1);
        QVERIFY(dialog.isDownloading());
        QCOMPARE(dialog.updateFilePath(), path);
        QCOMPARE(dialog.bytesReceived(), qint64(5000));
        QVERIFY(prompts.entries.isEmpty());
    }

    void closeWhileDownloading_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Yes: cancelled") << true;
        QTest::newRow("No: goes on") << false;
    }

    void closeWhileDownloading()
    {
        QFETCH(bool, cancel);
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(beginStalledDownload(dialog, programBytes(20000), 5000));
        const QString path = dialog.updateFilePath();

        // The question is asked and answered inside the click, so the answer must be waiting
        // beforehand and the entry is there right after it.
        prompts.queueAnswer(cancel ? Prompt::Yes : Prompt::No);
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_close"), Qt::LeftButton);
        QCOMPARE(prompts.entries.size(), 1);
        const PromptRecorder::Entry &question = prompts.entries.first();
        QCOMPARE(question.kind, PromptRecorder::Question);
        QCOMPARE(question.text, QStringLiteral("Being updated, you want to cancel?"));
        QCOMPARE(question.buttons, Prompt::Yes | Prompt::No);
        // No is the default, so pressing Enter by habit does not throw the download away.
        QCOMPARE(question.defaultButton, Prompt::No);
        QCOMPARE(question.title, QStringLiteral("Software Update"));

        // The three go together: Yes hides the dialog, ends the transfer and removes the file; No
        // leaves all of them as they were.
        QCOMPARE(dialog.isVisible(), !cancel);
        QCOMPARE(dialog.isDownloading(), !cancel);
        QCOMPARE(QFile::exists(path), !cancel);
        if (cancel) {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        }
        // Lets late events of the cancelled transfer run: they must neither start a program nor
        // add a failure message to the question.
        QTest::qWait(100);
        QVERIFY(m_starts.isEmpty());
        QCOMPARE(prompts.entries.size(), 1);
    }

    void closeWhenIdleAsksNothing()
    {
        serveRelease(programBytes(20000));
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        dialog.show();
        QVERIFY(waitShown(dialog));
        // QDialog turns Escape into reject(), the same call that asks a question during a download
        // and here closes at once.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompts.entries.isEmpty());
    }

    void createFileFailure()
    {
        const QByteArray program = programBytes(20000);
        serveRelease(program);
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(waitShown(dialog));
        // A temporary folder that is a file: no private folder can be made in it.
        const QByteArray savedTmp = qgetenv("TMPDIR");
        const QString notAFolder = m_dir.filePath(QStringLiteral("not-a-folder"));
        QFile blocker(notAFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Set after the version check and before the click, since it is the click that creates the
        // download's folder.
        qputenv("TMPDIR", notAFolder.toLocal8Bit());
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(waitDownloadEnd(dialog));
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the bad folder to later tests. qgetenv() gives an empty array for an unset
        // variable, hence the two ways back.
        if (savedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Create update file failed")});
        QVERIFY(m_starts.isEmpty());
    }

    void noKeyAsksNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no key") << QString();
        QTest::newRow("not Base64") << QStringLiteral("not a key!");
        // Decodes without error, so the length of the result is what has to rule it out.
        QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, 'a').toBase64());
    }

    void noKeyAsksNothing()
    {
        QFETCH(QString, key);
        writeSetting(SettingKeys::UpdatePublicKey, key);
        // A valid release is on offer, so the missing request comes from the key and not from a
        // server with nothing to give.
        serveRelease(programBytes(20000));
        SoftUpdate dialog(getDatabase());
        QVERIFY(dialog.versionShown()); // at once, without waiting on anything
        QCOMPARE(kvChild<QLabel>(&dialog, "lab_version")->text(),
                 QStringLiteral("Current[2.9.1] is the latest version"));
        QVERIFY(!kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
        QTest::qWait(100);
        QCOMPARE(m_server.hits(versionPath), 0);
    }

    // The program checked is the program started: a file changed while the finish box
    // was open starts nothing.
    void programChangedBeforeItsStart()
    {
        // Uses the prompt as a hook: warn() runs inside the dialog's own call, after the signature
        // check and before the start, the very gap in which a file could be exchanged.
        class SwapOnFinish : public PromptRecorder
        {
        public:
            SoftUpdate *dialog = nullptr;
            void warn(QObject *parent, const QString &text) override
            {
                PromptRecorder::warn(parent, text);
                // Only the finish message triggers the exchange; the failure message that follows
                // is just recorded.
                if (text != finishText || !dialog)
                    return;
                // The replacement has the same 20,000 bytes in length, so comparing sizes would
                // not notice it; the content must be checked again.
                QFile file(dialog->updateFilePath());
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(programBytes(20000, 'z'));
            }
        };
        serveRelease(programBytes(20000));
        SwapOnFinish prompts;
        SoftUpdate dialog(getDatabase());
        // Set afterwards because the recorder has to exist before the dialog does; until then the
        // null pointer keeps warn() from touching a file.
        prompts.dialog = &dialog;
        dialog.show();
        QVERIFY(waitShown(dialog));
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(prompts.texts(), (QStringList{finishText, failedText}));
        QVERIFY(m_starts.isEmpty());
        QVERIFY(m_ends.isEmpty());
        QVERIFY(getDatabase().isOpen());
        QVERIFY(!QFile::exists(dialog.updateFilePath()));
        QVERIFY(kvChild<QPushButton>(&dialog, "btn_update")->isEnabled());
    }

    // The download's folder replaced by a link while the download runs: the cleanup of the
    // failure takes out what the program wrote and nothing of the link's target.
    void swappedFolderIsNotEmptied()
    {
        // The stall limit ends the download by itself, and the 300 ms leave time to swap the
        // folder before that.
        UpdateServer::limits().downloadStallMs = 300;
        const QString victim = m_dir.filePath(QStringLiteral("victim"));
        QVERIFY(QDir().mkpath(victim + QStringLiteral("/sub")));
        // One file bears the same name as the download, so a cleanup that followed the link by
        // path would delete it; the one in sub would fall to a recursive removal.
        const QStringList victimFiles = {QStringLiteral("keep.txt"), QStringLiteral("kvrupdate.exe"),
                                         QStringLiteral("sub/file.txt")};
        for (const QString &name : victimFiles) {
            QFile file(victim + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        PromptRecorder prompts;
        SoftUpdate dialog(getDatabase());
        QVERIFY(beginStalledDownload(dialog, programBytes(20000), 5000));
        const QString folder = QFileInfo(dialog.updateFilePath()).absolutePath();
        const QString moved = folder + QStringLiteral("-moved");
        // The real folder moves aside with the partial program in it, and the link takes over its
        // old path.
        QVERIFY(QDir().rename(folder, moved));
        QVERIFY(QFile::link(victim, folder));
        QVERIFY(waitDownloadEnd(dialog));
        QCOMPARE(prompts.texts(), QStringList{errorText});
        for (const QString &name : victimFiles)
            QVERIFY2(QFile::exists(victim + QLatin1Char('/') + name), qPrintable(name));
        // The partial program has to go even under the folder's new name, which a cleanup going by
        // the remembered path alone could not manage.
        QVERIFY(!QFile::exists(moved + QStringLiteral("/kvrupdate.exe")));
        // Removes the link itself, not what it points to.
        QFile::remove(folder);
        QDir(moved).removeRecursively();
        QDir(victim).removeRecursively();
    }

    void leftoversOfEarlierRuns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        // The rows that must be kept differ from this one in one respect each: the execute bit, an
        // extra file, wider permissions, a held lock or a link in place of the folder.
        QTest::newRow("partial program of a killed run") << "partial" << true;
        QTest::newRow("empty folder") << "empty" << true;
        QTest::newRow("started update program") << "started" << false;
        QTest::newRow("another file beside the program") << "other file" << false;
        QTest::newRow("folder open to others") << "open to others" << false;
        QTest::newRow("in use by a running download") << "in use" << false;
        QTest::newRow("link to another folder") << "link" << false;
    }

    void leftoversOfEarlierRuns()
    {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString folder = m_temp + QStringLiteral("/kelvarro-update-Ab3dE9");
        // For the link row the real folder lies outside m_temp, and only the link stands where the
        // cleanup looks.
        const QString target = kind == QLatin1String("link") ? m_dir.filePath(QStringLiteral("elsewhere")) : folder;
        QVERIFY(QDir().mkpath(target));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, folder));
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // Mode 0700 in general, 0705 for the row that is open to others.
        QVERIFY(QFile::setPermissions(target, kind == QLatin1String("open to others")
                                                  ? owner | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                  : owner));
        const QString program = target + QStringLiteral("/kvrupdate.exe");
        if (kind != QLatin1String("empty")) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(programBytes(5000));
            file.close();
            // The execute bit is what tells the rows apart: 0700 marks a program that was started
            // and may still be running, 0600 one whose download never finished.
            QVERIFY(QFile::setPermissions(
                program, kind == QLatin1String("started") ? owner : QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        if (kind == QLatin1String("other file")) {
            QFile other(target + QStringLiteral("/notes.txt"));
            QVERIFY(other.open(QIODevice::WriteOnly));
        }
        int lock = -1;
        if (kind == QLatin1String("in use")) {
            // flock() locks belong to the open description, so a second open of the folder
            // conflicts with this one even within the same process. That lets the test stand for
            // another running download.
            lock = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            QVERIFY(lock >= 0);
            QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }

        {
            SoftUpdate dialog(getDatabase()); // its check clears what earlier runs left
            QVERIFY(waitShown(dialog));
        }
        // Closing the descriptor also releases the lock, after the dialog has had its chance to
        // clean up.
        if (lock >= 0)
            ::close(lock);
        // exists() follows links and would report a link without a target as missing, so
        // isSymLink() is asked as well.
        QCOMPARE(QFileInfo::exists(folder) || QFileInfo(folder).isSymLink(), !removed);
        if (!removed && kind != QLatin1String("empty"))
            QVERIFY(QFile::exists(program));
        // Comes before the recursive removals, so that they do not go through the link. On a real
        // folder it fails without effect.
        QFile::remove(folder); // a link
        QDir(folder).removeRecursively();
        QDir(target).removeRecursively();
    }

    void autoDetectBox_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void autoDetectBox()
    {
        QFETCH(bool, stored);
        writeSetting(SettingKeys::AutoUpdate, stored);
        // Takes the stored value over on construction, so the setting must be written first.
        SoftUpdate dialog(getDatabase());
        auto *box = kvChild<QCheckBox>(&dialog, "ck_autoDetect");
        QCOMPARE(box->isChecked(), stored);
        QTest::mouseClick(box, Qt::LeftButton);
        // The click itself stores the value, with no closing or confirming needed. The second
        // click shows that it works in both directions.
        QCOMPARE(readSetting(SettingKeys::AutoUpdate).toBool(), !stored);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(readSetting(SettingKeys::AutoUpdate).toBool(), stored);
    }

    void formTexts()
    {
        SoftUpdate dialog(getDatabase());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Software Update"));
        // Measured without showing the dialog, so no window manager can have changed the size.
        QCOMPARE(dialog.size(), QSize(468, 320));
        QCOMPARE(kvChild<QPushButton>(&dialog, "btn_update")->text(), QStringLiteral("Update"));
        QCOMPARE(kvChild<QPushButton>(&dialog, "btn_close")->text(), QStringLiteral("Close"));
        QCOMPARE(kvChild<QCheckBox>(&dialog, "ck_autoDetect")->text(),
                 QStringLiteral("Automatically detect the new version"));
        QVERIFY(kvChild<QPlainTextEdit>(&dialog, "ed_versionText")->isReadOnly());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// include below brings in the meta-object code of a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestSoftUpdate)
#include "tst_softupdate.moc"
