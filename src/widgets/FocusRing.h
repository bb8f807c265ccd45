#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The keyboard focus outline of a bar or picture that a reader points at:
// two one-pixel rings just outside the item, drawn over its neighbours. The
// inner ring is black or white against the item's colour, the outer ring
// black or white against the ground around it, so the outline stands out
// at least 4.5 to 1 from both whatever their colours (white dots alone
// vanish on an aqua bar). It takes no mouse input and draws nothing else.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 2; // pixels outside the item

    explicit FocusRing(QWidget *parent);

    // Shows the ring around `item` (a child of the ring's parent), or hides
    // it for null.
    void surround(QWidget *item);
    QWidget *item() const { return item_; }

    // The two colours for an item of `itemColour` on `ground`.
    static QColor innerColour(const QColor &itemColour);
    static QColor outerColour(const QColor &ground);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> item_;
};
