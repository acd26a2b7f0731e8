#pragma once

#include "datastore/infomap.h"
#include "datastore/progress.h"
#include "datastore/recordfilter.h"
#include "datastore/recordtables.h"

#include <QSqlDatabase>

// One stored schedule row as plain texts, for readers that need no records.
struct ScheduleRowText
{
    QString date;
    QString groupName;
    QString shiftName;
    QString staffs;
};

// A store: the connection to one open plan and the four cached lists the rest
// of the program reads directly. The caches are replaced only by the loaders and
// savers below (and calcShiftHours adds "hours" to shifts). Each store has a
// connection of its own name, so two stores can be open at once, each on its plan;
// the program makes one (getDatabase) and hands it to what works on the plan.
class ScheduleDatabase
{
public:
    InfoList groups;
    InfoList staffs;
    InfoList shifts;
    InfoList permanentSchedules;
    QSqlDatabase db;

    ScheduleDatabase();
    ~ScheduleDatabase();
    ScheduleDatabase(const ScheduleDatabase &) = delete;
    ScheduleDatabase &operator=(const ScheduleDatabase &) = delete;

    // Opens or switches to a file; an empty path is replaced by config.ini "lastdb"
    // (the default plan when that names no plan file), so the path used is never empty.
    // Refused: a name that is no plan file, a file that cannot be opened, one of another
    // program, a new plan that cannot be made, a plan whose employees, groups, shifts or
    // permanent schedules cannot be read. Then the previous file stays open, the caches
    // keep its records and lastErrorText() says why (a file this call made is removed).
    // A damaged plan that can still be read opens with a warning that names the damage.
    bool openDatabase(QString &path);
    QString databaseName() const;
    // The name of this store's connection, the same for its whole life.
    QString connectionName() const { return m_connectionName; }
    bool isOpen() const;
    void close();

    bool createTables();
    bool isTableExist(const QString &tableName);
    QString getDbVersion();

    // Loaders append to the list they are given and return whether the query ran.
    // load never touches a cache; loadAll reads the whole table and replaces the
    // kind's cache, when it has one, with the list passed in.
    bool load(RecordKind kind, InfoList &list, const RecordFilter &filter = RecordFilter());
    bool loadAll(RecordKind kind, InfoList &list);
    // Replaces the whole table in one transaction and then the kind's cache; on
    // failure the table and the cache stay as they were and errorText gets the
    // database's message. progress is told of the rows written.
    bool save(RecordKind kind, const InfoList &list, QString *errorText = nullptr,
              const ProgressFunction &progress = ProgressFunction());

    // Where the plan stood when rows were read or written. Two equal marks, each
    // taken inside a transaction of the same connection, mean that no row of the
    // file changed in between: not by this connection (its count of changed rows
    // and the schema's version stayed) and not by any other (SQLite's data version
    // stayed). An invalid mark matches none, so the rows are compared instead.
    struct RowsMark
    {
        quint64 connection = 0; // which opening of a file; 0: no mark
        qint64 dataVersion = 0;
        qint64 changes = 0;
        qint64 schemaVersion = 0;
        bool isValid() const { return connection != 0; }
        bool operator==(const RowsMark &other) const
        {
            return isValid() && connection == other.connection && dataVersion == other.dataVersion
                   && changes == other.changes && schemaVersion == other.schemaVersion;
        }
        bool operator!=(const RowsMark &other) const { return !(*this == other); }
    };
    // A kind's whole table as a reader saw it: its rows and the mark at that moment.
    struct SeenRows
    {
        InfoList rows;
        RowsMark mark;
    };

    // One kind's whole table as loadAllTogether read it.
    struct TableRead
    {
        RecordKind kind = RecordKind::Group;
        InfoList rows;
        bool read = false;
        QString errorText; // the database's message when read is false
        RowsMark mark;     // where the plan stood when the rows were read
    };
    // Reads the kinds' whole tables in one read transaction, as loadAll does each
    // (caches included): the lists come from one state of the file, and while
    // another program holds the file locked it costs one wait, not one per table.
    void loadAllTogether(QVector<TableRead> &reads);
    // loadAll of one kind inside a transaction of its own, so that the rows come
    // with their mark; on failure seen is unchanged.
    bool loadAllSeen(RecordKind kind, SeenRows &seen);

    enum class CheckedSave { Saved, Changed, Failed };
    // Replaces the whole table as save does, but only while it still holds the rows
    // seen last (RecordTable::sameRows); the check and the write run in one
    // transaction, so rows that another program stored in the meantime are never
    // overwritten unseen. When the plan still stands at seen's mark, nothing can
    // have changed and the rows are not compared. Saved: seen becomes list at the
    // new mark. Changed: nothing is written and current, when given, gets the rows
    // the table holds now with their mark. Failed: errorText gets the database's
    // message. progress is told of the rows written.
    CheckedSave saveIfUnchanged(RecordKind kind, const InfoList &list, SeenRows &seen, SeenRows *current = nullptr,
                                QString *errorText = nullptr, const ProgressFunction &progress = ProgressFunction());

