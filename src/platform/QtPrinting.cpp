#include "platform/QtPrinting.h"

#include <QAbstractPrintDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <cups/cups.h>

#include <cstring>
#include <optional>

bool QtPrinting::printDialog(QWidget *parent, QPrinter &printer, const QString &proposedFile)
{
    // Asked before the dialog is built: building it selects a print queue.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    QPrintDialog dialog(&printer, parent);
    // One page, nothing to choose but the printer and its settings.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Qt's dialog on this desktop proposes a file of its own (in the working
    // folder) and comes back on the default queue even after a print to
    // file: once it is up, put the document's file in, and select the print
    // to file again (the last entry of its printer list) when that was the
    // reader's choice. Its controls are found by their object names; a
    // dialog without them is left as it is.
    QTimer::singleShot(0, &dialog, [&dialog, toFile, proposedFile] {
        auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        if (toFile && printers && printers->count() > 0)
            printers->setCurrentIndex(printers->count() - 1);
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(QDir::toNativeSeparators(proposedFile));
    });
    return dialog.exec() == QDialog::Accepted;
}

namespace {

const QString kRefused = QStringLiteral("The printer refused the job.");

} // namespace

QString QtPrinting::printQueueRefusal(const QString &queue)
{
    // Qt's printer hands its document to the queue only as the job ends and
    // does not say whether the queue took it; the queue says beforehand
    // whether it takes jobs at all.
    const QByteArray name = queue.toLocal8Bit();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (!dest)
        return QString(); // no print system to ask: Qt's printer reports what it can
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && (std::strcmp(accepting, "false") == 0 || std::strcmp(accepting, "0") == 0);
    cupsFreeDests(1, dest);
    return refuses ? kRefused : QString();
}

namespace {

// The ids of the reader's jobs on `queue` titled `title` and created since
// `since` that the queue did not abort, with the queue's own name; nothing
// when there is no print system to ask.
std::optional<QList<int>> JobsSince(const QString &queue, const QString &title, const QDateTime &since,
                                    QByteArray &destName)
{
    const QByteArray name = queue.toLocal8Bit();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (!dest)
        return std::nullopt;
    destName = QByteArray(dest->name);
    cupsFreeDests(1, dest);
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, destName.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    const QByteArray wanted = title.toLocal8Bit();
    const time_t from = static_cast<time_t>(since.toSecsSinceEpoch()) - 2;
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        if (jobs[i].creation_time >= from && jobs[i].title && wanted == jobs[i].title &&
            jobs[i].state != IPP_JSTATE_ABORTED)
            ids.append(jobs[i].id);
    cupsFreeJobs(count, jobs);
    return ids;
}

} // namespace

QString QtPrinting::printJobRefusal(const QString &queue, const QString &title, const QDateTime &since)
{
    // The job is taken when the queue lists it. No print system to ask:
    // Qt's printer reports what it can.
    QByteArray destName;
    const std::optional<QList<int>> taken = JobsSince(queue, title, since, destName);
    return taken && taken->isEmpty() ? kRefused : QString();
}

int QtPrinting::withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since)
{
    // Qt's printer hands a document over as its job ends, cancelled or not:
    // a job given up part way is cancelled on the queue at once.
    QByteArray destName;
    int withdrawn = 0;
    for (const int id : JobsSince(queue, title, since, destName).value_or(QList<int>()))
        withdrawn += cupsCancelJob2(CUPS_HTTP_DEFAULT, destName.constData(), id, 0) == IPP_STATUS_OK ? 1 : 0;
    return withdrawn;
}
