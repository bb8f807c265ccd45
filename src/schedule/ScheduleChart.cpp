#include "schedule/ScheduleChart.h"

#include "payoff/ScheduleSheet.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>

// Two colours alternate: schedule 0 is maroon, 1 teal, 2 maroon again.
QColor ScheduleLineColour(int schedule) { return schedule % 2 == 0 ? Colours::Maroon : Colours::Teal; }

QChart *NewLineChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 8, 4));
    chart->setTitle(title);
    chart->setTitleFont(PixelFont(12, true));
    return chart;
}

QCategoryAxis *NewChartAxis(const QString &title)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(0);
    axis->setLabelsFont(PixelFont(11));
    axis->setTitleText(title);
    axis->setTitleFont(PixelFont(11, true));
    axis->setGridLineColor(QColor(0xD8, 0xD8, 0xD8));
    return axis;
}

void SetChartScale(QCategoryAxis *axis, const ChartAxis &scale)
{
    // QCategoryAxis ignores a label it already holds, so without this a repeated label would stay
    // at its old value.
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    axis->setRange(0, scale.Maximum);
    // The ticks must come in rising order with distinct labels; append ignores one that does not.
    for (const ChartTick &tick : scale.Ticks)
        axis->append(ToQt(tick.Label), tick.Value);
}

QLineSeries *NewChartLine(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    return series;
}

namespace {

// How far, in pixels of the chart's height, a drawn line may pass from a
// month's balance: the plot is never as tall as the chart, so on the plot
// the line moves by less, no more than antialiasing shows.
constexpr double kLineTolerance = 0.25;

} // namespace

QList<QPointF> ScheduleLinePoints(const ScheduleSheet &sheet, int series, int lineHeight)
{
    const std::vector<std::pair<double, double>> months = sheet.SeriesPoints(series);
    QList<QPointF> points;
    bool monthly = true;
    for (std::size_t i = 0; i < months.size() && monthly; ++i)
        monthly = months[i].first == static_cast<double>(i);
    if (lineHeight <= 0 || !monthly) {
        points.reserve(static_cast<qsizetype>(months.size()));
        for (const auto &[month, balance] : months)
            points.append(QPointF(month, balance));
        return points;
    }
    std::vector<double> balances;
    balances.reserve(months.size());
    for (const auto &point : months)
        balances.push_back(point.second);
    const double tolerance = kLineTolerance * sheet.MoneyAxis().Maximum / lineHeight;
    for (int m : DebtLineMonths(balances, {}, tolerance))
        points.append(QPointF(m, balances[static_cast<std::size_t>(m)]));
    return points;
}

QChart *NewScheduleChart(const ScheduleSheet &sheet, int lineHeight)
{
    QChart *chart = NewLineChart(QStringLiteral("Balance month by month"));
    QCategoryAxis *months = NewChartAxis(QStringLiteral("Years"));
    QCategoryAxis *money = NewChartAxis(QString());
    SetChartScale(months, sheet.MonthAxis());
    SetChartScale(money, sheet.MoneyAxis());
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);

    const std::vector<std::string> names = sheet.SeriesNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        QLineSeries *series = NewChartLine(ToQt(names[i]), ScheduleLineColour(static_cast<int>(i)));
        series->replace(ScheduleLinePoints(sheet, static_cast<int>(i), lineHeight));
        chart->addSeries(series);
        series->attachAxis(months);
        series->attachAxis(money);
    }
    chart->legend()->setVisible(sheet.SeriesNames().size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(PixelFont(11));
    return chart;
}
