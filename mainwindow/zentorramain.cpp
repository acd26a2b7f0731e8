#include "zentorramain.h"

#include "appsettings.h"
#include "clock.h"
#include "datapaths.h"
#include "lookups.h"
#include "platformshell.h"
#include "prompt.h"
#include "scheduledatabase.h"
#include "startup.h"
#include "toolbar.h"
#include "ui_zentorramain.h"

#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>

ZentorraMain *mainWindow = nullptr;

ZentorraMain::ZentorraMain(QWidget *parent) : QMainWindow(parent), ui(new Ui::ZentorraMain)
{
    kvInitGuiResources();
    ui->setupUi(this);

    // The tool bar, the delegate and the dialogs reach the window through this pointer while it is built.
    mainWindow = this;
    constructing = true;
    scheduleTable = nullptr;
    editorHeight = 50;
    editRow = editColumn = -1;
    ui->action_Update->setVisible(false);

    toolBar = new ToolBar(ui->centralWidget);
    ui->mainToolBar->addWidget(toolBar);

    auto *languages = new QActionGroup(this);
    languages->setExclusive(true);
    const QList<QAction *> languageActions = ui->menuLanguage->actions();
    for (QAction *action : languageActions) {
        languages->addAction(action);
        connect(action, &QAction::triggered, this, &ZentorraMain::on_select_language);
    }
    const int language = readSetting(SettingKeys::Language, 0).toInt();
    if (language >= 0 && language < languageActions.size())
        languageActions.at(language)->setChecked(true);

    employeeLockSchedule = readSetting(SettingKeys::EmployeeLockSchedule, false).toBool();
    ui->statusBar->setVisible(!employeeLockSchedule);

    for (QToolButton *button : {ui->btn_preyear, ui->btn_premonth, ui->btn_preweek, ui->btn_nextyear,
                                ui->btn_nextmonth, ui->btn_nextweek})
        connect(button, &QToolButton::clicked, this, &ZentorraMain::on_dateOper);
    connect(ui->actionReports, &QAction::triggered, this, &ZentorraMain::on_reports_clicked);
    for (QAction *action : {ui->actionView_By_Person, ui->actionView_By_Schedule, ui->actionView_All,
                            ui->actionView_One_Group, ui->actionView_One_Person})
        connect(action, &QAction::triggered, this, &ZentorraMain::on_actionViewType);

    ui->tableWidget->verticalHeader()->setDefaultAlignment(Qt::AlignRight);

    ui->date_current->setDate(today());
    scheduleTable = ui->tableWidget;

    fillGroupComboBox();
    fillPersonComboBox();
    updateWindowTitle();

    constructing = false;
    on_refresh_schedule();

    const QByteArray columns =
        QByteArray::fromBase64(readSetting(SettingKeys::Columns, QString()).toString().toLatin1());
    if (!columns.isEmpty())
        ui->tableWidget->horizontalHeader()->restoreState(columns);

    checkUpdate();
}

ZentorraMain::~ZentorraMain()
{
    writeSetting(SettingKeys::Columns,
                 QString::fromLatin1(ui->tableWidget->horizontalHeader()->saveState().toBase64()));
    delete ui;
    ui = nullptr;
    if (mainWindow == this)
        mainWindow = nullptr;
}

void ZentorraMain::fillGroupComboBox()
{
    ui->cmb_group->clear();
    ui->cmb_group->addItem(tr("<None>"));
    for (const InfoMap &group : getDatabase().groups)
        ui->cmb_group->addItem(group.getValue(QStringLiteral("name")));
}

void ZentorraMain::fillPersonComboBox()
{
    if (ui->cmb_group->currentIndex() < 0)
        return;
    ui->cmb_person->clear();
    const QString group = ui->cmb_group->currentIndex() == 0 ? QString() : ui->cmb_group->currentText();
    for (const InfoMap &staff : getDatabase().staffs) {
        if (staff.getValue(QStringLiteral("groupname")) == group)
            ui->cmb_person->addItem(staff.getValue(QStringLiteral("id")));
    }
}

void ZentorraMain::updateWindowTitle()
{
    const QString title = tr("Kelvarro-%1").arg(QFileInfo(getDatabase().databaseName()).baseName());
    if (windowTitle() != title)
        setWindowTitle(title);
}

