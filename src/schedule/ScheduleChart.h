#pragma once

#include <QColor>

QT_FORWARD_DECLARE_CLASS(QChart)
class ScheduleSheet;

// The balance chart of a sheet, month by month: one line per schedule, a
// tick every few years along the bottom, a money scale up the side and,
// when two runs are compared, a legend. Its fonts are sized in pixels, so
// the chart scales as one picture onto a printed page. The caller owns it.
QChart *NewScheduleChart(const ScheduleSheet &sheet);

// The colour of a schedule's line in the chart.
QColor ScheduleLineColour(int schedule);
