/*
 * Carries one record between an InfoMap and widgets owned by a derived dialog, and refuses Ok
 * while no employee is chosen. The derived constructor must call setFields first, because the
 * other methods use the pointers untested, except days. The employee ids travel from the record to
 * the line edit and from there to the pop-up list; a new choice comes back through
 * on_staffChanged.
 */
#include "settings/employeerecorddialog.h"

#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "widgets/staffsselect.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

EmployeeRecordDialog::EmployeeRecordDialog(ScheduleDatabase &store, QWidget *parent, bool singleSelect)
    : QDialog(parent)
    , m_singleSelect(singleSelect)
    , m_employees(store)
{
}

EmployeeRecordDialog::~EmployeeRecordDialog() = default;

void EmployeeRecordDialog::setFields(const Fields &fields)
{
    m_fields = fields;
}

void EmployeeRecordDialog::showRecord(const InfoMap &info)
{
    m_fields.staffIds->setText(info.getValue(Keys::StaffIds));
    m_date.show(m_fields.date, info);
    if (m_fields.days)
        RecordFields::showDays(m_fields.days, info);
    m_fields.note->setText(info.getValue(Keys::Note));
    RecordFields::showFlag(m_fields.valid, info, Keys::Valid);
}

void EmployeeRecordDialog::writeRecord(InfoMap &info) const
{
    info.setValue(Keys::StaffIds, m_fields.staffIds->text());
    info.setValue(Keys::Date, m_date.text(m_fields.date));
    // Without a days widget, a number of days already in info is left alone.
    if (m_fields.days)
        RecordFields::writeDays(m_fields.days, info);
    info.setValue(Keys::Note, m_fields.note->text());
    RecordFields::writeFlag(m_fields.valid, info, Keys::Valid);
}

void EmployeeRecordDialog::accept()
{
    if (m_fields.staffIds->text().isEmpty()) {
        Prompt::warn(this, noEmployeeText());
        return;
    }
    QDialog::accept();
}

void EmployeeRecordDialog::on_btn_selStaff_clicked()
{
    // Taken before popUp fills staffsSelect: connecting again at each click on the same list would
    // run on_staffChanged several times per change.
    const bool first = !staffsSelect;
    staffsSelect = m_employees.popUp(this, m_fields.selectStaff, m_singleSelect, m_fields.staffIds->text());
    if (first)
        connect(staffsSelect, &StaffsSelect::staffChanged, this, &EmployeeRecordDialog::on_staffChanged);
}

void EmployeeRecordDialog::on_staffChanged(QString staffs)
{
    m_fields.staffIds->setText(m_employees.selection(staffs));
}
