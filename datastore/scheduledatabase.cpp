#include "datastore/scheduledatabase.h"

#include "datastore/appsettings.h"
#include "datastore/csvfile.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/recordtables.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>

namespace {
QVariant columnValue(const QSqlQuery &query, int index, int fieldCount)
{
    // A table of an older layout may lack trailing columns; they read as empty.
    return index < fieldCount ? query.value(index) : QVariant();
}

// Opens the file on a connection of its own and tells whether it is a plan we
// may use: an SQLite database that is either empty or holds our tables. SQLite
// opens any file lazily, so only a real read proves it is a database.
bool checkPlanFile(const QString &path, QString *errorText)
{
    static std::atomic<int> probeCounter{0};
    const QString name = QStringLiteral("kv_probe_%1").arg(++probeCounter);
    bool usable = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(path);
        if (!probe.open()) {
            *errorText = probe.lastError().text();
        } else {
            QSqlQuery query(probe);
            if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
                *errorText = query.lastError().text();
            } else {
                bool anyTable = false;
                bool ownTable = false;
                while (query.next()) {
                    anyTable = true;
                    const QString table = query.value(0).toString();
                    for (const RecordTable *own : RecordTables::all()) {
                        if (table.compare(own->name, Qt::CaseInsensitive) == 0)
                            ownTable = true;
                    }
                }
                usable = !anyTable || ownTable;
                if (!usable)
                    *errorText = QStringLiteral("The file holds a database of another program.");
            }
            query.finish();
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return usable;
}

// A null QString would be bound as SQL NULL; stored texts are never NULL.
QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void appendRecord(InfoList &list, const QSqlQuery &query, const RecordTable &table, int fieldCount)
{
    InfoMap record = table.blankRecord();
    for (int i = 0; i < table.columns.size(); ++i) {
        const RecordColumn &column = table.columns.at(i);
        const QVariant value = columnValue(query, i, fieldCount);
        switch (column.kind) {
        case ColumnKind::Text:
        case ColumnKind::Blank:
            record.setValue(column.key, value.isNull() ? QString() : value.toString());
            break;
        case ColumnKind::Days:
            record.setIntValue(column.key, value.toInt());
            break;
        case ColumnKind::Flag:
            record.setIntValue(column.key, value.toBool() ? 1 : 0);
            break;
        }
    }
    list.append(record);
}

// One INSERT compiled once and run per row. Whole tables and schedule periods
// are written row by row, so the statement goes straight to SQLite on the
// store's own connection (inside its transaction); QSqlQuery's per-value
// bookkeeping would double the cost of a large save. Other drivers take the
// QSqlQuery path.
class RowWriter
{
public:
    RowWriter(const QSqlDatabase &db, const QString &sql, int columnCount)
        : m_query(db)
        , m_texts(columnCount)
    {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            m_handle = *static_cast<sqlite3 *const *>(handle.constData());
            if (m_handle) {
                m_ok = sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &m_statement, nullptr) == SQLITE_OK;
                if (!m_ok)
                    m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
                return;
            }
        }
        m_ok = m_query.prepare(sql);
        if (!m_ok)
            m_error = m_query.lastError().text();
    }
    ~RowWriter()
    {
        if (m_statement)
            sqlite3_finalize(m_statement);
    }
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    bool isReady() const { return m_ok; }
    QString errorText() const { return m_error; }

    void bindText(int position, const QString &text)
    {
        // Held until the row is written: SQLite reads the characters in place.
        m_texts[position] = text.isNull() ? QStringLiteral("") : text;
        if (m_statement) {
            const QString &held = m_texts[position];
            sqlite3_bind_text16(m_statement, position + 1, held.utf16(), int(held.size() * sizeof(char16_t)),
                                SQLITE_STATIC);
        } else {
            m_query.bindValue(position, m_texts[position]);
        }
    }

    void bindInt(int position, int value)
    {
        if (m_statement)
            sqlite3_bind_int(m_statement, position + 1, value);
        else
            m_query.bindValue(position, value);
    }

    bool exec()
    {
        if (!m_ok)
            return false;
        if (!m_statement) {
            if (m_query.exec())
                return true;
            m_error = m_query.lastError().text();
            return false;
        }
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_DONE)
            m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
        sqlite3_reset(m_statement);
        return result == SQLITE_DONE;
    }

