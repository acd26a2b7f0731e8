/*
 * Creates, fills and removes the download folder, with one implementation for POSIX systems and
 * one for Windows. The expected order is create(), openProgram(), writeProgram() as often as
 * needed, closeProgram(), then makeProgramExecutable() and keep(), or else remove(). m_path tells
 * whether a folder exists, m_wroteProgram whether there is a program file to delete, and m_kept
 * turns later removals into a mere closing of handles. On POSIX the open, locked folder handle is
 * what the steps work through.
 */
#include "mainwindow/updatefolder.h"

#include "mainwindow/updateserver.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <QTemporaryDir>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const QString folderPrefix = QStringLiteral("kelvarro-update-");
constexpr int folderRandomChars = 6; // the XXXXXX of the name

QString programName()
{
    return QString::fromLatin1(UpdateServer::UpdateProgramName);
}
} // namespace

UpdateFolder::~UpdateFolder()
{
    if (m_kept)
        closeHandles();
    else
        remove();
}

QString UpdateFolder::programPath() const
{
    return m_path.isEmpty() ? QString() : m_path + QLatin1Char('/') + programName();
}

#ifndef Q_OS_WIN

bool UpdateFolder::create()
{
    if (isCreated())
        return true;
    // Until it is locked, a new folder looks like an empty leftover to the cleanup of
    // another run, which may take it away: then the next name is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // mkdtemp() replaces the six X in place, so the buffer holds the real name afterwards.
        QByteArray name = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + folderPrefix
                                            + QString(folderRandomChars, QLatin1Char('X')));
        if (!::mkdtemp(name.data())) // mode 0700
            return false;
        const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat made;
        struct stat now;
        // The lock alone proves little, since a cleanup may have deleted the folder between
        // mkdtemp() and flock(). The link count and the comparison of device and inode show that
        // the path still leads to the very folder that is now locked.
        if (folder >= 0 && ::flock(folder, LOCK_EX | LOCK_NB) == 0 && ::fstat(folder, &made) == 0
            && made.st_uid == ::getuid() && made.st_nlink > 0 && ::lstat(name.constData(), &now) == 0
            && now.st_dev == made.st_dev && now.st_ino == made.st_ino) {
            m_folder = folder;
            m_path = QFile::decodeName(name);
            return true;
        }
        if (folder >= 0)
            ::close(folder);
    }
    return false;
}

bool UpdateFolder::openProgram()
{
    if (m_folder < 0 || m_file >= 0)
        return false;
    const QByteArray name = QFile::encodeName(programName());
    // O_EXCL makes the call fail when the name already exists, so an existing file is never
    // overwritten. Mode 0600 leaves out the execute bit, by which removeLeftovers() later
    // recognises a program that was never released for running.
    m_file = ::openat(m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_file < 0)
        return false;
    m_wroteProgram = true;
    return true;
}

