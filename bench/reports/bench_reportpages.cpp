// Report pages written to PDF for 1,000 employees (20 groups of 50, three shifts,
// five working days in seven): a year of the timesheet, one month of the monthly
// grid and a year of the detailed work hours, each beside a bare loop that draws
// the same strings with QPainter::drawText on the same kind of PDF printer, with
// the same number of pages. Pages per second and the ratio are the figures; the
// peak memory above the input data shows whether memory grows with the pages.
#include "bench/benchsupport.h"
#include "datastore/recordkeys.h"
#include "reports/reportpainter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {
// Builds one year of invented shift data once, then paints it as PDF in two ways and reports the
// speed and memory of each. A report run sends the data group by group through ReportPainter and
// keeps the page count it gets back. From that count and the same data it prepares a flat list of
// positioned strings, which the bare run draws with plain painter calls. A report must therefore
// run before its bare partner. Both sides share the data, the printer settings, the font and one
// output file, and main divides their CPU times at the end.
constexpr int kGroups = 20;
constexpr int kStaffPerGroup = 50;
const char *const kShiftNames[] = {"Early", "Middle", "Night"};
const char *const kShiftAbbr[] = {"E", "M", "N"};
// Used by both setupFor and paintBare, so that the two sides draw their text in the same family.
const QString kFont = QStringLiteral("Liberation Sans");

// The input of one group's report. The row lists and entries are filled in the same pass of
// plan(), so they describe the same assignments.
struct Group
{
    QString name;
    InfoList staffs;
    InfoList yearRows;               // 2024, by date then shift
    InfoList monthRows;              // March 2024
    ReportData::WorkEntries entries; // the year's assignments, one per employee and row
    // The staffs again, each with the seconds worked in the year under Keys::Hours; only the work
    // hours report takes this list.
    InfoList hoursStaffs;
};

struct Plan
{
    QVector<Group> groups;
    InfoList shifts;
    // The one PDF path that every run writes, so each print replaces the one before.
    QString file;
};

InfoMap shiftRecord(int s)
{
    InfoMap m;
    m.setValue(Keys::Name, QString::fromLatin1(kShiftNames[s]));
    m.setValue(Keys::Abbreviation, QString::fromLatin1(kShiftAbbr[s]));
    // The three shifts cover the day in steps of eight hours: 06:00-14:00, 14:00-22:00 and
    // 22:00-06:00. The end of the last is (14 + 16) % 24 = 6, hence the modulo.
    m.setValue(Keys::StartTime, QStringLiteral("%1:00").arg(6 + s * 8, 2, 10, QLatin1Char('0')));
    m.setValue(Keys::EndTime, QStringLiteral("%1:00").arg((14 + s * 8) % 24, 2, 10, QLatin1Char('0')));
    return m;
}

