// The settings dialog on a plan that another program uses at the same time: a
// table or list that could not be read while the other held the file is never
// saved over what the plan stores, and rows the other stored after the dialog
// read them are not overwritten without asking.
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "settings/settings.h"
#include "tests/mainwindow/schedulefixture.h"
#include "tests/settings/listsupport.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace ListSupport;
Q_DECLARE_METATYPE(RecordKind)
Q_DECLARE_METATYPE(Prompt::Button)

namespace {
const QString kOtherProgram = QStringLiteral("other program");

const QString kAllNames = QStringLiteral("Groups, Employees, Shifts, Permanent Schedules, Permanent holidays, "
                                         "Vacations of employee, Lock employee work date");

QString unreadWarning(const QString &names, const QString &reason)
{
    return QStringLiteral("Could not read %1 from the plan:\n%2\nSave will not store them until they have been read "
                          "again.")
        .arg(names, reason);
}

QString unreadQuestion(const QString &name)
{
    return QStringLiteral("Could not read %1 from the plan, so saving them could delete records you have not "
                          "seen.\nRead them from the plan again now? What is shown here is dropped.")
        .arg(name);
}

QString changedQuestion(const QString &name)
{
    return QStringLiteral("Another program has changed %1 in the plan since this dialog read them.\nSave: overwrite "
                          "them with what is shown here.\nDiscard: drop what is shown here and show what the plan "
                          "stores.")
        .arg(name);
}

QString nameOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Group:
        return QStringLiteral("Groups");
    case RecordKind::Staff:
        return QStringLiteral("Employees");
    case RecordKind::Shift:
        return QStringLiteral("Shifts");
    case RecordKind::PermanentSchedule:
        return QStringLiteral("Permanent Schedules");
    case RecordKind::Holiday:
        return QStringLiteral("Permanent holidays");
    case RecordKind::Vacation:
        return QStringLiteral("Vacations of employee");
    default:
        return QStringLiteral("Lock employee work date");
    }
}

bool isList(RecordKind kind)
{
    return kind == RecordKind::Holiday || kind == RecordKind::Vacation || kind == RecordKind::Lock;
}

void allKinds()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("groups") << RecordKind::Group;
    QTest::newRow("employees") << RecordKind::Staff;
    QTest::newRow("shifts") << RecordKind::Shift;
    QTest::newRow("permanent schedules") << RecordKind::PermanentSchedule;
    QTest::newRow("holidays") << RecordKind::Holiday;
    QTest::newRow("vacations") << RecordKind::Vacation;
    QTest::newRow("locks") << RecordKind::Lock;
}

// What tells the records of a kind apart, as a user would name them.
QString keyOf(RecordKind kind, const InfoMap &record)
{
    switch (kind) {
    case RecordKind::Group:
    case RecordKind::Shift:
    case RecordKind::Holiday:
        return record.getValue(QStringLiteral("name"));
    case RecordKind::Staff:
        return record.getValue(QStringLiteral("id"));
    case RecordKind::PermanentSchedule:
        return record.getValue(QStringLiteral("groupname")) + QLatin1Char('/')
               + record.getValue(QStringLiteral("shiftname"));
    default:
        return record.getValue(QStringLiteral("staffids")) + QLatin1Char('@') + record.getValue(QStringLiteral("date"));
    }
}

QStringList keysOf(RecordKind kind, const InfoList &list)
{
    QStringList keys;
    for (const InfoMap &record : list)
        keys << keyOf(kind, record);
    keys.sort();
    return keys;
}

// The keys of what the plan stores of a kind, sorted.
QStringList storedKeys(RecordKind kind)
{
    InfoList list;
    if (!getDatabase().load(kind, list))
        return {QStringLiteral("<unreadable>")};
    return keysOf(kind, list);
}

