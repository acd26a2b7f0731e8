#include "settings/settings.h"

#include "settings/recordexchange.h"
#include "settings/workprogress.h"
#include "ui_settings.h"

#include <QApplication>
#include <QTableWidget>

namespace {
// The Import and Export buttons take no focus, so a cell editor can still be
// open with an edit the table does not hold yet; moving the current cell
// hands it to the table first.
void commitOpenEditor(QTableWidget *table)
{
    const QWidget *focus = QApplication::focusWidget();
    if (focus && focus != table && table->isAncestorOf(focus))
        table->setCurrentCell(-1, -1);
}

// Reading a file takes most of an import; showing its rows the rest.
constexpr int kReadingPercent = 60;
} // namespace

QString Settings::importingLabel(RecordKind kind) const
{
    return tr("Importing %1...").arg(kindName(kind));
}

QString Settings::exportingLabel(RecordKind kind) const
{
    return tr("Exporting %1...").arg(kindName(kind));
}

QString Settings::savingLabel(RecordKind kind) const
{
    return tr("Saving %1...").arg(kindName(kind));
}

// ---- The tables: an import replaces the rows, an export writes them as read back ----

void Settings::importTable(RecordKind kind)
{
    WorkProgress progress(this, importingLabel(kind));
    InfoList list;
    if (RecordExchange::importInto(this, kind, list, &progress, kReadingPercent))
        fillRows(kind, list, progress.part(kReadingPercent, 100));
}

void Settings::exportTable(RecordKind kind, QTableWidget *table)
{
    commitOpenEditor(table);
    const QString path = RecordExchange::askExportPath(this);
    if (path.isEmpty())
        return;
    WorkProgress progress(this, exportingLabel(kind));
    const InfoList list = readTableRows(kind, progress.part(0, 30));
    RecordExchange::warnOf(this, RecordExchange::exportFile(kind, list, path, progress.part(30, 100)), &progress);
}

void Settings::on_btn_groupImport_clicked()
{
    importTable(RecordKind::Group);
}

void Settings::on_btn_groupExport_clicked()
{
    exportTable(RecordKind::Group, ui->groupTable);
}

void Settings::on_btn_staffImport_clicked()
{
    importTable(RecordKind::Staff);
}

void Settings::on_btn_staffExport_clicked()
{
    exportTable(RecordKind::Staff, staffTable);
}

void Settings::on_btn_shiftImport_clicked()
{
    importTable(RecordKind::Shift);
}

void Settings::on_btn_shiftExport_clicked()
{
    exportTable(RecordKind::Shift, shiftTable);
}

void Settings::on_btn_permanentScheduleImport_clicked()
{
    commitOpenEditor(permanentScheduleTable);
    // What the rows show now, so that the imported rows keep their
    // designated employees.
    InfoList list;
    readPermanentScheduleTable(list);
    WorkProgress progress(this, importingLabel(RecordKind::PermanentSchedule));
    if (!RecordExchange::importInto(this, RecordKind::PermanentSchedule, list, &progress, kReadingPercent))
        return;
    // Row i belongs to record i again.
    permanentSchedules = list;
    fillRows(RecordKind::PermanentSchedule, permanentSchedules, progress.part(kReadingPercent, 100));
}

void Settings::on_btn_permanentScheduleExport_clicked()
{
    commitOpenEditor(permanentScheduleTable);
    InfoList list;
    readPermanentScheduleTable(list);
    WorkProgress progress(this, exportingLabel(RecordKind::PermanentSchedule));
    RecordExchange::exportFrom(this, RecordKind::PermanentSchedule, list, &progress);
}

// ---- The lists: an import replaces the records and then the items ----

void Settings::importList(RecordKind kind)
{
    WorkProgress progress(this, importingLabel(kind));
    InfoList &records = listRecords(kind);
    if (RecordExchange::importInto(this, kind, records, &progress, kReadingPercent))
        fillList(kind, records, false, progress.part(kReadingPercent, 100));
}

void Settings::exportList(RecordKind kind)
{
    WorkProgress progress(this, exportingLabel(kind));
    RecordExchange::exportFrom(this, kind, listRecords(kind), &progress);
}

void Settings::on_btn_import_holiday_clicked()
{
    importList(RecordKind::Holiday);
}

void Settings::on_btn_export_holiday_clicked()
{
    exportList(RecordKind::Holiday);
}

void Settings::on_btn_import_vacation_clicked()
{
    importList(RecordKind::Vacation);
}

void Settings::on_btn_export_vacation_clicked()
{
    exportList(RecordKind::Vacation);
}

void Settings::on_btn_import_lock_clicked()
{
    importList(RecordKind::Lock);
}

void Settings::on_btn_export_lock_clicked()
{
    exportList(RecordKind::Lock);
}