private:
    QSqlQuery m_query;
    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    bool m_ok = false;
    QString m_error;
    QVector<QString> m_texts;
};

// Whether the table's rows are, one by one and in order, those of expected as
// the table stores them. Most checks before a save find the table as the dialog
// last read or wrote it, in the same order: comparing the stored texts in place
// then costs far less than building a record of each row. False whenever it
// cannot tell (another driver, a value of another type, an error), so that the
// caller reads the rows and compares them in full.
bool rowsInOrderEqual(const QSqlDatabase &db, const RecordTable &table, const InfoList &expected)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    sqlite3_stmt *statement = nullptr;
    if (!connection
        || sqlite3_prepare_v2(connection, table.selectStatement().toUtf8().constData(), -1, &statement, nullptr)
               != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    const int fieldCount = sqlite3_column_count(statement);
    bool same = true;
    int row = 0;
    while (same) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW || row >= expected.size()) {
            same = false;
            break;
        }
        const InfoMap &record = expected.at(row++);
        for (int i = 0; same && i < table.columns.size(); ++i) {
            const RecordColumn &column = table.columns.at(i);
            const int type = i < fieldCount ? sqlite3_column_type(statement, i) : SQLITE_NULL;
            switch (column.kind) {
            case ColumnKind::Text: {
                const QString value = record.getValue(column.key);
                if (type == SQLITE_NULL) {
                    same = value.isEmpty();
                } else if (type == SQLITE_TEXT) {
                    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(statement, i));
                    const int bytes = sqlite3_column_bytes16(statement, i);
                    same = QStringView(text, bytes / 2) == value;
                } else {
                    same = false;
                }
                break;
            }
            case ColumnKind::Days:
                same = type == SQLITE_INTEGER
                       && sqlite3_column_int64(statement, i) == record.getIntValue(column.key, column.defaultValue);
                break;
            case ColumnKind::Flag:
                same = type == SQLITE_INTEGER
                       && (sqlite3_column_int64(statement, i) != 0)
                              == (record.getIntValue(column.key, column.defaultValue) != 0);
                break;
            case ColumnKind::Blank:
                break;
            }
        }
    }
    sqlite3_finalize(statement);
    return same && row == expected.size();
}
} // namespace

ScheduleDatabase::ScheduleDatabase() = default;

ScheduleDatabase::~ScheduleDatabase() = default;

ScheduleDatabase &getDatabase()
{
    static ScheduleDatabase database;
    return database;
}

bool ScheduleDatabase::openDatabase(QString &path)
{
    if (path.trimmed().isEmpty())
        path = settingLastDb();
    if (db.isValid() && db.isOpen() && path == db.databaseName())
        return true;

    // The new file is checked on a connection of its own first, so a refused
    // file never disturbs the plan that is open now.
    QString error;
    if (!checkPlanFile(path, &error)) {
        m_lastError = error;
        return false;
    }

    const QString previous = db.isValid() ? db.databaseName() : QString();
    if (!db.isValid()) {
        if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
            db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        else
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    }
    if (m_transactionDepth > 0)
        db.rollback();
    m_transactionDepth = 0;
    m_transactionFailed = false;

    db.close();
    db.setDatabaseName(path);
    bool opened = db.open();
    if (opened) {
        QSqlQuery check(db);
        opened = check.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && check.next();
        if (!opened)
            m_lastError = check.lastError().text();
    } else {
        m_lastError = db.lastError().text();
    }
    if (!opened) {
        db.close();
        db.setDatabaseName(previous);
        if (!previous.isEmpty())
            db.open();
        return false;
    }

    createTables();
    writeSetting(SettingKeys::LastDb, path);

    // Each cache is reloaded into a fresh list, so it holds exactly the table's rows.
    for (const RecordTable *table : RecordTables::all()) {
        if (table->cache) {
            InfoList fresh;
            loadAll(table->kind, fresh);
        }
    }
    return true;
}

