/*
 * Fetches files from the configured host with libcurl and delivers the result as Qt signals.
 * HttpGet::start() prepares a Worker on the calling thread and then hands it to a std::thread,
 * which drives the transfer, closes the connection and posts the outcome back as a queued call.
 * Those calls carry a run number that is compared with m_run, so late reports of a cancelled run
 * fall away. HttpGet owns the Worker and deletes it only once its thread has been joined.
 * VersionRequest builds on this and checks the signature before it passes a body on.
 */
#include "mainwindow/updateserver.h"

#include "datastore/appsettings.h"
#include "mainwindow/updatefolder.h"
#include "mainwindow/versionfile.h"

#include <QMetaObject>

#include <curl/curl.h>

#include <chrono>
#include <mutex>

namespace UpdateServer {

Limits &limits()
{
    // One shared object, changeable through the reference. Requests copy the values when they
    // start, so a change affects only later ones.
    static Limits l;
    return l;
}

QString host()
{
    return SettingKeys::UpdateHost.value();
}

int port()
{
    return SettingKeys::UpdatePort.value();
}

QUrl url(const QString &path)
{
    const QString name = host();
    if (name.isEmpty())
        return QUrl();
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    // Strict: a host text with a path, a user or a port of its own in it is refused, not reinterpreted.
    u.setHost(name, QUrl::StrictMode);
    if (u.host().isEmpty())
        return QUrl();
    u.setPort(port());
    u.setPath(path);
    return u.isValid() ? u : QUrl();
}

bool isConfigured()
{
    // Only the host and port are really tested by url() here; the path is a fixed one.
    return url(QString::fromLatin1(VersionFilePath)).isValid()
           && !VersionFile::decodePublicKey(SettingKeys::UpdatePublicKey.value()).isEmpty();
}

// What the worker thread owns while a transfer runs. The GUI thread touches only the
// atomics, and the multi handle under the mutex (to wake the worker for a cancel).
struct HttpGet::Worker
{
    using Clock = std::chrono::steady_clock;

    HttpGet *owner = nullptr;
    quint64 run = 0;
    QByteArray url;
    Options options;
    qint64 headerLimit = 0;

    std::mutex multiLock;
    CURLM *multi = nullptr;
    CURL *easy = nullptr;

    std::atomic<bool> cancelled{false};
    // True while a progress call is queued and not yet handled.
    std::atomic<bool> progressPending{false};
    std::atomic<qint64> received{0};
    std::atomic<qint64> total{-1};

    // Worker thread only, from here on.
    QByteArray body;
    qint64 headerBytes = 0;
    // Set once the first piece of the body has passed the status check and, for a download, the
    // file is open.
    bool accepted = false;
    bool hasVerdict = false;
    Outcome verdict = Outcome::Failed;
    Clock::time_point lastActivity = Clock::now();

    void decide(Outcome outcome)
    {
        // The first reason wins. It is kept here because libcurl reports a stopped callback only
        // as a general write error, from which transfer() could not tell a refusal from a full
        // disk.
        if (!hasVerdict) {
            hasVerdict = true;
            verdict = outcome;
        }
    }

    void notifyProgress()
    {
        // Keeps at most one progress call in the queue. If three pieces arrive before the GUI
        // thread gets round to it, the first posts a call and the other two only raise received,
        // which that call then reads.
        if (!progressPending.exchange(true)) {
            // The lambda takes copies and not the Worker, which may have been deleted by the time
            // the call is delivered.
            HttpGet *to = owner;
            const quint64 id = run;
            QMetaObject::invokeMethod(
                to, [to, id] { to->reportProgress(id); }, Qt::QueuedConnection);
        }
    }

    static size_t onHeader(char *, size_t size, size_t count, void *data)
    {
        auto *w = static_cast<Worker *>(data);
        const size_t n = size * count;
        w->lastActivity = Clock::now();
        // Summed over the header lines of the answer, so many short lines reach the limit just as
        // one long line does.
        w->headerBytes += qint64(n);
        if (w->headerBytes > w->headerLimit) {
            w->decide(Outcome::Failed);
            return 0; // ends the transfer
        }
        return n;
    }

