#include "schedule/QtSchedulePrinter.h"

#include "payoff/PayoffSchedule.h"
#include "schedule/ScheduleChart.h"

#include <QChart>
#include <QFile>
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
    target_ = printer_.outputFileName();
    if (!target_.isEmpty()) {
        part_ = target_ + QStringLiteral(".part");
        printer_.setOutputFileName(part_);
    }
    try {
        text_.beginDocument();
    } catch (const PrintError &) {
        const QString file = target_;
        restoreFileName();
        if (file.isEmpty())
            throw;
        // The order form's printer names the order form; this is the schedule.
        throw PrintError(QStringLiteral("The payoff schedule could not be written to %1.")
                             .arg(QFileInfo(file).absoluteFilePath())
                             .toStdString());
    }
}

void QtSchedulePrinter::endDocument()
{
    text_.endDocument();
    if (part_.isEmpty())
        return;
    const QString target = target_, part = part_;
    restoreFileName();
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw PrintError(QStringLiteral("The payoff schedule could not be written to %1.")
                             .arg(QFileInfo(target).absoluteFilePath())
                             .toStdString());
    }
}

void QtSchedulePrinter::abortDocument()
{
    text_.abortDocument();
    if (!part_.isEmpty())
        QFile::remove(part_);
    restoreFileName();
}

void QtSchedulePrinter::restoreFileName()
{
    if (!part_.isEmpty())
        printer_.setOutputFileName(target_);
    part_.clear();
    target_.clear();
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
