#pragma once

// A fixed table of bordered cells, the one grid every schedule and card
// table of the book is drawn with. A chapter makes a CellTable with its
// column widths and row count, places cells by column and row with
// addCell() (each cell is a QLabel whose object name is the cell's name, so
// tests and code find "Pmt01" by name as well as by position), and writes
// figures with write(), which repaints the cell at once so that a table
// filled in one click is seen filling. Neighbouring cells share their
// one-pixel border. Rows can be put on a block (addBlock) that is shown or
// hidden as one panel. Highlights are named groups of cells: addToGroup()
// gives each member a highlighted and a plain look (background and text
// colour), and highlight()/plain() switch the whole group, but only when the
// background of the group's first member differs from the target, so
// switching a group that already shows the look changes nothing on screen.
// Looks are palette colours (Window, WindowText), read back the same way.

#include "widgets/Look.h"
#include "widgets/TableShape.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

// What a cell looks like: background and text colour.
struct CellLook {
    QColor ground = Qt::white;
    QColor ink = Qt::black;

    friend bool operator==(const CellLook &, const CellLook &) = default;
};

// How a cell is made.
struct CellStyle {
    CellLook look;
    bool bold = false;
    bool border = true; // false: a label beside the cells, on the page's ground
    Qt::Alignment alignment = Qt::AlignCenter;

    // A figure: plain black on white.
    static CellStyle Figure() { return {}; }
    // A column heading or a total: bold, `ink` on white.
    static CellStyle Heading(const QColor &ink = Colours::Maroon) { return {{Qt::white, ink}, true, true, Qt::AlignCenter}; }
    // Bold text without border or background, right-aligned towards the cell
    // it names.
    static CellStyle Label(const QColor &ink = Qt::black)
    {
        return {{Qt::white, ink}, true, false, Qt::AlignRight | Qt::AlignVCenter};
    }
};

class CellTable : public QWidget, public TableShape {
    Q_OBJECT
    Q_INTERFACES(TableShape)
public:
    // Default cell text size (8-point type on the book's 96 dpi desktop);
    // every cell is set in Arial, plain or bold, whatever the desktop's family.
    static constexpr int DefaultFontPixels = 11;
    static constexpr int DefaultRowHeight = 16;

    CellTable(const QList<int> &columnWidths, int rowCount, QWidget *parent = nullptr,
              int rowHeight = DefaultRowHeight, int fontPixels = DefaultFontPixels);

    int columnCount() const override { return static_cast<int>(columnLeft_.size()) - 1; }
    int rowCount() const override { return static_cast<int>(rowTop_.size()) - 1; }
    // The table's size: every column and row and the closing border line.
    QSize sizeHint() const override;

    // Changes one row's height and moves the rows below it (a gap row between
    // two tables sharing one grid, a taller heading).
    void setRowHeight(int row, int height);

    // A panel named `name` over rows first..last: cells placed on those rows
    // after this call live on it, so hiding it hides the rows. Hidden panels
    // leave the page's ground showing.
    QWidget *addBlock(const QString &name, int firstRow, int lastRow);

    // Places a cell at (column, row), spanning `columnSpan` columns, with
    // object name `name` (may be empty) and initial text. Returns it; a cell
    // outside the grid is not made (null).
    QLabel *addCell(int column, int row, const QString &name, const QString &text = QString(),
                    const CellStyle &style = CellStyle::Figure(), int columnSpan = 1);

    // The cell placed at (column, row) or named `name`; null where there is none.
    QLabel *cell(int column, int row) const;
    QLabel *cell(const QString &name) const;

    // Sets a cell's text and repaints it at once. Does nothing for a missing cell.
    void write(int column, int row, const QString &text);
    static void write(QLabel *cell, const QString &text);

    // Adds a cell (by name) to a highlight group; the first member added is
    // the one whose background decides whether the group must switch. Unknown
    // names are ignored.
    void addToGroup(const QString &group, const QString &cellName, const CellLook &highlighted,
                    const CellLook &plain);
    void addToGroup(const QString &group, const QStringList &cellNames, const CellLook &highlighted,
                    const CellLook &plain);

    // Switch a group to its highlighted or plain look and repaint its cells;
    // true when anything changed (false when the first member already had
    // the target background, or the group is unknown).
    bool highlight(const QString &group) { return switchGroup(group, true); }
    bool plain(const QString &group) { return switchGroup(group, false); }
    bool switchGroup(const QString &group, bool highlighted);
    // Whether the group's first member shows the highlighted background.
    bool isHighlighted(const QString &group) const;
    QStringList groupNames() const;

    // A cell's look, set and read through its palette.
    static void setLook(QLabel *cell, const CellLook &look);
    static CellLook lookOf(const QLabel *cell);

    // The grid as a screen reader walks it: cells in the order placed; a
    // heading row is one of bold bordered cells only with figures below it
    // (a row of totals closes the table); a cell is highlighted while it
    // shows the highlighted look of a group it belongs to.
    QList<QLabel *> cells() const override;
    bool placeOf(const QLabel *cell, Place *place) const override;
    bool isHeadingRow(int row) const override;
    bool isHighlightedCell(const QLabel *cell) const override;

private:
    struct Member {
        QLabel *cell;
        CellLook highlighted;
        CellLook plain;
    };
    struct Placed {
        QLabel *cell;
        int column;
        int row;
        int span;
        bool heading; // bold and bordered: a heading or a total
    };
    struct Block {
        QWidget *panel;
        int firstRow;
        int lastRow;
    };

    QRect cellRect(int column, int row, int span) const;
    const Block *blockOf(int row) const;
    void relayout();

    std::vector<int> columnLeft_; // columnLeft_[c] is column c's left edge; the last entry the right edge
    std::vector<int> rowTop_;     // likewise for rows
    int fontPixels_;
    QList<Placed> placed_;
    QList<Block> blocks_;
    QHash<QString, QLabel *> byName_;
    QHash<QString, QList<Member>> groups_;
    QStringList groupOrder_;
};
