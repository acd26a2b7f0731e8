#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Faults of the disk for the tests of files the user keeps, without root or a small file system:
// the limit on the size of the files a process writes (RLIMIT_FSIZE) makes every write past it fail,
// as a full disk would, or, with its signal left as it is, kills the writer in the middle.

// While it lives, every write that would make a file of this process longer than bytes fails
// (with EFBIG, as a full disk fails with ENOSPC), whichever file it is.
class FullDisk
{
public:
    explicit FullDisk(long long bytes);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    long long m_previous;
};

// Runs work in a child process that the system kills at its first write past bytes in any file:
// a kill in the middle of writing, after which nothing of the child cleans up. True when the
// child ended so; false when it ran to its end or could not be started.
bool kvKilledWhileWriting(long long bytes, const std::function<void()> &work);

// The names of everything in a folder, hidden ones too, sorted.
QStringList kvFolderEntries(const QString &folder);
// The bytes of a file; empty when it cannot be read.
QByteArray kvFileBytes(const QString &path);
