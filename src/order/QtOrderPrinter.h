#pragma once

#include "order/OrderPrintout.h"

#include <QPainter>

class QPrinter;

// The printed order form on a real QPrinter (a print queue or a PDF file).
// Fonts are sized in points on the printer, so QFont takes the printer's own
// resolution; "Arial" is whatever the font configuration maps it to (the
// metric twin Liberation Sans on a desktop without Arial).
class QtOrderPrinter final : public OrderPrinter, public PrintSurface {
public:
    explicit QtOrderPrinter(QPrinter &printer);
    ~QtOrderPrinter() override;

    void setPortrait() override;
    void setJobTitle(std::string_view title) override;
    int pageWidth() override;
    int pageHeight() override;
    void beginDocument() override;
    void endDocument() override;
    void abortDocument() override;
    bool printing() const override;
    bool aborted() const override;
    PrintSurface &surface() override { return *this; }

    void setFont(const PrintFont &font) override;
    int textWidth(std::string_view text) override;
    void drawText(int x, int y, std::string_view text) override;

    // The painter of the document in progress, for a job that also draws
    // pictures (a chart) between its lines.
    QPainter &painter() { return painter_; }

private:
    QPrinter &printer_;
    QPainter painter_;
};

class QString;

// The print job into a PDF file through Qt's printer at its high resolution,
// as the print dialog's print-to-file choice would write it.
std::optional<std::string> PrintOrderFormToPdf(const QString &file, const OrderSheet &sheet, const MakerTexts &maker);
