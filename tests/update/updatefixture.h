#pragma once

#include "datastore/appsettings.h"
#include "mainwindow/updateserver.h"
#include "mainwindow/versionfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sodium.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

// What the update tests share: a small HTTP server on 127.0.0.1 that answers each path
// as a test tells it to, a host that floods whoever asks it, and a release key pair that
// signs version files the way scripts/sign-release.sh does.
namespace UpdateFixture {

inline const QByteArray versionPath = QByteArrayLiteral("/softupdate/kvr/kvrversion.txt");
inline const QByteArray programPath = QByteArrayLiteral("/softupdate/kvr/kvrupdate.exe");

struct Reply
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool announceLength = true; // Content-Length; without it the end of the connection ends the body
    qint64 sendBytes = -1;      // how much of the body goes out; -1 all of it
    bool closeAfter = true;     // false: the connection stays open after sendBytes (a stalled transfer)

    static Reply ok(const QByteArray &body)
    {
        Reply r;
        r.body = body;
        return r;
    }
    static Reply withStatus(int status, const QByteArray &body)
    {
        Reply r;
        r.status = status;
        r.body = body;
        return r;
    }
    static Reply redirect(const QByteArray &location)
    {
        Reply r;
        r.status = 302;
        r.body = "moved";
        r.headers.append({QByteArrayLiteral("Location"), location});
        return r;
    }
    static Reply stalled(const QByteArray &body, qint64 sendBytes, bool announceLength = true)
    {
        Reply r;
        r.body = body;
        r.sendBytes = sendBytes;
        r.closeAfter = false;
        r.announceLength = announceLength;
        return r;
    }
    static Reply truncated(const QByteArray &body, qint64 sendBytes)
    {
        Reply r;
        r.body = body;
        r.sendBytes = sendBytes;
        return r;
    }
};

class HttpServer : public QObject
{
public:
    HttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_open.append(socket);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    // The settings that point the program at this server.
    void pointSettingsHere() const
    {
        writeSetting(SettingKeys::UpdateHost, QStringLiteral("127.0.0.1"));
        writeSetting(SettingKeys::UpdatePort, int(port()));
    }

    void setReply(const QByteArray &path, const Reply &reply) { m_replies.insert(path, reply); }
    int hits(const QByteArray &path) const { return m_hits.value(path); }
    void reset()
    {
        m_replies.clear();
        m_hits.clear();
        closeAll();
    }
    // Ends stalled transfers.
    void closeAll()
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_open)) {
            if (socket)
                socket->abort();
        }
        m_open.clear();
    }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.remove(socket);
        const QByteArray path = requestLine.size() >= 2 ? requestLine.at(1) : QByteArray();
        ++m_hits[path];
        const Reply reply = m_replies.value(path, Reply::withStatus(404, "<html>Not Found</html>"));

        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " "
                          + (reply.status == 200   ? "OK"
                             : reply.status == 302 ? "Found"
                                                   : "Not Found")
                          + "\r\n";
        if (reply.announceLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        for (const auto &header : reply.headers)
            head += header.first + ": " + header.second + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        socket->write(reply.sendBytes < 0 ? reply.body : reply.body.left(reply.sendBytes));
        socket->flush();
        if (reply.closeAfter)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, int> m_hits;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_open;
};

// A host that never stops sending, on a thread of its own so that it writes at full
// loopback speed (or at the rate asked) however busy the GUI thread is. It answers the
// version file path with a fixed reply, when one is set, and floods every other request.
class FloodServer
{
public:
    enum Mode {
        HeaderLines,      // "HTTP/1.1 200 OK", then header lines without end
        OneHeaderLine,    // one header line that never ends
        HugeLength,       // 200 with a Content-Length of 10^12 and a body that keeps coming
        EndlessErrorPage, // 404 with a body that keeps coming until the connection ends
    };

    // bytesPerSecond 0: as fast as the connection takes them. Never more than sendLimit
    // bytes go out on one connection, so a client that keeps reading cannot eat the machine.
    explicit FloodServer(Mode mode, qint64 bytesPerSecond = 0, qint64 sendLimit = qint64(512) * 1024 * 1024)
        : m_mode(mode)
        , m_rate(bytesPerSecond)
        , m_sendLimit(sendLimit)
    {
    }
    ~FloodServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    FloodServer(const FloodServer &) = delete;
    FloodServer &operator=(const FloodServer &) = delete;

    void setVersionFile(const QByteArray &body) { m_versionFile = body; }

    bool listen()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listener < 0)
            return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_listener, 8) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
        return true;
    }
    quint16 port() const { return m_port; }
    void pointSettingsHere() const
    {
        writeSetting(SettingKeys::UpdateHost, QStringLiteral("127.0.0.1"));
        writeSetting(SettingKeys::UpdatePort, int(m_port));
    }

    // Flooded requests so far, and what went out on them.
    int floods() const { return m_floods; }
    qint64 bytesSent() const { return m_sent; }
    // The flooded connection has ended from the client's side.
    bool clientClosed() const { return m_closed; }
    // Milliseconds from the flooded request to the end of its connection; -1 while open.
    qint64 msOpen() const { return m_msOpen; }

