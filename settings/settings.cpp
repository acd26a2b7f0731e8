#include "settings/settings.h"

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/lookups.h"
#include "datastore/prompt.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "settings/tabledelegate.h"
#include "settings/workweekselect.h"
#include "ui_settings.h"
#include "widgets/dialogrunner.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

// How a table column shows its key and reads it back.
enum class Cell {
    Plain,    // the value as it is
    Choice,   // a group or employee: "<None>" stands for the empty value
    Time,     // a shift time, shown in the chosen form, stored in the 24-hour form
    Length,   // the shift length, derived, not stored
    Schedule, // the staffing need: shown as text, kept in the row's record
};

struct TableColumn
{
    QString key;
    const char *header;
    Cell cell;
    TableDelegate::Editor editor = TableDelegate::Editor::Default;
};

// The columns the tables show, left to right.
const QVector<TableColumn> &groupColumns()
{
    static const QVector<TableColumn> columns = {
        {Keys::Name, QT_TRANSLATE_NOOP("Settings", "Name"), Cell::Plain},
        {Keys::Abbreviation, QT_TRANSLATE_NOOP("Settings", "Abbreviation"), Cell::Plain},
        {Keys::Note, QT_TRANSLATE_NOOP("Settings", "Note"), Cell::Plain},
    };
    return columns;
}

const QVector<TableColumn> &staffColumns()
{
    static const QVector<TableColumn> columns = {
        {Keys::FirstName, QT_TRANSLATE_NOOP("Settings", "First Name"), Cell::Plain},
        {Keys::LastName, QT_TRANSLATE_NOOP("Settings", "Last Name"), Cell::Plain},
        {Keys::Id, QT_TRANSLATE_NOOP("Settings", "ID"), Cell::Plain},
        {Keys::GroupName, QT_TRANSLATE_NOOP("Settings", "Group"), Cell::Choice, TableDelegate::Editor::GroupChoice},
        {Keys::PhoneNumber, QT_TRANSLATE_NOOP("Settings", "Phone Number"), Cell::Plain},
        {Keys::Note, QT_TRANSLATE_NOOP("Settings", "Note"), Cell::Plain},
    };
    return columns;
}

const QVector<TableColumn> &shiftColumns()
{
    static const QVector<TableColumn> columns = {
        {Keys::Name, QT_TRANSLATE_NOOP("Settings", "Name"), Cell::Plain},
        {Keys::Abbreviation, QT_TRANSLATE_NOOP("Settings", "Abbreviation"), Cell::Plain},
        {Keys::StartTime, QT_TRANSLATE_NOOP("Settings", "Start Time"), Cell::Time, TableDelegate::Editor::Time},
        {Keys::EndTime, QT_TRANSLATE_NOOP("Settings", "End Time"), Cell::Time, TableDelegate::Editor::Time},
        {QString(), QT_TRANSLATE_NOOP("Settings", "Length"), Cell::Length, TableDelegate::Editor::Length},
    };
    return columns;
}

const QVector<TableColumn> &permanentScheduleColumns()
{
    static const QVector<TableColumn> columns = {
        {Keys::GroupName, QT_TRANSLATE_NOOP("Settings", "Group"), Cell::Choice, TableDelegate::Editor::GroupChoice},
        {Keys::ShiftName, QT_TRANSLATE_NOOP("Settings", "Shift"), Cell::Plain, TableDelegate::Editor::ShiftChoice},
        {Keys::EmployeeName, QT_TRANSLATE_NOOP("Settings", "Designated Employee"), Cell::Choice,
         TableDelegate::Editor::EmployeeChoice},
        {Keys::DayStaffNum, QT_TRANSLATE_NOOP("Settings", "Schedule"), Cell::Schedule, TableDelegate::Editor::Schedule},
    };
    return columns;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->data(Qt::EditRole).toString() : QString();
}

void setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setData(Qt::EditRole, text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

QString noneText()
{
    return Settings::tr("<None>");
}

// A stored time that reads is shown in the chosen form; one that does not is
// shown as it stands, so that saving the table cannot lose it.
QString shownTime(const QString &stored, bool use24h)
{
    const QTime time = stringToTime(stored);
    return time.isValid() ? Settings::timeText(time, use24h) : stored;
}

QString storedTime(const QString &shown)
{
    const QTime time = stringToTime(shown);
    return time.isValid() ? Settings::timeText(time, true) : shown;
}

QString shownValue(const TableColumn &column, const InfoMap &record, bool use24h, const QString &none)
{
    const QString value = record.getValue(column.key);
    switch (column.cell) {
    case Cell::Plain:
        return value;
    case Cell::Choice:
        return value.isEmpty() ? none : value;
    case Cell::Time:
        return shownTime(value, use24h);
    case Cell::Length:
        return Settings::shiftLength(record.getValue(Keys::StartTime), record.getValue(Keys::EndTime));
    case Cell::Schedule:
        return Settings::getScheduleText(value);
    }
    return value;
}

void fillTable(QTableWidget *table, const QVector<TableColumn> &columns, const InfoList &list, bool use24h)
{
    const QString none = noneText();
    const QSignalBlocker blocker(table);
    table->setUpdatesEnabled(false);
    if (table->rowCount() == list.size()) {
        // After a Save the rows mostly show the saved records already: only the
        // cells that differ are written, which shows the same as a refill.
        for (int row = 0; row < list.size(); ++row) {
            const InfoMap &record = list.at(row);
            for (int column = 0; column < columns.size(); ++column) {
                const QString text = shownValue(columns.at(column), record, use24h, none);
                const QTableWidgetItem *item = table->item(row, column);
                if (!item || item->text() != text)
                    setCellText(table, row, column, text);
            }
        }
    } else {
        table->clearContents();
        table->setRowCount(0);
        table->setRowCount(int(list.size()));
        for (int row = 0; row < list.size(); ++row) {
            const InfoMap &record = list.at(row);
            for (int column = 0; column < columns.size(); ++column)
                table->setItem(row, column, new QTableWidgetItem(shownValue(columns.at(column), record, use24h, none)));
        }
    }
    table->setUpdatesEnabled(true);
}

// Writes the read columns of one row into record; none is noneText(), looked
// up once by callers that read many rows.
void readRow(const QTableWidget *table, const QVector<TableColumn> &columns, int row, InfoMap &record,
             const QString &none = noneText())
{
    for (int column = 0; column < columns.size(); ++column) {
        const TableColumn &c = columns.at(column);
        const QString text = cellText(table, row, column);
        switch (c.cell) {
        case Cell::Plain:
            record.setValue(c.key, text);
            break;
        case Cell::Choice:
            record.setValue(c.key, text == none ? QString() : text);
            break;
        case Cell::Time:
            record.setValue(c.key, storedTime(text));
            break;
        case Cell::Length:
        case Cell::Schedule:
            break;
        }
    }
}

void setupTable(QTableWidget *table, const QVector<TableColumn> &columns, bool stretchLast)
{
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnCount(int(columns.size()));
    QStringList headers;
    for (const TableColumn &column : columns)
        headers << Settings::tr(column.header);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(stretchLast);
}

QVector<TableDelegate::Column> editorColumns(const QVector<TableColumn> &columns)
{
    QVector<TableDelegate::Column> editors;
    for (const TableColumn &column : columns)
        editors.append({column.key, column.editor});
    return editors;
}

} // namespace

