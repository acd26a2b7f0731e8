#pragma once

#include <QString>
#include <QStringList>

// A file written for the user (a CSV export, a PDF, a copy of the plan) is written under a name of
// its own in the chosen folder and takes the chosen name only when it is complete. A failure or a
// kill so leaves the file that was there byte for byte and nothing half written under its name.
//
// The temporary name is fixed for each target: "." + the target's file name + ".kelvarro-part"
// beside it (see temporaryPath). A write that was killed leaves that file; the next write to the
// same name removes it, and so does the next start, which finds it in the list of unfinished writes
// kept in config.ini. Only that exact name (and the SQLite journal SQLite names after it) is ever
// removed, and never while the write that made it still runs: a running write holds a lock on it.
class PendingFile
{
public:
    explicit PendingFile(const QString &target);
    ~PendingFile(); // an unfinished temporary file is removed
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Removes the leftover of an earlier write to the same name and makes the empty temporary
    // file. False when the folder cannot hold it, the target is no file, or another write to the
    // same name is running.
    bool begin();
    // Where the writer writes once begin() succeeded.
    QString path() const { return m_path; }
    QString target() const { return m_target; }
    // Puts the written file in place of the target once its bytes are on the disk. False (the
    // target as it was, the temporary file gone) when either step fails.
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();

    // The temporary name of a target; the target is taken as given (a link is not followed).
    static QString temporaryPath(const QString &target);
    // The files SQLite keeps beside a database of that name while it writes it.
    static QStringList companions(const QString &temporary);
    // Removes the temporary files of writes that never ended (a kill, a crash); run at start.
    static void removeUnfinished();

private:
    QString m_target;
    QString m_path;
    int m_handle = -1;
    bool m_recorded = false;
};
