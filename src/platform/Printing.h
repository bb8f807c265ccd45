#pragma once

#include <QDateTime>
#include <QString>

class QPrinter;
class QWidget;

// What a print queue says of a job handed to it.
struct PrintJobAnswer {
    enum class Kind {
        Taken,    // the queue has it
        Held,     // the queue has it but holds it (a paused queue)
        NotTaken, // the queue does not have it
        Unknown,  // the print system cannot say: the job may or may not print
    };
    Kind kind = Kind::Taken;
    QString why; // all but Taken: in the reader's words
};

// The desktop's print system: the print dialog and the print queues.
class Printing {
public:
    virtual ~Printing() = default;

    // The print dialog over `parent`, with its print-to-PDF choice, set up
    // on `printer`, proposing `proposedFile` for a print to file: true when
    // the reader chose to print.
    virtual bool printDialog(QWidget *parent, QPrinter &printer, const QString &proposedFile) = 0;

    // Whether `queue` (empty: the default one) takes jobs now, asked before
    // a job begins: empty when it does, otherwise the reader's reason (the
    // print system cannot be reached, the queue is gone or refuses jobs).
    virtual QString printQueueRefusal(const QString &queue) = 0;
    // What became of the job titled `title` handed to `queue` since `since`.
    virtual PrintJobAnswer printJobAnswer(const QString &queue, const QString &title, const QDateTime &since) = 0;
    // Takes back from `queue` the job titled `title` handed to it since
    // `since`: a job that was cancelled or failed part way, which the queue
    // must not print. Returns how many jobs were taken back.
    virtual int withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since) = 0;
};
