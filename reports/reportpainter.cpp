/*
 * Draws gathered report sections on a printer, page by page. Each print method starts a page, sets
 * the body font, measures every line before drawing it, turns the page when the line does not fit,
 * and closes with the footer. The drawing position, the count of lines on the page, the body line
 * height and the column model are shared members, and startPage() sets the position and the
 * columns anew for each page. A failed page start is remembered and passed up as false, so the run
 * stops. The lists handed in are cleared or reduced only after a section is printed in full.
 */
#include "reports/reportpainter.h"

#include "datastore/lookups.h"
#include "datastore/recordkeys.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// The two-letter weekday names of the month grids are the program's own translated
// texts, not the locale's abbreviations (which run to three letters and more).
QString shortWeekdayName(int weekday)
{
    // QDate counts Monday as 1 and returns 0 for an invalid date, so the index is shifted by one
    // and a number outside 1 to 7 gives an empty text.
    static const char *const names[] = {QT_TRANSLATE_NOOP("Reports", "Mo"), QT_TRANSLATE_NOOP("Reports", "Tu"),
                                        QT_TRANSLATE_NOOP("Reports", "We"), QT_TRANSLATE_NOOP("Reports", "Th"),
                                        QT_TRANSLATE_NOOP("Reports", "Fr"), QT_TRANSLATE_NOOP("Reports", "Sa"),
                                        QT_TRANSLATE_NOOP("Reports", "Su")};
    return weekday >= 1 && weekday <= 7 ? QCoreApplication::translate("Reports", names[weekday - 1]) : QString();
}

const int AlignLeftBottom = Qt::AlignLeft | Qt::AlignBottom;
const int AlignCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const int AlignCentreBottom = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom;

QPen rulePen(qreal width)
{
    QPen pen(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}
// In the same pixels as all page positions, so the rules get thinner on paper as the printer's
// resolution rises: 20 pixels are about 0.4 mm at 1200 dpi.
const qreal HeavyRule = 20.0;
const qreal LightRule = 9.0;
// Room between a calendar cell's lines and its texts, so that neighbouring cells read apart.
const int CalendarPad = 60;
// Room between a calendar line's shift and its id when both stand side by side.
const int CalendarGap = 40;

// Must give the very text under which schedule rows store their date, because the result is used
// as a hash key against it.
QString dayKey(const QDate &date)
{
    return date.toString(Keys::DateFormat);
}

// Month and day of a stored date; a text that is no date is shown as it stands.
QString shortDate(const QString &stored)
{
    const QDate date = QDate::fromString(stored, Keys::DateFormat);
    return date.isValid() ? date.toString(QStringLiteral("MM-dd")) : stored;
}

QString slashDate(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}
} // namespace

// The header of each page builds the columns anew, and the builders append. A list left out here
// would keep the columns of the page before.
void ReportColumnModel::clear()
{
    titles.clear();
    colWidths.clear();
    colAlign.clear();
    colWeekdays.clear();
    colDates.clear();
}

// Fixes the page measures and looks up once what each row would otherwise search for: the shift
// texts and their times in the chosen clock format. The period comes from reportPeriod(), the same
// function the gathering uses, so the day columns match the rows that were read.
ReportPainter::ReportPainter(QPrinter *printer, QPainter *painter, const ReportPageSetup &setup)
    : m_printer(printer)
    , m_painter(painter)
    , m_setup(setup)
    , m_period(ReportData::reportPeriod(setup.kind, setup.from, setup.to))
    , m_workWeek(WorkWeek::parse(setup.workWeek.join(QLatin1Char(','))))
{
    // Without an active painter there is nothing to measure with. The failed mark makes
    // startPage() refuse every page, so callers need no check of their own.
    if (!m_printer || !m_painter || !m_painter->isActive()) {
        m_failed = true;
        return;
    }
    // The printable area in device pixels. The footer strip takes 2.5 percent of it: 325 pixels on
    // a page 13000 high.
    const QRect page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    m_width = page.width();
    m_height = page.height();
    m_footerHeight = int(m_height * 0.025);

    for (const InfoMap &shift : m_setup.shifts) {
        const QString name = shift.getValue(Keys::Name);
        if (m_shiftViews.contains(name))
            continue; // the first shift of a name is the one every lookup finds
        ShiftView view;
        view.known = true;
        view.name = name;
        const QString abbreviation = shift.getValue(Keys::Abbreviation);
        view.text = abbreviation.isEmpty() ? name : abbreviation;
        const QString start = shift.getValue(Keys::StartTime);
        const QString end = shift.getValue(Keys::EndTime);
        view.start = m_setup.use24h ? start : formatTimeString(start, false);
        view.end = m_setup.use24h ? end : formatTimeString(end, false);
        m_shiftViews.insert(name, view);
    }
}

// ---------------------------------------------------------------------------
// Fonts, cells and rules

QFont ReportPainter::font(int pointSize, int weight) const
{
    QFont f(m_setup.fontFamily, pointSize, weight);
    f.setItalic(false);
    return f;
}

// m_lineHeight is the unit of all line measuring below, so this has to run after each page start:
// the header leaves its own 12 point font on the painter.
void ReportPainter::setBodyFont()
{
    m_painter->setFont(font(10, QFont::Normal));
    m_lineHeight = m_painter->boundingRect(QRect(), Qt::TextSingleLine, tr("Employee")).height();
}

// Measured in the font now set on the painter, so the caller must set the font it will draw with
// first.
int ReportPainter::textWidth(const QString &text) const
{
    return m_painter->boundingRect(QRect(), Qt::TextSingleLine, text).width();
}

int ReportPainter::textHeight(const QString &text) const
{
    return m_painter->boundingRect(QRect(), Qt::TextSingleLine, text).height();
}

bool ReportPainter::fitsOnOneLine(int width, const QString &text) const
{
    // A text with a line break takes the wrapped path however narrow it is, since the one-line
    // path reserves the height of a single line.
    if (text.contains(QLatin1Char('\n')))
        return false;
    return m_painter->fontMetrics().horizontalAdvance(text) <= width;
}

