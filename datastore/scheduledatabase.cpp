#include "datastore/scheduledatabase.h"

#include "datastore/appsettings.h"
#include "datastore/csvfile.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/readsoon.h"
#include "datastore/recordtables.h"
#include "datastore/repeatedvalues.h"
#include "datastore/sqlitelink.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {
QVariant columnValue(const QSqlQuery &query, int index, int fieldCount)
{
    // A table of an older layout may lack trailing columns; they read as empty.
    return index < fieldCount ? query.value(index) : QVariant();
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What a look at a file on a connection of its own found, before the store's own
// connection is moved to it.
struct PlanFileCheck
{
    bool usable = false;
    bool empty = false;        // no tables at all: a new plan is made in it
    QString error;             // why it is refused
    QStringList damageReport;  // what the file's quick check reported, when it is not intact
    QStringList damagedTables; // our tables whose rows cannot all be read
};

// Whether the columns of a table of ours are ours: our columns first, in our order.
// A file may carry more columns after them; the permanent schedules of the first
// file version lack the designated employee, which the upgrade adds.
bool hasOwnColumns(const RecordTable &table, const QStringList &columns)
{
    const QStringList own = table.keys();
    const int required = table.kind == RecordKind::PermanentSchedule ? int(own.size()) - 1 : int(own.size());
    if (columns.size() < required)
        return false;
    for (int i = 0; i < own.size() && i < columns.size(); ++i) {
        if (columns.at(i).compare(own.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Runs the statement to its last row; false when SQLite cannot read all of it.
bool readsToTheEnd(QSqlDatabase &connection, const QString &statement)
{
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(statement))
        return false;
    while (query.next()) {
    }
    return !query.lastError().isValid();
}

// SQLite's busy and locked codes: another program holds the file, nothing is wrong with it.
bool isBusy(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

QString cannotOpenText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ScheduleDatabase", "%1 cannot be opened: %2").arg(shownPath(path), reason);
}

// The names of the file's tables and whether it holds any object at all; false,
// with the reason, when the list cannot be read.
bool readTableNames(QSqlDatabase &probe, QStringList &tables, bool &anyObject, QString &error)
{
    QSqlQuery query(probe);
    if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_master"))) {
        error = query.lastError().text();
        return false;
    }
    while (query.next()) {
        anyObject = true;
        if (query.value(0).toString() == QLatin1String("table"))
            tables.append(query.value(1).toString());
    }
    if (query.lastError().isValid()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

// Our tables among the file's tables; foreign is set when one of them has columns that are not ours.
QVector<const RecordTable *> ownTables(QSqlDatabase &probe, const QStringList &tables, bool &foreign)
{
    QVector<const RecordTable *> own;
    for (const RecordTable *table : RecordTables::all()) {
        bool present = false;
        for (const QString &t : tables)
            present = present || t.compare(table->name, Qt::CaseInsensitive) == 0;
        if (!present)
            continue;
        own.append(table);
        QSqlQuery columns(probe);
        columns.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        columns.addBindValue(table->name);
        QStringList names;
        if (columns.exec()) {
            while (columns.next())
                names.append(columns.value(0).toString());
        }
        if (!hasOwnColumns(*table, names))
            foreign = true;
    }
    return own;
}

// A plan with damaged pages still opens when its employees, groups, shifts and
// permanent schedules can be read, so that what can be read is there; the quick
// check names the damage at once, instead of leaving every later read to fail as
// if nothing were stored.
void checkIntegrity(QSqlDatabase &probe, const QVector<const RecordTable *> &own, const QString &path,
                    PlanFileCheck &check)
{
    QSqlQuery integrity(probe);
    if (!integrity.exec(QStringLiteral("PRAGMA quick_check"))) {
        if (isBusy(integrity.lastError()))
            check.error = cannotOpenText(path, integrity.lastError().text());
        else
            check.damageReport.append(integrity.lastError().text());
    } else {
        QStringList lines;
        while (integrity.next())
            lines.append(integrity.value(0).toString().split(QLatin1Char('\n')));
        if (integrity.lastError().isValid()) {
            if (isBusy(integrity.lastError()))
                check.error = cannotOpenText(path, integrity.lastError().text());
            lines.append(integrity.lastError().text());
        }
        if (lines != QStringList{QStringLiteral("ok")})
            check.damageReport = lines;
    }
    integrity.finish();
    if (!check.error.isEmpty())
        return;
    check.damageReport.removeAll(QStringLiteral("*** in database main ***"));
    // The quick check names pages; the tables are found by reading each of ours
    // through its rows and through its index.
    if (!check.damageReport.isEmpty()) {
        for (const RecordTable *table : own) {
            const QString from = QStringLiteral(" FROM [") + table->name + QLatin1Char(']');
            if (!readsToTheEnd(probe, QStringLiteral("SELECT *") + from)
                || !readsToTheEnd(probe, QStringLiteral("SELECT COUNT(*)") + from))
                check.damagedTables.append(table->name);
        }
    }
    check.usable = true;
}

// The look at the file through probe, in passes: it opens, its objects can be listed,
// it is empty or ours, and how intact it is.
void inspectPlanFile(QSqlDatabase &probe, const QString &path, PlanFileCheck &check)
{
    if (!probe.open()) {
        check.error = cannotOpenText(path, probe.lastError().text());
        return;
    }
    QStringList tables;
    bool anyObject = false;
    QString error;
    if (!readTableNames(probe, tables, anyObject, error)) {
        check.error = cannotOpenText(path, error);
        return;
    }
    if (!anyObject) {
        check.empty = true;
        check.usable = true;
        return;
    }
    bool foreign = false;
    const QVector<const RecordTable *> own = ownTables(probe, tables, foreign);
    if (foreign || own.isEmpty()) {
        check.error = QCoreApplication::translate("ScheduleDatabase",
                                                  "%1 holds the data of another program and is not opened as a plan.")
                          .arg(shownPath(path));
        return;
    }
    checkIntegrity(probe, own, path, check);
}

// Opens the file on a connection of its own and tells whether it is a plan we may
// use, and whether it is intact. SQLite opens any file lazily, so only a real read
// proves it is a database at all.
//
// A file is taken as a plan when it holds no table at all (a new or empty file, in
// which a new plan is made), or when it holds at least one table of ours (the
// version table included) and every table of ours that it holds has our columns.
// Anything else, a file of tables that are none of ours or one of our table names
// with other columns, belongs to another program: nothing is created or written in it.
PlanFileCheck checkPlanFile(const QString &path)
{
    static std::atomic<int> probeCounter{0};
    const QString name = QStringLiteral("kv_probe_%1").arg(++probeCounter);
    PlanFileCheck check;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(path);
        inspectPlanFile(probe, path, check);
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return check;
}

// The warning of a damaged plan: the tables hit and the first lines of the check.
QString damageText(const QString &path, const PlanFileCheck &check)
{
    QString text = check.damagedTables.isEmpty()
                       ? QCoreApplication::translate("ScheduleDatabase", "The plan %1 is damaged.").arg(shownPath(path))
                       : QCoreApplication::translate("ScheduleDatabase",
                                                     "The plan %1 is damaged: %2 cannot be read completely.")
                             .arg(shownPath(path), check.damagedTables.join(QStringLiteral(", ")));
    const int shown = 10;
    QStringList report = check.damageReport.mid(0, shown);
    if (check.damageReport.size() > shown)
        report.append(QStringLiteral("..."));
    return text + QStringLiteral("\n\n")
           + QCoreApplication::translate("ScheduleDatabase", "The check of the file reports:") + QLatin1Char('\n')
           + report.join(QLatin1Char('\n'));
}

// Removes a file that an open made and then refused, with SQLite's companions.
void removeCreatedFile(const QString &path)
{
    for (const QString &suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

// SQLite's own message, without what Qt adds about its step ("Unable to fetch
// row"): the rows that go through QSqlQuery fail with the very text the direct
// path to SQLite reports.
QString sqliteMessage(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A null QString would be bound as SQL NULL; stored texts are never NULL.
QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// repeated: one per column of the table.
void appendRecord(InfoList &list, const QSqlQuery &query, const RecordTable &table, int fieldCount,
                  std::vector<RepeatedValues> &repeated)
{
    InfoMap record = table.blankRecord();
    record.reserve(int(table.columns.size()) + record.size());
    for (int i = 0; i < table.columns.size(); ++i) {
        const RecordColumn &column = table.columns.at(i);
        const QVariant value = columnValue(query, i, fieldCount);
        QString text;
        switch (column.kind) {
        case ColumnKind::Text:
        case ColumnKind::Blank:
            if (!value.isNull())
                text = value.toString();
            break;
        case ColumnKind::Days:
            text = QString::number(value.toInt());
            break;
        case ColumnKind::Flag:
            text = QString::number(value.toBool() ? 1 : 0);
            break;
        }
        record.setValue(column.key, repeated[size_t(i)].shared(text));
    }
    list.append(record);
}

// The column of the current row as QSqlQuery::value(column).toString() gives it
// with the Qt driver, which reads text as UTF-16.
QString columnText(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_TEXT: {
        // The file keeps UTF-8: plain ASCII reads the same either way without
        // SQLite's conversion; other text is converted by SQLite, as always.
        const char *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        unsigned char any = 0;
        for (int i = 0; i < size; ++i)
            any |= static_cast<unsigned char>(utf8[i]);
        if (any < 0x80)
            return QString::fromLatin1(utf8, size);
        return QString(static_cast<const QChar *>(sqlite3_column_text16(statement, column)),
                       sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
    }
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column))).toString();
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column)).toString();
    default:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)))
            .toString();
    }
}

