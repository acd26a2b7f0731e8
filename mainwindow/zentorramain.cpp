#include "mainwindow/zentorramain.h"

#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/datapaths.h"
#include "datastore/lookups.h"
#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "datastore/userfile.h"
#include "mainwindow/clearschedulesettings.h"
#include "mainwindow/copyschedulesettings.h"
#include "mainwindow/platformshell.h"
#include "mainwindow/scheduledelegate.h"
#include "mainwindow/schedulerow.h"
#include "mainwindow/schedulestatus.h"
#include "mainwindow/softupdate.h"
#include "mainwindow/startup.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/updateserver.h"
#include "mainwindow/versionfile.h"
#include "mainwindow/zentorrasettings.h"
#include "reports/reports.h"
#include "settings/settings.h"
#include "ui_zentorramain.h"
#include "widgets/dialogrunner.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

namespace {
// The combo boxes show a long name elided (whole in the item's tool tip) and keep it
// whole as the item's data, which is what the window reads.
void addName(QComboBox *combo, const QString &name)
{
    const QString shown = shownName(name, combo->fontMetrics());
    combo->addItem(shown, name);
    if (shown != name)
        combo->setItemData(combo->count() - 1, plainToolTip(name), Qt::ToolTipRole);
}

QString chosenName(const QComboBox *combo)
{
    return combo->currentData().toString();
}

void showChosenNameTip(QComboBox *combo)
{
    const QString name = chosenName(combo);
    combo->setToolTip(name != combo->currentText() ? plainToolTip(name) : QString());
}
} // namespace

ZentorraMain::ZentorraMain(ScheduleDatabase &store, QWidget *parent)
    : QMainWindow(parent)
    , store(store)
    , engine(store)
    , ui(new Ui::ZentorraMain)
{
    kvInitGuiResources();
    ui->setupUi(this);

    constructing = true;
    scheduleTable = nullptr;
    ui->action_Update->setVisible(false);

    setUpToolBar();
    setUpStatusBar();
    setUpLanguageMenu();

    employeeLockSchedule = SettingKeys::EmployeeLockSchedule.value();
    ui->statusBar->setVisible(!employeeLockSchedule);

    connectDateAndViewCommands();
    setUpScheduleTable();

    // Names are elided to a bounded width, so the choosers may follow what they hold.
    ui->cmb_group->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->cmb_person->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    ui->date_current->setDate(today());
    scheduleTable = ui->tableWidget;

    fillGroupComboBox();
    fillPersonComboBox();
    updateWindowTitle();

    constructing = false;
    on_refresh_schedule();
    restoreColumns();

    checkUpdate();
}

void ZentorraMain::setUpToolBar()
{
    toolBar = new ToolBar(ui->centralWidget);
    ui->mainToolBar->addWidget(toolBar);
    connect(toolBar, &ToolBar::settingsRequested, this, &ZentorraMain::on_actionGroup_Settings_triggered);
    connect(toolBar, &ToolBar::helpRequested, this, &ZentorraMain::on_action_Help_triggered);
    connect(toolBar, &ToolBar::generateRequested, this, &ZentorraMain::on_auto_schedule);
    connect(toolBar, &ToolBar::generateDatesRequested, this, &ZentorraMain::on_auto_date_schedule);
    connect(toolBar, &ToolBar::copyPreviousRequested, this, &ZentorraMain::on_copyPreCycle_schedule);
    connect(toolBar, &ToolBar::copySpecifiedRequested, this, &ZentorraMain::on_copySpecifiedCycle_schedule);
    connect(toolBar, &ToolBar::clearRequested, this, &ZentorraMain::on_clear_schedule);
    connect(toolBar, &ToolBar::clearDatesRequested, this, &ZentorraMain::on_clear_date_schedule);
    connect(toolBar, &ToolBar::refreshRequested, this, &ZentorraMain::on_refresh_schedule);
    connect(toolBar, &ToolBar::reportsRequested, this, &ZentorraMain::on_reports_clicked);
    // The cycle stays as it is; only the rows and cells follow the new view.
    connect(toolBar, &ToolBar::viewChanged, this, [this] {
        buildScheduleRows();
        fillScheduleTable();
    });
}

