/*
 * Holds one program-wide override date; while it is invalid, today() asks the system clock.
 */
#include "datastore/clock.h"

namespace {
QDate &fixedToday()
{
    static QDate date;
    return date;
}
} // namespace

QDate today()
{
    const QDate &fixed = fixedToday();
    return fixed.isValid() ? fixed : QDate::currentDate();
}

void setToday(const QDate &date)
{
    fixedToday() = date;
}
