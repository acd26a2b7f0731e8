#include "datastore/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString ensureFolder(const QString &folder)
{
    // A folder that cannot be created is not reported here: whoever uses the
    // path fails then and says so.
    QDir().mkpath(folder);
    return folder;
}
} // namespace

QString getDataPath(DataFolder kind)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    switch (kind) {
    case ConfigFile:
        return ensureFolder(base + QStringLiteral("/ConfigData")) + QStringLiteral("/config.ini");
    case ScheduleDatas:
        return ensureFolder(base + QStringLiteral("/ScheduleDatas"));
    case SettingDatas:
        return ensureFolder(base + QStringLiteral("/SettingDatas"));
    }
    return QString();
}

bool isPlanFileName(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    // ":memory:" and the other names SQLite or Qt's resources read themselves.
    if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return false;
    if (!QDir::isAbsolutePath(path))
        return false;
    const QFileInfo info(path);
    // QFileInfo follows links: a link to a device is a device.
    return !info.exists() || info.isFile() || info.isDir();
}

QString getAppDirPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (static set-up, tools) the running binary still knows its place.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.symLinkTarget()).absolutePath();
    return QDir::currentPath();
}
