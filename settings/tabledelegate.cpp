/*
 * Gives a settings table its cell editors and writes their results back through the model. The
 * column of an index picks the kind of editor: createEditor builds the widget, setEditorData fills
 * it from the cell and setModelData commits it, and each asks editorOf again, so they agree on the
 * kind. Start, end and length cells of a row are linked, so a commit to one may rewrite another. A
 * schedule cell gets no widget: its dialog runs inside createEditor and the new value goes
 * straight to the settings list and the cell.
 */
#include "settings/tabledelegate.h"

#include "datastore/lookups.h"
#include "datastore/recordfilter.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "settings/settings.h"
#include "settings/workdateassign.h"
#include "widgets/dialogrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTimeEdit>

namespace {
using Editor = TableDelegate::Editor;

// The editor's time as setEditorData left it: a commit with the same time
// writes nothing, so a stored text the editor cannot show is kept.
const char *ShownTime = "kvShownTime";

bool isChoice(Editor editor)
{
    return editor == Editor::GroupChoice || editor == Editor::ShiftChoice || editor == Editor::EmployeeChoice;
}

bool isTime(Editor editor)
{
    return editor == Editor::Time || editor == Editor::Length;
}

QString cellText(const QModelIndex &index)
{
    // An invalid index gives empty text, so the result of cellOf can be passed in without a check.
    return index.isValid() ? index.data(Qt::EditRole).toString() : QString();
}
} // namespace

TableDelegate::TableDelegate(Settings *parent, ScheduleDatabase &store, const QVector<Column> &columns)
    : QItemDelegate(parent)
    , settings(parent)
    , store(store)
    , m_columns(columns)
{
}

Editor TableDelegate::editorOf(const QModelIndex &index) const
{
    const int column = index.column();
    // A column beyond the descriptions falls back to Qt's own editor.
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).editor : Editor::Default;
}

QModelIndex TableDelegate::cellOf(const QModelIndex &index, const QString &key) const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).key == key)
            return index.sibling(index.row(), column);
    }
    return QModelIndex();
}

QModelIndex TableDelegate::cellOf(const QModelIndex &index, Editor editor) const
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).editor == editor)
            return index.sibling(index.row(), column);
    }
    return QModelIndex();
}

QWidget *TableDelegate::createChoice(QWidget *parent, Editor editor, const QModelIndex &index) const
{
    auto *combo = new QComboBox(parent);
    switch (editor) {
    case Editor::GroupChoice:
        // Groups and employees start with an entry for no choice; the shift list has none, so a
        // shift cannot be unset here.
        combo->addItem(tr("<None>"));
        for (const InfoMap &group : store.groups)
            combo->addItem(group.getValue(Keys::Name));
        break;
    case Editor::ShiftChoice:
        for (const InfoMap &shift : store.shifts)
            combo->addItem(shift.getValue(Keys::Name));
        break;
    case Editor::EmployeeChoice: {
        combo->addItem(tr("<None>"));
        // The choice depends on the group the row shows at this moment. Its placeholder is
        // compared in the translation context of Settings and becomes an empty group for the
        // filter.
        QString group = cellText(cellOf(index, Keys::GroupName));
        if (group == Settings::tr("<None>"))
            group.clear();
        InfoList staffs;
        // When the lookup fails the list holds just the placeholder entry. The entries are
        // employee ids, not names.
        if (store.getStaffInfo(staffs, RecordFilter::byGroup(group))) {
            for (const InfoMap &staff : staffs)
                combo->addItem(staff.getValue(Keys::Id));
        }
        break;
    }
    default:
        break;
    }
    return combo;
}

