#pragma once

#include <QString>

#include <memory>

class QApplication;
class ZentorraMain;

// Registers the icons compiled into kv_mainwindow; a static library drops them otherwise.
void kvInitGuiResources();

// The program's start-up, split so that each step can be run on its own.
namespace Startup {
// Organisation, domain, version and application name; decides the per-user folders.
void setApplicationIdentity();
// Loads ":/qt_<code>.qm" and ":/zentorra_<code>.qm" and installs both, loaded or not.
// Nothing for an empty code. Returns how many of the two files loaded.
int installTranslators(const QString &code);
// Opens the last database. When it cannot be opened: warns "Open Database Failed!" with
// the reason and offers the Open Database file dialog, until a chosen plan opens (it is
// then the last one) or the dialog is cancelled, which gives no window.
std::unique_ptr<ZentorraMain> openDatabaseAndCreateWindow();
// A failure message and its reason on the lines below it; the message alone without one.
QString withReason(const QString &message, const QString &reason);
// Everything after the application object exists: language, database, window, event loop, shutdown.
int runApplication(QApplication &app);
// The whole program: what main() does.
int kelvarroMain(int argc, char *argv[]);
} // namespace Startup