QTextOption ReportPainter::wrapOption(int align)
{
    QTextOption option{Qt::Alignment(align)};
    // Breaking anywhere as a last resort keeps a long id without spaces inside its column instead
    // of running into the next one.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height drawCell() will use for the same width, text and font. Both choose between one line
// and wrapping by the same test and the same wrap option; a change to one alone would let lines
// overlap. The box of 1e7 stands for unlimited height.
int ReportPainter::cellHeight(int width, int align, const QString &text) const
{
    if (text.isEmpty() || fitsOnOneLine(width, text))
        return m_lineHeight;
    const QRectF bound = m_painter->boundingRect(QRectF(0, 0, std::max(width, 1), 1e7), text, wrapOption(align));
    return std::max(m_lineHeight, int(std::ceil(bound.height())));
}

// Draws at the given place and returns the height used. It does not move m_currentY, so the cells
// of one line can be drawn side by side and the caller advances once, by the tallest.
int ReportPainter::drawCell(int x, int y, int width, int align, const QString &text)
{
    if (text.isEmpty())
        return m_lineHeight;
    if (fitsOnOneLine(width, text)) {
        m_painter->drawText(QRect(x, y, width, m_lineHeight), align, text);
        return m_lineHeight;
    }
    const int height = cellHeight(width, align, text);
    m_painter->drawText(QRectF(x, y, std::max(width, 1), height), text, wrapOption(align));
    return height;
}

// Measures or draws a cell that may shrink its font. Both passes go through here so that they
// agree on the size. The cache key holds width and text but no font, so callers must come with the
// body font set.
int ReportPainter::fittedCell(int x, int y, int width, int align, const QString &text, CellPass pass)
{
    const bool draw = pass == CellPass::Draw;
    if (text.isEmpty() || fitsOnOneLine(width, text))
        return draw ? drawCell(x, y, width, align, text) : m_lineHeight;
    // A short text in a narrow day column is set smaller before it is broken.
    const std::pair<int, QString> key(width, text);
    auto it = m_fittedSizes.constFind(key);
    if (it == m_fittedSizes.constEnd()) {
        const int advance = std::max(1, m_painter->fontMetrics().horizontalAdvance(text));
        const qreal points = m_painter->font().pointSizeF();
        // Half-point steps, not below 6 points (what still does not fit then wraps).
        const qreal size = std::floor(2.0 * points * (width - 10) / advance) / 2.0;
        // With 10 points, a width of 210 and a text 260 wide: 20 * 200 / 260 is 15.38, floored to
        // 15 and halved to 7.5 points. The upper bound is the body size, which has to be at least
        // 6 for the clamp to be valid.
        it = m_fittedSizes.insert(key, std::clamp<qreal>(size, 6.0, points));
    }
    const QFont body = m_painter->font();
    QFont smaller = body;
    smaller.setPointSizeF(*it);
    m_painter->setFont(smaller);
    // drawCell() and cellHeight() read m_lineHeight, so it is lowered to the smaller font for the
    // call. Both it and the font are put back before returning, or the lines that follow would be
    // spaced by the small size.
    const int saved = m_lineHeight;
    m_lineHeight = std::max(1, m_painter->fontMetrics().height());
    const int height = draw ? drawCell(x, y, width, align, text) : cellHeight(width, align, text);
    m_lineHeight = saved;
    m_painter->setFont(body);
    return height;
}

void ReportPainter::lightRule(int y)
{
    m_painter->setPen(rulePen(LightRule));
    m_painter->drawLine(0, y, m_width, y);
}

// Ends a table line and moves to the next. From y 1000 with a height of 150 the rule lies at 1174
// and the next line starts at 1200, so a line costs its height plus 50. The count of lines on the
// page is what fits() goes by.
void ReportPainter::lineSpacing(int height)
{
    m_currentY += std::max(height, m_lineHeight) + 20;
    lightRule(m_currentY + 4);
    m_currentY += 30;
    m_linesOnPage += 1;
}

// Whether not even a line of minimum height, with its 50 pixels of spacing, would stay clear of
// the footer. The print methods ask this only while more is to come, so that the last page is not
// an empty one.
bool ReportPainter::pageFull() const
{
    return m_currentY + m_lineHeight + 50 >= m_height - m_footerHeight;
}

bool ReportPainter::fits(int height) const
{
    // The first line of a page is accepted at any height. A line taller than the page would
    // otherwise turn to a new page, where it fits no better, and leave an empty page behind.
    return m_linesOnPage == 0 || m_currentY + height <= m_height - m_footerHeight;
}

// Returns false so that a caller can mark the failure and leave in one statement.
bool ReportPainter::fail()
{
    m_failed = true;
    return false;
}

bool ReportPainter::nextPage(const QString &group, bool &firstPage)
{
    // The footer belongs to the page being left, so it is drawn before startPage() opens the next
    // one and raises the page number.
    drawPageFooter();
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();
    return true;
}

bool ReportPainter::includedDay(int weekday) const
{
    return m_workWeek.isWorkDay(weekday);
}

// A shift that is not in the setup is still printed: its name serves as the text, and both times
// read 00:00.
ReportPainter::ShiftView ReportPainter::shiftView(const QString &shiftName) const
{
    const auto it = m_shiftViews.constFind(shiftName);
    if (it != m_shiftViews.constEnd())
        return *it;
    ShiftView view;
    view.name = shiftName;
    view.text = shiftName;
    view.start = QStringLiteral("00:00");
    view.end = QStringLiteral("00:00");
    return view;
}

QString ReportPainter::abbreviation(const QString &shiftName) const
{
    const auto it = m_shiftViews.constFind(shiftName);
    return it != m_shiftViews.constEnd() ? it->text : shiftName;
}

QString ReportPainter::hoursText(qint64 seconds)
{
    // Six significant digits without trailing zeros: 28800 gives "8", 27000 gives "7.5" and 30000
    // gives "8.33333".
    return QString::number(double(float(seconds) / 3600.0f), 'g', 6);
}

// ---------------------------------------------------------------------------
// Page frame

bool ReportPainter::startPage(const QString &group, bool &firstPage)
{
    // Once a page has failed, no later section may start one, even if the printer would accept it
    // again.
    if (m_failed)
        return false;
    if (!m_painter->isActive())
        return fail();
    // The printer already has a page open when painting begins, so the first section must not ask
    // for another. The flag belongs to the caller and is handed from section to section, which
    // makes each later section start on a new page.
    if (firstPage)
        firstPage = false;
    else if (!m_printer->newPage())
        return fail();
    // The header builds the columns, so nothing may read m_columns before this point. m_bodyTop
    // keeps where the body starts, from which the calendar works out how much a whole page holds.
    m_currentY = drawPageHeader(group);
    m_bodyTop = m_currentY;
    m_pageNumber += 1;
    m_linesOnPage = 0;
    return true;
}

// Titles, widths and alignments are parallel lists read by one index, so each column needs an
// entry in all three.
void ReportPainter::addColumn(const QString &title, int width, int align)
{
    m_columns.titles << title;
    m_columns.colWidths << width;
    m_columns.colAlign << align;
}

// The days of the period that fall on a work day. These become the day columns, so rows on other
// weekdays find no column in the grids.
QVector<QDate> ReportPainter::includedDays() const
{
    QVector<QDate> days;
    const qint64 count = m_period.first.daysTo(m_period.last) + 1;
    for (qint64 i = 0; i < count; ++i) {
        const QDate date = m_period.first.addDays(i);
        if (includedDay(date.dayOfWeek()))
            days << date;
    }
    return days;
}

// Entry c belongs to column c + 1, because column 0 holds the names. The painters below rely on
// this offset.
QVector<QString> ReportPainter::columnDateKeys() const
{
    QVector<QString> dates;
    for (const QDate &date : m_columns.colDates)
        dates << dayKey(date);
    return dates;
}

// entryWidth is the width of the word for employee in the header font; the week and month layouts
// add 200 to it for the first column.
void ReportPainter::buildColumns(int entryWidth)
{
    switch (m_setup.kind) {
    case EmployeeWeekly:
    case SingleEmployeeWeekly:
    case ScheduleAssignmentWeekly:
        addWeekColumns(entryWidth);
        break;
    case EmployeeMonthly:
    case SingleEmployeeMonthly:
    case EmployeeByDate:
        addMonthGridColumns(entryWidth);
        break;
    case EmployeeCalendar:
    case SingleEmployeeCalendar:
        addCalendarColumns();
        break;
    case EmployeeTimesheet:
        addTimesheetColumns();
        break;
    case ScheduleAssignment:
        addAssignmentListColumns();
        break;
    case EmployeeWorkHours:
    case SingleEmployeeWorkHours:
        addWorkHoursColumns();
        break;
    }
}

void ReportPainter::addWeekColumns(int entryWidth)
{
    const bool assignment = m_setup.kind == ScheduleAssignmentWeekly;
    const QVector<QDate> days = includedDays();
    // The zero guards the division when no day of the week is included. A page 9000 wide with an
    // entry width of 600 leaves 8200, so five days get 1640 each; pixels lost to rounding stay
    // free at the right edge.
    const int dayWidth = days.isEmpty() ? 0 : (m_width - entryWidth - 200) / int(days.size());
    addColumn(assignment ? tr("Shift") : tr("Employee"), entryWidth + 200, AlignLeftBottom);
    for (const QDate &date : days) {
        addColumn(m_setup.locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat), dayWidth,
                  assignment ? int(Qt::AlignLeft) : AlignCentre);
        m_columns.colDates << date;
    }
}

