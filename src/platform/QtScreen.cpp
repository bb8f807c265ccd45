#include "platform/QtScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void QtScreen::processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {

// Takes every key from the moment the book hands over, so that none goes to
// a window about to close.
class KeyStop final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: return true;
        default: return false;
        }
    }
};

} // namespace

bool QtScreen::reopenBook(const QStringList &arguments)
{
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
        return false;
    // The run ends once a screen reader has answered for the keys that asked
    // for the new zoom; keys that come meanwhile are stopped before its
    // filter would hold a copy of each again.
    qApp->installEventFilter(new KeyStop(qApp));
    QTimer::singleShot(KeyAnswerMs, qApp, [] { QCoreApplication::exit(0); });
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