// Builds the data on the first call and returns the same object afterwards. A non-empty group list
// is the sign that it is built.
Plan &plan()
{
    static Plan p;
    if (!p.groups.isEmpty())
        return p;
    for (int s = 0; s < 3; ++s)
        p.shifts << shiftRecord(s);
    const QDate first(2024, 1, 1);
    // daysTo leaves out the last day, so 365 + 1 gives the 366 days of the leap year.
    const int days = first.daysTo(QDate(2024, 12, 31)) + 1;
    for (int g = 0; g < kGroups; ++g) {
        Group group;
        group.name = QStringLiteral("Group %1").arg(g + 1);
        // Seconds worked per employee, indexed by the position in staffs.
        QVector<qint64> hours(kStaffPerGroup, 0);
        for (int e = 0; e < kStaffPerGroup; ++e) {
            InfoMap staff;
            staff.setValue(Keys::Id, QStringLiteral("E%1-%2").arg(g + 1).arg(e + 1, 2, 10, QLatin1Char('0')));
            group.staffs << staff;
        }
        for (int d = 0; d < days; ++d) {
            const QDate date = first.addDays(d);
            const QString dateText = date.toString(Keys::DateFormat);
            for (int s = 0; s < 3; ++s) {
                QStringList ids;
                for (int e = 0; e < kStaffPerGroup; ++e) {
                    // The first test gives each employee five days of work and two off, staggered
                    // by e; the second moves everyone to the next shift after each seven days.
                    // Employee 0 works days 0 to 4 on shift 0, is off on days 5 and 6, and starts
                    // day 7 on shift (0 + 1) % 3 = 1. Since the second test holds for just one s,
                    // nobody has two shifts on a day.
                    if ((e + d) % 7 < 5 && (e + d / 7) % 3 == s)
                        ids << group.staffs.at(e).getValue(Keys::Id);
                }
                // Every day gives three rows, so a group has 1,098 rows for the year and 93 for
                // March.
                InfoMap row;
                row.setValue(Keys::Date, dateText);
                row.setValue(Keys::GroupName, group.name);
                row.setValue(Keys::ShiftName, QString::fromLatin1(kShiftNames[s]));
                row.setValue(Keys::Staffs, ids.join(QLatin1Char(';')));
                group.yearRows << row;
                if (date.month() == 3)
                    group.monthRows << row;
                for (const QString &id : ids) {
                    group.entries << ReportData::WeeklyHoursEntry{id, row.getValue(Keys::ShiftName), 8 * 3600,
                                                                  dateText};
                    // Turns the id back into an index: the part of E3-07 after the dash is 07,
                    // which is employee 6. This relies on the id format set above.
                    hours[id.section(QLatin1Char('-'), 1).toInt() - 1] += 8 * 3600;
                }
            }
        }
        group.hoursStaffs = group.staffs;
        for (int e = 0; e < kStaffPerGroup; ++e)
            group.hoursStaffs[e].setValue(Keys::Hours, QString::number(hours.at(e)));
        p.groups << group;
    }
    p.file = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/bench_reportpages.pdf");
    return p;
}

// The period must match the rows that paintReport passes for the kind: March for the monthly grid,
// the whole year for the other two.
ReportPageSetup setupFor(ReportKind kind)
{
    ReportPageSetup setup;
    setup.kind = kind;
    setup.from = kind == EmployeeMonthly ? QDate(2024, 3, 1) : QDate(2024, 1, 1);
    setup.to = kind == EmployeeMonthly ? QDate(2024, 3, 31) : QDate(2024, 12, 31);
    setup.reportName = QStringLiteral("Bench");
    // The bare work hours report has one line per entry, so the painter is asked for the detail
    // too.
    setup.printDetail = kind == EmployeeWorkHours;
    setup.use24h = true;
    setup.workWeek = QStringLiteral("1,2,3,4,5,6,7").split(QLatin1Char(','));
    setup.shifts = plan().shifts;
    // A fixed locale keeps the texts independent of the machine; buildBare takes its day names
    // from the same one.
    setup.locale = QLocale::c();
    setup.fontFamily = kFont;
    return setup;
}

// Shared by both sides, so that page size, margins and output format cannot differ between the
// figures compared.
void preparePrinter(QPrinter &printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(plan().file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch);
}

// Resident memory in kB now and at its peak since the last reset.
long statusValue(const char *key)
{
    // The key must include the colon, as in VmRSS:, because the first word of a line is compared
    // whole. A file that cannot be read or a key that is not found gives -1.
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        long value = 0;
        if (name == key && status >> value)
            return value;
        // Skips the rest of the line, so that the next word read is again a field name.
        status.ignore(1 << 20, '\n');
    }
    return -1;
}
// Writing 5 makes Linux set VmHWM back to the present resident size. Without it the peak of an
// earlier, larger run would be counted for this one. The temporary stream closes at the end of the
// statement, which sends the value out.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One cell of a bare line: where and what.
struct BareCell
{
    int x;
    // Added to the top of the line when drawn; buildBare leaves it at 0.
    int dy;
    int width;
    int align;
    QString text;
};
using BareLine = QVector<BareCell>;

// The lines are not split into pages here; paintBare spreads them over the page count taken from
// the real report.
struct BareReport
{
    QStringList headerTexts; // title, date text, column titles
    QVector<BareLine> lines;
    int pages = 0;
};

// Filled by runReport when a kind first finishes and read by runBare. Later runs of the same kind
// reuse the entry.
std::map<ReportKind, BareReport> bareReports;

