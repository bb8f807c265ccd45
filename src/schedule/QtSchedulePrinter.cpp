#include "schedule/QtSchedulePrinter.h"

#include "payoff/ScheduleSheet.h"
#include "platform/Platform.h"
#include "print/QtPrinter.h"
#include "schedule/ScheduleChart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>

namespace {

// The chart is laid out at this width in its own pixels and scaled onto the
// page as one picture, so it looks as it does in the window.
constexpr double kChartLayoutWidth = 900;

PrintOutcome Print(QtPrinter &printer, const ScheduleSheet &sheet, const std::string &jobTitle,
                   PrintProgress *progress)
{
    printer.addPicture(BalanceChartPicture, [&sheet](QPainter &painter, const QRectF &box) {
        const QSizeF layout(kChartLayoutWidth, kChartLayoutWidth * box.height() / box.width());
        QGraphicsScene scene;
        QChart *chart = NewScheduleChart(sheet);
        scene.addItem(chart); // the scene owns the chart
        chart->setGeometry(QRectF(QPointF(0, 0), layout));
        scene.render(&painter, box, QRectF(QPointF(0, 0), layout));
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
