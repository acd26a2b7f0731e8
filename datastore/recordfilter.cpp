/*
 * Collects comparisons of columns with values and turns them into a WHERE clause with placeholders
 * plus the values to bind. Each value is brought into its stored form once, when its term is
 * added, and the terms keep their order from then on. The static functions are ready-made chains
 * of these additions. Column names do enter the statement text, so they are checked against a
 * narrow set of characters first.
 */
#include "datastore/recordfilter.h"
#include "datastore/recordkeys.h"

#include <QSqlQuery>

namespace {
// Numbers and other types pass through unchanged. The date case serves callers that hand over a
// QDate itself; the ready-made filters format theirs beforehand.
QVariant storedForm(const QVariant &value)
{
    // Dates are compared as the "yyyy-MM-dd" texts the tables hold.
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(Keys::DateFormat);
    // A null text would bind as NULL and match nothing; the tables hold "" instead.
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull())
        return QVariant(QStringLiteral(""));
    return value;
}

QString dateText(const QDate &date)
{
    return date.toString(Keys::DateFormat);
}
} // namespace

// Spelled out in ASCII ranges because QChar's own letter and digit tests accept other scripts too.
// "staff_2" passes; "2staff", an empty name or one with a space or bracket does not.
bool RecordFilter::isPlainIdentifier(const QString &column)
{
    if (column.isEmpty())
        return false;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

// A filter without terms is valid and selects every row.
bool RecordFilter::isValid() const
{
    for (const Term &term : m_terms) {
        if (!isPlainIdentifier(term.column))
            return false;
    }
    return true;
}

// The column is taken unchecked here; isValid and whereClause judge it later.
RecordFilter &RecordFilter::add(const QString &column, Op op, const QVariant &value)
{
    m_terms.append(Term{column, op, storedForm(value)});
    return *this;
}

RecordFilter &RecordFilter::equals(const QString &column, const QVariant &value)
{
    return add(column, Equal, value);
}

RecordFilter &RecordFilter::atLeast(const QString &column, const QVariant &value)
{
    return add(column, AtLeast, value);
}

RecordFilter &RecordFilter::atMost(const QString &column, const QVariant &value)
{
    return add(column, AtMost, value);
}

RecordFilter &RecordFilter::validOnly()
{
    return add(Keys::Valid, Equal, 1);
}

RecordFilter RecordFilter::byGroup(const QString &groupName)
{
    return RecordFilter().equals(Keys::GroupName, groupName);
}

RecordFilter RecordFilter::byGroupAndId(const QString &groupName, const QString &id)
{
    return RecordFilter().equals(Keys::GroupName, groupName).equals(Keys::Id, id);
}

RecordFilter RecordFilter::byGroupAndShift(const QString &groupName, const QString &shiftName)
{
    return RecordFilter().equals(Keys::GroupName, groupName).equals(Keys::ShiftName, shiftName);
}

RecordFilter RecordFilter::valid()
{
    return RecordFilter().validOnly();
}

RecordFilter RecordFilter::validOnDate(const QDate &date)
{
    return RecordFilter().equals(Keys::Date, dateText(date)).validOnly();
}

RecordFilter RecordFilter::dateRange(const QDate &first, const QDate &last)
{
    // Both ends are included. The comparison is one of texts, which works because the year comes
    // first and every part has a fixed width: "2024-09-30" sorts before "2024-10-01". A first date
    // after the last matches nothing.
    return RecordFilter().atLeast(Keys::Date, dateText(first)).atMost(Keys::Date, dateText(last));
}

RecordFilter RecordFilter::dateRangeInGroup(const QDate &first, const QDate &last, const QString &groupName)
{
    // Adds to the range's terms, so the group is the third value bound.
    return dateRange(first, last).equals(Keys::GroupName, groupName);
}

RecordFilter RecordFilter::cell(const QDate &date, const QString &groupName, const QString &shiftName)
{
    return RecordFilter()
        .equals(Keys::Date, dateText(date))
        .equals(Keys::GroupName, groupName)
        .equals(Keys::ShiftName, shiftName);
}

QString RecordFilter::whereClause() const
{
    if (m_terms.isEmpty())
        return QString();
    QStringList conditions;
    for (const Term &term : m_terms) {
        // A column that is no plain name never reaches the statement text; the
        // statement is made to fail instead.
        if (!isPlainIdentifier(term.column))
            return QStringLiteral(" WHERE invalid column");
        // The operator comes from this fixed set and the value stays a placeholder.
        // dateRangeInGroup gives " WHERE [date] >= ? AND [date] <= ? AND [groupname] = ?".
        const char *op = term.op == Equal ? " = ?" : (term.op == AtLeast ? " >= ?" : " <= ?");
        conditions.append(QLatin1Char('[') + term.column + QLatin1Char(']') + QLatin1String(op));
    }
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

void RecordFilter::bindValues(QSqlQuery &query) const
{
    // Binding is by position, so this has to walk the terms in the same order as whereClause. The
    // query must already be prepared with that clause, and placeholders standing before it need
    // their values added first.
    for (const Term &term : m_terms)
        query.addBindValue(term.value);
}

RecordFilter RecordFilter::dateInGroup(const QDate &date, const QString &groupName)
{
    return RecordFilter().equals(Keys::Date, dateText(date)).equals(Keys::GroupName, groupName);
}
