#include "settings/settings.h"

#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "settings/holidaysettings.h"
#include "settings/lockemployee.h"
#include "settings/vacationsettings.h"
#include "ui_settings.h"
#include "widgets/dialogrunner.h"

#include <QListWidget>

namespace {
// The item text "date what": a repeating holiday recurs every year, so its
// year would only mislead. A record without "repeat" or "valid" counts as
// repeating and in force, as the record dialogs show it.
void showRecord(QListWidgetItem *item, const InfoMap &info, const QString &whatKey, bool shortenRepeating)
{
    // A change of the program's own would reach the check-box handler, which takes
    // only the user's clicks, and rewrite "valid" of whatever record sits at that row.
    const QSignalBlocker blocker(item->listWidget());
    QString date = info.getValue(Keys::Date);
    if (shortenRepeating && info.getIntValue(Keys::Repeat, 1) != 0)
        date = date.right(5);
    item->setText(QStringLiteral("%1 %2").arg(date, info.getValue(whatKey)));
    item->setCheckState(info.getIntValue(Keys::Valid, 1) != 0 ? Qt::Checked : Qt::Unchecked);
}

template <typename Dialog>
bool runDialog(Dialog &dialog, InfoMap &record, void (Dialog::*set)(const InfoMap &),
               void (Dialog::*get)(InfoMap &) const)
{
    (dialog.*set)(record);
    if (DialogRunner::exec(dialog) != QDialog::Accepted)
        return false;
    (dialog.*get)(record);
    return true;
}
} // namespace

// ---- The kinds apart ----

QListWidget *Settings::listWidget(RecordKind kind) const
{
    switch (kind) {
    case RecordKind::Holiday:
        return ui->lst_holidays;
    case RecordKind::Vacation:
        return ui->lst_vacations;
    default:
        return ui->lst_lock;
    }
}

InfoList &Settings::listRecords(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Holiday:
        return holidays;
    case RecordKind::Vacation:
        return vacations;
    default:
        return locks;
    }
}

void Settings::setListItem(RecordKind kind, QListWidgetItem *item, const InfoMap &info)
{
    switch (kind) {
    case RecordKind::Holiday:
        setHolidayItem(item, info);
        break;
    case RecordKind::Vacation:
        setVacationItem(item, info);
        break;
    default:
        setLockItem(item, info);
        break;
    }
}

bool Settings::editRecord(RecordKind kind, InfoMap &record)
{
    switch (kind) {
    case RecordKind::Holiday: {
        HolidaySettings dialog(this);
        return runDialog(dialog, record, &HolidaySettings::setHolidayInfo, &HolidaySettings::getHolidayInfo);
    }
    case RecordKind::Vacation: {
        VacationSettings dialog(store, this);
        return runDialog(dialog, record, &VacationSettings::setVacationInfo, &VacationSettings::getVacationInfo);
    }
    default: {
        LockEmployee dialog(store, this);
        return runDialog(dialog, record, &LockEmployee::setLockInfo, &LockEmployee::getLockInfo);
    }
    }
}

// ---- Items ----

void Settings::setHolidayItem(QListWidgetItem *item, const InfoMap &info)
{
    showRecord(item, info, Keys::Name, true);
}

void Settings::setVacationItem(QListWidgetItem *item, const InfoMap &info)
{
    showRecord(item, info, Keys::StaffIds, false);
}

void Settings::setLockItem(QListWidgetItem *item, const InfoMap &info)
{
    showRecord(item, info, Keys::StaffIds, false);
}

void Settings::fillList(RecordKind kind, const InfoList &list, bool append)
{
    QListWidget *widget = listWidget(kind);
    // As in showRecord: the check-box handler sees none of these changes.
    const QSignalBlocker blocker(widget);
    if (!append)
        widget->clear();
    for (const InfoMap &info : list) {
        auto *item = new QListWidgetItem(widget);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        setListItem(kind, item, info);
    }
}

void Settings::fillHolidayList(const InfoList &list, bool append)
{
    fillList(RecordKind::Holiday, list, append);
}

