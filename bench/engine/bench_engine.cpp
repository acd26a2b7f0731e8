// Generation and storing of one year for plans of 100, 1,000 and 10,000 employees
// (the same mix of groups and shifts per employee), each beside a bare prepared
// insert of the same rows through the SQLite C API; and the check of one cycle.

#include "bench/benchsupport.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"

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

namespace {
// 100 employees make 5 groups and 10,000 make 500, so the work in one group stays equal while the
// plan grows.
constexpr int kPerGroup = 20; // employees per group; the groups grow with the plan
constexpr int kShifts = 4;
constexpr int kDays = 365;
const QDate kFirst(2025, 1, 6); // a Monday

// Created in main and held globally, so the folder stays until static objects are destroyed, after
// the benchmarks and the closing of the store.
std::unique_ptr<QTemporaryDir> g_home;
int g_planSize = 0; // employees of the plan now open
// Carries the rows of the last generation to the bare insert and tells the cycle check that a
// schedule exists. buildPlan empties it when it opens another size, so rows are never taken for
// those of a different plan.
InfoList g_generatedRows;
// Both times are the mean for one whole year in milliseconds. Zero stands for a benchmark that has
// not run, and the printing in main tests for it before dividing.
struct Figures
{
    double generateMs = 0;
    double bareMs = 0;
    qsizetype rows = 0;
};
// The map is ordered by its key, so the table in main lists 100, 1,000 and 10,000 although the
// sizes run in another order.
std::map<int, Figures> g_figures; // per employee count
double g_checkWorstMs = 0;
int g_checkRuns = 0;

// Gives 365 consecutive days, from 6 January 2025 to 5 January 2026.
QVector<QDate> year()
{
    QVector<QDate> dates;
    for (int i = 0; i < kDays; ++i)
        dates.append(kFirst.addDays(i));
    return dates;
}

// Opens and fills the plan of the given size. When that size is already open it returns at once
// and leaves schedule and g_generatedRows alone, which is how a bare insert finds the rows of the
// generation before it.
bool buildPlan(int employees)
{
    if (g_planSize == employees)
        return true;
    const int kGroups = employees / kPerGroup;
    ScheduleDatabase &db = getDatabase();
    QString path = g_home->path() + QStringLiteral("/plan-%1.db").arg(employees);
    if (!db.openDatabase(path))
        return false;
    g_planSize = employees;
    InfoList groups, staffs, shifts, schedules, holidays, vacations, locks;
    for (int s = 0; s < kShifts; ++s) {
        InfoMap shift;
        shift.setValue(QStringLiteral("name"), QStringLiteral("shift%1").arg(s));
        shift.setValue(QStringLiteral("abbreviation"), QStringLiteral("S%1").arg(s));
        // The shifts follow each other without a gap or overlap: 06:00 to 10:00, 10:00 to 14:00,
        // 14:00 to 18:00 and 18:00 to 22:00.
        shift.setValue(QStringLiteral("starttm"), QStringLiteral("%1:00").arg(6 + 4 * s, 2, 10, QLatin1Char('0')));
        shift.setValue(QStringLiteral("endtm"), QStringLiteral("%1:00").arg(10 + 4 * s, 2, 10, QLatin1Char('0')));
        shifts.append(shift);
    }
    for (int g = 0; g < kGroups; ++g) {
        const QString name = QStringLiteral("group%1").arg(g, 2, 10, QLatin1Char('0'));
        InfoMap group;
        group.setValue(QStringLiteral("name"), name);
        groups.append(group);
        for (int e = 0; e < kPerGroup; ++e) {
            InfoMap staff;
            // Group and employee are both counted from 0, so e7-3 belongs to group07.
            const QString id = QStringLiteral("e%1-%2").arg(g).arg(e);
            staff.setValue(QStringLiteral("id"), id);
            staff.setValue(QStringLiteral("groupname"), name);
            staffs.append(staff);
            // Employees 3 and 13 of each group get a vacation of 14 days. The start is spread by
            // group: g = 2 and e = 13 gives day 27, and g = 50 with e = 3 gives 353 % 300 = 53. It
            // is at most day 299, so each vacation ends within the generated year.
            if (e % 10 == 3) {
                InfoMap v;
                v.setValue(QStringLiteral("staffids"), id);
                v.setValue(QStringLiteral("date"),
                           kFirst.addDays((g * 7 + e) % 300).toString(QStringLiteral("yyyy-MM-dd")));
                v.setValue(QStringLiteral("days"), QStringLiteral("14"));
                v.setValue(QStringLiteral("valid"), QStringLiteral("1"));
                vacations.append(v);
            }
            // One employee in each group gets a lock, dated three days later from group to group:
            // group 5 has it 15 days after kFirst.
            if (e == 5) {
                InfoMap l;
                l.setValue(QStringLiteral("staffids"), id);
                l.setValue(QStringLiteral("date"), kFirst.addDays(g * 3).toString(QStringLiteral("yyyy-MM-dd")));
                l.setValue(QStringLiteral("valid"), QStringLiteral("1"));
                locks.append(l);
            }
        }
        for (int s = 0; s < kShifts; ++s) {
            // The seven counts run through 1, 2 and 3, shifted by group and shift. Group 0 with
            // shift 0 gets 1;2;3;1;2;3;1, and shift 1 of that group starts with 2.
            QStringList counts;
            for (int w = 0; w < 7; ++w)
                counts.append(QString::number((g + s + w) % 3 + 1));
            InfoMap p;
            p.setValue(QStringLiteral("groupname"), name);
            p.setValue(QStringLiteral("shiftname"), QStringLiteral("shift%1").arg(s));
            p.setValue(QStringLiteral("daystaffnum"), counts.join(QLatin1Char(';')));
            schedules.append(p);
        }
    }
    // The dates lie in 2020, before the generated year, and carry repeat = 1.
    for (const char *date : {"2020-01-01", "2020-05-01", "2020-12-25"}) {
        InfoMap h;
        h.setValue(QStringLiteral("name"), QString::fromLatin1(date));
        h.setValue(QStringLiteral("date"), QString::fromLatin1(date));
        h.setValue(QStringLiteral("days"), QStringLiteral("1"));
        h.setValue(QStringLiteral("repeat"), QStringLiteral("1"));
        h.setValue(QStringLiteral("valid"), QStringLiteral("1"));
        holidays.append(h);
    }
    QSqlQuery(db.db).exec(QStringLiteral("DELETE FROM t_schedule"));
    // The rows kept so far belong to the plan that was open before.
    g_generatedRows.clear();
    // The first save that fails ends the chain, and the caller then skips its benchmark.
    return db.saveGroupInfo(groups) && db.saveStaffInfo(staffs) && db.saveShiftInfo(shifts)
           && db.savePermanentSchedule(schedules) && db.saveHolidayInfo(holidays) && db.saveVacationInfo(vacations)
           && db.saveLockEmployee(locks);
}

void clearSchedule()
{
    QSqlQuery(getDatabase().db).exec(QStringLiteral("DELETE FROM t_schedule"));
}

// Measures generation and storing together and leaves behind what later benchmarks need: the open
// plan, its stored schedule and g_generatedRows.
void BM_GenerateAndStoreYear(benchmark::State &state)
{
    const int employees = int(state.range(0));
    if (!buildPlan(employees)) {
        state.SkipWithError("could not build the plan");
        return;
    }
    const QVector<QDate> dates = year();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        // Emptying the table and making the engine are kept out of the library's time; the timer
        // below starts after them as well.
        state.PauseTiming();
        clearSchedule();
        ScheduleEngine::resetRandom();
        ScheduleEngine engine(getDatabase());
        state.ResumeTiming();
        // The library's time goes to its console report. This second timer gives main a mean it
        // can read from g_figures.
        QElapsedTimer timer;
        timer.start();
        const bool ok = engine.autoCreateSchedule(ViewState(), dates, true).ok();
        // Nanoseconds to milliseconds: 2,500,000 ns count as 2.5.
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        if (!ok) {
            state.SkipWithError("generation failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    // The table was emptied before each generation, so what is read back here, after the timing,
    // is the schedule of the last iteration alone.
    g_generatedRows.clear();
    getDatabase().getScheduleInfo(g_generatedRows, RecordFilter::dateRange(dates.first(), dates.last()));
    Figures &figures = g_figures[employees];
    figures.generateMs = runs > 0 ? total / runs : 0;
    figures.rows = g_generatedRows.size();
    state.counters["rows"] = double(g_generatedRows.size());
}

void BM_BareSqliteInsert(benchmark::State &state)
{
    const int employees = int(state.range(0));
    // Run alone, or after another size, this ends here: buildPlan has then opened a new plan and
    // emptied the rows.
    if (!buildPlan(employees) || g_generatedRows.isEmpty()) {
        state.SkipWithError("run the generation of the same size first");
        return;
    }
    const QByteArray path = QFile::encodeName(g_home->path() + QStringLiteral("/bare.db"));
    sqlite3 *handle = nullptr;
    sqlite3_open(path.constData(), &handle);
    // The same table as the store's, made by SQLite alone.
    const QByteArray create = RecordTables::table(RecordKind::Schedule).createStatement().toUtf8();
    // All sizes share bare.db, so the table of the previous size has to go first.
    sqlite3_exec(handle, "DROP TABLE IF EXISTS t_schedule", nullptr, nullptr, nullptr);
    sqlite3_exec(handle, create.constData(), nullptr, nullptr, nullptr);
    // Holds the four texts as UTF-8, converted before the timed loop so that the baseline pays
    // only for SQLite's work.
    struct Row
    {
        QByteArray date, group, shift, staffs;
    };
    std::vector<Row> rows;
    // std::as_const keeps the loop from detaching the shared Qt list, which would copy it.
    for (const InfoMap &r : std::as_const(g_generatedRows))
        rows.push_back({r.getValue(QStringLiteral("date")).toUtf8(), r.getValue(QStringLiteral("groupname")).toUtf8(),
                        r.getValue(QStringLiteral("shiftname")).toUtf8(),
                        r.getValue(QStringLiteral("staffs")).toUtf8()});
    double total = 0;
    int runs = 0;
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        // The table is emptied outside the timing, as on the store's side, so both measure writing
        // into an empty table.
        sqlite3_exec(handle, "DELETE FROM t_schedule", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        // Preparing, the transaction and finalizing all lie within the timed part, so the baseline
        // is the full cost of one bulk insert.
        sqlite3_stmt *stmt = nullptr;
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(handle, "INSERT INTO t_schedule (date,groupname,shiftname,staffs) VALUES (?,?,?,?)", -1,
                           &stmt, nullptr);
        for (const Row &r : rows) {
            // The pointers stay valid without a copy because rows is left unchanged until the
            // statement is finalized.
            sqlite3_bind_text(stmt, 1, r.date.constData(), int(r.date.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 2, r.group.constData(), int(r.group.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 3, r.shift.constData(), int(r.shift.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 4, r.staffs.constData(), int(r.staffs.size()), SQLITE_STATIC);
            // The loop stops at the first failing row, so after it failed tells whether any row
            // went wrong. There is at least one row, since an empty list was turned away above.
            failed = sqlite3_step(stmt) != SQLITE_DONE;
            sqlite3_reset(stmt);
            if (failed)
                break;
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        total += double(timer.nsecsElapsed()) / 1e6;
        ++runs;
        // Timing may not be paused once a run has failed, so the loop ends here.
        if (failed) {
            state.SkipWithError("bare insert failed");
            break;
        }
    }
    g_figures[employees].bareMs = runs > 0 ? total / runs : 0;
    sqlite3_close(handle);
    state.counters["rows"] = double(rows.size());
}

// Checks a schedule it does not make itself: the generation for 1,000 employees must have run,
// with its plan still open. Otherwise buildPlan opens a new plan and the empty row list ends the
// benchmark.
void BM_CheckCycle(benchmark::State &state)
{
    if (!buildPlan(1000) || g_generatedRows.isEmpty()) {
        state.SkipWithError("run the generation of 1,000 employees first");
        return;
    }
    ScheduleEngine engine(getDatabase());
    QVector<QDate> cycle;
    // Offsets 14 to 20 give the third week of the year, Monday 20 to Sunday 26 January 2025.
    for (int i = 0; i < 7; ++i)
        cycle.append(kFirst.addDays(14 + i));
    engine.setCycleDates(cycle);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const CheckMessages messages = engine.checkSchedule(ViewState(), false);
        benchmark::DoNotOptimize(messages);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // The goal is set for the slowest single check, which the library's average would hide, so
        // each check is timed on its own.
        g_checkWorstMs = std::max(g_checkWorstMs, ms);
        ++g_checkRuns;
    }
}

// Each size's generation runs before its bare insert, which writes the rows generated.
BENCHMARK(BM_GenerateAndStoreYear)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSqliteInsert)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);
// The size 10,000 comes before 1,000 so that the plan of 1,000 is the last one opened and
// BM_CheckCycle finds its rows. A changed order would make that check skip.
BENCHMARK(BM_GenerateAndStoreYear)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareSqliteInsert)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GenerateAndStoreYear)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSqliteInsert)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
// With a fixed iteration count the library does not first try out smaller counts, so g_checkRuns
// is normally 10.
BENCHMARK(BM_CheckCycle)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The X letters are replaced by random characters, so two runs at the same time get separate
    // folders.
    g_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelvarro-bench-XXXXXX"));
    // Runs before the first benchmark opens a plan or asks for a user folder.
    Bench::useProfile(g_home->path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nA year (%d days) generated and stored, %d employees a group, %d shifts each:\n", kDays, kPerGroup,
                kShifts);
    std::printf("%10s %10s %14s %14s %10s\n", "employees", "rows", "us/row store", "us/row bare", "ratio");
    for (const auto &[employees, f] : g_figures) {
        // A factor of 1000 turns milliseconds into microseconds: 73 ms for 7,300 rows are 10 us a
        // row.
        const double perRow = f.rows > 0 ? 1000.0 * f.generateMs / double(f.rows) : 0.0;
        const double barePerRow = f.rows > 0 ? 1000.0 * f.bareMs / double(f.rows) : 0.0;
        // The width of qsizetype depends on the platform, so it is cast to match %lld.
        std::printf("%10d %10lld %14.2f %14.2f %9.2fx\n", employees, static_cast<long long>(f.rows), perRow, barePerRow,
                    barePerRow > 0 ? perRow / barePerRow : 0.0);
    }
    // Milliseconds serve here as well as microseconds, since the unit cancels out when two of
    // these are divided.
    const auto perRow = [](const Figures &f) { return f.rows > 0 ? f.generateMs / double(f.rows) : 0.0; };
    // count is asked first because operator[] would insert an empty entry for a size that was not
    // run. A result near 1 means that the cost grows in step with the number of rows.
    if (g_figures.count(100) && g_figures.count(10000) && perRow(g_figures[100]) > 0)
        std::printf("cost per row, 10,000 against 100 employees: %.2fx (goal within 1.5x)\n",
                    perRow(g_figures[10000]) / perRow(g_figures[100]));
    // A missing run gives 0 here, which printRatio reports as no figure.
    Bench::printRatio(
        "generation and store of a year, 1,000 employees / bare insert of the same rows",
        g_figures.count(1000) && g_figures[1000].bareMs > 0 ? g_figures[1000].generateMs / g_figures[1000].bareMs : 0.0,
        1.5);
    std::printf("check of one 7-day cycle (1,000 employees): worst of %d runs %.2f ms (goal under 100 ms)\n",
                g_checkRuns, g_checkWorstMs);
    // Closes the plan before g_home removes its folder at exit.
    getDatabase().close();
    return 0;
}
