#pragma once

#include "datastore/infomap.h"
#include "datastore/progress.h"
#include "datastore/recordtables.h"
#include "datastore/scheduledatabase.h"

#include <QDialog>
#include <QMap>
#include <QSet>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

class QCheckBox;
class QListWidget;
class ScheduleDatabase;
class QListWidgetItem;
class QTableWidget;
class WorkProgress;

namespace SettingsTable {
struct Column;
struct Texts;
} // namespace SettingsTable

namespace Ui {
class Settings;
}

// All master data and the schedule options in one dialog: groups, employees,
// shifts and permanent schedules in tables, holidays, vacations and employee
// locks in check-box lists, and the Options tab. Tables and lists are read from
// and stored into the store the dialog is given, only by their own Save buttons;
// the options by saveOptions, which the caller runs whenever the dialog ends.
class Settings : public QDialog
{
    Q_OBJECT

public:
    explicit Settings(ScheduleDatabase &store, QWidget *parent = nullptr);
    ~Settings() override;

    // The tabs, by their index.
    enum Tab { GroupsTab = 0, StaffTab = 1, ShiftsTab = 2, PermanentSchedulesTab = 3, HolidaysTab = 4, OptionsTab = 5 };

    // index: a Tab.
    void setCurrentTab(int index);
    void loadOptions();
    // Writes the five options; false (after telling the user) when the
    // settings file could not be written.
    bool saveOptions();

    // The Schedule cell text of a permanent schedule's staffing value.
    static QString getScheduleText(const QString &value);
    // A shift's length as "hh:mm" from its start and end texts (either form);
    // one that ends before it starts runs past midnight, an unreadable time
    // counts as 00:00.
    static QString shiftLength(const QString &start, const QString &end);
    // A time as the shift table shows it.
    static QString timeText(const QTime &time, bool use24h);

    // Tables: fill replaces the rows with the records; read back gives the
    // records the rows hold, in the kind's order.
    void fillGroupTable(const InfoList &list);
    void fillStaffTable(const InfoList &list);
    void fillShiftTable(const InfoList &list);
    void fillPermanentScheduleTable(const InfoList &list);
    void loadGroupTable();
    void loadStaffTable();
    void loadShiftTable(bool fromCache);
    void loadPermanentScheduleTable();
    void readGroupTable(InfoList &list) const;
    void readStaffTable(InfoList &list) const;
    void readShiftTable(InfoList &list) const;
    void readPermanentScheduleTable(InfoList &list);

    // Lists: one item per record of the member beside them.
    void setHolidayItem(QListWidgetItem *item, const InfoMap &info);
    void setVacationItem(QListWidgetItem *item, const InfoMap &info);
    void setLockItem(QListWidgetItem *item, const InfoMap &info);
    void fillHolidayList(const InfoList &list, bool append);
    void fillVacationList(const InfoList &list, bool append);
    void fillLockList(const InfoList &list, bool append);
    void loadHolidayList();
    void loadVacationList();
    void loadLockList();

    // Whether customer mode is chosen on the Options tab.
    bool customerMode() const;
    // The kinds whose table or list differs both from what the plan stores and
    // from what the dialog last read or saved.
    QVector<RecordKind> unsavedKinds();

    QTableWidget *staffTable = nullptr;
    QTableWidget *shiftTable = nullptr;
    QTableWidget *permanentScheduleTable = nullptr;
    QCheckBox *ck_use24hour = nullptr;
    InfoList permanentSchedules; // row i of permanentScheduleTable is element i
    InfoList holidays;           // item i of lst_holidays is element i
    InfoList vacations;          // item i of lst_vacations is element i
    InfoList locks;              // item i of lst_lock is element i

public slots:
    // Closing asks first while a table or list holds edits that Save has not stored.
    void reject() override;

private slots:
    // The four tables.
    void on_btn_groupAdd_clicked();
    void on_btn_groupDelete_clicked();
    void on_btn_groupSave_clicked();
    void on_btn_staffAdd_clicked();
    void on_btn_staffDelete_clicked();
    void on_btn_staffSave_clicked();
    void on_btn_shiftAdd_clicked();
    void on_btn_shiftDelete_clicked();
    void on_btn_shiftSave_clicked();
    void on_btn_permanentScheduleAdd_clicked();
    void on_btn_permanentScheduleDelete_clicked();
    void on_btn_permanentScheduleSave_clicked();

