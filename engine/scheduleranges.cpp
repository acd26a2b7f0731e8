#include "scheduleengine.h"

RangeResult ScheduleEngine::clearSchedule(const QDate &, const QDate &) { return {}; }
bool ScheduleEngine::copyRangesOverlap(const QDate &, const QDate &, int) { return false; }
RangeResult ScheduleEngine::copySchedule(const QDate &, const QDate &, int, bool, const std::function<bool()> &) { return {}; }
