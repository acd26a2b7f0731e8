#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <thread>

class UpdateFolder;

// The maker's web host: where the version file and the update program come from.
// Host and port are config.ini settings ("update host", "update port"), and so is the
// public key that signs the releases ("update public key"). Without a host or without a
// usable key the program never asks.
namespace UpdateServer {
inline constexpr char VersionFilePath[] = "/softupdate/kvr/kvrversion.txt";
inline constexpr char UpdateProgramPath[] = "/softupdate/kvr/kvrupdate.exe";
// The name the downloaded program is saved under.
inline constexpr char UpdateProgramName[] = "kvrupdate.exe";

struct Limits
{
    qint64 versionFileBytes = 64 * 1024;
    qint64 programBytes = qint64(256) * 1024 * 1024;
    qint64 headerBytes = 64 * 1024;  // all header lines of one answer together
    int versionFileMs = 20 * 1000;   // the whole version request
    int downloadStallMs = 30 * 1000; // a download during which nothing arrives for this long ends
    int downloadMs = 30 * 60 * 1000; // the whole download
};
// The limits in force; tests shorten them.
Limits &limits();

QString host();
int port(); // "update port" when it is a valid port number, else 80
// http://host:port/path; invalid when no usable host is set.
QUrl url(const QString &path);
// A host and a usable public key are set: only then is anything asked.
bool isConfigured();

// How a request ended.
enum class Outcome {
    Ok,           // 200, within the limits, complete
    Refused,      // another status, or more bytes than the limit (announced or sent)
    Failed,       // no connection, a broken or stalled one, too long, oversized headers
    CreateFailed, // the program file could not be made
    WriteFailed,  // the program file could not be written
};

// One plain-HTTP GET from the maker's host, run by libcurl on a worker thread of its own,
// so that no answer, however large, slow or malformed, can hold the GUI or its memory:
// the headers, the body and the time are bounded, redirects are not followed and no
// proxy is asked. The body goes into memory or, for a download, into an UpdateFolder,
// whose file is made at the first byte of a 200 answer. A refusal stops the transfer
// inside libcurl's write callback, so the connection has closed before finished() is
// delivered. The worker never touches a widget or this object: what it reports reaches
// this object's thread as queued calls.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        qint64 maxBytes = 0;
        int totalMs = 0;
        int stallMs = 0;
        UpdateFolder *folder = nullptr; // the download's folder; nullptr: into memory
    };

    explicit HttpGet(QObject *parent = nullptr);
    ~HttpGet() override; // stops a transfer and waits for its worker

    // False, and no finished() follows, when no host is set or one runs already.
    // The folder, when given, is the worker's until finished() or cancel().
    bool start(const QString &path, const Options &options);
    // Ends a transfer at once and waits for its worker; no finished() follows.
    void cancel();
    bool isRunning() const { return m_running; }

    // The body read into memory, once finished.
    QByteArray body() const { return m_body; }
    // As last reported by progress().
    qint64 received() const { return m_received; }

signals:
    // total: the announced length, -1 when none was announced
    void progress(qint64 received, qint64 total);
    void finished(UpdateServer::Outcome outcome);

private:
    struct Worker;
    void reportProgress(quint64 run);
    void reportEnd(quint64 run, Outcome outcome);
    void join();

    QByteArray m_body;
    qint64 m_received = 0;
    bool m_running = false;
    quint64 m_run = 0;
    std::thread m_thread;
    Worker *m_worker = nullptr;
};

// The version file, read into memory. Emits done() once, with body() empty unless the
// host answered 200 within the time and size limits with a file the maker signed.
class VersionRequest : public QObject
{
    Q_OBJECT

public:
    explicit VersionRequest(QObject *parent = nullptr);
    ~VersionRequest() override;

    // False, and no done() follows, when no host or no usable key is set.
    bool start();
    QByteArray body() const { return m_body; }
    bool isRunning() const { return m_get.isRunning(); }

signals:
    void done();

private:
    void finish(Outcome outcome);

    HttpGet m_get;
    QByteArray m_body;
};
} // namespace UpdateServer

Q_DECLARE_METATYPE(UpdateServer::Outcome)
