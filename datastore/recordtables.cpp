/*
 * Describes every table once and derives from that description its SQL statements, the comparison
 * of two record lists and the order of records. The descriptions are built on first use into one
 * static list that nothing here changes afterwards, so the lookups can hand out references and
 * pointers into it. A RecordOrder copies the sort keys of a table and, when one sorts by shift
 * start, maps shift names to start times. Its sorts work on row positions first and then move each
 * record once: sort through std::sort on copied key texts, stableSort through ranks of the
 * distinct texts.
 */
#include "datastore/recordtables.h"

#include "datastore/scheduledatabase.h"

#include <algorithm>
#include <vector>

namespace {
RecordColumn text(const QString &key, const char *sqlType)
{
    return RecordColumn{key, QString::fromLatin1(sqlType), ColumnKind::Text, 0, false};
}

// The trailing true sets notNull: createStatement then adds the NOT NULL clause, and identityKey
// returns this column. A table should have at most one, since identityKey stops at the first.
RecordColumn identity(const QString &key, const char *sqlType)
{
    return RecordColumn{key, QString::fromLatin1(sqlType), ColumnKind::Text, 0, true};
}

// The default stands in for a missing key both when rows are compared and when they are written,
// so changing it changes what a record without the key means.
RecordColumn number(const QString &key, ColumnKind kind, const char *sqlType, int defaultValue)
{
    return RecordColumn{key, QString::fromLatin1(sqlType), kind, defaultValue, false};
}

RecordTable newTable(RecordKind kind, const QString &name, const QString &infotype)
{
    RecordTable table;
    table.kind = kind;
    table.name = name;
    table.infotype = infotype;
    return table;
}

// Two orders matter here. The tables are appended in the order of RecordKind, because table() uses
// the kind as an index. The columns of each stand in the order in which values are read and bound
// by position.
QVector<RecordTable> makeTables()
{
    using namespace Keys;
    QVector<RecordTable> tables;

    RecordTable groups = newTable(RecordKind::Group, QStringLiteral("t_groupinfo"), InfoTypes::Group);
    groups.columns = {identity(Name, "NVARCHAR(100)"), text(Abbreviation, "NVARCHAR(40)"), text(Note, "NVARCHAR(400)")};
    groups.primaryKey = {Name};
    groups.csvColumns = {Name, Abbreviation, Note};
    groups.templateFile = QStringLiteral("groups_template.csv");
    groups.cache = &ScheduleDatabase::groups;
    groups.order = {{Name}};
    tables.append(groups);

    RecordTable staffs = newTable(RecordKind::Staff, QStringLiteral("t_staffinfo"), InfoTypes::Staff);
    staffs.columns = {identity(Id, "NVARCHAR(100)"),     text(FirstName, "NVARCHAR(100)"),
                      text(LastName, "NVARCHAR(100)"),   text(GroupName, "NVARCHAR(100)"),
                      text(PhoneNumber, "NVARCHAR(40)"), text(Note, "NVARCHAR(400)")};
    staffs.primaryKey = {Id};
    // The exchange order is independent of the stored one: Id comes third here but first in
    // columns. Moving a column in one list does not call for moving it in the other.
    staffs.csvColumns = {FirstName, LastName, Id, GroupName, PhoneNumber, Note};
    staffs.templateFile = QStringLiteral("employees_template.csv");
    staffs.cache = &ScheduleDatabase::staffs;
    staffs.order = {{GroupName}, {Id}};
    tables.append(staffs);

    RecordTable shifts = newTable(RecordKind::Shift, QStringLiteral("t_shiftinfo"), InfoTypes::Shift);
    shifts.columns = {identity(Name, "NVARCHAR(100)"), text(Abbreviation, "NVARCHAR(40)"), text(StartTime, "CHAR(5)"),
                      text(EndTime, "CHAR(5)")};
    shifts.primaryKey = {Name};
    shifts.csvColumns = {Name, Abbreviation, StartTime, EndTime};
    shifts.templateFile = QStringLiteral("shifts_template.csv");
    shifts.cache = &ScheduleDatabase::shifts;
    // Start times compare as text, so "08:00" comes before "17:30", while "8:00" without its zero
    // would come after both.
    shifts.order = {{StartTime}};
    shifts.customerOrder = {{Abbreviation}};
    tables.append(shifts);

    RecordTable permanent = newTable(RecordKind::PermanentSchedule, QStringLiteral("t_permanentschedule"),
                                     InfoTypes::PermanentSchedule);
    // The identity is ShiftName although GroupName comes first. EmployeeName has to stay last: the
    // check of a plan file accepts this table with its last column absent, and the upgrade then
    // rebuilds it.
    permanent.columns = {text(GroupName, "NVARCHAR(100)"), identity(ShiftName, "NVARCHAR(100)"),
                         text(Keys::DayStaffNum, "NTEXT"), text(EmployeeName, "NVARCHAR(100)")};
    permanent.primaryKey = {GroupName, ShiftName};
    // The designated employee is not exchanged.
    permanent.csvColumns = {GroupName, ShiftName, Keys::DayStaffNum};
    permanent.templateFile = QStringLiteral("permanentschedules_template.csv");
    permanent.cache = &ScheduleDatabase::permanentSchedules;
    // The true makes this a shift-start key: within a group the rows follow the start times of
    // their shifts, not the shift names. A name without a known shift counts as the empty text and
    // comes first.
    permanent.order = {{GroupName}, {ShiftName, true}};
    tables.append(permanent);

    RecordTable holidays = newTable(RecordKind::Holiday, QStringLiteral("t_holidayinfo"), InfoTypes::Holiday);
    // A record lacking all three numbers is written with Days 1, Valid 0 and Repeat 1.
    holidays.columns = {
        identity(Name, "NVARCHAR(100)"), text(Date, "DATE"), number(Days, ColumnKind::Days, "SMALLINT(1)", 1),
        number(Valid, ColumnKind::Flag, "TINYINT(1)", 0), number(Repeat, ColumnKind::Flag, "TINYINT(1)", 1)};
    holidays.primaryKey = {Name, Date};
    holidays.csvColumns = {Name, Date, Days, Repeat, Valid};
    holidays.templateFile = QStringLiteral("holidays_template.csv");
    // With no cache set, opening a plan does not read this table into memory. With no order set, a
    // RecordOrder for it has no keys and stableSort leaves the rows as they are.
    tables.append(holidays);

    RecordTable vacations = newTable(RecordKind::Vacation, QStringLiteral("t_vacationinfo"), InfoTypes::Vacation);
    vacations.columns = {identity(StaffIds, "NVARCHAR(1000)"), text(Date, "DATE"),
                         number(Days, ColumnKind::Days, "SMALLINT(1)", 1), text(Note, "NVARCHAR(400)"),
                         number(Valid, ColumnKind::Flag, "TINYINT(1)", 0)};
    vacations.primaryKey = {StaffIds, Date};
    vacations.csvColumns = {StaffIds, Date, Days, Valid, Note};
    tables.append(vacations);

    // A lock holds the employee's whole day: its shift name is never stored.
    RecordTable locks = newTable(RecordKind::Lock, QStringLiteral("t_lock_employee"), InfoTypes::Lock);
    // The blank column must keep its place although it carries nothing: values are taken by
    // position, so without it Note would be read from the shift name's column.
    locks.columns = {identity(StaffIds, "NVARCHAR(100)"), text(Date, "DATE"),
                     RecordColumn{ShiftName, QStringLiteral("NVARCHAR(100)"), ColumnKind::Blank, 0, false},
                     text(Note, "NVARCHAR(400)"), number(Valid, ColumnKind::Flag, "TINYINT(1)", 0)};
    locks.primaryKey = {StaffIds, Date};
    locks.csvColumns = {StaffIds, Date, Valid, Note};
    tables.append(locks);

    RecordTable schedule = newTable(RecordKind::Schedule, QStringLiteral("t_schedule"), InfoTypes::Schedule);
    schedule.columns = {identity(Date, "DATE"), text(GroupName, "NVARCHAR(100)"), text(ShiftName, "NVARCHAR(100)"),
                        text(Staffs, "NVARCHAR(1000)")};
    // This key is also the order in which writeScheduleRows inserts, by way of storedKey; there
    // the shift names compare as text, unlike in the display order below.
    schedule.primaryKey = {Date, GroupName, ShiftName};
    // Makes load() refuse an empty filter and save() refuse the table altogether; its rows are
    // replaced through filters instead.
    schedule.filterRequired = true;
    schedule.order = {{Date}, {GroupName}, {ShiftName, true}};
    tables.append(schedule);

    // The empty infotype keeps this table out of byInfoType. It has neither a primary key nor a
    // NOT NULL column, the case for which createStatement and identityKey have their fallbacks.
    RecordTable version = newTable(RecordKind::Version, QStringLiteral("t_version"), QString());
    version.columns = {text(Keys::Version, "NCHAR(20)")};
    tables.append(version);

    // Guards the rule that a table's index equals its kind. Q_ASSERT is compiled out of release
    // builds, so a misplaced table shows up in debug builds.
    for (int i = 0; i < tables.size(); ++i)
        Q_ASSERT(int(tables.at(i).kind) == i);
    return tables;
}

const QVector<RecordTable> &tables()
{
    // A local static is initialised once, at the first call, even when several threads arrive
    // together.
    static const QVector<RecordTable> all = makeTables();
    return all;
}

QString bracketed(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}
} // namespace