Settings::Settings(ScheduleDatabase &store, QWidget *parent)
    : QDialog(parent)
    , store(store)
    , ui(new Ui::Settings)
{
    ui->setupUi(this);
    staffTable = ui->staffTable;
    shiftTable = ui->shiftTable;
    permanentScheduleTable = ui->permanentScheduleTable;
    ck_use24hour = ui->ck_use24hour;

    setupTables();

    loadOptions();
    // After the options, so that the shift times show in the stored form.
    readStoredRows();
    updateEmployeeLockSchedule();

    // Connected after the loads, so that filling the lists and setting the
    // boxes reaches none of these.
    connect(ui->lst_holidays, &QListWidget::itemChanged, this, &Settings::on_holiday_changed);
    connect(ui->lst_vacations, &QListWidget::itemChanged, this, &Settings::on_vacation_changed);
    connect(ui->lst_lock, &QListWidget::itemChanged, this, &Settings::on_lock_changed);
    connect(ui->lst_holidays, &QListWidget::itemDoubleClicked, this, &Settings::on_btn_edit_holiday_clicked);
    connect(ui->lst_vacations, &QListWidget::itemDoubleClicked, this, &Settings::on_btn_edit_vacation_clicked);
    connect(ui->lst_lock, &QListWidget::itemDoubleClicked, this, &Settings::on_btn_edit_lock_clicked);
    connect(ui->ck_use24hour, &QCheckBox::clicked, this, &Settings::updateUse24H);
    connect(ui->ck_employeeLockSchedule, &QCheckBox::clicked, this, &Settings::updateEmployeeLockSchedule);
}

Settings::~Settings() = default;

void Settings::setCurrentTab(int index)
{
    ui->tabWidget->setCurrentIndex(index);
}

void Settings::setupTables()
{
    setupTable(ui->groupTable, groupColumns(), true);
    setupTable(staffTable, staffColumns(), true);
    setupTable(shiftTable, shiftColumns(), false);
    setupTable(permanentScheduleTable, permanentScheduleColumns(), true);
    const int widths[] = {90, 90, 150, 200};
    for (int column = 0; column < 4; ++column)
        permanentScheduleTable->setColumnWidth(column, widths[column]);
    // The groups table keeps Qt's own editors; each of the others gets editors by its columns.
    staffTable->setItemDelegate(new TableDelegate(this, store, editorColumns(staffColumns())));
    shiftTable->setItemDelegate(new TableDelegate(this, store, editorColumns(shiftColumns())));
    permanentScheduleTable->setItemDelegate(new TableDelegate(this, store, editorColumns(permanentScheduleColumns())));
}

// ---- Options ----

void Settings::loadOptions()
{
    // The same readings as the window's and the engine's, so the tab shows (and on
    // closing writes back) the values the schedule is made with.
    const int showFrom = SettingKeys::ShowFromWeek.value();
    ui->ed_cycleDays->setValue(SettingKeys::CycleDays.value());
    ui->ck_showFrom->setChecked(showFrom >= 0);
    if (showFrom >= 0)
        ui->cmb_showFrom->setCurrentIndex(showFrom % 7);
    ui->ck_use24hour->setChecked(SettingKeys::Use24h.value());
    ui->btn_workWeek->setText(SettingKeys::WorkWeek.value());
    ui->ck_employeeLockSchedule->setChecked(SettingKeys::EmployeeLockSchedule.value());
    on_ck_showFrom_clicked();
}

bool Settings::saveOptions()
{
    // One write of the whole tab: either every option is in config.ini or the user is told.
    if (writeSettings(
            {SettingKeys::CycleDays.to(ui->ed_cycleDays->value()),
             SettingKeys::ShowFromWeek.to(ui->ck_showFrom->isChecked() ? ui->cmb_showFrom->currentIndex() : -1),
             SettingKeys::Use24h.to(ui->ck_use24hour->isChecked()), SettingKeys::WorkWeek.to(ui->btn_workWeek->text()),
             SettingKeys::EmployeeLockSchedule.to(ui->ck_employeeLockSchedule->isChecked())}))
        return true;
    Prompt::warn(this, tr("The options could not be written to %1.").arg(getDataPath(ConfigFile)));
    return false;
}

