/*
 * Gives the benchmark programs a private profile, a bare SQLite baseline and a console report
 * whose times can be divided by one another. useProfile changes the process environment, so it has
 * to run before anything reads those variables. TimesReporter fills its map while the runs are
 * reported, so time and ratio have figures only after the benchmarks have run. A missing time
 * travels as -1 out of time, becomes 0 in ratio, and printRatio turns that 0 into a line without a
 * figure.
 */
#include "bench/benchsupport.h"

#include "datastore/recordkeys.h"
#include "datastore/recordtables.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include <sqlite3.h>

#include <cstdio>

namespace Bench {

void useProfile(const QString &home)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    // HOME is redirected as well because the test folders of QStandardPaths can still lie below
    // the home folder.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("VornquillSoftware"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvarro"));
}

void bareStaffReplace(benchmark::State &state, const QString &databasePath, const InfoList &employees)
{
    const QByteArray path = databasePath.toUtf8();
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the bare file");
        // sqlite3_open usually yields a handle even when it fails, and that handle must be closed
        // too; closing a null one does nothing.
        sqlite3_close(db);
        return;
    }
    const QByteArray create = RecordTables::table(RecordKind::Staff).createStatement().toUtf8();
    // The benchmark library may call this function several times while it settles the iteration
    // count, so a table left by an earlier call is dropped first.
    sqlite3_exec(db, "DROP TABLE IF EXISTS t_staffinfo", nullptr, nullptr, nullptr);
    sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr);

    struct Row
    {
        std::string fields[6];
    };
    std::vector<Row> rows;
    rows.reserve(size_t(employees.size()));
    // The order must match the column list of the INSERT, since keys[i] ends up in parameter i +
    // 1.
    const char *const keys[] = {"id", "fname", "lname", "groupname", "phonenum", "note"};
    for (const InfoMap &staff : employees) {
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
            // SQLITE_STATIC makes SQLite keep the pointer and take no copy, which holds because
            // rows outlives the statement and is not changed in the loop.
            for (int i = 0; i < 6; ++i)
                sqlite3_bind_text(insert, i + 1, row.fields[i].data(), int(row.fields[i].size()), SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rows.size()));
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void printRatio(const char *what, double ratio, double goal)
{
    // The unrounded ratio is compared: 1.504 against a goal of 1.50 prints as 1.50 and still as
    // NOT met.
    if (ratio > 0)
        std::printf("%s = %.2f (goal: at most %.2f) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT met");
    else
        std::printf("%s: no figure, a run is missing or failed (goal: at most %.2f)\n", what, goal);
}

TimesReporter::TimesReporter(Clock clock, OutputOptions options)
    : benchmark::ConsoleReporter(options)
    , m_clock(clock)
{
}

void TimesReporter::ReportRuns(const std::vector<Run> &runs)
{
    // Repetitions report their runs before the aggregates, so a median replaces them.
    for (const Run &run : runs) {
        // A failed run leaves no entry, which time later reports as -1.
        if (run.error_occurred)
            continue;
        // function_name leaves out the arguments, so of several runs of one function the last one
        // reported stays in the map.
        if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
            m_times[run.run_name.function_name] = m_clock == Clock::Cpu ? run.GetAdjustedCPUTime()
                                                                        : run.GetAdjustedRealTime();
    }
    // The base class does the printing; without this call the times would be kept but no table
    // shown.
    ConsoleReporter::ReportRuns(runs);
}

double TimesReporter::time(const std::string &name) const
{
    const auto found = m_times.find(name);
    return found != m_times.end() ? found->second : -1.0;
}

double TimesReporter::ratio(const std::string &name, const std::string &base) const
{
    const double a = time(name);
    const double b = time(base);
    // Both benchmarks need the same time unit: 30 ms over 20 ms gives 1.5. A base of zero also
    // yields 0, so nothing is divided by it.
    return a >= 0 && b > 0 ? a / b : 0.0;
}
} // namespace Bench
