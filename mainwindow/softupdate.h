#pragma once

#include "mainwindow/updateserver.h"
#include "mainwindow/versionfile.h"

#include <QDialog>
#include <QString>

#include <memory>

class ScheduleDatabase;
class UpdateFolder;

namespace Ui {
class SoftUpdate;
}

// Shows the maker's signed version file and, for a newer version, downloads the update
// program into a private folder, checks it against the digest the file names, starts it
// with the program's folder as its argument and ends this process, closing the
// plan of the store it is given first.
class SoftUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit SoftUpdate(ScheduleDatabase &store, QWidget *parent = nullptr);
    ~SoftUpdate() override;

    // Ends a download and releases its request; the file itself stays.
    void closeDownload();

    bool isDownloading() const { return downloading; }
    bool newVersionFound() const { return hasNewVersion; }
    // Where the update program is (or was) written; empty until a download brought data.
    QString updateFilePath() const { return filePath; }
    qint64 bytesReceived() const { return bytesWritten; }
    // The version file has been asked for and its answer (or the failure) is shown.
    bool versionShown() const { return versionChecked; }

public slots:
    void reject() override;

private slots:
    void ifUpdate();
    void on_btn_update_clicked();
    void stopDownload(UpdateServer::Outcome outcome);
    void progress(qint64 done, qint64 total);
    void on_ck_autoDetect_clicked();

private:
    void received(qint64 done, qint64 total);
    // Ends the download, removes what it wrote and tells the user.
    void failDownload(const QString &message);
    void removeDownload();
    void startUpdateProgram();

    bool downloading = false;
    bool hasNewVersion = false;
    UpdateServer::VersionRequest *versionRequest = nullptr;
    UpdateServer::HttpGet *downloadRequest = nullptr;
    QString filePath;
    qint64 bytesWritten = 0;
    ScheduleDatabase &store;
    std::unique_ptr<Ui::SoftUpdate> ui;

    std::unique_ptr<UpdateFolder> folder; // private to this user (0700); removed unless the update started
    VersionFile versionFile;
    bool versionChecked = false;
    // While the user is asked whether to cancel, the end of the download waits for the answer.
    bool asking = false;
    bool finishPending = false;
    UpdateServer::Outcome pendingOutcome = UpdateServer::Outcome::Failed;
};
