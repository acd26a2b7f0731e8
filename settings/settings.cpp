#include "settings/settings.h"

#include "datastore/appsettings.h"
#include "datastore/datapaths.h"
#include "datastore/lookups.h"
#include "datastore/prompt.h"
#include "datastore/readsoon.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"
#include "settings/tabledelegate.h"
#include "settings/workprogress.h"
#include "settings/workweekselect.h"
#include "ui_settings.h"
#include "widgets/dialogrunner.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace SettingsTable {
// How a table column shows its key and reads it back.
enum class Cell {
    Plain,    // the value as it is
    Choice,   // a group or employee: "<None>" stands for the empty value
    Time,     // a shift time, shown in the chosen form, stored in the 24-hour form
    Length,   // the shift length, derived, not stored
    Schedule, // the staffing need: shown as text, kept in the row's record
};

struct Column
{
    QString key;
    const char *header;
    Cell cell;
    TableDelegate::Editor editor = TableDelegate::Editor::Default;
};

// A table's cell texts, read once: what Save checks, stores and then compares
// with what the saved rows show.
struct Texts
{
    int rows = 0;
    int columns = 0;
    QVector<QString> texts;     // row by row
    std::vector<bool> hasItems; // whether the cell holds an item; one that does not reads as empty
    bool textCellsOnly = false; // whether every cell held a text cell
    qsizetype index(int row, int column) const { return qsizetype(row) * columns + column; }
    const QString &at(int row, int column) const { return texts.at(index(row, column)); }
    bool hasItem(int row, int column) const { return hasItems[size_t(index(row, column))]; }
};
} // namespace SettingsTable

namespace {
using SettingsTable::Cell;
using TableColumn = SettingsTable::Column;
using TableTexts = SettingsTable::Texts;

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

// A cell that holds its text and no other value. The tables can hold hundreds
// of thousands of cells, and a plain item keeps a list of its role values
// besides, which costs more than the text. Other roles go to the plain item.
class TextCell : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType + 1;

    explicit TextCell(const QString &text)
        : QTableWidgetItem(Type)
        , m_text(text)
    {
    }

    // The item as a text cell, or nullptr when it is none.
    static TextCell *of(QTableWidgetItem *item)
    {
        return item && item->type() == Type ? static_cast<TextCell *>(item) : nullptr;
    }
    static const TextCell *of(const QTableWidgetItem *item)
    {
        return item && item->type() == Type ? static_cast<const TextCell *>(item) : nullptr;
    }

    QTableWidgetItem *clone() const override { return new TextCell(*this); }

    const QString &heldText() const { return m_text; }
    // Without a word to the views, for a writer that tells them itself.
    void putText(QString text) { m_text = std::move(text); }

    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text;
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant &value) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            QTableWidgetItem::setData(role, value);
            return;
        }
        // An equal text is no change, as for a plain item.
        QString text = value.toString();
        if (text == m_text)
            return;
        m_text = std::move(text);
        // As a plain item does: the views hear of the change through the model.
        if (QTableWidget *table = tableWidget()) {
            QAbstractItemModel *model = table->model();
            const QModelIndex index = model->index(table->row(this), table->column(this));
            if (index.isValid())
                emit model->dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        }
    }

private:
    QString m_text;
};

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
        table->setItem(row, column, new TextCell(text));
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

// Whether two texts are the same; texts read from cells filled from records
// mostly share the records' very characters.
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool isReadBack(const TableColumn &column)
{
    return column.cell == Cell::Plain || column.cell == Cell::Choice || column.cell == Cell::Time;
}

// Whether a read column's cell text gives value; the text is compared in
// place, as a copy of it would cost more than the comparison.
bool readsAs(const TableColumn &column, const QString &text, const QString &value, const QString &none)
{
    switch (column.cell) {
    case Cell::Plain:
        return sameText(value, text);
    case Cell::Choice:
        return text == none ? value.isEmpty() : sameText(value, text);
    case Cell::Time:
        return sameText(value, storedTime(text));
    case Cell::Length:
    case Cell::Schedule:
        break;
    }
    return value.isEmpty();
}

// The value a read column takes from its cell's text; none is noneText(),
// looked up once by callers that read many cells.
QString readValue(const TableColumn &column, const QString &text, const QString &none)
{
    switch (column.cell) {
    case Cell::Plain:
        return text;
    case Cell::Choice:
        return text == none ? QString() : text;
    case Cell::Time:
        return storedTime(text);
    case Cell::Length:
    case Cell::Schedule:
        break;
    }
    return QString();
}

// The cell text of a record's column. A plain column shows its value, which
// the caller may pass as plain when it has it at hand.
QString shownValue(const TableColumn &column, const InfoMap &record, bool use24h, const QString &none,
                   const QString *plain = nullptr)
{
    if (column.cell == Cell::Plain && plain)
        return *plain;
    if (column.cell == Cell::Length)
        return Settings::shiftLength(record.getValue(Keys::StartTime), record.getValue(Keys::EndTime));
    const QString value = record.getValue(column.key);
    switch (column.cell) {
    case Cell::Plain:
        return value;
    case Cell::Choice:
        return value.isEmpty() ? none : value;
    case Cell::Time:
        return shownTime(value, use24h);
    case Cell::Schedule:
        return Settings::getScheduleText(value);
    case Cell::Length:
        break;
    }
    return value;
}

