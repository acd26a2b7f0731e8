#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QDomElement;
class QDomNode;

// One record of any kind: a map of key texts to value texts. Numbers, flags,
// dates and times travel as text in the fixed forms the database stores.
class InfoMap
{
public:
    InfoMap() = default;

    QString getValue(const QString &key, const QString &defaultValue = QString()) const;
    int getIntValue(const QString &key, int defaultValue = 0) const;
    float getFloatValue(const QString &key, float defaultValue = 0.0f) const;

    void setValue(const QString &key, const QString &value);
    void setIntValue(const QString &key, int value);
    void setFloatValue(const QString &key, float value);

    void clear() { m_values.clear(); }
    bool contains(const QString &key) const { return m_values.contains(key); }
    void remove(const QString &key) { m_values.remove(key); }
    int size() const { return int(m_values.size()); }
    bool isEmpty() const { return m_values.isEmpty(); }
    QStringList keys() const { return m_values.keys(); }
    const QMap<QString, QString> &values() const { return m_values; }

    void toDomElement(QDomElement &element) const;
    QString toXmlString(const QString &tagName) const;
    bool fromDomNode(const QDomNode &node);
    bool fromXmlString(const QString &text);

    bool operator==(const InfoMap &other) const { return m_values == other.m_values; }
    bool operator!=(const InfoMap &other) const { return m_values != other.m_values; }

private:
    QMap<QString, QString> m_values;
};

using InfoList = QVector<InfoMap>;

// Index of the first element equal to text ignoring case, else -1.
int indexOfNoCase(const QStringList &list, const QString &text);

// Employee ids in one text: ";" between them when stored, "\n" inside table cells.
namespace StaffSelection {
QStringList split(const QString &stored);                  // stored form -> values (empty text -> empty list)
QString join(const QStringList &values);                   // values -> stored form
QStringList splitCell(const QString &cell);                // cell form -> values
QString joinCell(const QStringList &values);               // values -> cell form
QString toCell(const QString &stored);                     // p;q -> p\nq
QString fromCell(const QString &cell);                     // p\nq -> p;q
bool containsId(const QString &stored, const QString &id); // case-insensitive, as indexOfNoCase
} // namespace StaffSelection

// The working weekdays, 1 (Monday) .. 7 (Sunday) joined by ",".
namespace WorkWeek {
QString defaultText(); // "1,2,3,4,5,6,7"
// The weekday numbers 1..7 the text names, ascending and without repeats;
// parts that are not 1..7 are ignored.
QList<int> days(const QString &text);
QString fromDays(const QList<int> &days);
bool containsDay(const QString &text, int weekday);
} // namespace WorkWeek

// How many employees a permanent schedule asks for: either seven counts,
// Monday first ("2;2;2;2;2;1;1"), or, in the XML form, a date pattern.
struct DayStaffNum
{
    bool datePattern = false; // attribute "t": 0 counts, 1 date pattern
    int counts[7] = {0, 0, 0, 0, 0, 0, 0};
    QString startDate;   // "sdt", yyyy-MM-dd
    QString endDate;     // "edt", yyyy-MM-dd
    QList<int> weeks;    // "week", 1..5
    QList<int> weekdays; // "dayweek", 1..7

    // Reads either form; a plain text with missing or non-numeric parts gives 0 for them.
    static DayStaffNum parse(const QString &text);
    // Employees needed on that date.
    int neededOn(const class QDate &date) const;
    QString countsText() const; // "a;b;c;d;e;f;g"
    QString toPlainText() const { return countsText(); }
    QString toXmlString() const; // the "dt" element of the chosen form
};
