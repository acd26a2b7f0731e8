#pragma once

#include "datastore/infomap.h"
#include "datastore/recordkeys.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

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

// The one order of records of a kind, made from its table's sort keys. Each
// record's key texts are found once before any two are compared (a shift-start key
// takes the start time of the first shift of that name in the shifts given, the empty
// text for none), and texts compare ordinally, case-sensitive: the settings tables,
// the reports and the store put records in order with it.
class RecordOrder
{
public:
    explicit RecordOrder(const QVector<SortKey> &keys = {}, const InfoList &shifts = InfoList());
    // The kind's order; customers: its order of the records of customer mode, when it has one.
    static RecordOrder of(RecordKind kind, bool customers, const InfoList &shifts);
    // The order of the kind the first record names ("infotype", "infosubtype"); none
    // (no record before another) for an empty list or a record of no known kind.
    static RecordOrder of(const InfoList &records, const InfoList &shifts);
    // The kind's primary key, its values compared as they are: the order of the table's index.
    static RecordOrder storedKey(RecordKind kind);

    bool isSorted(const InfoList &records) const;
    // As std::sort puts them: records with equal keys may change places.
    void sort(InfoList &records) const;
    // Records with equal keys keep their order.
    void stableSort(InfoList &records) const;
    // The positions of count rows in order, rows with equal keys in the order given.
    // textOf(row, key) is the row's text of the key's column (for a shift-start key
    // the shift's name) as a reference that lives until the positions are made.
    template <typename TextOf>
    QVector<qsizetype> positions(qsizetype count, TextOf textOf) const
    {
        Ranking ranking(*this, count);
        for (qsizetype row = 0; row < count; ++row) {
            for (int key = 0; key < m_keys.size(); ++key)
                ranking.add(key, textOf(row, key));
        }
        return ranking.positions();
    }
    // Whether count rows are in order already; textOf as for positions. Cheaper
    // than the positions when they would leave every row in its place.
    template <typename TextOf>
    bool inOrder(qsizetype count, TextOf textOf) const
    {
        for (qsizetype row = 1; row < count; ++row) {
            for (int key = 0; key < m_keys.size(); ++key) {
                const int c = compareAt(key, textOf(row - 1, key), textOf(row, key));
                if (c > 0)
                    return false;
                if (c < 0)
                    break;
            }
        }
        return true;
    }

private:
    // Ranks the distinct texts of each key once and then orders the rows by their
    // ranks, the last key first, each pass keeping the order of the one before.
    class Ranking
    {
    public:
        Ranking(const RecordOrder &order, qsizetype count);
        ~Ranking();
        Ranking(const Ranking &) = delete;
        Ranking &operator=(const Ranking &) = delete;
        // The text of key of the next row that has none of key yet.
        void add(int key, const QString &text);
        QVector<qsizetype> positions() const;

    private:
        struct Data;
        std::unique_ptr<Data> d;
    };

    // -1, 0, 1: how the texts a and b of key compare (for a shift-start key, shift names).
    int compareAt(int key, const QString &a, const QString &b) const;
    // The text a record is ordered by at key.
    QString keyText(const InfoMap &record, int key) const;
    // The key texts of every record, record by record.
    QVector<QString> keyTexts(const InfoList &records) const;
    // -1, 0, 1: how the key texts at a compare with those at b.
    int compare(const QString *a, const QString *b) const;

    QVector<SortKey> m_keys;
    QHash<QString, QString> m_startOf; // shift name -> start time, when a key needs it
};

namespace RecordTables {
const RecordTable &table(RecordKind kind);
// The tables in creation order, the version table last.
const QVector<const RecordTable *> &all();
// By "infotype"; nullptr for an unknown kind.
const RecordTable *byInfoType(const QString &infotype);
} // namespace RecordTables
