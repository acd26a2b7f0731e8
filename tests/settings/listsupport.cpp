/*
 * Turns records into short text rows and back, so that tests can compare what is stored, held and
 * shown as plain string lists. The column order comes from RecordTables, which makes a row's
 * meaning depend on its kind. openDialogOnStoredLists saves the three constant lists into a fresh
 * plan before it builds the dialog, because the dialog is to open on them.
 */
#include "tests/settings/listsupport.h"

#include "datastore/scheduledatabase.h"
#include "settings/settings.h"
#include "tests/mainwindow/schedulefixture.h"

#include <QTest>

namespace ListSupport {
const QStringList StoredHolidays = {"Christmas|2024-12-25|1|1|1", "Audit|2024-03-15|2|0|0"};
const QStringList StoredVacations = {"a1;a2|2024-07-01|14|1|summer", "n1|2024-03-18|3|0|"};
const QStringList StoredLocks = {"o1|2024-03-20|1|cover", "a3|2024-03-21|0|"};

std::unique_ptr<Settings> openDialogOnStoredLists(const QString &plan)
{
    Fixture::openPlan(plan);
    ScheduleDatabase &store = getDatabase();
    if (!store.saveHolidayInfo(records(RecordKind::Holiday, StoredHolidays))
        || !store.saveVacationInfo(records(RecordKind::Vacation, StoredVacations))
        || !store.saveLockEmployee(records(RecordKind::Lock, StoredLocks)))
        return nullptr;
    auto dialog = std::make_unique<Settings>(getDatabase());
    dialog->resize(900, 500);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

InfoMap record(RecordKind kind, const QString &fields)
{
    const QStringList columns = RecordTables::table(kind).csvColumns;
    const QStringList values = fields.split(QLatin1Char('|'));
    InfoMap m;
    // The shorter side ends the loop, so missing trailing fields leave their keys out just as "~"
    // does, while an empty field sets an empty value.
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        if (values.at(i) != QLatin1String("~"))
            m.setValue(columns.at(i), values.at(i));
    }
    return m;
}

InfoList records(RecordKind kind, const QStringList &rows)
{
    InfoList list;
    for (const QString &row : rows)
        list.append(record(kind, row));
    return list;
}

QString fields(RecordKind kind, const InfoMap &record)
{
    QStringList values;
    for (const QString &key : RecordTables::table(kind).csvColumns)
        values << (record.contains(key) ? record.getValue(key) : QStringLiteral("~"));
    return values.join(QLatin1Char('|'));
}

QStringList fields(RecordKind kind, const InfoList &list)
{
    QStringList result;
    for (const InfoMap &m : list)
        result << fields(kind, m);
    return result;
}

QStringList stored(RecordKind kind)
{
    InfoList list;
    // A failed load gives a row that no record produces, so it cannot pass for an empty list.
    if (!getDatabase().load(kind, list))
        return {QStringLiteral("<unreadable>")};
    return fields(kind, list);
}

QStringList items(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        // A partially checked item would also show as "[ ]".
        result << (item->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + item->text();
    }
    return result;
}
} // namespace ListSupport