void ReportPainter::addMonthGridColumns(int entryWidth)
{
    ReportColumnModel &c = m_columns;
    addColumn(tr("Employee"), entryWidth + 200, AlignLeftBottom);
    for (const QDate &date : includedDays()) {
        c.titles << QStringLiteral("%1\n%2").arg(date.day()).arg(shortWeekdayName(date.dayOfWeek()));
        c.colAlign << AlignCentreBottom;
        c.colDates << date;
    }
    // The widths come last because they depend on how many days were included. With no day the
    // loop does not run, so nothing is divided by zero.
    const int days = int(c.colDates.size());
    for (int i = 0; i < days; ++i)
        c.colWidths << (m_width - entryWidth - 200) / days;
}

void ReportPainter::addCalendarColumns()
{
    ReportColumnModel &c = m_columns;
    addColumn(tr("Week"), std::max(textWidth(tr("Week")) + 20, 150), AlignCentre);
    for (int d = 1; d <= 7; ++d) {
        if (!includedDay(d))
            continue;
        c.titles << m_setup.locale.standaloneDayName(d, QLocale::LongFormat);
        c.colAlign << AlignCentre;
        // The calendar keeps weekday numbers instead of dates, since each of its columns holds
        // several dates of the month.
        c.colWeekdays << d;
    }
    const int days = int(c.colWeekdays.size());
    for (int i = 0; i < days; ++i)
        c.colWidths << (m_width - c.colWidths.first()) / days;
}

// The columns must keep the order of the cells that printEmployeeTimesheet() builds. In customer
// mode the customer column takes the shift's name and the shift column its abbreviation.
void ReportPainter::addTimesheetColumns()
{
    const bool customer = m_setup.customerMode;
    const int width = m_width / (customer ? 6 : 5);
    addColumn(tr("Date"), width, Qt::AlignLeft);
    addColumn(tr("Employee"), width, Qt::AlignLeft);
    if (customer)
        addColumn(tr("Customer"), width, Qt::AlignLeft);
    addColumn(tr("Shift"), width, AlignCentre);
    addColumn(tr("Start Time"), width, AlignCentre);
    addColumn(tr("End Time"), width, AlignCentre);
}

void ReportPainter::addAssignmentListColumns()
{
    const bool customer = m_setup.customerMode;
    const int dateWidth = textWidth(tr("Date")) + 800;
    const int shiftWidth = textWidth(tr("Shift")) + 800;
    const int customerWidth = customer ? textWidth(tr("Customer")) + 800 : 0;
    addColumn(tr("Date"), dateWidth, Qt::AlignLeft);
    if (customer)
        addColumn(tr("Customer"), customerWidth, Qt::AlignLeft);
    addColumn(tr("Shift"), shiftWidth, Qt::AlignLeft);
    // The employees get the room the other columns leave, as their list is the text that grows.
    // The minimum of 1 keeps the width positive on a narrow page.
    addColumn(tr("Employees"), std::max(m_width - dateWidth - shiftWidth - customerWidth, 1), Qt::AlignLeft);
}

// Without detail there is one line per employee, with the sum. With detail the columns after the
// first must match the cells of hoursEntryCells() in number and order.
void ReportPainter::addWorkHoursColumns()
{
    if (!m_setup.printDetail) {
        addColumn(tr("Employee"), m_width / 2, Qt::AlignLeft);
        addColumn(tr("Hours"), m_width / 2, AlignCentre);
        return;
    }
    const bool customer = m_setup.customerMode;
    const int width = m_width / (customer ? 5 : 4);
    addColumn(tr("Employee"), width, Qt::AlignLeft);
    if (customer)
        addColumn(tr("Customer"), width, Qt::AlignLeft);
    addColumn(tr("Shift"), width, Qt::AlignLeft);
    addColumn(tr("Hours"), width, Qt::AlignLeft);
    addColumn(tr("Date"), width, AlignCentre);
}

int ReportPainter::drawPageHeader(const QString &group)
{
    // The date text first: the title wraps in the room it leaves.
    const QRect dateBox = drawHeaderDate();
    const int titleHeight = drawHeaderTitle(group, dateBox.width());
    const int y0 = std::max(dateBox.height(), titleHeight) + 100;

    // buildColumns() and the title drawing measure with the painter's current font, so the header
    // font must be set before them.
    m_painter->setFont(font(12, QFont::Normal));
    m_columns.clear();
    buildColumns(textWidth(tr("Employee")));
    const int r = y0 + drawColumnTitles(y0) + 20;

    const bool calendar = ReportData::isCalendarKind(m_setup.kind);
    m_painter->setPen(rulePen(calendar ? LightRule : HeavyRule));
    m_painter->drawLine(0, r + 10, m_width, r + 10);
    // Returns the y of the first body line. In the calendars it is 10 below the rule, elsewhere
    // 30, because the calendar's vertical lines start there and should nearly meet the rule.
    return calendar ? r + 20 : r + 40;
}

QString ReportPainter::headerDateText() const
{
    // A calendar is headed by its month and year. For a week from 4 March 2024 the text is
    // "03/04/2024-03/10/2024".
    if (ReportData::isCalendarKind(m_setup.kind))
        return QStringLiteral("%1 %2")
            .arg(m_setup.locale.standaloneMonthName(m_period.first.month(), QLocale::LongFormat))
            .arg(m_period.first.year());
    return QStringLiteral("%1-%2").arg(slashDate(m_period.first), slashDate(m_period.last));
}

QRect ReportPainter::drawHeaderDate()
{
    m_painter->setFont(font(16, QFont::Normal));
    const QString dateText = headerDateText();
    const QRect dateBox = m_painter->boundingRect(QRect(), Qt::TextSingleLine, dateText);
    m_painter->setPen(QPen(Qt::black));
    m_painter->drawText(QRect(m_width - dateBox.width(), 0, dateBox.width(), dateBox.height()), Qt::TextSingleLine,
                        dateText);
    return dateBox;
}

int ReportPainter::drawHeaderTitle(const QString &group, int dateWidth)
{
    m_painter->setFont(font(16, QFont::DemiBold));
    QString title = m_setup.title;
    if (title.isEmpty())
        title = m_setup.reportName + tr(" Report");
    if (!group.isEmpty())
        title += QStringLiteral("-") + group;
    // The title may use what the date leaves, less a gap of 200, but never under a third of the
    // page. On a width of 9000 with a date 1500 wide that is 7300; a longer title wraps and pushes
    // the column titles down.
    const int titleRoom = std::max(m_width - dateWidth - 200, m_width / 3);
    QTextOption titleOption = wrapOption(Qt::AlignLeft | Qt::AlignTop);
    const QRectF titleBox = m_painter->boundingRect(QRectF(0, 0, titleRoom, 1e7), title, titleOption);
    m_painter->drawText(QRectF(0, 0, titleRoom, titleBox.height()), title, titleOption);
    return int(std::ceil(titleBox.height()));
}

// Expects the 12 point title font on the painter, because the widths are measured with it and the
// 12.0 in the formula stands for it. Day columns are equally wide, so column 1 speaks for all of
// them. With a column of 110 the room is 100; a widest part of 150 then gives 8 points. The size
// does not go below 4.
QFont ReportPainter::dayTitleFont(const QFont &titleFont) const
{
    // Day titles that are wider than their narrow columns are set smaller rather than cut.
    QFont dayFont = titleFont;
    if (!ReportData::isMonthGridKind(m_setup.kind) || m_columns.titles.size() <= 1)
        return dayFont;
    int widest = 0;
    const QFontMetrics metrics = m_painter->fontMetrics();
    for (int i = 1; i < m_columns.titles.size(); ++i) {
        for (const QString &part : m_columns.titles.at(i).split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(part));
    }
    const int room = m_columns.colWidths.at(1) - 10;
    if (widest > room && room > 0)
        dayFont.setPointSizeF(std::max(4.0, 12.0 * room / widest));
    return dayFont;
}