// The strings the painter draws for a kind, laid out in plain columns.
BareReport buildBare(ReportKind kind, int pages)
{
    const Plan &p = plan();
    BareReport bare;
    bare.pages = pages;
    // paintBare reads these two by position and treats everything after them as column titles, so
    // they must come first.
    bare.headerTexts << QStringLiteral("Bench Report-Group 1") << QStringLiteral("01/01/2024-12/31/2024");
    // Total width of the columns in printer pixels; the cell positions go to drawText unscaled.
    const int w = 9000;
    if (kind == EmployeeTimesheet) {
        bare.headerTexts << "Date"
                         << "Employee"
                         << "Shift"
                         << "Start Time"
                         << "End Time";
        for (const Group &g : p.groups) {
            for (const InfoMap &row : g.yearRows) {
                const QString date =
                    QDate::fromString(row.getValue(Keys::Date), Keys::DateFormat).toString(QStringLiteral("MM-dd"));
                // Finds the position in p.shifts, which has the order of kShiftNames; a name that
                // is neither of the first two counts as the third.
                const int s = row.getValue(Keys::ShiftName) == QLatin1String("Early")
                                  ? 0
                                  : (row.getValue(Keys::ShiftName) == QLatin1String("Middle") ? 1 : 2);
                const InfoMap shift = p.shifts.at(s);
                for (const QString &id : StaffSelection::ids(row.getValue(Keys::Staffs)))
                    bare.lines << BareLine{{0, 0, w / 5, Qt::AlignLeft, date},
                                           {w / 5, 0, w / 5, Qt::AlignLeft, id},
                                           {2 * w / 5, 0, w / 5, Qt::AlignCenter, shift.getValue(Keys::Abbreviation)},
                                           {3 * w / 5, 0, w / 5, Qt::AlignCenter, shift.getValue(Keys::StartTime)},
                                           {4 * w / 5, 0, w / 5, Qt::AlignCenter, shift.getValue(Keys::EndTime)}};
            }
        }
    } else if (kind == EmployeeMonthly) {
        bare.headerTexts << "Employee";
        for (int d = 1; d <= 31; ++d)
            bare.headerTexts << QStringLiteral("%1\n%2").arg(d).arg(
                QLocale::c().dayName(QDate(2024, 3, d).dayOfWeek(), QLocale::ShortFormat));
        // 7900 / 31 gives 254 pixels, so day 31 starts at 1100 + 30 * 254 = 8720 and ends at 8974,
        // inside the 9000.
        const int dayWidth = (w - 1100) / 31;
        for (const Group &g : p.groups) {
            for (const InfoMap &staff : g.staffs) {
                const QString id = staff.getValue(Keys::Id);
                BareLine line{{0, 0, 1100, Qt::AlignLeft, id}};
                for (const InfoMap &row : g.monthRows) {
                    // Each employee has one line for the month, with a cell only for the days
                    // worked; days off leave a gap.
                    if (!StaffSelection::ids(row.getValue(Keys::Staffs)).contains(id))
                        continue;
                    const int day = QDate::fromString(row.getValue(Keys::Date), Keys::DateFormat).day();
                    line << BareCell{1100 + (day - 1) * dayWidth, 0, dayWidth, Qt::AlignCenter,
                                     row.getValue(Keys::ShiftName).left(1)};
                }
                bare.lines << line;
            }
        }
    } else {
        bare.headerTexts << "Employee"
                         << "Shift"
                         << "Hours"
                         << "Date";
        for (const Group &g : p.groups) {
            // Entry positions by employee, collected in one pass so that the group's entries need
            // not be searched again for each of the 50. They stay in date order, as the entries
            // were added by date.
            QHash<QString, QVector<int>> of;
            for (int i = 0; i < g.entries.size(); ++i)
                of[g.entries.at(i).id] << i;
            for (const InfoMap &staff : g.staffs) {
                const QString id = staff.getValue(Keys::Id);
                bool first = true;
                for (int i : of.value(id)) {
                    const ReportData::WeeklyHoursEntry &e = g.entries.at(i);
                    BareLine line;
                    // The id stands only on the employee's first line, so the later lines have
                    // three cells instead of four.
                    if (first)
                        line << BareCell{0, 0, w / 4, Qt::AlignLeft, id};
                    first = false;
                    // The hours text is fixed because plan() gives every entry 8 * 3600 seconds.
                    line << BareCell{w / 4, 0, w / 4, Qt::AlignLeft, e.shiftName}
                         << BareCell{w / 2, 0, w / 4, Qt::AlignLeft, QStringLiteral("8")}
                         << BareCell{3 * w / 4, 0, w / 4, Qt::AlignCenter, e.date};
                    bare.lines << line;
                }
            }
        }
    }
    return bare;
}