// The keys of what the dialog shows of a kind, sorted.
QStringList shownKeys(Settings &s, RecordKind kind)
{
    InfoList list;
    switch (kind) {
    case RecordKind::Group:
        s.readGroupTable(list);
        break;
    case RecordKind::Staff:
        s.readStaffTable(list);
        break;
    case RecordKind::Shift:
        s.readShiftTable(list);
        break;
    case RecordKind::PermanentSchedule:
        s.readPermanentScheduleTable(list);
        break;
    case RecordKind::Holiday:
        list = s.holidays;
        break;
    case RecordKind::Vacation:
        list = s.vacations;
        break;
    default:
        list = s.locks;
        break;
    }
    if (isList(kind)) {
        const char *name = kind == RecordKind::Holiday    ? "lst_holidays"
                           : kind == RecordKind::Vacation ? "lst_vacations"
                                                          : "lst_lock";
        if (kvChild<QListWidget>(&s, name)->count() != list.size())
            return {QStringLiteral("<items and records differ>")};
    }
    return keysOf(kind, list);
}

QStringList with(QStringList keys, const QString &key)
{
    keys << key;
    keys.sort();
    return keys;
}

// The record a program adds, told apart by tag ("A", "B", ...).
InfoMap newRecord(RecordKind kind, const QString &tag)
{
    const int n = tag.at(0).unicode() - 'A' + 1;
    const QString date = QStringLiteral("2024-05-%1").arg(n, 2, 10, QLatin1Char('0'));
    switch (kind) {
    case RecordKind::Group:
        return Fixture::group(QStringLiteral("Group ") + tag, tag);
    case RecordKind::Staff:
        return Fixture::staff(QStringLiteral("s") + tag.toLower(), QStringLiteral("Omega"));
    case RecordKind::Shift:
        return Fixture::shift(QStringLiteral("Shift ") + tag, tag, QStringLiteral("0%1:00").arg(n),
                              QStringLiteral("1%1:00").arg(n));
    case RecordKind::PermanentSchedule:
        return Fixture::schedule(QStringLiteral("Omega"), QStringList{"Day", "Late", "Eve"}.value(n - 1),
                                 QStringLiteral("1;1;1;1;1;0;0"));
    case RecordKind::Holiday:
        return record(kind, QStringLiteral("Fair %1|%2|1|0|1").arg(tag, date));
    case RecordKind::Vacation:
        return record(kind, QStringLiteral("o1|%1|3|1|%2").arg(date, tag));
    default:
        return record(kind, QStringLiteral("o1|%1|1|%2").arg(date, tag));
    }
}

QString newKey(RecordKind kind, const QString &tag)
{
    return keyOf(kind, newRecord(kind, tag));
}

QAbstractButton *button(Settings &s, RecordKind kind, const char *action)
{
    QByteArray name;
    switch (kind) {
    case RecordKind::Group:
        name = QByteArray("btn_group") + action;
        break;
    case RecordKind::Staff:
        name = QByteArray("btn_staff") + action;
        break;
    case RecordKind::Shift:
        name = QByteArray("btn_shift") + action;
        break;
    case RecordKind::PermanentSchedule:
        name = QByteArray("btn_permanentSchedule") + action;
        break;
    case RecordKind::Holiday:
        name = "btn_" + QByteArray(action).toLower() + "_holiday";
        break;
    case RecordKind::Vacation:
        name = "btn_" + QByteArray(action).toLower() + "_vacation";
        break;
    default:
        name = "btn_" + QByteArray(action).toLower() + "_lock";
        break;
    }
    return kvChild<QAbstractButton>(&s, name.constData());
}

void save(Settings &s, RecordKind kind)
{
    button(s, kind, "Save")->click();
}

QTableWidget *tableOf(Settings &s, RecordKind kind)
{
    switch (kind) {
    case RecordKind::Group:
        return kvChild<QTableWidget>(&s, "groupTable");
    case RecordKind::Staff:
        return s.staffTable;
    case RecordKind::Shift:
        return s.shiftTable;
    default:
        return s.permanentScheduleTable;
    }
}

void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    QVERIFY(table->model()->setData(table->model()->index(row, column), text, Qt::EditRole));
}

