#pragma once

#include "datastore/infomap.h"
#include "settings/recordfields.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QToolButton;
class ScheduleDatabase;
class StaffsSelect;

// What the vacation and lock dialogs have in common: the employees chosen in a
// pop-up list under the "..." button, the date, the note and whether the record
// is in force, moved between these widgets and a record, and the refusal of Ok
// without an employee. The two differ only in the number of days, which a lock
// has not, and in how many employees may be chosen. Each keeps its own form,
// and its own texts in its own translation context.
class EmployeeRecordDialog : public QDialog
{
    Q_OBJECT

public:
    // The pop-up list, null until the first click on the "..." button.
    StaffsSelect *staffsSelect = nullptr;

public slots:
    void accept() override;

protected:
    // The widgets of the dialog's form; days is null where the record has none.
    struct Fields
    {
        QLineEdit *staffIds = nullptr;
        QToolButton *selectStaff = nullptr;
        QDateEdit *date = nullptr;
        QSpinBox *days = nullptr;
        QLineEdit *note = nullptr;
        QCheckBox *valid = nullptr;
    };

    // singleSelect: one employee (a lock) instead of several (a vacation), of those of store.
    EmployeeRecordDialog(ScheduleDatabase &store, QWidget *parent, bool singleSelect);
    ~EmployeeRecordDialog() override;

    // Called by the dialog once its form is built.
    void setFields(const Fields &fields);
    void showRecord(const InfoMap &info);
    // Sets the dialog's keys in info; its other keys stay as they are.
    void writeRecord(InfoMap &info) const;
    // The warning of an Ok without an employee, translated in the dialog's own context.
    virtual QString noEmployeeText() const = 0;

private slots:
    // Reached by name from the form's "..." button.
    void on_btn_selStaff_clicked();
    void on_staffChanged(QString staffs);

private:
    Fields m_fields;
    const bool m_singleSelect;
    RecordDate m_date;
    EmployeePicker m_employees;
};
