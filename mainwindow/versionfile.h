#pragma once

#include <QByteArray>
#include <QString>

// The version file of the maker's host: a head "[" + dotted version + "]" within its
// first 10 characters, notes after it, and on its last two lines the digest of the
// update program and the signature of the release:
//
//     [3.1.2]
//     notes ...
//     SHA-512: <128 hex digits of the update program's SHA-512 digest>
//     Signature: <Base64 of a 64-byte Ed25519 signature>
//
// The signature covers every byte before the signature line, the digest line included.
// So the file is trusted before anything is downloaded, and it names the one program
// that may be started for it: a signed old release cannot pass as a new one, nor can
// a program other than the one the maker signed. scripts/sign-release.sh writes it.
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
    // What the dialog shows: the text up to its first NUL byte, without the digest and
    // signature lines.
    QString text() const;
    bool version(QString *version) const { return headVersion(text(), version); }
    // The bytes the signature covers: the notes and the digest line.
    QByteArray signedPart() const { return m_signed; }
    // The decoded signature; empty when the file has no digest line before its signature
    // line, or the signature is not 64 bytes of Base64.
    QByteArray signature() const { return m_signature; }
    // The 64-byte SHA-512 digest the file names for the update program; empty without one.
    QByteArray programDigest() const { return m_digest; }

    // Whether the maker signed this file: its signature verifies under the public key
    // (Base64 of the 32-byte Ed25519 key, the "update public key" setting).
    bool isSignedBy(const QString &publicKeyBase64) const;
    // Whether the file at programPath has the digest this file names.
    bool matchesProgram(const QString &programPath) const;
    // Both: the file is signed and the program is the one it names.
    bool verifies(const QString &programPath, const QString &publicKeyBase64) const
    {
        return isSignedBy(publicKeyBase64) && matchesProgram(programPath);
    }

    // The 32-byte public key a setting's Base64 text holds; empty when it holds none.
    static QByteArray decodePublicKey(const QString &publicKeyBase64);

private:
    QByteArray m_bytes;
    QByteArray m_shown;
    QByteArray m_signed;
    QByteArray m_signature;
    QByteArray m_digest;
};

// "%d.%d.%d" of (year - 2010, month, day) of the local last-modified date of the running
// program file, taken by its full path.
QString programVersion();
QString programVersionOf(const QString &programFile);
// isNewerVersion(version, programVersion()); never when the program file's date cannot be read.
bool isNewerThanProgram(const QString &version);
// Tests point programVersion() at a file of their own; an empty path restores the running program.
void setProgramFile(const QString &path);
