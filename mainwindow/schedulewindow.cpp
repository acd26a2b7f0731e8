/*
 * Defines the abstract interface's virtual destructor out of line, anchoring its vtable here.
 */
#include "mainwindow/schedulewindow.h"

ScheduleWindow::~ScheduleWindow() = default;
