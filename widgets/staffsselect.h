#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class ScheduleDatabase;

namespace Ui {
class StaffsSelect;
}

// A list from which employees, permanent schedules or shifts are picked, with a
// check box per entry (multiple choice) or by the current row (single choice).
// The choice travels as the entries' values joined by "\n" or ";". The entries
// come from the store it is given.
class StaffsSelect : public QWidget
{
    Q_OBJECT

public:
    enum ListKind { Employees = 0, PermanentSchedules = 1, Shifts = 2 };

    StaffsSelect(ScheduleDatabase &store, QWidget *parent, bool singleSelect, bool newlineSeparated);
    ~StaffsSelect() override;

    // group "-1" stands for all groups; maxHeight 0 leaves the size alone.
    void loadList(const QString &selected, int kind, const QString &group, int maxHeight);
    QString getSelected(bool values) const;
    // Multiple choice: appends a checked entry, shown as not found, for each value
    // of selected that no entry holds, so that a value naming nothing any more can
    // still be unchecked. Returns the values it appended.
    QStringList addMissing(const QString &selected);

    int editorHeight = 50;

signals:
    void staffChanged(QString staffs);

private slots:
    void on_staff_changed();
    void on_singleStaff_changed();

private:
    std::unique_ptr<Ui::StaffsSelect> ui;
    ScheduleDatabase &store;
    bool loading = false;
    bool singleSelect;
    bool newlineSeparated;
};
