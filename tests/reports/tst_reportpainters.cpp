/*
 * Checks the report painter by printing small made-up reports to PDF and reading the finished
 * files back as text and positioned words. Data goes from the small builders into a Section,
 * paintSection picks the painter call for the report kind, and render prints the sections in one
 * run and returns what was read back. Tests that look at the painter's own state, such as its
 * columns or page number, open the printer themselves instead. In both cases the printer and
 * painter must be gone before the file is read. Expected counts follow from the rows each test
 * builds, and most layout checks compare a fault text with an empty string, so a failure prints
 * the fault.
 */
#include "datastore/recordkeys.h"
#include "reports/reportpainter.h"
#include "tests/reports/pdfreadback.h"
#include "tests/testsupport.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// Line wrapping and exact page counts depend on text metrics, so baseSetup names this one font for
// each report, and initTestCase stops the run when it is not installed.
const QString Font = QStringLiteral("Liberation Sans");

// Times are "HH:mm" texts on a 24 hour clock. An end earlier than the start, as with 22:00 to
// 06:00, stands for a shift that runs past midnight.
InfoMap shift(const QString &name, const QString &abbreviation, const QString &start, const QString &end)
{
    InfoMap m;
    m.setValue(Keys::Name, name);
    m.setValue(Keys::Abbreviation, abbreviation);
    m.setValue(Keys::StartTime, start);
    m.setValue(Keys::EndTime, end);
    return m;
}

// The date is ISO text and staffs holds the employee ids separated by semicolons; an empty staffs
// text makes a shift to which nobody is assigned. The group is fixed to G1, so a test that prints
// under another group name changes only the title, not the data.
InfoMap row(const QString &date, const QString &shiftName, const QString &staffs)
{
    InfoMap m;
    m.setValue(Keys::Date, date);
    m.setValue(Keys::GroupName, QStringLiteral("G1"));
    m.setValue(Keys::ShiftName, shiftName);
    m.setValue(Keys::Staffs, staffs);
    return m;
}

// Keeps the order of the ids and adds a map for an empty id too, which emptyIdTakesItsLine relies
// on.
InfoList staffList(const QStringList &ids)
{
    InfoList list;
    for (const QString &id : ids) {
        InfoMap m;
        m.setValue(Keys::Id, id);
        list << m;
    }
    return list;
}

ReportData::WeeklyHoursEntry entry(const QString &id, const QString &shiftName, qint64 seconds, const QString &date)
{
    // The braces fill the fields by position. The id and the shift name are both strings, so
    // exchanging them would still compile and only show up as wrong counts in the work hours
    // tests.
    return {id, shiftName, seconds, date};
}

// The need is given as seven numbers separated by semicolons, one for each day of the week, such
// as "1;1;1;1;1;0;0".
InfoMap permanent(const QString &shiftName, const QString &need)
{
    InfoMap m;
    m.setValue(Keys::GroupName, QStringLiteral("G1"));
    m.setValue(Keys::ShiftName, shiftName);
    m.setValue(Keys::DayStaffNum, need);
    return m;
}

// Gives a setup that prints without further changes; tests alter single fields before they hand it
// to a painter. The kind becomes part of the report name, so kind 0 printed for group G1 is titled
// "Kind0 Report-G1", and a title from the wrong setup would be noticed.
ReportPageSetup baseSetup(int kind)
{
    ReportPageSetup setup;
    setup.kind = ReportKind(kind);
    setup.from = QDate(2026, 3, 2); // a Monday
    setup.to = QDate(2026, 3, 8);
    setup.reportName = QStringLiteral("Kind%1").arg(kind);
    // Work days are numbers with Monday as 1 and Sunday as 7. With "1,2,3,4,5" the tests expect
    // Saturday and Sunday to get no column.
    setup.workWeek = QStringLiteral("1,2,3,4,5,6,7").split(QLatin1Char(','));
    // The late shift has no abbreviation on purpose: the expected texts hold "Latenight" in full
    // where the other two shifts appear as AM7 and PM3.
    setup.shifts = {
        shift(QStringLiteral("Morning"), QStringLiteral("AM7"), QStringLiteral("06:00"), QStringLiteral("14:00")),
        shift(QStringLiteral("Evening"), QStringLiteral("PM3"), QStringLiteral("14:00"), QStringLiteral("22:00")),
        shift(QStringLiteral("Latenight"), QString(), QStringLiteral("22:00"), QStringLiteral("06:00"))};
    // The C locale gives English month and day names whatever the machine is set to; tests of
    // other languages replace it.
    setup.locale = QLocale::c();
    setup.fontFamily = Font;
    return setup;
}

// A catalogue of a few texts of one context, as a translation of the interface brings.
class FixedTranslator : public QTranslator
{
public:
    FixedTranslator(const char *context, const QHash<QString, QString> &texts)
        : m_context(context)
        , m_texts(texts)
    {
    }
    // QTranslator counts as empty while no catalogue file is loaded, and installTranslator reports
    // failure for an empty one. This class keeps its texts in a hash instead, so it has to answer
    // for itself.
    bool isEmpty() const override { return false; }
    // A context or text that is not in the catalogue gives a null string, on which Qt asks the
    // next installed translator and in the end falls back to the source text. Disambiguation and
    // plural number are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_context == context ? m_texts.value(QString::fromUtf8(sourceText)) : QString();
    }

private:
    // A byte array rather than a plain pointer, so that the comparison in translate is by content
    // and not by address.
    QByteArray m_context;
    QHash<QString, QString> m_texts;
};

// The keys are the source texts in the "Reports" context. Saturday is "Sa" in both languages, so
// that day alone could not show whether a translation took place.
const QHash<QString, QString> frenchWeekdays = {{"Mo", "Lu"}, {"Tu", "Ma"}, {"We", "Me"}, {"Th", "Je"},
                                                {"Fr", "Ve"}, {"Sa", "Sa"}, {"Su", "Di"}};

// What one section of a report is drawn from.
struct Section
{
    // Used by the weekly and monthly grids and the work hours. Painting may use the list up:
    // pagesFollowInOneRun finds it empty after printWeeklyGrid.
    InfoList staffs;
    // The assignments, one map for each date and shift. Every kind except the work hours is drawn
    // from them.
    InfoList rows;
    // Read for the work hours only, kinds 10 and 11.
    ReportData::WorkEntries entries;
    // Together with lines this describes the rows of kind 2; slotLines pairs the two by index.
    QStringList labels;
    InfoList lines;
};

// The slot lines as the painter takes them: labels[i] with lines[i] ("shiftname", "staffCur").
ReportData::SlotRows slotLines(const QStringList &labels, const InfoList &lines)
{
    ReportData::SlotRows result;
    // Stops at the end of the shorter list, so a label without a line, or a line without a label,
    // is dropped. A line that lacks "staffCur" counts as position 0.
    for (int i = 0; i < labels.size() && i < lines.size(); ++i)
        result.append({labels.at(i), lines.at(i).getValue(Keys::ShiftName),
                       lines.at(i).getIntValue(QStringLiteral("staffCur"), 0)});
    return result;
}

