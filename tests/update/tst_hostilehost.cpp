#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/softupdate.h"
#include "mainwindow/updateserver.h"
#include "tests/testsupport.h"
#include "tests/update/updatefixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace UpdateFixture;
Q_DECLARE_METATYPE(UpdateFixture::FloodServer::Mode)

namespace {
constexpr qint64 MB = 1024 * 1024;
// What the update may hold above what the process held before it asked.
constexpr qint64 memoryBound = 30 * MB;
const QString failedText = QStringLiteral("Download file failed");
const QString errorText = QStringLiteral("Download error");

// The largest resident size seen while it runs.
class MemoryWatch
{
public:
    MemoryWatch()
        : m_idle(residentBytes())
        , m_peak(m_idle)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sample(); });
        m_timer.start(5);
    }
    void sample() { m_peak = qMax(m_peak, residentBytes()); }
    qint64 aboveIdle() const { return m_peak - m_idle; }

private:
    qint64 m_idle;
    qint64 m_peak;
    QTimer m_timer;
};

// Stands for a message box: records the text, then runs a loop of its own for a while
// as an open box does, and notes what the host could still send meanwhile.
class BoxProbe : public PromptRecorder
{
public:
    explicit BoxProbe(const FloodServer &host)
        : m_host(host)
    {
    }
    void warn(QObject *parent, const QString &text) override
    {
        PromptRecorder::warn(parent, text);
        const qint64 before = m_host.bytesSent();
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        sentWhileOpen = m_host.bytesSent() - before;
        closedWhileOpen = m_host.clientClosed();
    }
    qint64 sentWhileOpen = -1;
    bool closedWhileOpen = false;

private:
    const FloodServer &m_host;
};
} // namespace