void Settings::on_ck_showFrom_clicked()
{
    ui->cmb_showFrom->setEnabled(ui->ck_showFrom->isChecked());
}

void Settings::updateUse24H()
{
    // The shown times change form in place: edits not yet saved stay, and a
    // time that does not read stays as it is.
    const bool use24h = ck_use24hour->isChecked();
    const QSignalBlocker blocker(shiftTable);
    const QVector<TableColumn> &columns = shiftColumns();
    for (int row = 0; row < shiftTable->rowCount(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            if (columns.at(column).cell != Cell::Time)
                continue;
            const QString text = cellText(shiftTable, row, column);
            if (stringToTime(text).isValid())
                setCellText(shiftTable, row, column, formatTimeString(text, use24h));
        }
    }
}

void Settings::on_btn_workWeek_clicked()
{
    WorkWeekSelect dialog(this);
    dialog.setWorkWeek(ui->btn_workWeek->text());
    if (DialogRunner::exec(dialog) == QDialog::Accepted)
        ui->btn_workWeek->setText(dialog.getWorkWeek());
}

bool Settings::customerMode() const
{
    return ui->ck_employeeLockSchedule->isChecked();
}

void Settings::updateEmployeeLockSchedule()
{
    const bool on = customerMode();
    ui->tabWidget->setTabText(ui->tabWidget->indexOf(ui->tabShift), on ? tr("Customers") : tr("Shifts"));
    if (QTableWidgetItem *header = shiftTable->horizontalHeaderItem(1))
        header->setText(on ? tr("Cust ID") : tr("Abbreviation"));
    if (QTableWidgetItem *header = permanentScheduleTable->horizontalHeaderItem(1))
        header->setText(on ? tr("Customer") : tr("Shift"));
    permanentScheduleTable->setColumnHidden(2, !on);
}

// ---- Closing ----

QVector<RecordKind> Settings::unsavedKinds()
{
    QVector<RecordKind> kinds;
    for (RecordKind kind : {RecordKind::Group, RecordKind::Staff, RecordKind::Shift, RecordKind::PermanentSchedule,
                            RecordKind::Holiday, RecordKind::Vacation, RecordKind::Lock}) {
        const RecordTable &table = RecordTables::table(kind);
        const InfoList shown = shownRows(kind);
        // Rows another program stored since are its business, not an edit of ours.
        if (table.sameRows(shown, storedRows.value(kind).rows))
            continue;
        InfoList stored;
        if (!store.load(kind, stored) || !table.sameRows(shown, stored))
            kinds << kind;
    }
    return kinds;
}

QString Settings::kindName(RecordKind kind) const
{
    switch (kind) {
    case RecordKind::Group:
        return tr("Groups");
    case RecordKind::Staff:
        return tr("Employees");
    case RecordKind::Shift:
        return customerMode() ? tr("Customers") : tr("Shifts");
    case RecordKind::PermanentSchedule:
        return tr("Permanent Schedules");
    case RecordKind::Holiday:
        return tr("Permanent holidays");
    case RecordKind::Vacation:
        return tr("Vacations of employee");
    case RecordKind::Lock:
        return tr("Lock employee work date");
    default:
        return QString();
    }
}

void Settings::reject()
{
    // An open cell editor holds the newest edit.
    for (QTableWidget *table : {ui->groupTable, staffTable, shiftTable, permanentScheduleTable}) {
        const QWidget *focus = QApplication::focusWidget();
        if (focus && focus != table && table->isAncestorOf(focus))
            table->setCurrentCell(-1, -1);
    }
    const QVector<RecordKind> kinds = unsavedKinds();
    if (!kinds.isEmpty()) {
        QStringList names;
        for (RecordKind kind : kinds)
            names << kindName(kind);
        const QString text =
            tr("These changes are not saved: %1.\nClose and discard them?").arg(names.join(QStringLiteral(", ")));
        if (Prompt::ask(this, text, Prompt::Yes | Prompt::No, Prompt::No) != Prompt::Yes)
            return;
    }
    QDialog::reject();
}

