#pragma once

#include "datastore/infomap.h"
#include "datastore/recordkeys.h"

#include <QString>
#include <QStringList>
#include <QVector>

class ScheduleDatabase;

enum class RecordKind { Group, Staff, Shift, PermanentSchedule, Holiday, Vacation, Lock, Schedule, Version };

// How a column travels between a row and a record.
enum class ColumnKind {
    Text,  // the text as stored, NULL read as ""; a missing key written as ""
    Days,  // whole number: integer conversion on reading, the record's number or the default on writing
    Flag,  // "0"/"1": truth conversion on reading, the record's number or the default on writing
    Blank, // read as text, always written as "" whatever the record holds
};

struct RecordColumn
{
    QString key;     // record key and column name
    QString sqlType; // declared type, e.g. "NVARCHAR(100)"
    ColumnKind kind = ColumnKind::Text;
    int defaultValue = 0; // Days and Flag: written when the record lacks the key
    bool notNull = false; // "NOT NULL ON CONFLICT FAIL": the record's identity
};

// One key of a record order; shiftStart compares the start times of the shifts
// the two values name instead of the values themselves.
struct SortKey
{
    QString key;
    bool shiftStart = false;
};

// Everything the program knows about one kind of record and its table: the
// statements, the loaders and savers, the exchange files, the seed templates
// and the record order are all made from these.
struct RecordTable
{
    RecordKind kind = RecordKind::Group;
    QString name;                  // table name, e.g. "t_groupinfo"
    QString infotype;              // the records' "infotype"; empty for the version table
    QVector<RecordColumn> columns; // in stored order: readers take the columns by position
    QStringList primaryKey;
    QStringList csvColumns;                      // exchange file columns in export order; empty: no exchange file
    QString templateFile;                        // seed template in datas/; empty: created empty
    InfoList ScheduleDatabase::*cache = nullptr; // the cache an unfiltered load and a save replace
    bool filterRequired = false;                 // loads of the whole table are refused (the schedule)
    QVector<SortKey> order;                      // record order; empty: no record sorts before another
    QVector<SortKey> customerOrder;              // the order of records marked "infosubtype" = "cus"

    QString createStatement() const; // "CREATE TABLE [t] ([a] TYPE ..., primary key(a,b))"
    QString selectStatement() const; // "SELECT * FROM t"
    QString deleteStatement() const; // "delete from t"
    QString insertStatement() const; // "INSERT INTO t ([a],[b]) VALUES (?,?)"
    QStringList keys() const;        // the column keys in stored order
    // The column a record of this kind cannot be without (its NOT NULL column).
    QString identityKey() const;
    // A record of this kind without values: "infotype" only.
    InfoMap blankRecord() const;
    // Whether two lists would be stored as the same rows, in any order: each record
    // counts in the form the saver writes it (the table's columns, a missing number
    // as its default), so keys the table does not store make no difference.
    bool sameRows(const InfoList &a, const InfoList &b) const;
};

namespace RecordTables {
const RecordTable &table(RecordKind kind);
// The tables in creation order, the version table last.
const QVector<const RecordTable *> &all();
// By "infotype"; nullptr for an unknown kind.
const RecordTable *byInfoType(const QString &infotype);
} // namespace RecordTables
