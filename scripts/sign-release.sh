#!/usr/bin/env bash
# Signs a release of the update program for Kelvarro's update check.
#
#   sign-release.sh new-key SECRET.pem
#       makes an Ed25519 key pair (the file holds the secret key, mode 0600) and prints
#       the public key as Base64, the value of the "update public key" setting
#   sign-release.sh public-key SECRET.pem
#       prints that Base64 public key again
#   sign-release.sh sign SECRET.pem NOTES.txt PROGRAM [OUT]
#       writes the version file to publish as /softupdate/kvr/kvrversion.txt beside
#       PROGRAM as /softupdate/kvr/kvrupdate.exe (OUT, default NOTES.txt signed in place)
#
# NOTES.txt begins with the head "[" + version + "]" within its first 10 characters,
# for example "[3.1.2]", followed by the notes shown to the user; the version is
# numbers separated by dots. Notes whose head the program would not offer are refused:
# a byte-order mark, anything but blanks before "[", a version that is not numbers, a
# "]" beyond the tenth character, a NUL byte (the program shows the text only up to one).
#
# The version file is NOTES.txt (without the digest and signature lines it may already
# end with, and ending in a line break), then the line naming the SHA-512 digest of
# PROGRAM in hex, then the signature line over everything before it:
#
#     [3.1.2]
#     notes ...
#     SHA-512: <128 hex digits>
#     Signature: <Base64 of a 64-byte Ed25519 signature (RFC 8032)>
#
# The program checks the signature with libsodium against the "update public key"
# setting (the Base64 of the raw 32-byte public key) before it offers anything, and the
# downloaded program against the digest before it starts it. Re-sign whenever the notes
# or the program change. Keep SECRET.pem off the web host.
#
# config.ini of a user (top level, section [General]):
#     update%20host=updates.example.org
#     update%20port=80
#     update%20public%20key=<output of public-key>
set -euo pipefail

usage()
{
    sed -n '2,/^set -euo/{/^#/p}' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

public_key()
{
    # The DER form of an Ed25519 public key ends in the 32 raw key bytes.
    openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | base64 -w0
    echo
}

[ $# -ge 2 ] || usage
command=$1
key=$2

case "$command" in
new-key)
    [ ! -e "$key" ] || { echo "sign-release.sh: $key exists; not overwritten" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$key")
    public_key "$key"
    ;;
public-key)
    public_key "$key"
    ;;
sign)
    [ $# -ge 4 ] && [ $# -le 5 ] || usage
    notes=$3
    program=$4
    out=${5:-$notes}
    [ -f "$program" ] || { echo "sign-release.sh: no program file $program" >&2; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # Without trailing blank lines and an earlier digest and signature line; awk ends every line with "\n".
    awk '{ line[NR] = $0 }
         END {
             n = NR
             while (n > 0 && line[n] ~ /^[ \t\r]*$/) n--
             if (n > 0 && line[n] ~ /^Signature:/) {
                 n--
                 if (n > 0 && line[n] ~ /^SHA-512:/) n--
             }
             while (n > 0 && line[n] ~ /^[ \t\r]*$/) n--
             for (i = 1; i <= n; i++) print line[i]
         }' "$notes" >"$work/unsigned"
    refuse() { echo "sign-release.sh: $notes: $1; not signed" >&2; exit 1; }
    [ "$(head -c 3 "$work/unsigned" | od -An -tx1 | tr -d ' \n')" != efbbbf ] || refuse "it begins with a byte-order mark"
    [ "$(tr -d '\000' <"$work/unsigned" | wc -c)" -eq "$(wc -c <"$work/unsigned")" ] || refuse "it holds a NUL byte"
    # The program's head rule: the first 10 characters, blanks removed at both ends, cut
    # after the first "]", are "[" + version + "]".
    start=$(head -c 10 "$work/unsigned" | LC_ALL=C tr '\t\r\n' '   ')
    start=${start#"${start%%[! ]*}"}
    case "$start" in
    *']'*) start="${start%%]*}]" ;;
    esac
    LC_ALL=C grep -Eq '^\[[0-9]+(\.[0-9]+)*\]$' <<<"$start" ||
        refuse "no head \"[\" + version of numbers + \"]\" within its first 10 characters"
    {
        cat "$work/unsigned"
        printf 'SHA-512: %s\n' "$(openssl dgst -sha512 -r "$program" | cut -d' ' -f1)"
    } >"$work/message"
    openssl pkeyutl -sign -rawin -inkey "$key" -in "$work/message" -out "$work/signature"
    { cat "$work/message"; printf 'Signature: %s\n' "$(base64 -w0 "$work/signature")"; } >"$work/signed"
    mv "$work/signed" "$out"
    ;;
*)
    usage
    ;;
esac
