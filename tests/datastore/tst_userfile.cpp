// Files written for the user go under a temporary name beside the target and take its name only
// whole: what a write that fails or is killed leaves, which names are removed as leftovers (and
// which that merely look alike are not), and that a running write keeps its file.
#include "datastore/appsettings.h"
#include "datastore/userfile.h"
#include "tests/filefaults.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>

namespace {
// A folder of its own for each test, so its listing holds only what the test made.
QString newFolder()
{
    // Static, so the number runs on through the whole program: the first call gives userfiles-1,
    // the next userfiles-2, and each row of a data-driven test gets a folder of its own too.
    static int counter = 0;
    const QString folder = QStringLiteral("%1/userfiles-%2").arg(kvTestHome()).arg(++counter);
    QDir().mkpath(folder);
    return folder;
}

// Ends the program on failure. A QVERIFY in here would only return from this helper, and the test
// would go on with a missing or short file. A write of fewer bytes than given counts as a failure
// too.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Read from the settings at each call, so the tests see what a PendingFile has stored there and
// not a copy of their own.
QStringList unfinished()
{
    return readSetting(SettingKeys::UnfinishedFiles).toStringList();
}
} // namespace

// The tests share the order of calls a writer keeps to: begin(), write to path(), then commit(),
// or let the object go to discard the write. Two things are checked after it, the listing of the
// folder and the stored list of unfinished paths.
class TestUserFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvInitTestEnvironment(); }
    // Runs before every test and every data row. An entry left by a failed test would otherwise
    // break the comparisons of the list in the next one.
    void init() { writeSetting(SettingKeys::UnfinishedFiles, QStringList()); }
    void temporaryName();
    void longNameFits();
    void committedFileTakesTheName();
    void replacedFileKeepsItsPermissions();
    void linkedFileIsReplaced();
    void discardedWriteLeavesNothing();
    void failedPlacingKeepsTheTarget();
    void targetThatIsNoFile_data();
    void targetThatIsNoFile();
    void leftoverOfKilledWriteIsRemovedByTheNext();
    void leftoverOfKilledWriteIsRemovedAtStart();
    void similarNamesAreLeftAlone();
    void runningWriteKeepsItsFile();
};

void TestUserFile::temporaryName()
{
    QCOMPARE(PendingFile::temporaryPath(QStringLiteral("/home/ann/plans/week 12.db")),
             QStringLiteral("/home/ann/plans/.week 12.db.kelvarro-part"));
    // The names SQLite gives its side files: the suffix is added to the whole temporary name. The
    // comparison fixes the order as well.
    QCOMPARE(
        PendingFile::companions(QStringLiteral("/p/.a.db.kelvarro-part")),
        (QStringList{"/p/.a.db.kelvarro-part-journal", "/p/.a.db.kelvarro-part-wal", "/p/.a.db.kelvarro-part-shm"}));
}

void TestUserFile::longNameFits()
{
    const QString folder = newFolder();
    // The name has 240 + 4 = 244 bytes and is valid itself, but the dot in front and the 14 bytes
    // of ".kelvarro-part" would make it 259, over the 255 that common file systems allow. The
    // temporary name therefore has to be shortened.
    const QString target = folder + QLatin1Char('/') + QString(240, QLatin1Char('x')) + QStringLiteral(".csv");
    const QString other = folder + QLatin1Char('/') + QString(240, QLatin1Char('x')) + QStringLiteral(".pdf");
    const QString temporary = PendingFile::temporaryPath(target);
    QVERIFY(QFileInfo(temporary).fileName().toUtf8().size() <= 255);
    // The same target must give the same name each time, or a later write could not find what a
    // killed one left.
    QCOMPARE(PendingFile::temporaryPath(target), temporary);
    // The two targets differ only in their last three letters. A name that was merely cut off
    // would be the same for both, and their writes would collide.
    QVERIFY(PendingFile::temporaryPath(other) != temporary);
    PendingFile pending(target);
    QVERIFY(pending.begin());
    writeFile(pending.path(), "long");
    QVERIFY(pending.commit());
    QCOMPARE(kvFileBytes(target), QByteArray("long"));
    QCOMPARE(kvFolderEntries(folder), QStringList{QFileInfo(target).fileName()});
}

