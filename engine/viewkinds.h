#pragma once

#include "datastore/infomap.h"

#include <QDate>
#include <QString>

// How the table shows the schedule: one row per employee, or one row per group and shift.
enum class ViewType { None = -1, ByPerson = 0, BySchedule = 1 };
// Which rows the table and the commands cover.
enum class ViewScope { None = -1, AllGroups = 0, OneGroup = 1, OnePerson = 2 };

// What the window shows, as one value: the table's rows are built from it, and each
// engine command is handed it, so the commands act on what the user sees.
struct ViewState
{
    QDate currentDate;                      // date_current
    ViewType type = ViewType::ByPerson;     // the kind of the rows (by person or by schedule)
    ViewScope scope = ViewScope::AllGroups; // the tool bar's scope
    QString group;                          // cmb_group: "" for "<None>" or no item
    QString person;                         // cmb_person: the chosen employee's id
    InfoList rows;                          // one ScheduleRow per table row
    bool customerMode = false;              // "employee lock schedule"

    // Whether the scope keeps to the chosen group (one group, or one of its employees).
    bool groupFilterActive() const { return scope == ViewScope::OneGroup || scope == ViewScope::OnePerson; }
};
