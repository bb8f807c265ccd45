#pragma once

#include <QStyledItemDelegate>

// The editor of a planner cell: named for what it is ("Card 2, balance"),
// and Escape keeps what was typed in it, as leaving the cell would, because
// a reader's typing is never thrown away.
class SnowballPlannerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