    static size_t onBody(char *bytes, size_t size, size_t count, void *data)
    {
        auto *w = static_cast<Worker *>(data);
        const size_t n = size * count;
        w->lastActivity = Clock::now();
        if (!w->accepted) {
            // An error page or a redirect is never read on, nor saved as the program.
            long status = 0;
            // By the first body byte the status line and headers have been read, so both the
            // status and the announced length are known.
            curl_easy_getinfo(w->easy, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) {
                w->decide(Outcome::Refused);
                return 0;
            }
            curl_off_t length = -1;
            // libcurl gives -1 when no length was announced, which is also the value total starts
            // with.
            if (curl_easy_getinfo(w->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
                w->total = qint64(length);
            if (w->options.folder && (!w->options.folder->create() || !w->options.folder->openProgram())) {
                w->decide(Outcome::CreateFailed);
                return 0;
            }
            w->accepted = true;
        }
        // Checked before storing, so the limit is never passed even by part of a piece: with 100
        // bytes received, a limit of 120 and a piece of 30, 130 exceeds 120 and nothing of the
        // piece is kept. This covers answers that announce no length, which
        // CURLOPT_MAXFILESIZE_LARGE cannot refuse in advance.
        if (w->received + qint64(n) > w->options.maxBytes) {
            w->decide(Outcome::Refused);
            return 0;
        }
        if (w->options.folder) {
            if (!w->options.folder->writeProgram(bytes, qint64(n))) {
                w->decide(Outcome::WriteFailed);
                return 0;
            }
        } else {
            w->body.append(bytes, qsizetype(n));
        }
        w->received += qint64(n);
        w->notifyProgress();
        return n;
    }

    static int onTransferInfo(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // A value other than 0 makes libcurl abort the transfer.
        return static_cast<Worker *>(data)->cancelled ? 1 : 0;
    }

    bool setUp()
    {
        multi = curl_multi_init();
        easy = curl_easy_init();
        if (!multi || !easy)
            return false;
        // libcurl takes whole seconds here, so the limit is rounded up: 30000 ms gives 30, 1500 ms
        // gives 2. At least 1 is passed, since 0 would switch the check off.
        const long stallSeconds = std::max(1L, long((options.stallMs + 999) / 1000));
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.constData()) == CURLE_OK;
        // Plain HTTP to the host and port asked, and nothing else: no other scheme, no
        // redirect, no proxy from the environment, no decoding of a compressed body.
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROXY, "") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK;
        // Keeps libcurl from using signals for timeouts, which does not work reliably in a program
        // with several threads.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        // The limits: the whole time, a stall, the size (announced or sent), the headers.
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.totalMs)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::onHeader) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, this) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::onBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Worker::onTransferInfo) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this) == CURLE_OK;
        return ok && curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    void tearDown()
    {
        // Closes the connection, before anyone hears of the end.
        if (easy) {
            if (multi)
                curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        // cancel() may want to wake the multi handle at this moment. Under the mutex it finds
        // either a live handle or nullptr, never a freed one.
        std::lock_guard<std::mutex> guard(multiLock);
        if (multi)
            curl_multi_cleanup(multi);
        multi = nullptr;
    }

    Outcome transfer()
    {
        const auto stallLimit = std::chrono::milliseconds(options.stallMs);
        // Started afresh, so that the wait for a connection and for the first header counts as a
        // stall too.
        lastActivity = Clock::now();
        CURLcode result = CURLE_OK;
        bool ended = false;
        while (!cancelled) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK)
                return Outcome::Failed;
            // No transfer is running any more, so its result waits in the message queue.
            if (running == 0) {
                int queued = 0;
                while (CURLMsg *message = curl_multi_info_read(multi, &queued)) {
                    if (message->msg == CURLMSG_DONE)
                        result = message->data.result;
                }
                ended = true;
                break;
            }
            // Measured in milliseconds, and so finer than libcurl's own stall check in whole
            // seconds.
            if (Clock::now() - lastActivity > stallLimit)
                return Outcome::Failed;
            // Waits at most 50 ms, so the cancel flag and the stall limit are looked at regularly
            // even when nothing arrives; curl_multi_wakeup() ends the wait early.
            curl_multi_poll(multi, nullptr, 0, 50, nullptr);
        }
        // Comes before the libcurl result, which is only the consequence of the callback having
        // stopped the transfer.
        if (hasVerdict)
            return verdict;
        if (!ended)
            return Outcome::Failed; // cancelled: nobody hears of it
        // The announced length was over the limit, so libcurl gave up before reading the body.
        if (result == CURLE_FILESIZE_EXCEEDED)
            return Outcome::Refused;
        if (result != CURLE_OK)
            return Outcome::Failed;
        // Needed for answers without a body: a 404 with no content never reaches onBody() and ends
        // with CURLE_OK.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status == 200 ? Outcome::Ok : Outcome::Refused;
    }

    void runThread()
    {
        Outcome outcome = transfer();
        tearDown();
        // closeProgram() is evaluated before the outcome is, so the file is closed after a failed
        // transfer as well. A failure to close matters only when everything else went well.
        if (options.folder && !options.folder->closeProgram() && outcome == Outcome::Ok)
            outcome = Outcome::WriteFailed;
        if (cancelled)
            return;
        HttpGet *to = owner;
        const quint64 id = run;
        QMetaObject::invokeMethod(
            to, [to, id, outcome] { to->reportEnd(id, outcome); }, Qt::QueuedConnection);
    }
};