// A host that floods the start-up check and the download: each is cut off within its
// time limit, with what it holds in memory bounded, and a refused download has stopped
// reading before its message box opens.
class TestHostileHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ReleaseKey m_key;
    QString m_plan;

    static void floodRows()
    {
        QTest::addColumn<FloodServer::Mode>("mode");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("headerBytes"); // the cap of all header lines; 0: the program's own
        QTest::addColumn<QString>("message");
        const qint64 own = 0;
        QTest::newRow("header lines, 3 MB/s") << FloodServer::HeaderLines << 3 * MB << own << errorText;
        QTest::newRow("header lines, full speed") << FloodServer::HeaderLines << qint64(0) << own << errorText;
        // Below any size cap for longer than the time limit: the time limit ends it.
        QTest::newRow("header lines, 10 kB/s") << FloodServer::HeaderLines << qint64(10000) << own << errorText;
        // libcurl's own caps, should the program's be lifted: one header line, all header lines.
        QTest::newRow("one endless header line, full speed")
            << FloodServer::OneHeaderLine << qint64(0) << own << errorText;
        QTest::newRow("header lines, full speed, only libcurl's cap")
            << FloodServer::HeaderLines << qint64(0) << (qint64(1) << 40) << errorText;
        QTest::newRow("length of 10^12, full speed") << FloodServer::HugeLength << qint64(0) << own << failedText;
        QTest::newRow("404 with an endless body, full speed")
            << FloodServer::EndlessErrorPage << qint64(0) << own << failedText;
    }

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
        QVERIFY(m_dir.isValid());
        m_plan = kvNewDatabasePath(QStringLiteral("plan"));
        QVERIFY(useProgramOf2012(m_dir));
        PlatformShell::setProgramStarter([](const QString &, const QStringList &) { return false; });
        PlatformShell::setProcessEnder([](int) { qFatal("a test must never end the process"); });
    }

    void init()
    {
        QFile::remove(getDataPath(ConfigFile));
        writeSetting(SettingKeys::UpdatePublicKey, m_key.publicKeyBase64());
        UpdateServer::limits() = UpdateServer::Limits();
        QString plan = m_plan;
        QVERIFY(getDatabase().openDatabase(plan));
    }

    void versionCheckCutsOffAFlood_data() { floodRows(); }

    void versionCheckCutsOffAFlood()
    {
        QFETCH(FloodServer::Mode, mode);
        QFETCH(qint64, rate);
        QFETCH(qint64, headerBytes);
        const int limit = 3000;
        UpdateServer::limits().versionFileMs = limit;
        if (headerBytes > 0)
            UpdateServer::limits().headerBytes = headerBytes;
        FloodServer host(mode, rate);
        QVERIFY(host.listen());
        host.pointSettingsHere();

        MemoryWatch memory;
        UpdateServer::VersionRequest request;
        QSignalSpy done(&request, &UpdateServer::VersionRequest::done);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(request.start());
        QVERIFY(done.wait(limit + 2000));
        const qint64 answered = clock.elapsed();
        QVERIFY2(answered <= limit + 500, qPrintable(QString::number(answered)));
        QCOMPARE(request.body(), QByteArray());
        // The connection itself has ended, not only the wait for it.
        QTRY_VERIFY_WITH_TIMEOUT(host.clientClosed(), 1000);
        memory.sample();
        qInfo("cut off after %lld ms, %lld bytes sent, %.1f MB above idle", qlonglong(host.msOpen()),
              qlonglong(host.bytesSent()), double(memory.aboveIdle()) / MB);
        QVERIFY2(host.msOpen() <= limit + 500, qPrintable(QString::number(host.msOpen())));
        QVERIFY2(memory.aboveIdle() < memoryBound, qPrintable(QString::number(memory.aboveIdle())));
        // Nothing keeps reading after the end.
        const qint64 sent = host.bytesSent();
        QTest::qWait(300);
        QCOMPARE(host.bytesSent(), sent);
    }

    void downloadCutsOffAFlood_data() { floodRows(); }

    void downloadCutsOffAFlood()
    {
        QFETCH(FloodServer::Mode, mode);
        QFETCH(qint64, rate);
        QFETCH(qint64, headerBytes);
        QFETCH(QString, message);
        const int limit = 3000;
        UpdateServer::limits().downloadMs = limit;
        if (headerBytes > 0)
            UpdateServer::limits().headerBytes = headerBytes;
        UpdateServer::limits().downloadStallMs = 1000;
        FloodServer host(mode, rate);
        host.setVersionFile(m_key.versionFile("[3.1.2]\nnotes", programBytes(20000)));
        QVERIFY(host.listen());
        host.pointSettingsHere();

        BoxProbe prompts(host);
        SoftUpdate dialog(getDatabase());
        QVERIFY(QTest::qWaitFor([&] { return dialog.versionShown(); }));
        QVERIFY(dialog.newVersionFound());
        MemoryWatch memory;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(kvChild<QPushButton>(&dialog, "btn_update"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !prompts.entries.isEmpty(); }, limit + 2000));
        QCOMPARE(prompts.texts(), QStringList{message});
        QVERIFY(!dialog.isDownloading());
        // The box was open for half a second: the transfer had ended before it opened.
        QVERIFY2(prompts.sentWhileOpen < MB, qPrintable(QString::number(prompts.sentWhileOpen)));
        QVERIFY(prompts.closedWhileOpen);
        QVERIFY2(host.msOpen() <= limit + 500, qPrintable(QString::number(host.msOpen())));
        memory.sample();
        qInfo("cut off after %lld ms, %lld bytes sent, %.1f MB above idle", qlonglong(host.msOpen()),
              qlonglong(host.bytesSent()), double(memory.aboveIdle()) / MB);
        QVERIFY2(memory.aboveIdle() < memoryBound, qPrintable(QString::number(memory.aboveIdle())));
        QCOMPARE(dialog.updateFilePath(), QString());
    }
};

QTEST_MAIN(TestHostileHost)
#include "tst_hostilehost.moc"
