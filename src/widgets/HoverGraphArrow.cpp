#include "widgets/HoverGraphArrow.h"

#include <QPainter>
#include <QPolygonF>

HoverGraphArrow::HoverGraphArrow(Direction direction, QWidget *parent) : QWidget(parent), direction_(direction)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(direction == Direction::Right ? QStringLiteral("arrow pointing at a row")
                                                    : QStringLiteral("arrow pointing down"));
}

void HoverGraphArrow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // A stem of a third of the breadth and a head of half the length, in a
    // unit box mapped onto the widget.
    const qreal w = width(), h = height();
    QPolygonF shape;
    if (direction_ == Direction::Right)
        shape << QPointF(0, h / 3) << QPointF(w / 2, h / 3) << QPointF(w / 2, 0) << QPointF(w, h / 2)
              << QPointF(w / 2, h) << QPointF(w / 2, 2 * h / 3) << QPointF(0, 2 * h / 3);
    else
        shape << QPointF(w / 3, 0) << QPointF(2 * w / 3, 0) << QPointF(2 * w / 3, h / 2) << QPointF(w, h / 2)
              << QPointF(w / 2, h) << QPointF(0, h / 2) << QPointF(w / 3, h / 2);
    p.drawPolygon(shape);
}