    // The loaders and savers by kind, as the rest of the program names them.
    bool getGroupInfo(InfoList &list) { return loadAll(RecordKind::Group, list); }
    bool getShiftInfo(InfoList &list) { return loadAll(RecordKind::Shift, list); }
    bool getStaffInfo(InfoList &list, const RecordFilter &filter = RecordFilter())
    {
        return load(RecordKind::Staff, list, filter);
    }
    bool getAllStaffInfo(InfoList &list) { return loadAll(RecordKind::Staff, list); }
    bool getPermanentSchedule(InfoList &list, const RecordFilter &filter = RecordFilter())
    {
        return load(RecordKind::PermanentSchedule, list, filter);
    }
    bool getAllPermanentSchedule(InfoList &list) { return loadAll(RecordKind::PermanentSchedule, list); }
    bool getHolidayInfo(InfoList &list, const RecordFilter &filter = RecordFilter())
    {
        return load(RecordKind::Holiday, list, filter);
    }
    bool getAllHolidayInfo(InfoList &list) { return loadAll(RecordKind::Holiday, list); }
    bool getVacationInfo(InfoList &list, const RecordFilter &filter = RecordFilter())
    {
        return load(RecordKind::Vacation, list, filter);
    }
    bool getAllVacationInfo(InfoList &list) { return loadAll(RecordKind::Vacation, list); }
    bool getLockEmployee(InfoList &list, const RecordFilter &filter = RecordFilter())
    {
        return load(RecordKind::Lock, list, filter);
    }
    bool getAllLockEmployee(InfoList &list) { return loadAll(RecordKind::Lock, list); }
    // An empty filter fails: the schedule is never read whole.
    bool getScheduleInfo(InfoList &list, const RecordFilter &filter)
    {
        return load(RecordKind::Schedule, list, filter);
    }
    // The same rows as texts, without building records: the schedule table reads
    // thousands of them at every refresh. Replaces rows; an empty filter fails.
    bool getScheduleRows(QVector<ScheduleRowText> &rows, const RecordFilter &filter);

    bool saveGroupInfo(const InfoList &list, QString *errorText = nullptr)
    {
        return save(RecordKind::Group, list, errorText);
    }
    bool saveStaffInfo(const InfoList &list) { return save(RecordKind::Staff, list); }
    bool saveShiftInfo(const InfoList &list) { return save(RecordKind::Shift, list); }
    bool savePermanentSchedule(const InfoList &list) { return save(RecordKind::PermanentSchedule, list); }
    bool saveHolidayInfo(const InfoList &list) { return save(RecordKind::Holiday, list); }
    bool saveVacationInfo(const InfoList &list) { return save(RecordKind::Vacation, list); }
    bool saveLockEmployee(const InfoList &list) { return save(RecordKind::Lock, list); }

    // Schedule rows. insert/update run in one transaction of their own.
    bool insertScheduleInfo(const InfoList &list);
    bool updateScheduleInfo(const InfoList &list);
    bool deleteScheduleInfo(const RecordFilter &filter); // an empty filter fails

    // Delete by filter and insert the rows in one transaction: the range is
    // replaced entirely or left as it was (generation, copy, cell changes).
    bool replaceScheduleInfo(const RecordFilter &deleteFilter, const InfoList &insertList);
    // Several deletes and inserts in one transaction.
    bool replaceScheduleInfo(const QList<RecordFilter> &deleteFilters, const InfoList &insertList);
    // The same for rows given as their four texts, as a generation of a whole
    // period produces them: tens of thousands of records would cost more to
    // build than to store. The rows are written in the order of the table's key.
    bool replaceScheduleRows(const RecordFilter &deleteFilter, const QVector<ScheduleRowText> &rows);

    // Nested-safe transaction helpers over the connection.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    static QString escapeSql(const QString &text);

    QString lastErrorText() const { return m_lastError; }

private:
    // The mark of the plan now; inside a transaction, that of the rows it sees.
    RowsMark rowsMark();
    bool writeRows(const RecordTable &table, const InfoList &list,
                   const ProgressFunction &progress = ProgressFunction());
    bool writeScheduleRows(const QVector<ScheduleRowText> &rows);
    bool writeVersion(const QString &version);
    bool execSimple(const QString &sql);
    bool createMissingTables();
    bool seedTable(const RecordTable &table);
    bool upgradeFrom100();

    const QString m_connectionName;
    QString m_lastError;
    quint64 m_connection = 0; // counts the openings of a file, for the marks
    // Where each cache last held exactly its table's rows: the cache as it was
    // then (shared, so a change of the cache shows as other data) and the mark.
    struct CacheSeen
    {
        InfoList rows;
        RowsMark mark;
    };
    QMap<RecordKind, CacheSeen> m_cacheSeen;
    void noteCacheSeen(const RecordTable &table, const RowsMark &mark);
    // Reads every cache of the plan at path just opened; on a failure keeps the
    // caches as they were and gives the reason (damage, when the plan is damaged).
    bool readCaches(const QString &path, const QString &damage, QString &reason);
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

// The program's store, made on the first call; only start-up, which puts the program
// together, reaches it here.
ScheduleDatabase &getDatabase();
