#pragma once

#include "datastore/infomap.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class QString;

namespace Bench {
// Points the per-user folders under home and names the program, so that a
// benchmark never touches a real profile or plan; widgets are drawn offscreen
// unless a platform is asked for. Call before the first QStandardPaths use.
void useProfile(const QString &home);

// The baseline of a whole-table save: the employees written by SQLite alone into
// the file at databasePath, through one prepared insert into a table made from
// the store's own CREATE statement, the table replaced in one transaction per
// iteration. The texts are converted to UTF-8 beforehand, so the baseline does
// only the database's work.
void bareStaffReplace(benchmark::State &state, const QString &databasePath, const InfoList &employees);

// Prints one figure against its goal: "what = 1.23 (goal: at most 1.50) met".
// A ratio of 0 (a run missing or failed) prints that the figure is missing.
void printRatio(const char *what, double ratio, double goal);

// The console report, keeping each benchmark's time by its function name (the
// median when repetitions give one), so that main can print the ratio of two.
class TimesReporter : public benchmark::ConsoleReporter
{
public:
    enum class Clock { Real, Cpu };
    explicit TimesReporter(Clock clock = Clock::Real, OutputOptions options = OO_Defaults);

    void ReportRuns(const std::vector<Run> &runs) override;

    // The time in the benchmarks' own unit; negative when the run is missing or failed.
    double time(const std::string &name) const;
    // name's time over base's; 0 when either is missing.
    double ratio(const std::string &name, const std::string &base) const;

private:
    Clock m_clock;
    std::map<std::string, double> m_times;
};
} // namespace Bench