// The UTF-8 form of text, as SQLite itself would store the UTF-16 form; false,
// with out of no use, when SQLite would read the UTF-16 otherwise than as plain
// UTF-8: a lone surrogate, or a leading U+FEFF or U+FFFE, which it takes for a
// byte-order mark.
bool toStoredUtf8(const QString &text, QByteArray &out)
{
    const qsizetype size = text.size();
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    if (size > 0 && (in[0] == 0xfeff || in[0] == 0xfffe))
        return false;
    // Mostly plain ASCII: copied in one pass, eight units at a time where the
    // processor can, and written again below if a unit was not ASCII after all.
    {
        out.resize(size);
        char *cursor = out.data();
        char16_t any = 0;
        qsizetype i = 0;
#if defined(__SSE2__)
        __m128i seen = _mm_setzero_si128();
        for (; i + 8 <= size; i += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
            seen = _mm_or_si128(seen, units);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(cursor + i), _mm_packus_epi16(units, units));
        }
        // Any unit of 0x80 or more sets a bit that no ASCII unit has.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(seen, _mm_set1_epi16(short(0xff80))), _mm_setzero_si128()))
            != 0xffff)
            any = 0x80;
#endif
        for (; i < size; ++i) {
            any |= in[i];
            cursor[i] = char(in[i]);
        }
        if (any < 0x80)
            return true;
    }
    out.resize(size * 3);
    char *cursor = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char32_t c = in[i];
        if (c < 0x80) {
            *cursor++ = char(c);
        } else if (c < 0x800) {
            *cursor++ = char(0xc0 | (c >> 6));
            *cursor++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c >= 0xe000) {
            *cursor++ = char(0xe0 | (c >> 12));
            *cursor++ = char(0x80 | ((c >> 6) & 0x3f));
            *cursor++ = char(0x80 | (c & 0x3f));
        } else {
            if (c >= 0xdc00 || i + 1 >= size || in[i + 1] < 0xdc00 || in[i + 1] >= 0xe000)
                return false;
            const char32_t full = 0x10000 + ((c - 0xd800) << 10) + (in[++i] - 0xdc00);
            *cursor++ = char(0xf0 | (full >> 18));
            *cursor++ = char(0x80 | ((full >> 12) & 0x3f));
            *cursor++ = char(0x80 | ((full >> 6) & 0x3f));
            *cursor++ = char(0x80 | (full & 0x3f));
        }
    }
    out.resize(cursor - out.constData());
    return true;
}

