#pragma once

// How the table shows the schedule: one row per employee, or one row per group and shift.
enum class ViewType { None = -1, ByPerson = 0, BySchedule = 1 };
// Which rows the table and the commands cover.
enum class ViewScope { None = -1, AllGroups = 0, OneGroup = 1, OnePerson = 2 };
