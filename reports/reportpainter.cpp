#include "reports/reportpainter.h"

#include <QPainter>
#include <QPrinter>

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
{
}

bool ReportPainter::printWeeklyGrid(const QString &, bool &, InfoList &staffs, const InfoList &)
{
    staffs.clear();
    return !m_failed;
}

bool ReportPainter::printWeeklyAssignment(const QString &, bool &, InfoList &rows, QStringList &slotLabels,
                                          InfoList &slotInfo)
{
    rows.clear();
    slotLabels.clear();
    slotInfo.clear();
    return !m_failed;
}

bool ReportPainter::printMonthlyGrid(const QString &, bool &, InfoList &staffs, const InfoList &)
{
    staffs.clear();
    return !m_failed;
}

bool ReportPainter::printCalendar(const QString &, bool &, InfoList &rows)
{
    rows.clear();
    return !m_failed;
}

bool ReportPainter::printEmployeeTimesheet(const QString &, bool &, InfoList &rows)
{
    rows.clear();
    return !m_failed;
}

bool ReportPainter::printAssignmentList(const QString &, bool &, InfoList &rows)
{
    rows.clear();
    return !m_failed;
}

bool ReportPainter::printEmployeeWorkHours(const QString &, bool &, InfoList &staffs, InfoList &entries)
{
    staffs.clear();
    entries.clear();
    return !m_failed;
}

QString ReportPainter::hoursText(qint64 seconds)
{
    return QString::number(float(seconds) / 3600.0f, 'g', 6);
}