void ZentorraMain::reloadAfterSettings()
{
    employeeLockSchedule = readSetting(SettingKeys::EmployeeLockSchedule, false).toBool();
    const QString groupText = ui->cmb_group->currentIndex() > 0 ? ui->cmb_group->currentText() : QString();
    const QString personText = ui->cmb_person->currentIndex() > 0 ? ui->cmb_person->currentText() : QString();

    constructing = true;
    fillGroupComboBox();
    fillPersonComboBox();
    updateWindowTitle();
    if (!groupText.isEmpty()) {
        const int index = ui->cmb_group->findText(groupText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            ui->cmb_group->setCurrentIndex(index);
    }
    if (!personText.isEmpty()) {
        const int index = ui->cmb_person->findText(personText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            ui->cmb_person->setCurrentIndex(index);
    }
    constructing = false;
    on_refresh_schedule();
    ui->statusBar->setVisible(!employeeLockSchedule);
}

void ZentorraMain::buildScheduleRows()
{
    if (constructing)
        return;
}

void ZentorraMain::fillScheduleTable()
{
    if (constructing)
        return;
}

void ZentorraMain::checkUpdate()
{
}

QString ZentorraMain::aboutText()
{
    const QString name = QCoreApplication::applicationName();
    // The line comes from config.ini; shown as text, never as markup.
    return QStringLiteral("<p>") + name + QStringLiteral("<br><br>") + PlatformShell::aboutLine().toHtmlEscaped() +
           QStringLiteral("\n\n") + tr("Version") + QStringLiteral(": ") + QCoreApplication::applicationVersion() +
           QStringLiteral("</p>");
}

bool ZentorraMain::copyDatabaseTo(const QString &target)
{
    ScheduleDatabase &store = getDatabase();
    if (target.isEmpty() || store.databaseName().isEmpty() || !store.isOpen())
        return false;
    if (QFileInfo::exists(target))
        return false;
    // VACUUM INTO writes a complete, consistent copy through SQLite itself, so pages still in
    // the journal are included and a half-written file never looks like a plan.
    QSqlQuery query(store.db);
    if (!query.prepare(QStringLiteral("VACUUM INTO ?"))) {
        return false;
    }
    query.addBindValue(target);
    if (query.exec())
        return true;
    QFile::remove(target);
    return false;
}

void ZentorraMain::on_actionExit_triggered()
{
    close();
}

void ZentorraMain::openSettings(int tab)
{
    Q_UNUSED(tab);
}

void ZentorraMain::on_actionGroup_Settings_triggered()
{
    openSettings(0);
}

void ZentorraMain::on_actionStaff_Settings_triggered()
{
    openSettings(1);
}

void ZentorraMain::on_actionShift_Settings_triggered()
{
    openSettings(2);
}

void ZentorraMain::on_actionPermanentSchedule_Settings_triggered()
{
    openSettings(3);
}

void ZentorraMain::on_actionHoliday_Settings_triggered()
{
    openSettings(4);
}

void ZentorraMain::on_actionOptions_Settings_triggered()
{
    openSettings(5);
}

void ZentorraMain::on_cmb_group_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    constructing = true;
    fillPersonComboBox();
    constructing = false;
    on_refresh_schedule();
}

void ZentorraMain::on_cmb_person_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    on_refresh_schedule();
}

void ZentorraMain::on_action_Help_triggered()
{
    PlatformShell::openUserGuide();
}

void ZentorraMain::on_action_Website_triggered()
{
    PlatformShell::openUrl(QUrl(PlatformShell::webSite()));
}

void ZentorraMain::on_action_Update_triggered()
{
}

void ZentorraMain::on_action_About_triggered()
{
    QMessageBox::about(centralWidget(), tr("About") + QStringLiteral(" ") + QCoreApplication::applicationName(),
                       aboutText());
}

void ZentorraMain::on_dateOper()
{
}

void ZentorraMain::on_date_current_dateChanged(const QDate &date)
{
    ui->label_weekday->setText(getDayName(date.dayOfWeek()));
}

void ZentorraMain::on_auto_schedule()
{
}

void ZentorraMain::on_auto_date_schedule()
{
}

void ZentorraMain::on_copyPreCycle_schedule()
{
}

void ZentorraMain::on_copySpecifiedCycle_schedule()
{
}

void ZentorraMain::on_clear_schedule()
{
}

void ZentorraMain::on_clear_date_schedule()
{
}

void ZentorraMain::on_refresh_schedule()
{
    buildScheduleRows();
    fillScheduleTable();
}

void ZentorraMain::on_reports_clicked()
{
}

void ZentorraMain::on_actionOpen_Database_triggered()
{
    const QString start = readSetting(SettingKeys::LastDb, getDataPath(1) + QStringLiteral("//default.db")).toString();
    QString path = Prompt::openFileName(this, tr("Open Database"), start, tr("DB File(*.db)"));
    if (path.isEmpty())
        return;
    if (!getDatabase().openDatabase(path)) {
        Prompt::warn(this, tr("Open database failed!"));
        return;
    }
    constructing = true;
    fillGroupComboBox();
    fillPersonComboBox();
    updateWindowTitle();
    constructing = false;
    on_refresh_schedule();
}

void ZentorraMain::on_actionSave_Database_triggered()
{
    QString path = Prompt::saveFileName(this, tr("Save As Database"), getDataPath(1), tr("DB File(*.db)"));
    if (path.isEmpty() || getDatabase().databaseName().isEmpty())
        return;
    if (!copyDatabaseTo(path)) {
        Prompt::warn(this, tr("Save as database failed!"));
        return;
    }
    // The copy holds the same plan, so the table and the choosers stay as they are.
    if (!getDatabase().openDatabase(path)) {
        Prompt::warn(this, tr("Open database failed!"));
        return;
    }
    updateWindowTitle();
}

void ZentorraMain::on_actionViewType()
{
    QObject *source = sender();
    if (source == ui->actionView_By_Person)
        toolBar->setViewType(0);
    else if (source == ui->actionView_By_Schedule)
        toolBar->setViewType(1);
    else if (source == ui->actionView_All)
        toolBar->setScope(0);
    else if (source == ui->actionView_One_Group)
        toolBar->setScope(1);
    else if (source == ui->actionView_One_Person)
        toolBar->setScope(2);
}

void ZentorraMain::on_showtip()
{
}

void ZentorraMain::ifUpdate()
{
}

void ZentorraMain::on_select_language()
{
    const int index = ui->menuLanguage->actions().indexOf(qobject_cast<QAction *>(sender()));
    if (index < 0)
        return;
    const int stored = readSetting(SettingKeys::Language, QStringLiteral("0")).toString().toInt(nullptr, 10);
    if (index == stored)
        return;
    Prompt::inform(this, tr("Language change will take effect after the restart of the software."));
    writeSetting(SettingKeys::Language, index);
}
