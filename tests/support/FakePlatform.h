#pragma once

#include "platform/Platform.h"

#include <QList>
#include <functional>

// A platform for tests: the clock and the date are set by the test, sleeping
// advances the clock, and beeps and message boxes are recorded instead of shown.
class FakePlatform final : public Platform {
public:
    struct Box {
        enum Kind { Information, Error } kind;
        QString title;
        QString text;
    };

    std::int64_t now = 0;
    QDate date = QDate(1999, 6, 30);
    QString dateFormat = QStringLiteral("M/d/yyyy");
    int beeps = 0;
    QList<Box> boxes;
    int pendingEventCalls = 0;
    // Runs inside a message box, as the user would while it is up.
    std::function<void(const Box &)> onBox;
    // Runs inside processPendingEvents, as queued input would.
    std::function<void()> onPendingEvents;
    // When true, processPendingEvents also lets Qt deliver queued events.
    bool deliverQtEvents = false;

    std::int64_t tickCount() override { return now; }
    void sleepMs(int ms) override { now += ms; }
    QDate today() override { return date; }
    QString shortDateFormat() override { return dateFormat; }
    void beep() override { ++beeps; }
    void informationBox(QWidget *, const QString &title, const QString &text) override
    {
        record({Box::Information, title, text});
    }
    void errorBox(QWidget *, const QString &title, const QString &text) override
    {
        record({Box::Error, title, text});
    }
    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;
    int windowsShownAtOnce = 0;

    // Plays the reader's part in the print dialog: sets the printer up (a
    // PDF file, an unwritable one for a failing printer) and returns whether
    // Print was chosen. Unset, every dialog is cancelled.
    std::function<bool(QPrinter &)> onPrintDialog;
    int printDialogs = 0;
    QString proposedPrintFile; // what the last dialog proposed for a print to file
    bool printDialog(QWidget *, QPrinter &printer, const QString &proposedFile) override
    {
        ++printDialogs;
        proposedPrintFile = proposedFile;
        return onPrintDialog ? onPrintDialog(printer) : false;
    }

    QString documents = QStringLiteral("/nonexistent/Documents");
    QString documentsFolder() override { return documents; }

    // The files handed out for writing fail once this many bytes have been
    // written to them, as a full disk does (-1: never).
    qint64 filesFailAfterBytes = -1;
    std::unique_ptr<QSaveFile> newSaveFile(const QString &path) override;

    // What the print queues answer: empty, they take the job.
    QString queueRefusal;
    QString jobRefusal;
    QString printQueueRefusal(const QString &) override { return queueRefusal; }
    QString printJobRefusal(const QString &, const QString &, const QDateTime &) override { return jobRefusal; }
    QStringList withdrawnJobs; // the titles of the jobs taken back from a queue
    int withdrawPrintJobs(const QString &, const QString &title, const QDateTime &) override
    {
        withdrawnJobs.append(title);
        return 1;
    }

    // Plays the reader's part in the save-file dialog: gets the suggested
    // name and returns the chosen path. Unset, every dialog is cancelled.
    std::function<QString(const QString &suggestedName)> onSaveDialog;
    int saveDialogs = 0;
    QString saveFileDialog(QWidget *, const QString &, const QString &suggestedName, const QString &) override
    {
        ++saveDialogs;
        return onSaveDialog ? onSaveDialog(suggestedName) : QString();
    }

    // --- Files the reader keeps ------------------------------------------
    // A folder of the test's (a temporary one); empty: the desktop has none.
    QString dataFolder;
    QString appDataFolder() override { return dataFolder; }
    // Plays the reader's part in the open-file dialog. Unset: cancelled.
    std::function<QString()> onOpenDialog;
    QString openFileDialog(QWidget *, const QString &, const QString &) override
    {
        return onOpenDialog ? onOpenDialog() : QString();
    }

private:
    void record(const Box &box)
    {
        boxes.append(box);
        if (onBox)
            onBox(box);
    }
};
