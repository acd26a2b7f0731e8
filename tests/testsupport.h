#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

// Every test executable works in a data folder of its own: QStandardPaths test
// mode plus a temporary XDG home, so no test touches a real profile or the files
// of another test. Call kvInitTestEnvironment() first thing in initTestCase().
void kvInitTestEnvironment();
// Root of the temporary home of this run.
QString kvTestHome();
// A path for a database file inside the temporary home that does not exist yet.
QString kvNewDatabasePath(const QString &baseName);
// The folder of test data files in the source tree (tests/).
QString kvTestSourceDir();

// Overwrites the head of the first page of a table's b-tree in a plan file with bytes
// no page starts with, as a failing disk or a write cut short leaves it. Returns the
// page number, 0 when the file could not be changed. The store must not hold the file.
int kvDamageTable(const QString &path, const QString &table);

// The named child widget of a dialog or window; a missing one ends the test run.
template <typename T>
T *kvChild(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("missing widget %s", name);
    return found;
}
