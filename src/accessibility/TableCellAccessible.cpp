#include "accessibility/TableCellAccessible.h"

#include "widgets/CellTable.h"

#include <QLabel>

TableCellAccessible::TableCellAccessible(QLabel *cell, CellTable *table)
    : QAccessibleWidget(cell, QAccessible::Cell), table_(table)
{
}

CellTable *TableCellAccessible::tableOf(const QLabel *label)
{
    // A cell sits on its table, or on a block panel of it.
    for (QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
        if (auto *table = qobject_cast<CellTable *>(up))
            return table->placeOf(label, nullptr) ? table : nullptr;
        if (up->isWindow())
            break;
    }
    return nullptr;
}

QLabel *TableCellAccessible::cell() const { return static_cast<QLabel *>(object()); }

bool TableCellAccessible::place(int *column, int *row, int *span) const
{
    CellTable::Place p;
    if (!table_ || !table_->placeOf(cell(), &p))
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
    if (place(&column, &row, &span) && table_->isHeadingRow(row))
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
        if (table_ && table_->isHighlightedCell(cell()))
            return QStringLiteral("highlighted");
        return cell()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface *TableCellAccessible::parent() const
{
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
    for (int r = row - 1; r >= 0; --r) {
        if (!table_->isHeadingRow(r))
            continue;
        for (QLabel *c : table_->cells()) {
            CellTable::Place p;
            if (table_->placeOf(c, &p) && p.row == r && column >= p.column && column < p.column + p.span)
                return {QAccessible::queryAccessibleInterface(c)};
        }
        return {};
    }
    return {};
}

QAccessibleInterface *TableCellAccessible::table() const
{
    return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
}
