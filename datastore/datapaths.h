#pragma once

#include <QString>

// kind 0: path of config.ini (in ConfigData); 1: ScheduleDatas folder; 2: SettingDatas folder.
// The folder is created when missing.
QString getDataPath(int kind);
// Absolute folder of the program file.
QString getAppDirPath();
