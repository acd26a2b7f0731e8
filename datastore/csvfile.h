#pragma once

#include "datastore/infomap.h"
#include "datastore/progress.h"

// Comma-separated exchange file: header of key names, CR LF line ends.
// Plain fields are raw texts. A value holding ",", a line break (CR or LF), or
// starting with a double quote is written in double quotes with inner quotes
// doubled, so such values round-trip; files without quoted fields read exactly
// as before. Encoding: QStringConverter::System; a file that starts with a
// byte-order mark is read in the encoding it names, without the mark.
// The file is read piece by piece, so reading needs memory for the records, not
// for the whole file; progress is told of the bytes read.
bool readCsvFile(InfoList &list, const QStringList &keys, const QString &path,
                 const ProgressFunction &progress = ProgressFunction());
// False when the file could not be written whole; the file that was there is then left as it was.
// progress is told of the records written.
bool writeCsvFile(const InfoList &list, const QStringList &keys, const QString &path,
                  const ProgressFunction &progress = ProgressFunction());

// The exchange file columns of each kind (the record tables' csvColumns).
namespace SettingsCsvColumns {
QStringList groups();             // name, abbreviation, note
QStringList employees();          // fname, lname, id, groupname, phonenum, note
QStringList shifts();             // name, abbreviation, starttm, endtm
QStringList permanentSchedules(); // groupname, shiftname, daystaffnum
QStringList holidays();           // name, date, days, repeat, valid
QStringList vacations();          // staffids, date, days, valid, note
QStringList locks();              // staffids, date, valid, note
} // namespace SettingsCsvColumns