// Adds the tagged record as a user would: a new row filled in, or a list item.
void addRecord(Settings &s, RecordKind kind, const QString &tag)
{
    const InfoMap r = newRecord(kind, tag);
    switch (kind) {
    case RecordKind::Holiday:
        s.holidays.append(r);
        s.fillHolidayList({r}, true);
        return;
    case RecordKind::Vacation:
        s.vacations.append(r);
        s.fillVacationList({r}, true);
        return;
    case RecordKind::Lock:
        s.locks.append(r);
        s.fillLockList({r}, true);
        return;
    default:
        break;
    }
    button(s, kind, "Add")->click();
    QTableWidget *table = tableOf(s, kind);
    const int row = table->rowCount() - 1;
    switch (kind) {
    case RecordKind::Group:
        setCell(table, row, 0, r.getValue(QStringLiteral("name")));
        break;
    case RecordKind::Staff:
        setCell(table, row, 2, r.getValue(QStringLiteral("id")));
        setCell(table, row, 3, r.getValue(QStringLiteral("groupname")));
        break;
    case RecordKind::Shift:
        setCell(table, row, 0, r.getValue(QStringLiteral("name")));
        break;
    default:
        setCell(table, row, 0, r.getValue(QStringLiteral("groupname")));
        setCell(table, row, 1, r.getValue(QStringLiteral("shiftname")));
        break;
    }
}

// Another program on the same file, with a connection of its own.
class OtherProgram
{
public:
    OtherProgram()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOtherProgram);
        db.setDatabaseName(getDatabase().databaseName());
        m_open = db.open();
    }
    ~OtherProgram()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kOtherProgram, false);
            if (m_locked)
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kOtherProgram);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Reads in a transaction that stays open: nobody can write the file meanwhile.
    bool holdRead()
    {
        QSqlQuery query(QSqlDatabase::database(kOtherProgram));
        m_locked = m_open && query.exec(QStringLiteral("BEGIN"))
                   && query.exec(QStringLiteral("SELECT COUNT(*) FROM t_staffinfo")) && query.next();
        return m_locked;
    }
    // Holds the whole file, as a program in the middle of a long write does.
    bool lock()
    {
        m_locked = m_open && QSqlQuery(QSqlDatabase::database(kOtherProgram)).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        return m_locked;
    }
    bool unlock()
    {
        m_locked = !QSqlQuery(QSqlDatabase::database(kOtherProgram)).exec(QStringLiteral("ROLLBACK"));
        return !m_locked;
    }
    // Adds one row of the kind, as the other program's own Save would store it.
    bool insert(RecordKind kind, const InfoMap &record)
    {
        const RecordTable &table = RecordTables::table(kind);
        QSqlQuery query(QSqlDatabase::database(kOtherProgram));
        if (!query.prepare(table.insertStatement()))
            return false;
        for (const RecordColumn &column : table.columns) {
            if (column.kind == ColumnKind::Days || column.kind == ColumnKind::Flag)
                query.addBindValue(record.getIntValue(column.key, column.defaultValue));
            else
                query.addBindValue(column.kind == ColumnKind::Blank ? QStringLiteral("")
                                                                    : record.getValue(column.key, QStringLiteral("")));
        }
        return query.exec();
    }

private:
    bool m_open = false;
    bool m_locked = false;
};

// A read that finds the file held waits this long, not the driver's five seconds.
void shortWaits()
{
    QSqlQuery query(getDatabase().db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA busy_timeout = 100")));
}

// What the store says when it cannot read while the file is held.
QString lockedReason(OtherProgram &other)
{
    if (!other.lock())
        return QStringLiteral("<not locked>");
    InfoList list;
    const bool read = getDatabase().load(RecordKind::Holiday, list);
    other.unlock();
    return read ? QStringLiteral("<read>") : getDatabase().lastErrorText();
}
} // namespace

class TestSharedPlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void opensWithWhatThePlanStoresNow_data();
    void opensWithWhatThePlanStoresNow();
    void unreadNotSavedOver_data();
    void unreadNotSavedOver();
    void failedRereadStaysUnsaved_data();
    void failedRereadStaysUnsaved();
    void importDoesNotLiftUnread_data();
    void importDoesNotLiftUnread();
    void unreadClosesWithoutQuestion();

    void changedSinceReadAsks_data();
    void changedSinceReadAsks();
    void otherProgramsRowsKept_data();
    void otherProgramsRowsKept();
    void otherProgramAloneAsksNothingOnClose_data();
    void otherProgramAloneAsksNothingOnClose();
    void editsCountWhenThePlanCannotBeReadAtClose();
    void saveWhileHeldFails_data();
    void saveWhileHeldFails();
    void readerBlockingTheCommitKeepsTableAndCache();
};

void TestSharedPlan::initTestCase()
{
    Fixture::initEnvironment();
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
}

void TestSharedPlan::init()
{
    Fixture::openPlan(QStringLiteral("shared"));
    ScheduleDatabase &store = getDatabase();
    // The fixture's third shift has a name that the shift table refuses to store.
    QVERIFY(store.saveShiftInfo(
        {Fixture::shift(QStringLiteral("Day"), QStringLiteral("D"), QStringLiteral("08:00"), QStringLiteral("16:00")),
         Fixture::shift(QStringLiteral("Late"), QStringLiteral("L"), QStringLiteral("16:00"), QStringLiteral("23:00")),
         Fixture::shift(QStringLiteral("Eve"), QStringLiteral("E"), QStringLiteral("18:00"),
                        QStringLiteral("22:00"))}));
    // Five holidays, as in the plan of the report.
    QVERIFY(store.saveHolidayInfo(
        records(RecordKind::Holiday, StoredHolidays
                                         + QStringList{"Easter|2024-03-31|2|0|1", "Labour Day|2024-05-01|1|1|1",
                                                       "Boxing Day|2024-12-26|1|1|1"})));
    QVERIFY(store.saveVacationInfo(records(RecordKind::Vacation, StoredVacations)));
    QVERIFY(store.saveLockEmployee(records(RecordKind::Lock, StoredLocks)));
    shortWaits();
}

void TestSharedPlan::opensWithWhatThePlanStoresNow_data()
{
    allKinds();
}

// Rows that another program stored after this one read the plan are shown when
// the dialog opens, and the window's lists of groups, employees and shifts
// follow them.
void TestSharedPlan::opensWithWhatThePlanStoresNow()
{
    QFETCH(RecordKind, kind);
    const QStringList before = storedKeys(kind);
    OtherProgram other;
    QVERIFY(other.insert(kind, newRecord(kind, QStringLiteral("C"))));
    const QStringList now = with(before, newKey(kind, QStringLiteral("C")));
    PromptRecorder prompts;
    Settings s(getDatabase());
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(shownKeys(s, kind), now);
    if (const RecordTable &table = RecordTables::table(kind); table.cache)
        QCOMPARE(keysOf(kind, getDatabase().*table.cache), now);
}

void TestSharedPlan::unreadNotSavedOver_data()
{
    allKinds();
}

// While the other program holds the file the dialog opens: it says what it could
// not read, and Save stores nothing of that kind until it has been read again.
void TestSharedPlan::unreadNotSavedOver()
{
    QFETCH(RecordKind, kind);
    const QStringList before = storedKeys(kind);
    QVERIFY(before.size() >= 2);
    OtherProgram other;
    const QString reason = lockedReason(other);
    QVERIFY2(reason.contains(QLatin1String("database is locked")), qPrintable(reason));

    PromptRecorder prompts;
    QVERIFY(other.lock());
    Settings s(getDatabase());
    QVERIFY(other.unlock());
    QCOMPARE(prompts.texts(), QStringList{unreadWarning(kAllNames, reason)});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    // A list has nothing to show; a table shows what the program read when it opened the plan.
    QCOMPARE(shownKeys(s, kind), isList(kind) ? QStringList() : before);

    // Whatever is shown, Save asks first and stores nothing without a read.
    addRecord(s, kind, QStringLiteral("B"));
    prompts.clear();
    prompts.queueAnswer(Prompt::No);
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList{unreadQuestion(nameOf(kind))});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Question);
    QCOMPARE(prompts.entries.first().buttons, Prompt::Yes | Prompt::No);
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::No);
    QCOMPARE(storedKeys(kind), before);
    const QStringList shown = shownKeys(s, kind);
    QVERIFY(shown.contains(newKey(kind, QStringLiteral("B"))));

    // Read again, the kind shows what the plan stores; only then does Save store.
    prompts.clear();
    prompts.queueAnswer(Prompt::Yes);
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList{unreadQuestion(nameOf(kind))});
    QCOMPARE(shownKeys(s, kind), before);
    QCOMPARE(storedKeys(kind), before);

    addRecord(s, kind, QStringLiteral("B"));
    prompts.clear();
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(storedKeys(kind), with(before, newKey(kind, QStringLiteral("B"))));
}

