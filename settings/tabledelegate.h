#pragma once

#include <QItemDelegate>

class Settings;

// The cell editors of the employee, shift and permanent-schedule tables of the
// settings dialog: choices of the saved groups, shifts and employees, time
// editors in the chosen 12/24-hour form, and the work date dialog for a
// permanent schedule's staffing need.
class TableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TableDelegate(Settings *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    Settings *settings;
};