QString ScheduleDatabase::databaseName() const
{
    return db.isValid() ? db.databaseName() : QString();
}

bool ScheduleDatabase::isOpen() const
{
    return db.isValid() && db.isOpen();
}

void ScheduleDatabase::close()
{
    if (!db.isValid())
        return;
    if (m_transactionDepth > 0)
        db.rollback();
    m_transactionDepth = 0;
    m_transactionFailed = false;
    db.close();
}

bool ScheduleDatabase::execSimple(const QString &sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    m_lastError = query.lastError().text();
    return false;
}

bool ScheduleDatabase::isTableExist(const QString &tableName)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master where type='table' and name=?"));
    query.addBindValue(tableName);
    // A test that cannot run counts the table as present, so nothing is created blindly.
    if (!query.exec() || !query.next())
        return true;
    return query.value(0).toInt() > 0;
}

QString ScheduleDatabase::getDbVersion()
{
    QSqlQuery query(db);
    if (!query.exec(RecordTables::table(RecordKind::Version).selectStatement()) || !query.next())
        return QStringLiteral("1.00");
    return query.value(0).toString();
}

bool ScheduleDatabase::writeVersion(const QString &version)
{
    if (!beginTransaction())
        return false;
    const RecordTable &table = RecordTables::table(RecordKind::Version);
    QSqlQuery query(db);
    bool ok = query.exec(table.deleteStatement());
    if (ok) {
        query.prepare(table.insertStatement());
        query.addBindValue(version);
        ok = query.exec();
    }
    if (!ok) {
        m_lastError = query.lastError().text();
        rollbackTransaction();
        return false;
    }
    query.finish();
    return commitTransaction();
}

bool ScheduleDatabase::seedTable(const RecordTable &table)
{
    const QString source = getAppDirPath() + QStringLiteral("/datas/") + table.templateFile;
    InfoList list;
    const bool read = readCsvFile(list, table.csvColumns, source);
    const bool saved = read && save(table.kind, list);
    // QFile::copy never overwrites, so a template the user edited stays.
    QFile::copy(source, getDataPath(SettingDatas) + QLatin1Char('/') + table.templateFile);
    return saved;
}

bool ScheduleDatabase::createTables()
{
    // The missing tables are made, seeded and versioned in one transaction, so a
    // new plan is either whole or, after a failure or a crash, not there at all
    // and made afresh at the next open.
    if (!beginTransaction())
        return false;
    if (!createMissingTables()) {
        rollbackTransaction();
        return false;
    }
    if (!commitTransaction())
        return false;

    const QString current = getDbVersion();
    if (QStringLiteral("1.00") < current)
        return true;
    return upgradeFrom100();
}

bool ScheduleDatabase::createMissingTables()
{
    QString version = QStringLiteral("1.00");

    for (const RecordTable *table : RecordTables::all()) {
        if (table->kind == RecordKind::Version)
            continue;
        if (isTableExist(table->name))
            continue;
        if (!execSimple(table->createStatement())) {
            if (table->kind == RecordKind::Holiday)
                Prompt::warn(nullptr, QStringLiteral("fail"));
            return false;
        }
        // A file that gets its permanent schedules from us has the current layout.
        if (table->kind == RecordKind::PermanentSchedule)
            version = QStringLiteral("1.01");
        if (!table->templateFile.isEmpty())
            seedTable(*table);
    }

    const RecordTable &versionTable = RecordTables::table(RecordKind::Version);
    if (!isTableExist(versionTable.name)) {
        if (!execSimple(versionTable.createStatement()))
            return false;
        QSqlQuery query(db);
        query.prepare(versionTable.insertStatement());
        query.addBindValue(version);
        query.exec();
    }
    return true;
}

