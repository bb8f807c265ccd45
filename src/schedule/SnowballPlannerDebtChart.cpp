#include "schedule/SnowballPlannerDebtChart.h"

#include "schedule/ScheduleChart.h"
#include "widgets/Look.h"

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

QCategoryAxis *NewAxis(const ChartAxis &scale, const QString &title)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(0);
    axis->setRange(0, scale.Maximum);
    for (const ChartTick &tick : scale.Ticks)
        axis->append(QString::fromStdString(tick.Label), tick.Value);
    axis->setLabelsFont(PixelFont(11));
    axis->setTitleText(title);
    axis->setTitleFont(PixelFont(11, true));
    axis->setGridLineColor(QColor(0xD8, 0xD8, 0xD8));
    return axis;
}

QLineSeries *Line(const std::vector<double> &debt, const QString &name, const QColor &colour)
{
    QList<QPointF> points;
    for (std::size_t m = 0; m < debt.size(); ++m)
        points.append(QPointF(double(m), debt[m]));
    auto *series = new QLineSeries;
    series->setName(name);
    series->replace(points);
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    return series;
}

} // namespace

SnowballPlannerDebtChart::SnowballPlannerDebtChart(PlanDebtChart chart, PlannerMonth start, QWidget *parent)
    : QChartView(parent), chart_(std::move(chart)), start_(start)
{
    setObjectName(QStringLiteral("PlanDebtChart"));
    setAccessibleName(QStringLiteral("Total debt month by month"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    auto *c = new QChart;
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 8, 4));
    c->setTitle(QStringLiteral("Total debt month by month"));
    c->setTitleFont(PixelFont(12, true));
    QCategoryAxis *months = NewAxis(chart_.Months, QStringLiteral("Months"));
    QCategoryAxis *money = NewAxis(chart_.Money, QString());
    c->addAxis(months, Qt::AlignBottom);
    c->addAxis(money, Qt::AlignLeft);
    std::vector<QLineSeries *> lines{Line(chart_.With, QStringLiteral("With the plan"), ScheduleLineColour(0))};
    if (!chart_.Without.empty())
        lines.push_back(Line(chart_.Without, QStringLiteral("Without it"), ScheduleLineColour(1)));
    marker_ = new QLineSeries;
    marker_->setPen(QPen(Qt::black, 1));
    lines.push_back(marker_);
    for (QLineSeries *s : lines) {
        c->addSeries(s);
        s->attachAxis(months);
        s->attachAxis(money);
    }
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(PixelFont(11));
    c->legend()->markers(marker_).front()->setVisible(false);
    setChart(c);
}

void SnowballPlannerDebtChart::mark(int month)
{
    month = std::clamp(month, 0, std::max(0, chart_.LastMonth()));
    if (month == marked_)
        return;
    marked_ = month;
    marker_->replace({QPointF(month, 0), QPointF(month, chart_.Money.Maximum)});
    const QString readout = QString::fromStdString(PlanDebtReadout(chart_, month, start_));
    setAccessibleDescription(readout);
    emit monthRead(readout);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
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
