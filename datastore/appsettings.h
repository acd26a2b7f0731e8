#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>

// Every key of config.ini with its group and default, in one place.
// Each read or write opens its own QSettings on getDataPath(ConfigFile), so a value
// written by one part is seen by the next reader.
struct SettingKey
{
    const char *group; // nullptr for the top-level keys
    const char *key;
};

namespace SettingKeys {
inline constexpr SettingKey Language{nullptr, "language"};
inline constexpr SettingKey Columns{nullptr, "columns"};
inline constexpr SettingKey AutoUpdate{nullptr, "auto update"};
inline constexpr SettingKey LastDb{nullptr, "lastdb"};
inline constexpr SettingKey ShowFromWeek{"Options", "show from week"};
inline constexpr SettingKey CycleDays{"Options", "cycle days"};
inline constexpr SettingKey Use24h{"Options", "use 24h"};
inline constexpr SettingKey WorkWeek{"Options", "work week"};
inline constexpr SettingKey EmployeeLockSchedule{"Options", "employee lock schedule"};
inline constexpr SettingKey PrintPdf{"print settings", "print pdf"};
inline constexpr SettingKey PrintConfigure{"print settings", "print configure"};
inline constexpr SettingKey PageMargins{"print settings", "page margins"};
inline constexpr SettingKey HelpViewer{nullptr, "help viewer"};
inline constexpr SettingKey WebSite{nullptr, "web site"};
inline constexpr SettingKey HelpPage{nullptr, "help page"};
inline constexpr SettingKey AboutText{nullptr, "about"};
inline constexpr SettingKey UpdateHost{nullptr, "update host"};
inline constexpr SettingKey UpdatePort{nullptr, "update port"};
inline constexpr SettingKey UpdatePublicKey{nullptr, "update public key"};
// The temporary files of writes for the user that have not ended yet (PendingFile).
inline constexpr SettingKey UnfinishedFiles{nullptr, "unfinished files"};
} // namespace SettingKeys

// The built-in default of a key (what a reader gets while the key is absent).
QVariant settingDefault(const SettingKey &key);
QVariant readSetting(const SettingKey &key);
QVariant readSetting(const SettingKey &key, const QVariant &defaultValue);
void writeSetting(const SettingKey &key, const QVariant &value);
bool settingExists(const SettingKey &key);

// The most cycle days the Options tab can write.
inline constexpr int MaxCycleDays = 99;

// The one reading of each key, used by the window, the engine, the Options tab and
// the reports alike, so that no two parts see one stored value differently. The
// numbers are brought into the range the Options tab writes, so no stored value can
// overflow or stall; a value that is no number reads as the key's default.
int settingLanguage();
QString settingLastDb();
int settingShowFromWeek();
int settingCycleDays();
bool settingUse24h();
QString settingWorkWeek();
bool settingEmployeeLockSchedule();
bool settingAutoUpdate();
QRectF settingPageMargins();
