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
const qreal HeavyRule = 20.0;
const qreal LightRule = 9.0;
// Room between a calendar cell's lines and its texts, so that neighbouring cells read apart.
const int CalendarPad = 60;

QString dayKey(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Month and day of a stored date; a text that is no date is shown as it stands.
QString shortDate(const QString &stored)
{
    const QDate date = QDate::fromString(stored, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("MM-dd")) : stored;
}

QString slashDate(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

// Days of the by-date report: from .. to, both counted, at most 31.
int spanDays(const QDate &from, const QDate &to)
{
    const qint64 n = from.daysTo(to) + 1;
    return int(std::clamp<qint64>(n, 1, 31));
}

bool isGridKind(int kind)
{
    return kind == 3 || kind == 4 || kind == 7;
}
} // namespace

void ReportColumnModel::clear()
{
    titles.clear();
    colWidths.clear();
    colAlign.clear();
    colWeekdays.clear();
    colDates.clear();
}

ReportPainter::ReportPainter(QPrinter *printer, QPainter *painter, const ReportPageSetup &setup)
    : m_printer(printer)
    , m_painter(painter)
    , m_setup(setup)
    , m_workWeek(WorkWeek::parse(setup.workWeek.join(QLatin1Char(','))))
{
    if (!m_printer || !m_painter || !m_painter->isActive()) {
        m_failed = true;
        return;
    }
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

void ReportPainter::setBodyFont()
{
    m_painter->setFont(font(10, QFont::Normal));
    m_lineHeight = m_painter->boundingRect(QRect(), Qt::TextSingleLine, tr("Employee")).height();
}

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
    if (text.contains(QLatin1Char('\n')))
        return false;
    return m_painter->fontMetrics().horizontalAdvance(text) <= width;
}

QTextOption ReportPainter::wrapOption(int align)
{
    QTextOption option{Qt::Alignment(align)};
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int ReportPainter::cellHeight(int width, int align, const QString &text) const
{
    if (text.isEmpty() || fitsOnOneLine(width, text))
        return m_lineHeight;
    const QRectF bound = m_painter->boundingRect(QRectF(0, 0, std::max(width, 1), 1e7), text, wrapOption(align));
    return std::max(m_lineHeight, int(std::ceil(bound.height())));
}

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

int ReportPainter::fittedCell(int x, int y, int width, int align, const QString &text, bool draw)
{
    if (text.isEmpty() || fitsOnOneLine(width, text))
        return draw ? drawCell(x, y, width, align, text) : m_lineHeight;
    // A short text in a narrow day column is set smaller before it is broken.
    const QString key = QString::number(width) + QChar(0x1f) + text;
    auto it = m_fittedSizes.constFind(key);
    if (it == m_fittedSizes.constEnd()) {
        const int advance = std::max(1, m_painter->fontMetrics().horizontalAdvance(text));
        const qreal points = m_painter->font().pointSizeF();
        // Half-point steps, not below 6 points (what still does not fit then wraps).
        const qreal size = std::floor(2.0 * points * (width - 10) / advance) / 2.0;
        it = m_fittedSizes.insert(key, std::clamp<qreal>(size, 6.0, points));
    }
    const QFont body = m_painter->font();
    QFont smaller = body;
    smaller.setPointSizeF(*it);
    m_painter->setFont(smaller);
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

void ReportPainter::lineSpacing(int height)
{
    m_currentY += std::max(height, m_lineHeight) + 20;
    lightRule(m_currentY + 4);
    m_currentY += 30;
    m_linesOnPage += 1;
}

bool ReportPainter::pageFull() const
{
    return m_currentY + m_lineHeight + 50 >= m_height - m_footerHeight;
}

bool ReportPainter::fits(int height) const
{
    return m_linesOnPage == 0 || m_currentY + height <= m_height - m_footerHeight;
}

bool ReportPainter::fail()
{
    m_failed = true;
    return false;
}

bool ReportPainter::nextPage(const QString &group, bool &firstPage)
{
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
    return QString::number(double(float(seconds) / 3600.0f), 'g', 6);
}

// ---------------------------------------------------------------------------
// Page frame

bool ReportPainter::startPage(const QString &group, bool &firstPage)
{
    if (m_failed)
        return false;
    if (!m_painter->isActive())
        return fail();
    if (firstPage)
        firstPage = false;
    else if (!m_printer->newPage())
        return fail();
    m_currentY = drawPageHeader(group);
    m_bodyTop = m_currentY;
    m_pageNumber += 1;
    m_linesOnPage = 0;
    return true;
}

void ReportPainter::buildColumns(int entryWidth)
{
    const int kind = m_setup.kind;
    const bool customer = m_setup.customerMode;
    const QLocale &locale = m_setup.locale;
    ReportColumnModel &c = m_columns;
    auto add = [&c](const QString &title, int width, int align) {
        c.titles << title;
        c.colWidths << width;
        c.colAlign << align;
    };

    switch (kind) {
    case 0:
    case 1:
    case 2: {
        QList<QDate> days;
        for (int i = 0; i < 7; ++i) {
            const QDate date = m_setup.from.addDays(i);
            if (includedDay(date.dayOfWeek()))
                days << date;
        }
        const int dayWidth = days.isEmpty() ? 0 : (m_width - entryWidth - 200) / int(days.size());
        add(kind == 2 ? tr("Shift") : tr("Employee"), entryWidth + 200, AlignLeftBottom);
        for (const QDate &date : days) {
            add(locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat), dayWidth,
                kind == 2 ? int(Qt::AlignLeft) : AlignCentre);
            c.colDates << date;
        }
        break;
    }
    case 3:
    case 4:
    case 7: {
        QDate first = m_setup.from;
        int count = spanDays(m_setup.from, m_setup.to);
        if (kind != 7) {
            first = QDate(m_setup.from.year(), m_setup.from.month(), 1);
            count = first.daysInMonth();
        }
        add(tr("Employee"), entryWidth + 200, AlignLeftBottom);
        for (int i = 0; i < count; ++i) {
            const QDate date = first.addDays(i);
            if (!includedDay(date.dayOfWeek()))
                continue;
            c.titles << QStringLiteral("%1\n%2").arg(date.day()).arg(shortWeekdayName(date.dayOfWeek()));
            c.colAlign << AlignCentreBottom;
            c.colDates << date;
        }
        const int days = int(c.colDates.size());
        for (int i = 0; i < days; ++i)
            c.colWidths << (m_width - entryWidth - 200) / days;
        break;
    }
    case 5:
    case 6: {
        add(tr("Week"), std::max(textWidth(tr("Week")) + 20, 150), AlignCentre);
        for (int d = 1; d <= 7; ++d) {
            if (!includedDay(d))
                continue;
            c.titles << locale.standaloneDayName(d, QLocale::LongFormat);
            c.colAlign << AlignCentre;
            c.colWeekdays << d;
        }
        const int days = int(c.colWeekdays.size());
        for (int i = 0; i < days; ++i)
            c.colWidths << (m_width - c.colWidths.first()) / days;
        break;
    }
    case 8: {
        const int columns = customer ? 6 : 5;
        const int width = m_width / columns;
        add(tr("Date"), width, Qt::AlignLeft);
        add(tr("Employee"), width, Qt::AlignLeft);
        if (customer)
            add(tr("Customer"), width, Qt::AlignLeft);
        add(tr("Shift"), width, AlignCentre);
        add(tr("Start Time"), width, AlignCentre);
        add(tr("End Time"), width, AlignCentre);
        break;
    }
    case 9: {
        const int dateWidth = textWidth(tr("Date")) + 800;
        const int shiftWidth = textWidth(tr("Shift")) + 800;
        const int customerWidth = customer ? textWidth(tr("Customer")) + 800 : 0;
        add(tr("Date"), dateWidth, Qt::AlignLeft);
        if (customer)
            add(tr("Customer"), customerWidth, Qt::AlignLeft);
        add(tr("Shift"), shiftWidth, Qt::AlignLeft);
        add(tr("Employees"), std::max(m_width - dateWidth - shiftWidth - customerWidth, 1), Qt::AlignLeft);
        break;
    }
    case 10:
    case 11:
        if (!m_setup.printDetail) {
            add(tr("Employee"), m_width / 2, Qt::AlignLeft);
            add(tr("Hours"), m_width / 2, AlignCentre);
        } else {
            const int width = m_width / (customer ? 5 : 4);
            add(tr("Employee"), width, Qt::AlignLeft);
            if (customer)
                add(tr("Customer"), width, Qt::AlignLeft);
            add(tr("Shift"), width, Qt::AlignLeft);
            add(tr("Hours"), width, Qt::AlignLeft);
            add(tr("Date"), width, AlignCentre);
        }
        break;
    default:
        break;
    }
}

int ReportPainter::drawPageHeader(const QString &group)
{
    const int kind = m_setup.kind;
    const QDate from = m_setup.from;
    const QDate to = m_setup.to;

    // The date text first: the title wraps in the room it leaves.
    m_painter->setFont(font(16, QFont::Normal));
    QString dateText;
    switch (kind) {
    case 0:
    case 1:
    case 2:
        dateText = QStringLiteral("%1-%2").arg(slashDate(from), slashDate(from.addDays(6)));
        break;
    case 3:
    case 4: {
        const QDate first(from.year(), from.month(), 1);
        dateText = QStringLiteral("%1-%2").arg(slashDate(first), slashDate(first.addDays(first.daysInMonth() - 1)));
        break;
    }
    case 5:
    case 6:
        dateText = QStringLiteral("%1 %2")
                       .arg(m_setup.locale.standaloneMonthName(from.month(), QLocale::LongFormat))
                       .arg(from.year());
        break;
    case 7:
        dateText = QStringLiteral("%1-%2").arg(slashDate(from), slashDate(from.addDays(spanDays(from, to) - 1)));
        break;
    default:
        dateText = QStringLiteral("%1-%2").arg(slashDate(from), slashDate(to));
        break;
    }
    const QRect dateBox = m_painter->boundingRect(QRect(), Qt::TextSingleLine, dateText);
    m_painter->setPen(QPen(Qt::black));
    m_painter->drawText(QRect(m_width - dateBox.width(), 0, dateBox.width(), dateBox.height()), Qt::TextSingleLine,
                        dateText);

    m_painter->setFont(font(16, QFont::DemiBold));
    QString title = m_setup.title;
    if (title.isEmpty())
        title = m_setup.reportName + tr(" Report");
    if (!group.isEmpty())
        title += QStringLiteral("-") + group;
    const int titleRoom = std::max(m_width - dateBox.width() - 200, m_width / 3);
    QTextOption titleOption = wrapOption(Qt::AlignLeft | Qt::AlignTop);
    const QRectF titleBox = m_painter->boundingRect(QRectF(0, 0, titleRoom, 1e7), title, titleOption);
    m_painter->drawText(QRectF(0, 0, titleRoom, titleBox.height()), title, titleOption);

    const int y0 = std::max(dateBox.height(), int(std::ceil(titleBox.height()))) + 100;

    m_painter->setFont(font(12, QFont::Normal));
    m_columns.clear();
    const int entryWidth = textWidth(tr("Employee"));
    buildColumns(entryWidth);

    const QString rowText = kind == 9 ? tr("Shift") : (kind == 5 || kind == 6 ? tr("Week") : tr("Employee"));
    const int lineT = textHeight(rowText);
    int rowHeight = isGridKind(kind) ? 2 * lineT : lineT;

    // Day titles that are wider than their narrow columns are set smaller rather than cut.
    const QFont titleFont = font(12, QFont::Normal);
    QFont dayFont = titleFont;
    if (isGridKind(kind) && m_columns.titles.size() > 1) {
        int widest = 0;
        const QFontMetrics metrics = m_painter->fontMetrics();
        for (int i = 1; i < m_columns.titles.size(); ++i) {
            for (const QString &part : m_columns.titles.at(i).split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(part));
        }
        const int room = m_columns.colWidths.at(1) - 10;
        if (widest > room && room > 0)
            dayFont.setPointSizeF(std::max(4.0, 12.0 * room / widest));
    }

    const int columns = int(std::min(m_columns.titles.size(), m_columns.colWidths.size()));
    for (int i = 0; i < columns; ++i) {
        const bool dayTitle = isGridKind(kind) && i > 0;
        m_painter->setFont(dayTitle ? dayFont : titleFont);
        const QString &text = m_columns.titles.at(i);
        if (dayTitle || fitsOnOneLine(m_columns.colWidths.at(i), text))
            continue;
        const QRectF box = m_painter->boundingRect(QRectF(0, 0, std::max(m_columns.colWidths.at(i), 1), 1e7), text,
                                                   wrapOption(m_columns.colAlign.at(i)));
        rowHeight = std::max(rowHeight, int(std::ceil(box.height())));
    }
    int x = 0;
    for (int i = 0; i < columns; ++i) {
        const bool dayTitle = isGridKind(kind) && i > 0;
        m_painter->setFont(dayTitle ? dayFont : titleFont);
        const int width = m_columns.colWidths.at(i);
        m_painter->drawText(QRectF(x, y0, std::max(width, 1), rowHeight), m_columns.titles.at(i),
                            wrapOption(m_columns.colAlign.at(i)));
        x += width;
    }
    m_painter->setFont(titleFont);

    const int r = y0 + rowHeight + 20;
    const bool calendar = kind == 5 || kind == 6;
    m_painter->setPen(rulePen(calendar ? LightRule : HeavyRule));
    m_painter->drawLine(0, r + 10, m_width, r + 10);
    return calendar ? r + 20 : r + 40;
}

void ReportPainter::drawPageFooter()
{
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
    return printGrid(group, firstPage, staffs, rows);
}

bool ReportPainter::printMonthlyGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows)
{
    return printGrid(group, firstPage, staffs, rows);
}

bool ReportPainter::printGrid(const QString &group, bool &firstPage, InfoList &staffs, const InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    // The shifts of each (date, employee), in row order: an employee's cells are
    // then found at once however many rows and employees the section has.
    QHash<QString, QStringList> shiftsOf;
    for (const InfoMap &row : rows) {
        const QString date = row.getValue(Keys::Date);
        const QString text = abbreviation(row.getValue(Keys::ShiftName));
        QStringList seen;
        for (const QString &id : StaffSelection::ids(row.getValue(Keys::Staffs))) {
            const QString folded = id.toCaseFolded();
            if (seen.contains(folded))
                continue; // a row names an employee once, however often the id is repeated
            seen << folded;
            shiftsOf[date + QChar(0x1f) + folded] << text;
        }
    }

    QVector<QString> dates;
    for (const QDate &date : m_columns.colDates)
        dates << dayKey(date);

    const int count = int(staffs.size());
    for (int i = 0; i < count; ++i) {
        const QString id = staffs.at(i).getValue(Keys::Id);
        const QString folded = id.toCaseFolded();
        const int idWidth = m_columns.colWidths.at(0);

        // Measure first, so that a line never starts where it cannot end.
        int height = cellHeight(idWidth, Qt::AlignLeft, id);
        for (int c = 0; c < dates.size() && c + 1 < m_columns.colWidths.size(); ++c) {
            const auto it = shiftsOf.constFind(dates.at(c) + QChar(0x1f) + folded);
            if (it == shiftsOf.constEnd())
                continue;
            int stack = 0;
            for (const QString &text : *it)
                stack += fittedCell(0, 0, m_columns.colWidths.at(c + 1), AlignCentre, text, false);
            height = std::max(height, stack);
        }
        if (!fits(height) && !nextPage(group, firstPage))
            return false;

        const int y = m_currentY;
        drawCell(0, y, idWidth, Qt::AlignLeft, id);
        int x = idWidth;
        for (int c = 0; c < dates.size() && c + 1 < m_columns.colWidths.size(); ++c) {
            const int width = m_columns.colWidths.at(c + 1);
            const auto it = shiftsOf.constFind(dates.at(c) + QChar(0x1f) + folded);
            if (it != shiftsOf.constEnd()) {
                int stack = 0;
                for (const QString &text : *it)
                    stack += fittedCell(x, y + stack, width, AlignCentre, text, true);
            }
            x += width;
        }
        lineSpacing(height);
        if (i + 1 < count && pageFull() && !nextPage(group, firstPage))
            return false;
    }
    staffs.clear();
    drawPageFooter();
    return true;
}

bool ReportPainter::printWeeklyAssignment(const QString &group, bool &firstPage, InfoList &rows,
                                          QStringList &slotLabels, InfoList &slotInfo)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    // Each row hands out its employees one per line; rows of one date and shift
    // are used in list order.
    struct Pending
    {
        QStringList ids;
        int next = 0;
        bool removed = false;
    };
    QVector<Pending> pending(rows.size());
    QHash<QString, QVector<int>> rowsOf; // date + shift -> rows
    for (int i = 0; i < rows.size(); ++i) {
        pending[i].ids = StaffSelection::ids(rows.at(i).getValue(Keys::Staffs));
        rowsOf[rows.at(i).getValue(Keys::Date) + QChar(0x1f) + rows.at(i).getValue(Keys::ShiftName)] << i;
    }
    QVector<QString> dates;
    for (const QDate &date : m_columns.colDates)
        dates << dayKey(date);

    auto firstRow = [&](const QString &date, const QString &shift) -> int {
        const auto it = rowsOf.constFind(date + QChar(0x1f) + shift);
        if (it == rowsOf.constEnd())
            return -1;
        for (int index : *it) {
            if (!pending.at(index).removed)
                return index;
        }
        return -1;
    };
    auto employeesLeft = [&](const QString &shift) {
        for (const QString &date : dates) {
            const int index = firstRow(date, shift);
            if (index >= 0 && pending.at(index).next < pending.at(index).ids.size())
                return true;
        }
        return false;
    };

    QStringList labels = slotLabels;
    InfoList slotRecords = slotInfo;
    const int labelRoom = m_columns.colWidths.at(0) - 20;
    for (int s = 0; s < labels.size() && s < slotRecords.size(); ++s) {
        const QString label = labels.at(s);
        const QString shift = slotRecords.at(s).getValue(Keys::ShiftName);
        const int slotIndex = slotRecords.at(s).getIntValue(QStringLiteral("staffCur"), 0);
        const int labelWidth = std::min(textWidth(label), labelRoom);

        // The employee of each day column for this line.
        QVector<QString> shown(dates.size());
        for (int c = 0; c < dates.size(); ++c) {
            const int index = firstRow(dates.at(c), shift);
            if (index < 0)
                continue;
            Pending &row = pending[index];
            if (row.next < row.ids.size())
                shown[c] = row.ids.at(row.next++);
            if (row.next >= row.ids.size())
                row.removed = true;
        }

        int labelBox = labelWidth;
        int labelAlign = Qt::AlignLeft;
        if (slotIndex == 0) {
            m_slotLabelWidth = labelWidth;
        } else {
            labelBox = std::max(m_slotLabelWidth, labelWidth);
            labelAlign = Qt::AlignRight;
        }
        int height = cellHeight(labelBox, labelAlign, label);
        for (int c = 0; c < dates.size() && c + 1 < m_columns.colWidths.size(); ++c)
            height = std::max(height, cellHeight(m_columns.colWidths.at(c + 1), Qt::AlignLeft, shown.at(c)));
        if (!fits(height) && !nextPage(group, firstPage))
            return false;

        const int y = m_currentY;
        drawCell(0, y, labelBox, labelAlign, label);
        int x = m_columns.colWidths.at(0);
        for (int c = 0; c < dates.size() && c + 1 < m_columns.colWidths.size(); ++c) {
            const int width = m_columns.colWidths.at(c + 1);
            drawCell(x, y, width, Qt::AlignLeft, shown.at(c));
            x += width;
        }
        lineSpacing(height);

        // More employees on the shift than it has lines: they get lines of their own.
        const bool lastOfShift = s + 1 >= labels.size() || s + 1 >= slotRecords.size()
                                 || slotRecords.at(s + 1).getValue(Keys::ShiftName) != shift;
        if (lastOfShift && employeesLeft(shift)) {
            InfoMap extra;
            extra.setValue(Keys::ShiftName, shift);
            extra.setIntValue(QStringLiteral("staffCur"), slotIndex + 1);
            labels.insert(s + 1, tr("Person %1").arg(slotIndex + 2));
            slotRecords.insert(s + 1, extra);
        }
        if (s + 1 < labels.size() && s + 1 < slotRecords.size() && pageFull() && !nextPage(group, firstPage))
            return false;
    }

    InfoList remaining;
    for (int i = 0; i < rows.size(); ++i) {
        const Pending &row = pending.at(i);
        if (row.removed)
            continue;
        InfoMap kept = rows.at(i);
        kept.setValue(Keys::Staffs, StaffSelection::join(row.ids.mid(row.next)));
        remaining << kept;
    }
    rows = remaining;
    slotLabels.clear();
    slotInfo.clear();
    drawPageFooter();
    return true;
}