void TestUserFile::committedFileTakesTheName()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/report.pdf");
    writeFile(target, "old");
    PendingFile pending(target);
    QVERIFY(pending.begin());
    QCOMPARE(pending.path(), folder + QStringLiteral("/.report.pdf.kelvarro-part"));
    // The path is in the list as soon as begin() returns, before any content is written, so a kill
    // at any later point leaves a record of it.
    QCOMPARE(unfinished(), QStringList{pending.path()});
    writeFile(pending.path(), "new and whole");
    // Until it is put in place the old file is what the name holds.
    QCOMPARE(kvFileBytes(target), QByteArray("old"));
    QVERIFY(pending.commit());
    QCOMPARE(kvFileBytes(target), QByteArray("new and whole"));
    QCOMPARE(kvFolderEntries(folder), QStringList{"report.pdf"});
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::replacedFileKeepsItsPermissions()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/shared.csv");
    writeFile(target, "old");
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));
    // Read back and not taken from the value set above, as Qt may add the flags of the current
    // user to those of the owner.
    const QFile::Permissions before = QFileInfo(target).permissions();
    PendingFile pending(target);
    QVERIFY(pending.begin());
    writeFile(pending.path(), "new");
    QVERIFY(pending.commit());
    QCOMPARE(QFileInfo(target).permissions(), before);
    // Makes sure the case means something: a new file is often readable by others, so keeping this
    // bit off shows that the permissions were carried over.
    QVERIFY(!(before & QFile::ReadOther));
    QCOMPARE(kvFileBytes(target), QByteArray("new"));
}

void TestUserFile::linkedFileIsReplaced()
{
    const QString folder = newFolder();
    QDir().mkpath(folder + QStringLiteral("/real"));
    const QString file = folder + QStringLiteral("/real/export.csv");
    const QString link = folder + QStringLiteral("/export.csv");
    writeFile(file, "old");
    QVERIFY(QFile::link(file, link));
    PendingFile pending(link);
    QVERIFY(pending.begin());
    writeFile(pending.path(), "new");
    QVERIFY(pending.commit());
    // A rename onto the link's own path would turn it into a plain file and leave the old content
    // in real/export.csv. The write has to go through to the file the link names.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(kvFileBytes(file), QByteArray("new"));
    QCOMPARE(kvFolderEntries(folder + QStringLiteral("/real")), QStringList{"export.csv"});
}

void TestUserFile::discardedWriteLeavesNothing()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/plan.db");
    writeFile(target, "old plan");
    {
        // The inner block ends without commit(), so the destructor does the cleaning up before the
        // checks below.
        PendingFile pending(target);
        QVERIFY(pending.begin());
        writeFile(pending.path(), "half");
        // Made by the test, not by PendingFile: discarding has to remove the side files a database
        // may have left, not only the temporary file.
        writeFile(pending.path() + QStringLiteral("-journal"), "journal");
    }
    QCOMPARE(kvFileBytes(target), QByteArray("old plan"));
    QCOMPARE(kvFolderEntries(folder), QStringList{"plan.db"});
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::failedPlacingKeepsTheTarget()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/late.csv");
    PendingFile pending(target);
    QVERIFY(pending.begin());
    writeFile(pending.path(), "new");
    // Something else takes the name meanwhile: the rename fails and nothing of ours stays.
    QVERIFY(QDir().mkpath(target));
    QVERIFY(!pending.commit());
    QVERIFY(QFileInfo(target).isDir());
    // The one entry is the folder made above. The pending object still exists here, so commit()
    // itself has cleaned up after the failed rename, not the destructor.
    QCOMPARE(kvFolderEntries(folder), QStringList{"late.csv"});
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::targetThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a missing folder") << "missing";
    QTest::newRow("a folder under the temporary name") << "temporary";
}

