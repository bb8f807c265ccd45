#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QKeySequence;
class QWidget;

// A reader who works the book with the keyboard alone and knows its layout:
// every key goes to the focused widget, as the desktop sends it, and every
// navigation key is counted (typed text is not). To reach a control it
// takes the shorter way round the Tab order, forwards or backwards, and
// inside a group whose members share one Tab stop (the chapter buttons,
// the bars of a graph) it goes on with the arrow keys. A button with an Alt
// key it presses with that key when that is shorter.
class KeyboardReader {
public:
    // Navigation keys pressed so far, and their names in order ("Tab").
    int presses() const { return presses_; }
    QStringList keys() const { return keys_; }

    // Moves the focus to `target` in its active window; false when the keys
    // cannot get there.
    bool reach(QWidget *target);
    // A navigation key on the focused widget.
    void press(int key, bool shift = false);
    // Presses `button` the shorter way: its Alt key where it has one (one
    // press, from anywhere in its window), or the Tab keys to it and Enter.
    bool pressButton(QAbstractButton *button);
    // Text typed into the focused widget, character by character.
    void type(const QString &text);

    // The shortest number of Tab (positive) or Shift+Tab (negative) presses
    // from `from` to `to` along the window's Tab order, or 0 when `to` is
    // not a Tab stop.
    static int tabDistance(QWidget *from, QWidget *to);

private:
    bool arrowsTo(QWidget *target);

    int presses_ = 0;
    QStringList keys_;
};
