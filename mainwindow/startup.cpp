#include "mainwindow/startup.h"

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/languages.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "datastore/userfile.h"
#include "mainwindow/zentorramain.h"
#include "widgets/messageboxprompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTranslator>

void kvInitGuiResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(res);
        return true;
    }();
    Q_UNUSED(done);
}

namespace Startup {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VornquillSoftware"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vornquill-software.example"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.09.01"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvarro"));
}

int installTranslators(const QString &code)
{
    if (code.isEmpty())
        return 0;
    int loaded = 0;
    for (const QString &prefix : {QStringLiteral(":/qt_"), QStringLiteral(":/zentorra_")}) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(prefix + code + QStringLiteral(".qm"), QStringLiteral(".")))
            ++loaded;
        QCoreApplication::installTranslator(translator);
    }
    return loaded;
}

QString withReason(const QString &message, const QString &reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}

std::unique_ptr<ZentorraMain> openDatabaseAndCreateWindow()
{
    ScheduleDatabase &store = getDatabase();
    QString path;
    // A last plan that cannot be opened (a drive not mounted today, a file that is no
    // plan) must not lock the user out, nor be replaced by another one unasked: the
    // user is told why and picks the plan to open.
    while (!store.openDatabase(path)) {
        Prompt::warn(nullptr, withReason(QObject::tr("Open Database Failed!"), store.lastErrorText()));
        const QFileInfo failed(path);
        const QString start = failed.isAbsolute() && failed.absoluteDir().exists() ? path
                                                                                   : SettingKeys::LastDb.defaultValue();
        path = Prompt::openFileName(nullptr, QCoreApplication::translate("ZentorraMain", "Open Database"), start,
                                    QCoreApplication::translate("ZentorraMain", "DB File(*.db)"));
        if (path.isEmpty())
            return nullptr;
    }
    return std::make_unique<ZentorraMain>(store, nullptr);
}

int runApplication(QApplication &app)
{
    QCoreApplication::addLibraryPath(QStringLiteral("./plugins"));
    // The folder of config.ini must exist before the first setting is read.
    getDataPath(ConfigFile);
    // A CSV export, PDF or plan copy cut off by a kill or a crash left its temporary file.
    PendingFile::removeUnfinished();
    installTranslators(interfaceLanguageCode());

    std::unique_ptr<ZentorraMain> window = openDatabaseAndCreateWindow();
    if (!window)
        return 0;
    window->showMaximized();
    const int result = app.exec();
    // The window's destructor writes only config.ini; the plan is closed first.
    getDatabase().close();
    window.reset();
    return result;
}

int kelvarroMain(int argc, char *argv[])
{
    setApplicationIdentity();
    // Slots such as on_auto_schedule() are connected by hand; the automatic
    // connection by name would only report each of them as unmatched.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
    QApplication app(argc, argv);
    MessageBoxPrompter prompter;
    Prompt::install(&prompter);
    const int result = runApplication(app);
    Prompt::install(nullptr);
    return result;
}

} // namespace Startup
