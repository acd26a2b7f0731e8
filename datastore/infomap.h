#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

class QDomElement;
class QDomNode;

// One record of any kind: key texts with their value texts. Numbers, flags,
// dates and times travel as text in the fixed forms the database stores.
//
// The entries lie in one array in key order (as QString's operator< orders
// them). A plan holds hundreds of thousands of records of seven or eight keys
// each, and a map node per key would cost more than the texts themselves;
// looking a key up among so few is no slower in an array.
class InfoMap
{
public:
    struct Entry
    {
        QString key;
        QString value;
        bool operator==(const Entry &other) const { return key == other.key && value == other.value; }
    };
    using Entries = QVector<Entry>;
    using const_iterator = Entries::const_iterator;

    InfoMap() = default;
    // A record of entries already in key order, each key once, built whole by a
    // caller that makes many.
    static InfoMap fromSorted(Entries entries);

    QString getValue(const QString &key, const QString &defaultValue = QString()) const;
    int getIntValue(const QString &key, int defaultValue = 0) const;
    float getFloatValue(const QString &key, float defaultValue = 0.0f) const;
    // The value held for key in place, or nullptr when the record lacks the key.
    const QString *find(const QString &key) const;

    void setValue(const QString &key, const QString &value);
    void setIntValue(const QString &key, int value);
    void setFloatValue(const QString &key, float value);

    // Room for count entries, for a caller that builds a record key by key.
    void reserve(int count) { m_entries.reserve(count); }
    void clear() { m_entries.clear(); }
    bool contains(const QString &key) const { return find(key) != nullptr; }
    void remove(const QString &key);
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList keys() const;
    // The entries in key order.
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }
    QMap<QString, QString> toMap() const;

    void toDomElement(QDomElement &element) const;
    QString toXmlString(const QString &tagName) const;
    bool fromDomNode(const QDomNode &node);
    bool fromXmlString(const QString &text);

    bool operator==(const InfoMap &other) const { return m_entries == other.m_entries; }
    bool operator!=(const InfoMap &other) const { return m_entries != other.m_entries; }

private:
    // The first entry whose key is not below key.
    Entries::const_iterator lowerBound(const QString &key) const;

    Entries m_entries;
};

using InfoList = QVector<InfoMap>;

// Whether text is well-formed XML whose elements nest at most maxDepth deep. Stored
// texts (staffing needs, report titles) need one or two levels; a deeper text is
// refused before a DOM parser, whose time grows with the square of the depth, sees it.
bool isXmlWithinDepth(const QString &text, int maxDepth);

// Index of the first element equal to text ignoring case, else -1.
int indexOfNoCase(const QStringList &list, const QString &text);

// Employee ids (or, in the by-person cells, shift names) in one text: ";"
// between them when stored, "\n" inside table cells and editors. Writers never
// put an empty part; readers that must keep what a damaged text holds use
// split/splitCell, the others ids/cellValues.
namespace StaffSelection {
QStringList split(const QString &stored);                  // the parts as written, empty ones too; "" -> none
QStringList ids(const QString &stored);                    // the parts, empty ones skipped
QString join(const QStringList &values);                   // values -> stored form
QStringList splitCell(const QString &cell);                // cell form, empty parts too; "" -> none
QStringList cellValues(const QString &cell);               // cell form, empty parts skipped
QString joinCell(const QStringList &values);               // values -> cell form
QString toCell(const QString &stored);                     // p;q -> p\nq
QString fromCell(const QString &cell);                     // p\nq -> p;q
bool containsId(const QString &stored, const QString &id); // case-insensitive, as indexOfNoCase
// Whether a value can be held at all: it may contain neither separator.
bool isValidValue(const QString &value);
} // namespace StaffSelection

// The working weekdays: the weekday numbers 1 (Monday) .. 7 (Sunday) joined by
// ",", as the work week editor writes them. One reading serves every user of
// the text: a part names weekday d when it is the decimal text of d; the text
// limits the days when it has one to six parts (empty ones counted) and names
// at least one weekday. Seven or more parts, or none naming a weekday, mean
// every day.
class WorkWeek
{
public:
    static QString defaultText(); // "1,2,3,4,5,6,7"
    static WorkWeek parse(const QString &text);

    // The weekdays some part names, ascending and without repeats.
    QList<int> days() const;
    bool limitsDays() const { return m_limits; }
    // Whether weekday (1..7) is a working day: every day when the text limits nothing.
    bool isWorkDay(int weekday) const;

    // The same on a text, for callers that read it once.
    static QList<int> days(const QString &text) { return parse(text).days(); }
    static bool containsDay(const QString &text, int weekday) { return parse(text).days().contains(weekday); }
    static bool isWorkDay(const QString &text, int weekday) { return parse(text).isWorkDay(weekday); }
    // The editor's text of a choice of weekdays.
    static QString fromDays(const QList<int> &days);

private:
    bool m_named[8] = {false, false, false, false, false, false, false, false};
    bool m_limits = false;
};

// How many employees a permanent schedule asks for on a date: either seven
// counts, Monday first ("2;2;2;2;2;1;1", also the "stn" of the XML form), or, in
// the XML form with "t" other than 0, a date pattern asking for one employee on
// the dates it covers. The one reader of the text for the engine, the work date
// dialog, the tables and the reports.
class DayStaffNum
{
public:
    bool datePattern = false;
    // Employees per weekday, Monday first. Reading skips empty parts (so "2;;3"
    // asks for 3 on Tuesday), ignores parts past the seventh, counts a part below
    // 1 or no number as 0 and one above MaxCount as MaxCount, so that totals over
    // years of dates stay whole numbers.
    static constexpr int MaxCount = 100000;
    int counts[7] = {0, 0, 0, 0, 0, 0, 0};
    QList<int> weeks;    // "week": weeks of the month 1..5 (week n holds the days 7n-6 .. 7n)
    QList<int> weekdays; // "dayweek": 1 Monday .. 7 Sunday

    static DayStaffNum parse(const QString &text);

    // The pattern's first and last date as stored ("sdt", "edt", yyyy-MM-dd); a
    // text that is no date is kept, so writing back changes nothing unasked.
    QString startDate() const { return m_startText; }
    QString endDate() const { return m_endText; }
    void setStartDate(const QString &text);
    void setEndDate(const QString &text);
    void setStartDate(const QDate &date);
    void setEndDate(const QDate &date);

    // Employees needed on the date; dayIndex is its weekday, 0 Monday .. 6 Sunday.
    int neededOn(const QDate &date) const;
    int neededOn(const QDate &date, int dayIndex) const;

    QString countsText() const; // "a;b;c;d;e;f;g"
    QString toPlainText() const { return countsText(); }
    QString toXmlString() const; // the "dt" element of the chosen form

private:
    QString m_startText;
    QString m_endText;
    // Compared as QDate orders them: an unreadable first date bounds nothing, an
    // unreadable last date lets no date through.
    QDate m_first;
    QDate m_last;
};
