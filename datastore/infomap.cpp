/*
 * Keeps a record as one array sorted by key, and converts records and the small list texts held in
 * their values to and from strings. Searches, inserts and removals share one binary search, which
 * holds only while keys ascend without repeats. XML text is first checked for depth by a streaming
 * reader, then parsed into a DOM whose root attributes become entries. DayStaffNum reads and
 * writes its XML form through such a record, and takes text that fails as XML for a bare list of
 * counts.
 */
#include "datastore/infomap.h"
#include "datastore/recordkeys.h"

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QXmlStreamReader>

#include <algorithm>

InfoMap InfoMap::fromSorted(Entries entries)
{
    // The test is "not below the next key", so it trips on equal neighbours as well as on a wrong
    // order. Builds without assertions skip it, and a misordered array would then make lookups
    // miss keys that are there.
    Q_ASSERT(std::adjacent_find(entries.cbegin(), entries.cend(),
                                [](const Entry &a, const Entry &b) { return !(a.key < b.key); })
             == entries.cend());
    InfoMap record;
    record.m_entries = std::move(entries);
    return record;
}

InfoMap::Entries::const_iterator InfoMap::lowerBound(const QString &key) const
{
    return std::lower_bound(m_entries.cbegin(), m_entries.cend(), key,
                            [](const Entry &entry, const QString &k) { return entry.key < k; });
}

// The pointer leads into the array, so it must not be used after the record is changed.
const QString *InfoMap::find(const QString &key) const
{
    // Keys mostly share the characters of the program's own key texts: such a
    // key is found by where its characters are, without comparing any.
    for (const Entry &entry : m_entries) {
        if (entry.key.constData() == key.constData() && entry.key.size() == key.size())
            return &entry.value;
    }
    // A key with the same text in another buffer misses the pass above and is compared by its
    // characters here.
    const auto it = lowerBound(key);
    return it != m_entries.cend() && it->key == key ? &it->value : nullptr;
}

QString InfoMap::getValue(const QString &key, const QString &defaultValue) const
{
    const QString *value = find(key);
    return value ? *value : defaultValue;
}

int InfoMap::getIntValue(const QString &key, int defaultValue) const
{
    const QString *value = find(key);
    // A present value that is no whole number reads as 0, not as the default.
    return value ? value->toInt(nullptr, 10) : defaultValue;
}

float InfoMap::getFloatValue(const QString &key, float defaultValue) const
{
    const QString *value = find(key);
    return value ? value->toFloat() : defaultValue;
}

void InfoMap::setValue(const QString &key, const QString &value)
{
    // An index is kept, not the iterator: writing may detach the array from a shared copy, and an
    // iterator into the old one would no longer belong to it.
    const qsizetype at = lowerBound(key) - m_entries.cbegin();
    if (at < m_entries.size() && m_entries.at(at).key == key)
        m_entries[at].value = value;
    else
        m_entries.insert(at, Entry{key, value});
}

void InfoMap::setIntValue(const QString &key, int value)
{
    setValue(key, QString::number(value, 10));
}

void InfoMap::setFloatValue(const QString &key, float value)
{
    // Six significant digits are kept, so 1234567 is stored as "1.23457e+06" and does not read
    // back exactly.
    setValue(key, QString::number(double(value), 'g', 6));
}

void InfoMap::remove(const QString &key)
{
    const qsizetype at = lowerBound(key) - m_entries.cbegin();
    if (at < m_entries.size() && m_entries.at(at).key == key)
        m_entries.remove(at);
}

QStringList InfoMap::keys() const
{
    QStringList keys;
    keys.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        keys.append(entry.key);
    return keys;
}

QMap<QString, QString> InfoMap::toMap() const
{
    QMap<QString, QString> map;
    // Entries come in ascending order, so the end is the right hint for each insert and spares a
    // search in the map.
    for (const Entry &entry : m_entries)
        map.insert(map.cend(), entry.key, entry.value);
    return map;
}

void InfoMap::toDomElement(QDomElement &element) const
{
    for (const Entry &entry : m_entries)
        element.setAttribute(entry.key, entry.value);
}

QString InfoMap::toXmlString(const QString &tagName) const
{
    QDomDocument doc;
    QDomElement element = doc.createElement(tagName);
    toDomElement(element);
    doc.appendChild(element);
    return doc.toString(1);
}

bool InfoMap::fromDomNode(const QDomNode &node)
{
    if (node.isNull())
        return false;
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        // Attributes come in no promised order, so each goes through setValue to keep the array
        // sorted. Entries already in the record stay unless an attribute has the same name.
        setValue(attribute.nodeName(), attribute.nodeValue());
    }
    return true;
}

bool isXmlWithinDepth(const QString &text, int maxDepth)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Depth counts open elements only, so siblings do not add up. With maxDepth 4, a fifth
        // element opened inside four others ends the walk at once.
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return !reader.hasError();
}

