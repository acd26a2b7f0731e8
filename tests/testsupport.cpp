#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QTemporaryDir *homeDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kelvarro-test-XXXXXX"));
    return &dir;
}
} // namespace

void kvInitTestEnvironment()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VornquillSoftware"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvarro"));
    const QString home = homeDir()->path();
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

QString kvTestHome()
{
    return homeDir()->path();
}

QString kvNewDatabasePath(const QString &baseName)
{
    static int counter = 0;
    QDir().mkpath(kvTestHome() + QStringLiteral("/plans"));
    return QStringLiteral("%1/plans/%2-%3.db").arg(kvTestHome(), baseName).arg(++counter);
}

QString kvTestSourceDir()
{
    return QString::fromLocal8Bit(qgetenv("KV_TEST_DATA"));
}
