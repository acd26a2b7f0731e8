// Import of 100,000 employees from a CSV file through the settings dialog's
// Import and Save buttons, beside a bare parse of the same file with QFile and
// QString::split; the ratio is the figure. A single run before the benchmarks
// gives the peak memory of the import and Save against the file size: above
// the data it leaves held, and above what the program held before.
//
// With --large the program instead imports a 50 MB employee file and a 50 MB
// holiday file in a main window (Import, Save, closing the dialog, the window's
// reload and its closing) and prints the time of each step and the peak memory.
#include "bench/benchsupport.h"
#include "datastore/appsettings.h"
#include "datastore/clock.h"
#include "datastore/prompt.h"
#include "datastore/scheduledatabase.h"
#include "mainwindow/zentorramain.h"
#include "settings/settings.h"
#include "widgets/dialogrunner.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
constexpr int kGroups = 10;
constexpr int kImportStaff = 100000;

QTemporaryDir *workDir()
{
    static QTemporaryDir dir;
    return &dir;
}

// Kilobytes of one "VmXXX:" line of /proc/self/status; -1 when it cannot be read.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 residentKb()
{
    return statusKb("VmRSS");
}

qint64 peakKb()
{
    return statusKb("VmHWM");
}

// Starts the peak resident size anew from the present size, once the memory
// that earlier work freed has gone back to the system.
void resetPeak()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QString groupName(int g)
{
    return QStringLiteral("Group %1").arg(g + 1, 2, 10, QLatin1Char('0'));
}

InfoMap record(std::initializer_list<std::pair<const char *, QString>> values)
{
    InfoMap m;
    for (const auto &v : values)
        m.setValue(QString::fromLatin1(v.first), v.second);
    return m;
}