bool InfoMap::fromXmlString(const QString &text)
{
    // A record is one element; a few levels below it are tolerated as the DOM reading
    // always did, a text nested deeper is no record.
    constexpr int MaxRecordDepth = 4;
    if (text.isEmpty() || !isXmlWithinDepth(text, MaxRecordDepth))
        return false;
    QDomDocument doc;
    // Namespace processing is off here as in the depth check, so both readings take a prefixed
    // name as plain text. On failure the record keeps its entries.
    if (!doc.setContent(text, false))
        return false;
    return fromDomNode(doc.documentElement());
}

int indexOfNoCase(const QStringList &list, const QString &text)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace StaffSelection {
QStringList split(const QString &stored)
{
    // Splitting an empty text would give one empty part, not none.
    if (stored.isEmpty())
        return {};
    return stored.split(QLatin1Char(';'));
}

QStringList ids(const QString &stored)
{
    return stored.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString join(const QStringList &values)
{
    // A generation joins one list per stored row: the text is made at its final
    // size and filled, without QStringList::join's growing appends.
    if (values.isEmpty())
        return QString();
    // One separator between each two values: "12" and "7" need 1 + 2 + 1 = 4 characters for
    // "12;7".
    qsizetype size = values.size() - 1;
    for (const QString &value : values)
        size += value.size();
    // Only a single empty value gets here, and it is stored just like an empty list.
    if (size == 0)
        return QString();
    // The characters start out undefined; the loop must write exactly size of them, so any change
    // to it has to match the sum above.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            *out++ = QLatin1Char(';');
        const QString &value = values.at(i);
        std::copy_n(value.constData(), value.size(), out);
        out += value.size();
    }
    return text;
}

QStringList splitCell(const QString &cell)
{
    if (cell.isEmpty())
        return {};
    return cell.split(QLatin1Char('\n'));
}

QStringList cellValues(const QString &cell)
{
    return cell.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString joinCell(const QStringList &values)
{
    return values.join(QLatin1Char('\n'));
}

QString toCell(const QString &stored)
{
    return joinCell(split(stored));
}

QString fromCell(const QString &cell)
{
    return join(splitCell(cell));
}

bool containsId(const QString &stored, const QString &id)
{
    // Whole parts are compared, so "1" is not found in "12;3".
    return indexOfNoCase(split(stored), id) >= 0;
}

bool isValidValue(const QString &value)
{
    // One walk over the text: a Save checks every id of a table with it.
    return std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u';' || u == u'\n' || u == u'\r';
    });
}
} // namespace StaffSelection

namespace {
// Whether one of the parts is the decimal text of number, ignoring case.
bool namesNumber(const QStringList &parts, int number)
{
    // The text must match exactly apart from case: "03" or " 3" does not name 3.
    return indexOfNoCase(parts, QString::number(number)) >= 0;
}
} // namespace

QString WorkWeek::defaultText()
{
    return QStringLiteral("1,2,3,4,5,6,7");
}

WorkWeek WorkWeek::parse(const QString &text)
{
    WorkWeek week;
    const QStringList parts = text.split(QLatin1Char(','));
    bool any = false;
    for (int day = 1; day <= 7; ++day) {
        week.m_named[day] = namesNumber(parts, day);
        any = any || week.m_named[day];
    }
    // Seven parts always mean every day, also when a day is named twice.
    week.m_limits = any && parts.size() >= 1 && parts.size() <= 6;
    return week;
}

QList<int> WorkWeek::days() const
{
    // These are the named days even when the text limits nothing: for an empty text the list is
    // empty, though isWorkDay accepts every weekday.
    QList<int> result;
    for (int day = 1; day <= 7; ++day) {
        if (m_named[day])
            result.append(day);
    }
    return result;
}

bool WorkWeek::isWorkDay(int weekday) const
{
    if (weekday < 1 || weekday > 7)
        return false;
    return !m_limits || m_named[weekday];
}

QString WorkWeek::fromDays(const QList<int> &dayList)
{
    // Slot 0 stays unused so that weekday numbers index directly; marking slots drops repeats and
    // sorts the days. An empty choice gives an empty text, which parse reads as every day.
    bool present[8] = {};
    for (int day : dayList) {
        if (day >= 1 && day <= 7)
            present[day] = true;
    }
    QStringList parts;
    for (int day = 1; day <= 7; ++day) {
        if (present[day])
            parts.append(QString::number(day));
    }
    return parts.join(QLatin1Char(','));
}

