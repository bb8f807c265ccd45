#include "platform/RunPrinter.h"

#include "platform/Files.h"
#include "platform/OutputFile.h"
#include "platform/Printing.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>

RunPrinter::RunPrinter(Printing &printing, Files &files) : printing_(printing), files_(files) {}

RunPrinter::~RunPrinter() = default;

QPrinter &RunPrinter::printer()
{
    // Made on first use: building a QPrinter asks the print system for its
    // queues.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

namespace {

// What the print dialog may change on the printer, to put back when the
// reader cancels it.
struct PrinterChoice {
    QPrinter::OutputFormat format;
    QString printerName;
    QString file;
    QPageLayout layout;
    int copies;
    QPrinter::DuplexMode duplex;
    QPrinter::ColorMode colour;

    explicit PrinterChoice(const QPrinter &p)
        : format(p.outputFormat()), printerName(p.printerName()), file(p.outputFileName()), layout(p.pageLayout()),
          copies(p.copyCount()), duplex(p.duplex()), colour(p.colorMode())
    {
    }
    void restore(QPrinter &p) const
    {
        p.setOutputFormat(format);
        if (format == QPrinter::NativeFormat)
            p.setPrinterName(printerName);
        p.setOutputFileName(file);
        p.setPageLayout(layout);
        p.setCopyCount(copies);
        p.setDuplex(duplex);
        p.setColorMode(colour);
    }
};

} // namespace

bool RunPrinter::choose(QWidget *parent, const QString &document)
{
    QPrinter &chosen = printer();
    chosen.setDocName(document);
    QString proposal = printFiles_.value(document);
    if (proposal.isEmpty())
        proposal = QDir(files_.documentsFolder()).filePath(FileNameFor(document, QStringLiteral(".pdf")));
    // A printer that printed to a file goes on doing so, into this
    // document's file.
    if (chosen.outputFormat() == QPrinter::PdfFormat)
        chosen.setOutputFileName(proposal);
    const PrinterChoice before(chosen);
    if (!printing_.printDialog(parent, chosen, proposal)) {
        before.restore(chosen);
        return false;
    }
    if (!chosen.outputFileName().isEmpty())
        printFiles_.insert(document, chosen.outputFileName());
    return true;
}
