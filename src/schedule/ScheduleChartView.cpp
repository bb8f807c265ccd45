#include "schedule/ScheduleChartView.h"

#include "payoff/ScheduleSheet.h"
#include "schedule/ScheduleChart.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

ScheduleChartView::ScheduleChartView(const ScheduleSheet &sheet, QWidget *parent)
    : QChartView(NewScheduleChart(sheet), parent), sheet_(sheet)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    markerTop_ = sheet.MoneyAxis().Maximum;
    marker_ = new QLineSeries;
    QPen pen(QColor(0x60, 0x60, 0x60));
    pen.setWidthF(1);
    pen.setStyle(Qt::DashLine);
    marker_->setPen(pen);
    chart()->addSeries(marker_);
    for (QAbstractAxis *axis : chart()->axes())
        marker_->attachAxis(axis);
    for (QLegendMarker *m : chart()->legend()->markers(marker_))
        m->setVisible(false);
}

void ScheduleChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!chart()->plotArea().contains(inChart))
        return;
    const QPointF value = chart()->mapToValue(inChart, chart()->series().front());
    const int month = std::clamp(static_cast<int>(std::lround(value.x())), 0, sheet_.MonthCount());
    if (month == marked_)
        return;
    mark(month);
    emit monthPointed(month);
}

void ScheduleChartView::mark(int month)
{
    marked_ = month;
    marker_->replace(QList<QPointF>{QPointF(month, 0), QPointF(month, markerTop_)});
}