// Returns the number of pages the painter counted, or -1 when the printer cannot be opened or a
// group fails to print.
int paintReport(ReportKind kind)
{
    Plan &p = plan();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    // Declared after the printer so that it is destroyed first on every way out; a QPainter must
    // not outlive its device.
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    ReportPainter pages(&printer, &painter, setupFor(kind));
    bool firstPage = true;
    for (const Group &g : p.groups) {
        // Local copies go to the print calls, so the shared plan stays the same for the next
        // iteration whatever a call does with its arguments.
        InfoList staffs = kind == EmployeeWorkHours ? g.hoursStaffs : g.staffs;
        InfoList rows = kind == EmployeeMonthly ? g.monthRows : g.yearRows;
        ReportData::WorkEntries entries = g.entries;
        bool ok = true;
        if (kind == EmployeeTimesheet)
            ok = pages.printEmployeeTimesheet(g.name, firstPage, rows);
        else if (kind == EmployeeMonthly)
            ok = pages.printMonthlyGrid(g.name, firstPage, staffs, rows);
        else
            ok = pages.printEmployeeWorkHours(g.name, firstPage, staffs, entries);
        if (!ok)
            return -1;
    }
    painter.end();
    return pages.pageNumber();
}

// Draws exactly bare.pages pages, each with title, column titles, ruled lines and page number,
// even when the lines run out early.
int paintBare(const BareReport &bare)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFont title(kFont, 16, QFont::DemiBold);
    const QFont heading(kFont, 12);
    const QFont body(kFont, 10);
    painter.setFont(body);
    // Measured with the body font already set on the painter, so the height is in the printer's
    // pixels.
    const int lineHeight = painter.fontMetrics().height();
    // Rounds up so that no line is left over: 1,000 lines on 30 pages give 1029 / 30 = 34 a page,
    // and the last page takes the remaining 14. The max avoids a division by zero when there are
    // no pages.
    const qsizetype perPage = (bare.lines.size() + bare.pages - 1) / std::max(1, bare.pages);
    QPen rule(Qt::black);
    rule.setWidthF(9.0);
    qsizetype next = 0;
    for (int n = 0; n < bare.pages; ++n) {
        // begin() has already opened the first page; a call here for page 0 would add an empty
        // one.
        if (n > 0)
            printer.newPage();
        painter.setFont(title);
        painter.drawText(QRect(0, 0, page.width() / 2, 400), Qt::AlignLeft, bare.headerTexts.at(0));
        painter.setFont(heading);
        painter.drawText(QRect(page.width() / 2, 0, page.width() / 2, 400), Qt::AlignRight, bare.headerTexts.at(1));
        const int columns = int(bare.headerTexts.size()) - 2;
        for (int c = 0; c < columns; ++c)
            painter.drawText(QRect(c * page.width() / columns, 500, page.width() / columns, 400), Qt::AlignCenter,
                             bare.headerTexts.at(c + 2));
        painter.setPen(rule);
        painter.drawLine(0, 950, page.width(), 950);
        painter.setFont(body);
        int y = 1000;
        // next runs on across the pages while i counts the lines of this page.
        for (qsizetype i = 0; i < perPage && next < bare.lines.size(); ++i, ++next) {
            for (const BareCell &cell : bare.lines.at(next))
                painter.drawText(QRect(cell.x, y + cell.dy, cell.width, lineHeight), cell.align, cell.text);
            y += lineHeight + 20;
            painter.drawLine(0, y + 4, page.width(), y + 4);
            y += 30;
        }
        painter.drawLine(0, page.height() - 330, page.width(), page.height() - 330);
        painter.drawText(QRect(0, page.height() - 300, page.width(), lineHeight), Qt::AlignCenter,
                         QString::number(n + 1));
    }
    painter.end();
    return bare.pages;
}

