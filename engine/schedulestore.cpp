#include "scheduleengine.h"

#include "scheduledatabase.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace {
sqlite3 *nativeHandle(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool bindText(sqlite3_stmt *statement, int position, const QString &text)
{
    return sqlite3_bind_text16(statement, position, text.utf16(), int(text.size() * sizeof(char16_t)),
                               SQLITE_TRANSIENT)
           == SQLITE_OK;
}
} // namespace

// A year of a large plan is tens of thousands of rows; a prepared statement on
// the store's own connection writes them at the speed of SQLite itself, inside
// the store's transaction, so the range is still replaced entirely or not at all.
bool ScheduleEngine::storeScheduleRows(const RecordFilter &deleteFilter, const InfoList &rows)
{
    ScheduleDatabase &db = getDatabase();
    sqlite3 *handle = nativeHandle(db.db);
    if (!handle)
        return db.replaceScheduleInfo(deleteFilter, rows);

    if (!db.beginTransaction())
        return false;
    if (!db.deleteScheduleInfo(deleteFilter)) {
        db.rollbackTransaction();
        return false;
    }
    sqlite3_stmt *statement = nullptr;
    bool ok = sqlite3_prepare_v2(handle,
                                 "INSERT INTO t_schedule ([date],[groupname],[shiftname],[staffs]) VALUES (?,?,?,?)",
                                 -1, &statement, nullptr)
              == SQLITE_OK;
    const QString date = QStringLiteral("date");
    const QString group = QStringLiteral("groupname");
    const QString shift = QStringLiteral("shiftname");
    const QString staffs = QStringLiteral("staffs");
    for (auto it = rows.cbegin(); ok && it != rows.cend(); ++it) {
        ok = bindText(statement, 1, it->getValue(date)) && bindText(statement, 2, it->getValue(group))
             && bindText(statement, 3, it->getValue(shift)) && bindText(statement, 4, it->getValue(staffs))
             && sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    if (!ok) {
        db.rollbackTransaction();
        return false;
    }
    return db.commitTransaction();
}