// Maps the report kind to the painter call that draws it. The result is that of the painter: false
// means that nothing more can be drawn in this run. firstPage is shared by all sections of a run
// and is cleared by the painter once the first page is in use, so the caller must pass the same
// variable each time.
bool paintSection(ReportPainter &pages, int kind, const QString &group, bool &firstPage, Section &s)
{
    switch (kind) {
    // Kinds drawn by the same call differ in their data or setup. Kind 1 is the weekly grid with a
    // single employee in staffs.
    case 0:
    case 1:
        return pages.printWeeklyGrid(group, firstPage, s.staffs, s.rows);
    case 2: {
        ReportData::SlotRows lines = slotLines(s.labels, s.lines);
        return pages.printWeeklyAssignment(group, firstPage, s.rows, lines);
    }
    case 3:
    case 4:
    case 7:
        return pages.printMonthlyGrid(group, firstPage, s.staffs, s.rows);
    // Neither calendar kind gets a staff list. Kind 6 narrows the rows to the person named in the
    // setup, while kind 5 prints everybody.
    case 5:
    case 6:
        return pages.printCalendar(group, firstPage, s.rows);
    case 8:
        return pages.printEmployeeTimesheet(group, firstPage, s.rows);
    case 9:
        return pages.printAssignmentList(group, firstPage, s.rows);
    // Covers kinds 10 and 11, and any number not listed above. Whether single entries are shown
    // depends on printDetail in the setup.
    default:
        return pages.printEmployeeWorkHours(group, firstPage, s.staffs, s.entries);
    }
}

// Has to run before a painter begins on the printer, since output format, file and page layout are
// fixed once printing is active. Tests that expect an exact number of pages depend on this paper
// size and these margins.
void setUpPrinter(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch);
}

// Empty when on every page the page number is the lowest word and stands alone
// below everything else, else the first word found at or below the footer.
QString atTheFooter(const Rendered &r)
{
    // With no pages at all the loop does not run and the result is empty as well, so the callers
    // check the number of pages before they ask.
    for (int p = 1; p <= r.words.size(); ++p) {
        const Word *number = nullptr;
        // Finds the word whose top edge is lowest on the page; y grows downwards. Among words of
        // equal height the first one is kept.
        for (const Word &word : r.words.at(p - 1)) {
            if (!number || word.box.top() > number->box.top())
                number = &word;
        }
        // Covers a page without words and a page whose lowest word is something other than its own
        // number, for example body text that ran below the footer.
        if (!number || number->text != QString::number(p))
            return QStringLiteral("page %1: no page number at the foot").arg(p);
        for (const Word &word : r.words.at(p - 1)) {
            // The number itself is told apart by address, since the same text may also occur in
            // the body. Other words must end more than 5 units above it: with the number's top at
            // 800, a word ending at 795 is reported and one ending at 794 is not.
            if (&word != number && word.box.bottom() >= number->box.top() - 5)
                return QStringLiteral("page %1: %2 at the footer").arg(p).arg(word.text);
        }
    }
    return QString();
}

} // namespace

// Lets QVector<Section> travel through a test data column and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first use as a column
// type.
Q_DECLARE_METATYPE(Section)

class TestReportPainters : public QObject
{
    Q_OBJECT

private:
    // The folder and all reports in it are deleted when the test object goes away; keep is the way
    // to hold on to a file.
    QTemporaryDir m_dir;
    // Counts up over the whole run and is never reset, so that each report gets a file of its own,
    // also across the data rows of one test.
    int m_files = 0;

    // Each call moves the counter on. keep uses the counter for its file name, so it must run
    // before the next call here.
    QString nextFile() { return m_dir.filePath(QStringLiteral("report%1.pdf").arg(++m_files)); }

    // Renders the sections in one run; failed tells whether a page start failed.
    Rendered render(const ReportPageSetup &setup, QVector<Section> sections, bool *failed = nullptr,
                    const QString &group = QStringLiteral("G1"))
    {
        const QString file = nextFile();
        {
            // The inner block makes painter and printer end before the file is read back; a PDF is
            // complete only when the painter has finished.
            QPrinter printer(QPrinter::HighResolution);
            setUpPrinter(printer, file);
            QPainter painter;
            // An empty result is returned and failed stays as the caller set it, which is why
            // kinds starts with failed set to true.
            if (!painter.begin(&printer))
                return Rendered();
            ReportPainter pages(&printer, &painter, setup);
            bool firstPage = true;
            // The sections were taken by value because painting may use up their staff lists; the
            // caller's data stays whole. The first section that cannot be drawn ends the run.
            for (Section &s : sections) {
                if (!paintSection(pages, setup.kind, group, firstPage, s))
                    break;
            }
            // Completes the document. The painter object and pages still exist here, so the
            // failure state can be asked for afterwards.
            painter.end();
            if (failed)
                *failed = pages.failed();
        }
        // Copied before the reading back, so the report can be looked at even when reading or a
        // later check goes wrong.
        keep(file);
        return readBack(file);
    }

    void keep(const QString &file)
    {
        // Names an existing folder to which the reports are copied for viewing. Unset or empty
        // means no copies.
        const QString keepDir = qEnvironmentVariable("KV_KEEP_REPORTS");
        if (!keepDir.isEmpty()) {
            // Joins test function, data row and file number: the first row of kinds gives
            // "kinds-0_weekly-1.pdf". A test without data rows has a null tag, which becomes empty
            // text and leaves two hyphens in a row.
            const QString name =
                QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                + QStringLiteral("-%1.pdf").arg(m_files);
            // QFile::copy refuses to overwrite, so a file left from an earlier run has to go
            // first.
            QFile::remove(keepDir + QLatin1Char('/') + name);
            QFile::copy(file, keepDir + QLatin1Char('/') + name);
        }
    }

private slots:
    // Qt Test calls this before the other slots, then runs them in the order declared here. A slot
    // ending in _data is not a test itself but fills the rows for the slot of the same name
    // without the ending.
    void initTestCase();
    void kinds_data();
    void kinds();
    void pagesFollowInOneRun();
    void timesheetRowContinuesOverleaf();
    void gridRunsOverManyPages();
    void calendarWeeksContinueOverleaf();
    void calendarCellGrowsForMoreEmployees();
    void calendarNeedBeyondAPage();
    void calendarWeekTallerThanAPage_data();
    void calendarWeekTallerThanAPage();
    void listLineTallerThanAPage_data();
    void listLineTallerThanAPage();
    void surplusEmployeesGetLines();
    void wideTextWraps_data();
    void wideTextWraps();
    void emptyIdTakesItsLine();
    void workHoursDetailRepeatsIdOverleaf();
    void customerColumn_data();
    void customerColumn();
    void namesInInterfaceLanguage();
    void monthGridWeekdaysAreTranslatedTexts_data();
    void monthGridWeekdaysAreTranslatedTexts();
    void customTitleAndWorkWeek();
    void byDateSpan_data();
    void byDateSpan();
    void failedPageStart();
    void refusedNewPage();
    void hoursText_data();
    void hoursText();
};

// When a check fails here, Qt Test runs none of the tests. A missing tool or font is thus reported
// once by its package name and not as a long series of failures in text and layout.
void TestReportPainters::initTestCase()
{
    kvInitTestEnvironment();
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    QVERIFY2(QFontDatabase::families().contains(Font), "fonts-liberation2 missing");
}

