#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

// Every key of config.ini is declared once below (SettingKeys) with its group, its
// default and the reading that brings what the file holds into the range the program
// uses. Each read or write opens its own QSettings on getDataPath(ConfigFile), so a
// value written by one part is seen by the next reader.

// A key as the file holds it, whatever its type: what the untyped access below and a
// write of several keys at once take. A copy keeps its default.
class SettingKey
{
public:
    const char *group; // nullptr for the top-level keys
    const char *key;

    // What a reader gets while the key is absent.
    QVariant defaultVariant() const { return m_default(); }

protected:
    SettingKey(const char *group, const char *key, std::function<QVariant()> makeDefault)
        : group(group)
        , key(key)
        , m_default(std::move(makeDefault))
    {
    }
    // What the file holds, or defaultValue while the key is absent.
    QVariant storedOr(const QVariant &defaultValue) const;

private:
    std::function<QVariant()> m_default;
};

// One key and the value a write gives it.
struct SettingWrite
{
    const SettingKey *key;
    QVariant value;
};

// What the file holds, or the key's default while it is absent, as QSettings reads it.
QVariant readSetting(const SettingKey &key);
bool settingExists(const SettingKey &key);
// False when config.ini could not be written.
bool writeSetting(const SettingKey &key, const QVariant &value);
// Several keys in one opening of config.ini, written out once; false when it could not be written.
bool writeSettings(std::initializer_list<SettingWrite> writes);

// A key with its type, default and reading.
template <typename T>
class Setting : public SettingKey
{
public:
    // Brings what the file holds (the default while the key is absent) to the value the
    // program uses; a stored value that means nothing reads as the default it is handed.
    using Normaliser = T (*)(const QVariant &stored, const T &defaultValue);

    Setting(const char *group, const char *key, const T &defaultValue, Normaliser normalise = &Setting::asStored)
        : SettingKey(group, key, [defaultValue] { return QVariant::fromValue(defaultValue); })
        , m_default(defaultValue)
        , m_normalise(normalise)
    {
    }
    // A default that depends on where the per-user folders are.
    Setting(const char *group, const char *key, T (*makeDefault)(), Normaliser normalise = &Setting::asStored)
        : SettingKey(group, key, [makeDefault] { return QVariant::fromValue(makeDefault()); })
        , m_makeDefault(makeDefault)
        , m_normalise(normalise)
    {
    }

    T defaultValue() const { return m_makeDefault ? m_makeDefault() : m_default; }
    // The one reading of the key, the same for every part of the program.
    T value() const
    {
        const T fallback = defaultValue(); // once: the plan's default asks for its folder
        return m_normalise(storedOr(QVariant::fromValue(fallback)), fallback);
    }
    bool setValue(const T &value) const { return writeSetting(*this, QVariant::fromValue(value)); }
    // This key's part of a write of several keys: writeSettings({A.to(a), B.to(b)}).
    SettingWrite to(const T &value) const { return {this, QVariant::fromValue(value)}; }

private:
    static T asStored(const QVariant &stored, const T &) { return qvariant_cast<T>(stored); }

    T m_default{};
    T (*m_makeDefault)() = nullptr;
    Normaliser m_normalise;
};

// The most cycle days the Options tab can write.
inline constexpr int MaxCycleDays = 99;

