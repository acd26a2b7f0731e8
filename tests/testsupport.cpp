/*
 * Gives a test run a throwaway home and can damage a SQLite file on purpose. The path functions
 * share one temporary folder, made on first use, and kvInitTestEnvironment() has to run before
 * code that asks Qt for a standard path, because it sets the variables those paths come from.
 */
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {
QTemporaryDir *homeDir()
{
    // Lives until the process exits; its destructor then deletes the folder with all its content.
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
    // Keeps names apart within a run: "plan" gives plans/plan-1.db, the next call plan-2.db.
    static int counter = 0;
    QDir().mkpath(kvTestHome() + QStringLiteral("/plans"));
    return QStringLiteral("%1/plans/%2-%3.db").arg(kvTestHome(), baseName).arg(++counter);
}

QString kvTestSourceDir()
{
    return QString::fromLocal8Bit(qgetenv("KV_TEST_DATA"));
}

int kvDamageTable(const QString &path, const QString &table)
{
    int pageSize = 0;
    int page = 0;
    const QString name = QStringLiteral("kv_damage");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(path);
        if (raw.open()) {
            QSqlQuery query(raw);
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toInt();
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type='table' AND name=?"));
            query.addBindValue(table);
            if (query.exec() && query.next())
                page = query.value(0).toInt();
        }
        raw.close();
    }
    // The block above has ended the query and the handle, which removeDatabase() requires.
    QSqlDatabase::removeDatabase(name);
    QFile file(path);
    // Pages count from 1: page 3 of 4096 bytes starts at 8192. Page 1 holds the file header, and 0
    // means the table was not found.
    if (pageSize <= 0 || page < 2 || !file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * pageSize))
        return 0;
    return file.write(QByteArray(8, char(0xff))) == 8 ? page : 0;
}