bool ScheduleDatabase::upgradeFrom100()
{
    // The rebuild runs in one transaction: if the new table cannot be made the
    // old table and its rows come back.
    const RecordTable &table = RecordTables::table(RecordKind::PermanentSchedule);
    bool ok = beginTransaction();
    if (ok) {
        InfoList rows;
        ok = getAllPermanentSchedule(rows) && execSimple(QStringLiteral("DROP TABLE ") + table.name)
             && execSimple(table.createStatement()) && savePermanentSchedule(rows);
        if (ok)
            ok = commitTransaction();
        else
            rollbackTransaction();
    }
    if (ok)
        Prompt::warn(nullptr, QCoreApplication::translate("QObject", "Update database success!"));
    else
        Prompt::warn(nullptr, QCoreApplication::translate("QObject", "Update database failed!"));
    // Written either way, so a failed upgrade is not tried at every open.
    writeVersion(QStringLiteral("1.01"));
    return ok;
}

bool ScheduleDatabase::load(RecordKind kind, InfoList &list, const RecordFilter &filter)
{
    const RecordTable &table = RecordTables::table(kind);
    if (!filter.isValid() || (table.filterRequired && filter.isEmpty()))
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(table.selectStatement() + filter.whereClause())) {
        m_lastError = query.lastError().text();
        return false;
    }
    filter.bindValues(query);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    const int fieldCount = query.record().count();
    InfoList rows;
    while (query.next())
        appendRecord(rows, query, table, fieldCount);
    if (query.lastError().isValid()) {
        m_lastError = query.lastError().text();
        return false;
    }
    list.append(rows);
    return true;
}

bool ScheduleDatabase::loadAll(RecordKind kind, InfoList &list)
{
    if (!load(kind, list))
        return false;
    const RecordTable &table = RecordTables::table(kind);
    if (table.cache)
        this->*table.cache = list;
    return true;
}

bool ScheduleDatabase::getScheduleRows(QVector<ScheduleRowText> &rows, const RecordFilter &filter)
{
    rows.clear();
    if (filter.isEmpty() || !filter.isValid())
        return false;
    const RecordTable &table = RecordTables::table(RecordKind::Schedule);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT [%1],[%2],[%3],[%4] FROM ")
                           .arg(Keys::Date, Keys::GroupName, Keys::ShiftName, Keys::Staffs)
                       + table.name + filter.whereClause())) {
        m_lastError = query.lastError().text();
        return false;
    }
    filter.bindValues(query);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString()});
    if (query.lastError().isValid()) {
        m_lastError = query.lastError().text();
        rows.clear();
        return false;
    }
    return true;
}

bool ScheduleDatabase::writeRows(const RecordTable &table, const InfoList &list)
{
    RowWriter insert(db, table.insertStatement(), int(table.columns.size()));
    bool ok = insert.isReady();
    for (auto it = list.cbegin(); ok && it != list.cend(); ++it) {
        for (int i = 0; i < table.columns.size(); ++i) {
            const RecordColumn &column = table.columns.at(i);
            switch (column.kind) {
            case ColumnKind::Text:
                insert.bindText(i, it->getValue(column.key));
                break;
            case ColumnKind::Days:
            case ColumnKind::Flag:
                insert.bindInt(i, it->getIntValue(column.key, column.defaultValue));
                break;
            case ColumnKind::Blank:
                insert.bindText(i, QString());
                break;
            }
        }
        ok = insert.exec();
    }
    if (!ok)
        m_lastError = insert.errorText();
    return ok;
}