// Works in two passes: the first finds the tallest title, the second draws all titles in boxes of
// that height, so that their bottom alignment lines up. Returns the height so that the rule can be
// placed below.
int ReportPainter::drawColumnTitles(int top)
{
    const ReportKind kind = m_setup.kind;
    const bool monthGrid = ReportData::isMonthGridKind(kind);
    const QString rowText = kind == ScheduleAssignment
                                ? tr("Shift")
                                : (ReportData::isCalendarKind(kind) ? tr("Week") : tr("Employee"));
    const int lineT = textHeight(rowText);
    int rowHeight = monthGrid ? 2 * lineT : lineT;
    const QFont titleFont = font(12, QFont::Normal);
    const QFont dayFont = dayTitleFont(titleFont);

    const int columns = int(std::min(m_columns.titles.size(), m_columns.colWidths.size()));
    for (int i = 0; i < columns; ++i) {
        const bool dayTitle = monthGrid && i > 0;
        m_painter->setFont(dayTitle ? dayFont : titleFont);
        const QString &text = m_columns.titles.at(i);
        // Day titles are skipped here since their two lines are already counted in rowHeight and
        // dayTitleFont() has fitted their width.
        if (dayTitle || fitsOnOneLine(m_columns.colWidths.at(i), text))
            continue;
        const QRectF box = m_painter->boundingRect(QRectF(0, 0, std::max(m_columns.colWidths.at(i), 1), 1e7), text,
                                                   wrapOption(m_columns.colAlign.at(i)));
        rowHeight = std::max(rowHeight, int(std::ceil(box.height())));
    }
    int x = 0;
    for (int i = 0; i < columns; ++i) {
        const bool dayTitle = monthGrid && i > 0;
        m_painter->setFont(dayTitle ? dayFont : titleFont);
        const int width = m_columns.colWidths.at(i);
        m_painter->drawText(QRectF(x, top, std::max(width, 1), rowHeight), m_columns.titles.at(i),
                            wrapOption(m_columns.colAlign.at(i)));
        x += width;
    }
    m_painter->setFont(titleFont);
    return rowHeight;
}

void ReportPainter::drawPageFooter()
{
    // Draws inside the strip that pageFull() and fits() keep free, so it cannot touch the body. It
    // leaves the 10 point font set and does not move m_currentY.
    m_painter->setPen(rulePen(HeavyRule));
    m_painter->drawLine(0, m_height - m_footerHeight + 10, m_width, m_height - m_footerHeight + 10);
    m_painter->setFont(font(10, QFont::Normal));
    const QString text = QStringLiteral("%1").arg(m_pageNumber);
    const int height = textHeight(text);
    m_painter->drawText(QRect(0, m_height - m_footerHeight + 40, m_width, height),
                        Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// ---------------------------------------------------------------------------
// Painters

bool ReportPainter::printWeeklyGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows)
{
    // The weekly and the monthly grid differ only in the columns that buildColumns() sets up for
    // the kind, so both share one painter.
    return printGrid(group, firstPage, staffs, rows);
}

bool ReportPainter::printMonthlyGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows)
{
    return printGrid(group, firstPage, staffs, rows);
}

bool ReportPainter::printGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows)
{
    // Prints one line per employee, with the employee's shifts of a day stacked in that day's
    // column. Rows are matched to employees by date and id, ignoring the case of the id.
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    // The shifts of each (date, employee), in row order: an employee's cells are
    // then found at once however many rows and employees the section has.
    QHash<std::pair<QString, QString>, QStringList> shiftsOf;
    for (const InfoMap &row : rows) {
        const QString date = row.getValue(Keys::Date);
        const QString text = abbreviation(row.getValue(Keys::ShiftName));
        // Repeats are dropped within one row only. Two rows that give an employee the same shift
        // on one date still show it twice.
        QStringList seen;
        for (const QString &id : StaffSelection::ids(row.getValue(Keys::Staffs))) {
            const QString folded = id.toCaseFolded();
            if (seen.contains(folded))
                continue; // a row names an employee once, however often the id is repeated
            seen << folded;
            shiftsOf[{date, folded}] << text;
        }
    }

    const QVector<QString> dates = columnDateKeys();
    const int count = int(staffs.size());
    for (int i = 0; i < count; ++i) {
        const QString id = staffs.at(i).getValue(Keys::Id);
        const QString folded = id.toCaseFolded();
        const int idWidth = m_columns.colWidths.at(0);

        // Measure first, so that a line never starts where it cannot end.
        int height = cellHeight(idWidth, Qt::AlignLeft, id);
        for (int c = 0; c < dates.size() && c + 1 < m_columns.colWidths.size(); ++c) {
            const auto it = shiftsOf.constFind({dates.at(c), folded});
            if (it == shiftsOf.constEnd())
                continue;
            // The shifts of a day stand below each other, so their heights add up, and the fullest
            // day sets the height of the line: three shifts of 150 make it 450 high.
            int stack = 0;
            for (const QString &text : *it)
                stack += fittedCell(0, 0, m_columns.colWidths.at(c + 1), AlignCentre, text, CellPass::Measure);
            height = std::max(height, stack);
        }
        if (!fits(height) && !nextPage(group, firstPage))
            return false;

        // Read after the possible page turn, which moves m_currentY. The column widths survive the
        // turn, because they are rebuilt from the same setup.
        const int y = m_currentY;
        drawCell(0, y, idWidth, Qt::AlignLeft, id);
        int x = idWidth;
        for (int c = 0; c < dates.size() && c + 1 < m_columns.colWidths.size(); ++c) {
            const int width = m_columns.colWidths.at(c + 1);
            const auto it = shiftsOf.constFind({dates.at(c), folded});
            if (it != shiftsOf.constEnd()) {
                int stack = 0;
                for (const QString &text : *it)
                    stack += fittedCell(x, y + stack, width, AlignCentre, text, CellPass::Draw);
            }
            // The position advances for days without a shift as well, so that later days stay
            // under their titles.
            x += width;
        }
        lineSpacing(height);
        if (i + 1 < count && pageFull() && !nextPage(group, firstPage))
            return false;
    }
    // Cleared only now, after all employees are drawn. The early returns above leave the list as
    // it was.
    staffs.clear();
    drawPageFooter();
    return true;
}

namespace {
// The employees of a week's rows, handed out one per slot line: per day column the
// first row of the date and shift that still has one; rows of one date and shift
// are used in list order.
class AssignmentPool
{
public:
    // Splits each row's employees into a list of its own and files the row's position under its
    // date and shift. The positions refer to this very list of rows, so remaining() must be given
    // the same one, unchanged.
    explicit AssignmentPool(const InfoList &rows)
        : m_pending(rows.size())
    {
        for (int i = 0; i < rows.size(); ++i) {
            m_pending[i].ids = StaffSelection::ids(rows.at(i).getValue(Keys::Staffs));
            m_rowsOf[{rows.at(i).getValue(Keys::Date), rows.at(i).getValue(Keys::ShiftName)}] << i;
        }
    }

    // The next employee of the shift on the date; empty when there is none.
    QString take(const QString &date, const QString &shift)
    {
        // Each call uses up one employee. With rows of A, B and of C on the same date and shift,
        // the calls give A, B, C and then an empty text.
        const int index = firstRow(date, shift);
        if (index < 0)
            return QString();
        Pending &row = m_pending[index];
        QString id;
        if (row.next < row.ids.size())
            id = row.ids.at(row.next++);
        // Marking the row as removed makes firstRow() pass on to the next row of the same date and
        // shift.
        if (row.next >= row.ids.size())
            row.removed = true;
        return id;
    }

    // Looks without taking, so that the caller can decide whether the shift needs one more line.
    bool employeesLeft(const QVector<QString> &dates, const QString &shift) const
    {
        for (const QString &date : dates) {
            const int index = firstRow(date, shift);
            if (index >= 0 && m_pending.at(index).next < m_pending.at(index).ids.size())
                return true;
        }
        return false;
    }

