#include "ScreenshotPlatform.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <cstdio>

// elapsed() has a meaning only once the timer has been started.
ScreenshotPlatform::ScreenshotPlatform() { clock_.start(); }

std::int64_t ScreenshotPlatform::tickCount() { return clock_.elapsed(); }

void ScreenshotPlatform::sleepMs(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

QDate ScreenshotPlatform::today() { return QDate(1998, 4, 15); }

QString ScreenshotPlatform::shortDateFormat() { return QStringLiteral("M/d/yyyy"); }

void ScreenshotPlatform::informationBox(QWidget *, const QString &title, const QString &text)
{
    std::fprintf(stderr, "information box \"%s\": %s\n", qPrintable(title), qPrintable(text));
}

void ScreenshotPlatform::errorBox(QWidget *, const QString &text)
{
    std::fprintf(stderr, "error box \"%s\": %s\n", ErrorBoxTitle, qPrintable(text));
}

void ScreenshotPlatform::processPendingEvents() { QCoreApplication::processEvents(); }

void ScreenshotPlatform::showAtOnce(QWidget *window)
{
    window->show();
    // repaint() paints immediately, without waiting for the event loop.
    window->repaint();
}
