#include "mainwindow/scheduledelegate.h"

#include "datastore/lookups.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/staffsselect.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/zentorramain.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

namespace {
// Whether a row of the table is an employee's (by person). The View menu moves the
// tool bar's marks without rebuilding the table, so the rows shown decide.
bool isPersonRow(const ZentorraMain *w, int row)
{
    const QString type = row >= 0 && row < w->rows.size() ? w->rows.at(row).getValue(QStringLiteral("type"))
                                                          : QString();
    if (type.isEmpty())
        return w->toolBar->viewType() == ViewType::ByPerson;
    return type == QLatin1String("personview");
}
} // namespace

ScheduleDelegate::ScheduleDelegate(ZentorraMain *parent)
    : QItemDelegate(parent)
{
}

ZentorraMain *ScheduleDelegate::window() const
{
    return static_cast<ZentorraMain *>(parent());
}

QWidget *ScheduleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    ZentorraMain *w = window();
    w->editRow = -1;
    w->editColumn = -1;
    if (index.row() >= w->rows.size())
        return nullptr;

    if (w->employeeLockSchedule)
        return new StaffsSelect(parent, false, true);

    const QString group = w->rows.at(index.row()).getValue(QStringLiteral("groupname"));
    QList<QPair<QString, QString>> choices;
    InfoList list;
    if (isPersonRow(w, index.row())) {
        getDatabase().getPermanentSchedule(list, RecordFilter::byGroup(group));
        for (const InfoMap &schedule : list) {
            const QString shift = schedule.getValue(QStringLiteral("shiftname"));
            choices.append({getShiftAbbreviation(shift), shift});
        }
    } else {
        getDatabase().getStaffInfo(list, RecordFilter::byGroup(group));
        for (const InfoMap &staff : list)
            choices.append({staff.getValue(QStringLiteral("id")), staff.getValue(QStringLiteral("id"))});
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
    ZentorraMain *w = window();
    if (w->employeeLockSchedule) {
        auto *picker = qobject_cast<StaffsSelect *>(editor);
        if (!picker)
            return;
        const QString selected = index.data(Qt::UserRole).toString();
        QTableWidget *table = w->scheduleTable;
        int maxHeight = table->height() - 40;
        if (table->horizontalScrollBar()->isVisible())
            maxHeight -= 20;
        picker->loadList(selected, isPersonRow(w, index.row()) ? StaffsSelect::Shifts : StaffsSelect::Employees,
                         QStringLiteral("-1"), maxHeight);
        w->editorHeight = picker->editorHeight;
        // The view placed the editor before it was loaded, with the height of the
        // previous one: place it again now that its own height is known.
        QStyleOptionViewItem option;
        option.rect = table->visualRect(index);
        updateEditorGeometry(picker, option, index);
        w->editRow = index.row();
        w->editColumn = index.column();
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
    w->editRow = index.row();
    w->editColumn = index.column();
    connect(combo, &QComboBox::currentIndexChanged, this, &ScheduleDelegate::comboxIdxChanged, Qt::UniqueConnection);
}

void ScheduleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    ZentorraMain *w = window();
    if (w->employeeLockSchedule) {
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
        if (!w->updateCellSchedule(index.row(), index.column(), values, true))
            return;
        model->setData(index, picker->getSelected(false), Qt::EditRole);
        model->setData(index, values, Qt::UserRole);
        w->adjustRowHeight(index.row());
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
    if (!w->updateCellSchedule(index.row(), index.column(), value, true))
        return;
    model->setData(index, combo->currentText(), Qt::EditRole);
    model->setData(index, value, Qt::UserRole);
}

void ScheduleDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    if (!editor)
        return;
    ZentorraMain *w = window();
    if (!w->employeeLockSchedule) {
        editor->setGeometry(option.rect);
        return;
    }
    const int tableHeight = w->scheduleTable->height();
    const int rowHeight = w->scheduleTable->rowHeight(index.row());
    const int cellTop = option.rect.top();
    int top = cellTop;
    int bottom = top + w->editorHeight - 1;
    if (bottom >= tableHeight - 39) {
        bottom = cellTop + rowHeight - 1;
        top = cellTop + rowHeight - w->editorHeight;
    }
    if (top < 0)
        top = 0;
    editor->setGeometry(option.rect.left(), top, option.rect.width(), w->editorHeight);
}

void ScheduleDelegate::comboxIdxChanged(int idx)
{
    ZentorraMain *w = window();
    if (w->editRow == -1 || w->editColumn == -1)
        return;
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString value = idx >= 0 && idx < combo->count() ? combo->itemData(idx, Qt::UserRole).toString() : QString();
    w->updateCellSchedule(w->editRow, w->editColumn, value, false);
}

void ScheduleDelegate::comboxStaffChanged(QString)
{
    ZentorraMain *w = window();
    if (w->editRow == -1 || w->editColumn == -1)
        return;
    auto *picker = qobject_cast<StaffsSelect *>(sender());
    if (!picker)
        return;
    w->updateCellSchedule(w->editRow, w->editColumn, picker->getSelected(true), false);
}
