#include "datastore/appsettings.h"

#include "datastore/datapaths.h"
#include "datastore/infomap.h"

#include <QSettings>

#include <cstring>

namespace {
bool sameKey(const SettingKey &a, const SettingKey &b)
{
    const bool sameGroup = (a.group == nullptr && b.group == nullptr)
                           || (a.group != nullptr && b.group != nullptr && std::strcmp(a.group, b.group) == 0);
    return sameGroup && std::strcmp(a.key, b.key) == 0;
}

QString keyText(const SettingKey &key)
{
    return QString::fromLatin1(key.key);
}

// Opened per access and discarded, so no stale copy of the file is ever kept.
class SettingsFile
{
public:
    explicit SettingsFile(const SettingKey &key)
        : m_settings(getDataPath(ConfigFile), QSettings::IniFormat)
        , m_grouped(key.group != nullptr)
    {
        if (m_grouped)
            m_settings.beginGroup(QString::fromLatin1(key.group));
    }
    ~SettingsFile()
    {
        if (m_grouped)
            m_settings.endGroup();
    }
    QSettings &operator*() { return m_settings; }
    QSettings *operator->() { return &m_settings; }

private:
    QSettings m_settings;
    bool m_grouped;
};
} // namespace

QVariant settingDefault(const SettingKey &key)
{
    using namespace SettingKeys;
    if (sameKey(key, Language))
        return 0;
    if (sameKey(key, Columns))
        return QString();
    if (sameKey(key, AutoUpdate))
        return true;
    if (sameKey(key, LastDb))
        return getDataPath(ScheduleDatas) + QStringLiteral("/default.db");
    if (sameKey(key, ShowFromWeek))
        return 0;
    if (sameKey(key, CycleDays))
        return 7;
    if (sameKey(key, Use24h))
        return false;
    if (sameKey(key, SettingKeys::WorkWeek))
        return WorkWeek::defaultText();
    if (sameKey(key, EmployeeLockSchedule))
        return false;
    if (sameKey(key, PrintPdf))
        return false;
    if (sameKey(key, PrintConfigure))
        return QString();
    if (sameKey(key, PageMargins))
        return QRectF(0.2, 0.2, 0.2, 0.2);
    if (sameKey(key, HelpViewer)) {
#ifdef Q_OS_WIN
        return QStringLiteral("hh.exe");
#else
        return QStringLiteral("xdg-open");
#endif
    }
    if (sameKey(key, WebSite))
        return QStringLiteral("https://www.vornquill-software.example/kelvarro/");
    if (sameKey(key, HelpPage))
        // Empty: the online help lives on the web site, so a site that moves takes its help along.
        return QString();
    if (sameKey(key, AboutText))
        return QStringLiteral("Kelvarro, the shift schedule planner of VornquillSoftware.");
    if (sameKey(key, UpdateHost))
        // Empty: nothing is asked until config.ini names the host (together with its public key),
        // so a test or a machine without network never waits on a name that does not answer.
        return QString();
    if (sameKey(key, UpdatePort))
        return 80;
    if (sameKey(key, UpdatePublicKey))
        // No key built in: without one configured no downloaded program can be verified, so none is started.
        return QString();
    if (sameKey(key, UnfinishedFiles))
        return QStringList();
    return QVariant();
}

QVariant readSetting(const SettingKey &key)
{
    return readSetting(key, settingDefault(key));
}

QVariant readSetting(const SettingKey &key, const QVariant &defaultValue)
{
    SettingsFile settings(key);
    return settings->value(keyText(key), defaultValue);
}

void writeSetting(const SettingKey &key, const QVariant &value)
{
    SettingsFile settings(key);
    settings->setValue(keyText(key), value);
    settings->sync();
}

bool settingExists(const SettingKey &key)
{
    SettingsFile settings(key);
    return settings->contains(keyText(key));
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

// A text key: a line written without quotes that holds a comma comes back from
// QSettings as a list, and is meant as the text it was written as.
QString readText(const SettingKey &key)
{
    const QVariant stored = readSetting(key);
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}
} // namespace

int settingLanguage()
{
    qint64 value = 0;
    // Any position outside the menu means English; it is kept outside, never wrapped into it.
    switch (readWholeNumber(readSetting(SettingKeys::Language), &value)) {
    case WholeNumber::Value:
        return int(qBound(qint64(-1), value, qint64(11)));
    case WholeNumber::TooLarge:
        return 11;
    case WholeNumber::TooSmall:
        return -1;
    case WholeNumber::NotANumber:
        break;
    }
    return 0;
}

QString settingLastDb()
{
    // A value that names no plan file counts as none, like the empty one: an empty
    // name or ":memory:" would open a temporary database whose rows are gone at exit,
    // a relative one a new plan in whatever folder the program was started from.
    const QString path = readText(SettingKeys::LastDb);
    return isPlanFileName(path) ? path : settingDefault(SettingKeys::LastDb).toString();
}

int settingShowFromWeek()
{
    // The Options tab writes -1 or a weekday 0..6, and shows a larger value as its
    // weekday modulo 7 and a negative one as -1; a value edited into the file is read so too.
    qint64 value = 0;
    switch (readWholeNumber(readSetting(SettingKeys::ShowFromWeek), &value)) {
    case WholeNumber::Value:
        return value < 0 ? -1 : int(value % 7);
    case WholeNumber::TooSmall:
        return -1;
    case WholeNumber::TooLarge:
    case WholeNumber::NotANumber:
        break;
    }
    return settingDefault(SettingKeys::ShowFromWeek).toInt();
}

int settingCycleDays()
{
    // At most what the Options tab can write: each cycle day costs a column and a
    // search over the others. Values of 0 and 1 keep their meaning (the start date
    // alone). A count below 0 or a text that is no number is no count at all and
    // reads as the default, which the Options tab can show as it is, so the window
    // and the tab never disagree about such a value.
    qint64 value = 0;
    switch (readWholeNumber(readSetting(SettingKeys::CycleDays), &value)) {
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
    return settingDefault(SettingKeys::CycleDays).toInt();
}

bool settingUse24h()
{
    return readSetting(SettingKeys::Use24h).toBool();
}

QString settingWorkWeek()
{
    return readText(SettingKeys::WorkWeek);
}

bool settingEmployeeLockSchedule()
{
    return readSetting(SettingKeys::EmployeeLockSchedule).toBool();
}

bool settingAutoUpdate()
{
    return readSetting(SettingKeys::AutoUpdate).toBool();
}

QRectF settingPageMargins()
{
    // A value that is no rectangle gives the zero margins, as QVariant's conversion would.
    const QVariant stored = readSetting(SettingKeys::PageMargins);
    return stored.canConvert<QRectF>() ? stored.toRectF() : QRectF();
}
