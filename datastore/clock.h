#pragma once

#include <QDate>

// Today's date for the whole program; tests set it so that cycles and default
// ranges are the same on any day.
QDate today();
void setToday(const QDate &date); // an invalid date returns to the system clock