void ZentorraMain::setUpStatusBar()
{
    scheduleStatus = new ScheduleStatus(*this, this);
    ui->statusBar->addWidget(scheduleStatus, 1);
    connect(scheduleStatus, &ScheduleStatus::scheduleChanged, this, [this] {
        buildScheduleRows();
        fillScheduleTable();
    });
    engine.setShowCellTip([this](int row, int column, const QString &text) { showCellTip(row, column, text); });
}

void ZentorraMain::setUpLanguageMenu()
{
    auto *languages = new QActionGroup(this);
    languages->setExclusive(true);
    const QList<QAction *> languageActions = ui->menuLanguage->actions();
    for (QAction *action : languageActions) {
        languages->addAction(action);
        connect(action, &QAction::triggered, this, &ZentorraMain::on_select_language);
    }
    const int language = SettingKeys::Language.value();
    if (language >= 0 && language < languageActions.size())
        languageActions.at(language)->setChecked(true);
}

void ZentorraMain::connectDateAndViewCommands()
{
    for (QToolButton *button :
         {ui->btn_preyear, ui->btn_premonth, ui->btn_preweek, ui->btn_nextyear, ui->btn_nextmonth, ui->btn_nextweek})
        connect(button, &QToolButton::clicked, this, &ZentorraMain::on_dateOper);
    connect(ui->actionReports, &QAction::triggered, this, &ZentorraMain::on_reports_clicked);
    for (QAction *action : {ui->actionView_By_Person, ui->actionView_By_Schedule, ui->actionView_All,
                            ui->actionView_One_Group, ui->actionView_One_Person})
        connect(action, &QAction::triggered, this, &ZentorraMain::on_actionViewType);
}

void ZentorraMain::setUpScheduleTable()
{
    ui->tableWidget->verticalHeader()->setDefaultAlignment(Qt::AlignRight);
    cellDelegate = new ScheduleDelegate(*this, store, ui->tableWidget, this);
    ui->tableWidget->setItemDelegate(cellDelegate);
    ui->tableWidget->installEventFilter(this);
}

void ZentorraMain::restoreColumns()
{
    const QByteArray columns = QByteArray::fromBase64(SettingKeys::Columns.value().toLatin1());
    if (columns.isEmpty())
        return;
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    header->restoreState(columns);
    // A state saved with a longer cycle brings sections without a date;
    // a rebuild puts the header back in step with the columns.
    if (header->count() != ui->tableWidget->columnCount())
        on_refresh_schedule();
}

ZentorraMain::~ZentorraMain()
{
    SettingKeys::Columns.setValue(QString::fromLatin1(ui->tableWidget->horizontalHeader()->saveState().toBase64()));
    // The table goes first, while the whole window still stands: its delegate calls back
    // into the window. An editor still open is dropped, not committed.
    if (QAbstractItemDelegate *delegate = ui->tableWidget->itemDelegate())
        delegate->blockSignals(true);
    QTableWidget *table = ui->tableWidget;
    delete table;
    ui->tableWidget = nullptr;
    scheduleTable = nullptr;
    // The other children go after this body; whatever they still call finds no form.
    ui.reset();
}

void ZentorraMain::fillGroupComboBox()
{
    ui->cmb_group->clear();
    ui->cmb_group->addItem(tr("<None>"));
    for (const InfoMap &group : store.groups)
        addName(ui->cmb_group, group.getValue(Keys::Name));
}

void ZentorraMain::fillPersonComboBox()
{
    if (ui->cmb_group->currentIndex() < 0)
        return;
    ui->cmb_person->clear();
    const QString group = ui->cmb_group->currentIndex() == 0 ? QString() : chosenName(ui->cmb_group);
    for (const InfoMap &staff : store.staffs) {
        if (staff.getValue(Keys::GroupName) == group)
            addName(ui->cmb_person, staff.getValue(Keys::Id));
    }
}

void ZentorraMain::updateWindowTitle()
{
    const QString title = tr("Kelvarro-%1").arg(QFileInfo(store.databaseName()).baseName());
    if (windowTitle() != title)
        setWindowTitle(title);
}

void ZentorraMain::reloadAfterSettings()
{
    employeeLockSchedule = SettingKeys::EmployeeLockSchedule.value();
    const QString groupText = ui->cmb_group->currentIndex() > 0 ? chosenName(ui->cmb_group) : QString();
    const QString personText = ui->cmb_person->currentIndex() > 0 ? chosenName(ui->cmb_person) : QString();
    refillChoosers(groupText, personText);
    updateWindowTitle();
    on_refresh_schedule();
    ui->statusBar->setVisible(!employeeLockSchedule);
}

