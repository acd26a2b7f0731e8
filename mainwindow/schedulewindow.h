#pragma once

#include "datastore/infomap.h"
#include "engine/scheduleengine.h"

#include <QDate>
#include <QString>
#include <QVector>

// What the parts of the window (the cell delegate, the check status) need of
// the window itself: the rows it shows and the engine commands, each run with
// the window's current inputs (date, view, scope, group, person, customer mode).
class ScheduleWindow
{
public:
    virtual ~ScheduleWindow();

    // One entry per table row, as the table was last built.
    virtual const InfoList &tableRows() const = 0;
    // The view the tool bar marks; the rows shown may still be of the other kind.
    virtual ViewType markedViewType() const = 0;
    virtual bool customerMode() const = 0;
    virtual const CycleDates &cycleDates() const = 0;

    // Validates (save false) or stores (save true) a cell's new "\n"-joined value.
    virtual bool updateCellSchedule(int row, int column, const QString &value, bool save) = 0;
    virtual void adjustRowHeight(int row) = 0;
    virtual CheckMessages checkSchedule(bool repair) = 0;
    // The check as a result: Failed when the plan could not be read.
    virtual RepairResult checkCycle() = 0;
    virtual RepairResult repairSchedule() = 0;
    // Generates and stores; a failure is warned about here.
    virtual bool autoCreateSchedule(const QVector<QDate> &dates, bool deleteExisting) = 0;
};
