#include "mainwindow/updateserver.h"

#include "datastore/appsettings.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace UpdateServer {

Limits &limits()
{
    static Limits l;
    return l;
}

QString host()
{
    return readSetting(SettingKeys::UpdateHost).toString().trimmed();
}

int port()
{
    bool ok = false;
    const int p = readSetting(SettingKeys::UpdatePort).toString().trimmed().toInt(&ok, 10);
    return ok && p > 0 && p <= 65535 ? p : 80;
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

QNetworkReply *get(QNetworkAccessManager &network, const QString &path)
{
    const QUrl u = url(path);
    if (!u.isValid())
        return nullptr;
    QNetworkRequest request(u);
    // A redirect could hand the request to any other host; only the host asked may answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return network.get(request);
}

bool answeredOk(const QNetworkReply *reply)
{
    return reply && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

VersionRequest::VersionRequest(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_refused = true;
        dropReply();
        finish();
    });
}

VersionRequest::~VersionRequest()
{
    delete m_reply; // drops its connection
}

bool VersionRequest::start()
{
    if (m_running)
        return true;
    m_body.clear();
    m_refused = false;
    m_reply = get(m_network, QString::fromLatin1(VersionFilePath));
    if (!m_reply)
        return false;
    m_running = true;
    connect(m_reply, &QNetworkReply::readyRead, this, &VersionRequest::readReply);
    connect(m_reply, &QNetworkReply::finished, this, &VersionRequest::finish);
    m_timer.start(limits().versionFileMs);
    return true;
}

void VersionRequest::readReply()
{
    if (!m_reply)
        return;
    if (!answeredOk(m_reply)) {
        m_refused = true;
        dropReply();
        finish();
        return;
    }
    m_body += m_reply->readAll();
    if (m_body.size() > limits().versionFileBytes) {
        m_refused = true;
        dropReply();
        finish();
    }
}

void VersionRequest::finish()
{
    if (!m_running)
        return;
    if (m_reply) {
        readReply();
        if (!m_reply)
            return; // readReply refused it and finished
        if (m_reply->error() != QNetworkReply::NoError || !answeredOk(m_reply))
            m_refused = true;
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_running = false;
    m_timer.stop();
    if (m_refused)
        m_body.clear();
    emit done();
}

void VersionRequest::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // Deleting an unfinished reply drops its connection; abort() would report an error once more.
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
}

} // namespace UpdateServer