bool ReportPainter::printAssignmentList(const QString &group, bool &firstPage, InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    int last = -1; // the last row that still makes a line
    for (int i = int(rows.size()) - 1; i >= 0 && last < 0; --i) {
        if (!StaffSelection::ids(rows.at(i).getValue(Keys::Staffs)).isEmpty())
            last = i;
    }
    const bool customer = m_setup.customerMode;
    for (int i = 0; i <= last; ++i) {
        const InfoMap &row = rows.at(i);
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        if (ids.isEmpty())
            continue;
        const QString shiftName = row.getValue(Keys::ShiftName);
        QStringList cells{shortDate(row.getValue(Keys::Date))};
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
        const int mid = (low + high + 1) / 2;
        if (cellHeight(width, align, text.left(ends.at(mid)).trimmed()) <= height)
            low = mid;
        else
            high = mid - 1;
    }
    return ends.at(low);
}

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
        QStringList now = rest;
        bool more = false;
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

bool ReportPainter::printEmployeeTimesheet(const QString &group, bool &firstPage, InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    // The last row with an employee still to print, so that no empty page follows it.
    int last = -1;
    for (int i = int(rows.size()) - 1; i >= 0 && last < 0; --i) {
        const int first = std::max(0, rows.at(i).getIntValue(QStringLiteral("start"), 0));
        if (StaffSelection::ids(rows.at(i).getValue(Keys::Staffs)).size() > first)
            last = i;
    }
    const bool customer = m_setup.customerMode;
    for (int i = 0; i <= last; ++i) {
        const InfoMap &row = rows.at(i);
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        const int first = std::max(0, row.getIntValue(QStringLiteral("start"), 0));
        const QString date = shortDate(row.getValue(Keys::Date));
        const ShiftView shift = shiftView(row.getValue(Keys::ShiftName));
        for (int k = first; k < ids.size(); ++k) {
            QStringList cells{date, ids.at(k)};
            if (customer)
                cells << shift.name;
            cells << shift.text << shift.start << shift.end;
            if (!drawListLine(group, firstPage, cells))
                return false;
            const bool more = k + 1 < ids.size() || i < last;
            if (more && pageFull() && !nextPage(group, firstPage))
                return false;
        }
    }
    rows.clear();
    drawPageFooter();
    return true;
}