QString RecordTable::createStatement() const
{
    QStringList parts;
    for (const RecordColumn &column : columns) {
        QString part = bracketed(column.key) + QLatin1Char(' ') + column.sqlType;
        // With ON CONFLICT FAIL, a null here stops the statement with an error but leaves the
        // surrounding transaction open, so the caller decides on the rollback.
        if (column.notNull)
            part += QStringLiteral(" NOT NULL ON CONFLICT FAIL");
        parts.append(part);
    }
    if (!primaryKey.isEmpty())
        parts.append(QStringLiteral("primary key(") + primaryKey.join(QLatin1Char(',')) + QLatin1Char(')'));
    return QStringLiteral("CREATE TABLE ") + bracketed(name) + QStringLiteral(" (") + parts.join(QStringLiteral(", "))
           + QLatin1Char(')');
}

QString RecordTable::selectStatement() const
{
    // Callers append a WHERE clause directly to this text, so nothing may follow the name. The
    // star yields the file's own columns, which can be fewer or more than ours.
    return QStringLiteral("SELECT * FROM ") + name;
}

QString RecordTable::deleteStatement() const
{
    // Without a WHERE clause this empties the table; save() runs it inside the transaction that
    // writes the new rows, so a failure brings the old ones back.
    return QStringLiteral("delete from ") + name;
}

