#pragma once

#include "datastore/infomap.h"
#include "engine/scheduleengine.h"
#include "mainwindow/schedulewindow.h"
#include "settings/settings.h"

#include <QDate>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QTableWidget;
class ScheduleDatabase;
class ToolBar;
class ScheduleStatus;
class ScheduleDelegate;
class QEvent;

namespace Ui {
class ZentorraMain;
}
namespace UpdateServer {
class VersionRequest;
}

// The program's one window: menus, the date row with the group and person
// choosers, the tool bar, the schedule table and the status bar, on the store it
// is given (whose plan Open and Save As switch).
class ZentorraMain : public QMainWindow, public ScheduleWindow
{
    Q_OBJECT

public:
    explicit ZentorraMain(ScheduleDatabase &store, QWidget *parent = nullptr);
    ~ZentorraMain() override;

    void fillGroupComboBox();
    void fillPersonComboBox();
    void updateWindowTitle();
    void reloadAfterSettings();

    // Schedule table: rows of the current view, then columns and cells.
    void buildScheduleRows();
    void fillScheduleTable();

    // The version check at start.
    void checkUpdate();

    // What the window shows now: date, view, scope, group, person, rows, customer mode.
    ViewState viewState() const;
    // Engine commands and the table's helpers; each hands the engine viewState().
    void updateCycleDates();
    const CycleDates &cycleDates() const override { return engine.cycleDates(); }
    const InfoList &tableRows() const override { return rows; }
    ViewType markedViewType() const override;
    bool customerMode() const override { return employeeLockSchedule; }
    void adjustRowHeight(int row) override;
    void showCellTip(int row, int column, const QString &text);
    bool updateCellSchedule(int row, int column, const QString &value, bool save) override;
    CheckMessages checkSchedule(bool repair) override;
    RepairResult checkCycle() override;
    RepairResult repairSchedule() override;
    bool autoCreateSchedule(const QVector<QDate> &dates, bool deleteExisting) override;
    void clearSchedule(const QDate &from, const QDate &to);
    void copySchedule(const QDate &from, const QDate &to, int days, bool previousCycle);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The text of the About box (rich text).
    static QString aboutText();
    // Copies the plan open in store into a file as one consistent snapshot; a file the
    // user chose to replace is replaced in one step, the open plan itself never.
    static bool copyDatabaseTo(ScheduleDatabase &store, const QString &target);

    ScheduleDatabase &store;
    ToolBar *toolBar = nullptr;
    ScheduleStatus *scheduleStatus = nullptr;
    ScheduleDelegate *cellDelegate = nullptr;
    ScheduleEngine engine;
    QTableWidget *scheduleTable = nullptr;
    QStringList rowHeaders;
    InfoList rows;
    InfoList holidays;
    InfoList vacations;
    bool constructing = true;
    bool employeeLockSchedule = false;
    int tipRow = -1; // the cell the pending tip belongs to
    int tipColumn = -1;
    QString tipText;
    UpdateServer::VersionRequest *versionRequest = nullptr; // the version check at start
    std::unique_ptr<Ui::ZentorraMain> ui;

private slots:
    void on_actionExit_triggered();
    void on_actionGroup_Settings_triggered();
    void on_actionStaff_Settings_triggered();
    void on_actionShift_Settings_triggered();
    void on_actionPermanentSchedule_Settings_triggered();
    void on_actionHoliday_Settings_triggered();
    void on_actionOptions_Settings_triggered();
    void on_cmb_group_currentIndexChanged(int index);
    void on_cmb_person_currentIndexChanged(int index);
    void on_action_Help_triggered();
    void on_action_Website_triggered();
    void on_action_Update_triggered();
    void on_action_About_triggered();
    void on_dateOper();
    void on_date_current_dateChanged(const QDate &date);
    void on_auto_schedule();
    void on_auto_date_schedule();
    void on_copyPreCycle_schedule();
    void on_copySpecifiedCycle_schedule();
    void on_clear_schedule();
    void on_clear_date_schedule();
    void on_refresh_schedule();
    void on_reports_clicked();
    void on_actionOpen_Database_triggered();
    void on_actionSave_Database_triggered();
    void on_actionViewType();
    void on_showtip();
    void ifUpdate();
    void on_select_language();

private:
    QString tableReadFailure; // why the table could not be filled, while it could not
    bool readWarningPending = false;

    // The passes of the constructor.
    void setUpToolBar();
    void setUpStatusBar();
    void setUpLanguageMenu();
    void connectDateAndViewCommands();
    void setUpScheduleTable();
    // The column widths and order the user left at the last close.
    void restoreColumns();

    // Runs the settings dialog on one of its tabs, then reloads what it may have changed.
    void openSettings(Settings::Tab tab);
    // Refills the group and employee choosers from the store, keeping the group and
    // the employee named when they are still there.
    void refillChoosers(const QString &groupText, const QString &personText);
    QString selectedGroupText() const;
};