std::map<std::string, double> pagesPerSecond;

void runReport(benchmark::State &state, ReportKind kind)
{
    // Builds the data before the timed loop, so that its cost does not enter the first iteration.
    plan();
    int pages = 0;
    long peak = 0;
    for (auto _ : state) {
        const long before = statusValue("VmRSS:");
        resetPeak();
        pages = paintReport(kind);
        // Each iteration overwrites the value, so the counter shows the last one. Both readings
        // are in kB.
        peak = statusValue("VmHWM:") - before;
        if (pages < 0)
            state.SkipWithError("print failed");
    }
    // Done after the loop, outside the measured time, because the page count is known only now.
    if (!bareReports.count(kind))
        bareReports[kind] = buildBare(kind, pages);
    state.counters["pages"] = pages;
    // kIsRate divides by the measured time, so the pages of all iterations are needed: 600 pages
    // in 2 iterations taking 4 s give 300 per second.
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_MB_above_data"] = double(peak) / 1024.0;
    // Has to be read here, before the bare run writes its own PDF to the same path.
    state.counters["pdf_MB"] = double(QFile(plan().file).size()) / (1024.0 * 1024.0);
}

void runBare(benchmark::State &state, ReportKind kind)
{
    // Without the report there is no page count to match, for example when a filter selects only
    // the bare benchmark.
    if (!bareReports.count(kind)) {
        state.SkipWithError("run the report first");
        return;
    }
    const BareReport &bare = bareReports.at(kind);
    long peak = 0;
    for (auto _ : state) {
        const long before = statusValue("VmRSS:");
        resetPeak();
        paintBare(bare);
        peak = statusValue("VmHWM:") - before;
    }
    state.counters["pages"] = bare.pages;
    state.counters["pages_per_s"] = benchmark::Counter(double(bare.pages) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_MB_above_data"] = double(peak) / 1024.0;
}

void BM_TimesheetYear(benchmark::State &state)
{
    runReport(state, EmployeeTimesheet);
}
void BM_TimesheetYearBare(benchmark::State &state)
{
    runBare(state, EmployeeTimesheet);
}
void BM_MonthlyGrid(benchmark::State &state)
{
    runReport(state, EmployeeMonthly);
}
void BM_MonthlyGridBare(benchmark::State &state)
{
    runBare(state, EmployeeMonthly);
}
void BM_WorkHoursDetailYear(benchmark::State &state)
{
    runReport(state, EmployeeWorkHours);
}
void BM_WorkHoursDetailYearBare(benchmark::State &state)
{
    runBare(state, EmployeeWorkHours);
}
// Benchmarks run in the order registered here, so each report stands directly before its bare
// partner. The fixed iteration counts give both of a pair the same number of runs.
BENCHMARK(BM_TimesheetYear)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_TimesheetYearBare)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_MonthlyGrid)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MonthlyGridBare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WorkHoursDetailYear)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_WorkHoursDetailYearBare)->Unit(benchmark::kSecond)->Iterations(2);
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    Bench::useProfile(home.path());
    // Fonts and text drawing need the application object, so it must exist before the first
    // benchmark runs.
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    // The ratio is taken on CPU time: the runs are single-threaded, and the wall time
    // of a shared machine says more about its other processes.
    Bench::TimesReporter reporter(Bench::TimesReporter::Clock::Cpu, benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These must match the names of the registered functions, and each partner is found by adding
    // Bare.
    for (const char *name : {"BM_TimesheetYear", "BM_MonthlyGrid", "BM_WorkHoursDetailYear"}) {
        const double ratio = reporter.ratio(name, std::string(name) + "Bare");
        if (ratio > 0)
            std::printf("%s / bare drawing of the same strings and pages (CPU time) = %.2f (goal: at most 1.50)\n",
                        name, ratio);
    }
    // Only after all runs, since runReport reads the size of this file.
    QFile::remove(plan().file);
    benchmark::Shutdown();
    return 0;
}
