#include "schedule/QtSchedulePrinter.h"

#include "payoff/ScheduleSheet.h"
#include "schedule/ScheduleChart.h"

#include <QChart>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace {

// The chart is laid out at this width in its own pixels and scaled onto the
// page as one picture, so it looks as it does in the window.
constexpr double kChartLayoutWidth = 900;

} // namespace

QtSchedulePrinter::QtSchedulePrinter(QPrinter &printer, const ScheduleSheet &sheet)
    : printer_(printer), sheet_(sheet), text_(printer)
{
}

void QtSchedulePrinter::beginDocument()
{
    try {
        text_.beginDocument();
    } catch (const PrintError &) {
        const QString file = printer_.outputFileName();
        if (file.isEmpty())
            throw;
        // The order form's printer names the order form; this is the schedule.
        throw PrintError(QStringLiteral("The payoff schedule could not be written to %1.")
                             .arg(QFileInfo(file).absoluteFilePath())
                             .toStdString());
    }
}

void QtSchedulePrinter::newPage()
{
    if (!printer_.newPage())
        throw PrintError("The printer could not start a new page.");
}

void QtSchedulePrinter::drawChart(int x, int y, int width, int height)
{
    QPainter *painter = &text_.painter();
    if (!painter->isActive() || width <= 0 || height <= 0)
        throw PrintError("The printer could not draw the balance chart.");
    const QSizeF layout(kChartLayoutWidth, kChartLayoutWidth * height / width);
    QGraphicsScene scene;
    QChart *chart = NewScheduleChart(sheet_);
    scene.addItem(chart); // the scene owns the chart
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    painter->save();
    scene.render(painter, QRectF(x, y, width, height), QRectF(QPointF(0, 0), layout));
    painter->restore();
}

std::optional<std::string> PrintScheduleToPdf(const QString &file, const ScheduleSheet &sheet,
                                              const std::string &jobTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtSchedulePrinter target(printer, sheet);
    return PrintSchedule(target, sheet, jobTitle);
}