// One small section per kind: what it shows, where and how often.
void TestReportPainters::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QVector<Section>>("sections");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dateText");
    // The count is compared exactly, so "=0" states that a text must not appear.
    QTest::addColumn<QStringList>("tokens"); // "text=count" on page 1
    QTest::addColumn<int>("pages");

    // The rows cover the special cases at once: two employees on a shift, two shifts on 4 March,
    // an id in lower case, and a date after the week from 2 to 8 March. Each kind treats these
    // differently, which explains the different counts below.
    const InfoList week = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), QStringLiteral("E101;E102")),
                           row(QStringLiteral("2026-03-03"), QStringLiteral("Evening"), QStringLiteral("E103")),
                           row(QStringLiteral("2026-03-04"), QStringLiteral("Latenight"), QStringLiteral("E101")),
                           row(QStringLiteral("2026-03-04"), QStringLiteral("Morning"), QStringLiteral("e101")),
                           row(QStringLiteral("2026-03-09"), QStringLiteral("Morning"), QStringLiteral("E103"))};
    const InfoList staff = staffList({QStringLiteral("E101"), QStringLiteral("E102"), QStringLiteral("E103")});

    Section grid{staff, week, {}, {}, {}};
    // AM7 is expected three times: E101 and E102 on Monday, and "e101" on Wednesday, which is
    // matched to E101 without regard to case. The shift of 9 March lies outside the week and adds
    // nothing.
    QTest::newRow("0 weekly") << 0 << false << QVector<Section>{grid} << "Kind0 Report-G1"
                              << "03/02/2026-03/08/2026"
                              << QStringList{"E101=1",      "E102=1",   "E103=1",   "AM7=3",     "PM3=1",
                                             "Latenight=1", "Monday=1", "Sunday=1", "Employee=1"}
                              << 1;
    // The rows are still those of everybody; only the staff list limits the grid to E102 and its
    // one morning shift.
    Section single{staffList({QStringLiteral("E102")}), week, {}, {}, {}};
    QTest::newRow("1 single weekly") << 1 << false << QVector<Section>{single} << "Kind1 Report-G1"
                                     << "03/02/2026-03/08/2026" << QStringList{"E102=1", "E101=0", "AM7=1", "PM3=0"}
                                     << 1;

    InfoMap l0, l1;
    l0.setValue(Keys::ShiftName, QStringLiteral("Morning"));
    // Positions count from 0 within a shift's employees of a day, so the two lines take E101 and
    // E102 on Monday.
    l0.setIntValue(QStringLiteral("staffCur"), 0);
    l1 = l0;
    l1.setIntValue(QStringLiteral("staffCur"), 1);
    Section assignment{{}, week, {}, {QStringLiteral("AM7--Person 1"), QStringLiteral("Person 2")}, {l0, l1}};
    // There are only lines for the morning shift. So E101 counts once, for Monday and not for the
    // late shift on Wednesday, and E103 not at all. The id of Wednesday morning is printed as
    // written, in lower case.
    QTest::newRow("2 assignment weekly") << 2 << false << QVector<Section>{assignment} << "Kind2 Report-G1"
                                         << "03/02/2026-03/08/2026"
                                         << QStringList{"E101=1", "E102=1", "e101=1", "E103=0", "Shift=1"} << 1;

    const InfoList month = {row(QStringLiteral("2026-02-01"), QStringLiteral("Morning"), QStringLiteral("E101")),
                            row(QStringLiteral("2026-02-28"), QStringLiteral("Evening"), QStringLiteral("E101;E102")),
                            row(QStringLiteral("2026-02-14"), QStringLiteral("Evening"), QStringLiteral("E103"))};
    Section monthly{staff, month, {}, {}, {}};
    // PM3 comes to three: E101 and E102 on the 28th and E103 on the 14th. February 2026 has 28
    // days, hence a column 27 but none for 29. The dates are deliberately not in order.
    QTest::newRow("3 monthly") << 3 << false << QVector<Section>{monthly} << "Kind3 Report-G1"
                               << "02/01/2026-02/28/2026"
                               << QStringList{"E101=1", "E102=1", "E103=1", "AM7=1", "PM3=3", "27=1", "29=0"} << 1;
    Section monthlySingle{staffList({QStringLiteral("E103")}), month, {}, {}, {}};
    QTest::newRow("4 single monthly") << 4 << false << QVector<Section>{monthlySingle} << "Kind4 Report-G1"
                                      << "02/01/2026-02/28/2026" << QStringList{"E103=1", "E101=0", "PM3=1"} << 1;

    Section calendar{{}, week, {}, {}, {}};
    // The calendar covers the whole month, so 9 March counts here and E103 appears twice. Ids are
    // counted as written, E101 apart from e101. The text 10 is found twice, as the day and as the
    // ISO week from 2 to 8 March.
    QTest::newRow("5 calendar") << 5 << false << QVector<Section>{calendar} << "Kind5 Report-G1"
                                << "March 2026"
                                << QStringList{"E101=2", "e101=1", "E102=1", "E103=2", "AM7=3", "Week=1", "10=2"} << 1;
    // The same section as for kind 5; that only E102 remains comes from the person set in the
    // test.
    QTest::newRow("6 single calendar") << 6 << false << QVector<Section>{calendar} << "Kind6 Report-G1"
                                       << "March 2026" << QStringList{"E102=1", "E101=0", "E103=0", "AM7=1"} << 1;

    Section byDate{staff, week, {}, {}, {}};
    // Uses the dates from and to as given, so unlike the calendar it leaves out 9 March. The
    // counts then match the weekly grid.
    QTest::newRow("7 by date") << 7 << false << QVector<Section>{byDate} << "Kind7 Report-G1"
                               << "03/02/2026-03/08/2026"
                               << QStringList{"E101=1", "E103=1", "AM7=3", "PM3=1", "Latenight=1"} << 1;

    Section timesheet{{}, week, {}, {}, {}};
    // One line is printed for each employee of each row, with no check against the date range.
    // Morning has four lines (E101, E102, e101, E103), which start at 06:00 AM, and the late shift
    // ends then: five in all. 10:00 PM occurs as the end of the evening shift and the start of the
    // late one.
    QTest::newRow("8 timesheet") << 8 << false << QVector<Section>{timesheet} << "Kind8 Report-G1"
                                 << "03/02/2026-03/08/2026"
                                 << QStringList{"E101=2",  "e101=1",     "E102=1",     "E103=2",      "03-02=2",
                                                "03-04=2", "06:00 AM=5", "10:00 PM=2", "Latenight=1", "AM7=4"}
                                 << 1;
    Section list{{}, week, {}, {}, {}};
    // Here a row stays one line with its employees joined by " / ", and the shift is given by name
    // instead of abbreviation. The row of 9 March is listed too.
    QTest::newRow("9 assignment list") << 9 << false << QVector<Section>{list} << "Kind9 Report-G1"
                                       << "03/02/2026-03/08/2026"
                                       << QStringList{"E101 / E102=1", "Morning=3", "Evening=1", "03-09=1"} << 1;

    InfoList hoursStaff = staff;
    // Hours are stored as seconds in text form: 57600 is printed as 16, and 27000 as 7.5. E103
    // gets no value and is expected to show 0.
    hoursStaff[0].setValue(Keys::Hours, QString::number(16 * 3600));
    hoursStaff[1].setValue(Keys::Hours, QString::number(27000));
    const ReportData::WorkEntries entries = {
        entry(QStringLiteral("E101"), QStringLiteral("Morning"), 8 * 3600, QStringLiteral("2026-03-02")),
        entry(QStringLiteral("E102"), QStringLiteral("Morning"), 27000, QStringLiteral("2026-03-02")),
        entry(QStringLiteral("E101"), QStringLiteral("Evening"), 8 * 3600, QStringLiteral("2026-03-05"))};
    Section hours{hoursStaff, {}, entries, {}, {}};
    QTest::newRow("10 work hours") << 10 << false << QVector<Section>{hours} << "Kind10 Report-G1"
                                   << "03/02/2026-03/08/2026"
                                   << QStringList{"E101=1", "E102=1", "E103=1", "16=1", "7.5=1", "0=1", "Hours=1"} << 1;
    // With details each entry has its own line, so 8 is found twice, for the two shifts of E101.
    // E103 has no entry but is still listed.
    QTest::newRow("11 work hours detail")
        << 11 << true << QVector<Section>{hours} << "Kind11 Report-G1"
        << "03/02/2026-03/08/2026" << QStringList{"E101=1", "E102=1", "E103=1",       "Morning=2",   "Evening=1",
                                                  "8=2",    "7.5=1",  "2026-03-02=2", "2026-03-05=1"}
        << 1;
}

