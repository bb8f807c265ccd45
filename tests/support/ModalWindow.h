#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `inspect` on the modal window of type Window that `open` shows, then
// closes whatever modal window is still up. A failed QCOMPARE or QVERIFY
// inside `inspect` returns from `inspect` alone; without the closing, the
// window's exec() would wait for ever and the test would hang instead of
// failing. Returns whether a window of that type was shown.
template <class Window>
bool InspectModal(QObject *context, const std::function<void(Window &)> &inspect, const std::function<void()> &open)
{
    bool shown = false;
    QTimer::singleShot(0, context, [&] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            shown = true;
            inspect(*window);
        }
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    open();
    return shown;
}
