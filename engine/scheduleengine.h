#pragma once

#include "datastore/infomap.h"
#include "datastore/recordfilter.h"
#include "engine/viewkinds.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class ScheduleDatabase;
struct CycleOptions;
struct ScheduleRowText;

// The displayed cycle: ascending dates, at least one once updateCycleDates ran.
using CycleDates = QVector<QDate>;
// Problems found by checkSchedule; empty means the cycle is correct.
using CheckMessages = QStringList;

// A copy of one group's StaffRecord made for one generation, with what the
// generation adds to it: the shift held on each date of the list (day marks)
// and the places held per shift.
struct EmployeeWorkRecord
{
    InfoMap staff; // the StaffRecord as loaded
    QString id;    // staff "id"
    // Plain vectors: the picks change them thousands of times a run, and a vector that
    // is never shared needs no check before each change.
    std::vector<int> dayMarks;                   // per date index: slot of the shift held, -1 = none
    std::vector<int> assigned;                   // per shift slot: places held (shift + "_ass")
    QVector<QPair<qint64, qint64>> vacationDays; // julian day ranges of the valid vacations naming the id
};

// Result of a generation, clear or copy: whether it was done, the exact failure
// text the caller warns with (empty when nothing is to be shown), and whether
// the caller refreshes its table afterwards.
struct CommandResult
{
    enum Outcome { Done, Overlap, Declined, Failed };
    Outcome outcome = Done;
    QString message;
    bool refresh = false;
    bool ok() const { return outcome == Done; }
    explicit operator bool() const { return ok(); }
};
using RangeResult = CommandResult;

// Result of a repair: the problems it cannot mend (too few employees) and, when
// the mended rows could not be stored, Failed with the text to warn.
struct RepairResult : CommandResult
{
    CheckMessages problems;
};

// The scheduling engine: the cycle of displayed dates, the staffing rules,
// automatic generation, check and repair, manual cell assignment, clearing
// and copying, on the store it is given. It keeps the working state of these
// operations; what the window shows (view, scope, group, rows, customer mode)
// comes with each command as a ViewState, and the options of the cycle with
// updateCycleDates. It reads no settings and shows no window of its own.
//
// The engine shows nothing: it returns every text, and the caller asks and tells.
//  - before autoCreateSchedule: "Delete existing schedule?" (Yes/No/Cancel); on a
//    failed store, CommandResult::message ("Save schedule information failed!");
//  - before clearSchedule: "Are you sure to clear existing schedule\nfrom %1 to %2?";
//    on a failed clear, RangeResult::message ("Clear schedule failed!");
//  - before copySchedule: "Are you sure to replace existing schedule?"; the question
//    "Source schedule is empty, continue?" is asked through the callback passed to
//    copySchedule; on a failed copy, RangeResult::message ("Copy schedule of previous
//    week failed!" / "Copy schedule from %1 failed!");
//  - the CheckMessages of checkSchedule (the status widget shows them); a failed
//    repair, RepairResult::message ("Save schedule failed when repair it!");
//  - updateCellSchedule hands every problem to the showCellTip callback;
//  - a command that cannot read what it needs (rows, holidays, vacations, employees,
//    locks) ends Failed with "The plan could not be read: %1" and the store's reason.
// Every text is translated in the context "ScheduleEngine".
class ScheduleEngine
{
public:
    using CellTipCallback = std::function<void(int row, int column, const QString &text)>;

    // The passes of a group's generation, in the order they run.
    enum class GenerationPass {
        LockedEmployees = 0,    // the employees locked to a date
        DesignatedEmployee = 1, // a permanent schedule's designated employee, in customer mode only
        AllEmployees = 2,       // everybody else
    };
    // How pickEmployee walks its candidates: in their own order, or through employeeOrder().
    enum class PickMode { OwnOrder = 0, EmployeeOrder = 2 };

    explicit ScheduleEngine(ScheduleDatabase &store);

    void setShowCellTip(const CellTipCallback &callback); // the window's showCellTip(row, column, text)

    // ---- working state ----
    const CycleDates &cycleDates() const { return m_cycleDates; }
    void setCycleDates(const CycleDates &dates); // replaces the cycle (tests, special callers)
    const InfoList &holidays() const { return m_holidays; }
    const InfoList &vacations() const { return m_vacations; }
    const InfoMap &scheduleCounters() const { return m_scheduleCounters; } // of the last group generated
    const QVector<int> &employeeOrder() const { return m_employeeOrder; }  // of the last group generated

    // ---- random draws: one generator per process, fixed start state ----
    static int randomDraw();   // next draw, 0..32767
    static void resetRandom(); // back to the start state (tests)