    // The Options tab.
    void on_ck_showFrom_clicked();
    void updateUse24H();
    void on_btn_workWeek_clicked();
    void updateEmployeeLockSchedule();

    // ---- The holiday, vacation and lock lists (settingslists.cpp) ----
    void on_btn_add_holiday_clicked();
    void on_btn_remove_holiday_clicked();
    void on_btn_edit_holiday_clicked();
    void on_btn_save_holiday_clicked();
    void on_holiday_changed(QListWidgetItem *item);
    void on_btn_add_vacation_clicked();
    void on_btn_remove_vacation_clicked();
    void on_btn_edit_vacation_clicked();
    void on_btn_save_vacation_clicked();
    void on_vacation_changed(QListWidgetItem *item);
    void on_btn_add_lock_clicked();
    void on_btn_remove_lock_clicked();
    void on_btn_edit_lock_clicked();
    void on_btn_save_lock_clicked();
    void on_lock_changed(QListWidgetItem *item);

    // ---- CSV import and export of every kind (settingsexchange.cpp) ----
    void on_btn_groupImport_clicked();
    void on_btn_groupExport_clicked();
    void on_btn_staffImport_clicked();
    void on_btn_staffExport_clicked();
    void on_btn_shiftImport_clicked();
    void on_btn_shiftExport_clicked();
    void on_btn_permanentScheduleImport_clicked();
    void on_btn_permanentScheduleExport_clicked();
    void on_btn_import_holiday_clicked();
    void on_btn_export_holiday_clicked();
    void on_btn_import_vacation_clicked();
    void on_btn_export_vacation_clicked();
    void on_btn_import_lock_clicked();
    void on_btn_export_lock_clicked();

private:
    // The three lists told apart by the kind of their records.
    QListWidget *listWidget(RecordKind kind) const;
    InfoList &listRecords(RecordKind kind);
    void setListItem(RecordKind kind, QListWidgetItem *item, const InfoMap &info);
    void fillList(RecordKind kind, const InfoList &list, bool append,
                  const ProgressFunction &progress = ProgressFunction());
    void loadList(RecordKind kind);
    // Runs the kind's record dialog on record; true when accepted.
    bool editRecord(RecordKind kind, InfoMap &record);
    void addListRecord(RecordKind kind);
    void editListRecord(RecordKind kind);
    void removeListRecord(RecordKind kind);
    void saveList(RecordKind kind);
    void listItemChanged(RecordKind kind, QListWidgetItem *item);
    void importList(RecordKind kind);
    void exportList(RecordKind kind);
    // The Import and Export buttons of the groups, employees and shifts.
    void importTable(RecordKind kind);
    void exportTable(RecordKind kind, QTableWidget *table);