// Whether a cell that shows text reads back as the record's value; a table
// whose cells all do reads back as the records it was filled with.
bool readsBackAs(const TableColumn &column, const QString &text, const InfoMap &record, const QString &none)
{
    if (!isReadBack(column) || column.cell == Cell::Plain)
        return true;
    return readValue(column, text, none) == record.getValue(column.key);
}

// Writes cells with the table model's signals held back and then tells the
// views once about the rows it changed: a signal for every cell costs more
// than the cell itself in a large table. The table's own signals stay blocked
// meanwhile, as for every change the program makes itself.
class CellWriter
{
public:
    explicit CellWriter(QTableWidget *table)
        : m_table(table)
        , m_model(table->model())
        , m_tableBlocker(table)
        , m_modelWasBlocked(m_model->blockSignals(true))
    {
        m_table->setUpdatesEnabled(false);
    }
    ~CellWriter()
    {
        m_model->blockSignals(m_modelWasBlocked);
        if (m_firstRow >= 0 && !m_modelWasBlocked)
            emit m_model->dataChanged(m_model->index(m_firstRow, 0),
                                      m_model->index(m_lastRow, m_model->columnCount() - 1),
                                      {Qt::DisplayRole, Qt::EditRole});
        m_table->setUpdatesEnabled(true);
    }
    CellWriter(const CellWriter &) = delete;
    CellWriter &operator=(const CellWriter &) = delete;

    // Into a cell that holds an item or not.
    void set(int row, int column, const QString &text)
    {
        setCellText(m_table, row, column, text);
        changed(row);
    }
    // Into a cell of a row just made, which holds no item yet.
    void add(int row, int column, const QString &text)
    {
        m_table->setItem(row, column, new TextCell(text));
        changed(row);
    }
    // Row i comes to show what row from[i] showed when read was taken from the
    // table. Text cells take the texts read, which they share; where the table
    // holds other items, the items themselves move.
    void moveRows(const QVector<int> &from, const TableTexts &read)
    {
        if (from.isEmpty())
            return;
        const int columns = m_table->columnCount();
        if (!read.textCellsOnly || read.rows != from.size() || read.columns != columns) {
            moveItems(from);
            return;
        }
        for (int row = 0; row < from.size(); ++row) {
            if (from.at(row) == row)
                continue;
            for (int column = 0; column < columns; ++column) {
                const QString &text = read.at(from.at(row), column);
                if (TextCell *cell = TextCell::of(m_table->item(row, column)))
                    cell->putText(text);
                else
                    setCellText(m_table, row, column, text);
            }
        }
        changed(0);
        changed(int(from.size()) - 1);
    }

private:
    void moveItems(const QVector<int> &from)
    {
        const int columns = m_table->columnCount();
        std::vector<QTableWidgetItem *> items(size_t(from.size()) * size_t(columns));
        for (int row = 0; row < from.size(); ++row) {
            for (int column = 0; column < columns; ++column)
                items[size_t(row) * size_t(columns) + size_t(column)] = m_table->takeItem(row, column);
        }
        for (int row = 0; row < from.size(); ++row) {
            for (int column = 0; column < columns; ++column) {
                if (QTableWidgetItem *item = items[size_t(from.at(row)) * size_t(columns) + size_t(column)])
                    m_table->setItem(row, column, item);
            }
        }
        changed(0);
        changed(int(from.size()) - 1);
    }

    void changed(int row)
    {
        if (m_firstRow < 0 || row < m_firstRow)
            m_firstRow = row;
        m_lastRow = std::max(m_lastRow, row);
    }

    QTableWidget *m_table;
    QAbstractItemModel *m_model;
    const QSignalBlocker m_tableBlocker;
    bool m_modelWasBlocked;
    int m_firstRow = -1;
    int m_lastRow = -1;
};

// Progress is told every this many rows.
constexpr int kProgressRows = 4096;

// The cell text of a column whose value is value, and whether that text reads
// back as value.
QString shownOf(const TableColumn &column, const QString &value, const InfoMap &record, bool use24h,
                const QString &none, bool &readsBack)
{
    switch (column.cell) {
    case Cell::Plain:
        return value;
    case Cell::Choice:
        // A value that is the text of no choice would come back as none.
        if (value.isEmpty())
            return none;
        readsBack = readsBack && value != none;
        return value;
    case Cell::Time: {
        QString text = shownTime(value, use24h);
        readsBack = readsBack && sameText(storedTime(text), value);
        return text;
    }
    case Cell::Length:
        return Settings::shiftLength(record.getValue(Keys::StartTime), record.getValue(Keys::EndTime));
    case Cell::Schedule:
        return Settings::getScheduleText(value);
    }
    return value;
}

