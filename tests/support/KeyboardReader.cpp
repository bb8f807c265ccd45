#include "support/KeyboardReader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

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

// Fields and lists keep their arrow keys for what they hold; push buttons
// pass them on as Tab, not within a group.
bool arrowsMoveFocus(const QWidget *w)
{
    return !qobject_cast<const QPushButton *>(w) && !qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w)
           && !qobject_cast<const QAbstractSpinBox *>(w) && !qobject_cast<const QAbstractItemView *>(w);
}

bool sameGroup(const QWidget *a, const QWidget *b)
{
    return a && b && a != b && a->parentWidget() == b->parentWidget() && a->metaObject() == b->metaObject()
           && arrowsMoveFocus(a);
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

bool KeyboardReader::pressButton(QAbstractButton *button)
{
    // An Alt key is one press from anywhere; Enter on the focused button is
    // one too, and any Tab to it makes that way longer.
    const QKeySequence key = button->shortcut();
    QWidget *from = focusWidget();
    if (key.isEmpty() || from == button) {
        if (!reach(button))
            return false;
        press(Qt::Key_Return);
        return true;
    }
    ++presses_;
    keys_.append(key.toString());
    const QKeyCombination combination = key[0];
    QTest::keyClick(from ? from : button->window(), combination.key(), combination.keyboardModifiers());
    return true;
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
        // The cheapest way in: straight along the Tab order, or to a member
        // of the target's group and on with the arrows.
        QList<QWidget *> group;
        for (QWidget *peer : target->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if ((peer == target || sameGroup(peer, target)) && peer->isVisible())
                group.append(peer);
        std::sort(group.begin(), group.end(), [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        const auto rank = [&group](QWidget *w) { return static_cast<int>(group.indexOf(w)); };
        int best = -1;
        int bestTabs = 0;
        for (QWidget *entry : group) {
            const int tabs = entry == from ? 0 : tabDistance(from, entry);
            if (tabs == 0 && entry != from)
                continue;
            const int cost = std::abs(tabs) + std::abs(rank(entry) - rank(target));
            if (best < 0 || cost < best || (cost == best && entry == target)) {
                best = cost;
                bestTabs = tabs;
            }
        }
        for (int i = 0; i < std::abs(bestTabs); ++i)
            press(Qt::Key_Tab, bestTabs < 0);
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