void ZentorraMain::refillChoosers(const QString &groupText, const QString &personText)
{
    // Each change of a chooser while it is refilled would rebuild the whole table;
    // the caller rebuilds it once, from the choice the refill ends with.
    {
        const QSignalBlocker quietGroups(ui->cmb_group);
        const QSignalBlocker quietPersons(ui->cmb_person);
        fillGroupComboBox();
        if (!groupText.isEmpty()) {
            const int index = ui->cmb_group->findData(groupText);
            if (index >= 0)
                ui->cmb_group->setCurrentIndex(index);
        }
        fillPersonComboBox();
        if (!personText.isEmpty()) {
            const int index = ui->cmb_person->findData(personText);
            if (index >= 0)
                ui->cmb_person->setCurrentIndex(index);
        }
    }
    showChosenNameTip(ui->cmb_group);
    showChosenNameTip(ui->cmb_person);
}

QString ZentorraMain::selectedGroupText() const
{
    return ui->cmb_group->currentIndex() > 0 ? chosenName(ui->cmb_group) : QString();
}

ViewState ZentorraMain::viewState() const
{
    ViewState view;
    view.currentDate = ui->date_current->date();
    view.type = toolBar->viewType();
    view.scope = toolBar->scope();
    view.group = selectedGroupText();
    view.person = chosenName(ui->cmb_person);
    view.rows = rows;
    view.customerMode = employeeLockSchedule;
    return view;
}

void ZentorraMain::updateCycleDates()
{
    engine.updateCycleDates(ui->date_current->date(), CycleOptions::stored());
}

void ZentorraMain::buildScheduleRows()
{
    if (constructing)
        return;
    // An open editor was opened on a row and date of the table that is about to go.
    if (cellDelegate)
        cellDelegate->dropEditor();
    ::buildScheduleRows(store, viewState(), rows, rowHeaders);
    applyScheduleRows(ui->tableWidget, rowHeaders);
}

void ZentorraMain::fillScheduleTable()
{
    if (constructing)
        return;
    if (cellDelegate)
        cellDelegate->dropEditor();
    if (::fillScheduleTable(store, ui->tableWidget, viewState(), engine.cycleDates())) {
        if (!tableReadFailure.isEmpty()) {
            tableReadFailure.clear();
            scheduleStatus->reset();
        }
        return;
    }
    // Cells that could not be read are not empty ones: the status says so, and so does
    // a warning, one for all the rebuilds of one command.
    tableReadFailure = tr("The schedule could not be read: %1").arg(store.lastErrorText());
    scheduleStatus->showReadFailure(tableReadFailure);
    if (readWarningPending)
        return;
    readWarningPending = true;
    QTimer::singleShot(0, this, [this] {
        readWarningPending = false;
        if (!tableReadFailure.isEmpty())
            Prompt::warn(this, tableReadFailure);
    });
}

void ZentorraMain::adjustRowHeight(int row)
{
    ::adjustRowHeight(ui->tableWidget, row, int(engine.cycleDates().size()));
}

bool ZentorraMain::eventFilter(QObject *watched, QEvent *event)
{
    if (ui && watched == ui->tableWidget && event->type() == QEvent::Resize)
        fitScheduleColumns(ui->tableWidget);
    return false;
}

ViewType ZentorraMain::markedViewType() const
{
    return toolBar->viewType();
}

void ZentorraMain::showCellTip(int row, int column, const QString &text)
{
    // The tip stays with its own cell: committing with Tab opens the next cell's
    // editor before the tip is shown.
    tipRow = row;
    tipColumn = column;
    tipText = text;
    QTimer::singleShot(50, this, &ZentorraMain::on_showtip);
}

bool ZentorraMain::updateCellSchedule(int row, int column, const QString &value, bool save)
{
    // An editor still open while the window is destroyed commits when it loses the
    // focus; by then the form is gone and nothing may be stored.
    if (!ui)
        return false;
    ViewState view = viewState();
    // The View menu moves the tool bar's marks without rebuilding the table: the kind
    // of the rows shown decides how the cell is read and stored.
    const QString rowType = row >= 0 && row < rows.size() ? rows.at(row).getValue(Keys::RowType) : QString();
    if (!rowType.isEmpty())
        view.type = rowType == RowTypes::Person ? ViewType::ByPerson : ViewType::BySchedule;
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    const QString stored = item ? item->data(Qt::UserRole).toString() : QString();
    return engine.updateCellSchedule(view, row, column, value, save, stored);
}

