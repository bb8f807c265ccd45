#include "order/QtOrderPrinter.h"
#include "widgets/ToQt.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>

namespace {


} // namespace

QtOrderPrinter::QtOrderPrinter(QPrinter &printer) : printer_(printer) {}

QtOrderPrinter::~QtOrderPrinter()
{
    if (painter_.isActive())
        painter_.end();
}

void QtOrderPrinter::setPortrait()
{
    if (!printer_.setPageOrientation(QPageLayout::Portrait))
        throw PrintError("The printer cannot print in portrait orientation.");
}

void QtOrderPrinter::setJobTitle(std::string_view title) { printer_.setDocName(ToQt(title)); }

int QtOrderPrinter::pageWidth() { return printer_.pageRect(QPrinter::DevicePixel).toRect().width(); }

int QtOrderPrinter::pageHeight() { return printer_.pageRect(QPrinter::DevicePixel).toRect().height(); }

void QtOrderPrinter::beginDocument()
{
    if (!printer_.isValid())
        throw PrintError("No printer is available.");
    if (painter_.begin(&printer_))
        return;
    const QString file = printer_.outputFileName();
    const QString message = file.isEmpty()
        ? QStringLiteral("The printer \"%1\" did not accept the print job.").arg(printer_.printerName())
        : QStringLiteral("The order form could not be written to %1.").arg(QFileInfo(file).absoluteFilePath());
    throw PrintError(message.toStdString());
}

void QtOrderPrinter::endDocument()
{
    if (!painter_.end())
        throw PrintError("The printer could not finish the print job.");
}

void QtOrderPrinter::abortDocument()
{
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
}

bool QtOrderPrinter::printing() const { return painter_.isActive(); }

bool QtOrderPrinter::aborted() const { return printer_.printerState() == QPrinter::Aborted; }

void QtOrderPrinter::setFont(const PrintFont &font)
{
    QFont f(ToQt(font.family));
    f.setPointSize(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    painter_.setFont(f);
}

int QtOrderPrinter::textWidth(std::string_view s) { return painter_.fontMetrics().horizontalAdvance(ToQt(s)); }

void QtOrderPrinter::drawText(int x, int y, std::string_view s)
{
    // The page gives the top-left corner; QPainter draws on the baseline.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQt(s));
}

std::optional<std::string> PrintOrderFormToPdf(const QString &file, const OrderSheet &sheet, const MakerTexts &maker)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QtOrderPrinter target(printer);
    return PrintOrderForm(target, sheet, maker);
}
