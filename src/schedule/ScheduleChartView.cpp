#include "schedule/ScheduleChartView.h"

#include "payoff/ScheduleSheet.h"
#include "schedule/ScheduleChart.h"
#include "widgets/Look.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ScheduleChartView::ScheduleChartView(const ScheduleSheet &sheet, QWidget *parent)
    : QChartView(NewScheduleChart(sheet, 1), parent), sheet_(sheet), lineHeight_(1)
{
    // Drawn for a chart one pixel high until it has a height of its own.
    for (QAbstractSeries *series : chart()->series())
        lines_.append(static_cast<QLineSeries *>(series));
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
    // The lines share their axes, so the first one serves for all. A value of 14.6 rounds to month
    // 15.
    const QPointF value = chart()->mapToValue(inChart, chart()->series().front());
    const int month = std::clamp(static_cast<int>(std::lround(value.x())), 0, sheet_.MonthCount());
    point(month);
}

void ScheduleChartView::keyPressEvent(QKeyEvent *event)
{
    // With no month marked the keys count from 0, so Right gives 1. Page Up from month 5 gives -7,
    // which the clamp below makes 0.
    const int from = std::max(marked_, 0);
    int to = from;
    switch (event->key()) {
    case Qt::Key_Left: to = from - 1; break;
    case Qt::Key_Right: to = from + 1; break;
    case Qt::Key_PageUp: to = from - 12; break;
    case Qt::Key_PageDown: to = from + 12; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = sheet_.MonthCount(); break;
    default: QChartView::keyPressEvent(event); return;
    }
    point(std::clamp(to, 0, sheet_.MonthCount()));
    event->accept();
}

void ScheduleChartView::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    if (marked_ < 0)
        point(0);
    viewport()->update();
}

void ScheduleChartView::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void ScheduleChartView::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    // Where the keys act: the focus mark inside the chart's edge once the
    // keys are used, a dotted outline otherwise.
    QPainter p(viewport());
    if (KeyboardFocusShown(this)) {
        const QColor ground = chart()->backgroundBrush().color();
        DrawFocusMark(p, viewport()->rect(), ground, ground);
        return;
    }
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
    p.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

void ScheduleChartView::resizeEvent(QResizeEvent *event)
{
    if (height() > lineHeight_)
        drawLines(); // a taller chart needs the lines finer
    QChartView::resizeEvent(event);
}

void ScheduleChartView::drawLines()
{
    lineHeight_ = height();
    for (int i = 0; i < lines_.size(); ++i)
        lines_[i]->replace(ScheduleLinePoints(sheet_, i, lineHeight_));
}

void ScheduleChartView::point(int month)
{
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