    // The rows that still hold employees, with the employees not handed out.
    InfoList remaining(const InfoList &rows) const
    {
        // Rows on weekdays that have no column are never asked for, so they come back with all of
        // their employees.
        InfoList kept;
        for (int i = 0; i < rows.size(); ++i) {
            const Pending &row = m_pending.at(i);
            if (row.removed)
                continue;
            InfoMap rest = rows.at(i);
            rest.setValue(Keys::Staffs, StaffSelection::join(row.ids.mid(row.next)));
            kept << rest;
        }
        return kept;
    }

private:
    struct Pending
    {
        QStringList ids;
        int next = 0;
        bool removed = false;
    };

    // The position of the first row of the date and shift that is not used up, or -1. Positions
    // were filed in list order, which is what keeps the employees in that order.
    int firstRow(const QString &date, const QString &shift) const
    {
        const auto it = m_rowsOf.constFind({date, shift});
        if (it == m_rowsOf.constEnd())
            return -1;
        for (int index : *it) {
            if (!m_pending.at(index).removed)
                return index;
        }
        return -1;
    }

    // Parallel to the rows given to the constructor: entry i tells how far row i has been handed
    // out.
    QVector<Pending> m_pending;
    QHash<std::pair<QString, QString>, QVector<int>> m_rowsOf; // (date, shift) -> rows
};
} // namespace

// Prints the planned lines and fills each day column with the next employee still waiting for that
// shift. Lines of one shift must stand together, since a change of shift name is what ends a
// shift. On success lines is emptied and rows keeps just what was not printed.
bool ReportPainter::printWeeklyAssignment(const QString &group, bool &firstPage, InfoList &rows,
                                          ReportData::SlotRows &lines)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    AssignmentPool pool(rows);
    const QVector<QString> dates = columnDateKeys();
    ReportData::SlotRows slotLines = lines;
    for (int s = 0; s < slotLines.size(); ++s) {
        // A copy, not a reference: the insert further down can move the list's storage while the
        // line is still needed.
        const ReportData::ReportSlotRow line = slotLines.at(s);
        // The employee of each day column for this line.
        QVector<QString> shown(dates.size());
        // Taking removes the employee from the pool, so the next line of the same shift continues
        // with the following one.
        for (int c = 0; c < dates.size(); ++c)
            shown[c] = pool.take(dates.at(c), line.shiftName);
        if (!drawSlotLine(group, firstPage, line, shown))
            return false;

        // More employees on the shift than it has lines: they get lines of their own.
        const bool lastOfShift = s + 1 >= slotLines.size() || slotLines.at(s + 1).shiftName != line.shiftName;
        // One line is added at a time and the test runs again for it. A shift with one planned
        // line and three employees on Monday first gets "Person 2" with place 1, then "Person 3"
        // with place 2.
        if (lastOfShift && pool.employeesLeft(dates, line.shiftName))
            slotLines.insert(s + 1, {tr("Person %1").arg(line.staffCur + 2), line.shiftName, line.staffCur + 1});
        // The size is read again after the insert, so an added line at the very end still gets its
        // page turn.
        if (s + 1 < slotLines.size() && pageFull() && !nextPage(group, firstPage))
            return false;
    }
    rows = pool.remaining(rows);
    lines.clear();
    drawPageFooter();
    return true;
}

// m_slotLabelWidth carries the label's width from the first line of a shift to its later ones. The
// lines must therefore be drawn in order, beginning with place 0, or a label is aligned to the
// shift before.
bool ReportPainter::drawSlotLine(const QString &group, bool &firstPage, const ReportData::ReportSlotRow &line,
                                 const QVector<QString> &shown)
{
    // The later lines of a shift end where its first line's label ended.
    const int labelWidth = std::min(textWidth(line.label), m_columns.colWidths.at(0) - 20);
    int labelBox = labelWidth;
    int labelAlign = Qt::AlignLeft;
    if (line.staffCur == 0) {
        m_slotLabelWidth = labelWidth;
    } else {
        labelBox = std::max(m_slotLabelWidth, labelWidth);
        labelAlign = Qt::AlignRight;
    }
    int height = cellHeight(labelBox, labelAlign, line.label);
    for (int c = 0; c < shown.size() && c + 1 < m_columns.colWidths.size(); ++c)
        height = std::max(height, cellHeight(m_columns.colWidths.at(c + 1), Qt::AlignLeft, shown.at(c)));
    if (!fits(height) && !nextPage(group, firstPage))
        return false;

    const int y = m_currentY;
    drawCell(0, y, labelBox, labelAlign, line.label);
    int x = m_columns.colWidths.at(0);
    for (int c = 0; c < shown.size() && c + 1 < m_columns.colWidths.size(); ++c) {
        const int width = m_columns.colWidths.at(c + 1);
        drawCell(x, y, width, Qt::AlignLeft, shown.at(c));
        x += width;
    }
    lineSpacing(height);
    return true;
}

// One line per row that has employees, all of them joined in the last column. A row without
// employees is passed over and takes no space.
bool ReportPainter::printAssignmentList(const QString &group, bool &firstPage, InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    // Stopping at the last row with employees means that i < last promises another printed line,
    // so a page is not turned for nothing.
    const int last = lastRowWithStaff(rows);
    const bool customer = m_setup.customerMode;
    for (int i = 0; i <= last; ++i) {
        const InfoMap &row = rows.at(i);
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        if (ids.isEmpty())
            continue;
        const QString shiftName = row.getValue(Keys::ShiftName);
        QStringList cells{shortDate(row.getValue(Keys::Date))};
        // Customer mode has a column more: the name goes under the customer title and the
        // abbreviation under the shift title. Otherwise the full name stands under the shift
        // title.
        if (customer)
            cells << shiftName << abbreviation(shiftName);
        else
            cells << shiftName;
        cells << ids.join(QStringLiteral(" / "));
        if (!drawListLine(group, firstPage, cells))
            return false;
        if (i < last && pageFull() && !nextPage(group, firstPage))
            return false;
    }
    rows.clear();
    drawPageFooter();
    return true;
}

// Returns how many characters of the text fill the given height. The layout takes the painter's
// font, device and wrap option, so the text is cut at the end of a wrapped line and not in the
// middle of one.
int ReportPainter::wrappedPartLength(int width, int align, const QString &text, int height) const
{
    // The ends of the wrapped lines, then the most lines whose text, measured as
    // drawCell measures it, still fits (at least the first line, so that every page takes a part).
    QVector<int> ends;
    QTextLayout layout(text, m_painter->font(), m_painter->device());
    layout.setTextOption(wrapOption(align));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        ends << line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (ends.isEmpty())
        return 0;
    int low = 0; // ends[low] is known to be taken
    int high = int(ends.size()) - 1;
    while (low < high) {
        // Rounded up, so that low = mid makes progress. With line ends at 20, 41 and 60 and room
        // for two lines, mid 1 fits, mid 2 does not, and 41 is returned.
        const int mid = (low + high + 1) / 2;
        if (cellHeight(width, align, text.left(ends.at(mid)).trimmed()) <= height)
            low = mid;
        else
            high = mid - 1;
    }
    return ends.at(low);
}

