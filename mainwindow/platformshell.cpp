/*
 * Sends program starts, address opening and process exit through replaceable functions, using Qt
 * or the C runtime while none is set. The help lookups read settings and the program's folder, and
 * openUserGuide() combines both: local file first, online page second.
 */
#include "mainwindow/platformshell.h"

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace PlatformShell {
namespace {
// Starts out empty and is returned by reference, so setProgramStarter() changes what later calls
// find.
ProgramStarter &starter()
{
    static ProgramStarter s;
    return s;
}
UrlOpener &opener()
{
    static UrlOpener o;
    return o;
}
ProcessEnder &ender()
{
    static ProcessEnder e;
    return e;
}
} // namespace

bool startDetached(const QString &program, const QStringList &arguments)
{
    if (starter())
        return starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

bool openUrl(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void endProcess(int exitCode)
{
    if (ender()) {
        ender()(exitCode);
        return;
    }
    // _Exit need not flush stdio buffers, so pending output of every open stream is written first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void setProgramStarter(ProgramStarter s)
{
    starter() = std::move(s);
}

void setUrlOpener(UrlOpener o)
{
    opener() = std::move(o);
}

void setProcessEnder(ProcessEnder e)
{
    ender() = std::move(e);
}

namespace {
QString &helpFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString helpFilePath()
{
    const QString folder = helpFolder().isEmpty() ? getAppDirPath() : helpFolder();
    return folder + QStringLiteral("/Kelvarro.chm");
}

void setHelpFolder(const QString &folder)
{
    helpFolder() = folder;
}

QString helpViewer()
{
    return SettingKeys::HelpViewer.value();
}

QString webSite()
{
    return SettingKeys::WebSite.value();
}

QString helpPage()
{
    const QString page = SettingKeys::HelpPage.value();
    if (!page.isEmpty())
        return page;
    QString site = webSite();
    // All trailing slashes go, so the joined path gets exactly one.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QStringLiteral("/onlinehelp/kvr/index.html");
}

QString aboutLine()
{
    return SettingKeys::AboutText.value();
}

void openUserGuide()
{
    const QString path = helpFilePath();
    // The viewer is tried only for an existing regular file; once it has started, its later
    // failure doesn't bring up the online page.
    if (QFileInfo(path).isFile() && startDetached(helpViewer(), QStringList{path}))
        return;
    openUrl(QUrl(helpPage()));
}
} // namespace PlatformShell