bool ScheduleDatabase::save(RecordKind kind, const InfoList &list, QString *errorText)
{
    const RecordTable &table = RecordTables::table(kind);
    auto report = [&](const QString &text) {
        m_lastError = text;
        if (errorText)
            *errorText = text;
        return false;
    };
    if (table.filterRequired || kind == RecordKind::Version)
        return report(QStringLiteral("The table is not saved as a whole."));
    if (!isOpen())
        return report(QStringLiteral("No database is open."));
    if (!beginTransaction())
        return report(m_lastError);
    {
        QSqlQuery clear(db);
        if (!clear.exec(table.deleteStatement())) {
            const QString text = clear.lastError().text();
            rollbackTransaction();
            return report(text);
        }
    }
    if (!writeRows(table, list)) {
        const QString text = m_lastError;
        rollbackTransaction();
        return report(text);
    }
    if (!commitTransaction())
        return report(m_lastError);
    if (table.cache)
        this->*table.cache = list;
    return true;
}

void ScheduleDatabase::loadAllTogether(QVector<TableRead> &reads)
{
    for (TableRead &read : reads) {
        read.rows.clear();
        read.read = false;
        read.errorText.clear();
    }
    // The first statement takes the file's read lock, which the transaction keeps
    // for the tables that follow; when it cannot be had, none of them can be read.
    QString error;
    const bool inTransaction = beginTransaction();
    if (!inTransaction)
        error = isOpen() ? m_lastError : QStringLiteral("No database is open.");
    else if (!execSimple(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        error = m_lastError;
    for (TableRead &read : reads) {
        if (error.isEmpty()) {
            // A cache mostly holds the table's rows already: walking the rows
            // against it costs far less than building a record of each.
            const RecordTable &table = RecordTables::table(read.kind);
            if (table.cache && rowsInOrderEqual(db, table, this->*table.cache)) {
                read.rows = this->*table.cache;
                read.read = true;
            } else {
                read.read = loadAll(read.kind, read.rows);
            }
        }
        read.errorText = read.read ? QString() : error.isEmpty() ? m_lastError : error;
    }
    // Nothing was written: this only ends the read.
    if (inTransaction)
        commitTransaction();
}

ScheduleDatabase::CheckedSave ScheduleDatabase::saveIfUnchanged(RecordKind kind, const InfoList &list,
                                                                const InfoList &expected, InfoList *current,
                                                                QString *errorText)
{
    auto fail = [&](const QString &text) {
        m_lastError = text;
        if (errorText)
            *errorText = text;
        return CheckedSave::Failed;
    };
    const RecordTable &table = RecordTables::table(kind);
    if (table.filterRequired || kind == RecordKind::Version)
        return fail(QStringLiteral("The table is not saved as a whole."));
    if (!isOpen())
        return fail(QStringLiteral("No database is open."));
    if (!beginTransaction())
        return fail(m_lastError);
    if (!rowsInOrderEqual(db, table, expected)) {
        InfoList stored;
        if (!load(kind, stored)) {
            const QString text = m_lastError;
            rollbackTransaction();
            return fail(text);
        }
        if (!table.sameRows(stored, expected)) {
            rollbackTransaction();
            if (current)
                *current = stored;
            return CheckedSave::Changed;
        }
    }
    // save() replaces the cache as soon as its own part is done; it must come
    // back if the whole transaction then fails.
    const InfoList cacheBefore = table.cache ? this->*table.cache : InfoList();
    QString text;
    if (!save(kind, list, &text)) {
        rollbackTransaction();
        return fail(text);
    }
    if (!commitTransaction()) {
        if (table.cache)
            this->*table.cache = cacheBefore;
        return fail(m_lastError);
    }
    return CheckedSave::Saved;
}

bool ScheduleDatabase::insertScheduleInfo(const InfoList &list)
{
    if (!beginTransaction())
        return false;
    if (!writeRows(RecordTables::table(RecordKind::Schedule), list)) {
        rollbackTransaction();
        return false;
    }
    return commitTransaction();
}

bool ScheduleDatabase::updateScheduleInfo(const InfoList &list)
{
    if (!beginTransaction())
        return false;
    {
        const QString table = RecordTables::table(RecordKind::Schedule).name;
        const QString where =
            QStringLiteral(" WHERE [%1]=? AND [%2]=? AND [%3]=?").arg(Keys::Date, Keys::GroupName, Keys::ShiftName);
        QSqlQuery update(db);
        QSqlQuery remove(db);
        bool ok = update.prepare(QStringLiteral("UPDATE %1 SET [%2]=?").arg(table, Keys::Staffs) + where)
                  && remove.prepare(QStringLiteral("DELETE FROM ") + table + where);
        QString error = ok ? QString() : update.lastError().text() + remove.lastError().text();
        for (auto it = list.cbegin(); ok && it != list.cend(); ++it) {
            const QString staffsText = it->getValue(Keys::Staffs);
            QSqlQuery &query = staffsText.isEmpty() ? remove : update;
            int position = 0;
            if (!staffsText.isEmpty())
                query.bindValue(position++, staffsText);
            query.bindValue(position++, storedText(it->getValue(Keys::Date)));
            query.bindValue(position++, storedText(it->getValue(Keys::GroupName)));
            query.bindValue(position++, storedText(it->getValue(Keys::ShiftName)));
            ok = query.exec();
            if (!ok)
                error = query.lastError().text();
        }
        if (!ok) {
            m_lastError = error;
            rollbackTransaction();
            return false;
        }
    }
    return commitTransaction();
}

bool ScheduleDatabase::deleteScheduleInfo(const RecordFilter &filter)
{
    if (filter.isEmpty() || !filter.isValid())
        return false;
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("DELETE FROM ") + RecordTables::table(RecordKind::Schedule).name
                       + filter.whereClause())) {
        m_lastError = query.lastError().text();
        return false;
    }
    filter.bindValues(query);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    return true;
}