    // ---- rules and cycle ----
    // Recomputes cycleDates from the current date (today() when it is not valid) and the options.
    void updateCycleDates(const QDate &currentDate, const CycleOptions &options);
    // First matching ScheduleRecord copy, else empty.
    static InfoMap findScheduleInfo(const InfoList &rows, const QString &group, const QString &shift,
                                    const QString &dateText);
    // Match or new record; index -1 when new.
    static InfoMap findOrCreateScheduleInfo(const QString &dateText, const QString &group, const QString &shift,
                                            const InfoList &rows, int *index);
    // First "id" match, else -1.
    static int indexOfInfoById(const InfoList &list, const QString &id);
    // Same over work records.
    static int indexOfInfoPtrById(const QVector<EmployeeWorkRecord *> &list, const QString &id);
    // Position in local, copying from the store's staff cache; -1 unknown.
    int findOrAddStaff(InfoList &local, const QString &group, const QString &id) const;
    bool isStaffOnVacation(const QDate &date, const QString &id) const; // over vacations()
    bool isHoliday(const QDate &date) const;                            // over holidays()
    // Employees needed; dayIndex 0 Monday .. 6 Sunday.
    static int getDayStaffNum(const QString &dayStaffNum, const QDate &date, int dayIndex);
    bool loadHolidays();  // holidays := the valid holidays
    bool loadVacations(); // vacations := the valid vacations
    // The date range, and the view's group when its scope keeps to one.
    static RecordFilter rangeFilter(const ViewState &view, const QDate &first, const QDate &last);

    // ---- automatic generation ----
    // Generates and stores the dates' schedule for the scope; true when stored (also for an
    // empty date list, which changes nothing). The range is replaced in one transaction: on
    // failure the result carries "Save schedule information failed!" and the old rows stay.
    CommandResult autoCreateSchedule(const ViewState &view, const QVector<QDate> &dates, bool deleteExisting);
    // One group's rows for its permanent schedules, appended to or replaced in result: the
    // group's shift slots, work records, employee order and counters first, then the passes.
    void generateGroupSchedule(const QString &group, const InfoList &groupSchedules, const InfoList &existing,
                               QVector<ScheduleRowText> &result, const QVector<QDate> &dates, bool customerMode);
    // Id chosen for one place of the shift slot on the date at dateIndex, or "" (used by generateGroupSchedule).
    QString pickEmployee(const QDate &date, QVector<EmployeeWorkRecord *> &candidates, int &rotation, int dateIndex,
                         int shiftSlot, PickMode mode);
    // Whether the employee may take one more place of the shift slot; sets over above the whole-number share.
    bool isBelowAverage(const EmployeeWorkRecord *employee, int shiftSlot, bool &over, bool secondRound) const;

    // ---- check and repair ----
    // Check (at most 10 messages) or repair the cycle; a repair whose rows cannot be
    // stored ends its messages with "Save schedule failed when repair it!". When what
    // the check needs cannot be read, the one message is "The plan could not be read: %1"
    // with the store's reason: a cycle that could not be read is never reported correct.
    CheckMessages checkSchedule(const ViewState &view, bool repair);
    // The check as a result: Done with the problems found (none: the cycle is correct),
    // or Failed with the read failure as its message.
    RepairResult checkCycle(const ViewState &view);
    // Mends the cycle: the rows that break a rule lose the employees at fault, in one store.
    // Nothing is shown; the caller warns with the result's message. A read that fails
    // ends it with Failed and nothing stored.
    RepairResult repairSchedule(const ViewState &view);

    // ---- manual cell assignment ----
    // Validates (save false) or stores (save true) the new "\n"-joined value of a table cell
    // (of view.rows and cycleDates); storedValue is the cell's current Qt::UserRole text,
    // view.type the kind of its row. Problems go to showCellTip.
    bool updateCellSchedule(const ViewState &view, int row, int column, const QString &value, bool save,
                            const QString &storedValue);

    // ---- clearing and copying ----
    RangeResult clearSchedule(const ViewState &view, const QDate &from, const QDate &to); // from..to for the scope
    static bool copyRangesOverlap(const QDate &from, const QDate &to, int days);          // the two ranges share a day
    // Copies from..from+days-1 onto to..to+days-1 for the scope in one transaction. Overlap: nothing.
    // confirmEmptySource is asked when the source has no row; false ends with Declined.
    RangeResult copySchedule(const ViewState &view, const QDate &from, const QDate &to, int days, bool previousCycle,
                             const std::function<bool()> &confirmEmptySource = {});

private:
    struct ShiftSlot
    {
        QString name;
        int demand = 0;
        int assigned = 0;
        int num = 0;
        float ave = 0.0f; // as read back from its six-digit text
        bool hasAve = false;
        int intShare = 0;
        int over = 0;
    };
    // The parsed form of each daystaffnum text met, so that generation and check
    // do not parse XML once per date.
    const DayStaffNum &needPattern(const QString &dayStaffNum);
    int neededOn(const QString &dayStaffNum, const QDate &date);
    void buildVacationIndex();
    bool onVacation(const QVector<QPair<qint64, qint64>> &days, const QDate &date) const;
    QVector<bool> holidayFlags(const QVector<QDate> &dates) const; // isHoliday of each date
    // A schedule row's place: its date text, group and shift.
    struct RowKey
    {
        QString date;
        QString group;
        QString shift;

