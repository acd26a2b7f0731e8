#include "mainwindow/schedulerow.h"

#include "datastore/lookups.h"
#include "datastore/recordkeys.h"
#include "datastore/scheduledatabase.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStringTokenizer>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>

namespace {
const QString kNewline = QStringLiteral("\n");

// Rows of one group next to each other show the group's abbreviation once.
void applyGroupPrefix(const ScheduleDatabase &store, const QString &groupName, QString &header, QString &lastPrefix,
                      QHash<QString, QString> &abbreviations)
{
    auto known = abbreviations.constFind(groupName);
    if (known == abbreviations.constEnd())
        known = abbreviations.insert(groupName, getGroupAbbreviation(store, groupName));
    const QString &abbreviation = known.value();
    if (abbreviation != lastPrefix) {
        header = abbreviation + QStringLiteral("--") + header;
        lastPrefix = abbreviation;
    }
}

struct CellText
{
    QString shown;
    QString values;
};

// The number of non-empty lines, as split at "\n" skipping empty parts.
int lineCount(const QString &text)
{
    int lines = 0;
    bool inLine = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            inLine = false;
        } else if (!inLine) {
            inLine = true;
            ++lines;
        }
    }
    return lines;
}

void appendLine(QString &text, const QString &line)
{
    if (!text.isEmpty())
        text += kNewline;
    text += line;
}
} // namespace

namespace ScheduleRow {
InfoMap person(const QString &groupName, const QString &id)
{
    InfoMap row;
    row.setValue(Keys::RowType, RowTypes::Person);
    row.setValue(Keys::GroupName, groupName);
    row.setValue(Keys::Id, id);
    return row;
}

InfoMap schedule(const QString &groupName, const QString &shiftName)
{
    InfoMap row;
    row.setValue(Keys::RowType, RowTypes::Schedule);
    row.setValue(Keys::GroupName, groupName);
    row.setValue(Keys::ShiftName, shiftName);
    return row;
}

InfoMap shift(const QString &shiftName)
{
    InfoMap row;
    row.setValue(Keys::RowType, RowTypes::Shift);
    row.setValue(Keys::ShiftName, shiftName);
    return row;
}
} // namespace ScheduleRow

void buildScheduleRows(const ScheduleDatabase &store, const ViewState &view, InfoList &rows, QStringList &rowHeaders)
{
    rows.clear();
    rowHeaders.clear();
    const QString group = view.groupFilterActive() ? view.group : QString();
    const QString person = view.scope == ViewScope::OnePerson ? view.person : QString();
    QString lastPrefix;
    QHash<QString, QString> abbreviations;

    if (view.type == ViewType::ByPerson) {
        for (const InfoMap &staff : store.staffs) {
            const QString staffGroup = staff.getValue(Keys::GroupName);
            const QString id = staff.getValue(Keys::Id);
            if (view.scope == ViewScope::OneGroup && staffGroup != group)
                continue;
            if (view.scope == ViewScope::OnePerson && id != person)
                continue;
            QString header = id;
            if (view.scope == ViewScope::AllGroups)
                applyGroupPrefix(store, staffGroup, header, lastPrefix, abbreviations);
            rowHeaders.append(header);
            rows.append(ScheduleRow::person(staffGroup, id));
        }
    } else if (view.type == ViewType::BySchedule && view.customerMode) {
        for (const InfoMap &shift : store.shifts) {
            rowHeaders.append(shift.getValue(Keys::Abbreviation));
            rows.append(ScheduleRow::shift(shift.getValue(Keys::Name)));
        }
    } else if (view.type == ViewType::BySchedule) {
        for (const InfoMap &schedule : store.permanentSchedules) {
            const QString scheduleGroup = schedule.getValue(Keys::GroupName);
            if (view.groupFilterActive() && scheduleGroup != group)
                continue;
            const QString shiftName = schedule.getValue(Keys::ShiftName);
            QString header = getShiftAbbreviation(store, shiftName);
            if (view.scope == ViewScope::AllGroups)
                applyGroupPrefix(store, scheduleGroup, header, lastPrefix, abbreviations);
            rowHeaders.append(header);
            rows.append(ScheduleRow::schedule(scheduleGroup, shiftName));
        }
    }
}

QString shownName(const QString &name, const QFontMetrics &metrics)
{
    // No character is wider than two average ones: a short name needs no measuring.
    if (name.size() <= kShownNameChars / 2)
        return name;
    return metrics.elidedText(name, Qt::ElideRight, metrics.averageCharWidth() * kShownNameChars);
}

QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