void TestUserFile::targetThatIsNoFile()
{
    QFETCH(QString, kind);
    const QString folder = newFolder();
    QString target = folder + QStringLiteral("/out.csv");
    // Stays empty for the missing folder: begin() must not create "no/such" on the way to failing.
    QStringList entries;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
        entries = QStringList{"out.csv"};
    } else if (kind == QLatin1String("missing")) {
        target = folder + QStringLiteral("/no/such/out.csv");
    } else {
        // Not made by this program: never removed.
        QVERIFY(QDir().mkpath(PendingFile::temporaryPath(target)));
        entries = QStringList{".out.csv.kelvarro-part"};
    }
    PendingFile pending(target);
    QVERIFY(!pending.begin());
    // A refused begin() leaves no path to write to, and a commit() after it fails without touching
    // anything.
    QVERIFY(pending.path().isEmpty());
    QVERIFY(!pending.commit());
    QCOMPARE(kvFolderEntries(folder), entries);
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::leftoverOfKilledWriteIsRemovedByTheNext()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/copy.db");
    writeFile(target, "old copy");
    const QByteArray half(256 * 1024, 'h');
    QVERIFY(kvKilledWhileWriting(64 * 1024, [&] {
        PendingFile pending(target);
        if (pending.begin()) {
            // Written before the large file, whose write is not meant to finish; in the other
            // order the journal would never be made.
            writeFile(pending.path() + QStringLiteral("-journal"), "journal");
            writeFile(pending.path(), half);
        }
    }));
    QCOMPARE(kvFileBytes(target), QByteArray("old copy"));
    // Both files are still there, so no destructor ran, unlike in a discarded write.
    QCOMPARE(kvFolderEntries(folder),
             (QStringList{".copy.db.kelvarro-part", ".copy.db.kelvarro-part-journal", "copy.db"}));

    PendingFile next(target);
    QVERIFY(next.begin());
    // The journal is gone, while the temporary name is still listed because begin() makes the file
    // anew. Its size of 0 below shows that none of the old bytes are kept.
    QCOMPARE(kvFolderEntries(folder), (QStringList{".copy.db.kelvarro-part", "copy.db"}));
    QCOMPARE(QFileInfo(next.path()).size(), qint64(0));
    writeFile(next.path(), "new copy");
    QVERIFY(next.commit());
    QCOMPARE(kvFolderEntries(folder), QStringList{"copy.db"});
    QCOMPARE(kvFileBytes(target), QByteArray("new copy"));
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::leftoverOfKilledWriteIsRemovedAtStart()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/year.pdf");
    QVERIFY(kvKilledWhileWriting(64 * 1024, [&] {
        PendingFile pending(target);
        if (pending.begin())
            writeFile(pending.path(), QByteArray(256 * 1024, 'p'));
    }));
    QCOMPARE(kvFolderEntries(folder), QStringList{".year.pdf.kelvarro-part"});
    // The entry outlived the killed write, which is what lets a later start find the file without
    // knowing its target.
    QCOMPARE(unfinished(), QStringList{PendingFile::temporaryPath(target)});
    PendingFile::removeUnfinished();
    // The half-written file is removed and not put in place: year.pdf never existed, and it
    // doesn't appear now.
    QCOMPARE(kvFolderEntries(folder), QStringList());
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::similarNamesAreLeftAlone()
{
    const QString folder = newFolder();
    // Each name misses the temporary name of staff.csv by a little: a second dot, no file name,
    // another target, something after the suffix, another suffix, or no dot in front.
    const QStringList lookAlike{"..staff.csv.kelvarro-part", ".kelvarro-part",
                                ".other.csv.kelvarro-part",  ".staff.csv.kelvarro-part.bak",
                                ".staff.csv.part0",          ".staff.csv.part0-journal",
                                "staff.csv.kelvarro-part",   "staff.csv.kelvarro-part-journal"};
    for (const QString &name : lookAlike)
        writeFile(folder + QLatin1Char('/') + name, name.toUtf8());
    // These two are not in the stored list, so begin() has to find them by their exact names
    // alone.
    writeFile(folder + QStringLiteral("/.staff.csv.kelvarro-part"), "left by a kill");
    writeFile(folder + QStringLiteral("/.staff.csv.kelvarro-part-wal"), "left by a kill");

    PendingFile pending(folder + QStringLiteral("/staff.csv"));
    QVERIFY(pending.begin());
    writeFile(pending.path(), "export");
    QVERIFY(pending.commit());
    QStringList expected = lookAlike;
    expected.append(QStringLiteral("staff.csv"));
    // The listing is compared in order, so the added name has to be sorted in.
    expected.sort();
    QCOMPARE(kvFolderEntries(folder), expected);

    // A list in config.ini that names files of other forms removes none of them, the export either.
    QStringList listed;
    // The names with two dots and of other.csv are left out on purpose: they have the true form,
    // for the targets .staff.csv and other.csv, and a listed path of that form is removed.
    for (const char *name :
         {"staff.csv.kelvarro-part", ".staff.csv.kelvarro-part.bak", ".staff.csv.part0", ".kelvarro-part", "staff.csv"})
        listed.append(folder + QLatin1Char('/') + QLatin1String(name));
    writeSetting(SettingKeys::UnfinishedFiles, listed);
    PendingFile::removeUnfinished();
    QCOMPARE(kvFolderEntries(folder), expected);
    for (const QString &name : lookAlike)
        QCOMPARE(kvFileBytes(folder + QLatin1Char('/') + name), name.toUtf8());
    QCOMPARE(kvFileBytes(folder + QStringLiteral("/staff.csv")), QByteArray("export"));
    // The entries that were not acted on are dropped from the list as well, so they don't come
    // back at each start.
    QVERIFY(unfinished().isEmpty());
}

void TestUserFile::runningWriteKeepsItsFile()
{
    const QString folder = newFolder();
    const QString target = folder + QStringLiteral("/busy.csv");
    PendingFile running(target);
    QVERIFY(running.begin());
    writeFile(running.path(), "still being written");

    // A second write to the same name, and a start of the program meanwhile, leave it alone.
    PendingFile second(target);
    // Both would use the same temporary file, so the second is refused while the first is under
    // way; otherwise it would empty the file being written.
    QVERIFY(!second.begin());
    PendingFile::removeUnfinished();
    QCOMPARE(kvFolderEntries(folder), QStringList{".busy.csv.kelvarro-part"});
    // The entry stays along with the file, so the write is still on record should it be killed
    // later.
    QCOMPARE(unfinished(), QStringList{running.path()});

    QVERIFY(running.commit());
    QCOMPARE(kvFileBytes(target), QByteArray("still being written"));
    QCOMPARE(kvFolderEntries(folder), QStringList{"busy.csv"});
    QVERIFY(unfinished().isEmpty());
}

QTEST_MAIN(TestUserFile)
#include "tst_userfile.moc"
