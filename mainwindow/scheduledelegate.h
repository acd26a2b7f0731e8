#pragma once

#include <QItemDelegate>
#include <QString>

class ZentorraMain;

// The editor of a schedule cell: a combo box offering one shift (by person) or
// one employee (by schedule), or in customer mode a check list of several.
// Each change of the choice is validated at once (problems show as a tool tip
// under the cell); the commit stores through the window's updateCellSchedule
// and writes the cell only when the store succeeded.
class ScheduleDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit ScheduleDelegate(ZentorraMain *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private slots:
    void comboxStaffChanged(QString staffs);
    void comboxIdxChanged(int idx);

private:
    ZentorraMain *window() const;
};
