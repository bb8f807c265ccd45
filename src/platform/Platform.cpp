/*
 * Supplies the desktop-neutral half of Platform: default answers for a desktop with no print
 * system, plain file access, and the one printer kept for the run. choosePrinter ties the printer
 * state together: it prepares the shared printer, runs the virtual printDialog, then either
 * restores the earlier settings or remembers the file chosen for that document.
 */
#include "platform/Platform.h"

#include "platform/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

// Defined here with the destructor because printer_ needs the full QPrinter type, which the header
// only declares.
Platform::Platform() = default;

Platform::~Platform() = default;

QString Platform::documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

std::unique_ptr<QSaveFile> Platform::newSaveFile(const QString &path) { return std::make_unique<QSaveFile>(path); }

QString Platform::printQueueRefusal(const QString &) { return QString(); }

QString Platform::printJobRefusal(const QString &, const QString &, const QDateTime &) { return QString(); }

int Platform::withdrawPrintJobs(const QString &, const QString &, const QDateTime &) { return 0; }

QPrinter &Platform::printer()
{
    // Made on first use; later calls return the same object, so settings carry over between
    // prints.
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
    // Format and printer go back first, since changing either can alter the page settings, which
    // are then set over them.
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

bool Platform::choosePrinter(QWidget *parent, const QString &document)
{
    QPrinter &chosen = printer();
    chosen.setDocName(document);
    QString proposal = printFiles_.value(document);
    if (proposal.isEmpty())
        proposal = QDir(documentsFolder()).filePath(FileNameFor(document, QStringLiteral(".pdf")));
    // A printer that printed to a file goes on doing so, into this
    // document's file.
    if (chosen.outputFormat() == QPrinter::PdfFormat)
        chosen.setOutputFileName(proposal);
    // Taken after the document's name and file are set, so a cancel undoes the dialog's changes
    // but not those two.
    const PrinterChoice before(chosen);
    if (!printDialog(parent, chosen, proposal)) {
        before.restore(chosen);
        return false;
    }
    // A job sent to a real printer has no output file, so the document's earlier file choice
    // survives it.
    if (!chosen.outputFileName().isEmpty())
        printFiles_.insert(document, chosen.outputFileName());
    return true;
}

// A deadline already reached returns without sleeping; 12 ms ahead means sleeps of 5, 5 and 2 if
// each is exact.
void WaitUntilTick(Platform &platform, std::int64_t deadline)
{
    // Short sleeps keep the wait accurate to a few milliseconds without
    // burning a core.
    for (std::int64_t now = platform.tickCount(); now < deadline; now = platform.tickCount())
        platform.sleepMs(static_cast<int>(std::min<std::int64_t>(deadline - now, 5)));
}

// `error` may be null and is left untouched on success. A failure during reading still returns the
// bytes read so far, so the result alone does not show whether the read was complete.
QByteArray Platform::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError && error)
        *error = file.errorString();
    return bytes;
}
