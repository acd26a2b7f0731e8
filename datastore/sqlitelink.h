#pragma once

#include <QSqlDatabase>
#include <QtGlobal>

#include <functional>

struct sqlite3;

// Large saves and reads go straight to the SQLite library this program links,
// on the connection Qt's SQLite plugin opened. That is sound only when the plugin
// runs on that very library, loaded once in the process: a plugin with a copy of
// SQLite of its own (as Qt builds that bundle SQLite have) keeps its own global
// state and its own table of POSIX locks, so two copies working on one file break
// SQLite's locking, even when both are the same version.
namespace SqliteLink {
// The connection under db for calls into our SQLite library, or nullptr: then
// every read and write goes through QSqlQuery. Not nullptr only for an open
// QSQLITE connection while qtSharesOurLibrary() holds and the direct path is allowed.
sqlite3 *directHandle(const QSqlDatabase &db);

// Whether Qt's SQLite plugin opens its connections with the SQLite library this
// program calls. Decided at the first call, once per process: a probe connection
// in memory is opened through the plugin and must be one our library made.
bool qtSharesOurLibrary();

// Whether the connection that open() makes was made by our SQLite library: open()
// opens one connection on this thread and returns its sqlite3 pointer as a number
// (0 when it cannot open), closing it again as it likes. Our library runs the
// automatic extensions registered with it, and only those, on every connection it
// opens; a connection that another copy of SQLite opens never passes through them.
bool opensThroughOurLibrary(const std::function<quintptr()> &open);

// For tests: false sends every read and write through QSqlQuery, as on a Qt whose
// plugin carries its own SQLite. Allowed by default.
void setDirectPathAllowed(bool allowed);
} // namespace SqliteLink