// The readings of the keys whose stored value is not used as it stands. The numbers are
// brought into the range the Options tab writes, so no stored value can overflow or stall;
// a value that is no number reads as the key's default.
namespace SettingReading {
// Any position outside the Language menu (-1 .. 11) means English; it is kept outside, never wrapped into it.
int language(const QVariant &stored, const int &defaultValue);
// A value that names no plan file reads as the default plan.
QString lastDb(const QVariant &stored, const QString &defaultValue);
QString defaultLastDb();
// -1 or a weekday 0..6.
int showFromWeek(const QVariant &stored, const int &defaultValue);
// 0 .. MaxCycleDays.
int cycleDays(const QVariant &stored, const int &defaultValue);
// WorkWeek::defaultText(): every day.
QString defaultWorkWeek();
// A text that holds a comma, written without quotes, as the text it was written as.
QString text(const QVariant &stored, const QString &defaultValue);
// A text without the blanks around it.
QString trimmed(const QVariant &stored, const QString &defaultValue);
// The trimmed text, the default for an empty one.
QString trimmedOrDefault(const QVariant &stored, const QString &defaultValue);
// 1 .. 65535.
int port(const QVariant &stored, const int &defaultValue);
// A value that is no rectangle gives the zero margins.
QRectF pageMargins(const QVariant &stored, const QRectF &defaultValue);
} // namespace SettingReading

namespace SettingKeys {
inline const Setting<int> Language{nullptr, "language", 0, SettingReading::language};
// The schedule table's header state, Base64.
inline const Setting<QString> Columns{nullptr, "columns", QString()};
inline const Setting<bool> AutoUpdate{nullptr, "auto update", true};
inline const Setting<QString> LastDb{nullptr, "lastdb", SettingReading::defaultLastDb, SettingReading::lastDb};
inline const Setting<int> ShowFromWeek{"Options", "show from week", 0, SettingReading::showFromWeek};
inline const Setting<int> CycleDays{"Options", "cycle days", 7, SettingReading::cycleDays};
inline const Setting<bool> Use24h{"Options", "use 24h", false};
inline const Setting<QString> WorkWeek{"Options", "work week", SettingReading::defaultWorkWeek, SettingReading::text};
inline const Setting<bool> EmployeeLockSchedule{"Options", "employee lock schedule", false};
inline const Setting<bool> PrintPdf{"print settings", "print pdf", false};
inline const Setting<QString> PrintConfigure{"print settings", "print configure", QString()};
inline const Setting<QRectF> PageMargins{"print settings", "page margins", QRectF(0.2, 0.2, 0.2, 0.2),
                                         SettingReading::pageMargins};
#ifdef Q_OS_WIN
inline const Setting<QString> HelpViewer{nullptr, "help viewer", QStringLiteral("hh.exe"),
                                         SettingReading::trimmedOrDefault};
#else
inline const Setting<QString> HelpViewer{nullptr, "help viewer", QStringLiteral("xdg-open"),
                                         SettingReading::trimmedOrDefault};
#endif
inline const Setting<QString> WebSite{
    nullptr, "web site", QStringLiteral("https://www.vornquill-software.example/kelvarro/"), SettingReading::trimmed};
// Empty: the online help lives on the web site, so a site that moves takes its help along.
inline const Setting<QString> HelpPage{nullptr, "help page", QString(), SettingReading::trimmed};
inline const Setting<QString> AboutText{nullptr, "about",
                                        QStringLiteral("Kelvarro, the shift schedule planner of VornquillSoftware.")};
// Empty: nothing is asked until config.ini names the host (together with its public key),
// so a test or a machine without network never waits on a name that does not answer.
inline const Setting<QString> UpdateHost{nullptr, "update host", QString(), SettingReading::trimmed};
inline const Setting<int> UpdatePort{nullptr, "update port", 80, SettingReading::port};
// No key built in: without one configured no downloaded program can be verified, so none is started.
inline const Setting<QString> UpdatePublicKey{nullptr, "update public key", QString()};
// The temporary files of writes for the user that have not ended yet (PendingFile).
inline const Setting<QStringList> UnfinishedFiles{nullptr, "unfinished files", QStringList()};
} // namespace SettingKeys

// The options the shown cycle of dates is made from, as the Options tab writes them.
struct CycleOptions
{
    int showFromWeek = 0; // -1: from the current date; 0 .. 6: from the last Monday .. Sunday
    int cycleDays = 7;
    QString workWeek = SettingReading::defaultWorkWeek();

    // The three as config.ini holds them now, each by its key's reading.
    static CycleOptions stored();
};
