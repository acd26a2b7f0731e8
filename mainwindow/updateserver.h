#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// The maker's web host: where the version file and the update program come from.
// Host and port are config.ini settings ("update host", "update port"); an empty
// host means the program never asks.
namespace UpdateServer {
inline constexpr char VersionFilePath[] = "/softupdate/kvr/kvrversion.txt";
inline constexpr char UpdateProgramPath[] = "/softupdate/kvr/kvrupdate.exe";
// The name the downloaded program is saved under.
inline constexpr char UpdateProgramName[] = "kvrupdate.exe";

struct Limits
{
    qint64 versionFileBytes = 64 * 1024;
    qint64 programBytes = qint64(256) * 1024 * 1024;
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
// A GET that does not follow redirects: only the host asked may answer. Null when no host is set.
QNetworkReply *get(QNetworkAccessManager &network, const QString &path);
// The reply came from the host asked, with status 200.
bool answeredOk(const QNetworkReply *reply);

// The version file, read into memory. Emits done() once, with body() empty unless the
// host answered 200 within the time and size limits.
class VersionRequest : public QObject
{
    Q_OBJECT

public:
    explicit VersionRequest(QObject *parent = nullptr);
    ~VersionRequest() override;

    // False, and no done() follows, when no host is set.
    bool start();
    QByteArray body() const { return m_body; }
    bool isRunning() const { return m_running; }

signals:
    void done();

private:
    void readReply();
    void finish();
    void dropReply();

    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QTimer m_timer;
    QByteArray m_body;
    bool m_refused = false;
    bool m_running = false;
};
} // namespace UpdateServer