// One INSERT compiled once and run per row. Whole tables and schedule periods
// are written row by row, so the statement goes straight to SQLite on the
// store's own connection (inside its transaction); QSqlQuery's per-value
// bookkeeping would double the cost of a large save. Where Qt's plugin does not
// run on our SQLite library, or with another driver, rows go through QSqlQuery.
class RowWriter
{
public:
    RowWriter(const QSqlDatabase &db, const QString &sql, int columnCount)
        : m_query(db)
        , m_texts(columnCount)
        , m_utf8(columnCount)
    {
        m_handle = SqliteLink::directHandle(db);
        if (m_handle) {
            m_ok = sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &m_statement, nullptr) == SQLITE_OK;
            if (!m_ok)
                m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
            return;
        }
        m_ok = m_query.prepare(sql);
        if (!m_ok)
            m_error = sqliteMessage(m_query.lastError());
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
        if (!m_statement) {
            m_query.bindValue(position, text.isNull() ? QStringLiteral("") : text);
            return;
        }
        // A null text would be bound as SQL NULL; stored texts are never NULL.
        if (text.isEmpty()) {
            sqlite3_bind_text(m_statement, position + 1, "", 0, SQLITE_STATIC);
            return;
        }
        // Held until the row is written: SQLite reads the bytes in place. The
        // file keeps its text as UTF-8, so handing SQLite UTF-8 spares it a
        // conversion with an allocation per value; the few texts it would read
        // otherwise go as UTF-16, so every text is stored as it always was.
        QByteArray &utf8 = m_utf8[position];
        if (toStoredUtf8(text, utf8)) {
            sqlite3_bind_text(m_statement, position + 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
            return;
        }
        m_texts[position] = text;
        const QString &held = m_texts[position];
        sqlite3_bind_text16(m_statement, position + 1, held.constData(), int(held.size() * sizeof(char16_t)),
                            SQLITE_STATIC);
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
            m_error = sqliteMessage(m_query.lastError());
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
    QVector<QByteArray> m_utf8;
};

// Whether the text column of the current row is value. The file keeps UTF-8:
// plain ASCII is compared in place, without SQLite's conversion to UTF-16 and
// its allocation; other text is compared as SQLite converts it.
bool storedTextEquals(sqlite3_stmt *statement, int column, const QString &value)
{
    const auto *utf8 = reinterpret_cast<const unsigned char *>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    if (size == value.size()) {
        const char16_t *units = reinterpret_cast<const char16_t *>(value.constData());
        bool ascii = true;
        bool equal = true;
        for (int k = 0; k < size; ++k) {
            ascii = ascii && utf8[k] < 0x80;
            equal = equal && units[k] == utf8[k];
        }
        if (ascii)
            return equal;
    } else if (size < value.size()) {
        // UTF-8 never takes fewer bytes than UTF-16 takes units.
        return false;
    }
    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(statement, column));
    const int bytes = sqlite3_column_bytes16(statement, column);
    return QStringView(text, bytes / 2) == value;
}

