// The gathering of the reports' data for a plan of 1,000 employees (50 groups
// of 20, 4 shifts, a year of schedule rows), each kind beside a bare prepared
// SELECT of the same rows (and the same employees) through the SQLite C API.

#include "bench/benchsupport.h"
#include "datastore/recordfilter.h"
#include "datastore/recordkeys.h"
#include "datastore/recordtables.h"
#include "datastore/scheduledatabase.h"
#include "reports/reportdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// 50 groups with 4 shifts on 365 days give 73,000 schedule rows, one for each group, shift and
// day.
constexpr int kGroups = 50;
constexpr int kPerGroup = 20;
constexpr int kShifts = 4;
constexpr int kDays = 365;
const QDate kFirst(2025, 1, 6); // a Monday

// Filled in main before the plan is built; the folder is removed when static objects are
// destroyed.
std::unique_ptr<QTemporaryDir> g_home;
// Kept for BM_BareSelect, which opens the same file through a connection of its own.
QString g_path;
// Each time is the mean of one run in milliseconds, and rows counts the schedule rows of one
// gathering. Every benchmark fills its own fields, so an entry may be partly zero when a filter is
// used.
struct Figures
{
    double gatherMs = 0;
    double bareMs = 0;
    double loadMs = 0;
    qsizetype rows = 0;
};
std::map<int, Figures> g_figures; // per kind

// The position in the list is the numeric value of the kind. There are twelve names and the index
// is not checked, so kind must lie between 0 and 11, and a new kind needs its name at the matching
// place.
const char *kindName(int kind)
{
    static const char *const names[] = {"weekly",         "single weekly",   "assignment weekly", "monthly",
                                        "single monthly", "calendar",        "single calendar",   "by date",
                                        "timesheet",      "assignment list", "work hours",        "single work hours"};
    return names[kind];
}

// The kinds whose gathering reads the employees besides the rows.
bool needsStaff(ReportKind kind)
{
    // BM_BareSelect and BM_StoreLoad both follow this choice. When gathering starts or stops
    // reading employees for a kind, it must change too, or the ratio compares unequal work.
    return kind != ScheduleAssignmentWeekly && !ReportData::isCalendarKind(kind) && kind != EmployeeTimesheet
           && kind != ScheduleAssignment;
}

