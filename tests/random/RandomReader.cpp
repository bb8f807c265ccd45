/*
 * Sends pseudo-random input to a window, one event for each call of act(), and aborts the process
 * when the calls of beat() stop coming. The choices are drawn from one seeded generator, so
 * adding, dropping or reordering a draw changes what a seed replays. Each event is described in
 * lastEvent before it is sent, but the caller has to hand that text to Watchdog::beat(). The
 * watchdog's own thread compares the time of the last beat with its limit.
 */
#include "RandomReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

const int Keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Space,
                    Qt::Key_Escape, Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,
                    Qt::Key_Home,  Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace,
                    Qt::Key_Delete, Qt::Key_F1,     Qt::Key_F4,     Qt::Key_A,        Qt::Key_0};

const char *const Texts[] = {
    "0", "1", "17.9", "2100", "53", "-5", "1e9", "99999999999999999999", "0.000001", "$1,234.56", "12,5",
    "..", "abc", " ", "", "\t", "9.99", "100", "30", "10000", "256", "3.4E38", "NaN", "inf", "-0",
    "Card 1", "MD", "m", "21201", "(410) 555-1212", "Ünïcødé ñame", "ééééééééééééééééééééééééé",
    "%s%n", "'; DROP", "\xe2\x80\x8f\xe2\x80\xae", "12345678901234567890123456789012345678901234567890",
};

// Types any text, as an input method does: QTest's own typing knows only
// the characters of a US keyboard.
void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        // A key press may lead to the widget being deleted. The QPointer then turns null, and the
        // rest of the text is dropped instead of going to freed memory.
        QPointer<QWidget> w = target;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        if (!w)
            return;
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
        if (!w)
            return;
    }
}

} // namespace

QWidget *RandomReader::someWidget(QWidget *window)
{
    QList<QWidget *> shown;
    // The search also finds dialogs that are children of this window, and their contents;
    // comparing window() leaves them out.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->window() == window && w->width() > 0 && w->height() > 0)
            shown.append(w);
    if (shown.isEmpty() || chance(5))
        return window;
    return shown[pick(static_cast<int>(shown.size()))];
}

QPoint RandomReader::somePoint(QWidget *w)
{
    // pick(n) gives 0 to n - 1, so a width of 80 gives 0 to 79, inside the widget. The 1 keeps the
    // range valid for an empty widget.
    return QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
}

QString RandomReader::someText()
{
    QString text = QString::fromUtf8(Texts[pick(static_cast<int>(std::size(Texts)))]);
    // One text in four gets a tail of up to 29 characters from 0x20 to 0x7e, the printable ASCII
    // range.
    if (chance(4))
        for (int i = pick(30); i > 0; --i)
            text += QChar(0x20 + pick(0x5f));
    return text;
}

// A hidden or disabled button is passed over for the next name. When none can be clicked,
// lastEvent keeps its old text.
bool RandomReader::clickNamed(QWidget *window, const QStringList &names)
{
    for (const QString &name : names)
        if (auto *b = window->findChild<QAbstractButton *>(name); b && b->isVisible() && b->isEnabled()) {
            lastEvent = QStringLiteral("click ") + name;
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

void RandomReader::act(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    // Keys must not go to another window that happens to hold the focus.
    if (!focus || focus->window() != window)
        focus = window;
    // Of 20 draws, 6 click, 1 double clicks, 4 move, 4 press a key, 3 type, 1 pastes and 1 turns
    // the wheel.
    switch (pick(20)) {
    case 0: case 1: case 2: case 3: case 4: case 5: {
        QWidget *w = someWidget(window);
        const QPoint p = somePoint(w);
        lastEvent = QStringLiteral("click %1 at %2,%3").arg(w->objectName()).arg(p.x()).arg(p.y());
        QTest::mouseClick(w, chance(8) ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, p);
        break;
    }
    case 6: {
        QWidget *w = someWidget(window);
        const QPoint p = somePoint(w);
        lastEvent = QStringLiteral("double click %1").arg(w->objectName());
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
        break;
    }
    case 7: case 8: case 9: case 10: {
        QWidget *w = someWidget(window);
        const QPoint p = somePoint(w);
        lastEvent = QStringLiteral("move over %1 at %2,%3").arg(w->objectName()).arg(p.x()).arg(p.y());
        QTest::mouseMove(w, p);
        break;
    }
    case 11: case 12: case 13: case 14: {
        const int key = Keys[pick(static_cast<int>(std::size(Keys)))];
        // The second draw is made only when the first fails: Shift comes 1 time in 6, Control 5/6
        // * 1/10 = 1 in 12.
        const Qt::KeyboardModifiers mods = chance(6) ? Qt::ShiftModifier : chance(10) ? Qt::ControlModifier
                                                                                       : Qt::NoModifier;
        lastEvent = QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(focus->objectName());
        QTest::keyClick(focus, Qt::Key(key), mods);
        break;
    }
    case 15: case 16: case 17: {
        const QString text = someText();
        // Both values go into one arg() call because the text may itself contain "%2", which a
        // second call would replace.
        lastEvent = QStringLiteral("type \"%1\" into %2").arg(text, focus->objectName());
        typeText(focus, text);
        break;
    }
    case 18: {
        const QString text = someText();
        lastEvent = QStringLiteral("paste \"%1\" into %2").arg(text, focus->objectName());
        // Unlike typed text, this reaches the widget in one piece, through its own handling of
        // Ctrl+V.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    default: {
        QWidget *w = someWidget(window);
        const QPoint p = somePoint(w);
        // 120 is one notch of an ordinary wheel.
        const int delta = chance(2) ? 120 : -120;
        lastEvent = QStringLiteral("wheel %1 over %2").arg(delta).arg(w->objectName());
        QWheelEvent wheel(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        break;
    }
    }
}

Watchdog::Watchdog(int limitMs) : limitMs_(limitMs)
{
    // The clock must run before the thread starts, because the thread reads it.
    clock_.start();
    lastBeat_ = 0;
    thread_ = std::thread([this] {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // The check comes about every 100 ms, so a limit of 5000 is reported up to about 100
            // ms late. Time between events counts as well.
            if (clock_.elapsed() - lastBeat_ > limitMs_) {
                std::fprintf(stderr, "An event did not return within %d ms: %s\n", limitMs_, whatText_.load());
                std::fflush(stderr);
                std::abort();
            }
        }
    });
}

Watchdog::~Watchdog()
{
    // The flag must be set before join(), or the loop would not end. The wait is about 100 ms at
    // most.
    stop_ = true;
    thread_.join();
}

void Watchdog::beat(const QString &what)
{
    // Two buffers, so the thread never reads the one being written.
    which_ ^= 1;
    whatBytes_[which_] = what.toUtf8();
    // The pointer is handed over only once the new text is complete, and the time last, so a fresh
    // time does not go with an old text.
    whatText_ = whatBytes_[which_].constData();
    lastBeat_ = clock_.elapsed();
}