void TestReportPainters::kinds()
{
    QFETCH(int, kind);
    QFETCH(bool, detail);
    QFETCH(QVector<Section>, sections);
    QFETCH(QString, title);
    QFETCH(QString, dateText);
    QFETCH(QStringList, tokens);
    QFETCH(int, pages);

    ReportPageSetup setup = baseSetup(kind);
    setup.printDetail = detail;
    // A day in the middle of the month, while the expected heading runs from the 1st to the 28th:
    // the monthly kinds widen the start date to its whole month and do not stop at the end date.
    if (kind == 3 || kind == 4)
        setup.from = QDate(2026, 2, 20);
    // Set for each kind, but the full calendar still shows everybody and kind 4 still shows E103;
    // it is kind 6 that depends on it.
    setup.person = QStringLiteral("E102");
    setup.permanentSchedules = {permanent(QStringLiteral("Morning"), QStringLiteral("1;1;1;1;1;0;0"))};
    // Starts as true, so that a render which never got as far as storing the state is taken as
    // failed.
    bool failed = true;
    const Rendered r = render(setup, sections, &failed);
    QVERIFY(r.ok);
    QVERIFY(!failed);
    QCOMPARE(r.pages, pages);
    const QString page1 = r.pageText.value(0);
    QVERIFY2(page1.contains(title), qPrintable(page1));
    QVERIFY2(page1.contains(dateText), qPrintable(page1));
    for (const QString &token : tokens) {
        // Splits at the last equals sign, so the text searched for may contain one itself.
        const int eq = int(token.lastIndexOf(QLatin1Char('=')));
        // Both sides are built as text such as "E101 x2", so a failed comparison names the text
        // concerned as well as the two counts.
        QCOMPARE(QStringLiteral("%1 x%2").arg(token.left(eq)).arg(r.count(1, token.left(eq))),
                 QStringLiteral("%1 x%2").arg(token.left(eq), token.mid(eq + 1)));
    }
    // The footer: the page number under the body, alone on its line.
    const QStringList lines = page1.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.last().trimmed(), QStringLiteral("1"));
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::pagesFollowInOneRun()
{
    // Two groups in one run: one document, page numbers running on.
    ReportPageSetup setup = baseSetup(0);
    // Both employees share the shift, yet each page must show only the one in its own staff list.
    const InfoList rows = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), QStringLiteral("A1;B1"))};
    const QString file = nextFile();
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, file);
        QPainter painter(&printer);
        ReportPainter pages(&printer, &painter, setup);
        bool firstPage = true;
        InfoList a = staffList({QStringLiteral("A1")});
        InfoList b = staffList({QStringLiteral("B1")});
        // An empty group leaves out the hyphen as well: the title is "Kind0 Report" and not "Kind0
        // Report-".
        QVERIFY(pages.printWeeklyGrid(QString(), firstPage, a, rows));
        QVERIFY(!firstPage);
        // The painter takes employees off the list as it draws them, so a caller that needs the
        // list again has to keep a copy.
        QVERIFY(a.isEmpty());
        // firstPage is now false, which makes this group start a new page in the same document.
        QVERIFY(pages.printWeeklyGrid(QStringLiteral("Blue"), firstPage, b, rows));
        QCOMPARE(pages.pageNumber(), 2);
    }
    const Rendered r = readBack(file);
    QCOMPARE(r.pages, 2);
    QVERIFY(r.pageText.at(0).contains(QStringLiteral("Kind0 Report")));
    QVERIFY(!r.pageText.at(0).contains(QStringLiteral("Report-")));
    QVERIFY(r.pageText.at(1).contains(QStringLiteral("Kind0 Report-Blue")));
    QCOMPARE(r.count(1, QStringLiteral("A1")), 1);
    QCOMPARE(r.count(1, QStringLiteral("B1")), 0);
    QCOMPARE(r.count(2, QStringLiteral("B1")), 1);
    QCOMPARE(r.pageText.at(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts).last().trimmed(), QStringLiteral("2"));
}

