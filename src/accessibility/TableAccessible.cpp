/*
 * Answers Qt's accessibility queries about a grid of labels as a table. Nothing about rows or
 * cells is stored here: each answer is worked out on request from the TableShape behind shape_.
 * Child numbers and cell lookups read the same cells() list, so they speak of the same labels.
 * Without a shape the table reads as empty, with no rows, columns or children.
 */
#include "accessibility/TableAccessible.h"

#include "widgets/LabelTable.h"
#include "widgets/TableShape.h"

#include <QLabel>

TableAccessible::TableAccessible(QWidget *table, QObject *shape)
    : QAccessibleWidget(table, QAccessible::Table), shape_(shape)
{
}

QObject *TableAccessible::shapeOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (qobject_cast<TableShape *>(widget))
        return widget;
    return LabelTable::of(widget);
}

// QPointer can hold only a QObject, so the interface is cast out afresh on each call. Once the
// shape object is destroyed this gives null, which callers must check.
const TableShape *TableAccessible::shape() const { return shape_ ? qobject_cast<TableShape *>(shape_.data()) : nullptr; }

void *TableAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TableAccessible::childCount() const { return shape() ? static_cast<int>(shape()->cells().size()) : 0; }

QAccessibleInterface *TableAccessible::child(int index) const
{
    const QList<QLabel *> cells = shape() ? shape()->cells() : QList<QLabel *>();
    if (index < 0 || index >= cells.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(cells.at(index));
}

int TableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !shape())
        return -1;
    return static_cast<int>(shape()->cells().indexOf(qobject_cast<QLabel *>(child->object())));
}

QAccessibleInterface *TableAccessible::childAt(int x, int y) const
{
    if (!shape())
        return nullptr;
    // The cells may sit on different panels, so each is compared in screen coordinates, as x and y
    // are.
    for (QLabel *cell : shape()->cells()) {
        if (cell->isVisible() && QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(cell);
    }
    return nullptr;
}

QAccessibleInterface *TableAccessible::cellAt(int row, int column) const
{
    if (!shape())
        return nullptr;
    for (QLabel *cell : shape()->cells()) {
        TableShape::Place p;
        // A spanning cell answers for each column it covers: one at column 1 with span 2 matches
        // columns 1 and 2, not 3.
        if (shape()->placeOf(cell, &p) && p.row == row && column >= p.column && column < p.column + p.span)
            return QAccessible::queryAccessibleInterface(cell);
    }
    return nullptr;
}

QString TableAccessible::columnDescription(int column) const
{
    // The column's first heading: "Payment", "APR".
    for (int row = 0; row < rowCount(); ++row) {
        // rowCount() is 0 without a shape, so shape() needs no check in this loop.
        if (!shape()->isHeadingRow(row))
            continue;
        if (QAccessibleInterface *cell = cellAt(row, column))
            return cell->text(QAccessible::Name);
    }
    return {};
}

int TableAccessible::columnCount() const { return shape() ? shape()->columnCount() : 0; }
int TableAccessible::rowCount() const { return shape() ? shape()->rowCount() : 0; }
