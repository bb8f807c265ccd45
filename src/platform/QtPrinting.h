#pragma once

#include "platform/Printing.h"

// Qt's print dialog and the CUPS print queues.
class QtPrinting : public virtual Printing {
public:
    bool printDialog(QWidget *parent, QPrinter &printer, const QString &proposedFile) override;
    QString printQueueRefusal(const QString &queue) override;
    PrintJobAnswer printJobAnswer(const QString &queue, const QString &title, const QDateTime &since) override;
    int withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since) override;
};
