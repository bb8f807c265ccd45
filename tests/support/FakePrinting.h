#pragma once

#include "platform/Printing.h"

#include <QStringList>
#include <functional>

// A print dialog played by the test and queues that answer as it says.
class FakePrinting : public virtual Printing {
public:
    // Plays the reader's part in the print dialog: sets the printer up (a
    // PDF file, an unwritable one for a failing printer) and returns whether
    // Print was chosen. Unset, every dialog is cancelled.
    std::function<bool(QPrinter &)> onPrintDialog;
    int printDialogs = 0;
    QString proposedPrintFile; // what the last dialog proposed for a print to file

    // What the print queues answer: empty, they take the job.
    QString queueRefusal;
    PrintJobAnswer jobAnswer;
    QStringList withdrawnJobs; // the titles of the jobs taken back from a queue

    bool printDialog(QWidget *, QPrinter &printer, const QString &proposedFile) override
    {
        ++printDialogs;
        proposedPrintFile = proposedFile;
        return onPrintDialog ? onPrintDialog(printer) : false;
    }
    QString printQueueRefusal(const QString &) override { return queueRefusal; }
    PrintJobAnswer printJobAnswer(const QString &, const QString &, const QDateTime &) override { return jobAnswer; }
    int withdrawPrintJobs(const QString &, const QString &title, const QDateTime &) override
    {
        withdrawnJobs.append(title);
        return 1;
    }
};
