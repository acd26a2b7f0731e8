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

// What the update tests share: a small HTTP server on 127.0.0.1 that answers each path
// as a test tells it to, and a release key pair that signs version files the way
// scripts/sign-release.sh does.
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

    // The version file for notes and program: the notes ending in a line break, then the
    // signature line over the notes and the program's SHA-512 digest.
    QByteArray versionFile(const QByteArray &notes, const QByteArray &program) const
    {
        QByteArray text = notes;
        if (!text.endsWith('\n'))
            text += '\n';
        return text + "Signature: " + signature(text, program).toBase64() + "\n";
    }

    QByteArray signature(const QByteArray &signedText, const QByteArray &program) const
    {
        unsigned char digest[crypto_hash_sha512_BYTES];
        crypto_hash_sha512(digest, reinterpret_cast<const unsigned char *>(program.constData()),
                           static_cast<unsigned long long>(program.size()));
        QByteArray message = signedText;
        message.append(reinterpret_cast<const char *>(digest), sizeof digest);
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(message.constData()),
                             static_cast<unsigned long long>(message.size()), m_secret);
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