// Whether the table's rows are, one by one and in order, those of expected as
// the table stores them. Most checks before a save find the table as the dialog
// last read or wrote it, in the same order: comparing the stored texts in place
// then costs far less than building a record of each row. False whenever it
// cannot tell (no direct path to SQLite, a value of another type, an error), so
// that the caller reads the rows and compares them in full.
bool rowsInOrderEqual(const QSqlDatabase &db, const RecordTable &table, const InfoList &expected)
{
    sqlite3 *connection = SqliteLink::directHandle(db);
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
                    same = storedTextEquals(statement, i, value);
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

namespace {
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kv_plan_%1").arg(++counter);
}
} // namespace

ScheduleDatabase::ScheduleDatabase()
    : m_connectionName(newConnectionName())
{
}

ScheduleDatabase::~ScheduleDatabase()
{
    close();
    db = QSqlDatabase();
    // Qt's list of connections goes before a store made at the first call of
    // getDatabase(): that store's connection ends with the process. Any other
    // store ends while the application still runs and takes its name along.
    if (QCoreApplication::instance())
        QSqlDatabase::removeDatabase(m_connectionName);
}

ScheduleDatabase &getDatabase()
{
    static ScheduleDatabase database;
    return database;
}

bool ScheduleDatabase::openDatabase(QString &path)
{
    if (path.trimmed().isEmpty())
        path = SettingKeys::LastDb.value();
    if (db.isValid() && db.isOpen() && path == db.databaseName())
        return true;
    if (!isPlanFileName(path)) {
        m_lastError =
            QCoreApplication::translate("ScheduleDatabase", "\"%1\" is not the name of a plan file.").arg(path);
        return false;
    }

    // The new file is checked on a connection of its own first, so a refused
    // file never disturbs the plan that is open now. Opening makes a missing file;
    // one this call made and then refuses is removed again, so no empty plan is left.
    const QFileInfo before(path);
    const bool madeHere = !before.exists() && !before.isSymLink();
    const PlanFileCheck check = checkPlanFile(path);
    if (!check.usable) {
        m_lastError = check.error;
        if (madeHere)
            removeCreatedFile(path);
        return false;
    }
    const bool damaged = !check.damageReport.isEmpty();

    const QString previous = db.isValid() ? db.databaseName() : QString();
    if (!db.isValid()) {
        if (QSqlDatabase::contains(m_connectionName))
            db = QSqlDatabase::database(m_connectionName, false);
        else
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    }
    if (m_transactionDepth > 0)
        db.rollback();
    m_transactionDepth = 0;
    m_transactionFailed = false;

    // Seeding a new plan replaces the caches as it saves; a refusal puts them back.
    const InfoList previousGroups = groups, previousStaffs = staffs, previousShifts = shifts,
                   previousPermanentSchedules = permanentSchedules;
    auto backToPrevious = [&](const QString &reason) {
        m_lastError = reason;
        groups = previousGroups;
        staffs = previousStaffs;
        shifts = previousShifts;
        permanentSchedules = previousPermanentSchedules;
        db.close();
        db.setDatabaseName(previous);
        if (!previous.isEmpty())
            db.open();
        if (madeHere)
            removeCreatedFile(path);
        return false;
    };

    // Every opening is another connection, whose marks say nothing of the last one's.
    ++m_connection;
    m_cacheSeen.clear();
    db.close();
    db.setDatabaseName(path);
    if (!db.open())
        return backToPrevious(QCoreApplication::translate("ScheduleDatabase", "%1 cannot be opened: %2")
                                  .arg(shownPath(path), db.lastError().text()));
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !probe.next())
            return backToPrevious(QCoreApplication::translate("ScheduleDatabase", "%1 cannot be opened: %2")
                                      .arg(shownPath(path), probe.lastError().text()));
    }

    // Nothing is written into a damaged plan at its open: not even a missing table
    // is made, nor an upgrade tried on rows that cannot all be read.
    if (!damaged && !createTables() && check.empty)
        return backToPrevious(QCoreApplication::translate("ScheduleDatabase", "A new plan cannot be made in %1: %2")
                                  .arg(shownPath(path), m_lastError));

    QString unread;
    if (!readCaches(path, damaged ? damageText(path, check) : QString(), unread))
        return backToPrevious(unread);

    SettingKeys::LastDb.setValue(path);
    if (damaged)
        Prompt::warn(nullptr, damageText(path, check));
    return true;
}

