#include "mainwindow/softupdate.h"
#include "ui_softupdate.h"

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/updateserver.h"

#include "mainwindow/updatefolder.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {
// A program of this size or less is taken for an error page, not for an update.
constexpr qint64 smallestProgram = 10000;
} // namespace

SoftUpdate::SoftUpdate(ScheduleDatabase &store, QWidget *parent)
    : QDialog(parent)
    , store(store)
    , ui(new Ui::SoftUpdate)
{
    ui->setupUi(this);
    ui->ck_autoDetect->setChecked(SettingKeys::AutoUpdate.value());

    versionRequest = new UpdateServer::VersionRequest(this);
    connect(versionRequest, &UpdateServer::VersionRequest::done, this, &SoftUpdate::ifUpdate);
    connect(ui->btn_close, &QPushButton::clicked, this, &SoftUpdate::reject);

    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->btn_update->setEnabled(false);
    ui->progressBar->setEnabled(false);

    // Without a host or a key nothing is asked; the dialog shows at once that no newer version is known.
    if (!versionRequest->start())
        ifUpdate();
}

SoftUpdate::~SoftUpdate()
{
    closeDownload();
    removeDownload();
}

void SoftUpdate::ifUpdate()
{
    // Empty unless the maker signed it: nothing else is shown or offered.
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
    bytesWritten = 0;
    ui->progressBar->setValue(0);
    folder = std::make_unique<UpdateFolder>();
    downloadRequest = new UpdateServer::HttpGet(this);
    connect(downloadRequest, &UpdateServer::HttpGet::progress, this, &SoftUpdate::received);
    connect(downloadRequest, &UpdateServer::HttpGet::finished, this, &SoftUpdate::stopDownload);
    UpdateServer::HttpGet::Options options;
    options.maxBytes = UpdateServer::limits().programBytes;
    options.totalMs = UpdateServer::limits().downloadMs;
    options.stallMs = UpdateServer::limits().downloadStallMs;
    options.folder = folder.get();
    if (!downloadRequest->start(QString::fromLatin1(UpdateServer::UpdateProgramPath), options)) {
        closeDownload();
        removeDownload();
        Prompt::warn(this, tr("Download error"));
        return;
    }
    downloading = true;
    finishPending = false;
}

void SoftUpdate::received(qint64 done, qint64 total)
{
    bytesWritten = done;
    // The folder is the worker's while it runs; its path is fixed once the file is made.
    if (filePath.isEmpty() && done > 0 && folder)
        filePath = folder->programPath();
    progress(done, qMax<qint64>(0, total));
}

void SoftUpdate::progress(qint64 done, qint64 total)
{
    if (!downloading || filePath.isEmpty() || total <= 0)
        return;
    ui->progressBar->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
}

void SoftUpdate::stopDownload(UpdateServer::Outcome outcome)
{
    if (!downloadRequest)
        return;
    if (asking) {
        finishPending = true;
        pendingOutcome = outcome;
        return;
    }
    // The transfer has ended and its connection is closed before any box below opens.
    closeDownload();
    switch (outcome) {
    case UpdateServer::Outcome::Ok:
        break;
    case UpdateServer::Outcome::Refused:
        failDownload(tr("Download file failed"));
        return;
    case UpdateServer::Outcome::Failed:
        failDownload(tr("Download error"));
        return;
    case UpdateServer::Outcome::CreateFailed:
        failDownload(tr("Create update file failed"));
        return;
    case UpdateServer::Outcome::WriteFailed:
        failDownload(tr("Write update file failed"));
        return;
    }
    // Started only when it is the program the signed version file names.
    if (bytesWritten <= smallestProgram || !versionFile.matchesProgram(filePath)) {
        failDownload(tr("Download file failed"));
        return;
    }
    ui->progressBar->setValue(100);
    Prompt::warn(this, tr("Download update file finish\nupdate process will start automatically"));
    startUpdateProgram();
}

void SoftUpdate::startUpdateProgram()
{
    // The file may have changed while the box was open: it is checked again right before
    // its start, and nothing starts when it is no longer the program the maker signed.
    if (!folder || !folder->makeProgramExecutable() || !versionFile.matchesProgram(filePath)) {
        failDownload(tr("Download file failed"));
        return;
    }
    // An argument list: the folder reaches the program as it is, spaces and all, without quotes.
    const QString argument = QStringLiteral("-D") + QDir::toNativeSeparators(getAppDirPath());
    if (!PlatformShell::startDetached(filePath, QStringList{argument})) {
        failDownload(tr("Start update program failed"));
        return;
    }
    // The update program runs from the folder after this process has gone.
    folder->keep();
    store.close();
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
    if (downloadRequest) {
        UpdateServer::HttpGet *request = downloadRequest;
        downloadRequest = nullptr;
        // Stops the transfer and waits for its worker; the object itself may be inside its own signal.
        request->cancel();
        disconnect(request, nullptr, this, nullptr);
        request->deleteLater();
    }
    downloading = false;
    finishPending = false;
}

void SoftUpdate::removeDownload()
{
    // Only what the download wrote, by name, and its folder; never through a path that may have been swapped.
    if (folder)
        folder->remove();
    folder.reset();
}

void SoftUpdate::reject()
{
    if (downloading) {
        asking = true;
        const Prompt::Button answer = Prompt::ask(this, tr("Software Update"), tr("Being updated, you want to cancel?"),
                                                  Prompt::Yes | Prompt::No, Prompt::No);
        asking = false;
        if (answer != Prompt::Yes) {
            // The download may have ended while the question was open.
            if (finishPending)
                stopDownload(pendingOutcome);
            return;
        }
    }
    closeDownload();
    removeDownload();
    QDialog::reject();
}

void SoftUpdate::on_ck_autoDetect_clicked()
{
    SettingKeys::AutoUpdate.setValue(ui->ck_autoDetect->isChecked());
}
