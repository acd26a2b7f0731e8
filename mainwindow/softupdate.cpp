#include "mainwindow/softupdate.h"
#include "ui_softupdate.h"

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/updateserver.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace {
// A program of this size or less is taken for an error page, not for an update.
constexpr qint64 smallestProgram = 10000;
} // namespace

SoftUpdate::SoftUpdate(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SoftUpdate)
{
    ui->setupUi(this);
    ui->ck_autoDetect->setChecked(settingAutoUpdate());

    versionRequest = new UpdateServer::VersionRequest(this);
    connect(versionRequest, &UpdateServer::VersionRequest::done, this, &SoftUpdate::ifUpdate);
    connect(ui->btn_close, &QPushButton::clicked, this, &SoftUpdate::reject);

    stallTimer.setSingleShot(true);
    downloadTimer.setSingleShot(true);
    connect(&stallTimer, &QTimer::timeout, this, &SoftUpdate::endOnTimeout);
    connect(&downloadTimer, &QTimer::timeout, this, &SoftUpdate::endOnTimeout);

    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->btn_update->setEnabled(false);
    ui->progressBar->setEnabled(false);

    // Without a host nothing is asked; the dialog shows at once that no newer version is known.
    if (!versionRequest->start())
        ifUpdate();
}

SoftUpdate::~SoftUpdate()
{
    closeDownload();
    delete ui;
}

void SoftUpdate::ifUpdate()
{
    versionFile = VersionFile(versionRequest->body());
    const QString current = programVersion();
    QString version;
    hasNewVersion = versionFile.version(&version) && isNewerThanProgram(version);
    if (hasNewVersion)
        ui->lab_version->setText(tr("New version[%1] available, current version[%2]").arg(version, current));
    else
        ui->lab_version->setText(tr("Current[%1] is the latest version").arg(current));
    // Plain text: the file comes from the network and is never read as markup.
    ui->ed_versionText->setPlainText(versionFile.text());
    ui->btn_update->setEnabled(hasNewVersion);
    ui->progressBar->setEnabled(hasNewVersion);
    versionChecked = true;
}

void SoftUpdate::on_btn_update_clicked()
{
    if (downloading || !hasNewVersion)
        return;
    removeDownload(); // what an earlier, failed attempt may have left
    filePath.clear();
    downloadRequest = UpdateServer::get(network, QString::fromLatin1(UpdateServer::UpdateProgramPath));
    if (!downloadRequest) {
        Prompt::warn(this, tr("Download error"));
        return;
    }
    connect(downloadRequest, &QNetworkReply::finished, this, &SoftUpdate::stopDownload);
    connect(downloadRequest, &QNetworkReply::readyRead, this, &SoftUpdate::readyRead);
    downloading = true;
    bytesWritten = 0;
    timedOut = false;
    finishPending = false;
    ui->progressBar->setValue(0);
    stallTimer.start(UpdateServer::limits().downloadStallMs);
    downloadTimer.start(UpdateServer::limits().downloadMs);
}

bool SoftUpdate::openUpdateFile()
{
    // A folder of this user's own with a fresh name: nobody else can plant a file or a link
    // under the name the program is saved as.
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelvarro-update-XXXXXX"));
    if (!folder->isValid())
        return false;
    QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    filePath = folder->filePath(QString::fromLatin1(UpdateServer::UpdateProgramName));
    file = new QFile(filePath);
    return file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

void SoftUpdate::readyRead()
{
    if (!downloadRequest || !downloadRequest->isOpen())
        return;
    if (!file) {
        if (downloadRequest->bytesAvailable() <= 0)
            return;
        // An error page or a redirect is never saved as the program.
        if (!UpdateServer::answeredOk(downloadRequest)) {
            failDownload(tr("Download file failed"));
            return;
        }
        if (announcedLength() > UpdateServer::limits().programBytes) {
            failDownload(tr("Download file failed"));
            return;
        }
        if (!openUpdateFile()) {
            failDownload(tr("Create update file failed"));
            return;
        }
    }
    stallTimer.start(UpdateServer::limits().downloadStallMs);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = downloadRequest->read(chunk.data(), chunk.size());
        if (n <= 0)
            break;
        if (bytesWritten + n > UpdateServer::limits().programBytes) {
            failDownload(tr("Download file failed"));
            return;
        }
        if (file->write(chunk.constData(), n) != n) {
            failDownload(tr("Write update file failed"));
            return;
        }
        bytesWritten += n;
    }
    // From what has been written: the network's own progress signal comes at most every 100 ms.
    progress(bytesWritten, qMax<qint64>(0, announcedLength()));
}

