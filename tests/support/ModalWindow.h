#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

// How long a modal window may stay up in a test (and a whole book run in the
// shell's tests): long enough for the slowest window's work on a small
// machine, short enough that a window whose exec() never returns fails the
// test at once rather than at CTest's timeout. The sanitizers make
// everything a few times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::chrono::milliseconds ModalDeadline{20000};
#else
inline constexpr std::chrono::milliseconds ModalDeadline{4000};
#endif

// Watches the modal windows opened while it lives: one still up at the
// deadline is hidden (hiding ends its exec() even when it refuses to close)
// and fails the running test. A test that calls exec() itself, or clicks
// what opens a modal window, keeps one beside it.
class ModalGuard
{
public:
    explicit ModalGuard(std::chrono::milliseconds deadline = ModalDeadline)
        : before_(QApplication::activeModalWidget()), deadline_(deadline)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
        timer_.start(50);
    }
    ModalGuard(const ModalGuard &) = delete;
    ModalGuard &operator=(const ModalGuard &) = delete;

    bool fired() const { return fired_; }

private:
    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == before_) {
            watched_ = nullptr;
        } else if (modal != watched_) {
            watched_ = modal;
            since_.start();
        } else if (since_.hasExpired(deadline_.count())) {
            fired_ = true;
            // Every modal window above the first one, the one that waited among them.
            while ((modal = QApplication::activeModalWidget()) && modal != before_)
                modal->hide();
            watched_ = nullptr;
            QTest::qFail("a modal window was still up at the deadline", __FILE__, __LINE__);
        }
    }

    QPointer<QWidget> before_;
    QPointer<QWidget> watched_;
    std::chrono::milliseconds deadline_;
    QElapsedTimer since_;
    QTimer timer_;
    bool fired_ = false;
};

// Runs `inspect` on the modal window of type Window that `open` shows, however
// late it appears, then closes whatever modal window `open` left up. A failed
// QCOMPARE or QVERIFY inside `inspect` returns from `inspect` alone, and the
// window is closed all the same; a window that never appears while `open`
// waits, or that will not close, fails the test at the deadline. Returns
// whether a window of that type was shown.
template <class Window>
bool InspectModal(QObject *context, const std::function<void(Window &)> &inspect, const std::function<void()> &open)
{
    ModalGuard guard;
    QWidget *const before = QApplication::activeModalWidget();
    bool shown = false;
    bool inspecting = false;
    const auto step = [&] {
        if (inspecting)
            return; // `inspect` spins the event loop in its waits
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!shown && window && window != before) {
            shown = true;
            inspecting = true;
            inspect(*window);
            inspecting = false;
        }
        if (shown) {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()); dialog && dialog != before)
                dialog->reject();
        }
    };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, context, step);
    poll.start();
    QTimer::singleShot(0, &poll, step);
    open();
    return shown && !guard.fired();
}
