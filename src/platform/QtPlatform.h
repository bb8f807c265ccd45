/*
 * Binds the Platform interface to a running Qt desktop, with CUPS answering the questions about
 * print queues. Callers reach it through Platform, whose choosePrinter and WaitUntilTick call back
 * into the overrides declared here.
 */
#pragma once

#include "platform/Platform.h"

#include <QElapsedTimer>

// The real desktop: Qt's monotonic clock, the system locale and QMessageBox.
class QtPlatform final : public Platform {
public:
    // Starts clock_, so ticks count from construction and compare only with ticks of the same
    // object.
    QtPlatform();

    std::int64_t tickCount() override;
    void sleepMs(int ms) override;
    QDate today() override;
    QString shortDateFormat() override;
    void beep() override;
    void informationBox(QWidget *parent, const QString &title, const QString &text) override;
    void errorBox(QWidget *parent, const QString &title, const QString &text) override;
    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;
    bool printDialog(QWidget *parent, QPrinter &printer, const QString &proposedFile) override;
    QString saveFileDialog(QWidget *parent, const QString &title, const QString &suggestedName,
                           const QString &filter) override;
    QString printQueueRefusal(const QString &queue) override;
    QString printJobRefusal(const QString &queue, const QString &title, const QDateTime &since) override;
    int withdrawPrintJobs(const QString &queue, const QString &title, const QDateTime &since) override;
    // Falls back to the home folder when the documents folder does not exist, so save proposals
    // start somewhere real.
    QString documentsFolder() override;

    // Files the reader keeps.
    QString appDataFolder() override;
    QString openFileDialog(QWidget *parent, const QString &title, const QString &filter) override;

private:
    QElapsedTimer clock_;
};
