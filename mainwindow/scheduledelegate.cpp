#include "mainwindow/scheduledelegate.h"

#include "datastore/lookups.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/schedulewindow.h"
#include "widgets/staffsselect.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

ScheduleDelegate::ScheduleDelegate(ScheduleWindow &window, ScheduleDatabase &store, QTableWidget *table,
                                   QObject *parent)
    : QItemDelegate(parent)
    , m_window(window)
    , m_store(store)
    , m_table(table)
{
}

// Whether a row of the table is an employee's (by person). The View menu moves the
// tool bar's marks without rebuilding the table, so the rows shown decide.
bool ScheduleDelegate::isPersonRow(int row) const
{
    const InfoList &rows = m_window.tableRows();
    const QString type = row >= 0 && row < rows.size() ? rows.at(row).getValue(Keys::RowType) : QString();
    if (type.isEmpty())
        return m_window.markedViewType() == ViewType::ByPerson;
    return type == RowTypes::Person;
}

namespace {
const char *const kCellProperty = "kvCell";
} // namespace

std::optional<ScheduleCellIdentity> ScheduleDelegate::cellIdentity(int row, int column) const
{
    const InfoList &rows = m_window.tableRows();
    const CycleDates &dates = m_window.cycleDates();
    if (row < 0 || row >= rows.size() || column < 0 || column >= dates.size())
        return std::nullopt;
    const InfoMap &info = rows.at(row);
    return ScheduleCellIdentity{info.getValue(Keys::RowType), info.getValue(Keys::GroupName),
                                info.getValue(Keys::ShiftName), info.getValue(Keys::Id), dates.at(column)};
}

void ScheduleDelegate::dropEditor()
{
    if (m_openEditor)
        emit closeEditor(m_openEditor, QAbstractItemDelegate::RevertModelCache);
    m_openEditor = nullptr;
    editRow = -1;
    editColumn = -1;
}

void ScheduleDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // The view is done with it: nothing is left to drop, even before it is deleted.
    if (editor == m_openEditor)
        m_openEditor = nullptr;
    QItemDelegate::destroyEditor(editor, index);
}

QWidget *ScheduleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QWidget *editor = createCellEditor(parent, option, index);
    if (editor) {
        if (const std::optional<ScheduleCellIdentity> identity = cellIdentity(index.row(), index.column()))
            editor->setProperty(kCellProperty, QVariant::fromValue(*identity));
    }
    m_openEditor = editor;
    return editor;
}

QWidget *ScheduleDelegate::createCellEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    editRow = -1;
    editColumn = -1;
    const InfoList &rows = m_window.tableRows();
    if (index.row() >= rows.size())
        return nullptr;

    if (m_window.customerMode())
        return new StaffsSelect(m_store, parent, false, true);

    const QString group = rows.at(index.row()).getValue(Keys::GroupName);
    QList<QPair<QString, QString>> choices;
    InfoList list;
    if (isPersonRow(index.row())) {
        m_store.getPermanentSchedule(list, RecordFilter::byGroup(group));
        for (const InfoMap &schedule : list) {
            const QString shift = schedule.getValue(Keys::ShiftName);
            choices.append({getShiftAbbreviation(m_store, shift), shift});
        }
    } else {
        m_store.getStaffInfo(list, RecordFilter::byGroup(group));
        for (const InfoMap &staff : list)
            choices.append({staff.getValue(Keys::Id), staff.getValue(Keys::Id)});
    }
    if (choices.isEmpty())
        return nullptr;

    auto *combo = new QComboBox(parent);
    combo->addItem(QString(), QString());
    for (const auto &choice : choices)
        combo->addItem(choice.first, choice.second);
    return combo;
}

void ScheduleDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (m_window.customerMode()) {
        auto *picker = qobject_cast<StaffsSelect *>(editor);
        if (!picker)
            return;
        const QString selected = index.data(Qt::UserRole).toString();
        QTableWidget *table = m_table;
        int maxHeight = table->height() - 40;
        if (table->horizontalScrollBar()->isVisible())
            maxHeight -= 20;
        picker->loadList(selected, isPersonRow(index.row()) ? StaffsSelect::Shifts : StaffsSelect::Employees,
                         QStringLiteral("-1"), maxHeight);
        editorHeight = picker->editorHeight;
        // The view placed the editor before it was loaded, with the height of the
        // previous one: place it again now that its own height is known.
        QStyleOptionViewItem option;
        option.rect = table->visualRect(index);
        updateEditorGeometry(picker, option, index);
        editRow = index.row();
        editColumn = index.column();
        connect(picker, &StaffsSelect::staffChanged, this, &ScheduleDelegate::comboxStaffChanged, Qt::UniqueConnection);
        return;
    }

    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString shown = index.data(Qt::EditRole).toString();
    int current = combo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Shifts may share an abbreviation: among the items showing the cell's text the
    // one holding the cell's value is meant, else leaving the editor would move the
    // employee to the first of them.
    const QString held = index.data(Qt::UserRole).toString();
    if (current >= 0 && combo->itemData(current, Qt::UserRole).toString() != held) {
        for (int i = current + 1; i < combo->count(); ++i) {
            if (combo->itemText(i) == shown && combo->itemData(i, Qt::UserRole).toString() == held) {
                current = i;
                break;
            }
        }
    }
    combo->setCurrentIndex(current);
    editRow = index.row();
    editColumn = index.column();
    connect(combo, &QComboBox::currentIndexChanged, this, &ScheduleDelegate::comboxIdxChanged, Qt::UniqueConnection);
}

void ScheduleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The rows or dates under the editor changed since it opened: its value belongs to
    // a cell that is no longer there, and must not land in the one now at its place.
    const std::optional<ScheduleCellIdentity> identity = cellIdentity(index.row(), index.column());
    const QVariant held = editor->property(kCellProperty);
    if (!identity || held.metaType() != QMetaType::fromType<ScheduleCellIdentity>()
        || held.value<ScheduleCellIdentity>() != *identity)
        return;
    if (m_window.customerMode()) {
        auto *picker = qobject_cast<StaffsSelect *>(editor);
        if (!picker)
            return;
        const QString values = picker->getSelected(true);
        // The picker lists the values in its own order, the cell in the store's: the
        // same values in another order are no change and must not rewrite the rows.
        QStringList chosen = StaffSelection::cellValues(values);
        QStringList held = StaffSelection::cellValues(index.data(Qt::UserRole).toString());
        // Values the picker does not list (an employee removed since) cannot be
        // unchecked; closing the picker untouched must not drop them.
        if (const auto *list = picker->findChild<const QListWidget *>(QStringLiteral("lst_staffs"))) {
            QSet<QString> listed;
            for (int i = 0; i < list->count(); ++i)
                listed.insert(list->item(i)->data(Qt::UserRole).toString());
            held.erase(std::remove_if(held.begin(), held.end(),
                                      [&listed](const QString &value) { return !listed.contains(value); }),
                       held.end());
        }
        std::sort(chosen.begin(), chosen.end());
        std::sort(held.begin(), held.end());
        if (chosen == held)
            return;
        if (!m_window.updateCellSchedule(index.row(), index.column(), values, true))
            return;
        model->setData(index, picker->getSelected(false), Qt::EditRole);
        model->setData(index, values, Qt::UserRole);
        m_window.adjustRowHeight(index.row());
        return;
    }

    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // No current item: the cell held what the combo cannot show (several values, or one
    // no longer offered) and the user chose nothing, so the cell stays as it is.
    if (combo->currentIndex() < 0)
        return;
    const QString value = combo->currentData(Qt::UserRole).toString();
    if (!m_window.updateCellSchedule(index.row(), index.column(), value, true))
        return;
    model->setData(index, combo->currentText(), Qt::EditRole);
    model->setData(index, value, Qt::UserRole);
}

void ScheduleDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    if (!editor)
        return;
    if (!m_window.customerMode()) {
        editor->setGeometry(option.rect);
        return;
    }
    const int tableHeight = m_table->height();
    const int rowHeight = m_table->rowHeight(index.row());
    const int cellTop = option.rect.top();
    int top = cellTop;
    int bottom = top + editorHeight - 1;
    if (bottom >= tableHeight - 39) {
        bottom = cellTop + rowHeight - 1;
        top = cellTop + rowHeight - editorHeight;
    }
    if (top < 0)
        top = 0;
    editor->setGeometry(option.rect.left(), top, option.rect.width(), editorHeight);
}

void ScheduleDelegate::comboxIdxChanged(int idx)
{
    if (editRow == -1 || editColumn == -1)
        return;
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString value = idx >= 0 && idx < combo->count() ? combo->itemData(idx, Qt::UserRole).toString() : QString();
    m_window.updateCellSchedule(editRow, editColumn, value, false);
}

void ScheduleDelegate::comboxStaffChanged(QString)
{
    if (editRow == -1 || editColumn == -1)
        return;
    auto *picker = qobject_cast<StaffsSelect *>(sender());
    if (!picker)
        return;
    m_window.updateCellSchedule(editRow, editColumn, picker->getSelected(true), false);
}