// ---- What the plan stores ----

void Settings::readStoredRows()
{
    // In the order of the tabs, so that a message names them in that order.
    QVector<ScheduleDatabase::TableRead> reads;
    for (RecordKind kind : {RecordKind::Group, RecordKind::Staff, RecordKind::Shift, RecordKind::PermanentSchedule,
                            RecordKind::Holiday, RecordKind::Vacation, RecordKind::Lock}) {
        ScheduleDatabase::TableRead read;
        read.kind = kind;
        reads.append(read);
    }
    store.loadAllTogether(reads);
    QStringList reasons;
    QVector<QStringList> unread;
    for (const ScheduleDatabase::TableRead &read : std::as_const(reads)) {
        if (read.read) {
            showRows(read.kind, read.rows);
            storedRows.insert(read.kind, StoredRows{read.rows, true});
            continue;
        }
        // A table shows what the program read when it opened the plan; a list
        // has nothing to show. Neither can be saved before it has been read.
        const RecordTable &table = RecordTables::table(read.kind);
        if (table.cache)
            showRows(read.kind, store.*table.cache);
        storedRows.insert(read.kind, StoredRows{shownRows(read.kind), false});
        int at = int(reasons.indexOf(read.errorText));
        if (at < 0) {
            at = int(reasons.size());
            reasons << read.errorText;
            unread.append(QStringList());
        }
        unread[at] << kindName(read.kind);
    }
    for (int i = 0; i < reasons.size(); ++i)
        warnUnread(unread.at(i), reasons.at(i));
}

void Settings::warnUnread(const QStringList &names, const QString &reason)
{
    Prompt::warn(this, tr("Could not read %1 from the plan:\n%2\nSave will not store them until they have been "
                          "read again.")
                           .arg(names.join(QStringLiteral(", ")), reason));
}

void Settings::showRows(RecordKind kind, const InfoList &rows)
{
    switch (kind) {
    case RecordKind::Group:
        fillGroupTable(rows);
        break;
    case RecordKind::Staff:
        fillStaffTable(rows);
        break;
    case RecordKind::Shift:
        fillShiftTable(rows);
        break;
    case RecordKind::PermanentSchedule:
        permanentSchedules = rows;
        fillPermanentScheduleTable(permanentSchedules);
        break;
    case RecordKind::Holiday:
    case RecordKind::Vacation:
    case RecordKind::Lock:
        fillList(kind, rows, false);
        listRecords(kind) = rows;
        break;
    default:
        break;
    }
}

bool Settings::rereadRows(RecordKind kind)
{
    InfoList rows;
    if (!store.loadAll(kind, rows)) {
        // What is shown may be older than the plan now: it is not saved over it.
        storedRows[kind].read = false;
        warnUnread({kindName(kind)}, store.lastErrorText());
        return false;
    }
    showRows(kind, rows);
    storedRows.insert(kind, StoredRows{rows, true});
    return true;
}

InfoList Settings::shownRows(RecordKind kind)
{
    InfoList list;
    switch (kind) {
    case RecordKind::Group:
        readGroupTable(list);
        break;
    case RecordKind::Staff:
        readStaffTable(list);
        break;
    case RecordKind::Shift:
        readShiftTable(list);
        break;
    case RecordKind::PermanentSchedule:
        list = permanentScheduleRows();
        break;
    case RecordKind::Holiday:
    case RecordKind::Vacation:
    case RecordKind::Lock:
        list = listRecords(kind);
        break;
    default:
        break;
    }
    return list;
}