// Writes a CSV file of count lines after header, line i given by lineOf(i), a
// megabyte at a time.
template <typename LineOf>
QString writeCsv(const QString &name, const QByteArray &header, int count, LineOf lineOf)
{
    const QString path = workDir()->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    QByteArray text = header;
    for (int i = 0; i < count; ++i) {
        text += lineOf(i).toLocal8Bit();
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
    return path;
}

// An employee file as a spreadsheet writes it: ids in order, the groups taking
// turns, so that Save sorts every row to another place.
QString writeStaffFile(const QString &name, int count)
{
    return writeCsv(name, "fname,lname,id,groupname,phonenum,note\r\n", count, [](int e) {
        return QStringLiteral("First%1,Last%1,E%2,%3,+1 555 0100 %1,%4\r\n")
            .arg(e)
            .arg(e + 1, 7, 10, QLatin1Char('0'))
            .arg(groupName(e % kGroups), e % 7 == 0 ? QStringLiteral("Note %1").arg(e) : QString());
    });
}

QString writeHolidayFile(const QString &name, int count)
{
    const QDate first(2000, 1, 1);
    return writeCsv(name, "name,date,days,repeat,valid\r\n", count, [&first](int h) {
        return QStringLiteral("Company holiday %1,%2,1,%3,1\r\n")
            .arg(h)
            .arg(first.addDays(h % 20000).toString(QStringLiteral("yyyy-MM-dd")))
            .arg(h % 2);
    });
}

// The plan the dialog opens on: ten groups, three shifts and 1,000 employees.
InfoList smallStaff()
{
    InfoList list;
    for (int e = 0; e < 1000; ++e)
        list.append(record({{"infotype", "staff"},
                            {"id", QStringLiteral("S%1").arg(e + 1, 5, 10, QLatin1Char('0'))},
                            {"fname", QStringLiteral("First%1").arg(e)},
                            {"lname", QStringLiteral("Last%1").arg(e)},
                            {"groupname", groupName(e % kGroups)},
                            {"phonenum", QString()},
                            {"note", QString()}}));
    return list;
}

void storePlan(const QString &fileName)
{
    setToday(QDate(2024, 3, 1));
    writeSetting(SettingKeys::Use24h, true);
    writeSetting(SettingKeys::EmployeeLockSchedule, false);
    writeSetting(SettingKeys::ShowFromWeek, 0);
    writeSetting(SettingKeys::CycleDays, 7);
    ScheduleDatabase &store = getDatabase();
    QString path = workDir()->filePath(fileName);
    if (!store.openDatabase(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    InfoList groups, shifts;
    for (int g = 0; g < kGroups; ++g)
        groups.append(record({{"infotype", "group"}, {"name", groupName(g)}, {"abbreviation", QString::number(g)}}));
    shifts.append(record(
        {{"infotype", "shift"}, {"name", "Day"}, {"abbreviation", "D"}, {"starttm", "08:00"}, {"endtm", "16:00"}}));
    if (!store.saveGroupInfo(groups) || !store.saveShiftInfo(shifts) || !store.saveStaffInfo(smallStaff())
        || !store.savePermanentSchedule(InfoList()) || !store.saveHolidayInfo(InfoList())) {
        std::fprintf(stderr, "cannot store the plan\n");
        std::exit(1);
    }
}

QString staffFile()
{
    static const QString path = writeStaffFile(QStringLiteral("employees-100000.csv"), kImportStaff);
    return path;
}

void openPlan()
{
    static bool ready = false;
    if (ready)
        return;
    storePlan(QStringLiteral("bench-import.db"));
    std::printf("file: %d employees, %.1f MB\n", kImportStaff, double(QFileInfo(staffFile()).size()) / 1e6);
    ready = true;
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "missing widget %s\n", name);
        std::exit(1);
    }
    return found;
}

// Import of the file and Save in a dialog opened on the small plan; true when
// the store holds the file's employees afterwards.
bool importAndSave(Settings &dialog, const QString &path)
{
    PromptRecorder prompts;
    prompts.queueFileName(path);
    child<QToolButton>(&dialog, "btn_staffImport")->click();
    child<QToolButton>(&dialog, "btn_staffSave")->click();
    return prompts.entries.size() == 1 && getDatabase().staffs.size() == kImportStaff;
}

void BM_ImportAndSave(benchmark::State &state)
{
    openPlan();
    const QString path = staffFile();
    for (auto _ : state) {
        state.PauseTiming();
        if (!getDatabase().saveStaffInfo(smallStaff())) {
            state.SkipWithError("cannot store the plan");
            return;
        }
        auto dialog = std::make_unique<Settings>(getDatabase());
        state.ResumeTiming();
        if (!importAndSave(*dialog, path)) {
            state.SkipWithError("import or save failed");
            return;
        }
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kImportStaff);
}
BENCHMARK(BM_ImportAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareParse(benchmark::State &state)
{
    openPlan();
    const QString path = staffFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        QVector<QStringList> rows;
        while (!file.atEnd()) {
            QString line = QString::fromLocal8Bit(file.readLine());
            while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            rows.append(line.split(QLatin1Char(',')));
        }
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kImportStaff);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

// The peak memory of one import and Save against the file size, two ways: above
// what the program held before (the data the import leaves held included), and
// above what it holds afterwards (the work's own).
struct ImportMemory
{
    double aboveBefore = 0;
    double aboveData = 0;
};

ImportMemory importMemoryRatios()
{
    openPlan();
    if (!getDatabase().saveStaffInfo(smallStaff()))
        return {};
    const qint64 fileKb = QFileInfo(staffFile()).size() / 1024;
    auto dialog = std::make_unique<Settings>(getDatabase());
    resetPeak();
    const qint64 before = residentKb();
    const bool ok = importAndSave(*dialog, staffFile());
    const qint64 peak = peakKb();
    // What stays held afterwards is the data itself: the table's items, the
    // store's cache and the dialog's records. The rest of the peak was the work's own.
    malloc_trim(0);
    const qint64 after = residentKb();
    if (!ok || before < 0 || peak < 0 || after < 0 || fileKb <= 0)
        return {};
    std::printf("import and Save of %d employees: peak %.1f MB above the %.1f MB held before, file %.1f MB;\n"
                "  held afterwards %.1f MB above before (%.1fx the file), so the work itself peaked %.1f MB "
                "above that (%.1fx the file)\n",
                kImportStaff, double(peak - before) / 1024, double(before) / 1024, double(fileKb) / 1024,
                double(after - before) / 1024, double(after - before) / double(fileKb), double(peak - after) / 1024,
                double(peak - after) / double(fileKb));
    return {double(peak - before) / double(fileKb), double(std::max<qint64>(peak - after, 1)) / double(fileKb)};
}

// ---- The 50 MB files in a main window ----

struct Step
{
    const char *name;
    double seconds;
    qint64 peakKb;  // the highest resident size during the step
    qint64 afterKb; // the resident size after it
};

// Ends a step: its time since timer started and its memory, then starts the next.
void endStep(QVector<Step> &steps, const char *name, QElapsedTimer &timer)
{
    steps.append({name, timer.nsecsElapsed() / 1e9, peakKb(), residentKb()});
    resetPeak();
    timer.start();
}

void printSteps(const char *what, const QVector<Step> &steps, qint64 before, qint64 fileBytes)
{
    std::printf("%s (file %.1f MB, %.0f MB held before):\n", what, double(fileBytes) / 1e6, double(before) / 1024);
    qint64 peak = before;
    for (const Step &step : steps) {
        std::printf("  %-20s %7.2f s, peak %6.0f MB, then %6.0f MB\n", step.name, step.seconds,
                    double(step.peakKb) / 1024, double(step.afterKb) / 1024);
        peak = std::max(peak, step.peakKb);
    }
    std::printf("  peak %.0f MB: %.0f MB above the start, %.1fx the file\n", double(peak) / 1024,
                double(peak - before) / 1024, double(peak - before) * 1024 / double(fileBytes));
    std::fflush(stdout);
}

// Imports path into the kind's table or list, saves it, closes the dialog and
// then the window, timing each step.
void runLarge(const char *what, const char *action, const char *importButton, const char *saveButton,
              const QString &path)
{
    storePlan(QStringLiteral("bench-import-%1.db").arg(QString::fromLatin1(importButton)));
    PromptRecorder prompts;
    QVector<Step> steps;
    QElapsedTimer timer;
    resetPeak();
    const qint64 before = residentKb();
    timer.start();
    auto window = std::make_unique<ZentorraMain>(getDatabase());
    window->show();
    QApplication::processEvents();
    endStep(steps, "open the window", timer);
    DialogRunner::setHook([&](QDialog &dialog) {
        dialog.show();
        QApplication::processEvents();
        endStep(steps, "open the dialog", timer);
        prompts.queueFileName(path);
        child<QAbstractButton>(&dialog, importButton)->click();
        QApplication::processEvents();
        endStep(steps, "import", timer);
        child<QAbstractButton>(&dialog, saveButton)->click();
        QApplication::processEvents();
        endStep(steps, "save", timer);
        dialog.reject();
        endStep(steps, "close the dialog", timer);
        return dialog.result();
    });
    timer.start();
    child<QAction>(window.get(), action)->trigger();
    endStep(steps, "the window's reload", timer);
    DialogRunner::setHook({});
    QApplication::processEvents();
    window->close();
    window.reset();
    endStep(steps, "close the window", timer);
    printSteps(what, steps, before, QFileInfo(path).size());
    for (const PromptRecorder::Entry &entry : prompts.entries) {
        if (entry.kind != PromptRecorder::OpenFile)
            std::printf("  message: %s\n", qPrintable(entry.text));
    }
}

int runLargeFiles()
{
    const QString staff = writeStaffFile(QStringLiteral("employees-50mb.csv"), 800000);
    const QString holidays = writeHolidayFile(QStringLiteral("holidays-50mb.csv"), 1250000);
    runLarge("800,000 employees", "actionStaff_Settings", "btn_staffImport", "btn_staffSave", staff);
    runLarge("1,250,000 holidays", "actionHoliday_Settings", "btn_import_holiday", "btn_save_holiday", holidays);
    getDatabase().close();
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    Bench::useProfile(home.path());
    // The dialog connects its list slots by hand, not by name.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qmetaobject.connectslotsbyname=false"));
    bool large = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--large") == 0) {
            large = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    QApplication app(argc, argv);
    if (large)
        return runLargeFiles();

    benchmark::Initialize(&argc, argv);
    // First, while the program holds little that it freed already.
    const ImportMemory memory = importMemoryRatios();
    Bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Bench::printRatio("import and Save of 100,000 employees in the settings dialog / bare parse of the file",
                      reporter.ratio("BM_ImportAndSave", "BM_BareParse"), 3.0);
    Bench::printRatio("peak memory of that import and Save above the data it leaves held / file size", memory.aboveData,
                      5.0);
    Bench::printRatio("peak memory of that import and Save above what was held before, that data included / file size",
                      memory.aboveBefore, 5.0);
    getDatabase().close();
    benchmark::Shutdown();
    return 0;
}
