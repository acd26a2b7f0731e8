#include "datastore/appsettings.h"

#include "datastore/datapaths.h"
#include "datastore/infomap.h"

#include <QSettings>

namespace {
QString keyText(const SettingKey &key)
{
    return QString::fromLatin1(key.key);
}

// Opened per access and discarded, so no stale copy of the file is ever kept.
class SettingsFile
{
public:
    SettingsFile()
        : m_settings(getDataPath(ConfigFile), QSettings::IniFormat)
    {
    }
    QVariant value(const SettingKey &key, const QVariant &defaultValue)
    {
        const Grouped grouped(m_settings, key);
        return m_settings.value(keyText(key), defaultValue);
    }
    bool contains(const SettingKey &key)
    {
        const Grouped grouped(m_settings, key);
        return m_settings.contains(keyText(key));
    }
    void setValue(const SettingKey &key, const QVariant &value)
    {
        const Grouped grouped(m_settings, key);
        m_settings.setValue(keyText(key), value);
    }
    // Writes what was set; false when the file could not be written.
    bool sync()
    {
        m_settings.sync();
        return m_settings.status() == QSettings::NoError;
    }

private:
    class Grouped
    {
    public:
        Grouped(QSettings &settings, const SettingKey &key)
            : m_settings(settings)
            , m_grouped(key.group != nullptr)
        {
            if (m_grouped)
                m_settings.beginGroup(QString::fromLatin1(key.group));
        }
        ~Grouped()
        {
            if (m_grouped)
                m_settings.endGroup();
        }
        Grouped(const Grouped &) = delete;
        Grouped &operator=(const Grouped &) = delete;

    private:
        QSettings &m_settings;
        bool m_grouped;
    };

    QSettings m_settings;
};
} // namespace

QVariant SettingKey::storedOr(const QVariant &defaultValue) const
{
    return SettingsFile().value(*this, defaultValue);
}

QVariant readSetting(const SettingKey &key)
{
    return SettingsFile().value(key, key.defaultVariant());
}

bool settingExists(const SettingKey &key)
{
    return SettingsFile().contains(key);
}

bool writeSetting(const SettingKey &key, const QVariant &value)
{
    return writeSettings({{&key, value}});
}

bool writeSettings(std::initializer_list<SettingWrite> writes)
{
    SettingsFile settings;
    for (const SettingWrite &write : writes)
        settings.setValue(*write.key, write.value);
    return settings.sync();
}

namespace {
enum class WholeNumber { NotANumber, Value, TooLarge, TooSmall };

// A whole number as config.ini holds it: decimal digits with an optional sign and
// blanks around them. Anything else (a word, "7 days", a fraction) is no number;
// digits beyond what a 64-bit number holds are too large or too small, not 0.
WholeNumber readWholeNumber(const QVariant &stored, qint64 *value)
{
    *value = 0;
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        *value = stored.toLongLong();
        return WholeNumber::Value;
    default:
        break;
    }
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::QByteArray)
        return WholeNumber::NotANumber;
    const QString text = stored.toString().trimmed();
    int digits = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (digits == text.size())
        return WholeNumber::NotANumber;
    for (int i = digits; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return WholeNumber::NotANumber;
    }
    bool ok = false;
    *value = text.toLongLong(&ok, 10);
    if (ok)
        return WholeNumber::Value;
    return text.startsWith(QLatin1Char('-')) ? WholeNumber::TooSmall : WholeNumber::TooLarge;
}
} // namespace

namespace SettingReading {

int language(const QVariant &stored, const int &defaultValue)
{
    qint64 value = 0;
    switch (readWholeNumber(stored, &value)) {
    case WholeNumber::Value:
        return int(qBound(qint64(-1), value, qint64(11)));
    case WholeNumber::TooLarge:
        return 11;
    case WholeNumber::TooSmall:
        return -1;
    case WholeNumber::NotANumber:
        break;
    }
    return defaultValue;
}

QString defaultLastDb()
{
    return getDataPath(ScheduleDatas) + QStringLiteral("/default.db");
}

QString lastDb(const QVariant &stored, const QString &defaultValue)
{
    // A value that names no plan file counts as none, like the empty one: an empty
    // name or ":memory:" would open a temporary database whose rows are gone at exit,
    // a relative one a new plan in whatever folder the program was started from.
    const QString path = text(stored, defaultValue);
    return isPlanFileName(path) ? path : defaultValue;
}

int showFromWeek(const QVariant &stored, const int &defaultValue)
{
    // The Options tab writes -1 or a weekday 0..6, and shows a larger value as its
    // weekday modulo 7 and a negative one as -1; a value edited into the file is read so too.
    qint64 value = 0;
    switch (readWholeNumber(stored, &value)) {
    case WholeNumber::Value:
        return value < 0 ? -1 : int(value % 7);
    case WholeNumber::TooSmall:
        return -1;
    case WholeNumber::TooLarge:
    case WholeNumber::NotANumber:
        break;
    }
    return defaultValue;
}

int cycleDays(const QVariant &stored, const int &defaultValue)
{
    // At most what the Options tab can write: each cycle day costs a column and a
    // search over the others. Values of 0 and 1 keep their meaning (the start date
    // alone). A count below 0 or a text that is no number is no count at all and
    // reads as the default, which the Options tab can show as it is, so the window
    // and the tab never disagree about such a value.
    qint64 value = 0;
    switch (readWholeNumber(stored, &value)) {
    case WholeNumber::Value:
        if (value >= 0)
            return int(qMin(value, qint64(MaxCycleDays)));
        break;
    case WholeNumber::TooLarge:
        return MaxCycleDays;
    case WholeNumber::TooSmall:
    case WholeNumber::NotANumber:
        break;
    }
    return defaultValue;
}

QString defaultWorkWeek()
{
    return WorkWeek::defaultText();
}

QString text(const QVariant &stored, const QString &)
{
    // A line written without quotes that holds a comma comes back from QSettings as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

QString trimmed(const QVariant &stored, const QString &)
{
    return stored.toString().trimmed();
}

QString trimmedOrDefault(const QVariant &stored, const QString &defaultValue)
{
    const QString text = stored.toString().trimmed();
    return text.isEmpty() ? defaultValue : text;
}

int port(const QVariant &stored, const int &defaultValue)
{
    bool ok = false;
    const int p = stored.toString().trimmed().toInt(&ok, 10);
    return ok && p > 0 && p <= 65535 ? p : defaultValue;
}

QRectF pageMargins(const QVariant &stored, const QRectF &)
{
    // As QVariant's conversion would.
    return stored.canConvert<QRectF>() ? stored.toRectF() : QRectF();
}

} // namespace SettingReading

CycleOptions CycleOptions::stored()
{
    CycleOptions options;
    options.showFromWeek = SettingKeys::ShowFromWeek.value();
    options.cycleDays = SettingKeys::CycleDays.value();
    options.workWeek = SettingKeys::WorkWeek.value();
    return options;
}
