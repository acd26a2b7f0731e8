#include "datastore/scheduledatabase.h"

#include "datastore/appsettings.h"
#include "datastore/csvfile.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>

namespace {
enum class ColumnKind { Text, Days, Flag };

struct LoadColumn
{
    const char *name;
    ColumnKind kind;
};

struct TableLayout
{
    const char *table;
    const LoadColumn *columns;
    int count;
};

// Column order of each table: readers take the columns by position.
const LoadColumn groupLayout[] = {
    {"name", ColumnKind::Text}, {"abbreviation", ColumnKind::Text}, {"note", ColumnKind::Text}};
const LoadColumn staffLayout[] = {{"id", ColumnKind::Text},       {"fname", ColumnKind::Text},
                                  {"lname", ColumnKind::Text},    {"groupname", ColumnKind::Text},
                                  {"phonenum", ColumnKind::Text}, {"note", ColumnKind::Text}};
const LoadColumn shiftLayout[] = {{"name", ColumnKind::Text},
                                  {"abbreviation", ColumnKind::Text},
                                  {"starttm", ColumnKind::Text},
                                  {"endtm", ColumnKind::Text}};
const LoadColumn permanentLayout[] = {{"groupname", ColumnKind::Text},
                                      {"shiftname", ColumnKind::Text},
                                      {"daystaffnum", ColumnKind::Text},
                                      {"employee_name", ColumnKind::Text}};
const LoadColumn holidayLayout[] = {{"name", ColumnKind::Text},
                                    {"date", ColumnKind::Text},
                                    {"days", ColumnKind::Days},
                                    {"valid", ColumnKind::Flag},
                                    {"repeat", ColumnKind::Flag}};
const LoadColumn vacationLayout[] = {{"staffids", ColumnKind::Text},
                                     {"date", ColumnKind::Text},
                                     {"days", ColumnKind::Days},
                                     {"note", ColumnKind::Text},
                                     {"valid", ColumnKind::Flag}};
const LoadColumn lockLayout[] = {{"staffids", ColumnKind::Text},
                                 {"date", ColumnKind::Text},
                                 {"shiftname", ColumnKind::Text},
                                 {"note", ColumnKind::Text},
                                 {"valid", ColumnKind::Flag}};
const LoadColumn scheduleLayout[] = {{"date", ColumnKind::Text},
                                     {"groupname", ColumnKind::Text},
                                     {"shiftname", ColumnKind::Text},
                                     {"staffs", ColumnKind::Text}};

template <int N>
constexpr TableLayout layout(const char *table, const LoadColumn (&columns)[N])
{
    return TableLayout{table, columns, N};
}

const TableLayout tableLayouts[] = {
    layout("t_groupinfo", groupLayout),     layout("t_staffinfo", staffLayout),
    layout("t_shiftinfo", shiftLayout),     layout("t_permanentschedule", permanentLayout),
    layout("t_holidayinfo", holidayLayout), layout("t_vacationinfo", vacationLayout),
    layout("t_lock_employee", lockLayout),  layout("t_schedule", scheduleLayout),
};

const TableLayout *findLayout(const char *table)
{
    for (const TableLayout &entry : tableLayouts) {
        if (qstrcmp(entry.table, table) == 0)
            return &entry;
    }
    return nullptr;
}

const char createGroups[] = "CREATE TABLE [t_groupinfo] ([name] NVARCHAR(100) NOT NULL ON CONFLICT FAIL, "
                            "[abbreviation] NVARCHAR(40), [note] NVARCHAR(400), primary key(name))";
const char createStaffs[] = "CREATE TABLE [t_staffinfo] ([id] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,"
                            "[fname] NVARCHAR(100),[lname] NVARCHAR(100),[groupname] NVARCHAR(100),"
                            "[phonenum] NVARCHAR(40),[note] NVARCHAR(400), primary key(id))";
const char createShifts[] = "CREATE TABLE [t_shiftinfo] ([name] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,"
                            "[abbreviation] NVARCHAR(40),[starttm] CHAR(5),[endtm] CHAR(5), primary key(name))";
const char createPermanent[] = "CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),"
                               "[shiftname] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,[daystaffnum] NTEXT,"
                               "[employee_name] NVARCHAR(100), primary key (groupname,shiftname))";
const char recreatePermanent[] = "CREATE TABLE [t_permanentschedule] ([groupname] NVARCHAR(100),"
                                 "[shiftname] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,[daystaffnum] NTEXT, "
                                 "[employee_name] NVARCHAR(100), primary key (groupname,shiftname))";
const char createHolidays[] = "CREATE TABLE [t_holidayinfo] ([name] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,"
                              "[date] DATE,[days] SMALLINT(1),[valid] TINYINT(1),[repeat] TINYINT(1), "
                              "primary key(name,date))";
const char createVacations[] = "CREATE TABLE [t_vacationinfo] ([staffids] NVARCHAR(1000) NOT NULL ON CONFLICT FAIL,"
                               "[date] DATE,[days] SMALLINT(1),[note] NVARCHAR(400),[valid] TINYINT(1), "
                               "primary key(staffids,date))";
const char createLocks[] = "CREATE TABLE [t_lock_employee] ([staffids] NVARCHAR(100) NOT NULL ON CONFLICT FAIL,"
                           "[date] DATE,[shiftname] NVARCHAR(100),[note] NVARCHAR(400),[valid] TINYINT(1),"
                           "primary key(staffids,date))";
const char createSchedule[] = "CREATE TABLE [t_schedule] ([date] DATE NOT NULL ON CONFLICT FAIL, "
                              "[groupname] NVARCHAR(100), [shiftname] NVARCHAR(100), [staffs] NVARCHAR(1000), "
                              "primary key (date,groupname,shiftname))";
const char createVersion[] = "CREATE TABLE [t_version] ([version] NCHAR(20))";

const char *const ownTables[] = {"t_groupinfo",         "t_staffinfo",   "t_shiftinfo",
                                 "t_permanentschedule", "t_holidayinfo", "t_vacationinfo",
                                 "t_lock_employee",     "t_schedule",    "t_version"};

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
                    for (const char *own : ownTables) {
                        if (table.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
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

void appendRecord(InfoList &list, const QSqlQuery &query, const InfoMap &blank, const TableLayout &table,
                  const QList<QString> &keys, int fieldCount)
{
    InfoMap record = blank;
    for (int i = 0; i < table.count; ++i) {
        const QVariant value = columnValue(query, i, fieldCount);
        switch (table.columns[i].kind) {
        case ColumnKind::Text:
            record.setValue(keys.at(i), value.isNull() ? QString() : value.toString());
            break;
        case ColumnKind::Days:
            record.setIntValue(keys.at(i), value.toInt());
            break;
        case ColumnKind::Flag:
            record.setIntValue(keys.at(i), value.toBool() ? 1 : 0);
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
    RowWriter(const QSqlDatabase &db, const QString &sql)
        : m_query(db)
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
    QString m_texts[8];
};
} // namespace

struct ScheduleDatabase::SaveColumn
{
    enum Kind { Text, Number, AlwaysEmpty };
    const char *key;
    Kind kind;
    int defaultValue;
};

ScheduleDatabase::ScheduleDatabase() = default;

ScheduleDatabase::~ScheduleDatabase() = default;

ScheduleDatabase &getDatabase()
{
    static ScheduleDatabase database;
    return database;
}

bool ScheduleDatabase::openDatabase(QString &path)
{
    if (path.isEmpty())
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

    InfoList freshGroups;
    getGroupInfo(freshGroups);
    InfoList freshStaffs;
    getAllStaffInfo(freshStaffs);
    InfoList freshShifts;
    getShiftInfo(freshShifts);
    InfoList freshPermanent;
    getAllPermanentSchedule(freshPermanent);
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
    if (!query.exec(QStringLiteral("SELECT * FROM t_version")) || !query.next())
        return QStringLiteral("1.00");
    return query.value(0).toString();
}

bool ScheduleDatabase::writeVersion(const QString &version)
{
    if (!beginTransaction())
        return false;
    QSqlQuery query(db);
    bool ok = query.exec(QStringLiteral("delete from t_version"));
    if (ok) {
        query.prepare(QStringLiteral("INSERT INTO t_version (version) VALUES (?)"));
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

bool ScheduleDatabase::seedTable(const QString &templateName, const QStringList &columns,
                                 bool (ScheduleDatabase::*saver)(const InfoList &))
{
    const QString source = getAppDirPath() + QStringLiteral("/datas/") + templateName;
    InfoList list;
    const bool read = readCsvFile(list, columns, source);
    const bool saved = read && (this->*saver)(list);
    // QFile::copy never overwrites, so a template the user edited stays.
    QFile::copy(source, getDataPath(2) + QLatin1Char('/') + templateName);
    return saved;
}

bool ScheduleDatabase::createTables()
{
    QString version = QStringLiteral("1.00");

    struct Step
    {
        const char *table;
        const char *create;
        const char *templateName;
        QStringList (*columns)();
        bool (ScheduleDatabase::*saver)(const InfoList &);
    };
    const Step steps[] = {
        {"t_groupinfo", createGroups, "groups_template.csv", &SettingsCsvColumns::groups,
         &ScheduleDatabase::saveGroupInfoOnly},
        {"t_staffinfo", createStaffs, "employees_template.csv", &SettingsCsvColumns::employees,
         &ScheduleDatabase::saveStaffInfo},
        {"t_shiftinfo", createShifts, "shifts_template.csv", &SettingsCsvColumns::shifts,
         &ScheduleDatabase::saveShiftInfo},
        {"t_permanentschedule", createPermanent, "permanentschedules_template.csv",
         &SettingsCsvColumns::permanentSchedules, &ScheduleDatabase::savePermanentSchedule},
        {"t_holidayinfo", createHolidays, "holidays_template.csv", &SettingsCsvColumns::holidays,
         &ScheduleDatabase::saveHolidayInfo},
        {"t_vacationinfo", createVacations, nullptr, nullptr, nullptr},
        {"t_lock_employee", createLocks, nullptr, nullptr, nullptr},
        {"t_schedule", createSchedule, nullptr, nullptr, nullptr},
    };

    for (const Step &step : steps) {
        const QString table = QString::fromLatin1(step.table);
        if (isTableExist(table))
            continue;
        if (!execSimple(QString::fromLatin1(step.create))) {
            if (table == QLatin1String("t_holidayinfo"))
                Prompt::warn(nullptr, QStringLiteral("fail"));
            return false;
        }
        if (table == QLatin1String("t_permanentschedule"))
            version = QStringLiteral("1.01");
        if (step.templateName)
            seedTable(QString::fromLatin1(step.templateName), step.columns(), step.saver);
    }

    if (!isTableExist(QStringLiteral("t_version"))) {
        if (!execSimple(QString::fromLatin1(createVersion)))
            return false;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO t_version (version) VALUES (?)"));
        query.addBindValue(version);
        query.exec();
    }

    const QString current = getDbVersion();
    if (QStringLiteral("1.00") < current)
        return true;
    return upgradeFrom100();
}

bool ScheduleDatabase::upgradeFrom100()
{
    // The rebuild runs in one transaction: if the new table cannot be made the
    // old table and its rows come back.
    bool ok = beginTransaction();
    if (ok) {
        InfoList rows;
        ok = getAllPermanentSchedule(rows) && execSimple(QStringLiteral("DROP TABLE t_permanentschedule"))
             && execSimple(QString::fromLatin1(recreatePermanent)) && savePermanentSchedule(rows);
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

bool ScheduleDatabase::loadTable(const char *table, const char *infotype, InfoList &list, const RecordFilter &filter)
{
    const TableLayout *tableLayout = findLayout(table);
    if (!tableLayout || !filter.isValid())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(table) + filter.whereClause();
    if (!query.prepare(sql)) {
        m_lastError = query.lastError().text();
        return false;
    }
    filter.bindValues(query);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    const int fieldCount = query.record().count();
    QList<QString> keys;
    for (int i = 0; i < tableLayout->count; ++i)
        keys.append(QString::fromLatin1(tableLayout->columns[i].name));
    InfoMap blank;
    blank.setValue(QStringLiteral("infotype"), QString::fromLatin1(infotype));
    InfoList rows;
    while (query.next())
        appendRecord(rows, query, blank, *tableLayout, keys, fieldCount);
    if (query.lastError().isValid()) {
        m_lastError = query.lastError().text();
        return false;
    }
    list.append(rows);
    return true;
}

bool ScheduleDatabase::getGroupInfo(InfoList &list)
{
    if (!loadTable("t_groupinfo", "group", list, RecordFilter()))
        return false;
    groups = list;
    return true;
}

bool ScheduleDatabase::getShiftInfo(InfoList &list)
{
    if (!loadTable("t_shiftinfo", "shift", list, RecordFilter()))
        return false;
    shifts = list;
    return true;
}

bool ScheduleDatabase::getStaffInfo(InfoList &list, const RecordFilter &filter)
{
    return loadTable("t_staffinfo", "staff", list, filter);
}

bool ScheduleDatabase::getAllStaffInfo(InfoList &list)
{
    if (!loadTable("t_staffinfo", "staff", list, RecordFilter()))
        return false;
    staffs = list;
    return true;
}

bool ScheduleDatabase::getPermanentSchedule(InfoList &list, const RecordFilter &filter)
{
    return loadTable("t_permanentschedule", "permanentschedule", list, filter);
}

bool ScheduleDatabase::getAllPermanentSchedule(InfoList &list)
{
    if (!loadTable("t_permanentschedule", "permanentschedule", list, RecordFilter()))
        return false;
    permanentSchedules = list;
    return true;
}

bool ScheduleDatabase::getHolidayInfo(InfoList &list, const RecordFilter &filter)
{
    return loadTable("t_holidayinfo", "holiday", list, filter);
}

bool ScheduleDatabase::getAllHolidayInfo(InfoList &list)
{
    return getHolidayInfo(list, RecordFilter());
}

bool ScheduleDatabase::getVacationInfo(InfoList &list, const RecordFilter &filter)
{
    return loadTable("t_vacationinfo", "vacation", list, filter);
}

bool ScheduleDatabase::getAllVacationInfo(InfoList &list)
{
    return getVacationInfo(list, RecordFilter());
}

bool ScheduleDatabase::getLockEmployee(InfoList &list, const RecordFilter &filter)
{
    return loadTable("t_lock_employee", "lock", list, filter);
}

bool ScheduleDatabase::getAllLockEmployee(InfoList &list)
{
    return getLockEmployee(list, RecordFilter());
}

bool ScheduleDatabase::getScheduleInfo(InfoList &list, const RecordFilter &filter)
{
    if (filter.isEmpty())
        return false;
    return loadTable("t_schedule", "schedule", list, filter);
}

bool ScheduleDatabase::getScheduleRows(QVector<ScheduleRowText> &rows, const RecordFilter &filter)
{
    rows.clear();
    if (filter.isEmpty() || !filter.isValid())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT [date],[groupname],[shiftname],[staffs] FROM t_schedule")
                       + filter.whereClause())) {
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

bool ScheduleDatabase::saveRows(const char *table, const SaveColumn *columns, int columnCount, const InfoList &list,
                                QString *errorText)
{
    auto report = [&](const QString &text) {
        m_lastError = text;
        if (errorText)
            *errorText = text;
        return false;
    };
    if (!isOpen())
        return report(QStringLiteral("No database is open."));
    if (!beginTransaction())
        return report(m_lastError);
    {
        QSqlQuery clear(db);
        if (!clear.exec(QStringLiteral("delete from ") + QLatin1String(table))) {
            const QString text = clear.lastError().text();
            rollbackTransaction();
            return report(text);
        }
    }
    {
        QStringList names;
        QStringList marks;
        QList<QString> keys;
        for (int i = 0; i < columnCount; ++i) {
            names.append(QLatin1Char('[') + QLatin1String(columns[i].key) + QLatin1Char(']'));
            marks.append(QStringLiteral("?"));
            keys.append(QString::fromLatin1(columns[i].key));
        }
        RowWriter insert(db, QStringLiteral("INSERT INTO ") + QLatin1String(table) + QStringLiteral(" (")
                                 + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                                 + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        bool ok = insert.isReady();
        for (auto it = list.cbegin(); ok && it != list.cend(); ++it) {
            for (int i = 0; i < columnCount; ++i) {
                switch (columns[i].kind) {
                case SaveColumn::Text:
                    insert.bindText(i, it->getValue(keys.at(i)));
                    break;
                case SaveColumn::Number:
                    insert.bindInt(i, it->getIntValue(keys.at(i), columns[i].defaultValue));
                    break;
                case SaveColumn::AlwaysEmpty:
                    insert.bindText(i, QString());
                    break;
                }
            }
            ok = insert.exec();
        }
        if (!ok) {
            const QString text = insert.errorText();
            rollbackTransaction();
            return report(text);
        }
    }
    if (!commitTransaction())
        return report(m_lastError);
    return true;
}

bool ScheduleDatabase::saveGroupInfo(const InfoList &list, QString *errorText)
{
    static const SaveColumn columns[] = {
        {"name", SaveColumn::Text, 0}, {"abbreviation", SaveColumn::Text, 0}, {"note", SaveColumn::Text, 0}};
    if (!saveRows("t_groupinfo", columns, 3, list, errorText))
        return false;
    groups = list;
    return true;
}

bool ScheduleDatabase::saveStaffInfo(const InfoList &list)
{
    static const SaveColumn columns[] = {{"id", SaveColumn::Text, 0},       {"fname", SaveColumn::Text, 0},
                                         {"lname", SaveColumn::Text, 0},    {"groupname", SaveColumn::Text, 0},
                                         {"phonenum", SaveColumn::Text, 0}, {"note", SaveColumn::Text, 0}};
    if (!saveRows("t_staffinfo", columns, 6, list, nullptr))
        return false;
    staffs = list;
    return true;
}

bool ScheduleDatabase::saveShiftInfo(const InfoList &list)
{
    static const SaveColumn columns[] = {{"name", SaveColumn::Text, 0},
                                         {"abbreviation", SaveColumn::Text, 0},
                                         {"starttm", SaveColumn::Text, 0},
                                         {"endtm", SaveColumn::Text, 0}};
    if (!saveRows("t_shiftinfo", columns, 4, list, nullptr))
        return false;
    shifts = list;
    return true;
}

bool ScheduleDatabase::savePermanentSchedule(const InfoList &list)
{
    static const SaveColumn columns[] = {{"groupname", SaveColumn::Text, 0},
                                         {"shiftname", SaveColumn::Text, 0},
                                         {"daystaffnum", SaveColumn::Text, 0},
                                         {"employee_name", SaveColumn::Text, 0}};
    if (!saveRows("t_permanentschedule", columns, 4, list, nullptr))
        return false;
    permanentSchedules = list;
    return true;
}

bool ScheduleDatabase::saveHolidayInfo(const InfoList &list)
{
    static const SaveColumn columns[] = {{"name", SaveColumn::Text, 0},
                                         {"date", SaveColumn::Text, 0},
                                         {"days", SaveColumn::Number, 1},
                                         {"repeat", SaveColumn::Number, 1},
                                         {"valid", SaveColumn::Number, 0}};
    return saveRows("t_holidayinfo", columns, 5, list, nullptr);
}

bool ScheduleDatabase::saveVacationInfo(const InfoList &list)
{
    static const SaveColumn columns[] = {{"staffids", SaveColumn::Text, 0},
                                         {"date", SaveColumn::Text, 0},
                                         {"days", SaveColumn::Number, 1},
                                         {"note", SaveColumn::Text, 0},
                                         {"valid", SaveColumn::Number, 0}};
    return saveRows("t_vacationinfo", columns, 5, list, nullptr);
}

bool ScheduleDatabase::saveLockEmployee(const InfoList &list)
{
    // Locks hold the whole day; a shift name is never stored.
    static const SaveColumn columns[] = {{"staffids", SaveColumn::Text, 0},
                                         {"date", SaveColumn::Text, 0},
                                         {"shiftname", SaveColumn::AlwaysEmpty, 0},
                                         {"note", SaveColumn::Text, 0},
                                         {"valid", SaveColumn::Number, 0}};
    return saveRows("t_lock_employee", columns, 5, list, nullptr);
}

bool ScheduleDatabase::insertScheduleInfo(const InfoList &list)
{
    if (!beginTransaction())
        return false;
    {
        RowWriter insert(db, QStringLiteral("INSERT INTO t_schedule ([date],[groupname],[shiftname],[staffs]) "
                                            "VALUES (?,?,?,?)"));
        const QString keys[] = {QStringLiteral("date"), QStringLiteral("groupname"), QStringLiteral("shiftname"),
                                QStringLiteral("staffs")};
        bool ok = insert.isReady();
        for (auto it = list.cbegin(); ok && it != list.cend(); ++it) {
            for (int i = 0; i < 4; ++i)
                insert.bindText(i, it->getValue(keys[i]));
            ok = insert.exec();
        }
        if (!ok) {
            m_lastError = insert.errorText();
            rollbackTransaction();
            return false;
        }
    }
    return commitTransaction();
}

bool ScheduleDatabase::updateScheduleInfo(const InfoList &list)
{
    if (!beginTransaction())
        return false;
    {
        QSqlQuery update(db);
        QSqlQuery remove(db);
        bool ok = update.prepare(QStringLiteral(
                      "UPDATE t_schedule SET [staffs]=? WHERE [date]=? AND [groupname]=? AND [shiftname]=?"))
                  && remove.prepare(
                      QStringLiteral("DELETE FROM t_schedule WHERE [date]=? AND [groupname]=? AND [shiftname]=?"));
        QString error = ok ? QString() : update.lastError().text() + remove.lastError().text();
        for (auto it = list.cbegin(); ok && it != list.cend(); ++it) {
            const QString staffsText = it->getValue(QStringLiteral("staffs"));
            QSqlQuery &query = staffsText.isEmpty() ? remove : update;
            int position = 0;
            if (!staffsText.isEmpty())
                query.bindValue(position++, staffsText);
            query.bindValue(position++, storedText(it->getValue(QStringLiteral("date"))));
            query.bindValue(position++, storedText(it->getValue(QStringLiteral("groupname"))));
            query.bindValue(position++, storedText(it->getValue(QStringLiteral("shiftname"))));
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
    if (!query.prepare(QStringLiteral("DELETE FROM t_schedule") + filter.whereClause())) {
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