bool ScheduleDatabase::readCaches(const QString &path, const QString &damage, QString &reason)
{
    // Each cache is read into a list of its own and replaced only when all could
    // be read, so the window never shows one plan's records under another's name.
    // A table the file lacks (its creation failed) holds no records.
    QVector<QPair<const RecordTable *, InfoList>> fresh;
    for (const RecordTable *table : RecordTables::all()) {
        if (!table->cache)
            continue;
        InfoList records;
        if (!load(table->kind, records) && isTableExist(table->name)) {
            reason = !damage.isEmpty()
                         ? damage
                         : QCoreApplication::translate("ScheduleDatabase", "%1 of the plan %2 cannot be read: %3")
                               .arg(table->name, shownPath(path), m_lastError);
            return false;
        }
        fresh.append({table, records});
    }
    for (const auto &entry : std::as_const(fresh))
        this->*entry.first->cache = entry.second;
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
    ++m_connection;
    m_cacheSeen.clear();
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
    // Table names are compared as SQLite compares them, ignoring case.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master where type='table' and name=? COLLATE NOCASE"));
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
    std::vector<RepeatedValues> repeated(size_t(table.columns.size()));
    while (query.next())
        appendRecord(rows, query, table, fieldCount, repeated);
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
    if (table.cache) {
        this->*table.cache = list;
        // Outside a transaction the rows and a mark could come from two states of the file.
        if (m_transactionDepth > 0)
            noteCacheSeen(table, rowsMark());
        else
            m_cacheSeen.remove(kind);
    }
    return true;
}

bool ScheduleDatabase::loadAllSeen(RecordKind kind, SeenRows &seen)
{
    if (!beginTransaction())
        return false;
    InfoList rows;
    if (!loadAll(kind, rows)) {
        const QString text = m_lastError;
        rollbackTransaction();
        m_lastError = text;
        return false;
    }
    const RowsMark mark = rowsMark();
    // Nothing was written: this only ends the read.
    commitTransaction();
    seen.rows = rows;
    seen.mark = mark;
    return true;
}