// Draws one table line, over several pages if it must. The cells are expected in column order;
// surplus cells or columns are ignored. The loop runs once for a normal line, and again only after
// a text was split, which shortens that text by at least one character, so it ends.
bool ReportPainter::drawListLine(const QString &group, bool &firstPage, const QStringList &cells)
{
    const int columns = int(std::min<qsizetype>(cells.size(), m_columns.colWidths.size()));
    QStringList rest = cells;
    for (;;) {
        int height = m_lineHeight;
        for (int c = 0; c < columns; ++c)
            height = std::max(height, cellHeight(m_columns.colWidths.at(c), m_columns.colAlign.at(c), rest.at(c)));
        if (!fits(height) && !nextPage(group, firstPage))
            return false;
        // A line taller than a whole page (it stands at the top of one and still does
        // not fit): what fits here, the rest of its wrapped texts overleaf beside the
        // other cells again.
        const int room = m_height - m_footerHeight - m_currentY - 80;
        // now is what this page shows and rest what the next one gets. A cell that is not split
        // stays whole in both, so the date and the shift are repeated beside the continued text.
        QStringList now = rest;
        bool more = false;
        // Splitting waits until the line stands at the top of a page, because a line that merely
        // came too late on a page is moved whole. A room of one line or less is not worth a split.
        if (m_linesOnPage == 0 && height > room && room > m_lineHeight) {
            for (int c = 0; c < columns; ++c) {
                const int width = m_columns.colWidths.at(c);
                const int align = m_columns.colAlign.at(c);
                if (cellHeight(width, align, rest.at(c)) <= room)
                    continue;
                const int length = wrappedPartLength(width, align, rest.at(c), room);
                if (length <= 0 || length >= rest.at(c).size())
                    continue;
                now[c] = rest.at(c).left(length).trimmed();
                rest[c] = rest.at(c).mid(length).trimmed();
                more = true;
            }
            if (more) {
                // Measured again, since the shortened texts are lower than the full ones and the
                // rule should follow directly below them.
                height = m_lineHeight;
                for (int c = 0; c < columns; ++c)
                    height = std::max(height,
                                      cellHeight(m_columns.colWidths.at(c), m_columns.colAlign.at(c), now.at(c)));
            }
        }
        int x = 0;
        for (int c = 0; c < columns; ++c) {
            drawCell(x, m_currentY, m_columns.colWidths.at(c), m_columns.colAlign.at(c), now.at(c));
            x += m_columns.colWidths.at(c);
        }
        lineSpacing(height);
        if (!more)
            return true;
        if (!nextPage(group, firstPage))
            return false;
    }
}

// With no employee in the rows the result is -1. The callers' loops then do not run, and the page
// carries just its header and footer.
int ReportPainter::lastRowWithStaff(const InfoList &rows)
{
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        if (!StaffSelection::ids(rows.at(i).getValue(Keys::Staffs)).isEmpty())
            return i;
    }
    return -1;
}

// One line per employee of each row, so the date and shift texts are repeated on every line and a
// page can turn within a row.
bool ReportPainter::printEmployeeTimesheet(const QString &group, bool &firstPage, InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    // The last row with an employee to print, so that no empty page follows it.
    const int last = lastRowWithStaff(rows);
    const bool customer = m_setup.customerMode;
    for (int i = 0; i <= last; ++i) {
        const InfoMap &row = rows.at(i);
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        const QString date = shortDate(row.getValue(Keys::Date));
        const ShiftView shift = shiftView(row.getValue(Keys::ShiftName));
        for (int k = 0; k < ids.size(); ++k) {
            QStringList cells{date, ids.at(k)};
            if (customer)
                cells << shift.name;
            cells << shift.text << shift.start << shift.end;
            if (!drawListLine(group, firstPage, cells))
                return false;
            // i < last promises a further row with employees, even if rows without one lie
            // between.
            const bool more = k + 1 < ids.size() || i < last;
            if (more && pageFull() && !nextPage(group, firstPage))
                return false;
        }
    }
    rows.clear();
    drawPageFooter();
    return true;
}

// Prints each employee as one summed line or, with detail, as a block of assignments. The entries
// are indexed by id first, so that each employee's block is found without searching the whole
// list.
bool ReportPainter::printEmployeeWorkHours(const QString &group, bool &firstPage, InfoList &staffs,
                                           ReportData::WorkEntries &entries)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    const bool detail = m_setup.printDetail;
    QHash<QString, QVector<int>> entriesOf; // id -> entries, in list order
    if (detail) {
        for (int i = 0; i < entries.size(); ++i)
            entriesOf[entries.at(i).id] << i;
    }

    const int count = int(staffs.size());
    for (int i = 0; i < count; ++i) {
        // take() hands out the entries of an id once, so they are not printed twice when an id
        // stands in the list twice.
        const InfoMap &staff = staffs.at(i);
        const bool drawn = detail ? printHoursDetail(group, firstPage, staff.getValue(Keys::Id), entries,
                                                     entriesOf.take(staff.getValue(Keys::Id)))
                                  : printHoursTotal(group, firstPage, staff);
        if (!drawn)
            return false;
        if (i + 1 < count && pageFull() && !nextPage(group, firstPage))
            return false;
    }
    staffs.clear();
    entries.clear();
    drawPageFooter();
    return true;
}

bool ReportPainter::printHoursTotal(const QString &group, bool &firstPage, const InfoMap &staff)
{
    const QString id = staff.getValue(Keys::Id);
    const int idWidth = m_columns.colWidths.at(0);
    // The stored value is in seconds. An employee with no hours recorded has no number here, which
    // converts to 0 and prints as "0".
    const QString hours = hoursText(staff.getValue(Keys::Hours).toLongLong());
    const int height = std::max(cellHeight(idWidth, Qt::AlignLeft, id),
                                cellHeight(m_columns.colWidths.at(1), AlignCentre, hours));
    if (!fits(height) && !nextPage(group, firstPage))
        return false;
    drawCell(0, m_currentY, idWidth, Qt::AlignLeft, id);
    drawCell(idWidth, m_currentY, m_columns.colWidths.at(1), AlignCentre, hours);
    lineSpacing(height);
    return true;
}

// The cells for the columns after the employee's: cell c goes to column c + 1. Number and order
// must match addWorkHoursColumns().
QStringList ReportPainter::hoursEntryCells(const ReportData::WeeklyHoursEntry &entry) const
{
    QStringList cells;
    if (m_setup.customerMode)
        cells << entry.shiftName << abbreviation(entry.shiftName);
    else
        cells << entry.shiftName;
    cells << hoursText(entry.seconds) << entry.date;
    return cells;
}

int ReportPainter::hoursEntryHeight(const QStringList &cells) const
{
    int height = m_lineHeight;
    for (int c = 0; c < cells.size() && c + 1 < m_columns.colWidths.size(); ++c)
        height = std::max(height, cellHeight(m_columns.colWidths.at(c + 1), m_columns.colAlign.at(c + 1), cells.at(c)));
    return height;
}

// Draws the id once at the left and the entries below each other beside it, with one rule under
// the whole block. mine holds positions in entries.
bool ReportPainter::printHoursDetail(const QString &group, bool &firstPage, const QString &id,
                                     const ReportData::WorkEntries &entries, const QVector<int> &mine)
{
    const int idWidth = m_columns.colWidths.at(0);
    const int idHeight = cellHeight(idWidth, Qt::AlignLeft, id);
    // Only the id and the first entry have to fit together. The rest may go overleaf, so a long
    // block starts on the current page instead of leaving it half empty.
    const int firstHeight = mine.isEmpty()
                                ? idHeight
                                : std::max(idHeight, hoursEntryHeight(hoursEntryCells(entries.at(mine.first()))));
    if (!fits(firstHeight) && !nextPage(group, firstPage))
        return false;
    // An id that wraps can reach lower than its entries. Its lower edge is kept so that the
    // closing rule does not cut through it.
    int idBottom = m_currentY + drawCell(0, m_currentY, idWidth, Qt::AlignLeft, id);
    for (int e = 0; e < mine.size(); ++e) {
        const QStringList cells = hoursEntryCells(entries.at(mine.at(e)));
        const int height = hoursEntryHeight(cells);
        int x = idWidth;
        for (int c = 0; c < cells.size() && c + 1 < m_columns.colWidths.size(); ++c) {
            const int width = m_columns.colWidths.at(c + 1);
            drawCell(x, m_currentY, width, m_columns.colAlign.at(c + 1), cells.at(c));
            x += width;
        }
        m_currentY += height + 20;
        // Asked only while an entry follows, so the last entry does not cause a page turn. The 80
        // pixels leave room for the spacing and the closing rule.
        if (e + 1 < mine.size() && m_currentY + m_lineHeight + 80 >= m_height - m_footerHeight) {
            // The employee's lines go on overleaf under the id again.
            m_currentY = std::max(m_currentY, idBottom + 20);
            lightRule(m_currentY + 4);
            if (!nextPage(group, firstPage))
                return false;
            idBottom = m_currentY + drawCell(0, m_currentY, idWidth, Qt::AlignLeft, id);
        }
    }
    // An employee without entries is still listed, by the id alone.
    if (mine.isEmpty())
        m_currentY += idHeight + 20;
    m_currentY = std::max(m_currentY, idBottom + 20);
    lightRule(m_currentY + 4);
    m_currentY += 30;
    m_linesOnPage += 1;
    return true;
}

