#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class FocusRing;
class HoverGraphKeys;

// One thing a reader points at: a bar of a HoverGraph or a picture such as
// a pie stage. It reports `pointed` on every mouse move over it and when the
// keyboard focus arrives, so a focused item acts as a hovered one. Its
// colour is its palette's Window role (SetColours); a picture, when set, is
// drawn over it. Its accessible name carries what it shows. While it has
// the focus a FocusRing surrounds it.
class HoverGraphItem : public QWidget {
    Q_OBJECT
public:
    explicit HoverGraphItem(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    // Arrow keys step among the group's shown items; Tab leaves the group.
    void setKeys(HoverGraphKeys *keys) { keys_ = keys; }

signals:
    void pointed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showRing(bool shown);

    QPixmap picture_;
    QPointer<HoverGraphKeys> keys_;
};

// The keyboard side of a group of items (the bars of one graph, the five pie
// stages): one Tab stop, arrow keys between the shown items in the order
// they were added, and `left` when the focus goes to anything outside the
// group, which a graph treats as its background.
class HoverGraphKeys : public QObject {
    Q_OBJECT
public:
    explicit HoverGraphKeys(QObject *parent = nullptr) : QObject(parent) {}

    void add(HoverGraphItem *item);
    bool contains(const QWidget *widget) const;
    // Focuses the shown item `step` places from `from` (no wrap); false when
    // there is none.
    bool step(HoverGraphItem *from, int step);
    // Focuses the first (or last) shown item; false when none is shown.
    bool focusEnd(bool last);
    // Moves the focus to the first Tab stop after (or before) the group.
    bool leave(HoverGraphItem *from, bool forward);
    void focusLeft(QWidget *to);

signals:
    void left();

private:
    QList<QPointer<HoverGraphItem>> items_;
};
