#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class CellTable;
class QLabel;

// One cell of a CellTable: its text as the name, its row and column, the
// heading cells above it, "highlighted" as its description while it shows
// a highlight, and the role ColumnHeader for a heading row's cells.
class TableCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    TableCellAccessible(QLabel *cell, CellTable *table);

    // The table a label is a cell of, or null.
    static CellTable *tableOf(const QLabel *label);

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
    bool place(int *column, int *row, int *span) const;

    QPointer<CellTable> table_;
};
