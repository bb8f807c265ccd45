/*
 * Draws a grid from two lists of cumulative edges, columnLeft_ and rowTop_, from which every cell
 * and block rectangle is computed. addCell() makes a label, records it in placed_ and, if it has a
 * name, in byName_; writing and grouping then find cells through these. Highlight groups hold
 * label pointers with two looks each, and the palette itself is the record of which look is
 * showing. Add blocks before the cells on their rows, since a cell's parent is chosen once, when
 * it is made.
 */
#include "widgets/CellTable.h"

#include "widgets/AccessibleEvents.h"
#include "widgets/TableCell.h"

#include <QLabel>

#include <algorithm>


// Turns sizes into running edges, each at least 1 pixel apart: widths 40, 0 and 60 give edges 0,
// 40, 41 and 101. A negative row count gives no rows, but both lists still hold their first 0, so
// back() is valid.
CellTable::CellTable(const QList<int> &columnWidths, int rowCount, QWidget *parent, int rowHeight,
                     int fontPixels)
    : QWidget(parent), fontPixels_(fontPixels)
{
    columnLeft_.push_back(0);
    for (int w : columnWidths)
        columnLeft_.push_back(columnLeft_.back() + std::max(w, 1));
    rowTop_.push_back(0);
    for (int r = 0; r < std::max(rowCount, 0); ++r)
        rowTop_.push_back(rowTop_.back() + std::max(rowHeight, 1));
    resize(sizeHint());
}

QSize CellTable::sizeHint() const
{
    return {columnLeft_.back() + 1, rowTop_.back() + 1};
}

void CellTable::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount())
        return;
    // The row's own top stays and every later edge moves by the difference: going from 16 to 24
    // adds 8 to each.
    const int delta = std::max(height, 1) - (rowTop_[std::size_t(row) + 1] - rowTop_[std::size_t(row)]);
    for (std::size_t r = std::size_t(row) + 1; r < rowTop_.size(); ++r)
        rowTop_[r] += delta;
    relayout();
}

// The extra pixel makes neighbours overlap on their border: with widths 40 and 60, the first cell
// covers x 0 to 40 and the second starts at 40. Column and row must already be inside the grid;
// just the span is cut at the last column.
QRect CellTable::cellRect(int column, int row, int span) const
{
    const int last = std::min(column + span, columnCount());
    QRect r(columnLeft_[std::size_t(column)], rowTop_[std::size_t(row)],
            columnLeft_[std::size_t(last)] - columnLeft_[std::size_t(column)] + 1,
            rowTop_[std::size_t(row) + 1] - rowTop_[std::size_t(row)] + 1);
    // A cell on a block is a child of its panel, so its top counts from the block's first row.
    if (const Block *b = blockOf(row))
        r.translate(0, -rowTop_[std::size_t(b->firstRow)]);
    return r;
}

const CellTable::Block *CellTable::blockOf(int row) const
{
    for (const Block &b : blocks_) {
        if (row >= b.firstRow && row <= b.lastRow)
            return &b;
    }
    return nullptr;
}

void CellTable::relayout()
{
    resize(sizeHint());
    for (const Block &b : blocks_) {
        const int top = rowTop_[std::size_t(b.firstRow)];
        b.panel->setGeometry(0, top, columnLeft_.back() + 1, rowTop_[std::size_t(b.lastRow) + 1] - top + 1);
    }
    for (const Placed &p : placed_)
        p.cell->setGeometry(cellRect(p.column, p.row, p.span));
}

QWidget *CellTable::addBlock(const QString &name, int firstRow, int lastRow)
{
    // The range is cut to the grid, and a range with no rows left makes no panel.
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rowCount() - 1);
    if (firstRow > lastRow)
        return nullptr;
    auto *panel = new QWidget(this);
    panel->setObjectName(name);
    blocks_.append({panel, firstRow, lastRow});
    relayout();
    return panel;
}

QLabel *CellTable::addCell(int column, int row, const QString &name, const QString &text, const CellStyle &style,
                           int columnSpan)
{
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount())
        return nullptr;
    const Block *block = blockOf(row);
    auto *c = new TableCell(style.border, block ? block->panel : this);
    c->setObjectName(name);
    c->setFont(ArialFont(fontPixels_, style.bold));
    c->setAlignment(style.alignment);
    c->setText(text);
    // A borderless label gets its ink alone, so the ground behind it is left as it is.
    if (style.border)
        setLook(c, style.look);
    else
        SetInk(c, style.look.ink);
    // The span is cut to the columns left: at column 3 of 5, a span of 4 becomes 2.
    const int span = std::clamp(columnSpan, 1, columnCount() - column);
    c->setGeometry(cellRect(column, row, span));
    placed_.append({c, column, row, span, style.bold && style.border});
    // A repeated name makes the lookup return the newer cell, though both stay in placed_.
    if (!name.isEmpty())
        byName_.insert(name, c);
    return c;
}

