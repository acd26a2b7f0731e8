#pragma once

#include "datastore/infomap.h"
#include "datastore/progress.h"
#include "datastore/recordtables.h"

#include <QString>

class QWidget;
class WorkProgress;

// CSV import and export of the master data the settings dialog shows: groups,
// employees, shifts and permanent schedules from its tables, holidays,
// vacations and locks from its lists. A file holds the kind's exchange columns
// (RecordTable::csvColumns). An import only hands back records to show; they
// reach the database when the user saves that kind.
namespace RecordExchange {

enum class Outcome {
    Done,
    Cancelled,   // no file was chosen: nothing changes, nothing is said
    ReadFailed,  // "Import failed!"
    Empty,       // "The content is empty!": no record, or none with the kind's key column
    WriteFailed, // "Export failed!"
};

struct ImportResult
{
    Outcome outcome = Outcome::Cancelled;
    InfoList records; // the records to show, in file order, when outcome is Done
};

// The file dialogs: in the exchange folder (SettingDatas), captions "Import"
// and "Export", filter "CSV File(*.csv)".
QString folder();
QString importCaption();
QString exportCaption();
QString fileFilter();
// The path the user chose, or the empty text when they cancelled.
QString askImportPath(QWidget *parent);
QString askExportPath(QWidget *parent);

// The warning to show for an outcome; empty for Done and Cancelled.
QString message(Outcome outcome);

// Reads the records of kind from path; an empty path is a cancelled dialog.
// shown is what the table or list shows now: imported permanent schedules keep
// the designated employee of the shown row with the same group and shift,
// which the file does not carry. Holidays, vacations and locks without a
// "valid" column are in force, as the lists show them.
// progress is told of the file read.
ImportResult importFile(RecordKind kind, const QString &path, const InfoList &shown = InfoList(),
                        const ProgressFunction &progress = ProgressFunction());
// Writes records (in their order) to path; an empty path is a cancelled dialog.
// progress is told of the records written.
Outcome exportFile(RecordKind kind, const InfoList &records, const QString &path,
                   const ProgressFunction &progress = ProgressFunction());
// The warning of an outcome, if it has one, after the progress shown so far.
void warnOf(QWidget *parent, Outcome outcome, WorkProgress *progress = nullptr);

// Whole commands for the dialog's Import and Export buttons: ask for the file,
// read or write it, and warn with the dialog as parent when it fails.
// importInto replaces records with the file's records and returns true, or
// leaves them as they are and returns false. progress, when given, shows the
// reading from 0 to upTo percent, the writing from 0 to 100.
bool importInto(QWidget *parent, RecordKind kind, InfoList &records, WorkProgress *progress = nullptr, int upTo = 100);
bool exportFrom(QWidget *parent, RecordKind kind, const InfoList &records, WorkProgress *progress = nullptr);
} // namespace RecordExchange
