#pragma once

// One print job from beginning to end. RunPrintJob hands the document's
// drawing code a PrintJob, which begins the document and starts each page
// (telling a PrintProgress, where the reader can cancel), and then ends the
// document. The job is printed only when the printer has confirmed that
// every page was written; a failure anywhere, a cancel or a printer that
// gave the job up drops the document, so nothing half-written is left.

#include "print/Printer.h"

#include <functional>
#include <string>

// How a print job ended, as the reader is told.
struct PrintOutcome {
    enum class Kind { Printed, Cancelled, Failed };
    Kind kind = Kind::Printed;
    std::string reason; // Failed: why, in the reader's words
    std::string notice; // Printed: what the reader should still know (a paused queue holds the job)

    bool printed() const { return kind == Kind::Printed; }
    bool failed() const { return kind == Kind::Failed; }
};

// Told as each page starts; the reader may cancel there.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // Page `page` of `pages` (from 1) is about to be drawn. False: the reader
    // cancelled the job.
    virtual bool pageStarting(int page, int pages) = 0;
};

class PrintJob {
public:
    PrintJob(Printer &printer, PrintProgress *progress) : printer_(printer), progress_(progress) {}

    Printer &printer() { return printer_; }
    PrintSurface &surface() { return printer_.surface(); }

    // Begins the document.
    void begin();
    // Starts the next page of `pages`: the first call the page the document
    // began on, each later one a new page. False once the job is cancelled
    // or the printer gave it up: draw nothing more.
    bool nextPage(int pages);
    // Cancelled by the reader or given up by the printer.
    bool stopped() const;

private:
    Printer &printer_;
    PrintProgress *progress_;
    int page_ = 0;
    bool cancelled_ = false;
};

PrintOutcome RunPrintJob(Printer &printer, PrintProgress *progress, const std::function<void(PrintJob &)> &draw);