bool ScheduleDatabase::replaceScheduleInfo(const RecordFilter &deleteFilter, const InfoList &insertList)
{
    return replaceScheduleInfo(QList<RecordFilter>{deleteFilter}, insertList);
}

bool ScheduleDatabase::replaceScheduleInfo(const QList<RecordFilter> &deleteFilters, const InfoList &insertList)
{
    for (const RecordFilter &filter : deleteFilters) {
        if (filter.isEmpty() || !filter.isValid())
            return false;
    }
    if (!beginTransaction())
        return false;
    for (const RecordFilter &filter : deleteFilters) {
        if (!deleteScheduleInfo(filter)) {
            rollbackTransaction();
            return false;
        }
    }
    if (!insertScheduleInfo(insertList)) {
        rollbackTransaction();
        return false;
    }
    return commitTransaction();
}

// The outermost level is a real transaction; inner levels are savepoints, so
// an inner failure undoes only its own part and the outer caller decides.
bool ScheduleDatabase::beginTransaction()
{
    if (!isOpen())
        return false;
    if (m_transactionDepth == 0) {
        if (!db.transaction()) {
            m_lastError = db.lastError().text();
            return false;
        }
        m_transactionFailed = false;
        m_transactionDepth = 1;
        return true;
    }
    if (!execSimple(QStringLiteral("SAVEPOINT kv_level_%1").arg(m_transactionDepth)))
        return false;
    ++m_transactionDepth;
    return true;
}

bool ScheduleDatabase::commitTransaction()
{
    if (m_transactionDepth <= 0)
        return false;
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        if (!execSimple(QStringLiteral("RELEASE kv_level_%1").arg(m_transactionDepth))) {
            m_transactionFailed = true;
            return false;
        }
        return true;
    }
    m_transactionDepth = 0;
    if (m_transactionFailed) {
        db.rollback();
        m_transactionFailed = false;
        return false;
    }
    if (!db.commit()) {
        m_lastError = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

void ScheduleDatabase::rollbackTransaction()
{
    if (m_transactionDepth <= 0)
        return;
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        const QString name = QStringLiteral("kv_level_%1").arg(m_transactionDepth);
        if (!execSimple(QStringLiteral("ROLLBACK TO ") + name) || !execSimple(QStringLiteral("RELEASE ") + name))
            m_transactionFailed = true;
        return;
    }
    m_transactionDepth = 0;
    m_transactionFailed = false;
    db.rollback();
}

QString ScheduleDatabase::escapeSql(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1String("''"));
    return result;
}