        bool operator==(const RowKey &other) const
        {
            return date == other.date && group == other.group && shift == other.shift;
        }
        friend size_t qHash(const RowKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.date, key.group, key.shift);
        }
    };
    struct GenerationCell;
    struct GroupRun;
    void prepareRun(const QVector<QDate> &dates, const InfoList &existing);
    void endRun();
    // The generation of each run of one group's permanent schedules in the scope.
    void generateScope(const ViewState &view, const QVector<QDate> &dates, const InfoList &existing,
                       QVector<ScheduleRowText> &result);
    void keepRowsNotProduced(const ViewState &view, const QVector<QDate> &dates, const InfoList &existing,
                             QVector<ScheduleRowText> &result) const;
    // The passes of generateGroupSchedule.
    void makeShiftSlots(GroupRun &run);
    void makeWorkRecords(GroupRun &run, const InfoList &staffs) const;
    void drawEmployeeOrder(GroupRun &run);
    void countDemandAndKeptStaff(GroupRun &run);
    void setAverages(GroupRun &run);
    void findEarlierRows(GroupRun &run, const QVector<ScheduleRowText> &result);
    GenerationCell &cellAt(GroupRun &run, int d, int p, const QVector<ScheduleRowText> &result) const;
    void runPass(GroupRun &run, GenerationPass pass, const QVector<ScheduleRowText> &result);
    void fillPassCell(GroupRun &run, GenerationPass pass, int d, int p, QVector<EmployeeWorkRecord *> &candidates,
                      const QVector<ScheduleRowText> &result);
    void storeCells(GroupRun &run, QVector<ScheduleRowText> &result) const;
    void writeCounters();
    // The check and repair in passes: the cycle's dates, holidays and employees first, then
    // each permanent schedule of the scope over the cycle, each of its cells by the rules
    // (a holiday needs nobody; every employee exists, is not on vacation and works one shift
    // a day; the need is met). A pass answers true when the check has found enough to stop.
    struct CheckWalk;
    struct CheckCell;
    CheckMessages walkSchedule(const ViewState &view, bool repair, bool *stored, QString *readFailure);
    void startWalk(CheckWalk &walk) const;
    // The group's rows of the cycle, by date and shift (the first of each).
    bool loadCycleRows(const QString &group, InfoList &rows, QHash<std::pair<QString, QString>, int> &index);
    bool walkScheduleDates(CheckWalk &walk, const InfoMap &schedule, const InfoList &rows,
                           const QHash<std::pair<QString, QString>, int> &rowIndex);
    bool checkHolidayCell(CheckWalk &walk, CheckCell &cell) const;
    bool checkCellEmployees(CheckWalk &walk, CheckCell &cell) const;
    bool checkCellNeed(CheckWalk &walk, CheckCell &cell, int need) const;
    // The text a command ends with when the store could not read what it needs.
    QString readFailureText() const;
    void cellTip(int row, int column, const QString &text) const;
    void tipOnNeed(int row, int column, const QDate &date, const InfoMap &schedule, int staffCount);
    bool validateEmployeeCell(const ViewState &view, int row, int column, const QString &group, const QString &id,
                              const QDate &date, const QStringList &newList);
    bool saveEmployeeCell(const ViewState &view, int row, int column, const QString &group, const QString &id,
                          const QDate &date, const QStringList &newList);
    bool validateShiftCell(const ViewState &view, int row, int column, const QString &group, const QString &shift,
                           const QDate &date, const QStringList &oldList, const QStringList &newList);
    bool saveShiftCell(const ViewState &view, int row, int column, const QString &group, const QString &shift,
                       const QDate &date, const QStringList &oldList, const QStringList &newList);
    bool saveCustomerShiftCell(const ViewState &view, int row, int column, const QString &shift, const QDate &date,
                               const QStringList &oldList, const QStringList &newList);
    // The stored rows a cell of the date and shift stands for.
    static RecordFilter cellRows(const ViewState &view, const QDate &date, const QString &group, const QString &shift);

    ScheduleDatabase &m_store;
    CellTipCallback m_showCellTip;

    CycleDates m_cycleDates;
    InfoList m_holidays;
    InfoList m_vacations;
    InfoMap m_scheduleCounters;
    QVector<int> m_employeeOrder;

    // generation context of the group being generated
    std::vector<ShiftSlot> m_slots;
    QHash<QString, QVector<QPair<qint64, qint64>>> m_vacationIndex;
    QHash<QString, InfoList> m_staffByGroup;
    QHash<QString, InfoList> m_locksByDate;
    QString m_runReadFailure; // a read of the run that failed, with the store's reason
    bool m_inRun = false;
    bool m_inRunFresh = false; // the run started with an empty result
    QSet<QString> m_groupsGenerated;
    QHash<RowKey, int> m_existingIndex;
    QVector<bool> m_holidayOnDate;
    QVector<QString> m_dateTexts;
    QHash<QString, std::shared_ptr<DayStaffNum>> m_patterns;
};
