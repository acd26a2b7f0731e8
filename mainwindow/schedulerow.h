#pragma once

#include "datastore/infomap.h"
#include "engine/viewkinds.h"

#include <QDate>
#include <QStringList>
#include <QVector>

class QFontMetrics;
class QTableWidget;
class ScheduleDatabase;

// One row of the schedule table, an InfoMap whose "type" names the kind:
//   "personview"   (by person)            "groupname", "id"
//   "scheduleview" (by schedule)          "groupname", "shiftname"
//   "shiftview"    (by schedule, customer mode) "shiftname"
// Cells hold the shown text under Qt::EditRole and the values under Qt::UserRole,
// several of each joined by "\n": by person the shift abbreviations and names,
// by schedule the employee ids in both roles.
namespace ScheduleRow {
InfoMap person(const QString &groupName, const QString &id);
InfoMap schedule(const QString &groupName, const QString &shiftName);
InfoMap shift(const QString &shiftName);
} // namespace ScheduleRow

// Rows and their vertical header texts from the store's caches, for the view's
// type, scope, group, person and customer mode (its rows are not read).
void buildScheduleRows(const ScheduleDatabase &store, const ViewState &view, InfoList &rows, QStringList &rowHeaders);

// Sets the row count and vertical header labels of the table; a label too long for
// the screen is elided there, its whole text in the tool tip.
void applyScheduleRows(QTableWidget *table, const QStringList &rowHeaders);

// A name (group, employee, shift, row header) wider on screen than this many average
// characters is shown elided, so that it never pushes the table off the screen.
constexpr int kShownNameChars = 24;
// The name as shown with metrics: whole, or elided at its end.
QString shownName(const QString &name, const QFontMetrics &metrics);
// A tool tip that shows text exactly as typed. Qt draws a tip that looks like markup as
// rich text, images it names read from disk and all; such a text goes as the markup of
// its plain text (runs of spaces kept), any other text as it is.
QString plainToolTip(const QString &text);

// "MM/dd/yyyy\n<short weekday>"
QString scheduleColumnHeader(const QDate &date);

// Rebuilds columns and cells of the table for the view's rows (of the view's type),
// reading the cycle's rows from the store once, then sizes the rows; the column of
// the view's current date is marked. Returns false when the read failed; the cells
// are then empty and no row height is touched.
bool fillScheduleTable(ScheduleDatabase &store, QTableWidget *table, const ViewState &view,
                       const QVector<QDate> &cycleDates);

// A row's height from its tallest cell: 20 pixels a line plus 10; 30 without dates.
void adjustRowHeight(QTableWidget *table, int row, int cycleDateCount);

// The resize rule: with 2 to 7 columns they share the width evenly and the last
// one (stretched by the header) takes the rest.
void fitScheduleColumns(QTableWidget *table);
