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
