#include "datastore/sqlitelink.h"

#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace {
std::atomic<bool> g_directAllowed{true};

// Where the entry point below notes the connection it was run on. Only the
// thread that probes listens, so a connection another thread opens meanwhile
// is never taken for the probe's.
thread_local sqlite3 **t_openedHere = nullptr;

int noteOpenedConnection(sqlite3 *connection, char **, const sqlite3_api_routines *)
{
    if (t_openedHere)
        *t_openedHere = connection;
    return SQLITE_OK;
}

// SQLite takes its automatic extensions as void (*)(void) and calls them with
// the entry point's own arguments.
using EntryPoint = void (*)();
EntryPoint entryPoint()
{
    return reinterpret_cast<EntryPoint>(&noteOpenedConnection);
}

const QString QtSqliteDriver = QStringLiteral("QSQLITE");

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
    return nullptr;
}

// Opens an in-memory connection through Qt's SQLite plugin and gives its handle.
quintptr openThroughQt()
{
    static std::atomic<int> probeCounter{0};
    const QString name = QStringLiteral("kv_link_probe_%1").arg(++probeCounter);
    quintptr opened = 0;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QtSqliteDriver, name);
        probe.setDatabaseName(QStringLiteral(":memory:"));
        if (probe.open())
            opened = reinterpret_cast<quintptr>(handleOf(probe));
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return opened;
}
} // namespace

namespace SqliteLink {
bool opensThroughOurLibrary(const std::function<quintptr()> &open)
{
    // The registration is the whole process's: a probe that ends must not cancel
    // it under another that is still opening.
    static std::mutex probing;
    const std::lock_guard<std::mutex> lock(probing);
    sqlite3 *noted = nullptr;
    if (sqlite3_auto_extension(entryPoint()) != SQLITE_OK)
        return false;
    t_openedHere = &noted;
    const quintptr opened = open();
    t_openedHere = nullptr;
    sqlite3_cancel_auto_extension(entryPoint());
    return opened != 0 && opened == reinterpret_cast<quintptr>(noted);
}

bool qtSharesOurLibrary()
{
    static const bool shared = opensThroughOurLibrary(openThroughQt);
    return shared;
}

sqlite3 *directHandle(const QSqlDatabase &db)
{
    if (!g_directAllowed.load(std::memory_order_relaxed) || db.driverName() != QtSqliteDriver || !db.isOpen())
        return nullptr;
    sqlite3 *handle = handleOf(db);
    return handle && qtSharesOurLibrary() ? handle : nullptr;
}

void setDirectPathAllowed(bool allowed)
{
    g_directAllowed.store(allowed, std::memory_order_relaxed);
}
} // namespace SqliteLink
