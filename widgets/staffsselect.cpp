/*
 * Fills a list widget with staff ids or shifts and reports what is picked in it, either as one
 * current row or as a set of check boxes. loadList() rebuilds the rows from the store, and
 * addMissing() may follow to append chosen values that have no row. Both raise the loading flag so
 * that their own changes don't reach staffChanged. Later user changes go through the slots, which
 * emit the result of getSelected(true).
 */
#include "widgets/staffsselect.h"
#include "ui_staffsselect.h"

#include "datastore/lookups.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"

#include <QListWidgetItem>
#include <QSet>

namespace {
// One row: text is what the list shows, value is what goes into Qt::UserRole and identifies the
// choice.
struct Entry
{
    QString text;
    QString value;
};

// Group "-1" stands for all groups and reads the lists the store already holds; another group is
// fetched through a filter. An unknown kind gives no entries.
QVector<Entry> readEntries(ScheduleDatabase &store, int kind, const QString &group)
{
    QVector<Entry> entries;
    const bool allGroups = group == QLatin1String("-1");
    switch (kind) {
    case StaffsSelect::Employees: {
        InfoList loaded;
        if (!allGroups)
            store.getStaffInfo(loaded, RecordFilter::byGroup(group));
        // A reference avoids copying the store's list; loaded is declared outside the if so that
        // it outlives the loop.
        const InfoList &list = allGroups ? store.staffs : loaded;
        for (const InfoMap &staff : list)
            entries.append({staff.getValue(Keys::Id), staff.getValue(Keys::Id)});
        break;
    }
    case StaffsSelect::PermanentSchedules: {
        InfoList loaded;
        if (!allGroups)
            store.getPermanentSchedule(loaded, RecordFilter::byGroup(group));
        const InfoList &list = allGroups ? store.permanentSchedules : loaded;
        for (const InfoMap &schedule : list) {
            const QString shift = schedule.getValue(Keys::ShiftName);
            // Rows aren't merged: two schedules with the same shift give two entries with the same
            // value.
            entries.append({getShiftAbbreviation(store, shift), shift});
        }
        break;
    }
    // Shifts have no group here, so the group argument is ignored.
    case StaffsSelect::Shifts:
        for (const InfoMap &shift : store.shifts)
            entries.append({shift.getValue(Keys::Abbreviation), shift.getValue(Keys::Name)});
        break;
    default:
        break;
    }
    return entries;
}
} // namespace

StaffsSelect::StaffsSelect(ScheduleDatabase &store, QWidget *parent, bool singleSelect, bool newlineSeparated)
    : QWidget(parent)
    , ui(new Ui::StaffsSelect)
    , store(store)
    , singleSelect(singleSelect)
    , newlineSeparated(newlineSeparated)
{
    ui->setupUi(this);
    if (singleSelect)
        connect(ui->lst_staffs, &QListWidget::currentRowChanged, this, &StaffsSelect::on_singleStaff_changed);
    else
        connect(ui->lst_staffs, &QListWidget::itemChanged, this, &StaffsSelect::on_staff_changed);
    editorHeight = 50;
}

StaffsSelect::~StaffsSelect() = default;

void StaffsSelect::loadList(const QString &selected, int kind, const QString &group, int maxHeight)
{
    // The items are in the list before their check state is set, so each setCheckState() would
    // otherwise emit staffChanged with a half-built selection.
    loading = true;
    ui->lst_staffs->clear();

    const QVector<Entry> entries = readEntries(store, kind, group);
    const QStringList chosen = newlineSeparated ? StaffSelection::cellValues(selected) : StaffSelection::ids(selected);

    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, ui->lst_staffs);
        item->setData(Qt::UserRole, entry.value);
        if (maxHeight != 0)
            item->setSizeHint(QSize(0, 20)); // a negative width would be dropped as an invalid size
        if (!singleSelect) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(chosen.contains(entry.value) ? Qt::Checked : Qt::Unchecked);
        } else if (!chosen.isEmpty() && entry.text == chosen.first()) {
            // Single selection compares the shown text, not the stored value; if several rows
            // match, the last one stays current.
            ui->lst_staffs->setCurrentItem(item);
        }
    }

    if (!entries.isEmpty() && maxHeight != 0) {
        // 20 pixels a row plus 10, capped by maxHeight but never under 30: with maxHeight 100, 3
        // entries give 70 and 8 give 100 instead of 170.
        const int height = qMax(30, qMin(int(entries.size()) * 20 + 10, maxHeight));
        setGeometry(x(), y(), width(), height);
    }
    editorHeight = this->height();
    loading = false;
}

// Returns the values it had to add, so the caller can tell which ones the list lacked. Run it
// after loadList(), which clears the rows.
QStringList StaffsSelect::addMissing(const QString &selected)
{
    QStringList added;
    if (singleSelect)
        return added;
    QSet<QString> listed;
    for (int i = 0; i < ui->lst_staffs->count(); ++i)
        listed.insert(ui->lst_staffs->item(i)->data(Qt::UserRole).toString());
    loading = true;
    const QStringList chosen = newlineSeparated ? StaffSelection::cellValues(selected) : StaffSelection::ids(selected);
    for (const QString &value : chosen) {
        if (listed.contains(value))
            continue;
        // Recorded at once, so a value repeated in selected gets one row only.
        listed.insert(value);
        auto *item = new QListWidgetItem(tr("%1 (not found)").arg(value), ui->lst_staffs);
        item->setData(Qt::UserRole, value);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        added.append(value);
    }
    loading = false;
    return added;
}

QString StaffsSelect::getSelected(bool values) const
{
    if (singleSelect) {
        const QListWidgetItem *item = ui->lst_staffs->currentItem();
        if (!item || ui->lst_staffs->currentRow() < 0)
            return QString();
        return values ? item->data(Qt::UserRole).toString() : item->text();
    }
    // The result follows row order, not the order in which boxes were ticked or values were passed
    // to loadList().
    QStringList result;
    for (int i = 0; i < ui->lst_staffs->count(); ++i) {
        const QListWidgetItem *item = ui->lst_staffs->item(i);
        if (item->checkState() == Qt::Checked)
            result.append(values ? item->data(Qt::UserRole).toString() : item->text());
    }
    return newlineSeparated ? StaffSelection::joinCell(result) : StaffSelection::join(result);
}

void StaffsSelect::on_staff_changed()
{
    if (!loading)
        emit staffChanged(getSelected(true));
}

void StaffsSelect::on_singleStaff_changed()
{
    if (!loading)
        emit staffChanged(getSelected(true));
}