void applyScheduleRows(QTableWidget *table, const QStringList &rowHeaders)
{
    table->setRowCount(int(rowHeaders.size()));
    const QFontMetrics metrics(table->verticalHeader()->font());
    for (int row = 0; row < rowHeaders.size(); ++row) {
        const QString &text = rowHeaders.at(row);
        const QString shown = shownName(text, metrics);
        const QString tip = shown != text ? plainToolTip(text) : QString();
        const QTableWidgetItem *item = table->verticalHeaderItem(row);
        if (item && item->text() == shown && item->toolTip() == tip)
            continue;
        // A header item that the table holds looks itself up in the table's list
        // of header items at every change, so changing the labels of a table of
        // many rows one by one took time with the square of their number: an
        // item made whole first takes the place of the old one at once.
        auto *header = new QTableWidgetItem(shown);
        if (!tip.isEmpty())
            header->setToolTip(tip);
        table->setVerticalHeaderItem(row, header);
    }
}

QString scheduleColumnHeader(const QDate &date)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("ZentorraMain", "Mon"), QT_TRANSLATE_NOOP("ZentorraMain", "Tue"),
        QT_TRANSLATE_NOOP("ZentorraMain", "Wed"), QT_TRANSLATE_NOOP("ZentorraMain", "Thu"),
        QT_TRANSLATE_NOOP("ZentorraMain", "Fri"), QT_TRANSLATE_NOOP("ZentorraMain", "Sat"),
        QT_TRANSLATE_NOOP("ZentorraMain", "Sun")};
    const int weekday = date.dayOfWeek();
    const QString day = weekday >= 1 && weekday <= 7 ? QCoreApplication::translate("ZentorraMain", names[weekday - 1])
                                                     : QString();
    return QStringLiteral("%1\n%2").arg(date.toString(QStringLiteral("MM/dd/yyyy")), day);
}

namespace {
// Which records a run of rows shows: by person those of its group (every record
// in customer mode), by schedule those of its group and shift (its shift alone in
// customer mode).
struct RunKey
{
    QString group;
    QString shift;

    RunKey(const QString &group, const QString &shift, bool byPerson, bool customerMode)
        : group(customerMode ? QString() : group)
        , shift(byPerson ? QString() : shift)
    {
    }
    bool operator==(const RunKey &other) const { return group == other.group && shift == other.shift; }
};

size_t qHash(const RunKey &key, size_t seed = 0)
{
    // By person no key has a shift: only what can tell the keys apart is hashed.
    return key.shift.isEmpty() ? qHash(key.group, seed) : qHashMulti(seed, key.group, key.shift);
}

// The stored rows of the cycle, each handed to the runs of rows that show it.
struct ShownRecords
{
    QVector<ScheduleRowText> records;
    QHash<RunKey, QVector<int>> ofRun;
    QHash<QString, int> columnOfDate; // by the stored date text
};

// The texts of every cell of the table, row-major.
struct CellGrid
{
    int columns = 0;
    QVector<CellText> cells;
    QVector<bool> used;

    CellGrid(int rowCount, int columnCount)
        : columns(columnCount)
        , cells(qsizetype(rowCount) * columnCount)
        , used(cells.size(), false)
    {
    }
};

// The date headers of the cycle, the current date's in red; returns the column count.
int setDateColumns(QTableWidget *table, const QVector<QDate> &cycleDates, const QDate &currentDate)
{
    const int oldCount = table->columnCount();
    QStringList headers;
    headers.reserve(cycleDates.size());
    int currentColumn = -1;
    for (int i = 0; i < cycleDates.size(); ++i) {
        headers.append(scheduleColumnHeader(cycleDates.at(i)));
        if (currentColumn < 0 && cycleDates.at(i) == currentDate)
            currentColumn = i;
    }
    const int columns = int(headers.size());
    table->setColumnCount(columns);
    table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < columns; ++i) {
        if (QTableWidgetItem *item = table->horizontalHeaderItem(i))
            item->setForeground(QBrush(i == currentColumn ? QColor(255, 0, 0) : QColor(0, 0, 0)));
    }
    if (columns != oldCount && cycleDates.size() > 7) {
        for (int c = qMax(oldCount - 1, 0); c < columns; ++c)
            table->setColumnWidth(c, 100);
    }
    return columns;
}