HttpGet::HttpGet(QObject *parent)
    : QObject(parent)
{
    static std::once_flag once;
    // Runs once per process, and before the first worker thread exists, since start() needs an
    // HttpGet object.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpGet::~HttpGet()
{
    cancel();
}

bool HttpGet::start(const QString &path, const Options &options)
{
    if (m_running)
        return false;
    const QUrl u = url(path);
    if (!u.isValid())
        return false;
    m_body.clear();
    m_received = 0;
    auto *worker = new Worker;
    worker->owner = this;
    worker->run = ++m_run;
    worker->url = u.toEncoded();
    worker->options = options;
    worker->headerLimit = limits().headerBytes;
    // No thread has been started yet, so the half-built handles can be released right here.
    if (!worker->setUp()) {
        worker->tearDown();
        delete worker;
        return false;
    }
    m_worker = worker;
    // Set before the thread starts. The worker's reports are queued, so they cannot be handled
    // before start() has returned to the event loop.
    m_running = true;
    m_thread = std::thread([worker] { worker->runThread(); });
    return true;
}

void HttpGet::cancel()
{
    // Nothing is left to stop once reportEnd() has run, so a late cancel() or the destructor
    // passes through here.
    if (!m_worker)
        return;
    // The flag comes before the wake-up, so that the loop sees it as soon as curl_multi_poll()
    // returns.
    m_worker->cancelled = true;
    {
        std::lock_guard<std::mutex> guard(m_worker->multiLock);
        if (m_worker->multi)
            curl_multi_wakeup(m_worker->multi);
    }
    join();
    ++m_run; // what the worker reported and has not been delivered is dropped
    m_running = false;
}

void HttpGet::join()
{
    if (m_thread.joinable())
        m_thread.join();
    // Only after the join, because the thread uses the Worker until its last statement.
    delete m_worker;
    m_worker = nullptr;
}

void HttpGet::reportProgress(quint64 run)
{
    if (run != m_run || !m_worker)
        return;
    // Cleared before received is read: bytes counted after the reading then find the flag down and
    // post a new call, so no progress is lost.
    m_worker->progressPending = false;
    m_received = m_worker->received;
    emit progress(m_received, m_worker->total);
}

void HttpGet::reportEnd(quint64 run, Outcome outcome)
{
    if (run != m_run || !m_worker)
        return;
    // The worker has ended the transfer; only its return is waited for here.
    if (m_thread.joinable())
        m_thread.join();
    m_received = m_worker->received;
    const qint64 total = m_worker->total;
    // The body is an ordinary member without a lock; it may be taken only because the thread has
    // been joined above.
    m_body = std::move(m_worker->body);
    delete m_worker;
    m_worker = nullptr;
    // The state is settled before the signals go out, so a slot connected to finished() can call
    // start() again.
    m_running = false;
    emit progress(m_received, total);
    emit finished(outcome);
}

VersionRequest::VersionRequest(QObject *parent)
    : QObject(parent)
{
    connect(&m_get, &HttpGet::finished, this, &VersionRequest::finish);
}

VersionRequest::~VersionRequest() = default;

bool VersionRequest::start()
{
    // The request under way answers this call too, with its one done().
    if (m_get.isRunning())
        return true;
    // A download cut short by a kill left its folder; each check clears such leftovers.
    UpdateFolder::removeLeftovers();
    m_body.clear();
    if (!isConfigured())
        return false;
    HttpGet::Options options;
    options.maxBytes = limits().versionFileBytes;
    options.totalMs = limits().versionFileMs;
    // The stall limit equals the total time, so in practice the total time alone bounds this
    // request.
    options.stallMs = limits().versionFileMs;
    return m_get.start(QString::fromLatin1(VersionFilePath), options);
}

void VersionRequest::finish(Outcome outcome)
{
    const QByteArray body = m_get.body();
    // Nothing of a file the maker did not sign is shown or offered.
    const bool trusted = outcome == Outcome::Ok && VersionFile(body).isSignedBy(SettingKeys::UpdatePublicKey.value());
    // Set before done() is emitted, so its receivers can read body() at once; an empty body stands
    // for every kind of failure.
    m_body = trusted ? body : QByteArray();
    emit done();
}

} // namespace UpdateServer
