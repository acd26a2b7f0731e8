#include "mainwindow/schedulerow.h"

#include "datastore/lookups.h"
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

namespace {
const QString kType = QStringLiteral("type");
const QString kGroup = QStringLiteral("groupname");
const QString kShift = QStringLiteral("shiftname");
const QString kId = QStringLiteral("id");
const QString kNewline = QStringLiteral("\n");

// Rows of one group next to each other show the group's abbreviation once.
void applyGroupPrefix(const QString &groupName, QString &header, QString &lastPrefix,
                      QHash<QString, QString> &abbreviations)
{
    auto known = abbreviations.constFind(groupName);
    if (known == abbreviations.constEnd())
        known = abbreviations.insert(groupName, getGroupAbbreviation(groupName));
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
    row.setValue(kType, QStringLiteral("personview"));
    row.setValue(kGroup, groupName);
    row.setValue(kId, id);
    return row;
}

InfoMap schedule(const QString &groupName, const QString &shiftName)
{
    InfoMap row;
    row.setValue(kType, QStringLiteral("scheduleview"));
    row.setValue(kGroup, groupName);
    row.setValue(kShift, shiftName);
    return row;
}

InfoMap shift(const QString &shiftName)
{
    InfoMap row;
    row.setValue(kType, QStringLiteral("shiftview"));
    row.setValue(kShift, shiftName);
    return row;
}
} // namespace ScheduleRow

