// The settings dialog on a large plan: opening it (1,000 employees, 200 shifts,
// 1,000 permanent schedules) beside a bare fill of the same texts into four
// QTableWidgets, and Save of an employee table of 10,000 rows, each after an
// edit of one cell, beside a bare prepared insert of the same rows through the
// SQLite C API. The ratios are the figures.
#include "bench/benchsupport.h"
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/recordtables.h"
#include "datastore/scheduledatabase.h"
#include "settings/settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Times the dialog against bare Qt and SQLite work on the same data. openPlan() stores a plan
// once, builds one dialog on it and copies its table texts into shownTexts, from which
// BM_BareFourTables fills plain tables. The save pair takes its rows from employees(), and each
// side writes its own database file in workDir(). The dialog benchmarks share the one store of
// getDatabase(), so the order in which they are registered matters.
constexpr int kGroups = 10;
constexpr int kStaff = 1000;
constexpr int kShifts = 200;
constexpr int kSchedulesPerGroup = 100;
constexpr int kLargeStaff = 10000;

QTemporaryDir *workDir()
{
    // Made at the first call and removed from disk at exit, after main() has closed the plan's
    // database, whose file lies in it.
    static QTemporaryDir dir;
    return &dir;
}

InfoMap record(std::initializer_list<std::pair<const char *, QString>> values)
{
    InfoMap m;
    for (const auto &v : values)
        m.setValue(QString::fromLatin1(v.first), v.second);
    return m;
}

// Counts from 1 and pads to two digits: g = 0 gives "Group 01", g = 9 gives "Group 10". Employees
// and schedules name their group by this text, so they have to build it here too.
QString groupName(int g)
{
    return QStringLiteral("Group %1").arg(g + 1, 2, 10, QLatin1Char('0'));
}

// Deals the employees round the groups by e % kGroups: 0 goes to Group 01, 9 to Group 10 and 10 to
// Group 01 again, so 1,000 of them make 100 a group. The ids run from E00001 and stay five digits
// wide up to E10000.
InfoList employees(int count)
{
    InfoList list;
    list.reserve(count);
    for (int e = 0; e < count; ++e)
        list.append(record({{"infotype", "staff"},
                            {"id", QStringLiteral("E%1").arg(e + 1, 5, 10, QLatin1Char('0'))},
                            {"fname", QStringLiteral("First%1").arg(e)},
                            {"lname", QStringLiteral("Last%1").arg(e)},
                            {"groupname", groupName(e % kGroups)},
                            {"phonenum", QStringLiteral("555-%1").arg(e)},
                            {"note", QString()}}));
    return list;
}

// The texts of the four tables as the dialog shows them, for the bare fill.
struct Texts
{
    QStringList headers;
    // One list per table row, as long as headers; a cell without an item is held as an empty text.
    QVector<QStringList> rows;
};
std::vector<Texts> shownTexts;

void openPlan()
{
    // The library may call a benchmark function several times while it settles the number of
    // iterations. Without this guard each call would store the plan again and append the same four
    // tables to shownTexts.
    static bool ready = false;
    if (ready)
        return;
    setToday(QDate(2024, 3, 1));
    writeSetting(SettingKeys::Use24h, true);
    writeSetting(SettingKeys::EmployeeLockSchedule, false);
    ScheduleDatabase &store = getDatabase();
    QString path = workDir()->filePath(QStringLiteral("bench-settings.db"));
    if (!store.openDatabase(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    InfoList groups, shifts, schedules;
    for (int g = 0; g < kGroups; ++g)
        groups.append(record({{"infotype", "group"}, {"name", groupName(g)}, {"abbreviation", QString::number(g)}}));
    for (int s = 0; s < kShifts; ++s) {
        // Starts lie 7 minutes apart, so all 200 differ within one day: the last is 199 * 7 = 1393
        // minutes, 23:13. QTime wraps at midnight, so its end eight hours later is 07:13.
        const QTime start = QTime(0, 0).addSecs(s * 7 * 60);
        shifts.append(record({{"infotype", "shift"},
                              {"name", QStringLiteral("Shift %1").arg(s + 1, 3, 10, QLatin1Char('0'))},
                              {"abbreviation", QStringLiteral("S%1").arg(s + 1)},
                              {"starttm", start.toString(QStringLiteral("hh:mm"))},
                              {"endtm", start.addSecs(8 * 3600).toString(QStringLiteral("hh:mm"))}}));
    }
    // Each group gets the first 100 of the 200 shifts, 10 * 100 = 1,000 schedules. The shift name
    // must be formatted exactly as in the loop above, since it is what links the two records.
    for (int g = 0; g < kGroups; ++g)
        for (int s = 0; s < kSchedulesPerGroup; ++s)
            schedules.append(record({{"infotype", "permanentschedule"},
                                     {"groupname", groupName(g)},
                                     {"shiftname", QStringLiteral("Shift %1").arg(s + 1, 3, 10, QLatin1Char('0'))},
                                     {"daystaffnum", QStringLiteral("1;1;1;1;1;0;0")}}));
    if (!store.saveGroupInfo(groups) || !store.saveShiftInfo(shifts) || !store.saveStaffInfo(employees(kStaff))
        || !store.savePermanentSchedule(schedules)) {
        std::fprintf(stderr, "cannot store the plan\n");
        std::exit(1);
    }
    // Built only after the plan is stored, and only to read its texts; the tables are looked up by
    // object name, so these names must match those the dialog gives them.
    Settings dialog(getDatabase());
    for (const char *name : {"groupTable", "staffTable", "shiftTable", "permanentScheduleTable"}) {
        const QTableWidget *table = dialog.findChild<QTableWidget *>(QLatin1String(name));
        Texts texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts.headers << table->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columnCount(); ++c)
                row << (table->item(r, c) ? table->item(r, c)->text() : QString());
            texts.rows << row;
        }
        shownTexts.push_back(texts);
    }
    std::printf("plan: %d groups, %d employees, %d shifts, %d permanent schedules\n", kGroups, kStaff, kShifts,
                kGroups * kSchedulesPerGroup);
    ready = true;
}