void TestReportPainters::timesheetRowContinuesOverleaf()
{
    // One row of 150 employees: the row runs over pages, its date and shift on every line.
    QStringList ids;
    // Ids are padded to the same length, T000 to T149, so that none is the beginning of another
    // when texts are searched.
    for (int i = 0; i < 150; ++i)
        ids << QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
    ReportPageSetup setup = baseSetup(8);
    // Makes the times appear as "14:00", the form counted below, and not with AM and PM.
    setup.use24h = true;
    // The second row has no employees and must leave no line, which the count of 03-04 checks; the
    // third shows that printing goes on after the long row.
    Section s{{},
              {row(QStringLiteral("2026-03-03"), QStringLiteral("Evening"), ids.join(QLatin1Char(';'))),
               row(QStringLiteral("2026-03-04"), QStringLiteral("Morning"), QString()),
               row(QStringLiteral("2026-03-05"), QStringLiteral("Morning"), QStringLiteral("LAST"))},
              {},
              {},
              {}};
    const Rendered r = render(setup, {s});
    QVERIFY(r.ok);
    QVERIFY(r.pages >= 3);
    int lastPage = 0;
    for (int i = 0; i < ids.size(); ++i) {
        int on = 0;
        for (int p = 1; p <= r.pages; ++p) {
            if (r.count(p, ids.at(i)) == 1) {
                // Fails when an id turns up on a second page, since on is then already set.
                QCOMPARE(on, 0);
                on = p;
            }
        }
        // Pages may only stay the same or go up from one id to the next, so the employees keep the
        // order of the row across page breaks.
        QVERIFY2(on >= lastPage, qPrintable(ids.at(i))); // in order
        QVERIFY2(on > 0, qPrintable(ids.at(i)));
        lastPage = on;
    }
    int lines = 0;
    for (int p = 1; p <= r.pages; ++p) {
        lines += r.count(p, QStringLiteral("03-03"));
        QVERIFY(r.pageText.at(p - 1).contains(QStringLiteral("Start Time")));
        QCOMPARE(r.pageText.at(p - 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts).last().trimmed(),
                 QString::number(p));
    }
    QCOMPARE(lines, 150);
    // The evening shift's start on its 150 lines, and the morning shift's end on the last.
    QCOMPARE(r.countAll(QStringLiteral("14:00")), 151);
    QCOMPARE(r.count(r.pages, QStringLiteral("LAST")), 1);
    QCOMPARE(r.countAll(QStringLiteral("03-04")), 0);
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::gridRunsOverManyPages()
{
    QStringList ids;
    for (int i = 0; i < 400; ++i)
        ids << QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
    // Everybody works each day, so the number of AM7 over all pages must be 400 times 7, or 2800;
    // a line lost or doubled at a page break changes the sum.
    InfoList rows;
    for (int d = 0; d < 7; ++d)
        rows << row(QDate(2026, 3, 2).addDays(d).toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("Morning"),
                    ids.join(QLatin1Char(';')));
    Section s{staffList(ids), rows, {}, {}, {}};
    const Rendered r = render(baseSetup(0), {s});
    QVERIFY(r.ok);
    QVERIFY(r.pages > 5);
    int total = 0;
    for (int p = 1; p <= r.pages; ++p) {
        // The column headings have to be repeated on each page.
        QVERIFY(r.pageText.at(p - 1).contains(QStringLiteral("Wednesday")));
        total += r.count(p, QStringLiteral("AM7"));
    }
    QCOMPARE(total, 400 * 7);
    for (const QString &id : ids)
        QCOMPARE(r.countAll(id), 1);
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::calendarWeeksContinueOverleaf()
{
    // Twelve employees a day in six week rows: more than one page holds.
    ReportPageSetup setup = baseSetup(5);
    setup.from = QDate(2026, 8, 1); // a Saturday: six week rows
    // The need equals the number assigned, so each day asks for twelve lines whether plan or
    // assignment decides the height.
    setup.permanentSchedules = {permanent(QStringLiteral("Morning"), QStringLiteral("12;12;12;12;12;12;12"))};
    InfoList rows;
    QStringList ids;
    for (int i = 0; i < 12; ++i)
        ids << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int d = 0; d < 31; ++d)
        rows << row(QDate(2026, 8, 1).addDays(d).toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("Morning"),
                    ids.join(QLatin1Char(';')));
    const Rendered r = render(setup, {Section{{}, rows, {}, {}, {}}});
    QVERIFY(r.ok);
    QCOMPARE(r.pages, 2);
    // Each id works on all 31 days. The shift name stands once above the twelve employees of a
    // day, not once for each of them.
    for (const QString &id : ids)
        QCOMPARE(r.countAll(id), 31);
    QCOMPARE(r.countAll(QStringLiteral("AM7")), 31);
    // The month title and the weekday headings are repeated on the second page.
    QVERIFY(r.pageText.at(1).contains(QStringLiteral("August 2026")));
    QVERIFY(r.pageText.at(1).contains(QStringLiteral("Monday")));
    QCOMPARE(r.pageText.at(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts).last().trimmed(), QStringLiteral("2"));
    // The week of 31 August (ISO week 36) is the last one.
    QCOMPARE(r.count(2, QStringLiteral("36")), 1);
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::calendarCellGrowsForMoreEmployees()
{
    // The plan asks for one a day; five are assigned on one day and all are shown.
    ReportPageSetup setup = baseSetup(5);
    setup.permanentSchedules = {permanent(QStringLiteral("Morning"), QStringLiteral("1;1;1;1;1;1;1"))};
    // The evening shift is not in the permanent plan at all, and K6 must still be shown.
    const InfoList rows = {
        row(QStringLiteral("2026-03-10"), QStringLiteral("Morning"), QStringLiteral("K1;K2;K3;K4;K5")),
        row(QStringLiteral("2026-03-10"), QStringLiteral("Evening"), QStringLiteral("K6"))};
    const Rendered r = render(setup, {Section{{}, rows, {}, {}, {}}});
    QVERIFY(r.ok);
    for (const char *id : {"K1", "K2", "K3", "K4", "K5", "K6"})
        QCOMPARE(r.count(1, QString::fromLatin1(id)), 1);
    // Stacked downwards in row order, the next week below them all.
    const Word *k1 = r.find(1, QStringLiteral("K1"));
    const Word *k6 = r.find(1, QStringLiteral("K6"));
    // Finds the Monday that opens the following week. March 2026 covers the ISO weeks 9 to 14, so
    // 16 cannot be a week number.
    const Word *next = r.find(1, QStringLiteral("16"));
    QVERIFY(k1 && k6 && next);
    QVERIFY(k6->box.top() > k1->box.bottom());
    QVERIFY(next->box.top() > k6->box.bottom());
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::calendarNeedBeyondAPage()
{
    // A need larger than a page can show leaves each week at most a page, and the shifts on it.
    ReportPageSetup setup = baseSetup(5);
    setup.permanentSchedules = {permanent(QStringLiteral("Morning"), QStringLiteral("100000;1;1;1;1;1;1"))};
    const InfoList rows = {row(QStringLiteral("2026-03-09"), QStringLiteral("Morning"), QStringLiteral("Q1;Q2")),
                           row(QStringLiteral("2026-03-30"), QStringLiteral("Morning"), QStringLiteral("Q3"))};
    const Rendered r = render(setup, {Section{{}, rows, {}, {}, {}}});
    QVERIFY(r.ok);
    // March 2026 touches six weeks, since the 1st is a Sunday and the 30th a Monday. One page for
    // each puts the week of 9 March on page 3 and that of 30 March on page 6.
    QCOMPARE(r.pages, 6);
    QCOMPARE(r.count(3, QStringLiteral("Q1")), 1);
    QCOMPARE(r.count(3, QStringLiteral("Q2")), 1);
    QCOMPARE(r.count(6, QStringLiteral("Q3")), 1);
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::calendarWeekTallerThanAPage_data()
{
    QTest::addColumn<bool>("customer");
    // With seven days the whole week has to continue together; with one day the other six are
    // short beside it.
    QTest::addColumn<int>("days");  // days of the week of 9 March with the crowd
    QTest::addColumn<int>("crowd"); // employees on each of those days
    QTest::newRow("one day of eighty") << false << 1 << 80;
    QTest::newRow("a week of seventy a day") << false << 7 << 70;
    QTest::newRow("customer mode, one day of two hundred") << true << 1 << 200;
}

void TestReportPainters::calendarWeekTallerThanAPage()
{
    // A week whose fullest day holds more lines than a page goes on overleaf under
    // its week and day numbers; nobody runs past the footer.
    QFETCH(bool, customer);
    QFETCH(int, days);
    QFETCH(int, crowd);
    ReportPageSetup setup = baseSetup(5);
    setup.customerMode = customer;
    setup.permanentSchedules = {permanent(QStringLiteral("Morning"), QStringLiteral("1;1;1;1;1;1;1"))};
    InfoList rows;
    QStringList ids;
    for (int i = 0; i < crowd; ++i)
        ids << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
    for (int d = 0; d < days; ++d)
        rows << row(QDate(2026, 3, 9).addDays(d).toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("Morning"),
                    ids.join(QLatin1Char(';')));
    // A shift three weeks later proves that the month is finished after the tall week.
    rows << row(QStringLiteral("2026-03-30"), QStringLiteral("Evening"), QStringLiteral("LastWeek"));
    const Rendered r = render(setup, {Section{{}, rows, {}, {}, {}}});
    QVERIFY(r.ok);
    QVERIFY(r.pages >= 2);
    // Each id must appear once for each crowded day: nobody is lost at a page break or repeated
    // overleaf.
    for (const QString &id : ids)
        QCOMPARE(r.countAll(id), days);
    QCOMPARE(r.countAll(QStringLiteral("LastWeek")), 1);
    for (int p = 1; p <= r.pages; ++p)
        QCOMPARE(r.lastLine(p), QString::number(p));
    QCOMPARE(atTheFooter(r), QString());
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::listLineTallerThanAPage_data()
{
    QTest::addColumn<bool>("customer");
    QTest::addColumn<int>("crowd");
    QTest::newRow("thirteen hundred on one shift") << false << 1300;
    QTest::newRow("customer mode, fifteen hundred") << true << 1500;
}

void TestReportPainters::listLineTallerThanAPage()
{
    // The employees of one shift of one day wrap to more lines than a page holds:
    // they go on overleaf beside the date and shift again, and the next row follows.
    QFETCH(bool, customer);
    QFETCH(int, crowd);
    ReportPageSetup setup = baseSetup(9);
    setup.customerMode = customer;
    QStringList ids;
    for (int i = 0; i < crowd; ++i)
        ids << QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'));
    // The second row is short and has to find its place below the end of the long one.
    const InfoList rows = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), ids.join(QLatin1Char(';'))),
                           row(QStringLiteral("2026-03-03"), QStringLiteral("Evening"), QStringLiteral("After"))};
    const Rendered r = render(setup, {Section{{}, rows, {}, {}, {}}});
    QVERIFY(r.ok);
    QVERIFY(r.pages >= 2);
    for (const QString &id : ids)
        QCOMPARE(r.wordCount(id), 1);
    QCOMPARE(r.wordCount(QStringLiteral("After")), 1);
    for (int p = 1; p <= r.pages; ++p) {
        QCOMPARE(r.lastLine(p), QString::number(p));
        // Any page may hold only the rest of the first row, or only the second one, so either date
        // is enough.
        QVERIFY(r.count(p, QStringLiteral("03-02")) + r.count(p, QStringLiteral("03-03")) >= 1);
    }
    QCOMPARE(atTheFooter(r), QString());
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::surplusEmployeesGetLines()
{
    // Each shift gets a single prepared line, at position 0. What goes beyond that has to be added
    // by the painter.
    InfoMap l0;
    l0.setValue(Keys::ShiftName, QStringLiteral("Morning"));
    l0.setIntValue(QStringLiteral("staffCur"), 0);
    InfoMap e0;
    e0.setValue(Keys::ShiftName, QStringLiteral("Evening"));
    e0.setIntValue(QStringLiteral("staffCur"), 0);
    // The fullest morning has three employees, so two lines are added, Person 2 and Person 3.
    // Wednesday's two fit into the same lines and do not add more.
    const InfoList rows = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), QStringLiteral("M1;M2;M3")),
                           row(QStringLiteral("2026-03-04"), QStringLiteral("Morning"), QStringLiteral("M4;M5")),
                           row(QStringLiteral("2026-03-02"), QStringLiteral("Evening"), QStringLiteral("V1"))};
    Section s{{}, rows, {}, {QStringLiteral("AM7"), QStringLiteral("PM3")}, {l0, e0}};
    const Rendered r = render(baseSetup(2), {s});
    QVERIFY(r.ok);
    for (const char *id : {"M1", "M2", "M3", "M4", "M5", "V1"})
        QCOMPARE(r.count(1, QString::fromLatin1(id)), 1);
    QCOMPARE(r.count(1, QStringLiteral("Person 2")), 1);
    QCOMPARE(r.count(1, QStringLiteral("Person 3")), 1);
    QCOMPARE(r.count(1, QStringLiteral("Person 4")), 0);
    // The surplus lines follow their shift's line, before the next shift.
    const Word *m3 = r.find(1, QStringLiteral("M3"));
    const Word *m2 = r.find(1, QStringLiteral("M2"));
    const Word *m5 = r.find(1, QStringLiteral("M5"));
    const Word *v1 = r.find(1, QStringLiteral("V1"));
    QVERIFY(m2 && m3 && m5 && v1);
    // Both are the second employee of their day, so they share the added line in different
    // columns.
    QCOMPARE(m2->box.top(), m5->box.top());
    QVERIFY(m3->box.top() > m2->box.top());
    QVERIFY(v1->box.top() > m3->box.top());
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::wideTextWraps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // An empty text stands for the other case: 120 short ids that wrap as a list.
    QTest::newRow("employee list") << 9 << QString();
    QTest::newRow("long id in grid") << 0 << QStringLiteral("Maximiliane-Wolkenstein-Trostberg-Gesamt");
    QTest::newRow("long id in timesheet") << 8 << QStringLiteral("Maximiliane-Wolkenstein-Trostberg-Gesamt");
    QTest::newRow("long id in calendar") << 5 << QStringLiteral("Maximiliane-Wolkenstein-Trostberg-Gesamt");
}

