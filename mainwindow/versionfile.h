#pragma once

#include <QByteArray>
#include <QString>

// The version file of the maker's host: a head "[" + dotted version + "]" within its
// first 10 characters, notes after it, and on its last line the signature of the
// release:
//
//     [3.1.2]
//     notes ...
//     Signature: <Base64 of a 64-byte Ed25519 signature>
//
// The signed message is the file without its signature line (every byte before that
// line, the line break ending the notes included) followed by the 64-byte SHA-512
// digest of the update program. A signature thus binds the version it was made for to
// the program, so a signed old program cannot be served as a new version.
// scripts/sign-release.sh writes such a file.
class VersionFile
{
public:
    VersionFile() = default;
    explicit VersionFile(const QByteArray &bytes);

    // The version in the head of a text, per the head rule: the first 10 characters
    // trimmed, cut after the first "]", must begin with "[" and end with "]".
    // False when there is no valid head.
    static bool headVersion(const QString &text, QString *version);
    // The head of the first 10 bytes of a reply, as the start-up check reads it.
    static bool headVersion(const QByteArray &reply, QString *version);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    // What the dialog shows: the text up to its first NUL byte, without the signature line.
    QString text() const;
    bool version(QString *version) const { return headVersion(text(), version); }
    // The bytes the signature covers, ahead of the program's digest.
    QByteArray signedPart() const { return m_signed; }
    // The decoded signature; empty when the file has none or it is not 64 bytes of Base64.
    QByteArray signature() const { return m_signature; }

    // Whether the program file carries this file's signature under the public key
    // (Base64 of the 32-byte Ed25519 key, the "update public key" setting).
    bool verifies(const QString &programPath, const QString &publicKeyBase64) const;

private:
    QByteArray m_bytes;
    QByteArray m_signed;
    QByteArray m_signature;
};

// "%d.%d.%d" of (year - 2010, month, day) of the local last-modified date of the running
// program file, taken by its full path.
QString programVersion();
QString programVersionOf(const QString &programFile);
// isNewerVersion(version, programVersion()); never when the program file's date cannot be read.
bool isNewerThanProgram(const QString &version);
// Tests point programVersion() at a file of their own; an empty path restores the running program.
void setProgramFile(const QString &path);