// How many lines a calendar day needs by the plan of the group. A schedule by weekday counts with
// its highest need, one with a date pattern with a single line if it needs someone in the month.
// Counts of 2 from Monday to Friday plus a date pattern met on the 15th give 3.
int ReportPainter::plannedCalendarLines(const ReportPageSetup &setup, const ReportData::Period &month,
                                        const QString &group)
{
    const qint64 days = month.first.daysTo(month.last) + 1;
    qint64 lines = 0;
    for (const InfoMap &schedule : setup.permanentSchedules) {
        if (schedule.getValue(Keys::GroupName) != group)
            continue;
        const DayStaffNum need = DayStaffNum::parse(schedule.getValue(Keys::DayStaffNum));
        if (!need.datePattern) {
            lines += std::max(0, *std::max_element(need.counts, need.counts + 7));
            // The cap after each weekly schedule keeps large stored counts from making the sum,
            // and with it the cells, grow without bound.
            lines = std::min<qint64>(lines, DayStaffNum::MaxCount);
            continue;
        }
        for (qint64 d = 0; d < days; ++d) {
            if (need.neededOn(month.first.addDays(d)) > 0) {
                lines += 1;
                break;
            }
        }
    }
    return int(lines);
}

// Reads nothing but its arguments, so it can be asked before a page is started. It goes by the
// same plan count and the same absence of rows that make printCalendar() leave the month bare.
bool ReportPainter::calendarShowsNothing(const ReportPageSetup &setup, const QString &group, const InfoList &rows)
{
    // Customer mode sizes the cells by what is assigned, not by the plan.
    return setup.kind == EmployeeCalendar && rows.isEmpty()
           && (setup.customerMode
               || plannedCalendarLines(setup, ReportData::reportPeriod(setup.kind, setup.from, setup.to), group) < 1);
}

// Needs the weekday columns, so it can run only after startPage() has built them.
int ReportPainter::calendarLinesPerDay(const QString &group, const InfoList &rows) const
{
    if (m_setup.kind == SingleEmployeeCalendar)
        return 1;
    if (!m_setup.customerMode)
        return plannedCalendarLines(m_setup, m_period, group);
    QHash<QString, int> idsOn;
    // Several rows of one date add up, since all of their employees share one cell.
    for (const InfoMap &row : rows)
        idsOn[row.getValue(Keys::Date)] += int(StaffSelection::ids(row.getValue(Keys::Staffs)).size());
    int lines = 1;
    const qint64 days = m_period.first.daysTo(m_period.last) + 1;
    for (qint64 d = 0; d < days; ++d) {
        const QDate date = m_period.first.addDays(d);
        // A crowded day whose weekday has no column must not stretch the cells of the days that
        // are shown.
        if (m_columns.colWeekdays.contains(date.dayOfWeek()))
            lines = std::max(lines, idsOn.value(dayKey(date)));
    }
    return lines;
}

ReportPainter::CalendarItems ReportPainter::calendarItems(const InfoList &rows) const
{
    const bool single = m_setup.kind == SingleEmployeeCalendar;
    CalendarItems itemsOf;
    for (const InfoMap &row : rows) {
        const QString shift = abbreviation(row.getValue(Keys::ShiftName));
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        // Makes an entry for the date even when the row adds no item. An empty result therefore
        // means that there were no rows, which is how printCalendar() reads it.
        QVector<CalendarItem> &items = itemsOf[row.getValue(Keys::Date)];
        if (single) {
            if (ids.contains(m_setup.person))
                items << CalendarItem{shift, m_setup.person};
            continue;
        }
        // The shift is named at its first employee only. A row of shift E with A and B gives the
        // items E with A, and B alone below.
        for (int k = 0; k < ids.size(); ++k)
            items << CalendarItem{k == 0 ? shift : QString(), ids.at(k)};
    }
    return itemsOf;
}

// Returns the height of an item and where its id goes: idShift to the right, idDrop downwards.
// Measuring and drawing both call it with the same box, so they agree. The body font must be set
// on entry, as an item without a shift is measured in the current font.
ReportPainter::CalendarItemLayout ReportPainter::calendarItemLayout(const CalendarItem &item, int box,
                                                                    const CalendarFonts &fonts)
{
    // The shift in bold on the left, the id on the right; when both do not fit
    // side by side the id goes below its shift, and an id too wide for the box wraps.
    CalendarItemLayout layout;
    if (item.shift.isEmpty()) {
        layout.height = cellHeight(box, Qt::AlignRight, item.id);
        return layout;
    }
    m_painter->setFont(fonts.bold);
    const int shiftWidth = m_painter->fontMetrics().horizontalAdvance(item.shift) + CalendarGap;
    const int shiftHeight = cellHeight(box, Qt::AlignLeft, item.shift);
    m_painter->setFont(fonts.body);
    // In a box of 900, a shift 200 wide plus the gap of 40 and an id of 500 make 740, so both
    // share a line and the id's box starts at 240.
    if (shiftWidth + m_painter->fontMetrics().horizontalAdvance(item.id) <= box) {
        layout.idShift = shiftWidth;
        layout.height = std::max(shiftHeight, m_lineHeight);
        return layout;
    }
    layout.idDrop = shiftHeight;
    layout.height = shiftHeight + cellHeight(box, Qt::AlignRight, item.id);
    return layout;
}

// Collects the shown days of one week with their items and measured heights. Here c counts columns
// and d counts days, so they drift apart once a weekday is left out.
ReportPainter::CalendarWeek ReportPainter::calendarWeek(const QDate &weekStart, const CalendarItems &itemsOf,
                                                        const CalendarFonts &fonts)
{
    const int dayColumns = int(m_columns.colWeekdays.size());
    CalendarWeek week;
    week.start = weekStart;
    week.dates.resize(dayColumns);
    week.items.resize(dayColumns);
    week.heights.resize(dayColumns);
    for (int d = 0, c = 0; d < 7; ++d) {
        const QDate date = weekStart.addDays(d);
        if (!m_columns.colWeekdays.contains(date.dayOfWeek()))
            continue;
        week.dates[c] = date;
        // Days of the neighbouring months keep their date for the grey number but get no items.
        if (date >= m_period.first && date <= m_period.last) {
            const int box = m_columns.colWidths.at(c + 1) - 2 * CalendarPad;
            week.items[c] = itemsOf.value(dayKey(date));
            for (const CalendarItem &item : week.items.at(c))
                week.heights[c] << calendarItemLayout(item, box, fonts).height;
        }
        ++c;
    }
    return week;
}

// begin holds, per column, the first item not yet drawn; the tallest stack from there on sets the
// height.
int ReportPainter::calendarRestHeight(const CalendarWeek &week, const QVector<int> &begin)
{
    int height = 0;
    for (int c = 0; c < week.heights.size(); ++c)
        height = std::max(height,
                          std::accumulate(week.heights.at(c).cbegin() + begin.at(c), week.heights.at(c).cend(), 0));
    return height;
}

