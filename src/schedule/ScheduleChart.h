#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QCategoryAxis)
QT_FORWARD_DECLARE_CLASS(QChart)
QT_FORWARD_DECLARE_CLASS(QLineSeries)
class ScheduleSheet;
struct ChartAxis;

// The balance chart of a sheet, month by month: one line per schedule, a
// tick every few years along the bottom, a money scale up the side and,
// when two runs are compared, a legend. Its fonts are sized in pixels, so
// the chart scales as one picture onto a printed page. Each line runs
// through every month, or with a `lineHeight` through only the months
// ScheduleLinePoints gives for it. The caller owns it.
QChart *NewScheduleChart(const ScheduleSheet &sheet, int lineHeight = 0);

// The points of a schedule's line: every month, or for a chart `lineHeight`
// pixels high only the months that keep the line within a quarter of a pixel
// of every month's balance (a long smooth decline takes a few dozen instead
// of thousands, which Qt Charts would lay out and draw one by one).
QList<QPointF> ScheduleLinePoints(const ScheduleSheet &sheet, int series, int lineHeight);

// The colour of a schedule's line in the chart.
QColor ScheduleLineColour(int schedule);

// The parts the book's line charts (this one and the planner's debt chart)
// are made of, so that both look alike: a chart with its title, an axis
// with labelled ticks and light grid lines, its scale (set again whenever
// the figures change), and a line in a schedule's colour.
QChart *NewLineChart(const QString &title);
QCategoryAxis *NewChartAxis(const QString &title);
void SetChartScale(QCategoryAxis *axis, const ChartAxis &scale);
QLineSeries *NewChartLine(const QString &name, const QColor &colour);