void TestReportPainters::wideTextWraps()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QStringList ids;
    if (text.isEmpty()) {
        for (int i = 0; i < 120; ++i)
            ids << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
    } else {
        // A second id after the long one shows that the text below it still has room.
        ids << text << QStringLiteral("NEXT");
    }
    const InfoList rows = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), ids.join(QLatin1Char(';'))),
                           row(QStringLiteral("2026-03-17"), QStringLiteral("Evening"), QStringLiteral("AFTER"))};
    // AFTER is also in the staff list because the weekly grid does not reach 17 March; there it is
    // found as the employee's row, in the other kinds through its shift.
    Section s{staffList(ids + QStringList{QStringLiteral("AFTER")}), rows, {}, {}, {}};
    const Rendered r = render(baseSetup(kind), {s});
    QVERIFY(r.ok);
    QCOMPARE(layoutFault(r), QString());
    // A wrapped id is read back in pieces. Joining the words without spaces puts it together
    // again, so the check does not depend on where the line was broken.
    QString joined;
    for (const Word &w : r.words.value(0))
        joined += w.text;
    for (const QString &id : ids)
        QVERIFY2(joined.contains(text.isEmpty() ? id : QString(id).remove(QLatin1Char(' '))), qPrintable(id));
    // What follows the wrapped text must still be printed, and once only.
    QCOMPARE(r.count(1, QStringLiteral("AFTER")), 1);
}

void TestReportPainters::emptyIdTakesItsLine()
{
    // The line after an employee without id sits where it would after any other.
    const InfoList rows = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), QStringLiteral("Z9"))};
    // The two sections differ only in the first id. If an empty id took no height, Z9 would move
    // up and the tops would differ.
    Section withId{staffList({QStringLiteral("X1"), QStringLiteral("Z9")}), rows, {}, {}, {}};
    Section withoutId{staffList({QString(), QStringLiteral("Z9")}), rows, {}, {}, {}};
    const Rendered a = render(baseSetup(0), {withId});
    const Rendered b = render(baseSetup(0), {withoutId});
    const Word *za = a.find(1, QStringLiteral("Z9"));
    const Word *zb = b.find(1, QStringLiteral("Z9"));
    QVERIFY(za && zb);
    QCOMPARE(zb->box.top(), za->box.top());

    InfoList hours = staffList({QString(), QStringLiteral("Z9")});
    // The same comparison for the work hours. Here kind 10 is printed with details, which shows
    // that printDetail decides and not the kind number.
    ReportPageSetup setup = baseSetup(10);
    setup.printDetail = true;
    Section detail{hours, {}, {entry(QStringLiteral("Z9"), QStringLiteral("Morning"), 3600, "2026-03-02")}, {}, {}};
    InfoList hoursX = staffList({QStringLiteral("X1"), QStringLiteral("Z9")});
    Section detailX{hoursX, {}, {entry(QStringLiteral("Z9"), QStringLiteral("Morning"), 3600, "2026-03-02")}, {}, {}};
    const Rendered c = render(setup, {detail});
    const Rendered d = render(setup, {detailX});
    QVERIFY(c.find(1, QStringLiteral("Z9")) && d.find(1, QStringLiteral("Z9")));
    QCOMPARE(c.find(1, QStringLiteral("Z9"))->box.top(), d.find(1, QStringLiteral("Z9"))->box.top());
}