void TestSharedPlan::failedRereadStaysUnsaved_data()
{
    allKinds();
}

void TestSharedPlan::failedRereadStaysUnsaved()
{
    QFETCH(RecordKind, kind);
    const QStringList before = storedKeys(kind);
    OtherProgram other;
    const QString reason = lockedReason(other);
    QVERIFY(other.lock());
    PromptRecorder prompts;
    Settings s(getDatabase());
    // Still held when the user asks to read again.
    prompts.clear();
    prompts.queueAnswer(Prompt::Yes);
    save(s, kind);
    QCOMPARE(prompts.texts(), (QStringList{unreadQuestion(nameOf(kind)), unreadWarning(nameOf(kind), reason)}));
    QCOMPARE(prompts.entries.at(1).kind, PromptRecorder::Warning);
    QVERIFY(other.unlock());
    QCOMPARE(storedKeys(kind), before);
    // And so Save still asks.
    prompts.clear();
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList{unreadQuestion(nameOf(kind))});
    QCOMPARE(storedKeys(kind), before);
}

void TestSharedPlan::importDoesNotLiftUnread_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("imported");
    QTest::newRow("groups") << RecordKind::Group << "groups.csv" << QStringList{"Front Desk", "Kitchen"};
    QTest::newRow("holidays") << RecordKind::Holiday << "holidays-valid.csv" << QStringList{"Blank", "Current", "Old"};
}

// An import replaces what the dialog shows, but Save would still replace rows
// that nobody has seen: the kind stays unsaved until it has been read.
void TestSharedPlan::importDoesNotLiftUnread()
{
    QFETCH(RecordKind, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, imported);
    const QStringList before = storedKeys(kind);
    OtherProgram other;
    QVERIFY(other.lock());
    PromptRecorder prompts;
    Settings s(getDatabase());
    QVERIFY(other.unlock());
    prompts.clear();
    prompts.queueFileName(kvTestSourceDir() + QStringLiteral("/data/exchange/") + file);
    button(s, kind, "Import")->click();
    QCOMPARE(shownKeys(s, kind), imported);
    prompts.clear();
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList{unreadQuestion(nameOf(kind))});
    QCOMPARE(storedKeys(kind), before);
    QCOMPARE(shownKeys(s, kind), imported);
}

// Nothing edited, nothing to lose: closing asks nothing, also about what could not be read.
void TestSharedPlan::unreadClosesWithoutQuestion()
{
    OtherProgram other;
    QVERIFY(other.lock());
    PromptRecorder prompts;
    Settings s(getDatabase());
    QVERIFY(other.unlock());
    s.show();
    prompts.clear();
    s.reject();
    QCOMPARE(prompts.texts(), QStringList());
    QVERIFY(!s.isVisible());
}

