#pragma once

#include "datastore/infomap.h"
#include "datastore/recordfilter.h"

#include <QSqlDatabase>

// One stored schedule row as plain texts, for readers that need no records.
struct ScheduleRowText
{
    QString date;
    QString groupName;
    QString shiftName;
    QString staffs;
};

// The one store object: the connection to the open plan and the four cached
// lists the rest of the program reads directly. The caches are replaced only
// by the loaders and savers below (and calcShiftHours adds "hours" to shifts).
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

    // Opens or switches to a file; an empty path is replaced by config.ini "lastdb".
    // On failure the previous file stays open and the caches keep its records.
    bool openDatabase(QString &path);
    QString databaseName() const;
    bool isOpen() const;
    void close();

    bool createTables();
    bool isTableExist(const QString &tableName);
    QString getDbVersion();

    // Loaders append to the list they are given.
    bool getGroupInfo(InfoList &list);
    bool getShiftInfo(InfoList &list);
    bool getStaffInfo(InfoList &list, const RecordFilter &filter = RecordFilter());
    bool getAllStaffInfo(InfoList &list);
    bool getPermanentSchedule(InfoList &list, const RecordFilter &filter = RecordFilter());
    bool getAllPermanentSchedule(InfoList &list);
    bool getHolidayInfo(InfoList &list, const RecordFilter &filter = RecordFilter());
    bool getAllHolidayInfo(InfoList &list);
    bool getVacationInfo(InfoList &list, const RecordFilter &filter = RecordFilter());
    bool getAllVacationInfo(InfoList &list);
    bool getLockEmployee(InfoList &list, const RecordFilter &filter = RecordFilter());
    bool getAllLockEmployee(InfoList &list);
    bool getScheduleInfo(InfoList &list, const RecordFilter &filter); // an empty filter fails
    // The same rows as texts, without building records: the schedule table reads
    // thousands of them at every refresh. Replaces rows; an empty filter fails.
    bool getScheduleRows(QVector<ScheduleRowText> &rows, const RecordFilter &filter);

    // Savers replace the whole table in one transaction; on failure nothing changes.
    bool saveGroupInfo(const InfoList &list, QString *errorText = nullptr);
    bool saveStaffInfo(const InfoList &list);
    bool saveShiftInfo(const InfoList &list);
    bool savePermanentSchedule(const InfoList &list);
    bool saveHolidayInfo(const InfoList &list);
    bool saveVacationInfo(const InfoList &list);
    bool saveLockEmployee(const InfoList &list);

    // Schedule rows. insert/update run in one transaction of their own.
    bool insertScheduleInfo(const InfoList &list);
    bool updateScheduleInfo(const InfoList &list);
    bool deleteScheduleInfo(const RecordFilter &filter); // an empty filter fails

    // Delete by filter and insert the rows in one transaction: the range is
    // replaced entirely or left as it was (generation, copy, cell changes).
    bool replaceScheduleInfo(const RecordFilter &deleteFilter, const InfoList &insertList);
    // Several deletes and inserts in one transaction.
    bool replaceScheduleInfo(const QList<RecordFilter> &deleteFilters, const InfoList &insertList);

    // Nested-safe transaction helpers over the connection.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    static QString escapeSql(const QString &text);

    QString lastErrorText() const { return m_lastError; }

private:
    struct SaveColumn;
    bool saveRows(const char *table, const SaveColumn *columns, int columnCount, const InfoList &list,
                  QString *errorText);
    bool saveGroupInfoOnly(const InfoList &list) { return saveGroupInfo(list); }
    bool writeVersion(const QString &version);
    bool loadTable(const char *table, const char *infotype, InfoList &list, const RecordFilter &filter);
    bool execSimple(const QString &sql);
    bool seedTable(const QString &templateName, const QStringList &columns,
                   bool (ScheduleDatabase::*saver)(const InfoList &));
    bool upgradeFrom100();

    QString m_lastError;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

// The single global store.
ScheduleDatabase &getDatabase();
