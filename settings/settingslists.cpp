#include "settings/settings.h"

#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "settings/holidaysettings.h"
#include "settings/lockemployee.h"
#include "settings/vacationsettings.h"
#include "settings/workprogress.h"
#include "ui_settings.h"
#include "widgets/dialogrunner.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace {
// The item text "date what": a repeating holiday recurs every year, so its
// year would only mislead. A record without "repeat" or "valid" counts as
// repeating and in force, as the record dialogs show it.
QString recordText(const InfoMap &info, const QString &whatKey, bool shortenRepeating)
{
    QString date = info.getValue(Keys::Date);
    if (shortenRepeating && info.getIntValue(Keys::Repeat, 1) != 0)
        date = date.right(5);
    return QStringLiteral("%1 %2").arg(date, info.getValue(whatKey));
}

Qt::CheckState recordCheck(const InfoMap &info)
{
    return info.getIntValue(Keys::Valid, 1) != 0 ? Qt::Checked : Qt::Unchecked;
}

void showRecord(QListWidgetItem *item, const InfoMap &info, const QString &whatKey, bool shortenRepeating)
{
    // A change of the program's own would reach the check-box handler, which takes
    // only the user's clicks, and rewrite "valid" of whatever record sits at that row.
    const QSignalBlocker blocker(item->listWidget());
    item->setText(recordText(info, whatKey, shortenRepeating));
    item->setCheckState(recordCheck(info));
}

// What a kind's items show: the key after the date, and whether a repeating date drops its year.
QString whatKey(RecordKind kind)
{
    return kind == RecordKind::Holiday ? Keys::Name : Keys::StaffIds;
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

namespace {
// The lists lay out every item at one size, which the view takes from its last
// item: measuring each text of a list of a million holidays takes far longer
// than filling it. That size is widened to the item of the longest text, so
// that a long item still shows whole beside its scroll bar.
class ListItemDelegate : public QStyledItemDelegate
{
public:
    explicit ListItemDelegate(QListWidget *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.row() != m_list->count() - 1)
            return size;
        int longest = index.row();
        qsizetype length = -1;
        for (int row = 0; row < m_list->count(); ++row) {
            const qsizetype size = m_list->item(row)->text().size();
            if (size > length) {
                length = size;
                longest = row;
            }
        }
        if (longest != index.row())
            size = size.expandedTo(QStyledItemDelegate::sizeHint(option, index.sibling(longest, 0)));
        return size;
    }

private:
    QListWidget *m_list;
};
} // namespace

void Settings::setupLists()
{
    for (QListWidget *list : {ui->lst_holidays, ui->lst_vacations, ui->lst_lock}) {
        list->setUniformItemSizes(true);
        list->setItemDelegate(new ListItemDelegate(list));
    }
}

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
    showRecord(item, info, whatKey(RecordKind::Holiday), true);
}

void Settings::setVacationItem(QListWidgetItem *item, const InfoMap &info)
{
    showRecord(item, info, whatKey(RecordKind::Vacation), false);
}

void Settings::setLockItem(QListWidgetItem *item, const InfoMap &info)
{
    showRecord(item, info, whatKey(RecordKind::Lock), false);
}

void Settings::fillList(RecordKind kind, const InfoList &list, bool append, const ProgressFunction &progress)
{
    QListWidget *widget = listWidget(kind);
    // As in showRecord: the check-box handler sees none of these changes.
    const QSignalBlocker blocker(widget);
    if (!append)
        widget->clear();
    if (list.isEmpty())
        return;
    // The items come in one insertion, with their texts; then their check boxes,
    // with the model's signals held back and the views told once: a signal for
    // every item costs more than the item in a long list.
    const QString key = whatKey(kind);
    const bool shortenRepeating = kind == RecordKind::Holiday;
    const qsizetype total = list.size() * 2;
    QStringList texts;
    texts.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (progress && i % 4096 == 0)
            progress(i, total);
        texts.append(recordText(list.at(i), key, shortenRepeating));
    }
    const int first = widget->count();
    widget->addItems(texts);
    texts.clear();
    QAbstractItemModel *model = widget->model();
    {
        const QSignalBlocker modelBlocker(model);
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (progress && i % 4096 == 0)
                progress(list.size() + i, total);
            QListWidgetItem *item = widget->item(first + int(i));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(recordCheck(list.at(i)));
        }
    }
    emit model->dataChanged(model->index(first, 0), model->index(first + int(list.size()) - 1, 0));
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
    WorkProgress progress(this, savingLabel(kind));
    saveRows(kind, listRecords(kind), false, &progress, progress.part(0, 100));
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