QLabel *CellTable::cell(int column, int row) const
{
    // Matches the starting column alone, so a spanning cell is not found through the other columns
    // it covers.
    for (const Placed &p : placed_) {
        if (p.column == column && p.row == row)
            return p.cell;
    }
    return nullptr;
}

QLabel *CellTable::cell(const QString &name) const
{
    return byName_.value(name, nullptr);
}

void CellTable::write(int column, int row, const QString &text)
{
    write(cell(column, row), text);
}

void CellTable::write(QLabel *c, const QString &text)
{
    if (!c)
        return;
    c->setText(text);
    // repaint() draws now, where update() would wait for the event loop.
    c->repaint();
}

void CellTable::addToGroup(const QString &group, const QString &cellName, const CellLook &highlighted,
                           const CellLook &plain)
{
    QLabel *c = cell(cellName);
    if (!c)
        return;
    // The hash has no dependable order, so groupOrder_ keeps the order in which groups gained
    // their first member.
    if (!groups_.contains(group))
        groupOrder_.append(group);
    groups_[group].append({c, highlighted, plain});
}

void CellTable::addToGroup(const QString &group, const QStringList &cellNames, const CellLook &highlighted,
                           const CellLook &plain)
{
    for (const QString &name : cellNames)
        addToGroup(group, name, highlighted, plain);
}

bool CellTable::switchGroup(const QString &group, bool highlighted)
{
    const auto it = groups_.constFind(group);
    if (it == groups_.constEnd() || it->isEmpty())
        return false;
    const Member &first = it->first();
    const QColor target = highlighted ? first.highlighted.ground : first.plain.ground;
    // Just the first member's ground is compared, so the other members must be kept in step with
    // it.
    if (lookOf(first.cell).ground == target)
        return false;
    // All looks are set before the first event goes out, so a listener finds the whole group
    // already switched.
    for (const Member &m : *it)
        setLook(m.cell, highlighted ? m.highlighted : m.plain);
    for (const Member &m : *it) {
        m.cell->repaint();
        // A screen reader hears the cell described as highlighted or not.
        QAccessibleEvent event(m.cell, QAccessible::DescriptionChanged);
        AccessibleEvents::raise(event);
    }
    return true;
}

bool CellTable::isHighlighted(const QString &group) const
{
    const auto it = groups_.constFind(group);
    if (it == groups_.constEnd() || it->isEmpty())
        return false;
    return lookOf(it->first().cell).ground == it->first().highlighted.ground;
}

QStringList CellTable::groupNames() const
{
    return groupOrder_;
}

void CellTable::setLook(QLabel *c, const CellLook &look)
{
    if (c)
        SetColours(c, look.ground, look.ink);
}

CellLook CellTable::lookOf(const QLabel *c)
{
    if (!c)
        return {};
    return {c->palette().color(QPalette::Window), c->palette().color(QPalette::WindowText)};
}

QList<QLabel *> CellTable::cells() const
{
    QList<QLabel *> out;
    for (const Placed &p : placed_)
        out.append(p.cell);
    return out;
}

bool CellTable::placeOf(const QLabel *c, Place *place) const
{
    for (const Placed &p : placed_) {
        if (p.cell == c) {
            // A null `place` turns the call into a plain membership test.
            if (place)
                *place = {p.column, p.row, p.span};
            return true;
        }
    }
    return false;
}

// With a bold row 0, figures in row 1 and bold totals in row 2, row 0 is a heading and row 2 is
// not, having nothing below it. An empty row, or one with any cell that is not bold and bordered,
// is no heading.
bool CellTable::isHeadingRow(int row) const
{
    bool any = false;
    for (const Placed &p : placed_) {
        if (p.row != row)
            continue;
        if (!p.heading)
            return false;
        any = true;
    }
    if (!any)
        return false;
    // A row of totals closes a table; a heading row has figures below it.
    for (const Placed &p : placed_)
        if (p.row > row && !p.heading)
            return true;
    return false;
}

bool CellTable::isHighlightedCell(const QLabel *c) const
{
    const QColor ground = lookOf(c).ground;
    for (const QList<Member> &members : groups_) {
        // Members whose two looks share a ground are passed over, because their ground cannot tell
        // which look is showing.
        for (const Member &m : members)
            if (m.cell == c && m.highlighted.ground != m.plain.ground && ground == m.highlighted.ground)
                return true;
    }
    return false;
}
