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

QList<QPointF> Points(const std::vector<double> &debt)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(debt.size()));
    for (std::size_t m = 0; m < debt.size(); ++m)
        points.append(QPointF(double(m), debt[m]));
    return points;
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
    with_->replace(Points(chart_.With));
    without_->replace(Points(chart_.Without));
    chart()->legend()->markers(without_).front()->setVisible(!chart_.Without.empty());
    setAccessibleDescription(QString());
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
