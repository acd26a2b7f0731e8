#include "settings/settings.h"

#include "settings/recordexchange.h"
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
} // namespace

// ---- The tables: an import replaces the rows, an export writes them as read back ----

void Settings::on_btn_groupImport_clicked()
{
    InfoList list;
    if (RecordExchange::importInto(this, RecordKind::Group, list))
        fillGroupTable(list);
}

void Settings::on_btn_groupExport_clicked()
{
    commitOpenEditor(ui->groupTable);
    InfoList list;
    readGroupTable(list);
    RecordExchange::exportFrom(this, RecordKind::Group, list);
}

void Settings::on_btn_staffImport_clicked()
{
    InfoList list;
    if (RecordExchange::importInto(this, RecordKind::Staff, list))
        fillStaffTable(list);
}

void Settings::on_btn_staffExport_clicked()
{
    commitOpenEditor(staffTable);
    InfoList list;
    readStaffTable(list);
    RecordExchange::exportFrom(this, RecordKind::Staff, list);
}

void Settings::on_btn_shiftImport_clicked()
{
    InfoList list;
    if (RecordExchange::importInto(this, RecordKind::Shift, list))
        fillShiftTable(list);
}

void Settings::on_btn_shiftExport_clicked()
{
    commitOpenEditor(shiftTable);
    InfoList list;
    readShiftTable(list);
    RecordExchange::exportFrom(this, RecordKind::Shift, list);
}

void Settings::on_btn_permanentScheduleImport_clicked()
{
    commitOpenEditor(permanentScheduleTable);
    // What the rows show now, so that the imported rows keep their
    // designated employees.
    InfoList list;
    readPermanentScheduleTable(list);
    if (!RecordExchange::importInto(this, RecordKind::PermanentSchedule, list))
        return;
    // Row i belongs to record i again.
    permanentSchedules = list;
    fillPermanentScheduleTable(permanentSchedules);
}

void Settings::on_btn_permanentScheduleExport_clicked()
{
    commitOpenEditor(permanentScheduleTable);
    InfoList list;
    readPermanentScheduleTable(list);
    RecordExchange::exportFrom(this, RecordKind::PermanentSchedule, list);
}

// ---- The lists: an import replaces the records and then the items ----

void Settings::importList(RecordKind kind)
{
    InfoList &records = listRecords(kind);
    if (RecordExchange::importInto(this, kind, records))
        fillList(kind, records, false);
}

void Settings::exportList(RecordKind kind)
{
    RecordExchange::exportFrom(this, kind, listRecords(kind));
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