void TestReportPainters::workHoursDetailRepeatsIdOverleaf()
{
    ReportPageSetup setup = baseSetup(10);
    setup.printDetail = true;
    ReportData::WorkEntries entries;
    // Ninety days from 1 January end on 31 March, so the entry of H2 on 1 April does not repeat a
    // date and each date can be expected exactly once.
    for (int i = 0; i < 90; ++i)
        entries << entry(QStringLiteral("H1"), QStringLiteral("Morning"), 8 * 3600,
                         QDate(2026, 1, 1).addDays(i).toString(QStringLiteral("yyyy-MM-dd")));
    entries << entry(QStringLiteral("H2"), QStringLiteral("Evening"), 3600, QStringLiteral("2026-04-01"));
    Section s{staffList({QStringLiteral("H1"), QStringLiteral("H2")}), {}, entries, {}, {}};
    const Rendered r = render(setup, {s});
    QVERIFY(r.ok);
    QCOMPARE(r.pages, 2);
    // An id stands only beside the first of its lines on a page, so H1 counts once on each page
    // despite its 90 entries.
    QCOMPARE(r.count(1, QStringLiteral("H1")), 1);
    QCOMPARE(r.count(2, QStringLiteral("H1")), 1);
    QCOMPARE(r.count(2, QStringLiteral("H2")), 1);
    QCOMPARE(r.countAll(QStringLiteral("Morning")), 90);
    for (int i = 0; i < 90; ++i)
        QCOMPARE(r.countAll(QDate(2026, 1, 1).addDays(i).toString(QStringLiteral("yyyy-MM-dd"))), 1);
    // The id heads the continued lines.
    const Word *id = r.find(2, QStringLiteral("H1"));
    const Word *firstEntry = r.find(2, QStringLiteral("Morning"));
    QVERIFY(id && firstEntry);
    QCOMPARE(id->box.top(), firstEntry->box.top());
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::customerColumn_data()
{
    QTest::addColumn<int>("kind");
    // The number of columns with the customer column included.
    QTest::addColumn<int>("columns");
    QTest::newRow("timesheet") << 8 << 6;
    QTest::newRow("assignment list") << 9 << 4;
    QTest::newRow("work hours detail") << 11 << 5;
}

void TestReportPainters::customerColumn()
{
    QFETCH(int, kind);
    QFETCH(int, columns);
    ReportPageSetup setup = baseSetup(kind);
    setup.customerMode = true;
    // Only the work hours look different through this; their customer column belongs to the
    // detailed form.
    setup.printDetail = true;
    // The long name against the short BDC shows which of the two is printed: BDC is what the
    // counts below look for, also in the assignment list, which prints the shift name outside
    // customer mode.
    setup.shifts << shift(QStringLiteral("Brightwater Dental Clinic"), QStringLiteral("BDC"), QStringLiteral("08:00"),
                          QStringLiteral("12:00"));
    const InfoList rows = {
        row(QStringLiteral("2026-03-02"), QStringLiteral("Brightwater Dental Clinic"), QStringLiteral("U1;U2"))};
    Section s{staffList({QStringLiteral("U1"), QStringLiteral("U2")}),
              rows,
              {entry(QStringLiteral("U1"), QStringLiteral("Brightwater Dental Clinic"), 4 * 3600, "2026-03-02"),
               entry(QStringLiteral("U2"), QStringLiteral("Brightwater Dental Clinic"), 4 * 3600, "2026-03-02")},
              {},
              {}};
    const QString file = nextFile();
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, file);
        QPainter painter(&printer);
        ReportPainter pages(&printer, &painter, setup);
        bool firstPage = true;
        QVERIFY(paintSection(pages, kind, QStringLiteral("G1"), firstPage, s));
        // The columns are read after painting and inside the block, as the reference belongs to
        // the painter object.
        const ReportColumnModel &model = pages.columns();
        QCOMPARE(model.titles.size(), columns);
        QCOMPARE(model.colWidths.size(), columns);
        QCOMPARE(model.colAlign.size(), columns);
        // In the timesheet the column is the third, in the other two kinds the second.
        QCOMPARE(model.titles.at(kind == 8 ? 2 : 1), QStringLiteral("Customer"));
        int sum = 0;
        for (int w : model.colWidths) {
            QVERIFY(w > 0);
            sum += w;
        }
        // The printable area in device pixels, the unit of the column widths. No column may vanish
        // and together they may not run over the right edge.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        QVERIFY(sum <= page.width());
    }
    const Rendered r = readBack(file);
    keep(file);
    QVERIFY(r.ok);
    QCOMPARE(r.count(1, QStringLiteral("Customer")), 1);
    // The assignment list puts both employees on one line, the other two kinds give each a line of
    // their own.
    QCOMPARE(r.count(1, QStringLiteral("BDC")), kind == 9 ? 1 : 2);
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::namesInInterfaceLanguage()
{
    ReportPageSetup setup = baseSetup(5);
    setup.locale = QLocale(QLocale::German, QLocale::Germany);
    // A calendar without shifts still prints its page with month and weekdays.
    const Rendered r = render(setup, {Section{{}, {}, {}, {}, {}}});
    QVERIFY(r.ok);
    QVERIFY2(r.pageText.at(0).contains(QStringLiteral("März 2026")), qPrintable(r.pageText.at(0)));
    QVERIFY(r.pageText.at(0).contains(QStringLiteral("Montag")));
    QVERIFY(r.pageText.at(0).contains(QStringLiteral("Sonntag")));

    // The month grid's short weekday names are the program's translated texts.
    FixedTranslator french("Reports", frenchWeekdays);
    // A translator works for the whole application. Nothing between here and its removal can
    // return early, so it does not reach the other tests.
    QCoreApplication::installTranslator(&french);
    ReportPageSetup monthly = baseSetup(3);
    monthly.locale = QLocale(QLocale::French, QLocale::France);
    const Rendered m = render(monthly, {Section{staffList({QStringLiteral("F1")}), {}, {}, {}, {}}});
    QCoreApplication::removeTranslator(&french);
    QVERIFY(m.ok);
    QVERIFY2(m.pageText.at(0).contains(QStringLiteral("Lu")), qPrintable(m.pageText.at(0)));
    // "lun." is the short form the French locale itself would give; its absence shows that the
    // names do not come from the locale.
    QVERIFY2(!m.pageText.at(0).contains(QStringLiteral("lun.")), qPrintable(m.pageText.at(0)));
    QCOMPARE(layoutFault(m), QString());
}

void TestReportPainters::monthGridWeekdaysAreTranslatedTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language"); // "" untranslated
    QTest::addColumn<QStringList>("firstWeek");
    // March 2026 begins on a Sunday.
    const QStringList english = {"1\nSu", "2\nMo", "3\nTu", "4\nWe", "5\nTh", "6\nFr", "7\nSa"};
    const QStringList french = {"1\nDi", "2\nLu", "3\nMa", "4\nMe", "5\nJe", "6\nVe", "7\nSa"};
    QTest::newRow("monthly, untranslated") << 3 << QString() << english;
    // The locale alone must not change the names: without a translator they stay English.
    QTest::newRow("monthly, French locale, untranslated") << 3 << QStringLiteral("fr") << english;
    QTest::newRow("monthly of one employee, translated") << 4 << QStringLiteral("fr translated") << french;
    QTest::newRow("by date span, translated") << 7 << QStringLiteral("fr translated") << french;
}

void TestReportPainters::monthGridWeekdaysAreTranslatedTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QStringList, firstWeek);
    ReportPageSetup setup = baseSetup(kind);
    setup.from = QDate(2026, 3, 1);
    setup.to = QDate(2026, 3, 31);
    // Any entry in the language column sets the French locale, but only one ending in "translated"
    // installs the catalogue as well. The two effects can thus be tested apart.
    if (!language.isEmpty())
        setup.locale = QLocale(QLocale::French, QLocale::France);
    FixedTranslator french("Reports", frenchWeekdays);
    if (language.endsWith(QLatin1String("translated")))
        QCoreApplication::installTranslator(&french);
    const QString file = nextFile();
    // Declared outside the block because the column model is gone with the painter when the titles
    // are compared.
    QStringList titles;
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, file);
        QPainter painter(&printer);
        ReportPainter pages(&printer, &painter, setup);
        bool firstPage = true;
        InfoList staffs = staffList({QStringLiteral("S1")});
        QVERIFY(pages.printMonthlyGrid(QStringLiteral("G1"), firstPage, staffs, {}));
        titles = pages.columns().titles;
    }
    // Harmless for the rows that never installed it: Qt then just returns false.
    QCoreApplication::removeTranslator(&french);
    // The first column is for the employee, so the days of the month start at index 1.
    QCOMPARE(titles.mid(1, 7), firstWeek);
}