ScheduleDatabase::RowsMark ScheduleDatabase::rowsMark()
{
    RowsMark mark;
    if (!isOpen())
        return mark;
    if (sqlite3 *handle = SqliteLink::directHandle(db)) {
        auto pragma = [handle](const char *sql, qint64 &value) {
            sqlite3_stmt *statement = nullptr;
            bool ok = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK
                      && sqlite3_step(statement) == SQLITE_ROW;
            if (ok)
                value = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
            return ok;
        };
        if (!pragma("PRAGMA data_version", mark.dataVersion) || !pragma("PRAGMA schema_version", mark.schemaVersion))
            return RowsMark();
        mark.changes = sqlite3_total_changes64(handle);
    } else {
        // The same three numbers through Qt's driver, on the same connection.
        auto value = [this](const QString &sql, qint64 &result) {
            QSqlQuery query(db);
            if (!query.exec(sql) || !query.next())
                return false;
            result = query.value(0).toLongLong();
            return true;
        };
        if (!value(QStringLiteral("PRAGMA data_version"), mark.dataVersion)
            || !value(QStringLiteral("PRAGMA schema_version"), mark.schemaVersion)
            || !value(QStringLiteral("SELECT total_changes()"), mark.changes))
            return RowsMark();
    }
    mark.connection = m_connection;
    return mark;
}

void ScheduleDatabase::noteCacheSeen(const RecordTable &table, const RowsMark &mark)
{
    if (!table.cache)
        return;
    if (mark.isValid())
        m_cacheSeen.insert(table.kind, CacheSeen{this->*table.cache, mark});
    else
        m_cacheSeen.remove(table.kind);
}

bool ScheduleDatabase::getScheduleRows(QVector<ScheduleRowText> &rows, const RecordFilter &filter)
{
    rows.clear();
    if (filter.isEmpty() || !filter.isValid())
        return false;
    const RecordTable &table = RecordTables::table(RecordKind::Schedule);
    const QString sql = QStringLiteral("SELECT [%1],[%2],[%3],[%4] FROM ")
                            .arg(Keys::Date, Keys::GroupName, Keys::ShiftName, Keys::Staffs)
                        + table.name + filter.whereClause();

    // A refresh reads thousands of rows, straight from SQLite without
    // QSqlQuery's cache of values. The texts are bound and read as the Qt driver
    // binds and reads them.
    bool textsOnly = true;
    for (const RecordFilter::Term &term : filter.terms())
        textsOnly = textsOnly && term.value.metaType().id() == QMetaType::QString;
    if (sqlite3 *handle = textsOnly ? SqliteLink::directHandle(db) : nullptr) {
        sqlite3_stmt *statement = nullptr;
        int result = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr);
        for (int i = 0; result == SQLITE_OK && i < filter.terms().size(); ++i) {
            const QString value = filter.terms().at(i).value.toString();
            result = sqlite3_bind_text16(statement, i + 1, value.utf16(), int(value.size() * sizeof(char16_t)),
                                         SQLITE_TRANSIENT);
        }
        if (result == SQLITE_OK) {
            while ((result = sqlite3_step(statement)) == SQLITE_ROW)
                rows.append({columnText(statement, 0), columnText(statement, 1), columnText(statement, 2),
                             columnText(statement, 3)});
        }
        if (result != SQLITE_DONE) {
            m_lastError = QString::fromUtf8(sqlite3_errmsg(handle));
            rows.clear();
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    }

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        m_lastError = sqliteMessage(query.lastError());
        return false;
    }
    filter.bindValues(query);
    if (!query.exec()) {
        m_lastError = sqliteMessage(query.lastError());
        return false;
    }
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString()});
    if (query.lastError().isValid()) {
        m_lastError = sqliteMessage(query.lastError());
        rows.clear();
        return false;
    }
    return true;
}

namespace {
// Binds and writes count rows in the table's column order: rowAt(i) is the i-th
// row to write, textOf(row, c) the text of column c or nullptr when the row has
// none (stored empty), intOf(row, column) the number of a number column. ahead(i)
// is told before the i-th row is written.
template <typename RowAt, typename TextOf, typename IntOf, typename Ahead>
bool writeEach(RowWriter &insert, const RecordTable &table, qsizetype count, RowAt rowAt, TextOf textOf, IntOf intOf,
               Ahead ahead)
{
    const QString absent;
    bool ok = insert.isReady();
    for (qsizetype r = 0; ok && r < count; ++r) {
        ahead(r);
        const auto &row = rowAt(r);
        for (int i = 0; i < table.columns.size(); ++i) {
            const RecordColumn &column = table.columns.at(i);
            switch (column.kind) {
            case ColumnKind::Text: {
                const QString *text = textOf(row, i);
                insert.bindText(i, text ? *text : absent);
                break;
            }
            case ColumnKind::Days:
            case ColumnKind::Flag:
                insert.bindInt(i, intOf(row, column));
                break;
            case ColumnKind::Blank:
                insert.bindText(i, absent);
                break;
            }
        }
        ok = insert.exec();
    }
    return ok;
}

} // namespace