// Fills end with the first item per column that no longer fits, and returns whether some column
// has items left. With three items of 100 and a room of 250, two are taken and the result is true.
bool ReportPainter::calendarPartEnds(const CalendarWeek &week, const QVector<int> &begin, int bodyRoom,
                                     QVector<int> &end)
{
    const int dayColumns = int(week.items.size());
    end = QVector<int>(dayColumns, 0);
    bool rest = false;
    for (int c = 0; c < dayColumns; ++c) {
        const QVector<int> &heights = week.heights.at(c);
        int used = 0;
        end[c] = begin.at(c);
        // At least one item per part, so that each page takes some of the week.
        while (end.at(c) < week.items.at(c).size()
               && (used + heights.at(end.at(c)) <= bodyRoom || end.at(c) == begin.at(c))) {
            used += heights.at(end.at(c));
            ++end[c];
        }
        rest = rest || end.at(c) < week.items.at(c).size();
    }
    return rest;
}

// top is where the vertical lines of the next week start. It must follow the page turn, or they
// would be drawn from a position on the page before.
bool ReportPainter::nextCalendarPage(const QString &group, bool &firstPage, int &top)
{
    if (!nextPage(group, firstPage))
        return false;
    top = m_currentY;
    return true;
}

// Draws the month as one block of cells per week. The items are gathered once for the month and
// then picked by date.
bool ReportPainter::printCalendar(const QString &group, bool &firstPage, InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    const CalendarItems itemsOf = calendarItems(rows);
    const int linesPerDay = calendarLinesPerDay(group, rows);
    // No plan and no rows: the page keeps its header and footer without empty weeks.
    if (linesPerDay < 1 && itemsOf.isEmpty()) {
        rows.clear();
        drawPageFooter();
        return true;
    }

    CalendarFonts fonts{m_painter->font(), m_painter->font()};
    fonts.bold.setWeight(QFont::Bold);
    const QDate first = m_period.first;
    int top = m_currentY;
    // Goes back to the Monday on or before the first. 1 May 2025 is a Thursday, day 4, so 1 - 4
    // leads three days back to 28 April.
    for (QDate weekStart = first.addDays(1 - first.dayOfWeek()); weekStart <= m_period.last;) {
        if (!printCalendarWeek(group, firstPage, calendarWeek(weekStart, itemsOf, fonts), linesPerDay, top, fonts))
            return false;
        weekStart = weekStart.addDays(7);
        if (weekStart <= m_period.last && pageFull() && !nextCalendarPage(group, firstPage, top))
            return false;
    }
    rows.clear();
    drawPageFooter();
    return true;
}

// Draws one week and leaves m_currentY and top ready for the next. On entry top is the upper end
// of the vertical lines, a little above the first text line.
bool ReportPainter::printCalendarWeek(const QString &group, bool &firstPage, const CalendarWeek &week, int linesPerDay,
                                      int &top, const CalendarFonts &fonts)
{
    // The week's cells are as tall as its fullest day. The planned lines leave room
    // to write in, but never more than a page holds; what is assigned is always shown.
    const qint64 room = std::max(m_lineHeight, m_height - m_footerHeight - m_bodyTop - 2 * m_lineHeight - 50);
    QVector<int> begin(int(week.items.size()), 0);
    // Three planned lines of 150 ask for 450; if the fullest day needs 600, the cells get 600. The
    // product is taken in 64 bits, so that a large line count cannot overflow before it is limited
    // to the room.
    int bodyHeight = std::max(int(std::min<qint64>(qint64(std::max(linesPerDay, 1)) * m_lineHeight, room)),
                              calendarRestHeight(week, begin));
    // The height is the line of day numbers, the items, and the 24 pixels down to the closing
    // rule.
    if (!fits(m_lineHeight + bodyHeight + 24) && !nextCalendarPage(group, firstPage, top))
        return false;

    // A week taller than a whole page goes on overleaf under its numbers again,
    // with the items that did not fit.
    for (;;) {
        const int bodyRoom = std::max(m_lineHeight, m_height - m_footerHeight - m_currentY - m_lineHeight - 24 - 80);
        QVector<int> end;
        const bool rest = calendarPartEnds(week, begin, bodyRoom, end);
        // When items are left over, the cell fills the page down to the footer; otherwise it is as
        // tall as the week needs, within the room.
        const int cell = m_lineHeight + (rest ? bodyRoom : std::min(bodyHeight, bodyRoom));
        drawCalendarWeekPart(week, begin, end, cell, top, fonts);
        m_currentY += cell + 20;
        lightRule(m_currentY + 4);
        // The vertical lines of the next week start just below the rule, while its texts start 20
        // pixels further down.
        top = m_currentY + 10;
        m_currentY += 30;
        m_linesOnPage += 1;
        if (!rest)
            return true;
        // The rest of the week is as tall as its fullest day's rest.
        begin = end;
        // The planned writing room was given on the first page of the week, so the continuation is
        // sized by its remaining items alone. Each pass takes at least one item of each unfinished
        // day, so the loop ends.
        bodyHeight = calendarRestHeight(week, begin);
        if (!nextCalendarPage(group, firstPage, top))
            return false;
    }
}

// Draws items begin to end of each day, together with the week number, the day numbers and the
// vertical lines, so that a continued week can be read without turning back.
void ReportPainter::drawCalendarWeekPart(const CalendarWeek &week, const QVector<int> &begin, const QVector<int> &end,
                                         int cell, int top, const CalendarFonts &fonts)
{
    m_painter->setPen(rulePen(LightRule));
    m_painter->setFont(fonts.body);
    const int y = m_currentY;
    // 20 and 4 are the steps printCalendarWeek() takes from the cell to the rule, so the vertical
    // lines end exactly on it.
    const int bottom = y + cell + 24;
    m_painter->drawText(QRect(0, y, m_columns.colWidths.at(0), m_lineHeight), AlignCentre,
                        QStringLiteral("%1").arg(week.start.weekNumber()));
    m_painter->drawLine(0, top, 0, bottom);
    int x = m_columns.colWidths.at(0);
    m_painter->drawLine(x, top, x, bottom);
    for (int c = 0; c < week.dates.size(); ++c) {
        const QDate date = week.dates.at(c);
        const int width = m_columns.colWidths.at(c + 1);
        // The saved state confines the bold font and the grey pen to the day number and its line;
        // the items that follow need the body font and the black pen.
        m_painter->save();
        m_painter->setFont(fonts.bold);
        if (date < m_period.first || date > m_period.last) {
            // Days of the months before and after, in grey.
            QPen pen = m_painter->pen();
            pen.setColor(QColor(0, 0, 0, 128));
            m_painter->setPen(pen);
        }
        m_painter->drawText(QRect(x + CalendarPad, y, width - 2 * CalendarPad, m_lineHeight), Qt::AlignRight,
                            QStringLiteral("%1").arg(date.day()));
        m_painter->drawLine(x, top, x, bottom);
        m_painter->restore();
        drawCalendarDayLines(week, c, begin.at(c), end.at(c), x + CalendarPad, y + m_lineHeight, fonts);
        x += width;
        m_painter->drawLine(x, top, x, bottom);
    }
}

// Draws the items of one day below each other. The box must have the width used in calendarWeek(),
// because the heights stored there are what y advances by.
void ReportPainter::drawCalendarDayLines(const CalendarWeek &week, int column, int begin, int end, int x, int y,
                                         const CalendarFonts &fonts)
{
    const int box = m_columns.colWidths.at(column + 1) - 2 * CalendarPad;
    for (int k = begin; k < end; ++k) {
        const CalendarItem &item = week.items.at(column).at(k);
        const CalendarItemLayout layout = calendarItemLayout(item, box, fonts);
        if (!item.shift.isEmpty()) {
            m_painter->setFont(fonts.bold);
            drawCell(x, y, box, Qt::AlignLeft, item.shift);
            // Back to the body font before the id is drawn, since its height was measured in that
            // font.
            m_painter->setFont(fonts.body);
        }
        drawCell(x + layout.idShift, y + layout.idDrop, box - layout.idShift, Qt::AlignRight, item.id);
        y += week.heights.at(column).at(k);
    }
}
