// Refresh of the schedule table by person (cycle dates, rows, cells) for 1,000
// employees over a 31-day cycle with a generated schedule, beside a bare fill of
// the same texts into a QTableWidget. The ratio of the two is the figure.
#include "bench/benchsupport.h"
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/scheduledatabase.h"
#include "engine/scheduleengine.h"
#include "mainwindow/schedulerow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Times repeated refreshes of one shown table against plain item creation with the same texts.
// plan() runs its setup once: it stores groups, shifts, employees and schedules, lets the engine
// generate the cycle, and performs one refresh whose headers and cell texts it keeps in Plan.
// BM_RefreshByPerson then repeats the build, apply and fill steps through the engine and store,
// while BM_BareFill only replays the kept texts. Both show a table of the same size and process
// events inside the loop.
constexpr int kGroups = 20;
constexpr int kStaffPerGroup = 50;
constexpr int kCycleDays = 31;

InfoMap record(std::initializer_list<std::pair<const char *, QString>> values)
{
    InfoMap m;
    for (const auto &v : values)
        m.setValue(QString::fromLatin1(v.first), v.second);
    return m;
}

// The setup's result, shared by both benchmarks. The refresh rewrites rows and rowHeaders on every
// iteration; columnHeaders and texts stay as the setup left them.
struct Plan
{
    ScheduleEngine engine{getDatabase()};
    InfoList rows;
    QStringList rowHeaders;
    QStringList columnHeaders;
    QVector<QVector<QString>> texts; // shown text per cell, empty for no item
    bool ready = false;
};

Plan &plan()
{
    static Plan p;
    // Set only at the very end of the setup, so later calls, also those the library makes to
    // settle the iteration count, reuse the stored plan.
    if (p.ready)
        return p;
    // A fixed day keeps the cycle the same on every run; with -1 below it starts at this date and
    // not at a weekday.
    setToday(QDate(2024, 3, 1));
    writeSetting(SettingKeys::ShowFromWeek, -1);
    // 31 lies within 0 .. MaxCycleDays, so CycleOptions::stored() reads it back unchanged. These
    // settings must be written before that call.
    writeSetting(SettingKeys::CycleDays, kCycleDays);
    writeSetting(SettingKeys::WorkWeek, QStringLiteral("1,2,3,4,5,6,7"));
    writeSetting(SettingKeys::EmployeeLockSchedule, false);

    ScheduleDatabase &store = getDatabase();
    // A private folder: a fixed name in the shared temporary folder would be
    // written by every run on the machine at once.
    static QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("bench_table.db"));
    if (!store.openDatabase(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    InfoList groups, staffs, shifts, schedules;
    const char *shiftNames[] = {"Early", "Middle", "Night"};
    const char *shiftAbbr[] = {"E", "M", "N"};
    // Three eight-hour shifts cover the day: 06:00 to 14:00, 14:00 to 22:00, and 22:00 to 06:00,
    // where (14 + 16) % 24 brings the end back to 6.
    for (int s = 0; s < 3; ++s)
        shifts.append(record({{"infotype", "shift"},
                              {"name", shiftNames[s]},
                              {"abbreviation", shiftAbbr[s]},
                              {"starttm", QStringLiteral("%1:00").arg(6 + s * 8, 2, 10, QLatin1Char('0'))},
                              {"endtm", QStringLiteral("%1:00").arg((14 + s * 8) % 24, 2, 10, QLatin1Char('0'))}}));
    for (int g = 0; g < kGroups; ++g) {
        const QString name = QStringLiteral("Group %1").arg(g + 1);
        groups.append(
            record({{"infotype", "group"}, {"name", name}, {"abbreviation", QStringLiteral("G%1").arg(g + 1)}}));
        // All employees share the same first and last name, so the id tells them apart; it carries
        // the group number, from E1-1 to E20-50.
        for (int e = 0; e < kStaffPerGroup; ++e)
            staffs.append(record({{"infotype", "staff"},
                                  {"id", QStringLiteral("E%1-%2").arg(g + 1).arg(e + 1)},
                                  {"fname", "F"},
                                  {"lname", "L"},
                                  {"groupname", name}}));
        for (int s = 0; s < 3; ++s)
            schedules.append(record({{"infotype", "permanentschedule"},
                                     {"groupname", name},
                                     {"shiftname", shiftNames[s]},
                                     {"daystaffnum", QStringLiteral("12;12;12;12;12;8;8")}}));
    }
    // Stops at the first save that fails. Holidays, vacations and employee locks are stored as
    // empty lists, so none of them has a part in the generated schedule.
    if (!store.saveGroupInfo(groups) || !store.saveShiftInfo(shifts) || !store.saveStaffInfo(staffs)
        || !store.savePermanentSchedule(schedules) || !store.saveHolidayInfo({}) || !store.saveVacationInfo({})
        || !store.saveLockEmployee({})) {
        std::fprintf(stderr, "cannot store the plan\n");
        std::exit(1);
    }

    ViewState view;
    view.currentDate = today();
    p.engine.updateCycleDates(view.currentDate, CycleOptions::stored());
    // The dates must have been updated just before, as they are what the engine is asked to fill.
    // A cycle of another length ends the program, since the printed ratio speaks of 31 days.
    if (p.engine.cycleDates().size() != kCycleDays || !p.engine.autoCreateSchedule(view, p.engine.cycleDates(), true)) {
        std::fprintf(stderr, "cannot generate the schedule\n");
        std::exit(1);
    }

    // The texts of one refresh, for the bare fill.
    QTableWidget table;
    // The order matters: the rows are built first, their headers applied to the table, and the
    // rows handed to the view before the fill, which reads the view.
    buildScheduleRows(store, view, p.rows, p.rowHeaders);
    applyScheduleRows(&table, p.rowHeaders);
    view.rows = p.rows;
    fillScheduleTable(store, &table, view, p.engine.cycleDates());
    for (const QDate &date : p.engine.cycleDates())
        p.columnHeaders.append(scheduleColumnHeader(date));
    // Sized after the fill, when the table has its final rows and columns. Cells without an item
    // keep an empty text, which BM_BareFill passes over.
    p.texts.resize(table.rowCount());
    int filled = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        p.texts[r].resize(table.columnCount());
        for (int c = 0; c < table.columnCount(); ++c) {
            if (const QTableWidgetItem *item = table.item(r, c)) {
                p.texts[r][c] = item->text();
                ++filled;
            }
        }
    }
    std::printf("plan: %d employees, %d days, %d filled cells\n", int(p.rows.size()), kCycleDays, filled);
    p.ready = true;
    return p;
}