bool Settings::saveRows(RecordKind kind, const InfoList &list, bool withReason)
{
    if (!storedRows.value(kind).read) {
        const QString text = tr("Could not read %1 from the plan, so saving them could delete records you have not "
                                "seen.\nRead them from the plan again now? What is shown here is dropped.")
                                 .arg(kindName(kind));
        if (Prompt::ask(this, text, Prompt::Yes | Prompt::No, Prompt::No) == Prompt::Yes)
            rereadRows(kind);
        return false;
    }
    InfoList expected = storedRows.value(kind).rows;
    for (;;) {
        InfoList current;
        QString error;
        switch (store.saveIfUnchanged(kind, list, expected, &current, &error)) {
        case ScheduleDatabase::CheckedSave::Saved:
            storedRows.insert(kind, StoredRows{list, true});
            return true;
        case ScheduleDatabase::CheckedSave::Failed:
            Prompt::warn(this, withReason && !error.isEmpty() ? QStringLiteral("%1\n%2").arg(tr("Save failed!"), error)
                                                              : tr("Save failed!"));
            return false;
        case ScheduleDatabase::CheckedSave::Changed:
            break;
        }
        const QString text = tr("Another program has changed %1 in the plan since this dialog read them.\nSave: "
                                "overwrite them with what is shown here.\nDiscard: drop what is shown here and show "
                                "what the plan stores.")
                                 .arg(kindName(kind));
        const Prompt::Button answer = Prompt::ask(this, text, Prompt::Save | Prompt::Discard | Prompt::Cancel,
                                                  Prompt::Cancel);
        if (answer == Prompt::Save) {
            // Over the rows just seen; should they change again, the user is asked again.
            expected = current;
            continue;
        }
        if (answer == Prompt::Discard)
            rereadRows(kind);
        return false;
    }
}

// ---- Tables ----

QString Settings::getScheduleText(const QString &value)
{
    // Most values are the plain counts; only an element can be the XML form.
    InfoMap info;
    if (!value.trimmed().startsWith(QLatin1Char('<')) || !info.fromXmlString(value))
        return value;
    if (info.getIntValue(DayStaffNumKeys::Kind, 0) == 0)
        return info.getValue(DayStaffNumKeys::Counts);
    const QString start = info.getValue(DayStaffNumKeys::StartDate);
    const QString end = info.getValue(DayStaffNumKeys::EndDate);
    QString text = start == end ? QStringLiteral("Date:%1").arg(start)
                                : QStringLiteral("From:%1 To:%2").arg(start, end);
    text += QStringLiteral(" Week:%1").arg(info.getValue(DayStaffNumKeys::Weeks));
    text += QStringLiteral(" Day of week:%1").arg(info.getValue(DayStaffNumKeys::Weekdays));
    return text;
}

QString Settings::shiftLength(const QString &start, const QString &end)
{
    const int seconds = shiftLengthSeconds(start, end);
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm"));
}

