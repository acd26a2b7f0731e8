#include "datastore/infomap.h"

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>

#include <algorithm>

QString InfoMap::getValue(const QString &key, const QString &defaultValue) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? defaultValue : it.value();
}

int InfoMap::getIntValue(const QString &key, int defaultValue) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return defaultValue;
    // A present value that is no whole number reads as 0, not as the default.
    return it.value().toInt(nullptr, 10);
}

float InfoMap::getFloatValue(const QString &key, float defaultValue) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return defaultValue;
    return it.value().toFloat();
}

void InfoMap::setValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
}

void InfoMap::setIntValue(const QString &key, int value)
{
    m_values.insert(key, QString::number(value, 10));
}

void InfoMap::setFloatValue(const QString &key, float value)
{
    m_values.insert(key, QString::number(double(value), 'g', 6));
}

void InfoMap::toDomElement(QDomElement &element) const
{
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        element.setAttribute(it.key(), it.value());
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
        m_values.insert(attribute.nodeName(), attribute.nodeValue());
    }
    return true;
}

bool InfoMap::fromXmlString(const QString &text)
{
    if (text.isEmpty())
        return false;
    QDomDocument doc;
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
    if (stored.isEmpty())
        return {};
    return stored.split(QLatin1Char(';'));
}

QString join(const QStringList &values)
{
    return values.join(QLatin1Char(';'));
}

QStringList splitCell(const QString &cell)
{
    if (cell.isEmpty())
        return {};
    return cell.split(QLatin1Char('\n'));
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
    return indexOfNoCase(split(stored), id) >= 0;
}
} // namespace StaffSelection

namespace WorkWeek {
QString defaultText()
{
    return QStringLiteral("1,2,3,4,5,6,7");
}

QList<int> days(const QString &text)
{
    bool present[8] = {};
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int day = part.toInt(&ok, 10);
        if (ok && day >= 1 && day <= 7)
            present[day] = true;
    }
    QList<int> result;
    for (int day = 1; day <= 7; ++day) {
        if (present[day])
            result.append(day);
    }
    return result;
}

QString fromDays(const QList<int> &dayList)
{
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

bool containsDay(const QString &text, int weekday)
{
    return days(text).contains(weekday);
}
} // namespace WorkWeek

namespace {
QList<int> numberList(const QString &text, int low, int high)
{
    QList<int> result;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        if (ok && value >= low && value <= high && !result.contains(value))
            result.append(value);
    }
    std::sort(result.begin(), result.end());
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
    const QStringList parts = text.split(QLatin1Char(';'));
    for (int i = 0; i < 7; ++i)
        counts[i] = i < parts.size() ? parts.at(i).toInt(nullptr, 10) : 0;
}
} // namespace

DayStaffNum DayStaffNum::parse(const QString &text)
{
    DayStaffNum result;
    InfoMap attributes;
    if (!attributes.fromXmlString(text)) {
        parseCounts(text, result.counts);
        return result;
    }
    result.datePattern = attributes.getIntValue(QStringLiteral("t")) == 1;
    if (result.datePattern) {
        result.startDate = attributes.getValue(QStringLiteral("sdt"));
        result.endDate = attributes.getValue(QStringLiteral("edt"));
        result.weeks = numberList(attributes.getValue(QStringLiteral("week")), 1, 5);
        result.weekdays = numberList(attributes.getValue(QStringLiteral("dayweek")), 1, 7);
    } else {
        parseCounts(attributes.getValue(QStringLiteral("stn")), result.counts);
    }
    return result;
}

int DayStaffNum::neededOn(const QDate &date) const
{
    if (!date.isValid())
        return 0;
    if (!datePattern)
        return counts[date.dayOfWeek() - 1];
    // "yyyy-MM-dd" texts order like the dates they name.
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (day < startDate || day > endDate)
        return 0;
    const int weekOfMonth = (date.day() - 1) / 7 + 1;
    return weeks.contains(weekOfMonth) && weekdays.contains(date.dayOfWeek()) ? 1 : 0;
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
    attributes.setIntValue(QStringLiteral("t"), datePattern ? 1 : 0);
    if (datePattern) {
        attributes.setValue(QStringLiteral("sdt"), startDate);
        attributes.setValue(QStringLiteral("edt"), endDate);
        attributes.setValue(QStringLiteral("week"), joinNumbers(weeks));
        attributes.setValue(QStringLiteral("dayweek"), joinNumbers(weekdays));
    } else {
        attributes.setValue(QStringLiteral("stn"), countsText());
    }
    return attributes.toXmlString(QStringLiteral("dt"));
}
