/*
 * Presents a CellTable to assistive tools as a table whose children are its label cells. Every
 * answer is read from the widget at the time of the call, so no copy of the layout can go stale.
 * Cells are found by list index, screen position or row and column, and then handed out through
 * Qt's interface lookup.
 */
#include "accessibility/CellTableAccessible.h"

#include "widgets/CellTable.h"

#include <QLabel>

CellTableAccessible::CellTableAccessible(CellTable *table) : QAccessibleWidget(table, QAccessible::Table) {}

CellTable *CellTableAccessible::table() const { return static_cast<CellTable *>(object()); }

void *CellTableAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast comes before the conversion to void *, because the table interface is a separate
    // base whose address can differ from this.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int CellTableAccessible::childCount() const { return static_cast<int>(table()->cells().size()); }

QAccessibleInterface *CellTableAccessible::child(int index) const
{
    const QList<QLabel *> cells = table()->cells();
    if (index < 0 || index >= cells.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(cells.at(index));
}

int CellTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return static_cast<int>(table()->cells().indexOf(qobject_cast<QLabel *>(child->object())));
}

QAccessibleInterface *CellTableAccessible::childAt(int x, int y) const
{
    for (QLabel *cell : table()->cells()) {
        // The point is in screen coordinates, so the cell's rectangle is mapped there first;
        // hidden cells are passed over.
        if (cell->isVisible() && QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(cell);
    }
    return nullptr;
}

QAccessibleInterface *CellTableAccessible::cellAt(int row, int column) const
{
    for (QLabel *cell : table()->cells()) {
        CellTable::Place p;
        // A spanning cell answers for each column it covers: column 2 with span 3 is found at 2, 3
        // and 4.
        if (table()->placeOf(cell, &p) && p.row == row && column >= p.column && column < p.column + p.span)
            return QAccessible::queryAccessibleInterface(cell);
    }
    return nullptr;
}

QString CellTableAccessible::columnDescription(int column) const
{
    // The column's first heading: "Payment", "APR".
    for (int row = 0; row < rowCount(); ++row) {
        if (!table()->isHeadingRow(row))
            continue;
        // A heading row with no cell over this column is passed over, and the next heading row is
        // tried.
        if (QAccessibleInterface *cell = cellAt(row, column))
            return cell->text(QAccessible::Name);
    }
    return {};
}

int CellTableAccessible::columnCount() const { return table()->columnCount(); }
int CellTableAccessible::rowCount() const { return table()->rowCount(); }