QString Settings::timeText(const QTime &time, bool use24h)
{
    return time.toString(use24h ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm A"));
}

void Settings::fillGroupTable(const InfoList &list)
{
    fillTable(ui->groupTable, groupColumns(), list, true);
}

void Settings::fillStaffTable(const InfoList &list)
{
    fillTable(staffTable, staffColumns(), list, true);
}

void Settings::fillShiftTable(const InfoList &list)
{
    fillTable(shiftTable, shiftColumns(), list, ck_use24hour->isChecked());
}

void Settings::fillPermanentScheduleTable(const InfoList &list)
{
    fillTable(permanentScheduleTable, permanentScheduleColumns(), list, true);
}

void Settings::loadGroupTable()
{
    fillGroupTable(store.groups);
}

void Settings::loadStaffTable()
{
    fillStaffTable(store.staffs);
}

void Settings::loadShiftTable(bool fromCache)
{
    if (fromCache) {
        fillShiftTable(store.shifts);
        return;
    }
    rereadRows(RecordKind::Shift);
}

void Settings::loadPermanentScheduleTable()
{
    permanentSchedules = store.permanentSchedules;
    fillPermanentScheduleTable(permanentSchedules);
}

namespace {
void readTable(const QTableWidget *table, const QVector<TableColumn> &columns, RecordKind kind, bool customers,
               const InfoList &shifts, InfoList &list)
{
    const QString &infotype = RecordTables::table(kind).infotype;
    list.reserve(list.size() + table->rowCount());
    const QString none = noneText();
    // Every row has the same keys: a copy of one record that holds them all
    // takes the values in place, which costs far less than building each map.
    InfoMap prototype;
    prototype.setValue(Keys::InfoType, infotype);
    if (customers)
        prototype.setValue(Keys::InfoSubtype, InfoSubtypes::Customer);
    for (const TableColumn &column : columns) {
        if (column.cell == Cell::Plain || column.cell == Cell::Choice || column.cell == Cell::Time)
            prototype.setValue(column.key, QString());
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        InfoMap record = prototype;
        readRow(table, columns, row, record, none);
        list.append(record);
    }
    // Rows read back after a load are in order already; checking costs far less than sorting.
    const RecordOrder order = RecordOrder::of(kind, customers, shifts);
    if (!order.isSorted(list))
        order.sort(list);
}
} // namespace

void Settings::readGroupTable(InfoList &list) const
{
    readTable(ui->groupTable, groupColumns(), RecordKind::Group, false, store.shifts, list);
}

void Settings::readStaffTable(InfoList &list) const
{
    readTable(staffTable, staffColumns(), RecordKind::Staff, false, store.shifts, list);
}

void Settings::readShiftTable(InfoList &list) const
{
    readTable(shiftTable, shiftColumns(), RecordKind::Shift, customerMode(), store.shifts, list);
}

InfoList Settings::permanentScheduleRows() const
{
    InfoList rows = permanentSchedules;
    const int count = std::min(permanentScheduleTable->rowCount(), int(rows.size()));
    for (int row = 0; row < count; ++row) {
        InfoMap &record = rows[row];
        record.setValue(Keys::InfoType, InfoTypes::PermanentSchedule);
        readRow(permanentScheduleTable, permanentScheduleColumns(), row, record);
    }
    return rows;
}

void Settings::readPermanentScheduleTable(InfoList &list)
{
    permanentSchedules = permanentScheduleRows();
    list = permanentSchedules;
    if (!customerMode())
        RecordOrder::of(RecordKind::PermanentSchedule, false, store.shifts).sort(list);
}

namespace {
void addRow(QTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        if (!cells.at(column).isNull())
            setCellText(table, row, column, cells.at(column));
    }
    table->setCurrentCell(row, 0);
}

void removeCurrentRow(QTableWidget *table)
{
    const int row = table->currentRow();
    if (row >= 0)
        table->removeRow(row);
}
} // namespace

void Settings::on_btn_groupAdd_clicked()
{
    addRow(ui->groupTable, {tr("Group X")});
}

void Settings::on_btn_groupDelete_clicked()
{
    removeCurrentRow(ui->groupTable);
}

void Settings::on_btn_groupSave_clicked()
{
    ui->groupTable->setCurrentCell(-1, -1);
    if (!checkNotEmpty(ui->groupTable, 0, tr("Row %1: the name may not be empty."))
        || !checkNotNoneText(ui->groupTable, 0, tr("Row %1: the name \"%2\" is reserved for no group.")))
        return;
    InfoList list;
    readGroupTable(list);
    if (saveTable(RecordKind::Group, list))
        loadGroupTable();
}

void Settings::on_btn_staffAdd_clicked()
{
    addRow(staffTable, {QString(), QString(), QString(), tr("<None>")});
}

void Settings::on_btn_staffDelete_clicked()
{
    removeCurrentRow(staffTable);
}

void Settings::on_btn_staffSave_clicked()
{
    staffTable->setCurrentCell(-1, -1);
    if (!checkNotEmpty(staffTable, 2, tr("Row %1: the ID may not be empty."))
        || !checkSelectionValues(staffTable, 2, tr("Row %1: the ID \"%2\" may contain neither \";\" nor a line break."))
        || !checkUniqueValues(staffTable, 2, tr("Row %1: the ID \"%2\" is already used in row %3.")))
        return;
    InfoList list;
    readStaffTable(list);
    if (saveTable(RecordKind::Staff, list))
        loadStaffTable();
}

