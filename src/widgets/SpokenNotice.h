#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader of a change away from the focus, or one the focused
// control cannot say itself: a page turned under Next Page, a verdict, a
// readout under the arrow keys, the results of a run. Qt 6.4 sends a changed
// name or description in a form Orca 43 drops, but Orca speaks a
// notification as it appears, so each window keeps one empty, zero-sized
// child with that role (given by the book's accessible-interface factory)
// and shows it anew with each message. A mouse reader sees nothing.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    // How often a long run says how far it has come: often enough to know
    // it goes on, seldom enough to hear anything else.
    static constexpr int ProgressEveryMs = 3000;

    // Says `text` through the notice of `inWindow`'s window, made at the
    // first message. Nothing is said while that window is hidden.
    static void say(QWidget *inWindow, const QString &text);

    QString message() const { return accessibleName(); }

private:
    explicit SpokenNotice(QWidget *window);
};