void TableDelegate::runScheduleDialog(const QModelIndex &index) const
{
    // The table row serves as the index into permanentSchedules, so both must keep the same order.
    const int row = index.row();
    if (row < 0 || row >= settings->permanentSchedules.size())
        return;
    WorkDateAssign dialog(nullptr);
    // The dialog gets the stored value; the cell holds the text that getScheduleText makes from
    // it.
    dialog.setInfo(settings->permanentSchedules.at(row).getValue(Keys::DayStaffNum));
    if (DialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    const QString value = dialog.getInfo();
    // The list may have changed while the dialog ran its own loop.
    if (row < settings->permanentSchedules.size()) {
        // The record is set before the cell, so whatever reacts to the cell's change finds the new
        // value in the list. The cast is needed because an index hands out its model as const.
        settings->permanentSchedules[row].setValue(Keys::DayStaffNum, value);
        const_cast<QAbstractItemModel *>(index.model())->setData(index, Settings::getScheduleText(value), Qt::EditRole);
    }
}

QWidget *TableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const Editor editor = editorOf(index);
    switch (editor) {
    case Editor::GroupChoice:
    case Editor::ShiftChoice:
    case Editor::EmployeeChoice:
        return createChoice(parent, editor, index);
    case Editor::Schedule:
        runScheduleDialog(index);
        // A null editor tells the view that nothing opens in the cell; the dialog has already done
        // the work.
        return nullptr;
    case Editor::Time: {
        auto *edit = new QTimeEdit(parent);
        edit->setDisplayFormat(settings->ck_use24hour->isChecked() ? QStringLiteral("hh:mm")
                                                                   : QStringLiteral("hh:mm A"));
        return edit;
    }
    case Editor::Length: {
        auto *edit = new QTimeEdit(parent);
        // A length is a duration, so it has no AM/PM form whatever the 24-hour box says.
        edit->setDisplayFormat(QStringLiteral("hh:mm"));
        return edit;
    }
    case Editor::Default:
        break;
    }
    return QItemDelegate::createEditor(parent, option, index);
}

void TableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Editor kind = editorOf(index);
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && isChoice(kind)) {
        // Text missing from the list gives index -1, which leaves the combo without a choice;
        // setModelData then writes nothing.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (auto *edit = qobject_cast<QTimeEdit *>(editor); edit && isTime(kind)) {
        // Text that does not read as hh:mm after formatting is shown as 00:00.
        QTime time = QTime::fromString(formatTimeString(text, true), QStringLiteral("hh:mm"));
        if (!time.isValid())
            time = QTime(0, 0);
        edit->setTime(time);
        edit->setProperty(ShownTime, time);
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

// Writes the edited cell first and then the cell that depends on it. For a start or end, the
// length is worked out from both cells, one of which has just been written, so the order matters.
// For a length the start stays and the end moves: start 22:00 with length 08:00 adds 28800 seconds
// and wraps past midnight to 06:00.
void TableDelegate::commitTime(const QTime &time, Editor editor, QAbstractItemModel *model,
                               const QModelIndex &index) const
{
    const bool use24h = settings->ck_use24hour->isChecked();
    const QModelIndex startIndex = cellOf(index, Keys::StartTime);
    const QModelIndex endIndex = cellOf(index, Keys::EndTime);
    if (editor == Editor::Time) {
        model->setData(index, Settings::timeText(time, use24h), Qt::EditRole);
        const QModelIndex lengthIndex = cellOf(index, Editor::Length);
        if (lengthIndex.isValid())
            model->setData(lengthIndex, Settings::shiftLength(cellText(startIndex), cellText(endIndex)), Qt::EditRole);
        return;
    }
    model->setData(index, time.toString(QStringLiteral("hh:mm")), Qt::EditRole);
    QTime start = stringToTime(cellText(startIndex));
    // Without a readable start the shift counts from midnight, so the end equals the length.
    if (!start.isValid())
        start = QTime(0, 0);
    if (endIndex.isValid())
        model->setData(endIndex, Settings::timeText(start.addSecs(QTime(0, 0).secsTo(time)), use24h), Qt::EditRole);
}

void TableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const Editor kind = editorOf(index);
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && isChoice(kind)) {
        // No choice made: the cell keeps a value the list does not offer.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<QTimeEdit *>(editor); edit && isTime(kind)) {
        const QTime time = edit->time();
        if (time != edit->property(ShownTime).toTime())
            commitTime(time, kind, model, index);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

void TableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect);
}