// Shows the records, one row each, and returns whether the table then reads
// back as them.
bool fillTable(QTableWidget *table, const QVector<TableColumn> &columns, const InfoList &list, bool use24h,
               const ProgressFunction &progress = ProgressFunction())
{
    const QString none = noneText();
    bool readsBack = true;
    const auto cellOf = [&](const InfoMap &record, const TableColumn &column) {
        const QString value = column.cell == Cell::Length ? QString() : record.getValue(column.key);
        return shownOf(column, value, record, use24h, none, readsBack);
    };
    if (table->rowCount() == list.size()) {
        // The rows mostly show the records already: only the cells that differ
        // are written, which shows the same as a refill.
        CellWriter writer(table);
        for (int row = 0; row < list.size(); ++row) {
            if (progress && row % kProgressRows == 0)
                progress(row, list.size());
            const InfoMap &record = list.at(row);
            for (int column = 0; column < columns.size(); ++column) {
                const QString text = cellOf(record, columns.at(column));
                const QTableWidgetItem *item = table->item(row, column);
                if (!item || item->text() != text)
                    writer.set(row, column, text);
            }
        }
        return readsBack;
    }
    {
        const QSignalBlocker blocker(table);
        table->clearContents();
        table->setRowCount(0);
        table->setRowCount(int(list.size()));
    }
    CellWriter writer(table);
    for (int row = 0; row < list.size(); ++row) {
        if (progress && row % kProgressRows == 0)
            progress(row, list.size());
        const InfoMap &record = list.at(row);
        for (int column = 0; column < columns.size(); ++column)
            writer.add(row, column, cellOf(record, columns.at(column)));
    }
    return readsBack;
}

TableTexts readTexts(const QTableWidget *table, const ProgressFunction &progress = ProgressFunction())
{
    TableTexts read;
    read.rows = table->rowCount();
    read.columns = table->columnCount();
    read.texts.resize(qsizetype(read.rows) * read.columns);
    read.hasItems.resize(size_t(read.texts.size()));
    // The items first, then their texts: an item a few cells on is asked for
    // while the text of this one is taken, so that it is at hand in time.
    std::vector<const QTableWidgetItem *> items(size_t(read.texts.size()));
    qsizetype at = 0;
    for (int row = 0; row < read.rows; ++row) {
        if (progress && row % kProgressRows == 0)
            progress(row, read.rows);
        for (int column = 0; column < read.columns; ++column)
            items[size_t(at++)] = table->item(row, column);
    }
    constexpr size_t lookahead = 8;
    read.textCellsOnly = true;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + lookahead < items.size() && items[i + lookahead])
            readSoon(items[i + lookahead]);
        const QTableWidgetItem *item = items[i];
        if (!item) {
            read.textCellsOnly = false;
            continue;
        }
        read.hasItems[i] = true;
        if (const TextCell *cell = TextCell::of(item)) {
            read.texts[qsizetype(i)] = cell->heldText();
            continue;
        }
        read.textCellsOnly = false;
        // The text held, taken as it is rather than converted.
        QVariant value = item->data(Qt::EditRole);
        if (value.metaType() == QMetaType::fromType<QString>())
            read.texts[qsizetype(i)] = std::move(*static_cast<QString *>(value.data()));
        else
            read.texts[qsizetype(i)] = value.toString();
    }
    return read;
}

// Writes the read columns of one row into record.
void readRow(const TableTexts &texts, const QVector<TableColumn> &columns, int row, InfoMap &record,
             const QString &none)
{
    for (int column = 0; column < columns.size() && column < texts.columns; ++column) {
        const TableColumn &c = columns.at(column);
        if (isReadBack(c))
            record.setValue(c.key, readValue(c, texts.at(row, column), none));
    }
}

// The rows in the order of positions as the order of a table's rows: empty
// when every row stays in its place.
QVector<int> rowOrder(const QVector<qsizetype> &positions)
{
    QVector<int> order;
    bool moved = false;
    order.reserve(positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        moved = moved || positions.at(i) != i;
        order.append(int(positions.at(i)));
    }
    return moved ? order : QVector<int>();
}

// The order of count rows of an order, their key texts given by textOf as
// RecordOrder::positions takes them; empty when they are in order already.
template <typename TextOf>
QVector<int> rowOrder(const RecordOrder &order, qsizetype count, TextOf textOf)
{
    if (order.inOrder(count, textOf))
        return {};
    return rowOrder(order.positions(count, textOf));
}

