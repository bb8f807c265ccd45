#include "schedule/ScheduleChart.h"

#include "payoff/ScheduleSheet.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>

namespace {

QCategoryAxis *NewAxis(const ChartAxis &scale, const QString &title)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(0);
    axis->setRange(0, scale.Maximum);
    for (const ChartTick &tick : scale.Ticks)
        axis->append(ToQt(tick.Label), tick.Value);
    axis->setLabelsFont(PixelFont(11));
    axis->setTitleText(title);
    axis->setTitleFont(PixelFont(11, true));
    axis->setGridLineColor(QColor(0xD8, 0xD8, 0xD8));
    return axis;
}

} // namespace

QColor ScheduleLineColour(int schedule) { return schedule % 2 == 0 ? Colours::Maroon : Colours::Teal; }

QChart *NewScheduleChart(const ScheduleSheet &sheet)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 8, 4));
    chart->setTitle(QStringLiteral("Balance month by month"));
    chart->setTitleFont(PixelFont(12, true));

    QCategoryAxis *months = NewAxis(sheet.MonthAxis(), QStringLiteral("Years"));
    QCategoryAxis *money = NewAxis(sheet.MoneyAxis(), QString());
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);

    const std::vector<std::string> names = sheet.SeriesNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        QList<QPointF> points;
        for (const auto &[month, balance] : sheet.SeriesPoints(static_cast<int>(i)))
            points.append(QPointF(month, balance));
        auto *series = new QLineSeries;
        series->setName(ToQt(names[i]));
        series->replace(points);
        QPen pen(ScheduleLineColour(static_cast<int>(i)));
        pen.setWidthF(2);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(months);
        series->attachAxis(money);
    }
    chart->legend()->setVisible(sheet.SeriesNames().size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(PixelFont(11));
    return chart;
}
