// Storing a large employee table through the store, beside the same rows
// written with a bare prepared statement of the SQLite C API. The figure that
// matters is the ratio of the two, printed at the end.
#include "datastore/scheduledatabase.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr int employeeCount = 10000;

QTemporaryDir *workDir()
{
    static QTemporaryDir dir;
    return &dir;
}

InfoList makeEmployees()
{
    static const char *const groups[] = {"Front Desk", "Kitchen", "Maintenance", ""};
    InfoList list;
    list.reserve(employeeCount);
    for (int i = 0; i < employeeCount; ++i) {
        InfoMap staff;
        staff.setValue(QStringLiteral("infotype"), QStringLiteral("staff"));
        staff.setValue(QStringLiteral("id"), QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')));
        staff.setValue(QStringLiteral("fname"), QStringLiteral("First%1").arg(i));
        staff.setValue(QStringLiteral("lname"), QStringLiteral("Last%1").arg(i));
        staff.setValue(QStringLiteral("groupname"), QString::fromLatin1(groups[i % 4]));
        staff.setValue(QStringLiteral("phonenum"), QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
        staff.setValue(QStringLiteral("note"), i % 7 == 0 ? QStringLiteral("part time") : QString());
        list.append(staff);
    }
    return list;
}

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
        if (!getDatabase().saveStaffInfo(list)) {
            state.SkipWithError("saveStaffInfo failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * list.size());
}

void BM_BareSqliteInsert(benchmark::State &state)
{
    const QByteArray path = workDir()->filePath(QStringLiteral("bench-bare.db")).toUtf8();
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the bare file");
        return;
    }
    // The same table as the store's, made by SQLite alone.
    const QByteArray create = RecordTables::table(RecordKind::Staff).createStatement().toUtf8();
    sqlite3_exec(db, "DROP TABLE IF EXISTS t_staffinfo", nullptr, nullptr, nullptr);
    sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr);

    // The same texts as the store gets, already in UTF-8 so the baseline does only the database work.
    struct Row
    {
        std::string fields[6];
    };
    std::vector<Row> rows;
    rows.reserve(size_t(employeeCount));
    const char *const keys[] = {"id", "fname", "lname", "groupname", "phonenum", "note"};
    for (const InfoMap &staff : employees()) {
        Row row;
        for (int i = 0; i < 6; ++i)
            row.fields[i] = staff.getValue(QString::fromLatin1(keys[i])).toStdString();
        rows.push_back(row);
    }

    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO t_staffinfo ([id],[fname],[lname],[groupname],[phonenum],[note]) "
                       "VALUES (?,?,?,?,?,?)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        // Like the saver: the whole table is replaced in one transaction.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "delete from t_staffinfo", nullptr, nullptr, nullptr);
        for (const Row &row : rows) {
            for (int i = 0; i < 6; ++i)
                sqlite3_bind_text(insert, i + 1, row.fields[i].data(), int(row.fields[i].size()), SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rows.size()));
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void BM_LoadAllStaffInfo(benchmark::State &state)
{
    QString path = workDir()->filePath(QStringLiteral("bench-store.db"));
    if (!getDatabase().openDatabase(path) || !getDatabase().saveStaffInfo(employees())) {
        state.SkipWithError("cannot prepare the plan");
        return;
    }
    for (auto _ : state) {
        InfoList list;
        getDatabase().getAllStaffInfo(list);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * employeeCount);
}

BENCHMARK(BM_SaveStaffInfo)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadAllStaffInfo)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> realTimes;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};
} // namespace

int main(int argc, char **argv)
{
    // Work in a private home so no real profile or plan is touched.
    qputenv("HOME", workDir()->path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("VornquillSoftware"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvarro"));
    QCoreApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto saver = reporter.realTimes.find("BM_SaveStaffInfo");
    const auto bare = reporter.realTimes.find("BM_BareSqliteInsert");
    if (saver != reporter.realTimes.end() && bare != reporter.realTimes.end() && bare->second > 0) {
        const double ratio = saver->second / bare->second;
        std::printf("\nsaveStaffInfo of %d employees: %.2f ms; bare SQLite prepared insert: %.2f ms; ratio %.2f "
                    "(goal: at most 2.00) %s\n",
                    employeeCount, saver->second, bare->second, ratio, ratio <= 2.0 ? "met" : "NOT met");
    }
    getDatabase().close();
    return 0;
}