// Writes the schedule rows directly and runs no generation, so their number and content are the
// same in every run of the program.
bool buildPlan()
{
    ScheduleDatabase &db = getDatabase();
    g_path = g_home->path() + QStringLiteral("/plan.db");
    if (!db.openDatabase(g_path))
        return false;
    InfoList groups, staffs, shifts, schedules;
    for (int s = 0; s < kShifts; ++s) {
        InfoMap shift;
        shift.setValue(QStringLiteral("name"), QStringLiteral("shift%1").arg(s));
        shift.setValue(QStringLiteral("abbreviation"), QStringLiteral("S%1").arg(s));
        shift.setValue(QStringLiteral("starttm"), QStringLiteral("%1:00").arg(6 * s, 2, 10, QLatin1Char('0')));
        // Shifts last eight hours and start every six, so neighbours overlap by two. The last one
        // runs past midnight: 18 + 8 = 26, and 26 % 24 gives an end of 02:00.
        shift.setValue(QStringLiteral("endtm"), QStringLiteral("%1:00").arg((6 * s + 8) % 24, 2, 10, QLatin1Char('0')));
        shifts.append(shift);
    }
    InfoList rows;
    for (int g = 0; g < kGroups; ++g) {
        const QString name = QStringLiteral("group%1").arg(g, 2, 10, QLatin1Char('0'));
        InfoMap group;
        group.setValue(QStringLiteral("name"), name);
        groups.append(group);
        for (int e = 0; e < kPerGroup; ++e) {
            InfoMap staff;
            staff.setValue(QStringLiteral("id"), QStringLiteral("e%1-%2").arg(g).arg(e));
            staff.setValue(QStringLiteral("groupname"), name);
            staffs.append(staff);
        }
        for (int s = 0; s < kShifts; ++s) {
            InfoMap p;
            p.setValue(QStringLiteral("groupname"), name);
            p.setValue(QStringLiteral("shiftname"), QStringLiteral("shift%1").arg(s));
            p.setValue(QStringLiteral("daystaffnum"), QStringLiteral("2;2;2;2;2;1;1"));
            schedules.append(p);
        }
        for (int d = 0; d < kDays; ++d) {
            for (int s = 0; s < kShifts; ++s) {
                QStringList ids;
                // A row names one to three employees of its group. For g = 7, d = 1 and s = 1
                // there are 1 + 2 % 3 = 3, starting at 3 + 5 = 8: e7-8;e7-9;e7-10. The numbers
                // follow each other modulo 20, so nobody appears twice in a row.
                for (int k = 0; k < 1 + (d + s) % 3; ++k)
                    ids.append(QStringLiteral("e%1-%2").arg(g).arg((d * 3 + s * 5 + k) % kPerGroup));
                InfoMap row;
                row.setValue(QStringLiteral("infotype"), QStringLiteral("schedule"));
                // BM_BareSelect writes its bounds in this same format, which its comparison of
                // dates as texts relies on.
                row.setValue(QStringLiteral("date"), kFirst.addDays(d).toString(Keys::DateFormat));
                row.setValue(QStringLiteral("groupname"), name);
                row.setValue(QStringLiteral("shiftname"), QStringLiteral("shift%1").arg(s));
                row.setValue(QStringLiteral("staffs"), ids.join(QLatin1Char(';')));
                rows.append(row);
            }
        }
    }
    // The table is emptied first so that the 73,000 rows are all it holds.
    QSqlQuery(db.db).exec(QStringLiteral("DELETE FROM t_schedule"));
    return db.saveGroupInfo(groups) && db.saveStaffInfo(staffs) && db.saveShiftInfo(shifts)
           && db.savePermanentSchedule(schedules) && db.insertScheduleInfo(rows);
}

// Builds the same request for all three benchmarks, so that they cover the same span and person.
// The end date is the last of the 365 days, 5 January 2026.
ReportData::Request request(int kind)
{
    ReportData::Request r;
    r.kind = ReportKind(kind);
    r.from = kFirst;
    r.to = kFirst.addDays(kDays - 1);
    r.groupIndex = 0;
    // An employee that buildPlan creates: number 3 of group07, both counted from 0.
    r.person = QStringLiteral("e7-3");
    return r;
}

// Times ReportData::gather for one kind and keeps its mean and row count for the table in main.
void BM_Gather(benchmark::State &state)
{
    const int kind = int(state.range(0));
    double total = 0;
    int runs = 0;
    qsizetype rows = 0;
    // One untimed run first, as in every benchmark here, so none is measured on a cold page cache.
    benchmark::DoNotOptimize(ReportData::gather(request(kind), getDatabase()));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const ReportData::Gathering gathering = ReportData::gather(request(kind), getDatabase());
        // Stopped before the rows are counted, so the counting does not enter the mean; the
        // library's own time does include it.
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        if (!gathering.ok) {
            state.SkipWithError("gathering failed");
            break;
        }
        // Set back in each iteration, so the figure is the rows of one gathering and not the sum
        // of all.
        rows = 0;
        for (const ReportData::Section &section : gathering.sections)
            rows += section.rows.size();
        benchmark::DoNotOptimize(gathering);
    }
    g_figures[kind].gatherMs = runs > 0 ? total / runs : 0;
    g_figures[kind].rows = rows;
    state.counters["rows"] = double(rows);
    state.SetLabel(kindName(kind));
}

