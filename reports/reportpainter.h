#pragma once

#include "datastore/infomap.h"
#include "reports/reportdata.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

class QPainter;
class QTextOption;
class QPrinter;

// What the page frame and the painters read besides the data of a section:
// the dialog's choices of one print run and the caches they need, copied so
// that a rendering never depends on the window (and runs in tests without one).
struct ReportPageSetup
{
    ReportKind kind = EmployeeWeekly;
    QDate from; // the dialog's dates
    QDate to;
    QString title;               // the kind's own title; empty for reportName + " Report"
    QString reportName;          // the kind's translated name
    bool printDetail = false;    // kinds 10, 11: one line per assignment
    bool customerMode = false;   // "employee lock schedule": adds the customer column
    bool use24h = false;         // start and end times of the timesheet in 24-hour form
    QStringList workWeek;        // "work week" split on "," with empty parts kept
    QString person;              // kind 6: the employee whose assignments the calendar shows
    InfoList shifts;             // the shift cache (abbreviation, start and end times)
    InfoList permanentSchedules; // the permanent schedule cache (kind 5: lines per day)
    QLocale locale;              // the interface language: month and weekday names
    QString fontFamily = QStringLiteral("Arial");
};

// The columns of the current page, rebuilt by every page header.
struct ReportColumnModel
{
    QStringList titles;
    QVector<int> colWidths;
    QVector<int> colAlign;    // Qt::Alignment flags
    QVector<int> colWeekdays; // kinds 5, 6: weekday 1 .. 7 of each day column
    QVector<QDate> colDates;  // kinds 0 .. 4, 7: date of day column i (table column i + 1)
    void clear();
};

// Draws report pages with a painter that is active on a printer (a real one,
// the preview's, or a PDF file). One object serves one print run: the page
// numbers run on over every section that the run hands to a painter method.
//
// Each painter method draws one group section from the top of a new page on,
// page after page until its data are used up, and consumes the lists it is
// given: they are empty afterwards, except the schedule rows of the grids,
// which are only read, and those of kind 2, which keep the rows of shifts that
// have no line. firstPage is the run's one flag: true before the first
// page of the run, false once a page has begun.
//
// A method returns false when a page could not be started (the printer
// refused a new page, or the painter is not active); nothing more is drawn in
// that run, failed() stays true, and the caller reports "Print failed".
class ReportPainter
{
    Q_DECLARE_TR_FUNCTIONS(Reports)

public:
    ReportPainter(QPrinter *printer, QPainter *painter, const ReportPageSetup &setup);

    // Kinds 0, 1: one line per employee, one column per day of the week from "from".
    bool printWeeklyGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows);
    // Kind 2: one line per slot line, the line's employee of each day; a shift with
    // more employees on a day than lines gets further "Person n" lines. Rows give
    // up the employees they print.
    bool printWeeklyAssignment(const QString &group, bool &firstPage, InfoList &rows, ReportData::SlotRows &lines);
    // Kinds 3, 4, 7: as the weekly grid over the month of "from" (kind 7: the span, at most 31 days).
    bool printMonthlyGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows);
    // Kinds 5, 6: the month of "from" as week rows.
    bool printCalendar(const QString &group, bool &firstPage, InfoList &rows);
    // Kind 8: one line per employee of each row (rows sorted by the caller).
    bool printEmployeeTimesheet(const QString &group, bool &firstPage, InfoList &rows);
    // Kind 9: one line per row with employees.
    bool printAssignmentList(const QString &group, bool &firstPage, InfoList &rows);
    // Kinds 10, 11: staffs carry their summed "hours" (seconds); entries are the
    // assignments for the detailed layout.
    bool printEmployeeWorkHours(const QString &group, bool &firstPage, InfoList &staffs,
                                ReportData::WorkEntries &entries);

    bool failed() const { return m_failed; }
    int pageNumber() const { return m_pageNumber; }
    int footerHeight() const { return m_footerHeight; }
    int currentY() const { return m_currentY; }
    const ReportColumnModel &columns() const { return m_columns; }

    // Kind 5: a section without rows of a group whose permanent schedules plan no line
    // (in customer mode: without rows) would be a page of headings and empty cells.
    static bool calendarShowsNothing(const ReportPageSetup &setup, const QString &group, const InfoList &rows);

    // The hours text of a number of seconds: 8, 7.5, 0.25.
    static QString hoursText(qint64 seconds);

