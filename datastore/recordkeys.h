#pragma once

#include <QString>

// The keys of the records: one per table column (the column's name), plus the
// few that records carry without storing them. Every part of the program names
// a key through these constants.
namespace Keys {
inline const QString InfoType = QStringLiteral("infotype");
inline const QString InfoSubtype = QStringLiteral("infosubtype"); // "cus": a shift of customer mode
inline const QString Hours = QStringLiteral("hours");             // a cached shift's length in seconds

// groups, shifts, holidays
inline const QString Name = QStringLiteral("name");
inline const QString Abbreviation = QStringLiteral("abbreviation");
inline const QString Note = QStringLiteral("note");
// employees
inline const QString Id = QStringLiteral("id");
inline const QString FirstName = QStringLiteral("fname");
inline const QString LastName = QStringLiteral("lname");
inline const QString PhoneNumber = QStringLiteral("phonenum");
// shifts
inline const QString StartTime = QStringLiteral("starttm");
inline const QString EndTime = QStringLiteral("endtm");
// permanent schedules
inline const QString DayStaffNum = QStringLiteral("daystaffnum");
inline const QString EmployeeName = QStringLiteral("employee_name");
// holidays, vacations, locks
inline const QString Days = QStringLiteral("days");
inline const QString Valid = QStringLiteral("valid");
inline const QString Repeat = QStringLiteral("repeat");
inline const QString StaffIds = QStringLiteral("staffids");

// A schedule row: the employees of one shift of one group on one date.
inline const QString Date = QStringLiteral("date");
inline const QString GroupName = QStringLiteral("groupname");
inline const QString ShiftName = QStringLiteral("shiftname");
inline const QString Staffs = QStringLiteral("staffs");

// The version table's one column.
inline const QString Version = QStringLiteral("version");

// A row of the schedule table, never stored: its kind, one of RowTypes.
inline const QString RowType = QStringLiteral("type");

// The one form of every stored date; as text it sorts and compares in date order.
inline const QString DateFormat = QStringLiteral("yyyy-MM-dd");
} // namespace Keys

// The values of "infotype".
namespace InfoTypes {
inline const QString Group = QStringLiteral("group");
inline const QString Staff = QStringLiteral("staff");
inline const QString Shift = QStringLiteral("shift");
inline const QString PermanentSchedule = QStringLiteral("permanentschedule");
inline const QString Holiday = QStringLiteral("holiday");
inline const QString Vacation = QStringLiteral("vacation");
inline const QString Lock = QStringLiteral("lock");
inline const QString Schedule = QStringLiteral("schedule");
} // namespace InfoTypes

// The values of "infosubtype".
namespace InfoSubtypes {
inline const QString Customer = QStringLiteral("cus");
} // namespace InfoSubtypes

// The values of a schedule table row's "type".
namespace RowTypes {
inline const QString Person = QStringLiteral("personview");     // by person: "groupname", "id"
inline const QString Schedule = QStringLiteral("scheduleview"); // by schedule: "groupname", "shiftname"
inline const QString Shift = QStringLiteral("shiftview");       // by schedule in customer mode: "shiftname"
} // namespace RowTypes

// The XML form of a staffing need ("daystaffnum"): one element whose attributes
// are these entries.
namespace DayStaffNumKeys {
inline const QString Element = QStringLiteral("dt");
inline const QString Kind = QStringLiteral("t"); // 0: the weekday counts; otherwise a date pattern
inline const QString Counts = QStringLiteral("stn");
inline const QString StartDate = QStringLiteral("sdt");
inline const QString EndDate = QStringLiteral("edt");
inline const QString Weeks = QStringLiteral("week");
inline const QString Weekdays = QStringLiteral("dayweek");
} // namespace DayStaffNumKeys