void TestSharedPlan::changedSinceReadAsks_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<Prompt::Button>("answer");
    const QList<QPair<const char *, RecordKind>> kinds = {
        {"groups", RecordKind::Group},     {"employees", RecordKind::Staff},
        {"shifts", RecordKind::Shift},     {"permanent schedules", RecordKind::PermanentSchedule},
        {"holidays", RecordKind::Holiday}, {"vacations", RecordKind::Vacation},
        {"locks", RecordKind::Lock},
    };
    for (const auto &kind : kinds) {
        QTest::addRow("%s, overwrite", kind.first) << kind.second << Prompt::Save;
        QTest::addRow("%s, keep the plan's", kind.first) << kind.second << Prompt::Discard;
        QTest::addRow("%s, cancel", kind.first) << kind.second << Prompt::Cancel;
    }
}

// Two dialogs on one plan: the one opened first saves after the other did.
void TestSharedPlan::changedSinceReadAsks()
{
    QFETCH(RecordKind, kind);
    QFETCH(Prompt::Button, answer);
    const QStringList before = storedKeys(kind);
    auto b = std::make_unique<Settings>(getDatabase()); // opened earlier
    auto a = std::make_unique<Settings>(getDatabase());
    addRecord(*a, kind, QStringLiteral("A"));
    addRecord(*b, kind, QStringLiteral("B"));
    const QStringList shownByA = shownKeys(*a, kind);
    const QStringList shownByB = shownKeys(*b, kind);
    PromptRecorder prompts;
    save(*a, kind);
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(storedKeys(kind), shownByA);

    prompts.queueAnswer(answer);
    save(*b, kind);
    QCOMPARE(prompts.texts(), QStringList{changedQuestion(nameOf(kind))});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Question);
    QCOMPARE(prompts.entries.first().buttons, Prompt::Save | Prompt::Discard | Prompt::Cancel);
    QCOMPARE(prompts.entries.first().defaultButton, Prompt::Cancel);
    switch (answer) {
    case Prompt::Save:
        QCOMPARE(storedKeys(kind), shownByB);
        QCOMPARE(shownKeys(*b, kind), shownByB);
        break;
    case Prompt::Discard:
        QCOMPARE(storedKeys(kind), shownByA);
        QCOMPARE(shownKeys(*b, kind), shownByA);
        // What is shown now is what the plan stores: Save asks nothing.
        prompts.clear();
        save(*b, kind);
        QCOMPARE(prompts.texts(), QStringList());
        QCOMPARE(storedKeys(kind), shownByA);
        break;
    default:
        QCOMPARE(storedKeys(kind), shownByA);
        QCOMPARE(shownKeys(*b, kind), shownByB);
        break;
    }
    QVERIFY(storedKeys(kind) != before);

    // The first dialog's rows were saved: closing it asks nothing, whatever the other stored since.
    a->show();
    prompts.clear();
    a->reject();
    QCOMPARE(prompts.texts(), QStringList());
    QVERIFY(!a->isVisible());
}

void TestSharedPlan::otherProgramsRowsKept_data()
{
    allKinds();
}

// Another program adds a row while the dialog is open; the dialog's Save keeps
// it when the user chooses what the plan stores, and saves over it only when told.
void TestSharedPlan::otherProgramsRowsKept()
{
    QFETCH(RecordKind, kind);
    const QStringList before = storedKeys(kind);
    Settings s(getDatabase());
    OtherProgram other;
    QVERIFY(other.insert(kind, newRecord(kind, QStringLiteral("C"))));
    const QStringList withOther = with(before, newKey(kind, QStringLiteral("C")));
    QCOMPARE(storedKeys(kind), withOther);

    addRecord(s, kind, QStringLiteral("B"));
    PromptRecorder prompts;
    save(s, kind); // the question's default: Cancel
    QCOMPARE(prompts.texts(), QStringList{changedQuestion(nameOf(kind))});
    QCOMPARE(storedKeys(kind), withOther);

    prompts.clear();
    prompts.queueAnswer(Prompt::Discard);
    save(s, kind);
    QCOMPARE(shownKeys(s, kind), withOther);
    addRecord(s, kind, QStringLiteral("B"));
    prompts.clear();
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(storedKeys(kind), with(withOther, newKey(kind, QStringLiteral("B"))));
}

void TestSharedPlan::otherProgramAloneAsksNothingOnClose_data()
{
    allKinds();
}