private:
    struct ShiftView
    {
        QString name;
        QString text;  // abbreviation, else the name
        QString start; // as the timesheet shows them
        QString end;
        bool known = false;
    };
    // Whether a cell is only measured or also drawn.
    enum class CellPass { Measure, Draw };
    // A line of a calendar day cell: the shift in bold on an employee's first line of a row.
    struct CalendarItem
    {
        QString shift; // empty on the later lines of a row
        QString id;
    };
    using CalendarItems = QHash<QString, QVector<CalendarItem>>; // by stored date
    // Where a calendar line's id goes: beside its shift, or below it when both do not fit.
    struct CalendarItemLayout
    {
        int height = 0;
        int idShift = 0; // to the right of the cell's text box start
        int idDrop = 0;  // below the line's top
    };
    // The day columns of one week row, with their lines and the height of each line.
    struct CalendarWeek
    {
        QDate start;
        QVector<QDate> dates;
        QVector<QVector<CalendarItem>> items;
        QVector<QVector<int>> heights;
    };
    struct CalendarFonts
    {
        QFont body;
        QFont bold;
    };

    // The page frame.
    bool startPage(const QString &group, bool &firstPage);
    // Footer of the full page, then the next page with the body font set.
    bool nextPage(const QString &group, bool &firstPage);
    int drawPageHeader(const QString &group);
    QString headerDateText() const;
    // The date text at the top right; its box.
    QRect drawHeaderDate();
    // The title at the top left, wrapped beside the date text; its height.
    int drawHeaderTitle(const QString &group, int dateWidth);
    // The row of column titles from top; its height.
    int drawColumnTitles(int top);
    QFont dayTitleFont(const QFont &titleFont) const;
    void buildColumns(int entryWidth);
    void addColumn(const QString &title, int width, int align);
    void addWeekColumns(int entryWidth);
    void addMonthGridColumns(int entryWidth);
    void addCalendarColumns();
    void addTimesheetColumns();
    void addAssignmentListColumns();
    void addWorkHoursColumns();
    // The days of the period that the work week includes.
    QVector<QDate> includedDays() const;
    // The stored form of each day column's date.
    QVector<QString> columnDateKeys() const;
    void drawPageFooter();

    // Fonts, cells and rules.
    QFont font(int pointSize, int weight) const;
    void setBodyFont();
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;
    bool fitsOnOneLine(int width, const QString &text) const;
    static QTextOption wrapOption(int align);
    // Height text takes in a cell of width, wrapped; at least one body line.
    int cellHeight(int width, int align, const QString &text) const;
    int drawCell(int x, int y, int width, int align, const QString &text);
    // As drawCell, in a smaller font first when the text is too wide.
    int fittedCell(int x, int y, int width, int align, const QString &text, CellPass pass);
    // How much of text, wrapped in width, fills at most height (at least its first line).
    int wrappedPartLength(int width, int align, const QString &text, int height) const;
    // One line of cells in the page's columns, on the next page when it does not fit here.
    bool drawListLine(const QString &group, bool &firstPage, const QStringList &cells);
    void lineSpacing(int height);
    bool pageFull() const;
    bool fits(int height) const;
    void lightRule(int y);
    bool includedDay(int weekday) const;
    ShiftView shiftView(const QString &shiftName) const;
    QString abbreviation(const QString &shiftName) const;

    // The painters' own passes.
    bool printGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows);
    bool drawSlotLine(const QString &group, bool &firstPage, const ReportData::ReportSlotRow &line,
                      const QVector<QString> &shown);
    // The last row that gives a line of the lists: the last with an employee; -1 for none.
    static int lastRowWithStaff(const InfoList &rows);
    bool printHoursTotal(const QString &group, bool &firstPage, const InfoMap &staff);
    bool printHoursDetail(const QString &group, bool &firstPage, const QString &id,
                          const ReportData::WorkEntries &entries, const QVector<int> &mine);
    QStringList hoursEntryCells(const ReportData::WeeklyHoursEntry &entry) const;
    int hoursEntryHeight(const QStringList &cells) const;
    static int plannedCalendarLines(const ReportPageSetup &setup, const ReportData::Period &month,
                                    const QString &group);
    int calendarLinesPerDay(const QString &group, const InfoList &rows) const;
    CalendarItems calendarItems(const InfoList &rows) const;
    CalendarItemLayout calendarItemLayout(const CalendarItem &item, int box, const CalendarFonts &fonts);
    CalendarWeek calendarWeek(const QDate &weekStart, const CalendarItems &itemsOf, const CalendarFonts &fonts);
    // The height of the lines of the week's fullest day from begin on.
    static int calendarRestHeight(const CalendarWeek &week, const QVector<int> &begin);
    // The lines of each day that go on this part of the week (from begin to end);
    // whether some are left for the next page.
    static bool calendarPartEnds(const CalendarWeek &week, const QVector<int> &begin, int bodyRoom, QVector<int> &end);
    bool printCalendarWeek(const QString &group, bool &firstPage, const CalendarWeek &week, int linesPerDay, int &top,
                           const CalendarFonts &fonts);
    void drawCalendarWeekPart(const CalendarWeek &week, const QVector<int> &begin, const QVector<int> &end, int cell,
                              int top, const CalendarFonts &fonts);
    void drawCalendarDayLines(const CalendarWeek &week, int column, int begin, int end, int x, int y,
                              const CalendarFonts &fonts);
    // The calendar goes on overleaf; its cell lines start again below the new header.
    bool nextCalendarPage(const QString &group, bool &firstPage, int &top);
    bool fail();

    QPrinter *m_printer;
    QPainter *m_painter;
    ReportPageSetup m_setup;
    ReportData::Period m_period; // the dates of the kind, as the gathering read them
    WorkWeek m_workWeek;
    ReportColumnModel m_columns;
    QHash<QString, ShiftView> m_shiftViews;
    QHash<std::pair<int, QString>, qreal> m_fittedSizes; // (column width, text) -> point size
    int m_width = 0;
    int m_height = 0;
    int m_pageNumber = 0;
    int m_currentY = 0;
    int m_footerHeight = 100;
    int m_slotLabelWidth = 0;
    int m_lineHeight = 0;  // one line of the body font
    int m_bodyTop = 0;     // where the body of the current page begins
    int m_linesOnPage = 0; // body lines begun on the current page
    bool m_failed = false;
};