void buildScheduleRows(const ScheduleRowFilter &filter, InfoList &rows, QStringList &rowHeaders)
{
    rows.clear();
    rowHeaders.clear();
    const ScheduleDatabase &store = getDatabase();
    const QString group = (filter.scope == ViewScope::OneGroup || filter.scope == ViewScope::OnePerson) ? filter.group
                                                                                                        : QString();
    const QString person = filter.scope == ViewScope::OnePerson ? filter.person : QString();
    QString lastPrefix;
    QHash<QString, QString> abbreviations;

    if (filter.viewType == ViewType::ByPerson) {
        for (const InfoMap &staff : store.staffs) {
            const QString staffGroup = staff.getValue(kGroup);
            const QString id = staff.getValue(kId);
            if (filter.scope == ViewScope::OneGroup && staffGroup != group)
                continue;
            if (filter.scope == ViewScope::OnePerson && id != person)
                continue;
            QString header = id;
            if (filter.scope == ViewScope::AllGroups)
                applyGroupPrefix(staffGroup, header, lastPrefix, abbreviations);
            rowHeaders.append(header);
            rows.append(ScheduleRow::person(staffGroup, id));
        }
    } else if (filter.viewType == ViewType::BySchedule && filter.customerMode) {
        for (const InfoMap &shift : store.shifts) {
            rowHeaders.append(shift.getValue(QStringLiteral("abbreviation")));
            rows.append(ScheduleRow::shift(shift.getValue(QStringLiteral("name"))));
        }
    } else if (filter.viewType == ViewType::BySchedule) {
        for (const InfoMap &schedule : store.permanentSchedules) {
            const QString scheduleGroup = schedule.getValue(kGroup);
            if ((filter.scope == ViewScope::OneGroup || filter.scope == ViewScope::OnePerson) && scheduleGroup != group)
                continue;
            const QString shiftName = schedule.getValue(kShift);
            QString header = getShiftAbbreviation(shiftName);
            if (filter.scope == ViewScope::AllGroups)
                applyGroupPrefix(scheduleGroup, header, lastPrefix, abbreviations);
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
    table->setVerticalHeaderLabels(rowHeaders);
    const QFontMetrics metrics(table->verticalHeader()->font());
    for (int row = 0; row < rowHeaders.size(); ++row) {
        QTableWidgetItem *item = table->verticalHeaderItem(row);
        if (!item)
            continue;
        const QString &text = rowHeaders.at(row);
        const QString shown = shownName(text, metrics);
        if (shown != text) {
            item->setText(shown);
            item->setToolTip(plainToolTip(text));
        } else if (!item->toolTip().isEmpty()) {
            item->setToolTip(QString());
        }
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

bool fillScheduleTable(QTableWidget *table, const InfoList &rows, const QVector<QDate> &cycleDates,
                       const QDate &currentDate, ViewType viewType, bool customerMode)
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

    if (cycleDates.isEmpty()) {
        table->clearContents();
        for (int i = 0; i < table->rowCount(); ++i)
            adjustRowHeight(table, i, 0);
        return true;
    }

    const int rowCount = int(rows.size());
    const bool byPerson = viewType == ViewType::ByPerson;
    // Dates are looked up once per distinct text instead of parsing each record's date.
    QHash<QString, int> columnOfDate;
    for (int i = columns - 1; i >= 0; --i)
        columnOfDate.insert(cycleDates.at(i).toString(QStringLiteral("yyyy-MM-dd")), i);

    // Which records a run of rows shows: by person those of its group (every record
    // in customer mode), by schedule those of its group and shift (its shift alone in
    // customer mode).
    auto runKey = [&](const QString &group, const QString &shift) -> QString {
        if (byPerson)
            return customerMode ? QString() : group;
        if (customerMode)
            return shift;
        return group + QChar(0x1f) + shift;
    };

    // One query for the whole table, narrowed to the group when every row belongs to one;
    // the records are then handed to the runs of rows by key.
    QVector<ScheduleRowText> records;
    QHash<QString, QVector<int>> recordsOfKey;
    if (rowCount > 0) {
        RecordFilter condition = RecordFilter::dateRange(cycleDates.first(), cycleDates.last());
        if (!customerMode) {
            const QString firstGroup = rows.first().getValue(kGroup);
            bool oneGroup = true;
            for (const InfoMap &row : rows) {
                if (row.getValue(kGroup) != firstGroup) {
                    oneGroup = false;
                    break;
                }
            }
            if (oneGroup)
                condition.equals(kGroup, firstGroup);
        }
        if (!getDatabase().getScheduleRows(records, condition)) {
            table->clearContents();
            return false;
        }
        for (int i = 0; i < records.size(); ++i)
            recordsOfKey[runKey(records.at(i).groupName, records.at(i).shiftName)].append(i);
    }

    // The rows' keys, read once.
    QVector<QString> rowGroup(rowCount), rowShift(rowCount), rowId(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        rowGroup[i] = customerMode ? QString() : rows.at(i).getValue(kGroup);
        rowShift[i] = byPerson ? QString() : rows.at(i).getValue(kShift);
        if (byPerson)
            rowId[i] = rows.at(i).getValue(kId);
    }

    // Every cell's texts are found before the table lets go of its old items, and
    // the new items are made right after, with no larger allocation between: so
    // they are made in the room the old ones leave, at half the cost. The cells
    // are the whole table's, row-major; by schedule a run fills its first row.
    QVector<CellText> cells(qsizetype(rowCount) * columns);
    QVector<bool> used(cells.size(), false);
    QVector<int> lineCounts(rowCount, 1);
    const QVector<int> noRecords;
    int r = 0;
    while (r < rowCount) {
        const InfoMap &row = rows.at(r);
        // Customer-mode rows are not split by group: shift rows carry none.
        const QString &currentGroup = rowGroup.at(r);
        const QString &currentShift = rowShift.at(r);

        // The run of rows that one group (and shift) of records fills.
        int runEnd = r + 1;
        if (byPerson && customerMode) {
            runEnd = rowCount;
        } else if (byPerson) {
            while (runEnd < rowCount && rowGroup.at(runEnd) == currentGroup)
                ++runEnd;
        } else {
            while (runEnd < rowCount && rowGroup.at(runEnd) == currentGroup && rowShift.at(runEnd) == currentShift)
                ++runEnd;
        }
        const auto bucket = recordsOfKey.constFind(runKey(row.getValue(kGroup), row.getValue(kShift)));
        const QVector<int> &runRecords = bucket == recordsOfKey.constEnd() ? noRecords : bucket.value();

        const int firstCell = r * columns;

        // By person, the rows of each id of the run: the first offset, and after
        // each offset the next one of the same id. The ids are read in place, as
        // are the parts of the stored texts, so a refresh copies no id.
        QHash<QStringView, int> firstRowOfId;
        QVector<int> nextRowOfId;
        if (byPerson) {
            nextRowOfId.fill(-1, runEnd - r);
            for (int offset = runEnd - r - 1; offset >= 0; --offset) {
                const QStringView id(rowId.at(r + offset));
                const auto known = firstRowOfId.find(id);
                if (known != firstRowOfId.end()) {
                    nextRowOfId[offset] = known.value();
                    known.value() = offset;
                } else {
                    firstRowOfId.insert(id, offset);
                }
            }
        }

        for (int recordIndex : runRecords) {
            const ScheduleRowText &record = records.at(recordIndex);
            const auto found = columnOfDate.constFind(record.date);
            if (found == columnOfDate.constEnd())
                continue;
            const int col = found.value();
            const QString &staffs = record.staffs;
            if (byPerson) {
                // The parts as StaffSelection::split gives them, empty ones too.
                if (staffs.isEmpty())
                    continue;
                const QString &shiftName = record.shiftName;
                QString abbreviation;
                bool haveAbbreviation = false;
                for (const QStringView id : QStringView(staffs).tokenize(u';')) {
                    const auto target = firstRowOfId.constFind(id);
                    if (target == firstRowOfId.constEnd())
                        continue;
                    if (!haveAbbreviation) {
                        abbreviation = getShiftAbbreviation(shiftName);
                        haveAbbreviation = true;
                    }
                    for (int offset = target.value(); offset >= 0; offset = nextRowOfId.at(offset)) {
                        const int index = firstCell + offset * columns + col;
                        CellText &cell = cells[index];
                        appendLine(cell.shown, abbreviation);
                        appendLine(cell.values, shiftName);
                        used[index] = true;
                    }
                }
            } else {
                // In customer mode a shift's records of one date come from several groups:
                // the cell lists every employee of them, each once.
                const QStringList ids = StaffSelection::split(staffs);
                CellText &cell = cells[firstCell + col];
                if (!used.at(firstCell + col)) {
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
                used[firstCell + col] = true;
            }
        }

        r = runEnd;
    }

    table->clearContents();
    // Thousands of cells are set at once: the model tells the view once for the
    // whole block instead of once per cell.
    QAbstractItemModel *model = table->model();
    QSignalBlocker quietModel(model);
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < columns; ++col) {
            const int index = row * columns + col;
            const CellText &cell = cells.at(index);
            if (!used.at(index) || (cell.shown.isEmpty() && cell.values.isEmpty()))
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
