#include "schedule/CurrentCellDelegate.h"

#include "widgets/Look.h"

#include <QAbstractItemView>
#include <QPainter>

void CurrentCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view || index != view->currentIndex() || !KeyboardFocusShown(view))
        return;
    const QColor ground = option.state & QStyle::State_Selected ? option.palette.highlight().color()
                                                                 : option.palette.base().color();
    painter->save();
    painter->setPen(QPen(ContrastingInk(ground), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}
