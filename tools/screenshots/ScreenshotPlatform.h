#pragma once

#include "platform/Platform.h"
#include "platform/QtFiles.h"

#include <QElapsedTimer>

// The desktop for taking pictures of the book: a real clock, but a fixed
// date so the pictures do not change from day to day, and no sound. A
// message box would mean a page did something unexpected while it was
// drawn, so it is reported on the console instead of waiting for a click;
// no print dialog is ever shown and no queue asked.
class ScreenshotPlatform final : public Platform, public QtFiles {
public:
    ScreenshotPlatform();

    std::int64_t tickCount() override;
    void sleepMs(int ms) override;
    QDate today() override;
    QString shortDateFormat() override;
    void beep() override {}
    void informationBox(QWidget *parent, const QString &title, const QString &text) override;
    void errorBox(QWidget *parent, const QString &text) override;
    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;
    bool reopenBook(const QStringList &) override { return false; }
    bool printDialog(QWidget *, QPrinter &, const QString &) override { return false; }
    QString printQueueRefusal(const QString &) override { return QString(); }
    PrintJobAnswer printJobAnswer(const QString &, const QString &, const QDateTime &) override { return {}; }
    int withdrawPrintJobs(const QString &, const QString &, const QDateTime &) override { return 0; }

private:
    QElapsedTimer clock_;
};