// The same rows and employees read with prepared statements and copied out as
// texts: what any gathering has to pay at the least.
void BM_BareSelect(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const ReportData::Request r = request(kind);
    // Period and groups come from ReportData's own functions, so the SELECTs cover the span and
    // groups it names for this kind without repeating its rules here.
    const ReportData::Period period = ReportData::reportPeriod(r.kind, r.from, r.to);
    const QStringList groups = ReportData::reportGroups(r.kind, r.groupIndex, r.groupText, r.person,
                                                        getDatabase().staffs, getDatabase().groups);
    const bool person = ReportData::isPersonKind(r.kind);
    const bool staffNeeded = needsStaff(r.kind);
    sqlite3 *handle = nullptr;
    // A second connection, read-only, beside the one the store holds on the same file.
    if (sqlite3_open_v2(QFile::encodeName(g_path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the plan");
        return;
    }
    // These strings are bound without a copy, so they must outlive every call of select below.
    const std::string first = period.first.toString(Keys::DateFormat).toStdString();
    const std::string last = period.last.toString(Keys::DateFormat).toStdString();
    const std::string id = r.person.toStdString();
    double total = 0;
    int runs = 0;
    qsizetype count = 0;
    // One full read of everything the kind needs, used both for the untimed first run and for the
    // timed ones. Preparing and finalizing lie inside, so each run pays for them.
    const auto select = [&]() {
        sqlite3_stmt *rowsQuery = nullptr;
        sqlite3_stmt *staffQuery = nullptr;
        sqlite3_prepare_v2(handle,
                           "SELECT date, groupname, shiftname, staffs FROM t_schedule "
                           "WHERE date >= ? AND date <= ? AND groupname = ?",
                           -1, &rowsQuery, nullptr);
        // With a person the statement has a second parameter, the id, which is bound only in that
        // case.
        sqlite3_prepare_v2(handle,
                           person ? "SELECT * FROM t_staffinfo WHERE groupname = ? AND id = ?"
                                  : "SELECT * FROM t_staffinfo WHERE groupname = ?",
                           -1, &staffQuery, nullptr);
        // Takes a copy of each column, because the pointer from sqlite3_column_text is valid only
        // until the next step or reset.
        std::vector<std::string> texts;
        count = 0;
        for (const QString &group : groups) {
            const std::string name = group.toStdString();
            if (staffNeeded) {
                // name lives for one turn of the loop. That is enough, since both statements are
                // reset and bound anew before they are stepped again, and after the last turn they
                // are only finalized.
                sqlite3_bind_text(staffQuery, 1, name.data(), int(name.size()), SQLITE_STATIC);
                if (person)
                    sqlite3_bind_text(staffQuery, 2, id.data(), int(id.size()), SQLITE_STATIC);
                while (sqlite3_step(staffQuery) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(staffQuery); ++c)
                        texts.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(staffQuery, c)));
                }
                // Without the reset, the binding for the next group would be refused.
                sqlite3_reset(staffQuery);
            }
            sqlite3_bind_text(rowsQuery, 1, first.data(), int(first.size()), SQLITE_STATIC);
            sqlite3_bind_text(rowsQuery, 2, last.data(), int(last.size()), SQLITE_STATIC);
            sqlite3_bind_text(rowsQuery, 3, name.data(), int(name.size()), SQLITE_STATIC);
            while (sqlite3_step(rowsQuery) == SQLITE_ROW) {
                // Four is the number of columns named in the SELECT on t_schedule.
                for (int c = 0; c < 4; ++c)
                    texts.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(rowsQuery, c)));
                // Only schedule rows are counted, like the section rows in BM_Gather, so the two
                // counters can be compared.
                ++count;
            }
            sqlite3_reset(rowsQuery);
            // For a single person only the first group is read; BM_StoreLoad stops at the same
            // point.
            if (person)
                break;
        }
        sqlite3_finalize(rowsQuery);
        sqlite3_finalize(staffQuery);
        // Tells the compiler that the texts are used, so that it cannot drop the copying.
        benchmark::DoNotOptimize(texts);
    };
    select();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        select();
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    sqlite3_close(handle);
    // Opening and closing the file lie outside this mean; the connection stays open for all
    // iterations.
    g_figures[kind].bareMs = runs > 0 ? total / runs : 0;
    state.counters["rows"] = double(count);
    state.SetLabel(kindName(kind));
}

