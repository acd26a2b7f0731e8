#pragma once

#include "datastore/infomap.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDateEdit;
class QSpinBox;
class QToolButton;
class QWidget;
class ScheduleDatabase;
class StaffsSelect;

// The fields that the holiday, vacation and lock dialogs share, moved between
// their widgets and a record. Numbers and flags are written as decimal text.
namespace RecordFields {
// Checked when the value read as a number is not 0, and when the key is absent.
void showFlag(QCheckBox *box, const InfoMap &record, const QString &key);
void writeFlag(const QCheckBox *box, InfoMap &record, const QString &key);
// "days", 1 when absent; the box clamps what it cannot show.
void showDays(QSpinBox *box, const InfoMap &record);
void writeDays(const QSpinBox *box, InfoMap &record);
} // namespace RecordFields

// The date box of a record dialog. A record without a date shows today. A stored
// text that is no date cannot be shown; as long as the user leaves the box alone
// it is written back as it stood, instead of as the date the box happened to hold.
class RecordDate
{
public:
    void show(QDateEdit *box, const InfoMap &record);
    QString text(const QDateEdit *box) const;

private:
    QString m_stored;
    QDate m_shown;
};

// The employee chooser of the vacation and lock dialogs: a StaffsSelect pop-up
// under the dialog's "..." button, made on the first click. A vacation's ids that
// name no employee (one removed since, an id stored in another case) are listed
// after the employees, checked and shown as not found, so the user can uncheck
// them; one in another case gives way when the user checks its employee. A lock
// keeps such an id until the user chooses another employee.
class EmployeePicker
{
public:
    // The employees listed are those of store.
    explicit EmployeePicker(ScheduleDatabase &store)
        : m_store(store)
    {
    }

    // Makes the picker on the first call, with the dialog as parent and the ids
    // of selected checked; every call shows it under the button.
    StaffsSelect *popUp(QWidget *dialog, QToolButton *button, bool singleSelect, const QString &selected);
    // The selection text for the dialog's field after the picker reported picked.
    QString selection(const QString &picked);

    StaffsSelect *picker() const { return m_picker; }

private:
    ScheduleDatabase &m_store;
    StaffsSelect *m_picker = nullptr; // a child of the dialog
    bool m_singleSelect = false;
    QString m_held;         // the field's text when the picker was made
    QStringList m_unlisted; // the ids of m_held that no employee has
};