private:
    using Clock = std::chrono::steady_clock;

    void run()
    {
        while (!m_stop) {
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            serve(client);
            ::close(client);
        }
    }

    // The request head, or empty when the client went away first.
    QByteArray readRequest(int client)
    {
        QByteArray request;
        char buffer[4096];
        while (!m_stop && !request.contains("\r\n\r\n") && request.size() < 65536) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return QByteArray();
            request.append(buffer, int(n));
        }
        return request;
    }

    bool sendAll(int client, const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size() && !m_stop) {
            pollfd p{client, POLLOUT, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            if (p.revents & (POLLERR | POLLHUP))
                return false;
            const ssize_t n = ::send(client, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return false;
            }
            done += n;
            m_sent += n;
        }
        return !m_stop;
    }

    void serve(int client)
    {
        const QByteArray request = readRequest(client);
        if (request.isEmpty())
            return;
        if (!m_versionFile.isEmpty() && request.startsWith("GET " + versionPath + " ")) {
            sendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_versionFile.size())
                                + "\r\nConnection: close\r\n\r\n" + m_versionFile);
            return;
        }
        ++m_floods;
        m_closed = false;
        m_msOpen = -1;
        m_sent = 0;
        const Clock::time_point start = Clock::now();
        QByteArray head;
        QByteArray filler;
        switch (m_mode) {
        case HeaderLines:
            head = "HTTP/1.1 200 OK\r\n";
            filler = "X-Filler: " + QByteArray(1000, 'h') + "\r\n";
            break;
        case OneHeaderLine:
            head = "HTTP/1.1 200 OK\r\nX-Endless: ";
            filler = QByteArray(4096, 'h');
            break;
        case HugeLength:
            head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n";
            filler = QByteArray(4096, 'b');
            break;
        case EndlessErrorPage:
            head = "HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n";
            filler = QByteArray(4096, 'e');
            break;
        }
        // A slow host sends small chunks often, as a trickle does.
        const qint64 chunkSize = m_rate > 0 ? qBound(qint64(1), m_rate / 20, qint64(64 * 1024)) : 64 * 1024;
        QByteArray chunk;
        while (chunk.size() < chunkSize)
            chunk += filler;
        bool open = sendAll(client, head);
        while (open && m_sent < m_sendLimit) {
            open = sendAll(client, chunk);
            if (m_rate > 0) {
                const auto due = start + std::chrono::microseconds(m_sent * 1000000 / m_rate);
                while (!m_stop && Clock::now() < due) {
                    // A client that closes meanwhile is seen at once, not at the next write.
                    pollfd p{client, POLLIN, 0};
                    if (::poll(&p, 1, 5) > 0) {
                        char scratch[512];
                        if (::recv(client, scratch, sizeof scratch, MSG_DONTWAIT) <= 0) {
                            open = false;
                            break;
                        }
                    }
                }
            }
        }
        if (!m_stop && !open) {
            m_msOpen = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            m_closed = true;
        }
    }

    const Mode m_mode;
    const qint64 m_rate;
    const qint64 m_sendLimit;
    QByteArray m_versionFile;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_floods{0};
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_closed{false};
    std::atomic<qint64> m_msOpen{-1};
};

// What the process holds in memory now (VmRSS), in bytes.
inline qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// A release key pair made for the run.
class ReleaseKey
{
public:
    ReleaseKey()
    {
        if (sodium_init() < 0)
            qFatal("libsodium cannot start");
        crypto_sign_keypair(m_public, m_secret);
    }

    QString publicKeyBase64() const
    {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(m_public), sizeof m_public).toBase64());
    }

    // The version file for notes and program: the notes ending in a line break, the line
    // naming the program's SHA-512 digest, then the signature line over both.
    QByteArray versionFile(const QByteArray &notes, const QByteArray &program) const
    {
        QByteArray text = notes;
        if (!text.endsWith('\n'))
            text += '\n';
        text += digestLine(program);
        return text + "Signature: " + signature(text).toBase64() + "\n";
    }

    static QByteArray digestLine(const QByteArray &program)
    {
        unsigned char digest[crypto_hash_sha512_BYTES];
        crypto_hash_sha512(digest, reinterpret_cast<const unsigned char *>(program.constData()),
                           static_cast<unsigned long long>(program.size()));
        return "SHA-512: " + QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex() + "\n";
    }

    // The signature over exactly these bytes.
    QByteArray signature(const QByteArray &signedText) const
    {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(signedText.constData()),
                             static_cast<unsigned long long>(signedText.size()), m_secret);
        return QByteArray(reinterpret_cast<const char *>(sig), sizeof sig);
    }

private:
    unsigned char m_public[crypto_sign_PUBLICKEYBYTES];
    unsigned char m_secret[crypto_sign_SECRETKEYBYTES];
};

// Bytes that look like nothing in particular, of the given size.
inline QByteArray programBytes(int size, char seed = 'k')
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed) & 0xff);
    return bytes;
}

// A file whose last-modified date makes programVersion() the given date's version
// (1 September 2012 gives 2.9.1).
inline bool makeProgramFile(const QString &path, const QDate &date)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Written out first: a write at close would set the date again.
    if (file.write("program") != 7 || !file.flush())
        return false;
    return file.setFileTime(QDateTime(date, QTime(12, 0)), QFileDevice::FileModificationTime);
}

// The program file of the run, dated 1 September 2012 (version 2.9.1), inside dir.
inline bool useProgramOf2012(const QTemporaryDir &dir)
{
    const QString program = dir.filePath(QStringLiteral("Kelvarro"));
    if (!makeProgramFile(program, QDate(2012, 9, 1)))
        return false;
    setProgramFile(program);
    return true;
}

} // namespace UpdateFixture
