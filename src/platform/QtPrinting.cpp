#include "platform/QtPrinting.h"

#include "platform/CupsLibrary.h"

#include <QAbstractPrintDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <cstring>
#include <initializer_list>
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

// A connection to the print system, closed when it goes; none when the print
// system cannot be reached.
class Connection {
public:
    Connection()
        : cups_(CupsLibrary::Get()),
          http_(cups_ ? cups_->httpConnect2(cups_->cupsServer(), cups_->ippPort(), nullptr, AF_UNSPEC,
                                            cups_->cupsEncryption(), 1, kTimeoutMs, nullptr)
                      : nullptr)
    {
    }
    ~Connection()
    {
        if (http_)
            cups_->httpClose(http_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    http_t *get() const { return http_; }
    const CupsLibrary &cups() const { return *cups_; } // only while get() is not null

private:
    static constexpr int kTimeoutMs = 10000; // a loaded machine's print system still answers in time
    const CupsLibrary *cups_;
    http_t *http_;
};

// A queue as the print system describes it, freed when it goes.
class Destination {
public:
    Destination(const Connection &http, const QString &queue) : cups_(http.cups())
    {
        const QByteArray name = queue.toLocal8Bit();
        dest_ = cups_.cupsGetNamedDest(http.get(), name.isEmpty() ? nullptr : name.constData(), nullptr);
        missing_ = !dest_ && cups_.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    }
    ~Destination()
    {
        if (dest_)
            cups_.cupsFreeDests(1, dest_);
    }
    Destination(const Destination &) = delete;
    Destination &operator=(const Destination &) = delete;
    const cups_dest_t *get() const { return dest_; }
    bool missing() const { return missing_; } // the print system answered that there is no such queue
    bool is(const char *option, std::initializer_list<const char *> values) const
    {
        const char *value = cups_.cupsGetOption(option, dest_->num_options, dest_->options);
        for (const char *v : values)
            if (value && std::strcmp(value, v) == 0)
                return true;
        return false;
    }
    bool refusing() const { return is("printer-is-accepting-jobs", {"false", "0"}); }
    bool paused() const { return is("printer-state", {"5"}); } // IPP's "stopped"

private:
    const CupsLibrary &cups_;
    cups_dest_t *dest_ = nullptr;
    bool missing_ = false;
};

const QString kUnreachable =
    QStringLiteral("The print system (CUPS) cannot be reached, so nothing was sent to the printer.");
const QString kGone = QStringLiteral("The print system has no queue of that name any more, so nothing was sent to "
                                     "it, nor to any other printer. Choose a printer in the print dialog.");
const QString kRefusing = QStringLiteral("The queue is not accepting jobs, so nothing was sent to it.");

// The ids of the reader's jobs on `dest` titled `title` and created since
// `since` that the queue did not abort; nothing when the print system does
// not answer.
std::optional<QList<int>> JobsSince(const Connection &http, const cups_dest_t &dest, const QString &title,
                                    const QDateTime &since, bool *held = nullptr)
{
    cups_job_t *jobs = nullptr;
    const int count = http.cups().cupsGetJobs2(http.get(), &jobs, dest.name, 1, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    const QByteArray wanted = title.toLocal8Bit();
    const time_t from = static_cast<time_t>(since.toSecsSinceEpoch()) - 2;
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        if (jobs[i].creation_time >= from && jobs[i].title && wanted == jobs[i].title &&
            jobs[i].state != IPP_JSTATE_ABORTED) {
            ids.append(jobs[i].id);
            if (held && jobs[i].state == IPP_JSTATE_HELD)
                *held = true;
        }
    http.cups().cupsFreeJobs(count, jobs);
    return ids;
}

} // namespace

QString QtPrinting::printQueueRefusal(const QString &queue)
{
    // Qt's printer hands its document to the queue only as the job ends and
    // does not say whether the queue took it; the queue says beforehand
    // whether it takes jobs at all. Qt's printer would put a queue that is
    // gone in the default one's place without a word.
    const Connection http;
    if (!http.get())
        return kUnreachable;
    const Destination dest(http, queue);
    if (!dest.get())
        return dest.missing() ? kGone : kUnreachable;
    return dest.refusing() ? kRefusing : QString();
}

PrintJobAnswer QtPrinting::printJobAnswer(const QString &queue, const QString &title, const QDateTime &since)
{
    // The job is taken when the queue lists it; a print system that stopped
    // answering since the job began may or may not have it.
    const PrintJobAnswer unknown{PrintJobAnswer::Kind::Unknown,
                                 QStringLiteral("The print system (CUPS) stopped answering during the job, so it "
                                                "cannot say whether it took the job. When it is back, look in the "
                                                "queue before printing again.")};
    const Connection http;
    if (!http.get())
        return unknown;
    const Destination dest(http, queue);
    if (!dest.get())
        return dest.missing() ? PrintJobAnswer{PrintJobAnswer::Kind::NotTaken,
                                               QStringLiteral("The queue was removed during the job.")}
                              : unknown;
    bool held = false;
    const std::optional<QList<int>> jobs = JobsSince(http, *dest.get(), title, since, &held);
    if (!jobs)
        return unknown;
    if (jobs->isEmpty())
        return {PrintJobAnswer::Kind::NotTaken, QStringLiteral("The printer refused the job.")};
    if (held || dest.paused())
        return {PrintJobAnswer::Kind::Held,
                QStringLiteral("the queue is paused, so it holds the job and prints it when the queue is resumed.")};
    return {PrintJobAnswer::Kind::Taken, QString()};
}

int QtPrinting::withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since)
{
    // Qt's printer hands a document over as its job ends, cancelled or not:
    // a job given up part way is cancelled on the queue at once.
    const Connection http;
    if (!http.get())
        return 0;
    const Destination dest(http, queue);
    if (!dest.get())
        return 0;
    int withdrawn = 0;
    for (const int id : JobsSince(http, *dest.get(), title, since).value_or(QList<int>()))
        withdrawn += http.cups().cupsCancelJob2(http.get(), dest.get()->name, id, 0) == IPP_STATUS_OK ? 1 : 0;
    return withdrawn;
}
