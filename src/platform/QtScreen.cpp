#include "platform/QtScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <QWindow>

void QtScreen::processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool QtScreen::reopenBook(const QStringList &arguments)
{
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
        return false;
    QCoreApplication::exit(0);
    return true;
}

void QtScreen::showAtOnce(QWidget *window)
{
    // Desktops that map windows asynchronously (X11) paint a window only once
    // the window system has exposed it; one that never does (another
    // workspace, say) must not hold the book up.
    constexpr int ExposeLimitMs = 250;
    const auto letWindowSystemRun = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    window->show();
    const QWindow *handle = window->windowHandle();
    const QDeadlineTimer giveUp(ExposeLimitMs);
    letWindowSystemRun();
    while (handle && !handle->isExposed() && !giveUp.hasExpired()) {
        QThread::msleep(5);
        letWindowSystemRun();
    }
    window->repaint();
    letWindowSystemRun(); // sends the painted picture to the screen now
}
