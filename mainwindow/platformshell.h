#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// What the desktop provides: starting another program, opening an address in the
// default browser, ending this process. Tests replace all three so nothing leaves the process.
namespace PlatformShell {
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
using UrlOpener = std::function<bool(const QUrl &url)>;
using ProcessEnder = std::function<void(int exitCode)>;

// Starts the program detached with its arguments as a list; no shell sees them.
bool startDetached(const QString &program, const QStringList &arguments);
bool openUrl(const QUrl &url);
// Ends the process at once with the exit code: no event loop, window or destructor runs after it.
void endProcess(int exitCode);
// An empty function restores the real one.
void setProgramStarter(ProgramStarter starter);
void setUrlOpener(UrlOpener opener);
void setProcessEnder(ProcessEnder ender);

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
