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
// The editor's time as setEditorData left it: a commit with the same time
// writes nothing, so a stored text the editor cannot show is kept.
const char *ShownTime = "kvShownTime";

enum class Editor { Default, GroupChoice, ShiftChoice, EmployeeChoice, Schedule, Time, Length };
} // namespace

TableDelegate::TableDelegate(Settings *parent)
    : QItemDelegate(parent)
    , settings(parent)
{
}

static Editor editorOf(const Settings *settings, const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    const int column = index.column();
    if (model == settings->staffTable->model())
        return column == 3 ? Editor::GroupChoice : Editor::Default;
    if (model == settings->permanentScheduleTable->model()) {
        switch (column) {
        case 0:
            return Editor::GroupChoice;
        case 1:
            return Editor::ShiftChoice;
        case 2:
            return Editor::EmployeeChoice;
        case 3:
            return Editor::Schedule;
        default:
            return Editor::Default;
        }
    }
    if (model == settings->shiftTable->model()) {
        if (column == 2 || column == 3)
            return Editor::Time;
        if (column == 4)
            return Editor::Length;
    }
    return Editor::Default;
}

QWidget *TableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    switch (editorOf(settings, index)) {
    case Editor::GroupChoice: {
        auto *combo = new QComboBox(parent);
        combo->addItem(tr("<None>"));
        for (const InfoMap &group : getDatabase().groups)
            combo->addItem(group.getValue(Keys::Name));
        return combo;
    }
    case Editor::ShiftChoice: {
        auto *combo = new QComboBox(parent);
        for (const InfoMap &shift : getDatabase().shifts)
            combo->addItem(shift.getValue(Keys::Name));
        return combo;
    }
    case Editor::EmployeeChoice: {
        auto *combo = new QComboBox(parent);
        combo->addItem(tr("<None>"));
        QString group = index.sibling(index.row(), 0).data(Qt::EditRole).toString();
        if (group == Settings::tr("<None>"))
            group.clear();
        InfoList staffs;
        if (getDatabase().getStaffInfo(staffs, RecordFilter::byGroup(group))) {
            for (const InfoMap &staff : staffs)
                combo->addItem(staff.getValue(Keys::Id));
        }
        return combo;
    }
    case Editor::Schedule: {
        const int row = index.row();
        if (row < 0 || row >= settings->permanentSchedules.size())
            return nullptr;
        WorkDateAssign dialog(nullptr);
        dialog.setInfo(settings->permanentSchedules.at(row).getValue(Keys::DayStaffNum));
        if (DialogRunner::exec(dialog) == QDialog::Accepted) {
            const QString value = dialog.getInfo();
            // The list may have changed while the dialog ran its own loop.
            if (row < settings->permanentSchedules.size()) {
                settings->permanentSchedules[row].setValue(Keys::DayStaffNum, value);
                const_cast<QAbstractItemModel *>(index.model())
                    ->setData(index, Settings::getScheduleText(value), Qt::EditRole);
            }
        }
        return nullptr;
    }
    case Editor::Time: {
        auto *edit = new QTimeEdit(parent);
        edit->setDisplayFormat(settings->ck_use24hour->isChecked() ? QStringLiteral("hh:mm")
                                                                   : QStringLiteral("hh:mm A"));
        return edit;
    }
    case Editor::Length: {
        auto *edit = new QTimeEdit(parent);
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
    const Editor kind = editorOf(settings, index);
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor);
        combo && (kind == Editor::GroupChoice || kind == Editor::ShiftChoice || kind == Editor::EmployeeChoice)) {
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (auto *edit = qobject_cast<QTimeEdit *>(editor); edit && (kind == Editor::Time || kind == Editor::Length)) {
        QTime time = QTime::fromString(formatTimeString(text, true), QStringLiteral("hh:mm"));
        if (!time.isValid())
            time = QTime(0, 0);
        edit->setTime(time);
        edit->setProperty(ShownTime, time);
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void TableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const Editor kind = editorOf(settings, index);
    if (auto *combo = qobject_cast<QComboBox *>(editor);
        combo && (kind == Editor::GroupChoice || kind == Editor::ShiftChoice || kind == Editor::EmployeeChoice)) {
        // No choice made: the cell keeps a value the list does not offer.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<QTimeEdit *>(editor); edit && (kind == Editor::Time || kind == Editor::Length)) {
        const QTime time = edit->time();
        if (time == edit->property(ShownTime).toTime())
            return;
        const bool use24h = settings->ck_use24hour->isChecked();
        const int row = index.row();
        const QModelIndex startIndex = index.sibling(row, 2);
        const QModelIndex endIndex = index.sibling(row, 3);
        if (kind == Editor::Time) {
            model->setData(index, Settings::timeText(time, use24h), Qt::EditRole);
            model->setData(
                index.sibling(row, 4),
                Settings::shiftLength(startIndex.data(Qt::EditRole).toString(), endIndex.data(Qt::EditRole).toString()),
                Qt::EditRole);
        } else {
            model->setData(index, time.toString(QStringLiteral("hh:mm")), Qt::EditRole);
            QTime start = stringToTime(startIndex.data(Qt::EditRole).toString());
            if (!start.isValid())
                start = QTime(0, 0);
            model->setData(endIndex, Settings::timeText(start.addSecs(QTime(0, 0).secsTo(time)), use24h), Qt::EditRole);
        }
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
