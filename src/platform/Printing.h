#pragma once

#include <QDateTime>
#include <QString>

class QPrinter;
class QWidget;

// The desktop's print system: the print dialog and the print queues.
class Printing {
public:
    virtual ~Printing() = default;

    // The print dialog over `parent`, with its print-to-PDF choice, set up
    // on `printer`, proposing `proposedFile` for a print to file: true when
    // the reader chose to print.
    virtual bool printDialog(QWidget *parent, QPrinter &printer, const QString &proposedFile) = 0;

    // Whether `queue` takes jobs now, asked before a job begins, and whether
    // it took the job titled `title` handed to it since `since`: empty when
    // it did, otherwise the reader's reason.
    virtual QString printQueueRefusal(const QString &queue) = 0;
    virtual QString printJobRefusal(const QString &queue, const QString &title, const QDateTime &since) = 0;
    // Takes back from `queue` the job titled `title` handed to it since
    // `since`: a job that was cancelled or failed part way, which the queue
    // must not print. Returns how many jobs were taken back.
    virtual int withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since) = 0;
};