bool ReportPainter::printEmployeeWorkHours(const QString &group, bool &firstPage, InfoList &staffs, InfoList &entries)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    const bool detail = m_setup.printDetail;
    const bool customer = m_setup.customerMode;
    QHash<QString, QVector<int>> entriesOf; // id -> entries, in list order
    if (detail) {
        for (int i = 0; i < entries.size(); ++i)
            entriesOf[entries.at(i).getValue(Keys::Id)] << i;
    }

    const int count = int(staffs.size());
    for (int i = 0; i < count; ++i) {
        const InfoMap &staff = staffs.at(i);
        const QString id = staff.getValue(Keys::Id);
        const int idWidth = m_columns.colWidths.at(0);

        if (!detail) {
            const QString hours = hoursText(staff.getValue(Keys::Hours).toLongLong());
            const int height = std::max(cellHeight(idWidth, Qt::AlignLeft, id),
                                        cellHeight(m_columns.colWidths.at(1), AlignCentre, hours));
            if (!fits(height) && !nextPage(group, firstPage))
                return false;
            drawCell(0, m_currentY, idWidth, Qt::AlignLeft, id);
            drawCell(idWidth, m_currentY, m_columns.colWidths.at(1), AlignCentre, hours);
            lineSpacing(height);
        } else {
            QVector<int> mine = entriesOf.take(id);
            int idHeight = cellHeight(idWidth, Qt::AlignLeft, id);
            auto entryCells = [&](const InfoMap &entry) {
                const QString shiftName = entry.getValue(Keys::ShiftName);
                QStringList cells;
                if (customer)
                    cells << shiftName << abbreviation(shiftName);
                else
                    cells << shiftName;
                cells << hoursText(entry.getValue(Keys::Hours).toLongLong()) << entry.getValue(Keys::Date);
                return cells;
            };
            auto entryHeight = [&](const QStringList &cells) {
                int height = m_lineHeight;
                for (int c = 0; c < cells.size() && c + 1 < m_columns.colWidths.size(); ++c)
                    height = std::max(
                        height, cellHeight(m_columns.colWidths.at(c + 1), m_columns.colAlign.at(c + 1), cells.at(c)));
                return height;
            };

            const int firstHeight = mine.isEmpty()
                                        ? idHeight
                                        : std::max(idHeight, entryHeight(entryCells(entries.at(mine.first()))));
            if (!fits(firstHeight) && !nextPage(group, firstPage))
                return false;
            int idBottom = m_currentY + drawCell(0, m_currentY, idWidth, Qt::AlignLeft, id);
            for (int e = 0; e < mine.size(); ++e) {
                const QStringList cells = entryCells(entries.at(mine.at(e)));
                const int height = entryHeight(cells);
                int x = idWidth;
                for (int c = 0; c < cells.size() && c + 1 < m_columns.colWidths.size(); ++c) {
                    const int width = m_columns.colWidths.at(c + 1);
                    drawCell(x, m_currentY, width, m_columns.colAlign.at(c + 1), cells.at(c));
                    x += width;
                }
                m_currentY += height + 20;
                if (e + 1 < mine.size() && m_currentY + m_lineHeight + 80 >= m_height - m_footerHeight) {
                    // The employee's lines go on overleaf under the id again.
                    m_currentY = std::max(m_currentY, idBottom + 20);
                    lightRule(m_currentY + 4);
                    if (!nextPage(group, firstPage))
                        return false;
                    idBottom = m_currentY + drawCell(0, m_currentY, idWidth, Qt::AlignLeft, id);
                }
            }
            if (mine.isEmpty())
                m_currentY += idHeight + 20;
            m_currentY = std::max(m_currentY, idBottom + 20);
            lightRule(m_currentY + 4);
            m_currentY += 30;
            m_linesOnPage += 1;
        }
        if (i + 1 < count && pageFull() && !nextPage(group, firstPage))
            return false;
    }
    staffs.clear();
    entries.clear();
    drawPageFooter();
    return true;
}

