/*
 * Splits a version file into shown text, signed bytes, signature and digest once, in the
 * constructor; the checks afterwards read only those stored parts. A part that is malformed stays
 * empty, which makes the check relying on it fail. One check verifies the signature over the
 * signed bytes, another hashes a program file and compares it with the digest. The free functions
 * derive the program's own version from its file date, through a path that can be overridden for
 * the process.
 */
#include "mainwindow/versionfile.h"

#include "datastore/lookups.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sodium.h>

namespace {
const QByteArray signatureMarker = QByteArrayLiteral("Signature:");
const QByteArray digestMarker = QByteArrayLiteral("SHA-512:");

// Notes are written in UTF-8 today; an older file in a single-byte code page still reads.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool isLineSpace(char c)
{
    return c == '\n' || c == '\r' || c == ' ' || c == '\t';
}

QString &programFileOverride()
{
    // Returned by reference, so what setProgramFile() assigns is what the next programVersion()
    // reads.
    static QString path;
    return path;
}
} // namespace

VersionFile::VersionFile(const QByteArray &bytes)
    : m_bytes(bytes)
    , m_shown(bytes)
    , m_signed(bytes)
{
    // Trailing blank lines are skipped, so the signature line is found whether or not the file
    // ends in a line break.
    qsizetype end = bytes.size();
    while (end > 0 && isLineSpace(bytes.at(end - 1)))
        --end;
    // With no line break found, lastIndexOf() gives -1 and the line starts at 0.
    const qsizetype lineStart = end > 0 ? bytes.lastIndexOf('\n', end - 1) + 1 : 0;
    const QByteArray lastLine = bytes.mid(lineStart, end - lineStart);
    if (!lastLine.startsWith(signatureMarker))
        return;
    // The line break before the signature line stays in the signed bytes; dropping it would make
    // verification fail.
    m_signed = bytes.left(lineStart);
    m_shown = m_signed;

    // The digest line is the one right before the signature line.
    qsizetype digestEnd = lineStart - 1; // its line break
    if (digestEnd > 0 && bytes.at(digestEnd - 1) == '\r')
        --digestEnd;
    // The guard matters: at digestEnd 0 the search would start from -1, which Qt takes as the last
    // byte.
    const qsizetype digestStart = digestEnd > 0 ? bytes.lastIndexOf('\n', digestEnd - 1) + 1 : 0;
    const QByteArray digestLine = digestEnd > 0 ? bytes.mid(digestStart, digestEnd - digestStart) : QByteArray();
    if (!digestLine.startsWith(digestMarker))
        return;
    m_shown = bytes.left(digestStart);
    const QByteArray hex = digestLine.mid(digestMarker.size()).trimmed();
    const QByteArray digest = QByteArray::fromHex(hex);
    // fromHex() skips characters that are not hex digits, so encoding the result again and
    // comparing it proves that the text held nothing else.
    if (hex.size() != 2 * crypto_hash_sha512_BYTES || digest.size() != crypto_hash_sha512_BYTES
        || digest.toHex() != hex.toLower())
        return;
    const QByteArray encoded = lastLine.mid(signatureMarker.size()).trimmed();
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Signature and digest are set together or not at all.
    if (decoded && decoded.decoded.size() == crypto_sign_BYTES) {
        m_signature = decoded.decoded;
        m_digest = digest;
    }
}

bool VersionFile::headVersion(const QString &text, QString *version)
{
    // "[3.1.2]\r\nnotes" is cut to "[3.1.2]\r\nn"; the bracket at index 6 then leaves "[3.1.2]",
    // giving "3.1.2".
    QString head = text.left(10).trimmed();
    const qsizetype close = head.indexOf(QLatin1Char(']'));
    if (close >= 0)
        head.truncate(close + 1);
    if (head.size() < 2 || !head.startsWith(QLatin1Char('[')) || !head.endsWith(QLatin1Char(']')))
        return false;
    if (version)
        *version = head.mid(1, head.size() - 2);
    return true;
}

bool VersionFile::headVersion(const QByteArray &reply, QString *version)
{
    // Latin-1 maps each byte to one character, so a multi-byte sequence cut at the tenth byte does
    // no harm.
    return headVersion(QString::fromLatin1(reply.left(10)), version);
}

QString VersionFile::text() const
{
    // Bytes from the NUL on are hidden here but remain in m_signed.
    const qsizetype nul = m_shown.indexOf('\0');
    return decodeText(nul >= 0 ? m_shown.left(nul) : m_shown);
}

QByteArray VersionFile::decodePublicKey(const QString &publicKeyBase64)
{
    const auto key = QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    return key && key.decoded.size() == crypto_sign_PUBLICKEYBYTES ? key.decoded : QByteArray();
}

bool VersionFile::isSignedBy(const QString &publicKeyBase64) const
{
    // sodium_init() may be called repeatedly; only a negative result means failure.
    if (sodium_init() < 0 || m_signature.size() != crypto_sign_BYTES || m_digest.isEmpty())
        return false;
    const QByteArray key = decodePublicKey(publicKeyBase64);
    if (key.isEmpty())
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(m_signature.constData()),
                                       reinterpret_cast<const unsigned char *>(m_signed.constData()),
                                       static_cast<unsigned long long>(m_signed.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData()))
           == 0;
}

bool VersionFile::matchesProgram(const QString &programPath) const
{
    // The size check also guards the fixed-length comparison at the end.
    if (sodium_init() < 0 || m_digest.size() != crypto_hash_sha512_BYTES)
        return false;
    QFile program(programPath);
    if (!program.open(QIODevice::ReadOnly))
        return false;
    crypto_hash_sha512_state state;
    crypto_hash_sha512_init(&state);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = program.read(chunk.data(), chunk.size());
        // A read error must not pass for the end of the file, or a partial hash would be compared.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        crypto_hash_sha512_update(&state, reinterpret_cast<const unsigned char *>(chunk.constData()),
                                  static_cast<unsigned long long>(n));
    }
    unsigned char digest[crypto_hash_sha512_BYTES];
    crypto_hash_sha512_final(&state, digest);
    return sodium_memcmp(digest, m_digest.constData(), sizeof digest) == 0;
}

QString programVersionOf(const QString &programFile)
{
    // A missing file has no valid modification date and so yields an empty version.
    const QDate date = QFileInfo(programFile).lastModified().date();
    if (!date.isValid())
        return QString();
    // Numbers are not zero-padded: 2 January 2013 gives "3.1.2".
    return QStringLiteral("%1.%2.%3").arg(date.year() - 2010).arg(date.month()).arg(date.day());
}

QString programVersion()
{
    const QString &path = programFileOverride();
    // By its full path: argument 0 may be a bare name looked up on PATH, which names no file here.
    return programVersionOf(path.isEmpty() ? QCoreApplication::applicationFilePath() : path);
}

bool isNewerThanProgram(const QString &version)
{
    const QString current = programVersion();
    return !current.isEmpty() && isNewerVersion(version, current);
}

void setProgramFile(const QString &path)
{
    programFileOverride() = path;
}