bool UpdateFolder::writeProgram(const char *data, qint64 size)
{
    if (m_file < 0)
        return false;
    // write() may take only part of the data. With 1000 bytes asked and 600 taken, the next round
    // writes the remaining 400 from data + 600; a call interrupted by a signal is simply repeated.
    while (size > 0) {
        const ssize_t n = ::write(m_file, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool UpdateFolder::closeProgram()
{
    if (m_file < 0)
        return true;
    // close() can be the first to report a failed write, so its result counts. The handle is
    // forgotten either way, which makes a second call harmless. It must be closed before the
    // program is started, as Linux refuses to run a file that is open for writing.
    const bool ok = ::close(m_file) == 0;
    m_file = -1;
    return ok;
}

bool UpdateFolder::makeProgramExecutable()
{
    // Needs the folder handle, so it has to be called before keep(), which closes it.
    if (m_folder < 0 || !m_wroteProgram)
        return false;
    return ::fchmodat(m_folder, QFile::encodeName(programName()).constData(), 0700, 0) == 0;
}

void UpdateFolder::closeHandles()
{
    closeProgram();
    if (m_folder >= 0)
        ::close(m_folder); // and with it the lock
    m_folder = -1;
}

void UpdateFolder::keep()
{
    m_kept = true;
    closeHandles();
}

void UpdateFolder::remove()
{
    // After keep() the files stay and only the handles go.
    if (m_kept || !isCreated()) {
        closeHandles();
        return;
    }
    closeProgram();
    // The program file goes first, because rmdir() removes only an empty folder.
    if (m_folder >= 0) {
        if (m_wroteProgram)
            ::unlinkat(m_folder, QFile::encodeName(programName()).constData(), 0);
        m_wroteProgram = false;
        // Only when the path still names the folder made; a link put in its place stays.
        const QByteArray name = QFile::encodeName(m_path);
        struct stat made;
        struct stat now;
        if (::fstat(m_folder, &made) == 0 && ::lstat(name.constData(), &now) == 0 && S_ISDIR(now.st_mode)
            && now.st_dev == made.st_dev && now.st_ino == made.st_ino)
            ::rmdir(name.constData());
    }
    closeHandles();
    m_path.clear();
}

void UpdateFolder::removeLeftovers()
{
    const int temp = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp < 0)
        return;
    // closedir() closes the descriptor it was given, so the listing gets a duplicate and temp
    // stays usable for the openat() and unlinkat() calls below.
    DIR *listing = ::fdopendir(::dup(temp));
    if (!listing) {
        ::close(temp);
        return;
    }
    const QByteArray prefix = QFile::encodeName(folderPrefix);
    const QByteArray program = QFile::encodeName(programName());
    QList<QByteArray> candidates;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        // The prefix has 16 characters and the random part 6, so only names of exactly 22 bytes
        // qualify.
        if (name.size() == prefix.size() + folderRandomChars && name.startsWith(prefix))
            candidates.append(name);
    }
    ::closedir(listing);

    for (const QByteArray &name : std::as_const(candidates)) {
        // Never through a link, never another user's folder, never one a running download holds.
        const int folder = ::openat(temp, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat info;
        // The lock is tried last and without waiting: a folder held by a running download fails
        // here and is skipped. Once taken, it keeps other cleanups out until folder is closed.
        if (::fstat(folder, &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 07777) != 0700
            || ::flock(folder, LOCK_EX | LOCK_NB) != 0) {
            ::close(folder);
            continue;
        }
        bool leftover = true;
        bool hasProgram = false;
        // The duplicate shares the lock with folder, so closing the listing does not release it.
        if (DIR *inside = ::fdopendir(::dup(folder))) {
            while (const dirent *entry = ::readdir(inside)) {
                const QByteArray entryName(entry->d_name);
                if (entryName == "." || entryName == "..")
                    continue;
                struct stat file;
                // Only a regular file with the program's name and no execute bit for its owner may
                // be deleted. Anything else, an executable program included, marks the folder as
                // one to leave alone.
                if (entryName == program && ::fstatat(folder, entryName.constData(), &file, AT_SYMLINK_NOFOLLOW) == 0
                    && S_ISREG(file.st_mode) && !(file.st_mode & S_IXUSR)) {
                    hasProgram = true;
                    continue;
                }
                leftover = false;
            }
            ::closedir(inside);
        } else {
            leftover = false;
        }
        // An empty folder is removed directly; otherwise the program must be unlinked first, and a
        // failure there leaves the folder standing.
        if (leftover && (!hasProgram || ::unlinkat(folder, program.constData(), 0) == 0))
            ::unlinkat(temp, name.constData(), AT_REMOVEDIR);
        ::close(folder);
    }
    ::close(temp);
}

#else // Windows: a file in use cannot be replaced or removed there, so names do the work.

bool UpdateFolder::create()
{
    if (isCreated())
        return true;
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + folderPrefix
                         + QString(folderRandomChars, QLatin1Char('X')));
    if (!folder.isValid())
        return false;
    // Without this the QTemporaryDir would delete the folder again as soon as create() returns.
    folder.setAutoRemove(false);
    m_path = folder.path();
    return true;
}

bool UpdateFolder::openProgram()
{
    if (!isCreated() || m_file)
        return false;
    m_file = std::make_unique<QFile>(programPath());
    // NewOnly makes the opening fail when the file already exists.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_file.reset();
        return false;
    }
    m_wroteProgram = true;
    return true;
}

bool UpdateFolder::writeProgram(const char *data, qint64 size)
{
    return m_file && m_file->write(data, size) == size;
}

bool UpdateFolder::closeProgram()
{
    if (!m_file)
        return true;
    // QFile buffers what it is given, so a full disk may show only at this flush, after the writes
    // had reported success.
    const bool ok = m_file->flush();
    m_file.reset();
    return ok;
}

bool UpdateFolder::makeProgramExecutable()
{
    return m_wroteProgram;
}

void UpdateFolder::closeHandles()
{
    closeProgram();
}

void UpdateFolder::keep()
{
    m_kept = true;
    closeHandles();
}

void UpdateFolder::remove()
{
    closeHandles();
    if (m_kept || !isCreated())
        return;
    if (m_wroteProgram)
        QFile::remove(programPath());
    m_wroteProgram = false;
    // rmdir() takes only an empty folder, so a foreign file inside keeps it in place.
    QDir().rmdir(m_path);
    m_path.clear();
}

void UpdateFolder::removeLeftovers() {}

#endif