// The same rows and employees through the store's loaders alone: what of the
// gathering is the records' cost and what its own work.
void BM_StoreLoad(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const ReportData::Request r = request(kind);
    const ReportData::Period period = ReportData::reportPeriod(r.kind, r.from, r.to);
    const QStringList groups = ReportData::reportGroups(r.kind, r.groupIndex, r.groupText, r.person,
                                                        getDatabase().staffs, getDatabase().groups);
    const bool person = ReportData::isPersonKind(r.kind);
    const bool staffNeeded = needsStaff(r.kind);
    double total = 0;
    int runs = 0;
    // Goes through the groups as the bare select does, but with the store's loaders, so the
    // difference between the two is the cost of building the store's records.
    const auto load = [&]() {
        for (const QString &group : groups) {
            InfoList staff;
            InfoList rows;
            if (staffNeeded)
                getDatabase().getStaffInfo(staff, person ? RecordFilter::byGroupAndId(group, r.person)
                                                         : RecordFilter::byGroup(group));
            // The filter takes the same two dates and group as the bare SELECT.
            getDatabase().getScheduleInfo(rows, RecordFilter::dateRangeInGroup(period.first, period.last, group));
            benchmark::DoNotOptimize(rows);
            if (person)
                break;
        }
    };
    load();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        load();
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
    }
    // With 12 ms for gathering and 9 ms here, about 3 ms would be the gathering's own work.
    g_figures[kind].loadMs = runs > 0 ? total / runs : 0;
    state.SetLabel(kindName(kind));
}

// Adds one argument for each kind, from 0 to KindCount - 1, so a new kind is measured without a
// change here; only kindName has to know it.
void kinds(benchmark::internal::Benchmark *b)
{
    for (int kind = 0; kind < ReportData::KindCount; ++kind)
        b->Arg(kind);
}

// The kinds share one plan that no benchmark here changes, so the order of these three does not
// matter. Five fixed iterations for each give means of equal weight.
BENCHMARK(BM_Gather)->Apply(kinds)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSelect)->Apply(kinds)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StoreLoad)->Apply(kinds)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelvarro-bench-XXXXXX"));
    Bench::useProfile(g_home->path());
    // The plan is built once for all benchmarks. They do not check for it themselves, so a failure
    // ends the program with exit code 1 before any of them starts.
    if (!buildPlan()) {
        std::fprintf(stderr, "could not build the plan\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The counts come from the constants that built the plan, so this heading follows a change to
    // them.
    std::printf("\nReport data of %d employees (%d groups, %d shifts, %d days of rows), every group:\n",
                kGroups * kPerGroup, kGroups, kShifts, kDays);
    std::printf("%-18s %8s %12s %12s %8s %14s\n", "kind", "rows", "gather ms", "bare ms", "ratio", "store load ms");
    double worst = 0;
    for (const auto &[kind, f] : g_figures) {
        // Without a bare figure the ratio is 0, which cannot raise the worst value. A worst of
        // 0.00 therefore means that no kind had both figures.
        const double ratio = f.bareMs > 0 ? f.gatherMs / f.bareMs : 0.0;
        worst = std::max(worst, ratio);
        // The longest names, such as "assignment weekly", have 17 characters, so a column of 18
        // keeps the table aligned.
        std::printf("%-18s %8lld %12.2f %12.2f %7.2fx %14.2f\n", kindName(kind), static_cast<long long>(f.rows),
                    f.gatherMs, f.bareMs, ratio, f.loadMs);
    }
    std::printf("worst gathering / bare select: %.2fx (goal within 2x)\n", worst);
    // The store lets go of plan.db before g_home removes the folder at exit.
    getDatabase().close();
    return 0;
}
