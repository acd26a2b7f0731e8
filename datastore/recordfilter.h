#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class QSqlQuery;

// A condition over the columns of one table: a conjunction of comparisons of a
// column with a value. Values are always bound; no caller writes SQL text.
class RecordFilter
{
public:
    enum Op { Equal, AtLeast, AtMost };
    struct Term
    {
        QString column;
        Op op;
        QVariant value;
    };

    RecordFilter() = default;

    RecordFilter &equals(const QString &column, const QVariant &value);
    RecordFilter &atLeast(const QString &column, const QVariant &value);
    RecordFilter &atMost(const QString &column, const QVariant &value);
    RecordFilter &validOnly(); // valid = 1

    // The filters in use.
    static RecordFilter byGroup(const QString &groupName);
    static RecordFilter byGroupAndId(const QString &groupName, const QString &id);
    static RecordFilter byGroupAndShift(const QString &groupName, const QString &shiftName);
    static RecordFilter valid();
    static RecordFilter validOnDate(const QDate &date);
    static RecordFilter dateRange(const QDate &first, const QDate &last);
    static RecordFilter dateRangeInGroup(const QDate &first, const QDate &last, const QString &groupName);
    static RecordFilter cell(const QDate &date, const QString &groupName, const QString &shiftName);
    static RecordFilter dateInGroup(const QDate &date, const QString &groupName); // every shift of the group that day

    bool isEmpty() const { return m_terms.isEmpty(); }
    // Every column is a plain name (letters, digits, "_"); loaders refuse other filters.
    bool isValid() const;
    static bool isPlainIdentifier(const QString &column);
    const QList<Term> &terms() const { return m_terms; }

    // " WHERE a = ? AND b >= ?" (empty text for an empty filter), and the bindings in the same order.
    QString whereClause() const;
    void bindValues(QSqlQuery &query) const;

private:
    RecordFilter &add(const QString &column, Op op, const QVariant &value);
    QList<Term> m_terms;
};