namespace {
// The numbers low..high that some ";"-separated part names, ascending.
QList<int> namedNumbers(const QString &text, int low, int high)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    QList<int> result;
    // Walking the range instead of the parts sorts the result and drops repeats and strangers:
    // "5;1;9;1" with 1..5 gives 1 and 5.
    for (int value = low; value <= high; ++value) {
        if (namesNumber(parts, value))
            result.append(value);
    }
    return result;
}

QString joinNumbers(const QList<int> &values)
{
    QStringList parts;
    for (int value : values)
        parts.append(QString::number(value));
    return parts.join(QLatin1Char(';'));
}

void parseCounts(const QString &text, int (&counts)[7])
{
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < 7; ++i) {
        // All seven slots are written, with 0 for those the text does not reach. A part of 200000
        // is cut to 100000, and -3 becomes 0.
        const int value = i < parts.size() ? parts.at(i).toInt(nullptr, 10) : 0;
        counts[i] = value < 1 ? 0 : qMin(value, DayStaffNum::MaxCount);
    }
}

QDate storedDate(const QString &text)
{
    return QDate::fromString(text, Keys::DateFormat);
}
} // namespace

DayStaffNum DayStaffNum::parse(const QString &text)
{
    DayStaffNum result;
    InfoMap attributes;
    // A plain "2;2;2;2;2;1;1" is not XML and fails here, which selects the bare counts form. The
    // root element's name is not checked.
    if (!attributes.fromXmlString(text)) {
        parseCounts(text, result.counts);
        return result;
    }
    // A missing kind reads as 0, the counts form. Only the chosen form's fields are filled; the
    // others keep their defaults.
    result.datePattern = attributes.getIntValue(DayStaffNumKeys::Kind, 0) != 0;
    if (result.datePattern) {
        result.setStartDate(attributes.getValue(DayStaffNumKeys::StartDate));
        result.setEndDate(attributes.getValue(DayStaffNumKeys::EndDate));
        result.weeks = namedNumbers(attributes.getValue(DayStaffNumKeys::Weeks), 1, 5);
        result.weekdays = namedNumbers(attributes.getValue(DayStaffNumKeys::Weekdays), 1, 7);
    } else {
        parseCounts(attributes.getValue(DayStaffNumKeys::Counts), result.counts);
    }
    return result;
}

void DayStaffNum::setStartDate(const QString &text)
{
    // Text and parsed date must change together: the text is what gets written back, the date is
    // what neededOn compares.
    m_startText = text;
    m_first = storedDate(text);
}

void DayStaffNum::setEndDate(const QString &text)
{
    m_endText = text;
    m_last = storedDate(text);
}

void DayStaffNum::setStartDate(const QDate &date)
{
    // Going through the text form keeps both fields in step; an invalid date becomes an empty text
    // and an invalid bound.
    setStartDate(date.toString(Keys::DateFormat));
}

void DayStaffNum::setEndDate(const QDate &date)
{
    setEndDate(date.toString(Keys::DateFormat));
}

int DayStaffNum::neededOn(const QDate &date) const
{
    if (!date.isValid())
        return 0;
    return neededOn(date, date.dayOfWeek() - 1);
}

int DayStaffNum::neededOn(const QDate &date, int dayIndex) const
{
    if (dayIndex < 0 || dayIndex > 6)
        return 0;
    // The counts form looks only at dayIndex, so the caller must pass the index that belongs to
    // the date.
    if (!datePattern)
        return counts[dayIndex];
    if (date < m_first || date > m_last)
        return 0;
    // Weeks count from the first of the month, not from a Monday: day 7 gives 6 / 7 + 1 = 1, day
    // 15 gives 14 / 7 + 1 = 3, and days 29 to 31 fall in week 5.
    const int weekOfMonth = (date.day() - 1) / 7 + 1;
    // The stored weekdays start at 1 and dayIndex at 0, hence the + 1.
    return weeks.contains(weekOfMonth) && weekdays.contains(dayIndex + 1) ? 1 : 0;
}

QString DayStaffNum::countsText() const
{
    QStringList parts;
    for (int count : counts)
        parts.append(QString::number(count));
    return parts.join(QLatin1Char(';'));
}

QString DayStaffNum::toXmlString() const
{
    InfoMap attributes;
    // Only the form in use is written, so counts still held while datePattern is set are gone
    // after a write and a new read.
    attributes.setIntValue(DayStaffNumKeys::Kind, datePattern ? 1 : 0);
    if (datePattern) {
        attributes.setValue(DayStaffNumKeys::StartDate, m_startText);
        attributes.setValue(DayStaffNumKeys::EndDate, m_endText);
        attributes.setValue(DayStaffNumKeys::Weeks, joinNumbers(weeks));
        attributes.setValue(DayStaffNumKeys::Weekdays, joinNumbers(weekdays));
    } else {
        attributes.setValue(DayStaffNumKeys::Counts, countsText());
    }
    return attributes.toXmlString(DayStaffNumKeys::Element);
}
