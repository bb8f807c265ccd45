#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QLabel;
class TableShape;

// One cell of a table read through its TableShape: its text as the name,
// its row and column, the heading cell above it, "highlighted" as its
// description while it shows a highlight, and the role ColumnHeader for a
// heading row's cells.
class TableCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    TableCellAccessible(QLabel *cell, QWidget *table, QObject *shape);

    // The table widget a label sits in (on it or on a block panel of it),
    // or null. Its place is looked up when asked: a table places a cell
    // after making it, and Qt asks for the cell's interface as soon as its
    // text is set.
    static QWidget *tableOf(const QLabel *label);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;

    bool isSelected() const override { return false; }
    int columnExtent() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int rowIndex() const override;
    QAccessibleInterface *table() const override;

private:
    QLabel *cell() const;
    const TableShape *shape() const;
    bool place(int *column, int *row, int *span) const;

    QPointer<QWidget> table_;
    QPointer<QObject> shape_;
};
