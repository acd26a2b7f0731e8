#pragma once

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/infomap.h"
#include "datastore/scheduledatabase.h"

#include <QFile>
#include <QString>
#include <QtTest>

// Small plans for the window tests: groups and employees, some without a group.
namespace ShellFixture {

inline InfoMap group(const QString &name, const QString &abbreviation)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("group"));
    m.setValue(QStringLiteral("name"), name);
    m.setValue(QStringLiteral("abbreviation"), abbreviation);
    return m;
}

inline InfoMap staff(const QString &id, const QString &groupName)
{
    InfoMap m;
    m.setValue(QStringLiteral("infotype"), QStringLiteral("staff"));
    m.setValue(QStringLiteral("id"), id);
    m.setValue(QStringLiteral("fname"), id + QStringLiteral("-first"));
    m.setValue(QStringLiteral("lname"), id + QStringLiteral("-last"));
    m.setValue(QStringLiteral("groupname"), groupName);
    return m;
}

// Opens (creating when new) the plan at path, replaces its groups and employees and drops
// the permanent schedules that a new plan is seeded with.
inline bool makePlan(const QString &path, const InfoList &groups, const InfoList &staffs)
{
    QString p = path;
    ScheduleDatabase &store = getDatabase();
    return store.openDatabase(p) && store.saveGroupInfo(groups) && store.saveStaffInfo(staffs)
           && store.savePermanentSchedule(InfoList());
}

inline void removeConfig()
{
    QFile::remove(getDataPath(ConfigFile));
}

} // namespace ShellFixture
