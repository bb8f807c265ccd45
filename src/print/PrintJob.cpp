#include "print/PrintJob.h"

#include "print/PrintError.h"

#include <exception>

double LetterScale(int pageWidth, int pageHeight, int dotsPerInch)
{
    if (pageWidth <= 0 || pageHeight <= 0 || dotsPerInch <= 0)
        return 1;
    // Letter is 8.5 by 11 inches: 17 by 22 half inches.
    const double across = 2.0 * pageWidth / (17.0 * dotsPerInch);
    const double down = 2.0 * pageHeight / (22.0 * dotsPerInch);
    return across < down ? across : down;
}

void PrintJob::begin() { printer_.beginDocument(); }

bool PrintJob::nextPage(int pages)
{
    if (stopped())
        return false;
    if (page_ > 0)
        printer_.newPage();
    ++page_;
    if (progress_ && !progress_->pageStarting(page_, pages))
        cancelled_ = true;
    return !stopped();
}

bool PrintJob::stopped() const { return cancelled_ || printer_.aborted(); }

namespace {

void DropDocument(Printer &printer)
{
    try {
        if (printer.printing() || printer.aborted())
            printer.abortDocument();
    } catch (const std::exception &) {
        // The first failure is the one the reader is told about.
    }
}

} // namespace

PrintOutcome RunPrintJob(Printer &printer, PrintProgress *progress, const std::function<void(PrintJob &)> &draw)
{
    try {
        PrintJob job(printer, progress);
        draw(job);
        if (job.stopped()) {
            DropDocument(printer);
            return {PrintOutcome::Kind::Cancelled, {}};
        }
        if (printer.printing())
            printer.endDocument();
        return {PrintOutcome::Kind::Printed, {}};
    } catch (const std::exception &error) {
        DropDocument(printer);
        return {PrintOutcome::Kind::Failed, error.what()};
    }
}
