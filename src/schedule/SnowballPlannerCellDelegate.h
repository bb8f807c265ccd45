#pragma once

#include <QStyledItemDelegate>

// The editor of a planner cell: named for what it is ("Card 2, balance").
// Escape keeps what was typed, as leaving the cell would, because a reader's
// typing is never thrown away; Tab and Shift+Tab keep it and go on to the
// next or previous field of the cards, Ctrl+Tab keeps it and leaves the
// table. The cells are drawn by the stock delegate.
class SnowballPlannerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

signals:
    // A field left by Tab (+1) or Shift+Tab (-1), its text committed.
    void fieldLeft(int step);
    // The table left by Ctrl+Tab (+1) or Ctrl+Shift+Tab (-1).
    void tableLeft(int step);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
