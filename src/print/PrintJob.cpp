#include "print/PrintJob.h"

#include "print/PrintError.h"

#include <exception>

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
            return {PrintOutcome::Kind::Cancelled, {}, {}};
        }
        if (printer.printing())
            printer.endDocument();
        return {PrintOutcome::Kind::Printed, {}, printer.notice()};
    } catch (const std::exception &error) {
        DropDocument(printer);
        return {PrintOutcome::Kind::Failed, error.what(), {}};
    }
}