void Settings::fillVacationList(const InfoList &list, bool append)
{
    fillList(RecordKind::Vacation, list, append);
}

void Settings::fillLockList(const InfoList &list, bool append)
{
    fillList(RecordKind::Lock, list, append);
}

void Settings::loadList(RecordKind kind)
{
    rereadRows(kind);
}

void Settings::loadHolidayList()
{
    loadList(RecordKind::Holiday);
}

void Settings::loadVacationList()
{
    loadList(RecordKind::Vacation);
}

void Settings::loadLockList()
{
    loadList(RecordKind::Lock);
}

// ---- Commands ----

void Settings::addListRecord(RecordKind kind)
{
    InfoMap record;
    if (!editRecord(kind, record))
        return;
    listRecords(kind).append(record);
    fillList(kind, InfoList{record}, true);
}

void Settings::editListRecord(RecordKind kind)
{
    QListWidget *widget = listWidget(kind);
    InfoList &records = listRecords(kind);
    const int row = widget->currentRow();
    if (row < 0 || row >= records.size() || row >= widget->count())
        return;
    // The dialog works on a copy: records may not be touched while it runs.
    InfoMap record = records.at(row);
    if (!editRecord(kind, record))
        return;
    records[row] = record;
    setListItem(kind, widget->item(row), record);
}

void Settings::removeListRecord(RecordKind kind)
{
    QListWidget *widget = listWidget(kind);
    InfoList &records = listRecords(kind);
    const QList<QListWidgetItem *> selected = widget->selectedItems();
    for (QListWidgetItem *item : selected) {
        const int row = widget->row(item);
        if (row < 0)
            continue;
        delete widget->takeItem(row);
        if (row < records.size())
            records.removeAt(row);
    }
}

void Settings::saveList(RecordKind kind)
{
    saveRows(kind, listRecords(kind), false);
}

void Settings::listItemChanged(RecordKind kind, QListWidgetItem *item)
{
    if (!item)
        return;
    InfoList &records = listRecords(kind);
    const int row = listWidget(kind)->row(item);
    if (row < 0 || row >= records.size())
        return;
    records[row].setIntValue(Keys::Valid, item->checkState() == Qt::Checked ? 1 : 0);
}

// ---- Slots ----

void Settings::on_btn_add_holiday_clicked()
{
    addListRecord(RecordKind::Holiday);
}

void Settings::on_btn_remove_holiday_clicked()
{
    removeListRecord(RecordKind::Holiday);
}

void Settings::on_btn_edit_holiday_clicked()
{
    editListRecord(RecordKind::Holiday);
}

void Settings::on_btn_save_holiday_clicked()
{
    saveList(RecordKind::Holiday);
}

void Settings::on_holiday_changed(QListWidgetItem *item)
{
    listItemChanged(RecordKind::Holiday, item);
}

void Settings::on_btn_add_vacation_clicked()
{
    addListRecord(RecordKind::Vacation);
}

void Settings::on_btn_remove_vacation_clicked()
{
    removeListRecord(RecordKind::Vacation);
}

void Settings::on_btn_edit_vacation_clicked()
{
    editListRecord(RecordKind::Vacation);
}

void Settings::on_btn_save_vacation_clicked()
{
    saveList(RecordKind::Vacation);
}

void Settings::on_vacation_changed(QListWidgetItem *item)
{
    listItemChanged(RecordKind::Vacation, item);
}

void Settings::on_btn_add_lock_clicked()
{
    addListRecord(RecordKind::Lock);
}

void Settings::on_btn_remove_lock_clicked()
{
    removeListRecord(RecordKind::Lock);
}

void Settings::on_btn_edit_lock_clicked()
{
    editListRecord(RecordKind::Lock);
}

void Settings::on_btn_save_lock_clicked()
{
    saveList(RecordKind::Lock);
}

void Settings::on_lock_changed(QListWidgetItem *item)
{
    listItemChanged(RecordKind::Lock, item);
}