// The plan is stored before the timed loop. Each iteration includes the dialog's destruction as
// well as its opening. This has to run before BM_SaveStaffTable, which leaves 10,000 employees in
// the same store.
void BM_OpenSettings(benchmark::State &state)
{
    openPlan();
    for (auto _ : state) {
        Settings dialog(getDatabase());
        benchmark::DoNotOptimize(dialog.staffTable->rowCount());
    }
}
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond);

void BM_BareFourTables(benchmark::State &state)
{
    openPlan();
    for (auto _ : state) {
        // Owns the four tables and deletes them at the end of each iteration, so the teardown is
        // timed here as it is for the dialog.
        QWidget parent;
        for (const Texts &texts : shownTexts) {
            auto *table = new QTableWidget(&parent);
            table->setColumnCount(int(texts.headers.size()));
            table->setHorizontalHeaderLabels(texts.headers);
            table->setRowCount(int(texts.rows.size()));
            for (int r = 0; r < texts.rows.size(); ++r) {
                const QStringList &row = texts.rows.at(r);
                for (int c = 0; c < row.size(); ++c)
                    table->setItem(r, c, new QTableWidgetItem(row.at(c)));
            }
        }
    }
}
BENCHMARK(BM_BareFourTables)->Unit(benchmark::kMillisecond);

// Replaces the plan's 1,000 employees by 10,000 before the dialog is built, and does not put them
// back.
void BM_SaveStaffTable(benchmark::State &state)
{
    openPlan();
    if (!getDatabase().saveStaffInfo(employees(kLargeStaff))) {
        state.SkipWithError("cannot store the employees");
        return;
    }
    Settings dialog(getDatabase());
    QToolButton *save = dialog.findChild<QToolButton *>(QStringLiteral("btn_staffSave"));
    QAbstractItemModel *model = dialog.staffTable->model();
    // The last column is taken to be the note; a column added after it would turn the edit to
    // another field.
    const int noteColumn = model->columnCount() - 1;
    int edits = 0;
    for (auto _ : state) {
        // A Save as a user makes it: after an edit, here the note of one employee.
        const int row = edits % model->rowCount();
        // The running number makes every edit a real change: row 0 gets "Edited 1" first and
        // "Edited 10001" when the rows come round again.
        model->setData(model->index(row, noteColumn), QStringLiteral("Edited %1").arg(++edits));
        save->click();
        if (getDatabase().staffs.size() != kLargeStaff) {
            // SkipWithError does not leave the loop by itself, hence the return.
            state.SkipWithError("save failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLargeStaff);
}
BENCHMARK(BM_SaveStaffTable)->Unit(benchmark::kMillisecond);

void BM_BarePreparedInsert(benchmark::State &state)
{
    // The rows are built as an argument, before the helper starts, and go to a file apart from the
    // plan's.
    Bench::bareStaffReplace(state, workDir()->filePath(QStringLiteral("bench-bare.db")), employees(kLargeStaff));
}
BENCHMARK(BM_BarePreparedInsert)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Declared before the application, so the profile folder outlives it; the profile is set
    // before any setting is read or written.
    QTemporaryDir home;
    Bench::useProfile(home.path());
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    Bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The results are looked up by the function names that BENCHMARK registered, so a renamed
    // benchmark has to be renamed in these strings too.
    Bench::printRatio("opening the settings dialog / bare fill of its four tables",
                      reporter.ratio("BM_OpenSettings", "BM_BareFourTables"), 1.5);
    Bench::printRatio("Save of 10,000 employees in the settings dialog / bare prepared insert",
                      reporter.ratio("BM_SaveStaffTable", "BM_BarePreparedInsert"), 2.0);
    getDatabase().close();
    benchmark::Shutdown();
    return 0;
}