// One read for the whole table, narrowed to the group when every row belongs to one.
bool readShownRecords(ScheduleDatabase &store, const ViewState &view, const QVector<QDate> &cycleDates,
                      ShownRecords &shown)
{
    // Dates are looked up once per distinct text instead of parsing each record's date.
    for (int i = int(cycleDates.size()) - 1; i >= 0; --i)
        shown.columnOfDate.insert(cycleDates.at(i).toString(Keys::DateFormat), i);
    if (view.rows.isEmpty())
        return true;
    RecordFilter condition = RecordFilter::dateRange(cycleDates.first(), cycleDates.last());
    if (!view.customerMode) {
        const QString firstGroup = view.rows.first().getValue(Keys::GroupName);
        const bool oneGroup = std::all_of(view.rows.cbegin(), view.rows.cend(), [&](const InfoMap &row) {
            return row.getValue(Keys::GroupName) == firstGroup;
        });
        if (oneGroup)
            condition.equals(Keys::GroupName, firstGroup);
    }
    if (!store.getScheduleRows(shown.records, condition))
        return false;
    const bool byPerson = view.type == ViewType::ByPerson;
    for (int i = 0; i < shown.records.size(); ++i) {
        const ScheduleRowText &record = shown.records.at(i);
        shown.ofRun[RunKey(record.groupName, record.shiftName, byPerson, view.customerMode)].append(i);
    }
    return true;
}

// By person: each record puts its shift into the cells of the run's rows of the
// employees it lists. The ids are read in place, as are the parts of the stored
// texts, so a refresh copies no id.
void fillPersonRun(const ScheduleDatabase &store, const ShownRecords &shown, const QVector<int> &runRecords,
                   const QVector<QString> &rowIds, int first, int end, CellGrid &grid)
{
    // The rows of each id of the run: the first offset, and after each offset the
    // next one of the same id.
    QHash<QStringView, int> firstRowOfId;
    QVector<int> nextRowOfId(end - first, -1);
    for (int offset = end - first - 1; offset >= 0; --offset) {
        const QStringView id(rowIds.at(first + offset));
        const auto known = firstRowOfId.find(id);
        if (known != firstRowOfId.end()) {
            nextRowOfId[offset] = known.value();
            known.value() = offset;
        } else {
            firstRowOfId.insert(id, offset);
        }
    }
    const int firstCell = first * grid.columns;
    for (int recordIndex : runRecords) {
        const ScheduleRowText &record = shown.records.at(recordIndex);
        const auto found = shown.columnOfDate.constFind(record.date);
        // The parts as StaffSelection::split gives them, empty ones too.
        if (found == shown.columnOfDate.constEnd() || record.staffs.isEmpty())
            continue;
        const int col = found.value();
        QString abbreviation;
        bool haveAbbreviation = false;
        for (const QStringView id : QStringView(record.staffs).tokenize(u';')) {
            const auto target = firstRowOfId.constFind(id);
            if (target == firstRowOfId.constEnd())
                continue;
            if (!haveAbbreviation) {
                abbreviation = getShiftAbbreviation(store, record.shiftName);
                haveAbbreviation = true;
            }
            for (int offset = target.value(); offset >= 0; offset = nextRowOfId.at(offset)) {
                const int index = firstCell + offset * grid.columns + col;
                CellText &cell = grid.cells[index];
                appendLine(cell.shown, abbreviation);
                appendLine(cell.values, record.shiftName);
                grid.used[index] = true;
            }
        }
    }
}

// By schedule: the run's first row lists the employees of each date. In customer
// mode a shift's records of one date come from several groups: the cell lists
// every employee of them, each once.
void fillScheduleRun(const ShownRecords &shown, const QVector<int> &runRecords, int first, CellGrid &grid)
{
    const int firstCell = first * grid.columns;
    for (int recordIndex : runRecords) {
        const ScheduleRowText &record = shown.records.at(recordIndex);
        const auto found = shown.columnOfDate.constFind(record.date);
        if (found == shown.columnOfDate.constEnd())
            continue;
        const int index = firstCell + found.value();
        const QStringList ids = StaffSelection::split(record.staffs);
        CellText &cell = grid.cells[index];
        if (!grid.used.at(index)) {
            cell.shown = ids.join(kNewline);
        } else {
            QStringList held = cell.shown.split(kNewline);
            for (const QString &id : ids) {
                if (!id.isEmpty() && indexOfNoCase(held, id) < 0) {
                    appendLine(cell.shown, id);
                    held.append(id);
                }
            }
        }
        cell.values = cell.shown;
        grid.used[index] = true;
    }
}