// The table lives across iterations, so from the second one on the refresh meets a table that is
// already filled, as a refresh in use does.
void BM_RefreshByPerson(benchmark::State &state)
{
    Plan &p = plan();
    QTableWidget table;
    table.resize(1200, 800);
    table.show();
    ScheduleDatabase &store = getDatabase();
    for (auto _ : state) {
        // A fresh view each time, so no rows from the previous iteration are carried into the
        // build.
        ViewState view;
        view.currentDate = today();
        p.engine.updateCycleDates(view.currentDate, CycleOptions::stored());
        buildScheduleRows(store, view, p.rows, p.rowHeaders);
        applyScheduleRows(&table, p.rowHeaders);
        view.rows = p.rows;
        fillScheduleTable(store, &table, view, p.engine.cycleDates());
        // Handles the layout and paint events the fill has queued, so their cost counts in the
        // iteration; BM_BareFill does the same.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshByPerson)->Unit(benchmark::kMillisecond);

void BM_BareFill(benchmark::State &state)
{
    Plan &p = plan();
    QTableWidget table;
    table.resize(1200, 800);
    table.show();
    for (auto _ : state) {
        table.setRowCount(int(p.rowHeaders.size()));
        table.setVerticalHeaderLabels(p.rowHeaders);
        table.setColumnCount(int(p.columnHeaders.size()));
        table.setHorizontalHeaderLabels(p.columnHeaders);
        // Deletes the items of the previous iteration but keeps headers and size, so each pass
        // creates its items anew.
        table.clearContents();
        for (int r = 0; r < p.texts.size(); ++r) {
            const QVector<QString> &row = p.texts.at(r);
            for (int c = 0; c < row.size(); ++c) {
                // No item is made for an empty cell, which keeps the number of items in step with
                // the real refresh.
                if (!row.at(c).isEmpty())
                    table.setItem(r, c, new QTableWidgetItem(row.at(c)));
            }
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareFill)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Outlives the application. The profile is set before plan() runs, because its writeSetting()
    // calls go to the config file of the current profile.
    QTemporaryDir home;
    Bench::useProfile(home.path());
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    Bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Bench::printRatio("refresh by person, 1,000 employees x 31 days / bare QTableWidget fill",
                      reporter.ratio("BM_RefreshByPerson", "BM_BareFill"), 1.3);
    // Closes the database while its temporary folder still exists; that folder is a static in
    // plan() and goes only at exit.
    getDatabase().close();
    benchmark::Shutdown();
    return 0;
}
