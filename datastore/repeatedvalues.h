#pragma once

#include <QSet>
#include <QString>

// Holds the values that repeat down a column (groups, shift names, flags,
// counts) once for all the records that take them: a column remembers the
// distinct values it has seen and hands a repeat the text it holds, until it
// has seen more than a column of repeats has; a column of ids or names is then
// left alone. A plan of hundreds of thousands of records would otherwise hold
// a copy of the same few texts in every one.
class RepeatedValues
{
public:
    const QString &shared(const QString &value)
    {
        if (m_gaveUp || value.isEmpty())
            return value;
        const auto found = m_values.constFind(value);
        if (found != m_values.constEnd())
            return *found;
        if (m_values.size() >= MaxDistinct) {
            m_gaveUp = true;
            m_values.clear();
            return value;
        }
        m_values.insert(value);
        return value;
    }

private:
    static constexpr qsizetype MaxDistinct = 256;
    QSet<QString> m_values;
    bool m_gaveUp = false;
};
