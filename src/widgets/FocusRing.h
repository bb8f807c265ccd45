#pragma once

#include <QPointer>
#include <QWidget>

// The keyboard focus outline of a bar or picture that a reader points at:
// two one-pixel rings just outside the item, drawn over its neighbours, the
// inner ring black or white against the item (or a bar overlapping its
// edge), the outer one against what lies beyond it, so the outline stands
// out at least 4.5 to 1 from both (white dots alone vanish on an aqua bar).
// Where the rings would cover a caption or leave the ground they lie over
// the item's own edge. It takes no mouse input and draws nothing else.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 2; // pixels outside the item

    explicit FocusRing(QWidget *parent);

    // Shows the ring around `item` (a child of the ring's parent), or hides
    // it for null.
    void surround(QWidget *item);
    QWidget *item() const { return item_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the reader sees at `at` on the ring's parent, the ring aside.
    QColor colourAt(const QPoint &at) const;
    QPointer<QWidget> item_;
};
