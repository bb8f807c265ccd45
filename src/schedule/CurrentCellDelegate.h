#pragma once

#include <QStyledItemDelegate>

// Draws the stock cell, and on the current cell of a focused view a frame
// two pixels wide in black or white, whichever stands out more from the
// cell's ground (the row's selection colour, usually): a keyboard reader
// sees which cell the arrow keys are on, not only which row. Nothing shows
// while the view does not have the focus or the focus came by the mouse.
class CurrentCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
