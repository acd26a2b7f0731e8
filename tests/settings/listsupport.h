#pragma once

// Shared by the tests of the settings dialog's lists and exchange buttons:
// records written as the fields of the kind's exchange columns joined by "|".
#include "datastore/infomap.h"
#include "datastore/recordtables.h"

#include <QListWidget>
#include <QStringList>

namespace ListSupport {
// "Christmas|2024-12-25|1|1|1" in the order of the kind's exchange columns
// (holiday: name date days repeat valid; vacation: staffids date days valid
// note; lock: staffids date valid note). A field "~" leaves the key out.
InfoMap record(RecordKind kind, const QString &fields);
InfoList records(RecordKind kind, const QStringList &rows);
// The reverse; an absent key shows as "~".
QString fields(RecordKind kind, const InfoMap &record);
QStringList fields(RecordKind kind, const InfoList &list);
// What the database holds of the kind, in the reader's order.
QStringList stored(RecordKind kind);
// The items as a user sees them: "[x] 12-25 Christmas", "[ ] ..." when unchecked.
QStringList items(const QListWidget *list);
} // namespace ListSupport
