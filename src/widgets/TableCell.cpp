#include "widgets/TableCell.h"

#include <QPainter>
#include <QPaintEvent>

TableCell::TableCell(bool border, QWidget *parent) : QLabel(parent), border_(border)
{
    setTextFormat(Qt::PlainText);
    // A label keeps a little room before the cell it leads to.
    setContentsMargins(1, 1, border_ ? 1 : 4, 1);
}

void TableCell::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!border_)
        return;
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
