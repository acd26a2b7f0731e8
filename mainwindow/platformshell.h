#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// What the desktop provides: starting another program and opening an address
// in the default browser. Tests replace both so nothing leaves the process.
namespace PlatformShell {
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
using UrlOpener = std::function<bool(const QUrl &url)>;

// Starts the program detached with its arguments as a list; no shell sees them.
bool startDetached(const QString &program, const QStringList &arguments);
bool openUrl(const QUrl &url);
// An empty function restores the real one.
void setProgramStarter(ProgramStarter starter);
void setUrlOpener(UrlOpener opener);

// "Kelvarro.chm" beside the program.
QString helpFilePath();
// Tests look for the help file in a folder of their own; an empty text restores the program's folder.
void setHelpFolder(const QString &folder);
// The "help viewer" setting; the platform's opener when it is empty.
QString helpViewer();
QString webSite();
// The "help page" setting when one is set (an override, empty by default); otherwise
// the web site + "/onlinehelp/kvr/index.html".
QString helpPage();
QString aboutLine();
// Opens the help file in the viewer, or the online help page when there is no file or
// the viewer cannot be started.
void openUserGuide();
} // namespace PlatformShell