// The sort keys of a kind as the columns of a table: the column of each key,
// -1 for a key no column reads.
QVector<int> sortColumns(const QVector<TableColumn> &columns, const QVector<SortKey> &order)
{
    QVector<int> result;
    for (const SortKey &key : order) {
        int found = -1;
        for (int column = 0; found < 0 && column < columns.size(); ++column) {
            if (isReadBack(columns.at(column)) && columns.at(column).key == key.key)
                found = column;
        }
        result.append(found);
    }
    return result;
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
    // The cells an edit makes where none was are text cells too.
    table->setItemPrototype(new TextCell(QString()));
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
    setupLists();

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

Settings::~Settings()
{
    // The tables go with the dialog's children, after its members: the last
    // signals of their models must find no handler here.
    for (QTableWidget *table : {ui->groupTable, staffTable, shiftTable, permanentScheduleTable})
        disconnect(table->model(), nullptr, this, nullptr);
}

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
    // Any change of a table's rows, the user's or the program's, may take it away
    // from the rows it was filled with; a fill from the plan says when it shows them.
    const std::pair<QTableWidget *, RecordKind> tables[] = {{ui->groupTable, RecordKind::Group},
                                                            {staffTable, RecordKind::Staff},
                                                            {shiftTable, RecordKind::Shift},
                                                            {permanentScheduleTable, RecordKind::PermanentSchedule}};
    for (const auto &[table, kind] : tables) {
        const QAbstractItemModel *model = table->model();
        const auto edited = [this, kind = kind] { cleanTables.remove(kind); };
        connect(model, &QAbstractItemModel::dataChanged, this, edited);
        connect(model, &QAbstractItemModel::rowsInserted, this, edited);
        connect(model, &QAbstractItemModel::rowsRemoved, this, edited);
        connect(model, &QAbstractItemModel::rowsMoved, this, edited);
        connect(model, &QAbstractItemModel::columnsInserted, this, edited);
        connect(model, &QAbstractItemModel::columnsRemoved, this, edited);
        connect(model, &QAbstractItemModel::layoutChanged, this, edited);
        connect(model, &QAbstractItemModel::modelReset, this, edited);
    }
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
        const StoredRows &stored = storedRows[kind];
        // What the dialog last read or saved, shown unedited since, holds nothing to lose.
        if (showsStoredRows(kind))
            continue;
        const RecordTable &table = RecordTables::table(kind);
        const InfoList shown = shownRows(kind);
        // Rows another program stored since are its business, not an edit of ours.
        if (table.sameRows(shown, stored.seen.rows))
            continue;
        InfoList plan;
        if (!store.load(kind, plan) || !table.sameRows(shown, plan))
            kinds << kind;
    }
    return kinds;
}

bool Settings::showsStoredRows(RecordKind kind)
{
    const InfoList &stored = storedRows[kind].seen.rows;
    switch (kind) {
    case RecordKind::Group:
    case RecordKind::Staff:
    case RecordKind::Shift:
        return cleanTables.contains(kind);
    case RecordKind::PermanentSchedule:
        // The rows' records carry what the cells do not.
        return cleanTables.contains(kind) && permanentSchedules.isSharedWith(stored);
    case RecordKind::Holiday:
    case RecordKind::Vacation:
    case RecordKind::Lock:
        return listRecords(kind).isSharedWith(stored) && listWidget(kind)->count() == stored.size();
    default:
        return false;
    }
}