qint64 SoftUpdate::announcedLength() const
{
    const QVariant length = downloadRequest ? downloadRequest->header(QNetworkRequest::ContentLengthHeader)
                                            : QVariant();
    return length.isValid() ? length.toLongLong() : -1;
}

void SoftUpdate::progress(qint64 done, qint64 total)
{
    if (!file || !file->isOpen() || total <= 0)
        return;
    ui->progressBar->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
}

void SoftUpdate::endOnTimeout()
{
    if (!downloadRequest)
        return;
    timedOut = true;
    stopDownload();
}

void SoftUpdate::stopDownload()
{
    if (!downloadRequest)
        return;
    if (asking) {
        finishPending = true;
        return;
    }
    if (timedOut) {
        failDownload(tr("Download error"));
        return;
    }
    readyRead(); // whatever is still buffered
    if (!downloadRequest)
        return; // refused while reading, already reported

    const QNetworkReply *reply = downloadRequest;
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && !UpdateServer::answeredOk(reply)) {
        failDownload(tr("Download file failed"));
        return;
    }
    // Fewer bytes than announced: the connection broke off.
    const qint64 announced = announcedLength();
    if (reply->error() != QNetworkReply::NoError || (announced >= 0 && announced != bytesWritten)) {
        failDownload(tr("Download error"));
        return;
    }
    if (bytesWritten <= smallestProgram) {
        failDownload(tr("Download file failed"));
        return;
    }

    closeDownload();
    // Started only when the maker's signature covers this version file and this program.
    if (!versionFile.verifies(filePath, readSetting(SettingKeys::UpdatePublicKey).toString())) {
        removeDownload();
        ui->progressBar->setValue(0);
        Prompt::warn(this, tr("Download file failed"));
        return;
    }
    ui->progressBar->setValue(100);
    Prompt::warn(this, tr("Download update file finish\nupdate process will start automatically"));
    startUpdateProgram();
}

void SoftUpdate::startUpdateProgram()
{
#ifndef Q_OS_WIN
    QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    // An argument list: the folder reaches the program as it is, spaces and all, without quotes.
    const QString argument = QStringLiteral("-D") + QDir::toNativeSeparators(getAppDirPath());
    if (!PlatformShell::startDetached(filePath, QStringList{argument})) {
        removeDownload();
        ui->progressBar->setValue(0);
        Prompt::warn(this, tr("Start update program failed"));
        return;
    }
    // The update program runs from the folder after this process has gone.
    if (folder)
        folder->setAutoRemove(false);
    getDatabase().close();
    PlatformShell::endProcess(0);
    // Reached only when a test stands in for the end of the process.
    accept();
}

void SoftUpdate::failDownload(const QString &message)
{
    closeDownload();
    removeDownload();
    // A full bar beside a failure would read as a finished download.
    ui->progressBar->setValue(0);
    Prompt::warn(this, message);
}

void SoftUpdate::closeDownload()
{
    stallTimer.stop();
    downloadTimer.stop();
    if (downloadRequest) {
        QNetworkReply *reply = downloadRequest;
        downloadRequest = nullptr;
        // Deleting an unfinished reply drops its connection; abort() would report once more.
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
    }
    if (file) {
        file->close();
        delete file;
        file = nullptr;
    }
    downloading = false;
    finishPending = false;
}

void SoftUpdate::removeDownload()
{
    if (file) {
        file->close();
        delete file;
        file = nullptr;
    }
    if (!filePath.isEmpty())
        QFile::remove(filePath);
    folder.reset();
}

void SoftUpdate::reject()
{
    if (downloading) {
        asking = true;
        const Prompt::Button answer = Prompt::ask(this, tr("Being updated, you want to cancel?"),
                                                  Prompt::Yes | Prompt::No, Prompt::No);
        asking = false;
        if (answer != Prompt::Yes) {
            // The download may have ended while the question was open.
            if (finishPending)
                stopDownload();
            return;
        }
    }
    closeDownload();
    removeDownload();
    QDialog::reject();
}

void SoftUpdate::on_ck_autoDetect_clicked()
{
    writeSetting(SettingKeys::AutoUpdate, ui->ck_autoDetect->isChecked());
}
