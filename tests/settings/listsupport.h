#pragma once

// Shared by the tests of the settings dialog's lists and exchange buttons:
// records written as the fields of the kind's exchange columns joined by "|".
#include "datastore/infomap.h"
#include "datastore/recordtables.h"

#include <QListWidget>
#include <QStringList>

#include <memory>

class Settings;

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

// The lists a test's plan holds before the dialog opens.
extern const QStringList StoredHolidays;
extern const QStringList StoredVacations;
extern const QStringList StoredLocks;
// A fresh plan of the schedule fixture named plan, with the stored lists above,
// and the settings dialog shown on it; null when the plan or a list could not be stored.
std::unique_ptr<Settings> openDialogOnStoredLists(const QString &plan);
} // namespace ListSupport
