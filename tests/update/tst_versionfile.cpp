/*
 * Checks the version file's format and signature without a window or a network: which head counts,
 * which text is shown, and when file, program and key belong together. The data functions mostly
 * start from a file signed with m_key and spoil one thing, so that a refusal points to one rule.
 * The program's own version is tested through setProgramFile(), whose setting outlasts a test and
 * is therefore put back to an empty path. The last tests run the release script through bash and
 * hand its output to the same VersionFile calls, so that script and program keep to one format.
 */
#include "datastore/lookups.h"
#include "mainwindow/versionfile.h"
#include "tests/testsupport.h"
#include "tests/update/updatefixture.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace UpdateFixture;

// The version file's head, the program's own version and the release signature.
class TestVersionFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made anew for each run. Its public half is passed to verifies() and isSignedBy() directly,
    // so these tests need no settings.
    ReleaseKey m_key;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // Tests and rows reuse the same names, so the old content must go first or a shorter file
        // would keep its tail. A short write ends the whole run, since later results would mean
        // nothing.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        kvInitTestEnvironment();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
        QVERIFY(m_dir.isValid());
    }

    // The closing bracket must lie within the first ten characters of the file, and blanks before
    // the head count towards those ten. After the blanks the first character must be the opening
    // bracket.
    void head_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("version");
        QTest::newRow("head, line break, notes") << QByteArray("[3.1.2]\nnotes") << true << "3.1.2";
        // Two spaces and seven characters of head put the bracket at the ninth place, still within
        // ten.
        QTest::newRow("two spaces before") << QByteArray("  [3.1.2]\nnotes") << true << "3.1.2";
        QTest::newRow("tab and line break before") << QByteArray("\t\n[3.1.2]") << true << "3.1.2";
        // One bracket, eight characters of version and the closing bracket make exactly ten, the
        // longest head accepted.
        QTest::newRow("head fills ten characters") << QByteArray("[3.10.200]notes") << true << "3.10.200";
        QTest::newRow("] is the eleventh character") << QByteArray("[3.10.2000]") << false << "";
        // The same head as above, but four spaces push its bracket to the eleventh place.
        QTest::newRow("] beyond ten after spaces") << QByteArray("    [3.1.2]") << false << "";
        QTest::newRow("trimmed start is not [") << QByteArray("v[3.1.2]") << false << "";
        QTest::newRow("no ]") << QByteArray("[3.1.2\nnotes") << false << "";
        // The first closing bracket ends the version; the second one is ordinary text.
        QTest::newRow("cut after the first ]") << QByteArray("[3.1]x]") << true << "3.1";
        QTest::newRow("empty") << QByteArray() << false << "";
        QTest::newRow("html error page") << QByteArray("<html><body>404</body></html>") << false << "";
    }

    void head()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, valid);
        QFETCH(QString, version);
        QString found;
        // The version is compared only for valid heads, so the empty strings in the refused rows
        // say nothing about what is left in found.
        QCOMPARE(VersionFile::headVersion(reply, &found), valid);
        if (valid)
            QCOMPARE(found, version);
        // The dialog reads the head from the shown text: the same rule.
        QString fromText;
        QCOMPARE(VersionFile(reply).version(&fromText), valid);
        if (valid)
            QCOMPARE(fromText, version);
    }

    // Rows with isSigned false cover two cases: lines that stay visible as notes, and signature
    // lines that are hidden although no usable signature comes out of them.
    void shownText_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("isSigned");
        QTest::newRow("no signature") << QByteArray("[3.1.2]\nnotes\n") << "[3.1.2]\nnotes\n" << false;
        // The notes go in without a final line break and are shown with one, because the digest
        // line has to start on a line of its own.
        QTest::newRow("signature line hidden") << m_key.versionFile("[3.1.2]\nnotes", "program") << "[3.1.2]\nnotes\n"
                                               << true;
        // The signature is 64 filler bytes. Only the layout matters here, as text() and
        // signature() check no key. The notes keep their CR LF.
        QTest::newRow("signature line with CR LF and blank lines after") << QByteArray(
            "[3.1.2]\r\nnotes\r\nSHA-512: " + QByteArray(128, 'a') + "\r\nSignature: " + QByteArray(64, 'x').toBase64()
            + "\r\n\r\n") << "[3.1.2]\r\nnotes\r\n" << true;
        // Text follows the digest line instead of a signature, so the line belongs to the notes
        // and stays visible.
        QTest::newRow("digest line without a signature after it")
            << QByteArray("[3.1.2]\nSHA-512: " + QByteArray(128, 'a') + "\nmore")
            << "[3.1.2]\nSHA-512: " + QString(128, QLatin1Char('a')) + "\nmore" << false;
        // The signature line is hidden, yet signature() stays empty, because a signature counts
        // only together with a digest line.
        QTest::newRow("signature without a digest line")
            << QByteArray("[3.1.2]\nnotes\nSignature: " + QByteArray(64, 'x').toBase64() + "\n") << "[3.1.2]\nnotes\n"
            << false;
        // A SHA-512 digest has 128 hex digits and this one has 126. Both lines are hidden all the
        // same, and the file counts as unsigned.
        QTest::newRow("digest of the wrong length") << QByteArray(
            "[3.1.2]\nnotes\nSHA-512: " + QByteArray(126, 'a') + "\nSignature: " + QByteArray(64, 'x').toBase64()
            + "\n") << "[3.1.2]\nnotes\n" << false;
        // The length is given because a QByteArray built from the bare literal would already stop
        // at the NUL: eight bytes of head and line break, two letters, the NUL and two more make
        // 13.
        QTest::newRow("up to the first NUL") << QByteArray("[3.1.2]\nab\0cd", 13) << "[3.1.2]\nab" << false;
        QTest::newRow("UTF-8 notes") << QByteArray("[3.1.2]\nGr\xc3\xbc\xc3\x9f") << QString::fromUtf8("[3.1.2]\nGrüß")
                                     << false;
        // These bytes are not valid UTF-8, so the text must be read as Latin-1 and come out the
        // same as in the row above.
        QTest::newRow("Latin-1 notes") << QByteArray("[3.1.2]\nGr\xfc\xdf") << QString::fromUtf8("[3.1.2]\nGrüß")
                                       << false;
        // The word starts a line, but more text follows it, so it is no signature line and nothing
        // is cut.
        QTest::newRow("signature word inside the notes") << QByteArray("[3.1.2]\nSignature: of the director\nmore")
                                                         << "[3.1.2]\nSignature: of the director\nmore" << false;
        QTest::newRow("broken signature still hidden")
            << QByteArray("[3.1.2]\nnotes\nSignature: not base64!") << "[3.1.2]\nnotes\n"
            << false;
    }

    void shownText()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        QFETCH(bool, isSigned);
        const VersionFile version(file);
        QCOMPARE(version.text(), shown);
        // Either the full 64 bytes or nothing: a signature that cannot be used is reported as
        // empty.
        QCOMPARE(version.signature().size(), isSigned ? 64 : 0);
    }

    // The version is the year less 2010, then month and day without leading zeros: 1 September
    // 2012 gives 2.9.1, and a file from 2010 starts with 0.
    void programVersionFromFileDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("version");
        QTest::newRow("1 September 2012") << QDate(2012, 9, 1) << "2.9.1";
        QTest::newRow("31 December 2025") << QDate(2025, 12, 31) << "15.12.31";
        QTest::newRow("10 March 2010") << QDate(2010, 3, 10) << "0.3.10";
    }

    void programVersionFromFileDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, version);
        const QString path = m_dir.filePath(QStringLiteral("program"));
        QVERIFY(makeProgramFile(path, date));
        // Asked once with the path and once through the program file set below; both ways must
        // agree.
        QCOMPARE(programVersionOf(path), version);
        setProgramFile(path);
        QCOMPARE(programVersion(), version);
        // An empty path brings back the running program's own file, which
        // programVersionIsTheRunningFile() relies on.
        setProgramFile(QString());
    }

    void programVersionIsTheRunningFile()
    {
        // Started by a bare name, argument 0 names no file: the version still comes from the binary.
        const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
        // Works the version out from the test binary's own date in local time, by the same rule as
        // above.
        QCOMPARE(programVersion(),
                 QStringLiteral("%1.%2.%3").arg(built.year() - 2010).arg(built.month()).arg(built.day()));
        // An equal version is not newer, so a program is not offered itself.
        QVERIFY(!isNewerThanProgram(programVersion()));
        // Without a readable program file nothing is offered, rather than everything.
        setProgramFile(m_dir.filePath(QStringLiteral("missing")));
        // An unreadable file gives an empty version, and isNewerThanProgram() must then refuse
        // even 99.1.1.
        QCOMPARE(programVersion(), QString());
        QVERIFY(!isNewerThanProgram(QStringLiteral("99.1.1")));
        setProgramFile(QString());
    }

    // The signature covers the shown text and the digest line, and the digest covers the program.
    // Each row breaks one of these links or the signature itself.
    void signature_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<bool>("verifies");
        const QByteArray program = programBytes(20000);
        const QByteArray good = m_key.versionFile("[3.1.2]\nnotes", program);
        QTest::newRow("good") << good << program << true;
        QByteArray flipped = program;
        // Flips the lowest bit of one byte. The size stays at 20000, so only the digest can tell
        // the two programs apart.
        flipped[15000] = char(flipped.at(15000) ^ 1);
        QTest::newRow("program changed by one bit") << good << flipped << false;
        QTest::newRow("program cut short") << good << program.left(19999) << false;
        QByteArray otherVersion = good;
        otherVersion.replace("[3.1.2]", "[3.1.3]");
        QTest::newRow("signature of another version") << otherVersion << program << false;
        QByteArray notesChanged = good;
        notesChanged.replace("notes", "Notes");
        QTest::newRow("notes changed") << notesChanged << program << false;
        // The file is signed correctly, but for a program of the same size with other content.
        QTest::newRow("signature of another program")
            << m_key.versionFile("[3.1.2]\nnotes", programBytes(20000, 'x')) << program << false;
        QTest::newRow("no signature") << QByteArray("[3.1.2]\nnotes\n") << program << false;
        QTest::newRow("signature of zeros")
            << QByteArray("[3.1.2]\nnotes\nSignature: " + QByteArray(64, '\0').toBase64() + "\n") << program << false;
        // Exactly the bytes a good signature covers: the notes with their final line break, then
        // the digest line.
        const QByteArray signedText = "[3.1.2]\nnotes\n" + ReleaseKey::digestLine(program);
        // A genuine signature without its last byte, 63 instead of 64.
        QTest::newRow("signature too short")
            << QByteArray(signedText + "Signature: " + m_key.signature(signedText).left(63).toBase64() + "\n")
            << program << false;
        // A genuine signature by the right key, but over the notes only. Accepting it would leave
        // the digest line open to change.
        QTest::newRow("signature over the notes alone")
            << QByteArray(signedText + "Signature: " + m_key.signature("[3.1.2]\nnotes\n").toBase64() + "\n") << program
            << false;
        // Here the digest does match the program on disk, so comparing the two would succeed. The
        // signature over the digest line is what refuses the file.
        QByteArray digestChanged = good;
        digestChanged.replace(ReleaseKey::digestLine(program), ReleaseKey::digestLine(flipped));
        QTest::newRow("digest line changed to the program served") << digestChanged << flipped << false;
        ReleaseKey other;
        QTest::newRow("signed with another key") << other.versionFile("[3.1.2]\nnotes", program) << program << false;
    }

    void signature()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, program);
        QFETCH(bool, verifies);
        // verifies() reads the program from disk, so each row writes its bytes to the same path
        // first.
        const QString path = writeFile(QStringLiteral("kvrupdate.exe"), program);
        QCOMPARE(VersionFile(file).verifies(path, m_key.publicKeyBase64()), verifies);
    }

    // The first three values are no usable keys. The last is a proper key, only not the one that
    // signed.
    void publicKeySetting_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("not Base64") << QStringLiteral("not a key!");
        QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, 'a').toBase64());
        QTest::newRow("another key") << ReleaseKey().publicKeyBase64();
    }

    void publicKeySetting()
    {
        QFETCH(QString, key);
        const QByteArray program = programBytes(20000);
        const QString path = writeFile(QStringLiteral("kvrupdate.exe"), program);
        const VersionFile file(m_key.versionFile("[3.1.2]\nnotes", program));
        // Shows first that file and program are good, so the refusal in the next line can only
        // come from the key.
        QVERIFY(file.verifies(path, m_key.publicKeyBase64()));
        QVERIFY(!file.verifies(path, key));
        // A missing program file verifies nothing.
        QVERIFY(!file.verifies(m_dir.filePath(QStringLiteral("missing")), m_key.publicKeyBase64()));
    }

    void releaseScriptSignsWhatTheProgramChecks()
    {
        // The script cannot make keys or sign without openssl, so the test is skipped, not failed,
        // where it is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl is not installed");
        const QString script = kvTestSourceDir() + QStringLiteral("/../scripts/sign-release.sh");
        const QString keyFile = m_dir.filePath(QStringLiteral("release.pem"));
        QFile::remove(keyFile);
        // Gives the script's exit code, or -1 if it does not start or takes longer than 30
        // seconds. The output is trimmed, so a printed key can be compared and passed on without
        // its line break.
        auto run = [&script](const QStringList &arguments, QByteArray *out) {
            QProcess process;
            process.start(QStringLiteral("bash"), QStringList{script} + arguments);
            if (!process.waitForFinished(30000))
                return -1;
            if (out)
                *out = process.readAllStandardOutput().trimmed();
            return process.exitCode();
        };
        QByteArray publicKey;
        QCOMPARE(run({QStringLiteral("new-key"), keyFile}, &publicKey), 0);
        // The file holds the private key, so neither group nor others may read it; the masked
        // permissions must come out empty.
        QCOMPARE(QFile::permissions(keyFile) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QByteArray again;
        // The public key must be obtainable from the key file again, and match what new-key
        // printed.
        QCOMPARE(run({QStringLiteral("public-key"), keyFile}, &again), 0);
        QCOMPARE(again, publicKey);
        QCOMPARE(run({QStringLiteral("new-key"), keyFile}, nullptr), 1); // an existing key is kept

        const QByteArray program = programBytes(30000);
        const QString programPath = writeFile(QStringLiteral("kvrupdate.exe"), program);
        // Notes with CR LF and trailing blank lines, signed twice: re-signing replaces the line.
        const QString notes = writeFile(QStringLiteral("notes.txt"), "[3.1.2]\r\nFixes\r\n\r\n");
        // Signing changes the notes file in place, which is why the same path is signed again and
        // then read back.
        QCOMPARE(run({QStringLiteral("sign"), keyFile, notes, programPath}, nullptr), 0);
        QCOMPARE(run({QStringLiteral("sign"), keyFile, notes, programPath}, nullptr), 0);
        QFile signedFile(notes);
        QVERIFY(signedFile.open(QIODevice::ReadOnly));
        const VersionFile file(signedFile.readAll());
        // Of the two line ends after "Fixes" one is left: the blank line goes, the CR LF stays. A
        // signature line left over from the first signing would show up here.
        QCOMPARE(file.text(), QStringLiteral("[3.1.2]\r\nFixes\r\n"));
        QVERIFY(file.verifies(programPath, QString::fromLatin1(publicKey)));
        QVERIFY(!file.verifies(programPath, m_key.publicKeyBase64()));
        QVERIFY(file.isSignedBy(QString::fromLatin1(publicKey)));
        // programDigest() gives the 64 raw bytes and not the hex digits written in the file.
        QCOMPARE(file.programDigest(), QCryptographicHash::hash(program, QCryptographicHash::Sha512));
        // Puts other bytes of the same size at programPath, the path that was signed.
        writeFile(QStringLiteral("kvrupdate.exe"), programBytes(30000, 'z'));
        QVERIFY(!file.verifies(programPath, QString::fromLatin1(publicKey)));
        // The file stays signed: only the program no longer is the one it names.
        QVERIFY(file.isSignedBy(QString::fromLatin1(publicKey)));
    }

    // Notes whose head the program would not offer are not signed, and stay as they were.
    void releaseScriptRefusesWhatIsNeverOffered_data()
    {
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("head, notes") << QByteArray("[3.1.2]\nFixes") << 0;
        QTest::newRow("blanks before the head") << QByteArray("  [3.1.2]\nFixes") << 0;
        // The three bytes of the mark are not blanks, so trimming leaves them in front of the
        // bracket and the head would not be found.
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[3.1.2]\nFixes") << 1;
        QTest::newRow("text before [") << QByteArray("v[3.1.2]\nFixes") << 1;
        QTest::newRow("version not numbers") << QByteArray("[3.1.x]\nFixes") << 1;
        QTest::newRow("empty version") << QByteArray("[]\nFixes") << 1;
        // Eleven characters in all, one more than head_data() allows.
        QTest::newRow("] beyond the tenth character") << QByteArray("[3.10.2000]\nFixes") << 1;
        // The shown text ends at the first NUL, so the rest of such notes would never be seen. The
        // length is given to keep the bytes after the NUL: 8 + 2 + 1 + 3 = 14.
        QTest::newRow("a NUL byte in the notes") << QByteArray("[3.1.2]\nFi\0xes", 14) << 1;
    }

    void releaseScriptRefusesWhatIsNeverOffered()
    {
        QFETCH(QByteArray, notes);
        QFETCH(int, exitCode);
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl is not installed");
        const QString script = kvTestSourceDir() + QStringLiteral("/../scripts/sign-release.sh");
        const QString keyFile = m_dir.filePath(QStringLiteral("refusal.pem"));
        auto run = [&script](const QStringList &arguments, QByteArray *out) {
            QProcess process;
            process.start(QStringLiteral("bash"), QStringList{script} + arguments);
            if (!process.waitForFinished(30000))
                return -1;
            if (out)
                *out = process.readAllStandardOutput().trimmed();
            return process.exitCode();
        };
        QByteArray publicKey;
        // The rows share one key file in m_dir. The first creates it; later rows read its public
        // key, because new-key exits with 1 when the file exists.
        if (!QFile::exists(keyFile))
            QCOMPARE(run({QStringLiteral("new-key"), keyFile}, &publicKey), 0);
        else
            QCOMPARE(run({QStringLiteral("public-key"), keyFile}, &publicKey), 0);
        const QString programPath = writeFile(QStringLiteral("kvrupdate.exe"), programBytes(30000));
        const QString notesPath = writeFile(QStringLiteral("notes.txt"), notes);
        QCOMPARE(run({QStringLiteral("sign"), keyFile, notesPath, programPath}, nullptr), exitCode);
        QFile written(notesPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // A refusal must leave the notes byte for byte as they were, with no digest line added
        // halfway.
        if (exitCode != 0) {
            QCOMPARE(bytes, notes);
            return;
        }
        const VersionFile file(bytes);
        // An exit code of 0 is not enough: the program's own check must accept what the script
        // wrote.
        QVERIFY(file.verifies(programPath, QString::fromLatin1(publicKey)));
        QString version;
        QVERIFY(VersionFile::headVersion(bytes, &version)); // as the start-up check reads it
        QCOMPARE(version, QStringLiteral("3.1.2"));
        QVERIFY(file.version(&version)); // as the dialog reads it
        QCOMPARE(version, QStringLiteral("3.1.2"));
    }

    // The file is trusted before anything is downloaded: its signature needs no program.
    void signedBeforeAnyDownload()
    {
        // The program's bytes stay in memory and are never written to disk, as isSignedBy() takes
        // only a key.
        const QByteArray program = programBytes(20000);
        const VersionFile file(m_key.versionFile("[3.1.2]\nnotes", program));
        QVERIFY(file.isSignedBy(m_key.publicKeyBase64()));
        QVERIFY(!file.isSignedBy(ReleaseKey().publicKeyBase64()));
        // Comes from the signed file itself, so the digest to expect is known before there is a
        // program to compare it with.
        QCOMPARE(file.programDigest(), QCryptographicHash::hash(program, QCryptographicHash::Sha512));
        QCOMPARE(file.text(), QStringLiteral("[3.1.2]\nnotes\n"));
        // The same text without its two signature lines must fail even with the right key.
        QVERIFY(!VersionFile(QByteArray("[3.1.2]\nnotes\n")).isSignedBy(m_key.publicKeyBase64()));
    }
};

QTEST_MAIN(TestVersionFile)
#include "tst_versionfile.moc"
