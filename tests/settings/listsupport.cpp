#include "tests/settings/listsupport.h"

#include "datastore/scheduledatabase.h"

namespace ListSupport {
InfoMap record(RecordKind kind, const QString &fields)
{
    const QStringList columns = RecordTables::table(kind).csvColumns;
    const QStringList values = fields.split(QLatin1Char('|'));
    InfoMap m;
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
    if (!getDatabase().load(kind, list))
        return {QStringLiteral("<unreadable>")};
    return fields(kind, list);
}

QStringList items(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        result << (item->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + item->text();
    }
    return result;
}
} // namespace ListSupport