void TestReportPainters::customTitleAndWorkWeek()
{
    ReportPageSetup setup = baseSetup(0);
    // A title of one's own replaces the name "Kind0 Report", while the group is still added after
    // a hyphen.
    setup.title = QStringLiteral("Station Rota");
    setup.from = QDate(2026, 3, 4); // a Wednesday
    setup.workWeek = QStringLiteral("1,2,3,4,5").split(QLatin1Char(','));
    const InfoList rows = {row(QStringLiteral("2026-03-07"), QStringLiteral("Morning"), QStringLiteral("S1")),
                           row(QStringLiteral("2026-03-09"), QStringLiteral("Evening"), QStringLiteral("S1"))};
    const QString file = nextFile();
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, file);
        QPainter painter(&printer);
        ReportPainter pages(&printer, &painter, setup);
        bool firstPage = true;
        InfoList staffs = staffList({QStringLiteral("S1")});
        QVERIFY(pages.printWeeklyGrid(QStringLiteral("G1"), firstPage, staffs, rows));
        // Five columns for five work days, counted from Wednesday: 4, 5 and 6 March, then over the
        // weekend to the 9th and 10th. The week therefore runs past the end date of the setup, 8
        // March.
        const QVector<QDate> expected = {QDate(2026, 3, 4), QDate(2026, 3, 5), QDate(2026, 3, 6), QDate(2026, 3, 9),
                                         QDate(2026, 3, 10)};
        QCOMPARE(pages.columns().colDates, expected);
        const int width = pages.columns().colWidths.at(1);
        // This local name hides the entry function for the rest of the block.
        const int entry = pages.columns().colWidths.at(0);
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        // The day columns share evenly what the first column leaves. The division is between
        // integers, so a remainder of up to four pixels stays unused.
        QCOMPARE(width, (page.width() - entry) / 5);
    }
    const Rendered r = readBack(file);
    QVERIFY(r.pageText.at(0).contains(QStringLiteral("Station Rota-G1")));
    QVERIFY(!r.pageText.at(0).contains(QStringLiteral("Kind0")));
    QVERIFY(!r.pageText.at(0).contains(QStringLiteral("Saturday")));
    QCOMPARE(r.count(1, QStringLiteral("AM7")), 0); // a Saturday shift is outside the work week
    QCOMPARE(r.count(1, QStringLiteral("PM3")), 1);
    QVERIFY(r.pageText.at(0).contains(QStringLiteral("03/04/2026-03/10/2026")));
}

void TestReportPainters::byDateSpan_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("workWeek");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("dateText");
    // 46 days are asked for and 31 are shown; the heading gives the shortened range and not the
    // one requested.
    QTest::newRow("longer than a month") << QDate(2026, 3, 1) << QDate(2026, 4, 15) << "1,2,3,4,5,6,7" << 31
                                         << "03/01/2026-03/31/2026";
    QTest::newRow("one day") << QDate(2026, 3, 4) << QDate(2026, 3, 4) << "1,2,3,4,5,6,7" << 1
                             << "03/04/2026-03/04/2026";
    // No day is left as a column, but the page with heading and employees must be printed all the
    // same.
    QTest::newRow("a weekend without work days")
        << QDate(2026, 3, 7) << QDate(2026, 3, 8) << "1,2,3,4,5" << 0 << "03/07/2026-03/08/2026";
}

void TestReportPainters::byDateSpan()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, workWeek);
    QFETCH(int, columns);
    QFETCH(QString, dateText);
    ReportPageSetup setup = baseSetup(7);
    setup.from = from;
    setup.to = to;
    setup.workWeek = workWeek.split(QLatin1Char(','));
    const InfoList rows = {row(QStringLiteral("2026-03-04"), QStringLiteral("Morning"), QStringLiteral("B1"))};
    const QString file = nextFile();
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, file);
        QPainter painter(&printer);
        ReportPainter pages(&printer, &painter, setup);
        bool firstPage = true;
        InfoList staffs = staffList({QStringLiteral("B1"), QStringLiteral("B2")});
        QVERIFY(pages.printMonthlyGrid(QStringLiteral("G1"), firstPage, staffs, rows));
        QCOMPARE(pages.columns().colDates.size(), columns);
        // One more than the days, for the employee column, which is there even when no day is.
        QCOMPARE(pages.columns().colWidths.size(), columns + 1);
        QCOMPARE(pages.columns().titles.size(), columns + 1);
    }
    const Rendered r = readBack(file);
    QCOMPARE(r.pages, 1);
    QVERIFY(r.pageText.at(0).contains(dateText));
    QCOMPARE(r.count(1, QStringLiteral("B1")), 1);
    QCOMPARE(r.count(1, QStringLiteral("B2")), 1);
    // The only shift is on 4 March, so it is expected exactly when the range contains that day.
    QCOMPARE(r.count(1, QStringLiteral("AM7")), from <= QDate(2026, 3, 4) && to >= QDate(2026, 3, 4) ? 1 : 0);
    QCOMPARE(layoutFault(r), QString());
}

void TestReportPainters::failedPageStart()
{
    QPrinter printer(QPrinter::HighResolution);
    // The folder does not exist, so the output file cannot be created and the painter fails to
    // begin.
    setUpPrinter(printer, m_dir.filePath(QStringLiteral("no/such/folder/report.pdf")));
    QPainter painter;
    QVERIFY(!painter.begin(&printer));
    ReportPainter pages(&printer, &painter, baseSetup(8));
    // The failure is known as soon as the object is made with an inactive painter, before anything
    // is drawn.
    QVERIFY(pages.failed());
    bool firstPage = true;
    InfoList rows = {row(QStringLiteral("2026-03-02"), QStringLiteral("Morning"), QStringLiteral("A1"))};
    QVERIFY(!pages.printEmployeeTimesheet(QStringLiteral("G1"), firstPage, rows));
    // A page that could not be started is not counted.
    QCOMPARE(pages.pageNumber(), 0);
}

namespace {
// A printer that takes the first page and refuses every further one.
class RefusingPrinter : public QPrinter
{
public:
    RefusingPrinter()
        : QPrinter(QPrinter::HighResolution)
    {
    }
    // The first page comes with the painter's begin and needs no call here, so it succeeds.
    // newPage is virtual, so the report painter reaches this version through its pointer to a
    // QPrinter.
    bool newPage() override { return false; }
};
} // namespace

void TestReportPainters::refusedNewPage()
{
    RefusingPrinter printer;
    setUpPrinter(printer, nextFile());
    QPainter painter(&printer);
    ReportPainter pages(&printer, &painter, baseSetup(0));
    bool firstPage = true;
    QStringList ids;
    // Two hundred employees need more than one page, so the grid is bound to ask for a second one.
    for (int i = 0; i < 200; ++i)
        ids << QStringLiteral("R%1").arg(i);
    InfoList staffs = staffList(ids);
    // The call reports the failure although the first page was drawn.
    QVERIFY(!pages.printWeeklyGrid(QStringLiteral("G1"), firstPage, staffs, {}));
    QVERIFY(pages.failed());
    QCOMPARE(pages.pageNumber(), 1);
    // Nothing more is drawn in the run.
    InfoList more = staffList({QStringLiteral("X")});
    QVERIFY(!pages.printWeeklyGrid(QStringLiteral("G2"), firstPage, more, {}));
    QCOMPARE(pages.pageNumber(), 1);
}

void TestReportPainters::hoursText_data()
{
    // The values are converted to qint64 explicitly because Qt Test insists that the type of each
    // value matches its column.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight hours") << qint64(28800) << "8";
    // 27000 divided by 3600 is 7.5. Full hours are written without a decimal point, as in 8.
    QTest::newRow("seven and a half") << qint64(27000) << "7.5";
    QTest::newRow("none") << qint64(0) << "0";
    QTest::newRow("quarter") << qint64(900) << "0.25";
    // Eight hours on each of 365 days are 2920 hours; the text must have neither an exponent nor a
    // separator for thousands.
    QTest::newRow("a year of days") << qint64(2920) * 3600 << "2920";
}

void TestReportPainters::hoursText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    // Called without a painter object, since the conversion is a static function.
    QCOMPARE(ReportPainter::hoursText(seconds), text);
}

// Starts the application object that fonts and painting need before the tests run. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestReportPainters)
#include "tst_reportpainters.moc"