void Settings::setTableClean(RecordKind kind, bool clean)
{
    if (clean)
        cleanTables.insert(kind);
    else
        cleanTables.remove(kind);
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
    for (ScheduleDatabase::TableRead &read : reads) {
        if (read.read) {
            StoredRows &stored = storedRows[read.kind];
            stored.seen.rows = read.rows;
            stored.seen.mark = read.mark;
            stored.read = true;
            read.rows = InfoList();
            showRows(read.kind, stored.seen.rows);
            continue;
        }
        // A table shows what the program read when it opened the plan; a list
        // has nothing to show. Neither can be saved before it has been read.
        const RecordTable &table = RecordTables::table(read.kind);
        if (table.cache)
            showRows(read.kind, store.*table.cache);
        StoredRows &stored = storedRows[read.kind];
        stored.seen = ScheduleDatabase::SeenRows{shownRows(read.kind), ScheduleDatabase::RowsMark()};
        stored.read = false;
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

void Settings::showRows(RecordKind kind, const InfoList &rows, const ProgressFunction &progress)
{
    switch (kind) {
    case RecordKind::Group:
    case RecordKind::Staff:
    case RecordKind::Shift:
        setTableClean(kind, fillRows(kind, rows, progress));
        break;
    case RecordKind::PermanentSchedule:
        permanentSchedules = rows;
        setTableClean(kind, fillRows(kind, permanentSchedules, progress));
        break;
    case RecordKind::Holiday:
    case RecordKind::Vacation:
    case RecordKind::Lock:
        fillList(kind, rows, false, progress);
        listRecords(kind) = rows;
        break;
    default:
        break;
    }
}

bool Settings::rereadRows(RecordKind kind)
{
    ScheduleDatabase::SeenRows seen;
    if (!store.loadAllSeen(kind, seen)) {
        // What is shown may be older than the plan now: it is not saved over it.
        storedRows[kind].read = false;
        warnUnread({kindName(kind)}, store.lastErrorText());
        return false;
    }
    StoredRows &stored = storedRows[kind];
    stored.seen = seen;
    stored.read = true;
    showRows(kind, stored.seen.rows);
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

bool Settings::saveRows(RecordKind kind, const InfoList &list, bool withReason, WorkProgress *progress,
                        const ProgressFunction &writing)
{
    // A question or a message takes the place of the progress shown so far.
    auto pause = [progress] {
        if (progress)
            progress->hide();
    };
    StoredRows &stored = storedRows[kind];
    if (!stored.read) {
        pause();
        const QString text = tr("Could not read %1 from the plan, so saving them could delete records you have not "
                                "seen.\nRead them from the plan again now? What is shown here is dropped.")
                                 .arg(kindName(kind));
        if (Prompt::ask(this, text, Prompt::Yes | Prompt::No, Prompt::No) == Prompt::Yes)
            rereadRows(kind);
        return false;
    }
    ScheduleDatabase::SeenRows expected = stored.seen;
    for (;;) {
        ScheduleDatabase::SeenRows current;
        QString error;
        switch (store.saveIfUnchanged(kind, list, expected, &current, &error, writing)) {
        case ScheduleDatabase::CheckedSave::Saved:
            stored.seen = expected;
            return true;
        case ScheduleDatabase::CheckedSave::Failed:
            pause();
            Prompt::warn(this, withReason && !error.isEmpty() ? QStringLiteral("%1\n%2").arg(tr("Save failed!"), error)
                                                              : tr("Save failed!"));
            return false;
        case ScheduleDatabase::CheckedSave::Changed:
            break;
        }
        pause();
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
    return timeText(QTime(0, 0).addSecs(seconds), true);
}

QString Settings::timeText(const QTime &time, bool use24h)
{
    if (use24h && time.isValid()) {
        // What toString("hh:mm") writes, without its formatter: the shift table
        // writes thousands of these.
        const int hour = time.hour();
        const int minute = time.minute();
        const QChar text[5] = {QChar(u'0' + hour / 10), QChar(u'0' + hour % 10), QLatin1Char(':'),
                               QChar(u'0' + minute / 10), QChar(u'0' + minute % 10)};
        return QString(text, 5);
    }
    return time.toString(use24h ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm A"));
}

bool Settings::fillRows(RecordKind kind, const InfoList &list, const ProgressFunction &progress)
{
    switch (kind) {
    case RecordKind::Group:
        return fillTable(ui->groupTable, groupColumns(), list, true, progress);
    case RecordKind::Staff:
        return fillTable(staffTable, staffColumns(), list, true, progress);
    case RecordKind::Shift:
        return fillTable(shiftTable, shiftColumns(), list, ck_use24hour->isChecked(), progress);
    case RecordKind::PermanentSchedule:
        return fillTable(permanentScheduleTable, permanentScheduleColumns(), list, true, progress);
    default:
        return false;
    }
}

void Settings::fillGroupTable(const InfoList &list)
{
    fillRows(RecordKind::Group, list);
}

void Settings::fillStaffTable(const InfoList &list)
{
    fillRows(RecordKind::Staff, list);
}

void Settings::fillShiftTable(const InfoList &list)
{
    fillRows(RecordKind::Shift, list);
}

void Settings::fillPermanentScheduleTable(const InfoList &list)
{
    fillRows(RecordKind::PermanentSchedule, list);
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
// How the records of a table's rows are made: their keys in the order a record
// keeps them, each with the column its value is read from (-1: a fixed value).
struct RecordPlan
{
    struct Entry
    {
        QString key;
        int column = -1;
        QString value;
    };
    QVector<Entry> entries;
};

RecordPlan recordPlan(const QVector<TableColumn> &columns, const QString &infotype, bool customers)
{
    RecordPlan plan;
    plan.entries.append({Keys::InfoType, -1, infotype});
    if (customers)
        plan.entries.append({Keys::InfoSubtype, -1, InfoSubtypes::Customer});
    for (int column = 0; column < columns.size(); ++column) {
        if (isReadBack(columns.at(column)))
            plan.entries.append({columns.at(column).key, column, QString()});
    }
    std::sort(plan.entries.begin(), plan.entries.end(),
              [](const RecordPlan::Entry &a, const RecordPlan::Entry &b) { return a.key < b.key; });
    return plan;
}

QString planValue(const RecordPlan::Entry &entry, const QVector<TableColumn> &columns, const TableTexts &texts, int row,
                  const QString &none)
{
    return entry.column < 0 ? entry.value : readValue(columns.at(entry.column), texts.at(row, entry.column), none);
}

// Whether record is the one the plan makes of a row: the same keys, the same
// values. The keys must be the program's own, whose characters every record
// shares: a record of the same texts made otherwise (its keys copies of their
// own) is made anew, so that later walks over it compare no key texts.
bool isPlannedRecord(const InfoMap &record, const RecordPlan &plan, const QVector<TableColumn> &columns,
                     const TableTexts &texts, int row, const QString &none)
{
    if (record.size() != plan.entries.size())
        return false;
    auto it = record.begin();
    for (const RecordPlan::Entry &entry : plan.entries) {
        if (it->key.constData() != entry.key.constData() || it->key.size() != entry.key.size())
            return false;
        if (entry.column < 0 ? !sameText(it->value, entry.value)
                             : !readsAs(columns.at(entry.column), texts.at(row, entry.column), it->value, none))
            return false;
        ++it;
    }
    return true;
}

InfoMap plannedRecord(const RecordPlan &plan, const QVector<TableColumn> &columns, const TableTexts &texts, int row,
                      const QString &none)
{
    // The keys come in the record's own order.
    InfoMap::Entries entries;
    entries.reserve(plan.entries.size());
    for (const RecordPlan::Entry &entry : plan.entries)
        entries.append({entry.key, planValue(entry, columns, texts, row, none)});
    return InfoMap::fromSorted(std::move(entries));
}

// The records a table's rows hold, in their kind's order; order gets the row of
// each record (empty: the rows were in order). A row that still holds the record
// previous has at its place takes that record, so a Save of rows mostly as they
// were makes few records anew (and lets few go).
InfoList tableRecords(const TableTexts &texts, const QVector<TableColumn> &columns, RecordKind kind, bool customers,
                      const InfoList &shifts, QVector<int> *order = nullptr, const InfoList &previous = InfoList(),
                      const ProgressFunction &progress = ProgressFunction())
{
    const QString none = noneText();
    const RecordTable &table = RecordTables::table(kind);
    const QVector<SortKey> &sortKeys = customers && !table.customerOrder.isEmpty() ? table.customerOrder : table.order;
    // The texts the order compares, found once rather than at every comparison:
    // a value that is its cell's text is compared in place.
    const QVector<int> keyColumns = sortColumns(columns, sortKeys);
    const int stride = int(keyColumns.size());
    static const QString noValue;
    QVector<const QString *> keys(qsizetype(texts.rows) * stride, &noValue);
    QVector<QString> made;
    made.reserve(qsizetype(texts.rows) * stride);
    for (int row = 0; row < texts.rows; ++row) {
        for (int k = 0; k < stride; ++k) {
            const int column = keyColumns.at(k);
            if (column < 0)
                continue;
            const TableColumn &c = columns.at(column);
            const QString &text = texts.at(row, column);
            const QString *&key = keys[qsizetype(row) * stride + k];
            if (c.cell == Cell::Plain || (c.cell == Cell::Choice && text != none)) {
                key = &text;
            } else if (c.cell != Cell::Choice) {
                made.append(readValue(c, text, none));
                key = &made.last();
            }
        }
    }
    const QVector<int> rowsInOrder = rowOrder(
        RecordOrder(sortKeys, shifts), texts.rows,
        [&keys, stride](qsizetype row, int k) -> const QString & { return *keys[row * stride + k]; });
    keys.clear();
    made.clear();

    const RecordPlan plan = recordPlan(columns, table.infotype, customers);
    InfoList list;
    list.reserve(texts.rows);
    for (int i = 0; i < texts.rows; ++i) {
        if (progress && i % kProgressRows == 0)
            progress(i, texts.rows);
        const int row = rowsInOrder.isEmpty() ? i : rowsInOrder.at(i);
        if (row < previous.size() && isPlannedRecord(previous.at(row), plan, columns, texts, row, none))
            list.append(previous.at(row));
        else
            list.append(plannedRecord(plan, columns, texts, row, none));
    }
    if (order)
        *order = rowsInOrder;
    return list;
}

// Appends the records to list as the read-back gives them: sorted with what
// list held before, which callers mostly leave empty.
void appendSorted(InfoList &list, const InfoList &records, const RecordOrder &order)
{
    if (list.isEmpty()) {
        list = records;
        return;
    }
    list.append(records);
    order.sort(list);
}

// The permanent schedules in their order: by group, then by the start time of
// their shift (the first shift of that name among shifts); empty when they are
// in order already.
QVector<int> permanentScheduleOrder(const InfoList &rows, const InfoList &shifts)
{
    const QVector<SortKey> &sortKeys = RecordTables::table(RecordKind::PermanentSchedule).order;
    const int stride = int(sortKeys.size());
    QVector<QString> keys;
    keys.reserve(rows.size() * stride);
    for (const InfoMap &record : rows) {
        for (const SortKey &key : sortKeys)
            keys.append(record.getValue(key.key));
    }
    return rowOrder(RecordOrder(sortKeys, shifts), rows.size(),
                    [&keys, stride](qsizetype row, int k) -> const QString & { return keys[row * stride + k]; });
}

InfoList inOrder(const InfoList &rows, const QVector<int> &order)
{
    if (order.isEmpty())
        return rows;
    InfoList list;
    list.reserve(rows.size());
    for (const int row : order)
        list.append(rows.at(row));
    return list;
}
} // namespace

void Settings::readGroupTable(InfoList &list) const
{
    appendSorted(list, readTableRows(RecordKind::Group), RecordOrder::of(RecordKind::Group, false, store.shifts));
}

void Settings::readStaffTable(InfoList &list) const
{
    appendSorted(list, readTableRows(RecordKind::Staff), RecordOrder::of(RecordKind::Staff, false, store.shifts));
}

void Settings::readShiftTable(InfoList &list) const
{
    appendSorted(list, readTableRows(RecordKind::Shift),
                 RecordOrder::of(RecordKind::Shift, customerMode(), store.shifts));
}

InfoList Settings::readTableRows(RecordKind kind, const ProgressFunction &progress) const
{
    InfoList list;
    switch (kind) {
    case RecordKind::Group:
        list = tableRecords(readTexts(ui->groupTable, progress), groupColumns(), kind, false, store.shifts);
        break;
    case RecordKind::Staff:
        list = tableRecords(readTexts(staffTable, progress), staffColumns(), kind, false, store.shifts);
        break;
    case RecordKind::Shift:
        list = tableRecords(readTexts(shiftTable, progress), shiftColumns(), kind, customerMode(), store.shifts);
        break;
    default:
        break;
    }
    return list;
}

InfoList Settings::permanentScheduleRows() const
{
    return permanentScheduleRows(readTexts(permanentScheduleTable));
}

InfoList Settings::permanentScheduleRows(const TableTexts &texts) const
{
    const QString none = noneText();
    InfoList rows = permanentSchedules;
    const int count = std::min(texts.rows, int(rows.size()));
    for (int row = 0; row < count; ++row) {
        InfoMap &record = rows[row];
        record.setValue(Keys::InfoType, InfoTypes::PermanentSchedule);
        readRow(texts, permanentScheduleColumns(), row, record, none);
    }
    return rows;
}

void Settings::readPermanentScheduleTable(InfoList &list)
{
    permanentSchedules = permanentScheduleRows();
    list = customerMode() ? permanentSchedules
                          : inOrder(permanentSchedules, permanentScheduleOrder(permanentSchedules, store.shifts));
}

void Settings::showSavedRows(RecordKind kind, QTableWidget *table, const QVector<TableColumn> &columns,
                             const TableTexts &texts, const QVector<int> &order, const InfoList &list,
                             const ProgressFunction &progress)
{
    const bool use24h = kind != RecordKind::Shift || ck_use24hour->isChecked();
    if (list.size() != texts.rows || table->rowCount() != texts.rows || table->columnCount() != texts.columns) {
        setTableClean(kind, fillTable(table, columns, list, use24h, progress));
        return;
    }
    // The rows already show the saved records, in their old places: the rows
    // move to their new places, and then only a cell whose text the saved
    // record shows otherwise is written.
    const QString none = noneText();
    bool readsBack = true;
    {
        CellWriter writer(table);
        writer.moveRows(order, texts);
        for (int row = 0; row < texts.rows; ++row) {
            if (progress && row % kProgressRows == 0)
                progress(row, texts.rows);
            const int from = order.isEmpty() ? row : order.at(row);
            const InfoMap &record = list.at(row);
            for (int column = 0; column < columns.size() && column < texts.columns; ++column) {
                const TableColumn &c = columns.at(column);
                // The cell holds what the row the record came from held.
                const bool hasItem = texts.hasItem(from, column);
                const QString &source = texts.at(from, column);
                // A cell shows its record already: a plain value as it is, a
                // choice unless it is empty and so comes to show "<None>".
                if (hasItem && (c.cell == Cell::Plain || (c.cell == Cell::Choice && !source.isEmpty())))
                    continue;
                const QString text = shownValue(c, record, use24h, none, &source);
                readsBack = readsBack && readsBackAs(c, text, record, none);
                if (!hasItem || text != source)
                    writer.set(row, column, text);
            }
        }
    }
    setTableClean(kind, readsBack);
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
    saveEditedTable(RecordKind::Group, ui->groupTable, groupColumns(), [this](const TableTexts &texts) {
        return checkNotEmpty(ui->groupTable, texts, 0, tr("Row %1: the name may not be empty."))
               && checkNotNoneText(ui->groupTable, texts, 0, tr("Row %1: the name \"%2\" is reserved for no group."));
    });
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
    saveEditedTable(RecordKind::Staff, staffTable, staffColumns(), [this](const TableTexts &texts) {
        return checkNotEmpty(staffTable, texts, 2, tr("Row %1: the ID may not be empty."))
               && checkSelectionValues(staffTable, texts, 2,
                                       tr("Row %1: the ID \"%2\" may contain neither \";\" nor a line break."))
               && checkUniqueValues(staffTable, texts, 2, tr("Row %1: the ID \"%2\" is already used in row %3."));
    });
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
    saveEditedTable(RecordKind::Shift, shiftTable, shiftColumns(), [this](const TableTexts &texts) {
        return checkNotEmpty(shiftTable, texts, 0, tr("Row %1: the name may not be empty."))
               && checkSelectionValues(shiftTable, texts, 0,
                                       tr("Row %1: the name \"%2\" may contain neither \";\" nor a line break."))
               && checkUniqueValues(shiftTable, texts, 0, tr("Row %1: the name \"%2\" is already used in row %3."));
    });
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
    WorkProgress progress(this, savingLabel(RecordKind::PermanentSchedule));
    const QScopedValueRollback<WorkProgress *> during(work, &progress);
    const TableTexts texts = readTexts(permanentScheduleTable, progress.part(0, 10));
    // The rows' records keep the cells written in, saved or not.
    permanentSchedules = permanentScheduleRows(texts);
    const QVector<int> order = customerMode() ? QVector<int>()
                                              : permanentScheduleOrder(permanentSchedules, store.shifts);
    const InfoList list = inOrder(permanentSchedules, order);
    if (!saveRows(RecordKind::PermanentSchedule, list, true, &progress, progress.part(15, 90)))
        return;
    permanentSchedules = list;
    showSavedRows(RecordKind::PermanentSchedule, permanentScheduleTable, permanentScheduleColumns(), texts, order, list,
                  progress.part(90, 100));
}

void Settings::saveEditedTable(RecordKind kind, QTableWidget *table, const QVector<TableColumn> &columns,
                               const std::function<bool(const TableTexts &)> &accepts)
{
    // An open cell editor holds the newest edit.
    table->setCurrentCell(-1, -1);
    WorkProgress progress(this, savingLabel(kind));
    const QScopedValueRollback<WorkProgress *> during(work, &progress);
    const TableTexts texts = readTexts(table, progress.part(0, 10));
    if (accepts(texts))
        saveTableRows(kind, table, columns, texts, progress);
}

bool Settings::saveTableRows(RecordKind kind, QTableWidget *table, const QVector<TableColumn> &columns,
                             const TableTexts &texts, WorkProgress &progress)
{
    QVector<int> order;
    const InfoList list = tableRecords(texts, columns, kind, kind == RecordKind::Shift && customerMode(), store.shifts,
                                       &order, storedRows[kind].seen.rows, progress.part(10, 15));
    if (!saveRows(kind, list, true, &progress, progress.part(15, 90)))
        return false;
    // The table shows the saved records in their order, as a load from the cache would.
    showSavedRows(kind, table, columns, texts, order, list, progress.part(90, 100));
    return true;
}

bool Settings::saveTable(RecordKind kind, const InfoList &list)
{
    return saveRows(kind, list, true);
}

void Settings::warnOverWork(const QString &text)
{
    // The message takes the place of the progress shown so far.
    if (work)
        work->hide();
    Prompt::warn(this, text);
}

bool Settings::checkNotNoneText(QTableWidget *table, const TableTexts &texts, int column, const QString &message)
{
    // The tables show an empty group as this text and read the text back as no
    // group, so a group of that name would lose its members at the next Save of
    // theirs. The English text counts in every language: the plan may be opened
    // in English too.
    const QString none = noneText();
    const QString english = QStringLiteral("<None>");
    for (int row = 0; row < texts.rows; ++row) {
        const QString &value = texts.at(row, column);
        if (value == none || value == english) {
            warnOverWork(message.arg(QString::number(row + 1), value));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}

bool Settings::checkSelectionValues(QTableWidget *table, const TableTexts &texts, int column, const QString &message)
{
    for (int row = 0; row < texts.rows; ++row) {
        const QString &value = texts.at(row, column);
        if (!StaffSelection::isValidValue(value)) {
            warnOverWork(message.arg(row + 1).arg(value));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}

namespace {
// The text a value is compared by when case is ignored; plain ASCII needs no
// new string unless it holds capitals.
QString foldedCase(const QString &value)
{
    return value.toCaseFolded();
}

// A hash of the value's folded text, without making that text when the value
// is plain ASCII, where folding only lowers the capitals.
quint64 foldedHash(const QString &value)
{
    quint64 hash = 14695981039346656037ULL;
    const auto mix = [&hash](char16_t unit) {
        hash ^= unit;
        hash *= 1099511628211ULL;
    };
    const char16_t *units = reinterpret_cast<const char16_t *>(value.constData());
    const qsizetype size = value.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= units[i];
    if (any < 0x80) {
        for (qsizetype i = 0; i < size; ++i)
            mix(units[i] >= u'A' && units[i] <= u'Z' ? char16_t(units[i] + (u'a' - u'A')) : units[i]);
        return hash;
    }
    const QString folded = foldedCase(value);
    for (const QChar c : folded)
        mix(c.unicode());
    return hash;
}
} // namespace

bool Settings::checkUniqueValues(QTableWidget *table, const TableTexts &texts, int column, const QString &message)
{
    // The rows sorted by the hash of their folded value: rows that could share
    // a value lie side by side, and only those are compared.
    struct Entry
    {
        quint64 hash;
        int row;
    };
    std::vector<Entry> entries(size_t(texts.rows));
    for (int row = 0; row < texts.rows; ++row)
        entries[size_t(row)] = {foldedHash(texts.at(row, column)), row};
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.hash != b.hash ? a.hash < b.hash : a.row < b.row; });
    // The first row whose value an earlier row holds, and the first row holding it.
    int repeated = -1;
    int earlier = -1;
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() && entries[end].hash == entries[start].hash)
            ++end;
        for (size_t j = start + 1; j < end; ++j) {
            const int row = entries[j].row;
            if (repeated >= 0 && row >= repeated)
                break;
            const QString folded = foldedCase(texts.at(row, column));
            for (size_t i = start; i < j; ++i) {
                if (foldedCase(texts.at(entries[i].row, column)) == folded) {
                    repeated = row;
                    earlier = entries[i].row;
                    break;
                }
            }
        }
        start = end;
    }
    if (repeated < 0)
        return true;
    // One pass, so that a value holding "%3" stays as it is.
    warnOverWork(message.arg(QString::number(repeated + 1), texts.at(repeated, column), QString::number(earlier + 1)));
    table->setCurrentCell(repeated, column);
    return false;
}

bool Settings::checkNotEmpty(QTableWidget *table, const TableTexts &texts, int column, const QString &message)
{
    // An empty key could be stored, but an empty group name passes for "no
    // group", and selection texts skip empty parts, so an empty id or shift
    // name could never be found in a schedule again.
    for (int row = 0; row < texts.rows; ++row) {
        if (texts.at(row, column).isEmpty()) {
            warnOverWork(message.arg(row + 1));
            table->setCurrentCell(row, column);
            return false;
        }
    }
    return true;
}
