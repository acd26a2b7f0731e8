#include "scheduleengine.h"

bool ScheduleEngine::updateCellSchedule(int, int, const QString &, bool, const QString &) { return true; }
