#include "shell/ShowAtOnce.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

// A desktop that never exposes the window (it is on another workspace, say)
// must not hold the book up.
const int ExposeLimitMs = 250;

void letWindowSystemRun()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void ShowAtOnce(QWidget *window, Platform &platform)
{
    window->show();
    const QWindow *handle = window->windowHandle();
    const std::int64_t giveUp = platform.tickCount() + ExposeLimitMs;
    letWindowSystemRun();
    while (handle && !handle->isExposed() && platform.tickCount() < giveUp) {
        platform.sleepMs(5);
        letWindowSystemRun();
    }
    window->repaint();
    // Sends the painted picture to the screen now rather than when the
    // event loop next runs.
    letWindowSystemRun();
}
