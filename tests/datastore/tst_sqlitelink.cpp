#include "datastore/sqlitelink.h"
#include "tests/testsupport.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QtTest>

#include <sqlite3.h>

#include <dlfcn.h>

namespace {
// A connection opened and closed again with the given SQLite functions; its
// handle as a number, 0 when it could not be opened.
template <typename Open, typename Close>
quintptr openInMemory(Open open, Close close)
{
    sqlite3 *connection = nullptr;
    const quintptr opened = open(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                                ? reinterpret_cast<quintptr>(connection)
                                : 0;
    close(connection);
    return opened;
}
} // namespace

class TestSqliteLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtPluginRunsOnOurLibraryAsConfigured();
    void planConnectionTakesTheDirectPath();
    void connectionsOfOurLibraryAreTold();
    void anotherCopyOfTheSameVersionIsTold();
};

void TestSqliteLink::initTestCase()
{
    kvInitTestEnvironment();
}

void TestSqliteLink::qtPluginRunsOnOurLibraryAsConfigured()
{
    // What the build found by looking at the plugin, and what the running
    // program finds by opening a connection through it, agree.
    const QByteArray configured(KV_QT_SQLITE_LINK);
    if (configured == "unknown")
        QSKIP("the build could not look at Qt's SQLite plugin");
    QCOMPARE(SqliteLink::qtSharesOurLibrary(), configured == "shared");
}

void TestSqliteLink::planConnectionTakesTheDirectPath()
{
    if (!SqliteLink::qtSharesOurLibrary())
        QSKIP("Qt's SQLite plugin carries its own SQLite here: every call goes through QSqlQuery");
    const QString name = QStringLiteral("plan");
    {
        QSqlDatabase plan = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        plan.setDatabaseName(kvNewDatabasePath(QStringLiteral("link")));
        QCOMPARE(SqliteLink::directHandle(plan), nullptr);
        QVERIFY(plan.open());
        sqlite3 *const own = *static_cast<sqlite3 *const *>(plan.driver()->handle().constData());
        QVERIFY(own);
        QCOMPARE(SqliteLink::directHandle(plan), own);
        // The tests' switch: every read and write as on a Qt with SQLite of its own.
        SqliteLink::setDirectPathAllowed(false);
        QCOMPARE(SqliteLink::directHandle(plan), nullptr);
        SqliteLink::setDirectPathAllowed(true);
        QCOMPARE(SqliteLink::directHandle(plan), own);
        plan.close();
        QCOMPARE(SqliteLink::directHandle(plan), nullptr);
    }
    QSqlDatabase::removeDatabase(name);
}

void TestSqliteLink::connectionsOfOurLibraryAreTold()
{
    QVERIFY(SqliteLink::opensThroughOurLibrary([] { return openInMemory(&sqlite3_open_v2, &sqlite3_close); }));
    QVERIFY(!SqliteLink::opensThroughOurLibrary([] { return quintptr(0); }));
    // A connection of ours that the probe did not open is no proof either.
    sqlite3 *earlier = nullptr;
    QCOMPARE(sqlite3_open_v2(":memory:", &earlier, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    QVERIFY(!SqliteLink::opensThroughOurLibrary([earlier] { return reinterpret_cast<quintptr>(earlier); }));
    sqlite3_close(earlier);
}

void TestSqliteLink::anotherCopyOfTheSameVersionIsTold()
{
    // The very library file we link, loaded a second time in a namespace of its
    // own, as a Qt plugin with SQLite built in carries a second copy: the same
    // version text, but state and locks of its own.
    Dl_info ours{};
    QVERIFY(dladdr(sqlite3_libversion(), &ours) && ours.dli_fname);
    void *copy = dlmopen(LM_ID_NEWLM, ours.dli_fname, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(copy, dlerror());
    const auto open = reinterpret_cast<decltype(&sqlite3_open_v2)>(dlsym(copy, "sqlite3_open_v2"));
    const auto close = reinterpret_cast<decltype(&sqlite3_close)>(dlsym(copy, "sqlite3_close"));
    const auto sourceId = reinterpret_cast<decltype(&sqlite3_sourceid)>(dlsym(copy, "sqlite3_sourceid"));
    const bool found = open && close && sourceId;
    const bool distinct = reinterpret_cast<void *>(open) != reinterpret_cast<void *>(&sqlite3_open_v2);
    const bool sameText = found && qstrcmp(sourceId(), sqlite3_sourceid()) == 0;
    const bool told = found && !SqliteLink::opensThroughOurLibrary([&] { return openInMemory(open, close); });
    dlclose(copy);
    QVERIFY(found);
    QVERIFY(distinct);
    QVERIFY2(sameText, "the copy reports the very version and source of ours");
    QVERIFY(told);
}

QTEST_GUILESS_MAIN(TestSqliteLink)
#include "tst_sqlitelink.moc"
