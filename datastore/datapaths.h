#pragma once

#include <QString>

// The per-user data folders under the application-data location.
enum DataFolder {
    ConfigFile = 0,    // the path of config.ini in ConfigData (a file, not the folder)
    ScheduleDatas = 1, // the plans' database files
    SettingDatas = 2,  // the exchange files and the copies of the seed templates
};

// The path of the kind; the folder is created when missing.
QString getDataPath(DataFolder kind);
// Absolute folder of the program file.
QString getAppDirPath();

// Whether a path can name a plan: an absolute path of a regular file or of one not
// there yet (or of something that is not there as a file at all, such as a folder,
// which the open then refuses). SQLite's own names (the empty one, ":memory:", "file:"
// URIs), relative paths, which would depend on the folder the program was started
// from, and devices, pipes and sockets name no file that could hold a plan.
bool isPlanFileName(const QString &path);