    void setupTables();
    void setupLists();
    // The title a kind's table or list goes by in messages.
    QString kindName(RecordKind kind) const;
    // The labels of the progress of long work on a kind.
    QString importingLabel(RecordKind kind) const;
    QString exportingLabel(RecordKind kind) const;
    QString savingLabel(RecordKind kind) const;
    // Reads every table and list from the plan when the dialog opens; what cannot
    // be read is named in one message.
    void readStoredRows();
    // Shows rows in the kind's table or list (and the member beside it).
    void showRows(RecordKind kind, const InfoList &rows, const ProgressFunction &progress = ProgressFunction());
    // Fills a table with the records; true when it then reads back as them.
    bool fillRows(RecordKind kind, const InfoList &list, const ProgressFunction &progress = ProgressFunction());
    // Reads the kind from the plan again and shows it; false, after saying why,
    // when that failed.
    bool rereadRows(RecordKind kind);
    void warnUnread(const QStringList &names, const QString &reason);
    // The kind's records as its table or list holds them now.
    InfoList shownRows(RecordKind kind);
    // Whether the kind's table or list shows, unedited since, what the dialog
    // last read or saved of it, so that it cannot differ from that.
    bool showsStoredRows(RecordKind kind);
    void setTableClean(RecordKind kind, bool clean);
    // Stores list as the kind's rows. A kind that could not be read, or whose
    // stored rows another program changed since the dialog read them, is not
    // stored before the user has chosen; withReason adds the database's message
    // to "Save failed!". progress gives way to the questions and messages;
    // writing is told of the rows written. True when stored.
    bool saveRows(RecordKind kind, const InfoList &list, bool withReason, WorkProgress *progress = nullptr,
                  const ProgressFunction &writing = ProgressFunction());
    // The records of the groups, employees or shifts table, in their order.
    InfoList readTableRows(RecordKind kind, const ProgressFunction &progress = ProgressFunction()) const;
    // The permanent-schedule records with the cells of their rows written in,
    // in row order.
    InfoList permanentScheduleRows() const;
    InfoList permanentScheduleRows(const SettingsTable::Texts &texts) const;
    // Stores a table's records; on a refusal warns and changes nothing.
    bool saveTable(RecordKind kind, const InfoList &list);
    // The Save of the groups, employees or shifts table: reads its cells once and,
    // when accepts takes their texts (or else has said why not), stores them.
    void saveEditedTable(RecordKind kind, QTableWidget *table, const QVector<SettingsTable::Column> &columns,
                         const std::function<bool(const SettingsTable::Texts &)> &accepts);
    // Stores the rows a table showed when texts were read and shows them in
    // their stored order; on a refusal warns and changes nothing.
    bool saveTableRows(RecordKind kind, QTableWidget *table, const QVector<SettingsTable::Column> &columns,
                       const SettingsTable::Texts &texts, WorkProgress &progress);
    // After a Save: the table showed texts; it comes to show list, whose record
    // i came from row order[i] (order empty: from row i).
    void showSavedRows(RecordKind kind, QTableWidget *table, const QVector<SettingsTable::Column> &columns,
                       const SettingsTable::Texts &texts, const QVector<int> &order, const InfoList &list,
                       const ProgressFunction &progress);
    // Warns, in place of the progress of the work that runs, if any.
    void warnOverWork(const QString &text);
    WorkProgress *work = nullptr; // the progress of the Save that runs
    // Refuses an empty key; message names the row (%1).
    bool checkNotEmpty(QTableWidget *table, const SettingsTable::Texts &texts, int column, const QString &message);
    // Refuses a group name that reads as no group, translated or not; message
    // names the row (%1) and the name (%2).
    bool checkNotNoneText(QTableWidget *table, const SettingsTable::Texts &texts, int column, const QString &message);
    // Refuses ids and shift names that the stored selection texts could not
    // hold; message names the row (%1) and the value (%2).
    bool checkSelectionValues(QTableWidget *table, const SettingsTable::Texts &texts, int column,
                              const QString &message);
    // Refuses a value that an earlier row holds already, ignoring case as the
    // schedule cells do; message names the row (%1), the value (%2) and the
    // earlier row (%3).
    bool checkUniqueValues(QTableWidget *table, const SettingsTable::Texts &texts, int column, const QString &message);

    // What the plan stored of one kind when the dialog last read or saved it. A
    // table or list that still shows these rows has nothing to lose, and Save
    // checks that the plan still holds them before replacing them.
    struct StoredRows
    {
        ScheduleDatabase::SeenRows seen; // when the last read failed: what the kind showed before
        bool read = false;               // false while the last read failed
    };
    QMap<RecordKind, StoredRows> storedRows;
    // The tables that show, unedited since, the rows they were last filled with
    // from storedRows, and read back as them.
    QSet<RecordKind> cleanTables;

    ScheduleDatabase &store;
    std::unique_ptr<Ui::Settings> ui;
};
