#include "support/KeyboardReader.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace {

QWidget *focusWidget() { return QApplication::focusWidget(); }

// The widget the focus lands on when `w` is given it.
QWidget *focusTarget(QWidget *w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

bool isTabStop(QWidget *w, const QWidget *window)
{
    return w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
           && !w->focusProxy();
}

// Steps along the focus chain, as Tab does for widgets that keep Qt's own order.
int steps(QWidget *from, QWidget *to, bool forward)
{
    const QWidget *window = from->window();
    QWidget *w = from;
    for (int n = 1; n < 500; ++n) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return 0;
        while (w != from && !isTabStop(w, window)) {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
            if (!w)
                return 0;
        }
        if (w == from)
            return 0;
        if (w == to)
            return n;
    }
    return 0;
}

QString keyName(int key)
{
    switch (key) {
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Return: return QStringLiteral("Enter");
    case Qt::Key_Space: return QStringLiteral("Space");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    default: return QString::number(key, 16);
    }
}

bool sameGroup(const QWidget *a, const QWidget *b)
{
    return a && b && a != b && a->parentWidget() == b->parentWidget()
           && a->metaObject() == b->metaObject();
}

} // namespace

int KeyboardReader::tabDistance(QWidget *from, QWidget *to)
{
    if (!from || !to)
        return 0;
    const int forward = steps(from, to, true);
    const int backward = steps(from, to, false);
    if (forward == 0 || (backward != 0 && backward < forward))
        return -backward;
    return forward;
}

void KeyboardReader::press(int key, bool shift)
{
    QWidget *target = focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return;
    ++presses_;
    keys_.append((shift ? QStringLiteral("Shift+") : QString()) + keyName(key));
    QTest::keyClick(target, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void KeyboardReader::type(const QString &text)
{
    for (const QChar c : text)
        if (QWidget *target = focusWidget())
            QTest::keyClicks(target, QString(c));
}

bool KeyboardReader::arrowsTo(QWidget *target)
{
    for (int i = 0; i < 20 && focusWidget() != target; ++i) {
        QWidget *from = focusWidget();
        if (!sameGroup(from, target))
            return false;
        const QPoint a = from->mapToGlobal(QPoint());
        const QPoint b = target->mapToGlobal(QPoint());
        const bool ahead = b.y() > a.y() || (b.y() == a.y() && b.x() > a.x());
        press(ahead ? Qt::Key_Down : Qt::Key_Up);
        if (focusWidget() == from)
            return false;
    }
    return focusWidget() == target;
}

bool KeyboardReader::reach(QWidget *target)
{
    target = focusTarget(target);
    if (!target || !target->isVisible())
        return false;
    QWidget *from = focusWidget();
    if (from == target)
        return true;
    if (from && from->window() == target->window()) {
        // Straight there along the Tab order, or to the group's Tab stop
        // and on with the arrows.
        int distance = tabDistance(from, target);
        if (distance == 0 && !isTabStop(target, target->window())) {
            int best = 0;
            for (QWidget *peer : target->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const int d = sameGroup(peer, target) ? tabDistance(from, peer) : 0;
                if (d != 0 && (best == 0 || std::abs(d) < std::abs(best)))
                    best = d;
            }
            distance = best;
        }
        for (int i = 0; i < std::abs(distance); ++i)
            press(Qt::Key_Tab, distance < 0);
        if (focusWidget() == target || (sameGroup(focusWidget(), target) && arrowsTo(target)))
            return true;
    }
    // The Tab order is not what the widgets say (a control keeps Tab to
    // itself, or moves it on its own): press Tab until the focus arrives.
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab);
        if (focusWidget() == target || (sameGroup(focusWidget(), target) && arrowsTo(target)))
            return true;
    }
    return false;
}