CheckMessages ZentorraMain::checkSchedule(bool repair)
{
    return engine.checkSchedule(viewState(), repair);
}

RepairResult ZentorraMain::checkCycle()
{
    return engine.checkCycle(viewState());
}

bool ZentorraMain::autoCreateSchedule(const QVector<QDate> &dates, bool deleteExisting)
{
    const CommandResult result = engine.autoCreateSchedule(viewState(), dates, deleteExisting);
    if (!result.message.isEmpty())
        Prompt::warn(this, result.message);
    return result.ok();
}

RepairResult ZentorraMain::repairSchedule()
{
    return engine.repairSchedule(viewState());
}

void ZentorraMain::clearSchedule(const QDate &from, const QDate &to)
{
    const QString question = tr("Are you sure to clear existing schedule\nfrom %1 to %2?")
                                 .arg(from.toString(QStringLiteral("M/d/yyyy")),
                                      to.toString(QStringLiteral("M/d/yyyy")));
    if (Prompt::ask(this, question, Prompt::Yes | Prompt::No, Prompt::No) == Prompt::No)
        return;
    const RangeResult result = engine.clearSchedule(viewState(), from, to);
    if (!result.message.isEmpty())
        Prompt::warn(this, result.message);
    // After a failure the table is rebuilt too, so that it shows what is stored.
    if (result.refresh || result.outcome == RangeResult::Failed)
        on_refresh_schedule();
}

void ZentorraMain::copySchedule(const QDate &from, const QDate &to, int days, bool previousCycle)
{
    if (Prompt::ask(this, tr("Are you sure to replace existing schedule?"), Prompt::Yes | Prompt::No, Prompt::No)
        == Prompt::No)
        return;
    const RangeResult result = engine.copySchedule(viewState(), from, to, days, previousCycle, [this] {
        return Prompt::ask(this, tr("Source schedule is empty, continue?"), Prompt::Yes | Prompt::No, Prompt::No)
               != Prompt::No;
    });
    if (!result.message.isEmpty())
        Prompt::warn(this, result.message);
    if (result.refresh || result.outcome == RangeResult::Failed)
        on_refresh_schedule();
}

void ZentorraMain::checkUpdate()
{
    if (!versionRequest) {
        versionRequest = new UpdateServer::VersionRequest(this);
        // Queued: the update dialog runs a loop of its own, which must not run inside the reply's signal.
        connect(versionRequest, &UpdateServer::VersionRequest::done, this, &ZentorraMain::ifUpdate,
                Qt::QueuedConnection);
    }
    versionRequest->start();
}

QString ZentorraMain::aboutText()
{
    const QString name = QCoreApplication::applicationName();
    // The line comes from config.ini; shown as text, never as markup.
    return QStringLiteral("<p>") + name + QStringLiteral("<br><br>") + PlatformShell::aboutLine().toHtmlEscaped()
           + QStringLiteral("\n\n") + tr("Version") + QStringLiteral(": ") + QCoreApplication::applicationVersion()
           + QStringLiteral("</p>");
}

bool ZentorraMain::copyDatabaseTo(ScheduleDatabase &store, const QString &target)
{
    if (target.isEmpty() || store.databaseName().isEmpty() || !store.isOpen())
        return false;
    // The open plan is never written over, whatever name leads to it.
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        if (!targetInfo.isFile())
            return false;
        const QString open = QFileInfo(store.databaseName()).canonicalFilePath();
        if (!open.isEmpty() && targetInfo.canonicalFilePath() == open)
            return false;
    }
    // VACUUM INTO writes a complete, consistent copy through SQLite itself, so pages still in
    // the journal are included. It writes under the temporary name of the target (an empty file
    // there is allowed), which then takes the target's place in one step: a half-written copy
    // never carries the chosen name, and a file the user chose to replace is either the old one
    // or the whole copy. A copy that fails or is killed leaves nothing the next Save As or the
    // next start does not remove.
    PendingFile pending(target);
    if (!pending.begin())
        return false;
    QSqlQuery query(store.db);
    if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
        return false;
    query.addBindValue(pending.path());
    if (!query.exec())
        return false;
    return pending.commit();
}

