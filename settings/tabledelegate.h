#pragma once

#include <QItemDelegate>
#include <QString>
#include <QVector>

class ScheduleDatabase;
class Settings;

// The cell editors of one table of the settings dialog (employees, shifts or
// permanent schedules), chosen by the table's column descriptions: choices of the
// saved groups, shifts and employees, time editors in the chosen 12/24-hour form,
// and the work date dialog for a permanent schedule's staffing need.
class TableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // How a column is edited.
    enum class Editor {
        Default,        // Qt's own editor: a line editor for text
        GroupChoice,    // "<None>" and the saved groups
        ShiftChoice,    // the saved shifts
        EmployeeChoice, // "<None>" and the saved employees of the group in the row's Keys::GroupName column
        Schedule,       // the work date dialog on the row's permanent schedule, no editor in the cell
        Time,           // a shift's start or end in the chosen 12/24-hour form; the Length column follows
        Length,         // a shift's length, "hh:mm"; the Keys::EndTime column follows
    };

    // One column of the table as its cell editors see it, left to right.
    struct Column
    {
        QString key; // the record key the column shows; empty for a derived column
        Editor editor = Editor::Default;
    };

    // The choices are those of store.
    TableDelegate(Settings *parent, ScheduleDatabase &store, const QVector<Column> &columns);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    Editor editorOf(const QModelIndex &index) const;
    // The cell of the same row in the column showing key, or the first column
    // edited by editor; invalid when the table has none.
    QModelIndex cellOf(const QModelIndex &index, const QString &key) const;
    QModelIndex cellOf(const QModelIndex &index, Editor editor) const;

    QWidget *createChoice(QWidget *parent, Editor editor, const QModelIndex &index) const;
    void runScheduleDialog(const QModelIndex &index) const;
    void commitTime(const QTime &time, Editor editor, QAbstractItemModel *model, const QModelIndex &index) const;

    Settings *settings;
    ScheduleDatabase &store;
    const QVector<Column> m_columns;
};
