#pragma once

#include "datastore/infomap.h"

#include <QDate>
#include <QTime>
#include <QVector>

QString getDayName(int weekday); // 1 Monday .. 7 Sunday, translated; else "Error"
int indexOfDate(const QVector<QDate> &dates, const QDate &date);
bool getShiftInfoByName(const QString &shiftName, InfoMap &out);
QString getShiftAbbreviation(const QString &shiftName);
QString getGroupAbbreviation(const QString &groupName);
void calcShiftHours();
QTime stringToTime(const QString &text);
QString formatTimeString(const QString &text, bool use24h);
bool isNewerVersion(const QString &a, const QString &b);
bool infoLessThan(const InfoMap &a, const InfoMap &b);
