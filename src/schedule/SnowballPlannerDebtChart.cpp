#include "schedule/SnowballPlannerDebtChart.h"

#include "schedule/ScheduleChart.h"
#include "widgets/AccessibleEvents.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QAccessible>
#include <QCategoryAxis>
#include <QChart>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

bool SameScale(const ChartAxis &a, const ChartAxis &b)
{
    return a.Maximum == b.Maximum &&
           std::equal(a.Ticks.begin(), a.Ticks.end(), b.Ticks.begin(), b.Ticks.end(),
                      [](const ChartTick &x, const ChartTick &y) { return x.Value == y.Value && x.Label == y.Label; });
}

// How far, in pixels of the view's height, a drawn line may pass from a
// month's debt. The plot is never as tall as the view, so on the plot the
// line moves by less: no more than antialiasing shows.
constexpr double kLineTolerance = 0.25;

// Laying a line out costs far more than comparing its points: a line that
// stays as it is is left alone.
void SetLine(QLineSeries *series, const std::vector<double> &debt, const std::vector<int> &corners,
             double tolerance)
{
    QList<QPointF> points;
    for (int m : DebtLineMonths(debt, corners, tolerance))
        points.append(QPointF(m, debt[std::size_t(m)]));
    const QList<QPointF> shown = series->points();
    if (!std::equal(points.begin(), points.end(), shown.begin(), shown.end(),
                    [](const QPointF &a, const QPointF &b) { return a.x() == b.x() && a.y() == b.y(); }))
        series->replace(points);
}

} // namespace

SnowballPlannerDebtChart::SnowballPlannerDebtChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("PlanDebtChart"));
    setAccessibleName(QStringLiteral("Total debt month by month"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    QChart *c = NewLineChart(QStringLiteral("Total debt month by month"));
    months_ = NewChartAxis(QStringLiteral("Months"));
    money_ = NewChartAxis(QString());
    c->addAxis(months_, Qt::AlignBottom);
    c->addAxis(money_, Qt::AlignLeft);
    with_ = NewChartLine(QStringLiteral("With the plan"), ScheduleLineColour(0));
    without_ = NewChartLine(QStringLiteral("Without it"), ScheduleLineColour(1));
    marker_ = new QLineSeries;
    marker_->setPen(QPen(Qt::black, 1));
    for (QLineSeries *s : {with_, without_, marker_}) {
        c->addSeries(s);
        s->attachAxis(months_);
        s->attachAxis(money_);
    }
    c->legend()->markers(marker_).front()->setVisible(false);
    // The view made a chart of its own and only lets go of it here.
    QChart *const unused = chart();
    setChart(c);
    delete unused;
}

void SnowballPlannerDebtChart::setPlan(PlanDebtChart debt, PlannerMonth start)
{
    // Every label taken off or put on an axis lays the chart out again: an
    // axis that stays as it is is left alone.
    if (!scaled_ || !SameScale(debt.Months, chart_.Months))
        SetChartScale(months_, debt.Months);
    if (!scaled_ || !SameScale(debt.Money, chart_.Money))
        SetChartScale(money_, debt.Money);
    scaled_ = true;
    chart_ = std::move(debt);
    start_ = start;
    marked_ = -1;
    marker_->clear();
    drawLines();
    chart()->legend()->markers(without_).front()->setVisible(!chart_.Without.empty());
    setAccessibleDescription(QString());
}

void SnowballPlannerDebtChart::drawLines()
{
    lineHeight_ = height();
    const double tolerance = kLineTolerance * chart_.Money.Maximum / std::max(1, lineHeight_);
    SetLine(with_, chart_.With, chart_.WithCorners, tolerance);
    SetLine(without_, chart_.Without, chart_.WithoutCorners, tolerance);
}

void SnowballPlannerDebtChart::resizeEvent(QResizeEvent *event)
{
    if (height() > lineHeight_)
        drawLines(); // a taller plot needs the lines finer
    QChartView::resizeEvent(event);
}

void SnowballPlannerDebtChart::mark(int month)
{
    month = std::clamp(month, 0, std::max(0, chart_.LastMonth()));
    if (month == marked_)
        return;
    marked_ = month;
    marker_->replace({QPointF(month, 0), QPointF(month, chart_.Money.Maximum)});
    const QString readout = ToQt(PlanDebtReadout(chart_, month, start_));
    setAccessibleDescription(readout);
    emit monthRead(readout);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    AccessibleEvents::raise(event);
}

void SnowballPlannerDebtChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF value = chart()->mapToValue(chart()->mapFromScene(mapToScene(event->position().toPoint())));
    if (chart()->plotArea().contains(chart()->mapFromScene(mapToScene(event->position().toPoint()))))
        mark(static_cast<int>(std::lround(value.x())));
    QChartView::mouseMoveEvent(event);
}

void SnowballPlannerDebtChart::keyPressEvent(QKeyEvent *event)
{
    const int at = std::max(0, marked_);
    switch (event->key()) {
    case Qt::Key_Left: mark(at - 1); break;
    case Qt::Key_Right: mark(at + 1); break;
    case Qt::Key_PageUp: mark(at - 12); break;
    case Qt::Key_PageDown: mark(at + 12); break;
    case Qt::Key_Home: mark(0); break;
    case Qt::Key_End: mark(chart_.LastMonth()); break;
    default: QChartView::keyPressEvent(event); return;
    }
    event->accept();
}

void SnowballPlannerDebtChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    if (marked_ < 0)
        mark(0);
}
