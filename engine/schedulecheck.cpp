#include "scheduleengine.h"

CheckMessages ScheduleEngine::checkSchedule(bool) { return {}; }