QString RecordTable::insertStatement() const
{
    QStringList names;
    QStringList marks;
    // Blank columns get a mark too: the i-th mark belongs to columns.at(i), and the writer binds
    // by that position. Three columns give VALUES (?,?,?).
    for (const RecordColumn &column : columns) {
        names.append(bracketed(column.key));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO ") + name + QStringLiteral(" (") + names.join(QLatin1Char(','))
           + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList RecordTable::keys() const
{
    QStringList result;
    for (const RecordColumn &column : columns)
        result.append(column.key);
    return result;
}

QString RecordTable::identityKey() const
{
    for (const RecordColumn &column : columns) {
        if (column.notNull)
            return column.key;
    }
    // Reached by the version table, which answers with its one column.
    return columns.isEmpty() ? QString() : columns.first().key;
}

InfoMap RecordTable::blankRecord() const
{
    InfoMap record;
    if (!infotype.isEmpty())
        record.setValue(Keys::InfoType, infotype);
    return record;
}

namespace {
// Must agree with storedForm about what counts as equal. sameRows tries this test first and falls
// back to the other, so a difference between them would make the answer depend on the order of the
// rows.
bool sameStoredValue(const RecordColumn &column, const InfoMap &a, const InfoMap &b)
{
    switch (column.kind) {
    case ColumnKind::Text:
        return a.getValue(column.key) == b.getValue(column.key);
    case ColumnKind::Days:
        return a.getIntValue(column.key, column.defaultValue) == b.getIntValue(column.key, column.defaultValue);
    case ColumnKind::Flag:
        // Written as the number, read back as 0 or 1.
        return (a.getIntValue(column.key, column.defaultValue) != 0)
               == (b.getIntValue(column.key, column.defaultValue) != 0);
    // The saver writes the empty text whatever the record holds, so two records cannot differ
    // here.
    case ColumnKind::Blank:
        break;
    }
    return true;
}

QString storedForm(const RecordTable &table, const InfoMap &record)
{
    QStringList values;
    for (const RecordColumn &column : table.columns) {
        switch (column.kind) {
        case ColumnKind::Text:
            values << record.getValue(column.key);
            break;
        case ColumnKind::Days:
            values << QString::number(record.getIntValue(column.key, column.defaultValue));
            break;
        case ColumnKind::Flag:
            values << QString::number(record.getIntValue(column.key, column.defaultValue) != 0 ? 1 : 0);
            break;
        case ColumnKind::Blank:
            values << QString();
            break;
        }
    }
    // The separator keeps neighbouring values apart: without it "ab" and "c" would give the same
    // text as "a" and "bc".
    return values.join(QChar(0x1f));
}
} // namespace

bool RecordTable::sameRows(const InfoList &a, const InfoList &b) const
{
    if (a.size() != b.size())
        return false;
    // Rows read back after a save come in the order they were written, so the
    // lists mostly match row by row, which costs far less than sorting.
    bool inOrder = true;
    // The inner break leaves just the columns; the flag is what ends the walk over the rows at the
    // first difference.
    for (int i = 0; inOrder && i < a.size(); ++i) {
        for (const RecordColumn &column : columns) {
            if (!sameStoredValue(column, a.at(i), b.at(i))) {
                inOrder = false;
                break;
            }
        }
    }
    if (inOrder)
        return true;
    QStringList left;
    QStringList right;
    left.reserve(a.size());
    right.reserve(b.size());
    for (const InfoMap &record : a)
        left << storedForm(*this, record);
    for (const InfoMap &record : b)
        right << storedForm(*this, record);
    // Sorting both sides makes the comparison independent of order while still counting
    // duplicates: A, B, B equals B, A, B but not A, A, B.
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left == right;
}

namespace RecordTables {
const RecordTable &table(RecordKind kind)
{
    return tables().at(int(kind));
}

const QVector<const RecordTable *> &all()
{
    // The pointers lead into the static list behind tables(), which does not grow after it is
    // built, so they stay valid.
    static const QVector<const RecordTable *> list = [] {
        QVector<const RecordTable *> result;
        for (const RecordTable &table : tables())
            result.append(&table);
        return result;
    }();
    return list;
}

const RecordTable *byInfoType(const QString &infotype)
{
    // Without this test a record lacking its infotype would match the version table, whose
    // infotype is empty.
    if (infotype.isEmpty())
        return nullptr;
    for (const RecordTable &table : tables()) {
        if (table.infotype == infotype)
            return &table;
    }
    return nullptr;
}
} // namespace RecordTables

namespace {
// The rank of each distinct text among the others: equal texts, and texts whose
// comparison texts are equal, share a rank.
class TextRanks
{
public:
    int idOf(const QString &text)
    {
        // Neighbouring rows mostly share the very same few texts: they are
        // known by where their characters are before they are looked up.
        for (const Recent &recent : m_recent) {
            if (recent.data == text.constData() && recent.size == text.size() && recent.id >= 0)
                return recent.id;
        }
        // A text at a new address can still equal a known one, so its content is looked up before
        // it gets an id.
        auto found = m_ids.constFind(text);
        if (found == m_ids.constEnd()) {
            // The id is the index the text is about to get in m_texts, so it is taken before the
            // append: the first text gets 0, the next new one 1.
            found = m_ids.insert(text, int(m_texts.size()));
            m_texts.append(text);
        }
        // The slot holds an address, not a copy. The caller's texts must therefore stay alive and
        // unchanged until the last id is given, or reused memory of the same length could pass for
        // an earlier text.
        m_recent[m_nextRecent] = {text.constData(), text.size(), found.value()};
        // The slots are filled in turn, so the oldest entry is the one replaced.
        m_nextRecent = (m_nextRecent + 1) % RecentCount;
        return found.value();
    }
    // Rank by id, once every text has its id; startOf, when given, orders a shift
    // name by the start time it maps it to.
    QVector<int> ranks(const QHash<QString, QString> *startOf) const
    {
        QVector<QString> compared = m_texts;
        if (startOf) {
            // A name missing from the map becomes the empty text, which ranks below every start
            // time.
            for (QString &text : compared)
                text = startOf->value(text);
        }
        QVector<int> order(compared.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return compared.at(a) < compared.at(b); });
        QVector<int> rank(compared.size());
        for (int i = 0; i < order.size(); ++i) {
            // Equal texts take the rank of the first of them, so the key leaves a tie to the
            // others. For start times "08:00", "06:00", "08:00" of ids 0, 1, 2 the sorted order is
            // 1, 0, 2 and the ranks are {1, 0, 1}; a later text would get 3.
            const bool same = i > 0 && compared.at(order.at(i)) == compared.at(order.at(i - 1));
            rank[order.at(i)] = same ? rank.at(order.at(i - 1)) : i;
        }
        return rank;
    }

private:
    struct Recent
    {
        const QChar *data = nullptr;
        qsizetype size = 0;
        int id = -1;
    };
    static constexpr int RecentCount = 8;
    QHash<QString, int> m_ids;
    QVector<QString> m_texts;
    Recent m_recent[RecentCount];
    int m_nextRecent = 0;
};

// Reorders order stably by the rank of each row; idOfRow[row] is the id of the row's text.
void sortByRank(QVector<qsizetype> &order, const int *idOfRow, const QVector<int> &rankOfId)
{
    // A counting sort. Counts go one place to the right so that the running sums become the first
    // position of each rank. With rows of rank 1, 0, 1 the counts are {0, 1, 2}, the sums {0, 1,
    // 3}, and the rows end as 1, 0, 2.
    QVector<qsizetype> start(rankOfId.size() + 1, 0);
    for (const qsizetype row : std::as_const(order))
        ++start[rankOfId.at(idOfRow[row]) + 1];
    for (qsizetype i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    QVector<qsizetype> sorted(order.size());
    // Walking the rows in their present order and advancing the position after each keeps ties in
    // place. Sorting by several keys in separate passes depends on that.
    for (const qsizetype row : std::as_const(order))
        sorted[start[rankOfId.at(idOfRow[row])]++] = row;
    order.swap(sorted);
}

const QString &storedValue(const InfoMap &record, const QString &key)
{
    // Static, so that the reference returned for a missing key outlives the call. Such a record
    // orders like one that holds an empty text.
    static const QString absent;
    const QString *found = record.find(key);
    return found ? *found : absent;
}

// positions[i] names the record that moves to place i. It must name each row exactly once, since a
// record is moved out when taken: a repeated row would yield an emptied one and a missing row
// would be lost.
void reorder(InfoList &records, const QVector<qsizetype> &positions)
{
    InfoList sorted;
    sorted.reserve(records.size());
    for (const qsizetype position : positions)
        sorted.append(std::move(records[position]));
    records.swap(sorted);
}
} // namespace

struct RecordOrder::Ranking::Data
{
    // Held by reference, so a Ranking must not outlive the order it was made from.
    const RecordOrder &order;
    qsizetype count;
    std::vector<TextRanks> texts; // per key
    std::vector<int> ids;         // key by key, row by row: the id of each text
    std::vector<int *> next;      // per key: where the next row's id goes
};

RecordOrder::Ranking::Ranking(const RecordOrder &order, qsizetype count)
    : d(new Data{order,
                 count,
                 std::vector<TextRanks>(std::size_t(order.m_keys.size())),
                 std::vector<int>(std::size_t(count * order.m_keys.size())),
                 {}})
{
    // Each key owns a stretch of count ids in one block: with 5 rows, key 1 starts at index 5. The
    // pointers stay good because ids is not resized afterwards.
    for (qsizetype key = 0; key < order.m_keys.size(); ++key)
        d->next.push_back(d->ids.data() + key * count);
}

// Defined here because unique_ptr needs the complete Data type to delete it.
RecordOrder::Ranking::~Ranking() = default;

// Stores the id at the key's cursor and moves on without a bounds check. A key may get at most
// count texts, in row order, or the ids would run into the next key's stretch.
void RecordOrder::Ranking::add(int key, const QString &text)
{
    *d->next[std::size_t(key)]++ = d->texts[std::size_t(key)].idOf(text);
}

QVector<qsizetype> RecordOrder::Ranking::positions() const
{
    QVector<qsizetype> order(d->count);
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    const qsizetype keys = d->order.m_keys.size();
    // The first key is sorted last and so decides. Rows (B,1), (A,2), (A,1) become 0, 2, 1 after
    // the second key and 2, 1, 0 after the first.
    for (qsizetype key = keys - 1; key >= 0; --key) {
        const bool byStart = d->order.m_keys.at(key).shiftStart;
        sortByRank(order, d->ids.data() + key * d->count,
                   d->texts[std::size_t(key)].ranks(byStart ? &d->order.m_startOf : nullptr));
    }
    return order;
}

RecordOrder::RecordOrder(const QVector<SortKey> &keys, const InfoList &shifts)
    : m_keys(keys)
{
    // When no key sorts by shift start the map stays empty and the shifts are not walked.
    if (std::none_of(keys.begin(), keys.end(), [](const SortKey &key) { return key.shiftStart; }))
        return;
    for (const InfoMap &shift : shifts) {
        const QString name = shift.getValue(Keys::Name);
        // QHash::insert replaces an existing value, so this test is what lets the first shift of a
        // name win.
        if (!m_startOf.contains(name))
            m_startOf.insert(name, shift.getValue(Keys::StartTime));
    }
}

RecordOrder RecordOrder::of(RecordKind kind, bool customers, const InfoList &shifts)
{
    const RecordTable &table = RecordTables::table(kind);
    return RecordOrder(customers && !table.customerOrder.isEmpty() ? table.customerOrder : table.order, shifts);
}

RecordOrder RecordOrder::of(const InfoList &records, const InfoList &shifts)
{
    // The first record speaks for the whole list; the others are not looked at. The empty case is
    // split off because first() needs an element.
    const RecordTable *table = records.isEmpty() ? nullptr
                                                 : RecordTables::byInfoType(records.first().getValue(Keys::InfoType));
    if (!table)
        return RecordOrder();
    return of(table->kind, records.first().getValue(Keys::InfoSubtype) == InfoSubtypes::Customer, shifts);
}

RecordOrder RecordOrder::storedKey(RecordKind kind)
{
    QVector<SortKey> keys;
    // The false makes a shift name compare as itself, so no shifts have to be passed.
    for (const QString &key : RecordTables::table(kind).primaryKey)
        keys.append({key, false});
    return RecordOrder(keys);
}

QString RecordOrder::keyText(const InfoMap &record, int key) const
{
    const SortKey &sortKey = m_keys.at(key);
    const QString &value = storedValue(record, sortKey.key);
    return sortKey.shiftStart ? m_startOf.value(value) : value;
}

QVector<QString> RecordOrder::keyTexts(const InfoList &records) const
{
    QVector<QString> texts;
    texts.reserve(records.size() * m_keys.size());
    // The texts lie flat, row after row: with three keys, those of row 2 start at index 6. sort()
    // relies on this layout.
    for (const InfoMap &record : records) {
        for (int key = 0; key < m_keys.size(); ++key)
            texts.append(keyText(record, key));
    }
    return texts;
}

// Both pointers must lead to as many texts as there are keys, already mapped by keyText;
// compareAt, by contrast, takes the raw values and maps shift names itself.
int RecordOrder::compare(const QString *a, const QString *b) const
{
    for (int key = 0; key < m_keys.size(); ++key) {
        const int c = QString::compare(a[key], b[key], Qt::CaseSensitive);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

int RecordOrder::compareAt(int key, const QString &a, const QString &b) const
{
    const int c = m_keys.at(key).shiftStart
                      ? QString::compare(m_startOf.value(a), m_startOf.value(b), Qt::CaseSensitive)
                      : QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool RecordOrder::isSorted(const InfoList &records) const
{
    // The texts are compared where the records hold them: a copy of each costs
    // more than the comparison on a large table.
    const int keys = int(m_keys.size());
    // One buffer serves two rows, half each. Without keys it is empty and untouched, and any list
    // counts as sorted.
    std::vector<const QString *> texts(size_t(2 * keys));
    const QString **previous = texts.data();
    const QString **current = texts.data() + keys;
    for (qsizetype i = 0; i < records.size(); ++i) {
        for (int key = 0; key < keys; ++key)
            current[key] = &storedValue(records.at(i), m_keys.at(key).key);
        for (int key = 0; i > 0 && key < keys; ++key) {
            const int c = compareAt(key, *previous[key], *current[key]);
            if (c > 0)
                return false;
            // An earlier key that is already smaller settles the pair: (A,2) before (B,1) is in
            // order whatever the second key says.
            if (c < 0)
                break;
        }
        // The row just read becomes the previous one without copying; the next turn overwrites the
        // older half.
        std::swap(previous, current);
    }
    return true;
}

void RecordOrder::sort(InfoList &records) const
{
    // The positions go through the very steps std::sort takes on the records, so
    // records with equal keys end where a sort of the records would leave them.
    const QVector<QString> texts = keyTexts(records);
    const qsizetype keys = m_keys.size();
    QVector<qsizetype> positions(records.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions[i] = i;
    std::sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        return compare(texts.constData() + a * keys, texts.constData() + b * keys) < 0;
    });
    reorder(records, positions);
}

void RecordOrder::stableSort(InfoList &records) const
{
    // The return type is spelled out because a lambda would otherwise return a copy, while the
    // ranking needs references into the records. For the same reason the records are moved after
    // all positions are known.
    const QVector<qsizetype> order = positions(records.size(), [&](qsizetype row, int key) -> const QString & {
        return storedValue(records.at(row), m_keys.at(key).key);
    });
    reorder(records, order);
}
