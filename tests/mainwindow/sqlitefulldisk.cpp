/*
 * Registers a SQLite VFS that wraps the default one and refuses writes past a limit. install
 * copies the real VFS and replaces its xOpen; shimOpen then gives every opened file the shim
 * methods, which hand their calls on to the real file, and shimWrite alone checks the limit. The
 * limit is one variable for the whole process, so only one SqliteFullDisk should live at a time:
 * the end of any of them lifts it.
 */
#include "tests/mainwindow/sqlitefulldisk.h"

#include <sqlite3.h>

#include <cstring>
#include <regex>

namespace {
long long room = -1; // -1: nothing fails
sqlite3_vfs *realVfs = nullptr;
sqlite3_vfs shimVfs;

// SQLite knows the file only as a sqlite3_file, so base must stay the first member for the casts
// to hold.
struct ShimFile
{
    sqlite3_file base;
    sqlite3_file *real;
    bool watched;
};

bool isCopyName(const char *name)
{
    static const std::regex pattern(R"(.*(\.kelvarro-part|\.part[0-9]+)$)");
    return name && std::regex_match(name, pattern);
}

sqlite3_file *real(sqlite3_file *file)
{
    return reinterpret_cast<ShimFile *>(file)->real;
}

int shimClose(sqlite3_file *file)
{
    return real(file)->pMethods->xClose(real(file));
}
int shimRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int shimWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    // With room 8192, 4096 bytes at offset 4096 end at 8192 and pass, while the same write at
    // offset 8192 is refused before a byte reaches the file.
    if (reinterpret_cast<ShimFile *>(file)->watched && room >= 0 && offset + amount > room)
        return SQLITE_FULL;
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int shimTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    return real(file)->pMethods->xTruncate(real(file), size);
}
int shimSync(sqlite3_file *file, int flags)
{
    return real(file)->pMethods->xSync(real(file), flags);
}
int shimFileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}
int shimLock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}
int shimUnlock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}
int shimCheckReservedLock(sqlite3_file *file, int *out)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int shimFileControl(sqlite3_file *file, int op, void *arg)
{
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int shimSectorSize(sqlite3_file *file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}
int shimDeviceCharacteristics(sqlite3_file *file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Version 1: no shared memory and no memory mapping, which a rollback journal does without.
const sqlite3_io_methods shimMethods = {1,
                                        shimClose,
                                        shimRead,
                                        shimWrite,
                                        shimTruncate,
                                        shimSync,
                                        shimFileSize,
                                        shimLock,
                                        shimUnlock,
                                        shimCheckReservedLock,
                                        shimFileControl,
                                        shimSectorSize,
                                        shimDeviceCharacteristics,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

int shimOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *shim = reinterpret_cast<ShimFile *>(file);
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file *>(shim + 1);
    shim->watched = (flags & SQLITE_OPEN_MAIN_DB) && isCopyName(name);
    const int rc = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so the shim's
    // methods are set exactly when the real file's are.
    if (shim->real->pMethods)
        shim->base.pMethods = &shimMethods;
    return rc;
}

void install()
{
    // The shim stays registered as the default. Looking up the default a second time would find
    // the shim itself, and shimOpen would call itself without end.
    if (realVfs)
        return;
    realVfs = sqlite3_vfs_find(nullptr);
    shimVfs = *realVfs;
    shimVfs.iVersion = realVfs->iVersion;
    // SQLite allocates this many bytes for a file: the shim's part first, then the real file's
    // part, which shimOpen finds at shim + 1.
    shimVfs.szOsFile = int(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.zName = "kelvarro-fulldisk";
    shimVfs.pNext = nullptr;
    shimVfs.xOpen = shimOpen;
    sqlite3_vfs_register(&shimVfs, 1);
}
} // namespace

SqliteFullDisk::SqliteFullDisk(long long bytes)
{
    install();
    room = bytes;
}

SqliteFullDisk::~SqliteFullDisk()
{
    room = -1;
}
