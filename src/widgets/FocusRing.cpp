/*
 * An overlay draws two nested rectangles: surround() stores the item and fits the overlay to it,
 * and paintEvent() picks both colours from the palettes at paint time.
 */
#include "widgets/FocusRing.h"

#include "widgets/Look.h"

#include <QPainter>

FocusRing::FocusRing(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QColor FocusRing::innerColour(const QColor &itemColour) { return ContrastingInk(itemColour); }
QColor FocusRing::outerColour(const QColor &ground) { return ContrastingInk(ground); }

void FocusRing::surround(QWidget *item)
{
    item_ = item;
    if (!item) {
        hide();
        return;
    }
    // Both rectangles are in the parent's coordinates: an item at (10, 20) sized 30x40 gives a
    // ring at (8, 18) sized 34x44.
    setGeometry(item->geometry().adjusted(-Width, -Width, Width, Width));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!item_)
        return;
    QPainter p(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    p.setPen(outerColour(parentWidget()->palette().color(QPalette::Window)));
    p.drawRect(outer);
    p.setPen(innerColour(item_->palette().color(QPalette::Window)));
    p.drawRect(outer.adjusted(1, 1, -1, -1));
}
