#pragma once

#include "widgets/TextCellDelegate.h"

// The editor of a planner cell: named for what it is ("Card 2, balance"),
// and Escape keeps what was typed in it, as leaving the cell would, because
// a reader's typing is never thrown away. Its cells are drawn as every
// table cell of the book is, each text laid out once.
class SnowballPlannerCellDelegate : public TextCellDelegate {
    Q_OBJECT
public:
    using TextCellDelegate::TextCellDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