bool ScheduleDatabase::writeRows(const RecordTable &table, const InfoList &list, const ProgressFunction &progress)
{
    RowWriter insert(db, table.insertStatement(), int(table.columns.size()));
    // The columns in the order of their keys, the order in which a record keeps
    // its keys: one walk over a record finds the texts of all of them.
    const int columnCount = int(table.columns.size());
    QVector<int> byKey(columnCount);
    for (int i = 0; i < columnCount; ++i)
        byKey[i] = i;
    std::sort(byKey.begin(), byKey.end(),
              [&table](int a, int b) { return table.columns.at(a).key < table.columns.at(b).key; });
    // The texts of a few rows to come, by column (nullptr: the record lacks the
    // key): a row's texts are found, and their characters asked for, while
    // SQLite writes the rows before it, so that they are at hand when bound.
    constexpr qsizetype lookahead = 4;
    QVector<const QString *> texts((lookahead + 1) * columnCount);
    const auto slot = [&texts, columnCount](qsizetype r) { return texts.data() + (r % (lookahead + 1)) * columnCount; };
    const auto findTexts = [&](qsizetype r) {
        const QString **found = slot(r);
        // Read in place: a copy of each text per row is measurable on large saves.
        const InfoMap &record = list.at(r);
        auto it = record.begin();
        for (const int column : std::as_const(byKey)) {
            const QString &key = table.columns.at(column).key;
            // Keys mostly share the very characters of the column's key.
            const auto sameKey = [&key](const QString &other) {
                return other.constData() == key.constData() && other.size() == key.size();
            };
            while (it != record.end() && !sameKey(it->key) && it->key < key)
                ++it;
            const bool present = it != record.end() && (sameKey(it->key) || it->key == key);
            found[column] = present ? &it->value : nullptr;
            if (present)
                readSoon(it->value.constData());
        }
    };
    for (qsizetype r = 0; r < lookahead && r < list.size(); ++r)
        findTexts(r);
    const QString *const *current = nullptr;
    const auto rowAt = [&](qsizetype r) -> const InfoMap & {
        current = slot(r);
        if (r + lookahead < list.size())
            findTexts(r + lookahead);
        return list.at(r);
    };
    const auto textOf = [&current](const InfoMap &, int i) -> const QString * { return current[i]; };
    const auto intOf = [](const InfoMap &row, const RecordColumn &column) {
        return row.getIntValue(column.key, column.defaultValue);
    };
    const qsizetype total = list.size();
    const auto ahead = [&progress, total](qsizetype r) {
        if (progress && r % 4096 == 0)
            progress(r, total);
    };
    const bool ok = writeEach(insert, table, total, rowAt, textOf, intOf, ahead);
    if (!ok)
        m_lastError = insert.errorText();
    else if (progress)
        progress(total, total);
    return ok;
}

bool ScheduleDatabase::writeScheduleRows(const QVector<ScheduleRowText> &rows)
{
    // The same row as a record holding just these four texts.
    const RecordTable &table = RecordTables::table(RecordKind::Schedule);
    const auto fieldOf = [](const QString &key) -> const QString ScheduleRowText::* {
        if (key == Keys::Date)
            return &ScheduleRowText::date;
        if (key == Keys::GroupName)
            return &ScheduleRowText::groupName;
        if (key == Keys::ShiftName)
            return &ScheduleRowText::shiftName;
        if (key == Keys::Staffs)
            return &ScheduleRowText::staffs;
        return nullptr;
    };
    QVector<const QString ScheduleRowText::*> fields;
    for (const RecordColumn &column : table.columns)
        fields.append(fieldOf(column.key));
    QVector<const QString ScheduleRowText::*> keyFields;
    for (const QString &key : table.primaryKey)
        keyFields.append(fieldOf(key));
    // Written in the order of the key, each insert lands beside the one before
    // in the key's index; rows given group by group would be scattered over it
    // and each cost a page read once the table outgrows the cache.
    const QVector<qsizetype> order = RecordOrder::storedKey(RecordKind::Schedule)
                                         .positions(rows.size(), [&](qsizetype r, int key) -> const QString & {
                                             return rows.at(r).*keyFields.at(key);
                                         });
    const auto rowAt = [&](qsizetype r) -> const ScheduleRowText & { return rows.at(order.at(r)); };
    // The rows are taken out of their order, so the memory of the rows to come
    // is asked for early, while SQLite works on the row before.
    const auto ahead = [&](qsizetype r) {
        if (r + 4 < order.size())
            readSoon(&rows.at(order.at(r + 4)));
        if (r + 2 < order.size())
            readSoon(rows.at(order.at(r + 2)).staffs.constData());
    };
    RowWriter insert(db, table.insertStatement(), int(table.columns.size()));
    const auto textOf = [&fields](const ScheduleRowText &row, int i) -> const QString * {
        return fields.at(i) ? &(row.*fields.at(i)) : nullptr;
    };
    const auto intOf = [](const ScheduleRowText &, const RecordColumn &column) { return column.defaultValue; };
    const bool ok = writeEach(insert, table, rows.size(), rowAt, textOf, intOf, ahead);
    if (!ok)
        m_lastError = insert.errorText();
    return ok;
}

