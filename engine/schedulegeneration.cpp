#include "scheduleengine.h"

bool ScheduleEngine::autoCreateSchedule(const QVector<QDate> &, bool) { return true; }
void ScheduleEngine::generateGroupSchedule(const QString &, const InfoList &, const InfoList &, InfoList &, const QVector<QDate> &) {}
QString ScheduleEngine::pickEmployee(const QDate &, QVector<EmployeeWorkRecord *> &, int &, int, int, int) { return {}; }
bool ScheduleEngine::isBelowAverage(const EmployeeWorkRecord *, int, bool &, bool) const { return false; }
