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

#include <algorithm>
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

// The SQLite connection under the Qt driver, or nullptr with another driver.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
    return nullptr;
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
    // Mostly plain ASCII, which is copied unit by unit.
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= in[i];
    if (any < 0x80) {
        out.resize(size);
        char *cursor = out.data();
        for (qsizetype i = 0; i < size; ++i)
            cursor[i] = char(in[i]);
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
// bookkeeping would double the cost of a large save. Other drivers take the
// QSqlQuery path.
class RowWriter
{
public:
    RowWriter(const QSqlDatabase &db, const QString &sql, int columnCount)
        : m_query(db)
        , m_texts(columnCount)
        , m_utf8(columnCount)
    {
        m_handle = sqliteHandle(db);
        if (m_handle) {
            m_ok = sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &m_statement, nullptr) == SQLITE_OK;
            if (!m_ok)
                m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
            return;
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
    QVector<QByteArray> m_utf8;
};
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
    const QString sql = QStringLiteral("SELECT [%1],[%2],[%3],[%4] FROM ")
                            .arg(Keys::Date, Keys::GroupName, Keys::ShiftName, Keys::Staffs)
                        + table.name + filter.whereClause();

    // A refresh reads thousands of rows, straight from SQLite without
    // QSqlQuery's cache of values. The texts are bound and read as the Qt driver
    // binds and reads them.
    bool textsOnly = true;
    for (const RecordFilter::Term &term : filter.terms())
        textsOnly = textsOnly && term.value.metaType().id() == QMetaType::QString;
    if (sqlite3 *handle = textsOnly ? sqliteHandle(db) : nullptr) {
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

// A hint that memory is about to be read.
inline void readSoon(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

// The rank of each distinct text among the others, in the order QString
// compares them: equal texts share a rank.
class TextRanks
{
public:
    int idOf(const QString &text)
    {
        // Neighbouring rows mostly share the very same few texts: they are
        // known by where their characters are before they are looked up.
        for (const Recent &recent : m_recent) {
            if (recent.data == text.constData() && recent.size == text.size() && recent.id >= 0)
                return recent.id;
        }
        auto found = m_ids.constFind(text);
        if (found == m_ids.constEnd()) {
            found = m_ids.insert(text, int(m_texts.size()));
            m_texts.append(text);
        }
        m_recent[m_nextRecent] = {text.constData(), text.size(), found.value()};
        m_nextRecent = (m_nextRecent + 1) % RecentCount;
        return found.value();
    }
    // Rank by id, once every text has its id.
    QVector<int> ranks() const
    {
        QVector<int> order(m_texts.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [this](int a, int b) { return m_texts.at(a) < m_texts.at(b); });
        QVector<int> rank(m_texts.size());
        for (int i = 0; i < order.size(); ++i)
            rank[order.at(i)] = i;
        return rank;
    }

private:
    struct Recent
    {
        const QChar *data = nullptr;
        qsizetype size = 0;
        int id = -1;
    };
    static constexpr int RecentCount = 8;
    QHash<QString, int> m_ids;
    QVector<QString> m_texts;
    Recent m_recent[RecentCount];
    int m_nextRecent = 0;
};

// Reorders order stably by the rank of each row.
void sortByRank(QVector<qsizetype> &order, const QVector<int> &idOfRow, const QVector<int> &rankOfId)
{
    QVector<qsizetype> start(rankOfId.size() + 1, 0);
    for (const qsizetype row : std::as_const(order))
        ++start[rankOfId.at(idOfRow.at(row)) + 1];
    for (qsizetype i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    QVector<qsizetype> sorted(order.size());
    for (const qsizetype row : std::as_const(order))
        sorted[start[rankOfId.at(idOfRow.at(row))]++] = row;
    order.swap(sorted);
}

// The positions of the rows in the order of the schedule table's key (date,
// group, shift; rows with the same key in the order given). A period has few
// distinct dates, groups and shifts, so each text is compared with the others
// once and the rows are put in order by the ranks of their texts, shift first,
// then group, then date, each pass keeping the order of the one before.
QVector<qsizetype> keyOrder(const QVector<ScheduleRowText> &rows)
{
    TextRanks dates, groups, shifts;
    QVector<int> dateOf(rows.size()), groupOf(rows.size()), shiftOf(rows.size());
    QVector<qsizetype> order(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ScheduleRowText &row = rows.at(i);
        dateOf[i] = dates.idOf(row.date);
        groupOf[i] = groups.idOf(row.groupName);
        shiftOf[i] = shifts.idOf(row.shiftName);
        order[i] = i;
    }
    sortByRank(order, shiftOf, shifts.ranks());
    sortByRank(order, groupOf, groups.ranks());
    sortByRank(order, dateOf, dates.ranks());
    return order;
}
} // namespace

bool ScheduleDatabase::writeRows(const RecordTable &table, const InfoList &list)
{
    RowWriter insert(db, table.insertStatement(), int(table.columns.size()));
    const auto rowAt = [&list](qsizetype r) -> const InfoMap & { return list.at(r); };
    // Read in place: a copy of each text per row is measurable on large saves.
    const auto textOf = [&table](const InfoMap &row, int i) -> const QString * {
        const auto found = row.values().constFind(table.columns.at(i).key);
        return found == row.values().constEnd() ? nullptr : &found.value();
    };
    const auto intOf = [](const InfoMap &row, const RecordColumn &column) {
        return row.getIntValue(column.key, column.defaultValue);
    };
    const bool ok = writeEach(insert, table, list.size(), rowAt, textOf, intOf, [](qsizetype) {});
    if (!ok)
        m_lastError = insert.errorText();
    return ok;
}

bool ScheduleDatabase::writeScheduleRows(const QVector<ScheduleRowText> &rows)
{
    // The same row as a record holding just these four texts.
    const RecordTable &table = RecordTables::table(RecordKind::Schedule);
    QVector<const QString ScheduleRowText::*> fields;
    for (const RecordColumn &column : table.columns) {
        const QString ScheduleRowText::*field = nullptr;
        if (column.key == Keys::Date)
            field = &ScheduleRowText::date;
        else if (column.key == Keys::GroupName)
            field = &ScheduleRowText::groupName;
        else if (column.key == Keys::ShiftName)
            field = &ScheduleRowText::shiftName;
        else if (column.key == Keys::Staffs)
            field = &ScheduleRowText::staffs;
        fields.append(field);
    }
    // Written in the order of the key, each insert lands beside the one before
    // in the key's index; rows given group by group would be scattered over it
    // and each cost a page read once the table outgrows the cache.
    const QVector<qsizetype> order = keyOrder(rows);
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
