#include "datastore/userfile.h"

#include "datastore/appsettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
const QLatin1String TemporarySuffix(".kelvarro-part");

// A name that does not end in the suffix or is not hidden was never made here, whatever a changed
// config.ini says.
bool isTemporaryName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(QLatin1Char('.')) && name.endsWith(TemporarySuffix)
           && name.size() > 1 + TemporarySuffix.size();
}

void record(const QString &temporary, bool add)
{
    QStringList unfinished = SettingKeys::UnfinishedFiles.value();
    const bool listed = unfinished.contains(temporary);
    if (add == listed)
        return;
    if (add)
        unfinished.append(temporary);
    else
        unfinished.removeAll(temporary);
    SettingKeys::UnfinishedFiles.setValue(unfinished);
}

void removeCompanions(const QString &temporary)
{
    for (const QString &companion : PendingFile::companions(temporary))
        QFile::remove(companion);
}

enum class Leftover {
    Gone,    // there is none (any more)
    Running, // the file of a write that still runs
    Foreign, // something of that name that this program did not make, or could not remove
};

// Removes what a write that never ended left under the temporary name.
Leftover removeLeftover(const QString &temporary)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(temporary);
    struct stat named;
    if (::lstat(name.constData(), &named) != 0) {
        if (errno != ENOENT)
            return Leftover::Foreign;
        // A journal without its database is what a kill between the two removals leaves.
        removeCompanions(temporary);
        return Leftover::Gone;
    }
    if (!S_ISREG(named.st_mode))
        return Leftover::Foreign;
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return errno == ENOENT ? Leftover::Gone : Leftover::Foreign;
    // A running write holds the lock until its file is in place or removed; a killed one has lost it.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return Leftover::Running;
    }
    struct stat locked;
    const bool same = ::fstat(handle, &locked) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
    Leftover result = Leftover::Gone;
    if (same) {
        removeCompanions(temporary);
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            result = Leftover::Foreign;
    }
    ::close(handle);
    return result;
#else
    // An open file cannot be removed here, so a running write keeps its file.
    const QFileInfo info(temporary);
    if (!info.exists() && !info.isSymLink()) {
        removeCompanions(temporary);
        return Leftover::Gone;
    }
    if (!info.isFile() || info.isSymLink())
        return Leftover::Foreign;
    if (!QFile::remove(temporary))
        return Leftover::Running;
    removeCompanions(temporary);
    return Leftover::Gone;
#endif
}

// Makes the empty temporary file and, where the system has such locks, holds a lock on it until
// the write ends.
bool createTemporary(const QString &temporary, const QString &target, int &handle)
{
#ifdef Q_OS_UNIX
    // A replaced file keeps who may read it; a new one gets what any new file gets.
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing;
    const bool replacing = ::stat(targetName.constData(), &existing) == 0;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666;
    const QByteArray name = QFile::encodeName(temporary);
    const int created = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : mode);
    if (created < 0)
        return false;
    struct stat opened;
    struct stat named;
    const bool held = ::flock(created, LOCK_EX | LOCK_NB) == 0 && ::fstat(created, &opened) == 0
                      && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev
                      && opened.st_ino == named.st_ino;
    if (!held || (replacing && ::fchmod(created, mode) != 0)) {
        if (held)
            ::unlink(name.constData());
        ::close(created);
        return false;
    }
    handle = created;
    return true;
#else
    handle = -1;
    QFile created(temporary);
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    created.close();
    const QFileInfo targetInfo(target);
    if (targetInfo.exists())
        QFile::setPermissions(temporary, targetInfo.permissions());
    return true;
#endif
}

// Puts from in place of to in one step, replacing a file that is there.
bool replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// So that the new name survives a power cut as well; a folder that cannot be synced changes nothing.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        (void)::fsync(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(folder);
#endif
}
} // namespace

PendingFile::PendingFile(const QString &target)
    : m_target(target)
{
    // Like a file saved through a link: the file the link leads to is replaced, the link stays.
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            m_target = resolved;
    }
}

PendingFile::~PendingFile()
{
    discard();
}

QString PendingFile::temporaryPath(const QString &target)
{
    const QFileInfo info(target);
    QString name = info.fileName();
    // A file name may hold 255 bytes; a long one is shortened, still the same for the same target.
    if (QFile::encodeName(name).size() > 200) {
        const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
        name = name.left(64) + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
    }
    return info.absolutePath() + QStringLiteral("/.") + name + TemporarySuffix;
}

QStringList PendingFile::companions(const QString &temporary)
{
    return {temporary + QStringLiteral("-journal"), temporary + QStringLiteral("-wal"),
            temporary + QStringLiteral("-shm")};
}

bool PendingFile::begin()
{
    discard();
    if (m_target.isEmpty())
        return false;
    const QFileInfo targetInfo(m_target);
    if (targetInfo.exists() && !targetInfo.isFile())
        return false;
    const QString temporary = temporaryPath(m_target);
    if (removeLeftover(temporary) != Leftover::Gone)
        return false;
    // Listed before the file exists, so a kill at any moment leaves nothing the next start misses.
    record(temporary, true);
    if (!createTemporary(temporary, m_target, m_handle)) {
        record(temporary, false);
        return false;
    }
    m_path = temporary;
    m_recorded = true;
    return true;
}

bool PendingFile::commit()
{
    if (m_path.isEmpty())
        return false;
    bool stored = true;
#ifdef Q_OS_UNIX
    // A disk that filled up while the writer wrote can tell so only here.
    stored = ::fsync(m_handle) == 0;
#else
    {
        QFile written(m_path);
        stored = written.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && written.flush();
    }
#endif
    if (!stored || !replaceFile(m_path, m_target)) {
        discard();
        return false;
    }
    syncFolder(QFileInfo(m_target).absolutePath());
    const QString placed = m_path;
    m_path.clear();
    removeCompanions(placed);
#ifdef Q_OS_UNIX
    ::close(m_handle);
    m_handle = -1;
#endif
    if (m_recorded)
        record(placed, false);
    m_recorded = false;
    return true;
}

void PendingFile::discard()
{
    if (!m_path.isEmpty()) {
        removeCompanions(m_path);
        QFile::remove(m_path);
    }
#ifdef Q_OS_UNIX
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
#endif
    if (m_recorded)
        record(m_path, false);
    m_recorded = false;
    m_path.clear();
}

void PendingFile::removeUnfinished()
{
    const QStringList unfinished = SettingKeys::UnfinishedFiles.value();
    if (unfinished.isEmpty())
        return;
    QStringList kept;
    for (const QString &temporary : unfinished) {
        // A write that another running Kelvarro has begun stays listed for that one to end.
        if (isTemporaryName(temporary) && removeLeftover(temporary) == Leftover::Running)
            kept.append(temporary);
    }
    SettingKeys::UnfinishedFiles.setValue(kept);
}
