/*
 * Reads and writes one kind of record as CSV, with the columns taken from that kind's RecordTable.
 * importFile and exportFile do the work without any dialog and answer with an Outcome; importInto
 * and exportFrom wrap them with the file dialog and the warning. An import passes through reading,
 * a check for the identity key, and the filling in of values the file lacks, and only then are the
 * records handed over. A cancelled dialog travels the same path as an empty file name, for which
 * message has no text.
 */
#include "settings/recordexchange.h"

#include "datastore/csvfile.h"
#include "datastore/datapaths.h"
#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "settings/workprogress.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QWidget>

#include <algorithm>

namespace {
// Looks at the kind's definition, not at the records, so a kind without the column is not given
// its key by importFile.
bool hasColumn(const RecordTable &table, const QString &key)
{
    for (const RecordColumn &column : table.columns) {
        if (column.key == key)
            return true;
    }
    return false;
}

// A permanent schedule's group and shift, which name it.
using GroupShift = QPair<QString, QString>;

GroupShift pairKey(const InfoMap &record)
{
    return {record.getValue(Keys::GroupName), record.getValue(Keys::ShiftName)};
}

// The file has no designated employees; the rows on screen keep theirs.
void keepDesignatedEmployees(InfoList &imported, const InfoList &shown)
{
    QHash<GroupShift, QString> designated;
    for (const InfoMap &record : shown) {
        // The first shown row of a group and shift decides: if two rows share both and name
        // employees 5 and 8 in that order, 5 is kept. Rows without the key are passed over, so
        // they cannot hide a later row that has it.
        if (record.contains(Keys::EmployeeName) && !designated.contains(pairKey(record)))
            designated.insert(pairKey(record), record.getValue(Keys::EmployeeName));
    }
    for (InfoMap &record : imported) {
        // An imported record whose group and shift are not on screen stays as it was read.
        const auto found = designated.constFind(pairKey(record));
        if (found != designated.constEnd())
            record.setValue(Keys::EmployeeName, found.value());
    }
}
} // namespace

namespace RecordExchange {
QString folder()
{
    return getDataPath(SettingDatas);
}

// The texts are the settings dialog's, whose buttons run these commands.
QString importCaption()
{
    // Translations are looked up by context and source text together, so changing either loses the
    // translated caption.
    return QCoreApplication::translate("Settings", "Import");
}

QString exportCaption()
{
    return QCoreApplication::translate("Settings", "Export");
}

QString fileFilter()
{
    return QCoreApplication::translate("Settings", "CSV File(*.csv)");
}

QString askImportPath(QWidget *parent)
{
    return Prompt::openFileName(parent, importCaption(), folder(), fileFilter());
}

QString askExportPath(QWidget *parent)
{
    return Prompt::saveFileName(parent, exportCaption(), folder(), fileFilter());
}

QString message(Outcome outcome)
{
    // Without a default branch, compilers can warn when a new Outcome is not handled here.
    switch (outcome) {
    case Outcome::ReadFailed:
        return QCoreApplication::translate("Settings", "Import failed!");
    case Outcome::Empty:
        return QCoreApplication::translate("Settings", "The content is empty!");
    case Outcome::WriteFailed:
        return QCoreApplication::translate("Settings", "Export failed!");
    case Outcome::Done:
    case Outcome::Cancelled:
        break;
    }
    return QString();
}

ImportResult importFile(RecordKind kind, const QString &path, const InfoList &shown, const ProgressFunction &progress)
{
    ImportResult result;
    // The result still holds its initial outcome, Cancelled, and no records.
    if (path.isEmpty())
        return result;
    const RecordTable &table = RecordTables::table(kind);
    InfoList records;
    if (!readCsvFile(records, table.csvColumns, path, progress)) {
        result.outcome = Outcome::ReadFailed;
        return result;
    }
    // A file of another kind (groups read as employees, say) yields records
    // without the column that tells them apart; shown, one Save would replace
    // every stored record by nameless ones.
    const QString key = table.identityKey();
    // One record with the key is enough: of three records with one keyed, all three go on. An
    // empty list has none, so an empty file ends as Empty too.
    const bool keyed = std::any_of(records.cbegin(), records.cend(),
                                   [&key](const InfoMap &record) { return record.contains(key); });
    if (!keyed) {
        result.outcome = Outcome::Empty;
        return result;
    }
    if (kind == RecordKind::PermanentSchedule)
        keepDesignatedEmployees(records, shown);
    // The lists show a record without "valid" as in force; the saver's default
    // would store it as not in force.
    if (hasColumn(table, Keys::Valid)) {
        // Only a missing key is filled in; a record that carries "valid" as 0 stays not in force.
        for (InfoMap &record : records) {
            if (!record.contains(Keys::Valid))
                record.setIntValue(Keys::Valid, 1);
        }
    }
    result.outcome = Outcome::Done;
    // Swapping hands the list over without copying the records.
    result.records.swap(records);
    return result;
}

Outcome exportFile(RecordKind kind, const InfoList &records, const QString &path, const ProgressFunction &progress)
{
    if (path.isEmpty())
        return Outcome::Cancelled;
    if (!writeCsvFile(records, RecordTables::table(kind).csvColumns, path, progress))
        return Outcome::WriteFailed;
    return Outcome::Done;
}

void warnOf(QWidget *parent, Outcome outcome, WorkProgress *progress)
{
    const QString text = message(outcome);
    if (text.isEmpty())
        return;
    // The progress is hidden only when there is something to warn of; after Done or Cancelled it
    // is left to the caller.
    if (progress)
        progress->hide();
    Prompt::warn(parent, text);
}

bool importInto(QWidget *parent, RecordKind kind, InfoList &records, WorkProgress *progress, int upTo)
{
    const QString path = askImportPath(parent);
    // An empty path needs no test here, as importFile turns it into Cancelled and warnOf then
    // stays silent.
    ImportResult result = importFile(kind, path, records, progress ? progress->part(0, upTo) : ProgressFunction());
    if (result.outcome != Outcome::Done) {
        warnOf(parent, result.outcome, progress);
        return false;
    }
    // Reached only after Done, so a failed or cancelled import leaves the caller's records
    // untouched.
    records.swap(result.records);
    return true;
}

bool exportFrom(QWidget *parent, RecordKind kind, const InfoList &records, WorkProgress *progress)
{
    const Outcome outcome = exportFile(kind, records, askExportPath(parent),
                                       progress ? progress->part(0, 100) : ProgressFunction());
    // Called for every outcome, since warnOf shows nothing for a success or a cancelled dialog;
    // both of those differ only in the value returned.
    warnOf(parent, outcome, progress);
    return outcome == Outcome::Done;
}
} // namespace RecordExchange
