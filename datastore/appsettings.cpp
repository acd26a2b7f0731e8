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

int settingLanguage()
{
    return readSetting(SettingKeys::Language).toString().toInt(nullptr, 10);
}

QString settingLastDb()
{
    // An empty value names no file: SQLite would open a temporary database that is
    // gone at exit, and every session's work with it.
    const QString path = readSetting(SettingKeys::LastDb).toString();
    return path.trimmed().isEmpty() ? settingDefault(SettingKeys::LastDb).toString() : path;
}

int settingShowFromWeek()
{
    // The Options tab writes -1 or a weekday 0..6, and shows a larger value as its
    // weekday modulo 7 and a negative one as -1; a value edited into the file is read so too.
    const int value = readSetting(SettingKeys::ShowFromWeek).toInt();
    return value < 0 ? -1 : value % 7;
}

int settingCycleDays()
{
    // At most what the Options tab can write: each cycle day costs a column and a
    // search over the others. Values of 0 and 1 keep their meaning (the start date
    // alone); a negative one reads as 0.
    return qBound(0, readSetting(SettingKeys::CycleDays).toInt(), MaxCycleDays);
}

bool settingUse24h()
{
    return readSetting(SettingKeys::Use24h).toBool();
}

QString settingWorkWeek()
{
    return readSetting(SettingKeys::WorkWeek).toString();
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
    return readSetting(SettingKeys::PageMargins).toRectF();
}
