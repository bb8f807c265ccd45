#pragma once

#include "platform/Platform.h"

#include <QElapsedTimer>

// The desktop for taking pictures of the book: a real clock, but a fixed
// date so the pictures do not change from day to day, and no sound. A
// message box would mean a page did something unexpected while it was
// drawn, so it is reported on the console instead of waiting for a click.
class ScreenshotPlatform final : public Platform {
public:
    ScreenshotPlatform();

    std::int64_t tickCount() override;
    void sleepMs(int ms) override;
    QDate today() override;
    QString shortDateFormat() override;
    void beep() override {}
    void informationBox(QWidget *parent, const QString &title, const QString &text) override;
    void errorBox(QWidget *parent, const QString &title, const QString &text) override;
    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;

private:
    QElapsedTimer clock_;
};