int ReportPainter::plannedCalendarLines(const ReportPageSetup &setup, const QString &group)
{
    const QDate first(setup.from.year(), setup.from.month(), 1);
    const int days = first.daysInMonth();
    qint64 lines = 0;
    for (const InfoMap &schedule : setup.permanentSchedules) {
        if (schedule.getValue(Keys::GroupName) != group)
            continue;
        const DayStaffNum need = DayStaffNum::parse(schedule.getValue(Keys::DayStaffNum));
        if (!need.datePattern) {
            lines += std::max(0, *std::max_element(need.counts, need.counts + 7));
            lines = std::min<qint64>(lines, DayStaffNum::MaxCount);
            continue;
        }
        for (int d = 0; d < days; ++d) {
            if (need.neededOn(first.addDays(d)) > 0) {
                lines += 1;
                break;
            }
        }
    }
    return int(lines);
}

bool ReportPainter::calendarShowsNothing(const ReportPageSetup &setup, const QString &group, const InfoList &rows)
{
    // Customer mode sizes the cells by what is assigned, not by the plan.
    return setup.kind == 5 && rows.isEmpty() && (setup.customerMode || plannedCalendarLines(setup, group) < 1);
}

int ReportPainter::calendarLinesPerDay(const QString &group, const InfoList &rows) const
{
    if (m_setup.kind == 6)
        return 1;
    if (!m_setup.customerMode)
        return plannedCalendarLines(m_setup, group);
    const QDate first(m_setup.from.year(), m_setup.from.month(), 1);
    const int days = first.daysInMonth();
    QHash<QString, int> idsOn;
    for (const InfoMap &row : rows)
        idsOn[row.getValue(Keys::Date)] += int(StaffSelection::ids(row.getValue(Keys::Staffs)).size());
    int lines = 1;
    for (int d = 0; d < days; ++d) {
        const QDate date = first.addDays(d);
        if (m_columns.colWeekdays.contains(date.dayOfWeek()))
            lines = std::max(lines, idsOn.value(dayKey(date)));
    }
    return lines;
}

