#pragma once

#include "mainwindow/versionfile.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QString>
#include <QTimer>

#include <memory>

class QFile;
class QNetworkReply;
class QTemporaryDir;

namespace Ui {
class SoftUpdate;
}
namespace UpdateServer {
class VersionRequest;
}

// Shows the maker's version file and, for a newer version, downloads the update program
// into a private folder, checks its signature, starts it with the program's folder as its
// argument and ends this process.
class SoftUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit SoftUpdate(QWidget *parent = nullptr);
    ~SoftUpdate() override;

    // Ends a download and releases its request and file; the file itself stays.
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
    void stopDownload();
    void readyRead();
    void progress(qint64 done, qint64 total);
    void on_ck_autoDetect_clicked();

private:
    bool openUpdateFile();
    // Ends the download, removes what it wrote and tells the user.
    void failDownload(const QString &message);
    void removeDownload();
    void startUpdateProgram();
    void endOnTimeout();
    qint64 announcedLength() const; // -1 when the reply names no length

    bool downloading = false;
    bool hasNewVersion = false;
    UpdateServer::VersionRequest *versionRequest = nullptr;
    QNetworkReply *downloadRequest = nullptr;
    QFile *file = nullptr;
    QString filePath;
    qint64 bytesWritten = 0;
    Ui::SoftUpdate *ui = nullptr;

    QNetworkAccessManager network;
    std::unique_ptr<QTemporaryDir> folder; // private to this user (0700); removed unless the update started
    VersionFile versionFile;
    QTimer stallTimer;
    QTimer downloadTimer;
    bool timedOut = false;
    bool versionChecked = false;
    // While the user is asked whether to cancel, the end of the download waits for the answer.
    bool asking = false;
    bool finishPending = false;
};
