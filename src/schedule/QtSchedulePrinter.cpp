#include "schedule/QtSchedulePrinter.h"

#include "payoff/ScheduleSheet.h"
#include "platform/Platform.h"
#include "print/QtPrinter.h"
#include "schedule/ScheduleChart.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>

#include <tuple>
#include <vector>

namespace {

// The chart is laid out at this width in its own pixels and scaled onto the
// page as one picture, so it looks as it does in the window.
constexpr double kChartLayoutWidth = 900;

// What a printed chart shows: the same key draws the same picture.
struct ChartKey {
    QSizeF layout;
    std::vector<std::string> names;
    std::vector<QList<QPointF>> lines;
    std::vector<std::tuple<double, double, std::string>> ticks; // axis maximum, tick value, label

    bool operator==(const ChartKey &) const = default;
};

ChartKey KeyOf(const ScheduleSheet &sheet, const QSizeF &layout)
{
    ChartKey key{layout, sheet.SeriesNames(), {}, {}};
    for (std::size_t i = 0; i < key.names.size(); ++i)
        key.lines.push_back(ScheduleLinePoints(sheet, static_cast<int>(i), 0));
    for (const ChartAxis &axis : {sheet.MonthAxis(), sheet.MoneyAxis()}) {
        key.ticks.emplace_back(axis.Maximum, 0, std::string());
        for (const ChartTick &tick : axis.Ticks)
            key.ticks.emplace_back(axis.Maximum, tick.Value, tick.Label);
    }
    return key;
}

// Building and laying out the chart costs as much as a page of the table,
// so the last one printed is kept for the next job of the same sheet.
QGraphicsScene &ChartScene(const ScheduleSheet &sheet, const QSizeF &layout)
{
    static QPointer<QGraphicsScene> scene;
    static ChartKey shown;
    ChartKey key = KeyOf(sheet, layout);
    if (scene && key == shown)
        return *scene;
    delete scene;
    scene = new QGraphicsScene(QCoreApplication::instance()); // gone with the application
    QChart *chart = NewScheduleChart(sheet);
    scene->addItem(chart); // the scene owns the chart
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    shown = std::move(key);
    return *scene;
}

PrintOutcome Print(QtPrinter &printer, const ScheduleSheet &sheet, const std::string &jobTitle,
                   PrintProgress *progress)
{
    printer.addPicture(BalanceChartPicture, [&sheet](QPainter &painter, const QRectF &box) {
        const QSizeF layout(kChartLayoutWidth, kChartLayoutWidth * box.height() / box.width());
        ChartScene(sheet, layout).render(&painter, box, QRectF(QPointF(0, 0), layout));
    });
    return PrintSchedule(printer, sheet, jobTitle, progress);
}

} // namespace

PrintOutcome PrintScheduleOn(QPrinter &printer, Platform &platform, const ScheduleSheet &sheet,
                             const std::string &jobTitle, PrintProgress *progress)
{
    QtPrinter target(printer, platform, platform, QStringLiteral("payoff schedule"));
    return Print(target, sheet, jobTitle, progress);
}

std::optional<std::string> PrintScheduleToPdf(const QString &file, const ScheduleSheet &sheet,
                                              const std::string &jobTitle)
{
    return PrintToPdfFile(file, QStringLiteral("payoff schedule"),
                          [&](QtPrinter &printer) { return Print(printer, sheet, jobTitle, nullptr); });
}