bool ScheduleDatabase::save(RecordKind kind, const InfoList &list, QString *errorText, const ProgressFunction &progress)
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
    if (!writeRows(table, list, progress)) {
        const QString text = m_lastError;
        rollbackTransaction();
        return report(text);
    }
    // Taken while the file is still held: after the commit another program could
    // write before the mark is read.
    const RowsMark mark = table.cache ? rowsMark() : RowsMark();
    if (!commitTransaction())
        return report(m_lastError);
    if (table.cache) {
        this->*table.cache = list;
        noteCacheSeen(table, mark);
    }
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
    const RowsMark mark = error.isEmpty() ? rowsMark() : RowsMark();
    for (TableRead &read : reads) {
        if (error.isEmpty()) {
            // A cache mostly holds the table's rows already. When neither the plan
            // nor the cache changed since it did, it still does; else walking the
            // rows against it costs far less than building a record of each.
            const RecordTable &table = RecordTables::table(read.kind);
            const auto seen = m_cacheSeen.constFind(read.kind);
            const bool cacheCurrent = table.cache && seen != m_cacheSeen.constEnd() && seen->mark == mark
                                      && seen->rows.isSharedWith(this->*table.cache);
            if (cacheCurrent || (table.cache && rowsInOrderEqual(db, table, this->*table.cache))) {
                read.rows = this->*table.cache;
                read.read = true;
                noteCacheSeen(table, mark);
            } else {
                read.read = loadAll(read.kind, read.rows);
            }
            if (read.read)
                read.mark = mark;
        }
        read.errorText = read.read ? QString() : error.isEmpty() ? m_lastError : error;
    }
    // Nothing was written: this only ends the read.
    if (inTransaction)
        commitTransaction();
}

ScheduleDatabase::CheckedSave ScheduleDatabase::saveIfUnchanged(RecordKind kind, const InfoList &list, SeenRows &seen,
                                                                SeenRows *current, QString *errorText,
                                                                const ProgressFunction &progress)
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
    // Reading the mark takes the file's lock, which the transaction keeps until
    // the write: the mark and the check see the rows the write replaces. A mark
    // that cannot be read (the file is held, say) leaves the reason to the load.
    const RowsMark before = rowsMark();
    if (before != seen.mark && (!before.isValid() || !rowsInOrderEqual(db, table, seen.rows))) {
        InfoList stored;
        if (!load(kind, stored)) {
            const QString text = m_lastError;
            rollbackTransaction();
            return fail(text);
        }
        if (!table.sameRows(stored, seen.rows)) {
            rollbackTransaction();
            if (current)
                *current = SeenRows{stored, before};
            return CheckedSave::Changed;
        }
    }
    // save() replaces the cache as soon as its own part is done; it must come
    // back if the whole transaction then fails.
    const InfoList cacheBefore = table.cache ? this->*table.cache : InfoList();
    QString text;
    if (!save(kind, list, &text, progress)) {
        rollbackTransaction();
        return fail(text);
    }
    const RowsMark after = rowsMark();
    if (!commitTransaction()) {
        if (table.cache) {
            this->*table.cache = cacheBefore;
            m_cacheSeen.remove(kind);
        }
        return fail(m_lastError);
    }
    seen.rows = list;
    seen.mark = after;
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

bool ScheduleDatabase::replaceScheduleRows(const RecordFilter &deleteFilter, const QVector<ScheduleRowText> &rows)
{
    if (deleteFilter.isEmpty() || !deleteFilter.isValid())
        return false;
    if (!beginTransaction())
        return false;
    if (!deleteScheduleInfo(deleteFilter) || !writeScheduleRows(rows)) {
        rollbackTransaction();
        return false;
    }
    return commitTransaction();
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
