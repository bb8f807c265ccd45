/*
 * Describes one label as a table cell for Qt's accessibility layer. Column, row and span come from
 * place(), which asks the TableShape again on each call, so an answer follows the cell when the
 * table moves it. Role, indexes and heading lookup all go through it and fall back to plain
 * defaults while the cell has no place. The table and shape are held by QPointer, so either may be
 * destroyed first.
 */
#include "accessibility/TableCellAccessible.h"

#include "accessibility/TableAccessible.h"
#include "widgets/TableShape.h"

#include <QLabel>

TableCellAccessible::TableCellAccessible(QLabel *cell, QWidget *table, QObject *shape)
    : QAccessibleWidget(cell, QAccessible::Cell), table_(table), shape_(shape)
{
}

QWidget *TableCellAccessible::tableOf(const QLabel *label)
{
    // The nearest table up: a CellTable's cells may sit on a block panel.
    for (QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
        if (TableAccessible::shapeOf(up))
            return up;
        // The window itself has been tested by now. Climbing further would reach the window that
        // owns a dialog, and a table there does not hold this label.
        if (up->isWindow())
            break;
    }
    return nullptr;
}

const TableShape *TableCellAccessible::shape() const
{
    return shape_ ? qobject_cast<TableShape *>(shape_.data()) : nullptr;
}

QLabel *TableCellAccessible::cell() const { return static_cast<QLabel *>(object()); }

// On false the three outputs are left unset, so callers may read them only after true.
bool TableCellAccessible::place(int *column, int *row, int *span) const
{
    TableShape::Place p;
    if (!shape() || !shape()->placeOf(cell(), &p))
        return false;
    *column = p.column;
    *row = p.row;
    *span = p.span;
    return true;
}

void *TableCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::Role TableCellAccessible::role() const
{
    int column, row, span;
    if (place(&column, &row, &span) && shape()->isHeadingRow(row))
        return QAccessible::ColumnHeader;
    return QAccessible::Cell;
}

QString TableCellAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!cell()->accessibleName().isEmpty())
            return cell()->accessibleName();
        return cell()->text().trimmed();
    case QAccessible::Description:
        // While it lasts, the highlight replaces the label's own description.
        if (shape() && shape()->isHighlightedCell(cell()))
            return QStringLiteral("highlighted");
        return cell()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface *TableCellAccessible::parent() const
{
    // The table, not the block panel the label may sit on, so that parent and child links agree
    // with TableAccessible.
    return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : QAccessibleWidget::parent();
}

int TableCellAccessible::columnExtent() const
{
    int column, row, span;
    return place(&column, &row, &span) ? span : 1;
}

int TableCellAccessible::columnIndex() const
{
    int column, row, span;
    return place(&column, &row, &span) ? column : -1;
}

int TableCellAccessible::rowIndex() const
{
    int column, row, span;
    return place(&column, &row, &span) ? row : -1;
}

QList<QAccessibleInterface *> TableCellAccessible::columnHeaderCells() const
{
    // The heading of the nearest heading row above: a grid may hold two
    // tables, each under its own headings.
    int column, row, span;
    if (!place(&column, &row, &span))
        return {};
    // With heading rows 0 and 5, a cell in row 7 gets its heading from row 5 and one in row 3 from
    // row 0.
    for (int r = row - 1; r >= 0; --r) {
        if (!shape()->isHeadingRow(r))
            continue;
        for (QLabel *c : shape()->cells()) {
            TableShape::Place p;
            if (shape()->placeOf(c, &p) && p.row == r && column >= p.column && column < p.column + p.span)
                return {QAccessible::queryAccessibleInterface(c)};
        }
        // The search ends at the nearest heading row even if nothing there covers the column;
        // going on could borrow a heading from the table above.
        return {};
    }
    return {};
}

QAccessibleInterface *TableCellAccessible::table() const
{
    return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
}