void ZentorraMain::on_actionExit_triggered()
{
    close();
}

void ZentorraMain::openSettings(Settings::Tab tab)
{
    {
        Settings dialog(store, this);
        dialog.setCurrentTab(tab);
        DialogRunner::exec(dialog);
        // Closing the dialog is its only end, so the options are stored whatever it returned.
        dialog.saveOptions();
    }
    // The dialog and its tables are gone before the window fills its own, so that
    // a large plan is not held twice over.
    reloadAfterSettings();
}

void ZentorraMain::on_actionGroup_Settings_triggered()
{
    openSettings(Settings::GroupsTab);
}

void ZentorraMain::on_actionStaff_Settings_triggered()
{
    openSettings(Settings::StaffTab);
}

void ZentorraMain::on_actionShift_Settings_triggered()
{
    openSettings(Settings::ShiftsTab);
}

void ZentorraMain::on_actionPermanentSchedule_Settings_triggered()
{
    openSettings(Settings::PermanentSchedulesTab);
}

void ZentorraMain::on_actionHoliday_Settings_triggered()
{
    openSettings(Settings::HolidaysTab);
}

void ZentorraMain::on_actionOptions_Settings_triggered()
{
    openSettings(Settings::OptionsTab);
}

void ZentorraMain::on_cmb_group_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    showChosenNameTip(ui->cmb_group);
    constructing = true;
    fillPersonComboBox();
    constructing = false;
    on_refresh_schedule();
}

void ZentorraMain::on_cmb_person_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    showChosenNameTip(ui->cmb_person);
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
    SoftUpdate dialog(store, nullptr);
    DialogRunner::exec(dialog);
}

void ZentorraMain::on_action_About_triggered()
{
    QMessageBox::about(centralWidget(), tr("About") + QStringLiteral(" ") + QCoreApplication::applicationName(),
                       aboutText());
}

void ZentorraMain::on_dateOper()
{
    QDate d = ui->date_current->date();
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("btn_preweek"))
        d = d.addDays(-7);
    else if (name == QLatin1String("btn_nextweek"))
        d = d.addDays(7);
    else if (name == QLatin1String("btn_premonth"))
        d = d.addMonths(-1);
    else if (name == QLatin1String("btn_nextmonth"))
        d = d.addMonths(1);
    else if (name == QLatin1String("btn_preyear"))
        d = d.addYears(-1);
    else if (name == QLatin1String("btn_nextyear"))
        d = d.addYears(1);
    ui->date_current->setDate(d);
}

void ZentorraMain::on_date_current_dateChanged(const QDate &date)
{
    ui->label_weekday->setText(getDayName(date.dayOfWeek()));
    updateCycleDates();
    buildScheduleRows();
    fillScheduleTable();
}

void ZentorraMain::on_auto_schedule()
{
    const Prompt::Button answer = Prompt::ask(this, tr("Delete existing schedule?"),
                                              Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Yes);
    if (answer != Prompt::Yes && answer != Prompt::No)
        return;
    autoCreateSchedule(engine.cycleDates(), answer == Prompt::Yes);
    on_refresh_schedule();
}