void Settings::on_btn_shiftAdd_clicked()
{
    const bool use24h = ck_use24hour->isChecked();
    addRow(shiftTable, {tr("Shift"), QString(), timeText(QTime(8, 0), use24h), timeText(QTime(12, 0), use24h),
                        QStringLiteral("04:00")});
}

void Settings::on_btn_shiftDelete_clicked()
{
    removeCurrentRow(shiftTable);
}

void Settings::on_btn_shiftSave_clicked()
{
    shiftTable->setCurrentCell(-1, -1);
    if (!checkNotEmpty(shiftTable, 0, tr("Row %1: the name may not be empty."))
        || !checkSelectionValues(shiftTable, 0,
                                 tr("Row %1: the name \"%2\" may contain neither \";\" nor a line break."))
        || !checkUniqueValues(shiftTable, 0, tr("Row %1: the name \"%2\" is already used in row %3.")))
        return;
    InfoList list;
    readShiftTable(list);
    if (saveTable(RecordKind::Shift, list))
        loadShiftTable(true);
}

void Settings::on_btn_permanentScheduleAdd_clicked()
{
    permanentSchedules.append(RecordTables::table(RecordKind::PermanentSchedule).blankRecord());
    addRow(permanentScheduleTable, {tr("<None>")});
}

void Settings::on_btn_permanentScheduleDelete_clicked()
{
    const int row = permanentScheduleTable->currentRow();
    if (row < 0)
        return;
    permanentScheduleTable->removeRow(row);
    if (row < permanentSchedules.size())
        permanentSchedules.removeAt(row);
}

void Settings::on_btn_permanentScheduleSave_clicked()
{
    permanentScheduleTable->setCurrentCell(-1, -1);
    InfoList list;
    readPermanentScheduleTable(list);
    if (saveTable(RecordKind::PermanentSchedule, list))
        loadPermanentScheduleTable();
}

bool Settings::saveTable(RecordKind kind, const InfoList &list)
{
    return saveRows(kind, list, true);
}

bool Settings::checkNotNoneText(QTableWidget *table, int column, const QString &message)
{
    // The tables show an empty group as this text and read the text back as no
    // group, so a group of that name would lose its members at the next Save of
    // theirs. The English text counts in every language: the plan may be opened
    // in English too.
    const QString none = noneText();
    const QString english = QStringLiteral("<None>");
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString value = cellText(table, row, column);
        if (value == none || value == english) {
            Prompt::warn(this, message.arg(QString::number(row + 1), value));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}

bool Settings::checkSelectionValues(QTableWidget *table, int column, const QString &message)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString value = cellText(table, row, column);
        if (!StaffSelection::isValidValue(value)) {
            Prompt::warn(this, message.arg(row + 1).arg(value));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}

bool Settings::checkUniqueValues(QTableWidget *table, int column, const QString &message)
{
    QHash<QString, int> firstRows;
    firstRows.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString value = cellText(table, row, column);
        const QString key = value.toCaseFolded();
        const auto it = firstRows.constFind(key);
        if (it == firstRows.constEnd()) {
            firstRows.insert(key, row);
        } else {
            // One pass, so that a value holding "%3" stays as it is.
            Prompt::warn(this, message.arg(QString::number(row + 1), value, QString::number(it.value() + 1)));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}

bool Settings::checkNotEmpty(QTableWidget *table, int column, const QString &message)
{
    // An empty key could be stored, but an empty group name passes for "no
    // group", and selection texts skip empty parts, so an empty id or shift
    // name could never be found in a schedule again.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (cellText(table, row, column).isEmpty()) {
            Prompt::warn(this, message.arg(row + 1));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}