// Every cell's texts, run of rows by run of rows: the rows that one group (and
// shift) of records fills. Customer-mode rows are not split by group: shift rows
// carry none.
void collectCells(const ScheduleDatabase &store, const ViewState &view, const ShownRecords &shown, CellGrid &grid)
{
    const InfoList &rows = view.rows;
    const int rowCount = int(rows.size());
    const bool byPerson = view.type == ViewType::ByPerson;
    // The rows' keys, read once.
    QVector<QString> rowGroup(rowCount), rowShift(rowCount), rowId(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        rowGroup[i] = view.customerMode ? QString() : rows.at(i).getValue(Keys::GroupName);
        rowShift[i] = byPerson ? QString() : rows.at(i).getValue(Keys::ShiftName);
        if (byPerson)
            rowId[i] = rows.at(i).getValue(Keys::Id);
    }
    const QVector<int> noRecords;
    int r = 0;
    while (r < rowCount) {
        int runEnd = r + 1;
        if (byPerson && view.customerMode) {
            runEnd = rowCount;
        } else {
            while (runEnd < rowCount && rowGroup.at(runEnd) == rowGroup.at(r)
                   && (byPerson || rowShift.at(runEnd) == rowShift.at(r)))
                ++runEnd;
        }
        const auto bucket = shown.ofRun.constFind(RunKey(
            rows.at(r).getValue(Keys::GroupName), rows.at(r).getValue(Keys::ShiftName), byPerson, view.customerMode));
        const QVector<int> &runRecords = bucket == shown.ofRun.constEnd() ? noRecords : bucket.value();
        if (byPerson)
            fillPersonRun(store, shown, runRecords, rowId, r, runEnd, grid);
        else
            fillScheduleRun(shown, runRecords, r, grid);
        r = runEnd;
    }
}

// Puts the cells into the table and sizes the rows by their tallest cell.
void placeCells(QTableWidget *table, const CellGrid &grid, int rowCount)
{
    const int columns = grid.columns;
    QVector<int> lineCounts(rowCount, 1);
    table->clearContents();
    // Thousands of cells are set at once: the model tells the view once for the
    // whole block instead of once per cell.
    QAbstractItemModel *model = table->model();
    QSignalBlocker quietModel(model);
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < columns; ++col) {
            const int index = row * columns + col;
            const CellText &cell = grid.cells.at(index);
            if (!grid.used.at(index) || (cell.shown.isEmpty() && cell.values.isEmpty()))
                continue;
            auto *item = new QTableWidgetItem;
            item->setData(Qt::EditRole, cell.shown);
            item->setData(Qt::UserRole, cell.values);
            table->setItem(row, col, item);
            lineCounts[row] = qMax(lineCounts.at(row), lineCount(cell.shown));
        }
    }
    quietModel.unblock();
    if (table->rowCount() > 0 && columns > 0)
        emit model->dataChanged(model->index(0, 0), model->index(table->rowCount() - 1, columns - 1));

    for (int i = 0; i < rowCount && i < table->rowCount(); ++i) {
        const int height = lineCounts.at(i) * 20 + 10;
        if (table->rowHeight(i) != height)
            table->setRowHeight(i, height);
    }
}
} // namespace

bool fillScheduleTable(ScheduleDatabase &store, QTableWidget *table, const ViewState &view,
                       const QVector<QDate> &cycleDates)
{
    const int columns = setDateColumns(table, cycleDates, view.currentDate);
    if (cycleDates.isEmpty()) {
        table->clearContents();
        for (int i = 0; i < table->rowCount(); ++i)
            adjustRowHeight(table, i, 0);
        return true;
    }
    ShownRecords shown;
    if (!readShownRecords(store, view, cycleDates, shown)) {
        table->clearContents();
        return false;
    }
    // Every cell's texts are found before the table lets go of its old items, and
    // the new items are made right after, with no larger allocation between: so
    // they are made in the room the old ones leave, at half the cost.
    CellGrid grid(int(view.rows.size()), columns);
    collectCells(store, view, shown, grid);
    placeCells(table, grid, int(view.rows.size()));
    return true;
}

void adjustRowHeight(QTableWidget *table, int row, int cycleDateCount)
{
    if (cycleDateCount <= 0) {
        table->setRowHeight(row, 30);
        return;
    }
    int lines = 1;
    for (int c = 0; c < cycleDateCount && c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(row, c);
        if (!item)
            continue;
        lines = qMax(lines, lineCount(item->data(Qt::EditRole).toString()));
    }
    table->setRowHeight(row, lines * 20 + 10);
}

void fitScheduleColumns(QTableWidget *table)
{
    const int n = table->columnCount();
    if (n < 2 || n > 7)
        return;
    const int w = (table->width() - table->verticalHeader()->width()) / n;
    for (int c = 0; c < n - 1; ++c)
        table->setColumnWidth(c, w);
    table->setColumnWidth(n - 1, 0);
}