void ZentorraMain::on_auto_date_schedule()
{
    ZentorraSettings dialog(this, engine.cycleDates());
    if (DialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    const Prompt::Button answer = Prompt::ask(this, tr("Delete existing schedule?"),
                                              Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Yes);
    if (answer != Prompt::Yes && answer != Prompt::No)
        return;

    const WorkWeek workWeek = WorkWeek::parse(SettingKeys::WorkWeek.value());
    QVector<QDate> dates;
    for (int i = 0; i < dialog.cycleDays; ++i) {
        const QDate date = dialog.fromDate.addDays(i);
        if (workWeek.isWorkDay(date.dayOfWeek()))
            dates.append(date);
    }
    autoCreateSchedule(dates, answer == Prompt::Yes);
    on_refresh_schedule();
}

void ZentorraMain::on_copyPreCycle_schedule()
{
    if (engine.cycleDates().isEmpty())
        return;
    const int n = SettingKeys::CycleDays.value();
    const QDate first = engine.cycleDates().first();
    copySchedule(first.addDays(-n), first, n, true);
}

void ZentorraMain::on_copySpecifiedCycle_schedule()
{
    CopyScheduleSettings dialog(this, engine.cycleDates());
    if (DialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    copySchedule(dialog.copyFrom, dialog.copyTo, dialog.copyDays, false);
}

void ZentorraMain::on_clear_schedule()
{
    if (engine.cycleDates().isEmpty())
        return;
    clearSchedule(engine.cycleDates().first(), engine.cycleDates().last());
}

void ZentorraMain::on_clear_date_schedule()
{
    ClearScheduleSettings dialog(this, engine.cycleDates());
    if (DialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    clearSchedule(dialog.fromDate, dialog.toDate);
}

void ZentorraMain::on_refresh_schedule()
{
    updateCycleDates();
    buildScheduleRows();
    fillScheduleTable();
}

void ZentorraMain::on_reports_clicked()
{
    Reports dialog(store, nullptr, employeeLockSchedule);
    DialogRunner::exec(dialog);
}

void ZentorraMain::on_actionOpen_Database_triggered()
{
    QString path = Prompt::openFileName(this, tr("Open Database"), SettingKeys::LastDb.value(), tr("DB File(*.db)"));
    if (path.isEmpty())
        return;
    if (!store.openDatabase(path)) {
        Prompt::warn(this, Startup::withReason(tr("Open database failed!"), store.lastErrorText()));
        return;
    }
    // Nothing the window shows of the plan before may stay: the last check was of it.
    scheduleStatus->reset();
    tableReadFailure.clear();
    constructing = true;
    fillGroupComboBox();
    fillPersonComboBox();
    updateWindowTitle();
    constructing = false;
    on_refresh_schedule();
}

void ZentorraMain::on_actionSave_Database_triggered()
{
    QString path = Prompt::saveFileName(this, tr("Save As Database"), getDataPath(ScheduleDatas), tr("DB File(*.db)"));
    if (path.isEmpty() || store.databaseName().isEmpty())
        return;
    if (!copyDatabaseTo(store, path)) {
        Prompt::warn(this, tr("Save as database failed!"));
        return;
    }
    // The copy holds the same plan, so the table and the choosers stay as they are.
    if (!store.openDatabase(path)) {
        Prompt::warn(this, tr("Open database failed!"));
        return;
    }
    updateWindowTitle();
}

void ZentorraMain::on_actionViewType()
{
    QObject *source = sender();
    if (source == ui->actionView_By_Person)
        toolBar->setViewType(ViewType::ByPerson);
    else if (source == ui->actionView_By_Schedule)
        toolBar->setViewType(ViewType::BySchedule);
    else if (source == ui->actionView_All)
        toolBar->setScope(ViewScope::AllGroups);
    else if (source == ui->actionView_One_Group)
        toolBar->setScope(ViewScope::OneGroup);
    else if (source == ui->actionView_One_Person)
        toolBar->setScope(ViewScope::OnePerson);
}

void ZentorraMain::on_showtip()
{
    if (tipRow < 0 || tipColumn < 0 || !ui || !ui->tableWidget)
        return;
    QTableWidget *table = ui->tableWidget;
    const int x = table->columnViewportPosition(tipColumn);
    const int y = table->rowViewportPosition(tipRow) + table->rowHeight(tipRow);
    // The messages quote names the user typed.
    QToolTip::showText(table->mapToGlobal(QPoint(x, y)), plainToolTip(tipText));
}

void ZentorraMain::ifUpdate()
{
    QString version;
    if (!versionRequest || !VersionFile::headVersion(versionRequest->body(), &version) || !isNewerThanProgram(version))
        return;
    ui->action_Update->setVisible(true);
    // Over another dialog the update could end the program on top of its unsaved edits:
    // then only the menu entry offers it.
    if (!SettingKeys::AutoUpdate.value() || QApplication::activeModalWidget())
        return;
    SoftUpdate dialog(store, this);
    DialogRunner::exec(dialog);
}

void ZentorraMain::on_select_language()
{
    const int index = ui->menuLanguage->actions().indexOf(qobject_cast<QAction *>(sender()));
    if (index < 0)
        return;
    const int stored = SettingKeys::Language.value();
    if (index == stored)
        return;
    Prompt::inform(this, tr("Language change will take effect after the restart of the software."));
    SettingKeys::Language.setValue(index);
}
