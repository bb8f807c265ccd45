#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

class QPrinter;
class QSaveFile;
class QWidget;

// The services the book takes from the desktop, behind one seam so that tests
// can replace the clock, the date, the beep and the message boxes.
class Platform {
public:
    Platform();
    virtual ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // Milliseconds on a clock that never goes backwards.
    virtual std::int64_t tickCount() = 0;
    // Suspends the calling thread for a short while; minimum-display waits
    // call it in small steps instead of spinning on the clock.
    virtual void sleepMs(int ms) = 0;

    // Today's local calendar date.
    virtual QDate today() = 0;
    // The user's short date format, in QDate::toString() notation.
    virtual QString shortDateFormat() = 0;

    virtual void beep() = 0;
    // Modal boxes with one OK button; they return when the box is closed.
    virtual void informationBox(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void errorBox(QWidget *parent, const QString &title, const QString &text) = 0;

    // Lets queued user input run (a Stop click among it); returns when the
    // queue is empty.
    virtual void processPendingEvents() = 0;

    // Shows a window and has it drawn on the screen before returning, for
    // windows that must be seen through waits that handle no messages (the
    // splash, the loading notice). Queued user input keeps waiting.
    virtual void showAtOnce(QWidget *window) = 0;

    // The print dialog over `parent`, with its print-to-PDF choice, set up
    // on `printer`, proposing `proposedFile` for a print to file: true when
    // the reader chose to print. A desktop without printing counts every
    // dialog as cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter &printer, const QString &proposedFile)
    {
        (void)parent;
        (void)printer;
        (void)proposedFile;
        return false;
    }

    // The print dialog for `document` (its job title) on the run's printer:
    // true when the reader chose to print. The printer, the paper and the
    // file chosen are kept for the next Print; a print to file proposes the
    // file last chosen for the document in this run, or the document's name
    // in the reader's documents folder.
    bool choosePrinter(QWidget *parent, const QString &document);

    // The save-file dialog over `parent`, offering `suggestedName` and files
    // matching `filter` ("CSV files (*.csv)"): the chosen path, or empty when
    // the reader cancelled. The dialog asks before an existing file is
    // replaced. A desktop without dialogs counts every dialog as cancelled.
    virtual QString saveFileDialog(QWidget *parent, const QString &title, const QString &suggestedName,
                                   const QString &filter)
    {
        (void)parent;
        (void)title;
        (void)suggestedName;
        (void)filter;
        return QString();
    }

    // The reader's documents folder, where a new file is proposed.
    virtual QString documentsFolder();

    // A file that replaces `path` only when it is committed whole: it is
    // written to a temporary file in the same folder, renamed over `path`
    // on commit and removed when it is not committed.
    virtual std::unique_ptr<QSaveFile> newSaveFile(const QString &path);

    // Print queues. Whether `queue` takes jobs now, asked before a job
    // begins, and whether it took the job titled `title` handed to it since
    // `since`: empty when it did, otherwise the reader's reason. A desktop
    // without a print system to ask counts every job as taken.
    virtual QString printQueueRefusal(const QString &queue);
    virtual QString printJobRefusal(const QString &queue, const QString &title, const QDateTime &since);
    // Takes back from `queue` the job titled `title` handed to it since
    // `since`: a job that was cancelled or failed part way, which the queue
    // must not print. Returns how many jobs were taken back.
    virtual int withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since);

    // The one printer of the run: the printer, the paper and the file the
    // reader chose in the print dialog are kept for the next Print.
    QPrinter &printer();

    // --- Files the reader keeps (the snowball planner's cards) -------------

    // The folder where the book keeps what the reader typed (created when
    // missing); empty when there is none.
    virtual QString appDataFolder() { return QString(); }
    // The whole file, or why it could not be read (`error` set).
    virtual QByteArray readFile(const QString &path, QString *error);
    // The open-file dialog: the chosen path, or empty when cancelled.
    virtual QString openFileDialog(QWidget *parent, const QString &title, const QString &filter)
    {
        (void)parent;
        (void)title;
        (void)filter;
        return QString();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    QHash<QString, QString> printFiles_; // the file chosen for each document
};

// Waits until tickCount() reaches deadline without handling window messages.
void WaitUntilTick(Platform &platform, std::int64_t deadline);
