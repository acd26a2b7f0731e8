#pragma once

#include <QDate>
#include <QItemDelegate>
#include <QPointer>
#include <QString>

#include <optional>

class QTableWidget;
class ScheduleDatabase;
class ScheduleWindow;

// What a cell of the schedule table stands for: its row's kind, group, shift and
// employee, and its column's date.
struct ScheduleCellIdentity
{
    QString rowType;
    QString group;
    QString shift;
    QString id;
    QDate date;

    bool operator==(const ScheduleCellIdentity &other) const
    {
        return rowType == other.rowType && group == other.group && shift == other.shift && id == other.id
               && date == other.date;
    }
    bool operator!=(const ScheduleCellIdentity &other) const { return !(*this == other); }
};

// The editor of a schedule cell: a combo box offering one shift (by person) or
// one employee (by schedule), or in customer mode a check list of several.
// Each change of the choice is validated at once (problems show as a tool tip
// under the cell); the commit stores through the window's updateCellSchedule
// and writes the cell only when the store succeeded. The choices come from the
// store; the rows shown and the commands from the window.
class ScheduleDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    ScheduleDelegate(ScheduleWindow &window, ScheduleDatabase &store, QTableWidget *table, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // Closes the open editor without storing what it holds: the table is about to
    // be rebuilt, and the choice was never confirmed.
    void dropEditor();

private slots:
    void comboxStaffChanged(QString staffs);
    void comboxIdxChanged(int idx);

public:
    // The cell of the editor being opened or open; -1 while none.
    mutable int editRow = -1;
    mutable int editColumn = -1;
    mutable int editorHeight = 50; // of the customer-mode picker, known once it is loaded

private:
    bool isPersonRow(int row) const;
    QWidget *createCellEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // What the cell at row and column stands for; none outside the rows and dates.
    // A commit is refused where it differs from the editor's own.
    std::optional<ScheduleCellIdentity> cellIdentity(int row, int column) const;

    ScheduleWindow &m_window;
    ScheduleDatabase &m_store;
    QTableWidget *m_table;
    mutable QPointer<QWidget> m_openEditor;
};