// A change that another program made, and none of the dialog's own, leaves
// nothing to lose.
void TestSharedPlan::otherProgramAloneAsksNothingOnClose()
{
    QFETCH(RecordKind, kind);
    Settings s(getDatabase());
    s.show();
    OtherProgram other;
    QVERIFY(other.insert(kind, newRecord(kind, QStringLiteral("C"))));
    PromptRecorder prompts;
    s.reject();
    QCOMPARE(prompts.texts(), QStringList());
    QVERIFY(!s.isVisible());

    // An edit of the dialog's own still counts.
    s.show();
    addRecord(s, kind, QStringLiteral("B"));
    s.reject();
    QCOMPARE(
        prompts.texts(),
        QStringList{QStringLiteral("These changes are not saved: %1.\nClose and discard them?").arg(nameOf(kind))});
    QVERIFY(s.isVisible());
}

// With the file held when the dialog closes, what the plan stores cannot be
// compared: an edit counts as unsaved rather than as stored.
void TestSharedPlan::editsCountWhenThePlanCannotBeReadAtClose()
{
    Settings s(getDatabase());
    s.show();
    addRecord(s, RecordKind::Holiday, QStringLiteral("B"));
    OtherProgram other;
    QVERIFY(other.lock());
    PromptRecorder prompts;
    s.reject();
    QVERIFY(other.unlock());
    QCOMPARE(prompts.texts(), QStringList{QStringLiteral("These changes are not saved: Permanent holidays.\nClose and "
                                                         "discard them?")});
    QVERIFY(s.isVisible());
}

void TestSharedPlan::saveWhileHeldFails_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<bool>("withReason");
    QTest::newRow("employees") << RecordKind::Staff << true;
    QTest::newRow("holidays") << RecordKind::Holiday << false;
}

// Read when the dialog opened, held when Save runs: nothing is stored, and
// the same Save works once the file is free.
void TestSharedPlan::saveWhileHeldFails()
{
    QFETCH(RecordKind, kind);
    QFETCH(bool, withReason);
    const QStringList before = storedKeys(kind);
    Settings s(getDatabase());
    addRecord(s, kind, QStringLiteral("B"));
    const QStringList shown = shownKeys(s, kind);
    OtherProgram other;
    const QString reason = lockedReason(other);
    QVERIFY(other.lock());
    PromptRecorder prompts;
    save(s, kind);
    QVERIFY(other.unlock());
    QCOMPARE(prompts.texts(),
             QStringList{withReason ? QStringLiteral("Save failed!\n") + reason : QStringLiteral("Save failed!")});
    QCOMPARE(prompts.entries.first().kind, PromptRecorder::Warning);
    QCOMPARE(storedKeys(kind), before);
    QCOMPARE(shownKeys(s, kind), shown);
    prompts.clear();
    save(s, kind);
    QCOMPARE(prompts.texts(), QStringList());
    QCOMPARE(storedKeys(kind), shown);
}

// The rows are written, but the commit waits in vain for a reader to finish:
// the table and the program's list of employees stay as they were.
void TestSharedPlan::readerBlockingTheCommitKeepsTableAndCache()
{
    const QStringList before = storedKeys(RecordKind::Staff);
    Settings s(getDatabase());
    addRecord(s, RecordKind::Staff, QStringLiteral("B"));
    OtherProgram other;
    QVERIFY(other.holdRead());
    PromptRecorder prompts;
    save(s, RecordKind::Staff);
    QVERIFY(other.unlock());
    QCOMPARE(prompts.entries.size(), 1);
    QVERIFY2(prompts.lastText().startsWith(QLatin1String("Save failed!\n")), qPrintable(prompts.lastText()));
    QCOMPARE(storedKeys(RecordKind::Staff), before);
    QCOMPARE(keysOf(RecordKind::Staff, getDatabase().staffs), before);
    QVERIFY(shownKeys(s, RecordKind::Staff).contains(QStringLiteral("sb")));
}

QTEST_MAIN(TestSharedPlan)
#include "tst_sharedplan.moc"
