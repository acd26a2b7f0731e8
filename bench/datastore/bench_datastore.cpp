// Storing a large employee table through the store, beside the same rows
// written with a bare prepared statement of the SQLite C API. The figure that
// matters is the ratio of the two, printed at the end.
#include "bench/benchsupport.h"
#include "datastore/scheduledatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int employeeCount = 10000;

// The folder is made on the first call and removed when the static object is destroyed at exit, so
// the benchmarks here share its files.
QTemporaryDir *workDir()
{
    static QTemporaryDir dir;
    return &dir;
}

InfoList makeEmployees()
{
    // The fourth name is empty, so employees 3, 7, 11 and so on are stored without a group.
    static const char *const groups[] = {"Front Desk", "Kitchen", "Maintenance", ""};
    InfoList list;
    list.reserve(employeeCount);
    for (int i = 0; i < employeeCount; ++i) {
        InfoMap staff;
        staff.setValue(QStringLiteral("infotype"), QStringLiteral("staff"));
        // Padding to five digits gives each employee an id of equal length: i = 42 becomes E00042.
        staff.setValue(QStringLiteral("id"), QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')));
        staff.setValue(QStringLiteral("fname"), QStringLiteral("First%1").arg(i));
        staff.setValue(QStringLiteral("lname"), QStringLiteral("Last%1").arg(i));
        staff.setValue(QStringLiteral("groupname"), QString::fromLatin1(groups[i % 4]));
        staff.setValue(QStringLiteral("phonenum"), QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
        // Employees 0, 7, 14 and so on get a note; the others carry a null string, so empty fields
        // are written too.
        staff.setValue(QStringLiteral("note"), i % 7 == 0 ? QStringLiteral("part time") : QString());
        list.append(staff);
    }
    return list;
}

// The list is built once, on the first call. Callers ask for it before their timed loop, so its
// making is not measured.
const InfoList &employees()
{
    static const InfoList list = makeEmployees();
    return list;
}

void BM_SaveStaffInfo(benchmark::State &state)
{
    QString path = workDir()->filePath(QStringLiteral("bench-store.db"));
    if (!getDatabase().openDatabase(path)) {
        state.SkipWithError("cannot open the plan");
        return;
    }
    const InfoList &list = employees();
    for (auto _ : state) {
        // Each iteration hands over the full list again, so one iteration is one save of the whole
        // table.
        if (!getDatabase().saveStaffInfo(list)) {
            state.SkipWithError("saveStaffInfo failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * list.size());
}

void BM_BareSqliteInsert(benchmark::State &state)
{
    Bench::bareStaffReplace(state, workDir()->filePath(QStringLiteral("bench-bare.db")), employees());
}

void BM_LoadAllStaffInfo(benchmark::State &state)
{
    QString path = workDir()->filePath(QStringLiteral("bench-store.db"));
    // The rows are saved here as well, so that this benchmark also works when a filter leaves
    // BM_SaveStaffInfo out.
    if (!getDatabase().openDatabase(path) || !getDatabase().saveStaffInfo(employees())) {
        state.SkipWithError("cannot prepare the plan");
        return;
    }
    for (auto _ : state) {
        // A new list in each iteration keeps the rows of one load from piling up on those of the
        // last.
        InfoList list;
        getDatabase().getAllStaffInfo(list);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * employeeCount);
}

// The library raises the iteration count until a run lasts about a second; the baseline gets the
// same minimum, so both averages rest on similar measuring time.
BENCHMARK(BM_SaveStaffInfo)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadAllStaffInfo)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Work in a private home so no real profile or plan is touched.
    Bench::useProfile(workDir()->path());
    QCoreApplication app(argc, argv);

    // Initialize takes the benchmark flags out of argc and argv, among them the filter that can
    // leave a benchmark without a time.
    benchmark::Initialize(&argc, argv);
    Bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double saver = reporter.time("BM_SaveStaffInfo");
    const double bare = reporter.time("BM_BareSqliteInsert");
    if (saver >= 0 && bare > 0)
        std::printf("\nsaveStaffInfo of %d employees: %.2f ms; bare SQLite prepared insert: %.2f ms\n", employeeCount,
                    saver, bare);
    // With 60 ms for the store and 45 ms for the bare insert the ratio is 1.33 and the goal is
    // met. The result is only printed; the exit code does not depend on it.
    Bench::printRatio("saveStaffInfo of 10,000 employees / bare prepared insert",
                      reporter.ratio("BM_SaveStaffInfo", "BM_BareSqliteInsert"), 1.5);
    // The store is closed before the static temporary folder is removed at exit.
    getDatabase().close();
    return 0;
}
