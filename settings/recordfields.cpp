#include "settings/recordfields.h"

#include "datastore/clock.h"
#include "datastore/recordkeys.h"
#include "widgets/staffsselect.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

namespace RecordFields {
void showFlag(QCheckBox *box, const InfoMap &record, const QString &key)
{
    box->setChecked(record.getIntValue(key, 1) != 0);
}

void writeFlag(const QCheckBox *box, InfoMap &record, const QString &key)
{
    record.setIntValue(key, box->isChecked() ? 1 : 0);
}

void showDays(QSpinBox *box, const InfoMap &record)
{
    box->setValue(record.getIntValue(Keys::Days, 1));
}

void writeDays(const QSpinBox *box, InfoMap &record)
{
    record.setIntValue(Keys::Days, box->value());
}
} // namespace RecordFields

void RecordDate::show(QDateEdit *box, const InfoMap &record)
{
    m_stored = record.getValue(Keys::Date);
    if (m_stored.isEmpty())
        box->setDate(today());
    else
        box->setDate(QDate::fromString(m_stored, Keys::DateFormat)); // an invalid date leaves the box as it was
    m_shown = box->date();
}

QString RecordDate::text(const QDateEdit *box) const
{
    const QDate date = box->date();
    if (!m_stored.isEmpty() && date == m_shown)
        return m_stored;
    return date.toString(Keys::DateFormat);
}

StaffsSelect *EmployeePicker::popUp(QWidget *dialog, QToolButton *button, bool singleSelect, const QString &selected)
{
    if (!m_picker) {
        m_singleSelect = singleSelect;
        m_held = selected;
        m_picker = new StaffsSelect(m_store, dialog, singleSelect, false);
        m_picker->loadList(selected, StaffsSelect::Employees, QStringLiteral("-1"), 0);
        m_picker->setWindowFlags(Qt::Popup);

        if (!singleSelect)
            m_unlisted = m_picker->addMissing(selected);
        // A list without a current row makes its first row current when it gets
        // the focus; in single choice that would pick an employee unasked.
        auto *list = m_picker->findChild<QListWidget *>(QStringLiteral("lst_staffs"));
        if (list && singleSelect && !list->currentIndex().isValid())
            list->setCurrentIndex(QModelIndex());
    }
    // Under the button, unless that would put part of the list off the screen.
    QPoint at = button->mapToGlobal(button->contentsRect().bottomLeft());
    if (const QScreen *screen = button->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = m_picker->frameGeometry().size();
        if (at.x() + size.width() > room.right() + 1)
            at.setX(room.right() + 1 - size.width());
        if (at.y() + size.height() > room.bottom() + 1)
            at.setY(button->mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(qMax(at.x(), room.left()));
        at.setY(qMax(at.y(), room.top()));
    }
    m_picker->move(at);
    m_picker->show();
    // The keys work in the list at once: arrows, Space to check, Escape to close.
    if (auto *list = m_picker->findChild<QListWidget *>(QStringLiteral("lst_staffs")))
        list->setFocus(Qt::PopupFocusReason);
    return m_picker;
}

QString EmployeePicker::selection(const QString &picked)
{
    if (m_singleSelect)
        return picked.isEmpty() ? m_held : picked;
    QStringList ids = StaffSelection::ids(picked);
    auto *list = m_picker ? m_picker->findChild<QListWidget *>(QStringLiteral("lst_staffs")) : nullptr;
    for (const QString &id : std::as_const(m_unlisted)) {
        const int at = int(ids.indexOf(id));
        if (at < 0)
            continue;
        // An id held in another case names the employee the user has checked now.
        bool named = false;
        for (int i = 0; i < ids.size() && !named; ++i)
            named = i != at && ids.at(i).compare(id, Qt::CaseInsensitive) == 0 && !m_unlisted.contains(ids.at(i));
        if (!named)
            continue;
        ids.removeAt(at);
        if (list) {
            // Shown unchecked too, without reporting a change of its own.
            const QSignalBlocker blocker(list);
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(Qt::UserRole).toString() == id)
                    list->item(i)->setCheckState(Qt::Unchecked);
            }
        }
    }
    return StaffSelection::join(ids);
}