bool ReportPainter::printCalendar(const QString &group, bool &firstPage, InfoList &rows)
{
    if (!startPage(group, firstPage))
        return false;
    setBodyFont();

    const QDate first(m_setup.from.year(), m_setup.from.month(), 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    const bool single = m_setup.kind == 6;

    // The lines of each day cell: the shift in bold on an employee's first line of a row.
    struct Item
    {
        QString shift; // empty on the later lines of a row
        QString id;
    };
    QHash<QString, QVector<Item>> itemsOf;
    for (const InfoMap &row : rows) {
        const QString shift = abbreviation(row.getValue(Keys::ShiftName));
        const QStringList ids = StaffSelection::ids(row.getValue(Keys::Staffs));
        QVector<Item> &items = itemsOf[row.getValue(Keys::Date)];
        if (single) {
            if (ids.contains(m_setup.person))
                items << Item{shift, m_setup.person};
            continue;
        }
        for (int k = 0; k < ids.size(); ++k)
            items << Item{k == 0 ? shift : QString(), ids.at(k)};
    }

    const int linesPerDay = calendarLinesPerDay(group, rows);
    if (linesPerDay < 1 && itemsOf.isEmpty()) {
        rows.clear();
        drawPageFooter();
        return true;
    }

    const QFont bodyFont = m_painter->font();
    QFont boldFont = bodyFont;
    boldFont.setWeight(QFont::Bold);
    const int gap = 40;

    // Height of one day cell's lines; an id that does not fit beside its shift wraps.
    // A line of a day cell: the shift in bold on the left, the id on the right;
    // when both do not fit side by side the id goes below its shift.
    auto itemHeight = [&](const Item &item, int box, int &idShift, int &idDrop) {
        idShift = 0;
        idDrop = 0;
        if (item.shift.isEmpty())
            return cellHeight(box, Qt::AlignRight, item.id);
        m_painter->setFont(boldFont);
        const int shiftWidth = m_painter->fontMetrics().horizontalAdvance(item.shift) + gap;
        const int shiftHeight = cellHeight(box, Qt::AlignLeft, item.shift);
        m_painter->setFont(bodyFont);
        if (shiftWidth + m_painter->fontMetrics().horizontalAdvance(item.id) <= box) {
            idShift = shiftWidth;
            return std::max(shiftHeight, m_lineHeight);
        }
        idDrop = shiftHeight;
        return shiftHeight + cellHeight(box, Qt::AlignRight, item.id);
    };

    QDate weekStart = first.addDays(1 - first.dayOfWeek());
    int top = m_currentY;
    const int dayColumns = int(m_columns.colWeekdays.size());
    while (weekStart <= last) {
        // The items of each day column of the week, with their heights.
        QVector<QDate> columnDates(dayColumns);
        QVector<QVector<Item>> items(dayColumns);
        QVector<QVector<int>> heights(dayColumns);
        for (int d = 0, c = 0; d < 7; ++d) {
            const QDate date = weekStart.addDays(d);
            if (!m_columns.colWeekdays.contains(date.dayOfWeek()))
                continue;
            columnDates[c] = date;
            if (date >= first && date <= last) {
                const int box = m_columns.colWidths.at(c + 1) - 2 * CalendarPad;
                items[c] = itemsOf.value(dayKey(date));
                for (const Item &item : items.at(c)) {
                    int idShift = 0;
                    int idDrop = 0;
                    heights[c] << itemHeight(item, box, idShift, idDrop);
                }
            }
            ++c;
        }
        // The week's cells are as tall as its fullest day.
        // The planned lines leave room to write in, but never more than a page holds;
        // what is assigned is always shown.
        const qint64 room = std::max(m_lineHeight, m_height - m_footerHeight - m_bodyTop - 2 * m_lineHeight - 50);
        int bodyHeight = int(std::min<qint64>(qint64(std::max(linesPerDay, 1)) * m_lineHeight, room));
        for (int c = 0; c < dayColumns; ++c)
            bodyHeight = std::max(bodyHeight, std::accumulate(heights.at(c).cbegin(), heights.at(c).cend(), 0));
        if (!fits(m_lineHeight + bodyHeight + 24)) {
            drawPageFooter();
            if (!startPage(group, firstPage))
                return false;
            setBodyFont();
            top = m_currentY;
        }

        // A week taller than a whole page goes on overleaf under its numbers
        // again, with the items that did not fit.
        QVector<int> begin(dayColumns, 0);
        for (;;) {
            const int bodyRoom = std::max(m_lineHeight,
                                          m_height - m_footerHeight - m_currentY - m_lineHeight - 24 - 80);
            QVector<int> end(dayColumns, 0);
            bool rest = false;
            for (int c = 0; c < dayColumns; ++c) {
                int used = 0;
                end[c] = begin.at(c);
                // At least one item per part, so that each page takes some of the week.
                while (end.at(c) < items.at(c).size()
                       && (used + heights.at(c).at(end.at(c)) <= bodyRoom || end.at(c) == begin.at(c))) {
                    used += heights.at(c).at(end.at(c));
                    ++end[c];
                }
                rest = rest || end.at(c) < items.at(c).size();
            }
            const int cell = m_lineHeight + (rest ? bodyRoom : std::min(bodyHeight, bodyRoom));

            m_painter->setPen(rulePen(LightRule));
            m_painter->setFont(bodyFont);
            const int y = m_currentY;
            m_painter->drawText(QRect(0, y, m_columns.colWidths.at(0), m_lineHeight), AlignCentre,
                                QStringLiteral("%1").arg(weekStart.weekNumber()));
            m_painter->drawLine(0, top, 0, y + cell + 24);
            int x = m_columns.colWidths.at(0);
            m_painter->drawLine(x, top, x, y + cell + 24);
            for (int c = 0; c < dayColumns; ++c) {
                const QDate date = columnDates.at(c);
                const int width = m_columns.colWidths.at(c + 1);
                const int box = width - 2 * CalendarPad;
                const bool outside = date < first || date > last;
                m_painter->save();
                m_painter->setFont(boldFont);
                if (outside) {
                    QPen pen = m_painter->pen();
                    pen.setColor(QColor(0, 0, 0, 128));
                    m_painter->setPen(pen);
                }
                m_painter->drawText(QRect(x + CalendarPad, y, box, m_lineHeight), Qt::AlignRight,
                                    QStringLiteral("%1").arg(date.day()));
                m_painter->drawLine(x, top, x, y + cell + 24);
                m_painter->restore();
                int lineY = y + m_lineHeight;
                for (int k = begin.at(c); k < end.at(c); ++k) {
                    const Item &item = items.at(c).at(k);
                    int idShift = 0;
                    int idDrop = 0;
                    itemHeight(item, box, idShift, idDrop);
                    if (!item.shift.isEmpty()) {
                        m_painter->setFont(boldFont);
                        drawCell(x + CalendarPad, lineY, box, Qt::AlignLeft, item.shift);
                        m_painter->setFont(bodyFont);
                    }
                    drawCell(x + CalendarPad + idShift, lineY + idDrop, box - idShift, Qt::AlignRight, item.id);
                    lineY += heights.at(c).at(k);
                }
                x += width;
                m_painter->drawLine(x, top, x, y + cell + 24);
            }
            m_currentY += cell + 20;
            lightRule(m_currentY + 4);
            top = m_currentY + 10;
            m_currentY += 30;
            m_linesOnPage += 1;
            if (!rest)
                break;
            // The rest of the week is as tall as its fullest day's rest.
            begin = end;
            bodyHeight = 0;
            for (int c = 0; c < dayColumns; ++c)
                bodyHeight = std::max(bodyHeight,
                                      std::accumulate(heights.at(c).cbegin() + begin.at(c), heights.at(c).cend(), 0));
            drawPageFooter();
            if (!startPage(group, firstPage))
                return false;
            setBodyFont();
            top = m_currentY;
        }
        weekStart = weekStart.addDays(7);
        if (weekStart <= last && pageFull()) {
            drawPageFooter();
            if (!startPage(group, firstPage))
                return false;
            setBodyFont();
            top = m_currentY;
        }
    }
    rows.clear();
    drawPageFooter();
    return true;
}
