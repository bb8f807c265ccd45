/*
 * Checks a grid of labels from three sides: where its cells lie, how named groups of them change
 * colours together, and what a screen reader is told about them. Most tests start from SmallTable,
 * switch or write through the table, then look at the labels themselves, so that a right answer
 * from the table alone is not enough. The rest build small tables of their own for blocks, row
 * heights, spans and bad places. No table is shared between tests, so they can run singly or in
 * any order.
 */
#include "widgets/CellTable.h"
#include "widgets/Look.h"
#include "support/AccessibleSpy.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

// Background first, then text. The two looks on white are also what plain and heading cells start
// with, so switching a group to plain brings its cells back to their first look.
const CellLook WhiteOnGreen{Colours::Green, Qt::white};
const CellLook YellowOnGreen{Colours::Green, Colours::Yellow};
const CellLook BlackOnWhite{Qt::white, Qt::black};
const CellLook MaroonOnWhite{Qt::white, Colours::Maroon};

// Two columns of a small schedule: a heading, three figures and a total per
// column, and one group lighting the second column.
struct SmallTable {
    // Must stay above the table, which takes it as parent while the members are being initialised.
    // The page also owns the table and deletes it, so the pointer needs no delete.
    QWidget page;
    CellTable *table = new CellTable({40, 60}, 5, &page);

    SmallTable()
    {
        page.resize(200, 120);
        for (int c = 0; c < 2; ++c) {
            // Headings and figures are numbered by row, totals by column: Pmt02 is row 2 of the
            // second column, but Total01 is that column's total in row 4.
            const QString prefix = c == 0 ? QStringLiteral("Num") : QStringLiteral("Pmt");
            table->addCell(c, 0, prefix + QStringLiteral("00"), prefix, CellStyle::Heading());
            for (int r = 1; r <= 3; ++r)
                table->addCell(c, r, prefix + QStringLiteral("0%1").arg(r));
            table->addCell(c, 4, QStringLiteral("Total0%1").arg(c), QString(), CellStyle::Heading());
        }
        // The first member decides; here a figure cell, not the heading.
        table->addToGroup(QStringLiteral("payment"), {QStringLiteral("Pmt01"), QStringLiteral("Pmt02"), QStringLiteral("Pmt03")},
                          WhiteOnGreen, BlackOnWhite);
        // A second call with the same name extends the group instead of replacing it. Each call
        // brings its own pair of looks, highlighted then plain, so one switch can paint figures
        // and headings differently.
        table->addToGroup(QStringLiteral("payment"), {QStringLiteral("Pmt00"), QStringLiteral("Total01")}, YellowOnGreen,
                          MaroonOnWhite);
    }
    QLabel *cell(const char *name) const { return page.findChild<QLabel *>(QLatin1String(name)); }
};

} // namespace

class TestCellTable : public QObject {
    Q_OBJECT
private slots:
    void cellsAreFoundByNameAndPlace();
    void neighboursShareOneBorderLine();
    void cellsStartInTheirStyle();
    void groupSwitchesEveryMemberToItsLook();
    void groupSwitchesOnlyWhenItsFirstCellDiffers_data();
    void groupSwitchesOnlyWhenItsFirstCellDiffers();
    void borderStaysBlackOnAHighlightedCell();
    void blockHidesItsRows();
    void rowHeightMovesTheRowsBelow();
    void spanningCellCoversItsColumns();
    void placesOutsideTheGridMakeNoCell();
    void screenReaderReadsItAsATable();
    void highlightedCellsAreDescribedAsHighlighted();
};

void TestCellTable::cellsAreFoundByNameAndPlace()
{
    SmallTable t;
    QLabel *byName = t.cell("Pmt02");
    QVERIFY(byName);
    QCOMPARE(t.table->cell(1, 2), byName);
    QCOMPARE(t.table->cell(QStringLiteral("Pmt02")), byName);
    // Rows run from 0 to 4, so row 5 is the first one past the end. A lookup that finds nothing
    // gives null, by place as well as by name.
    QVERIFY(!t.table->cell(0, 5));
    QVERIFY(!t.table->cell(QStringLiteral("Nope")));

    // Reading the text through the pointer taken earlier shows that write() fills the existing
    // label and does not put a new one in its place.
    t.table->write(1, 2, QStringLiteral("$52.00"));
    QCOMPARE(byName->text(), QStringLiteral("$52.00"));
    QCOMPARE(byName->alignment(), Qt::AlignCenter);
}

void TestCellTable::neighboursShareOneBorderLine()
{
    SmallTable t;
    const QRect a = t.cell("Num01")->geometry();
    const QRect right = t.cell("Pmt01")->geometry();
    const QRect below = t.cell("Num02")->geometry();
    // Each cell is one pixel wider and higher than its column and row, so that it overlaps the
    // next one by the border line. Column 40 and row 16 give 41 by 17: the right edge is x = 40,
    // where the second column starts, and the bottom is y = 16 + 17 - 1 = 32, where row 2 starts.
    QCOMPARE(a, QRect(0, 16, 41, 17));
    QCOMPARE(right.left(), a.right());
    QCOMPARE(below.top(), a.bottom());
    // The last column and row have no neighbour to share a line with, hence the one extra pixel:
    // 40 + 60 + 1 wide, 80 + 1 high.
    QCOMPARE(t.table->size(), QSize(101, 5 * 16 + 1));
    QCOMPARE(t.cell("Total01")->geometry().bottom(), t.table->height() - 1);
}

void TestCellTable::cellsStartInTheirStyle()
{
    SmallTable t;
    QCOMPARE(CellTable::lookOf(t.cell("Pmt00")), MaroonOnWhite);
    QVERIFY(t.cell("Pmt00")->font().bold());
    QCOMPARE(CellTable::lookOf(t.cell("Pmt01")), BlackOnWhite);
    QVERIFY(!t.cell("Pmt01")->font().bold());
    QVERIFY(!t.table->isHighlighted(QStringLiteral("payment")));
    // Arial at 8 points of a 96 dpi desktop, as the order form resolves it,
    // not the desktop's own family.
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(CellTable::DefaultFontPixels);
    for (const char *name : {"Pmt00", "Pmt01"}) {
        const QFontInfo face(t.cell(name)->font());
        // Both sides go through QFontInfo, which gives the font really used, so the test also
        // holds where the system puts another family in place of Arial.
        QCOMPARE(face.family(), QFontInfo(arial).family());
        QCOMPARE(face.pixelSize(), CellTable::DefaultFontPixels);
    }
}

void TestCellTable::groupSwitchesEveryMemberToItsLook()
{
    SmallTable t;
    QVERIFY(t.table->highlight(QStringLiteral("payment")));
    QVERIFY(t.table->isHighlighted(QStringLiteral("payment")));
    for (const char *name : {"Pmt01", "Pmt02", "Pmt03"})
        QCOMPARE(CellTable::lookOf(t.cell(name)), WhiteOnGreen);
    QCOMPARE(CellTable::lookOf(t.cell("Pmt00")), YellowOnGreen);
    QCOMPARE(CellTable::lookOf(t.cell("Total01")), YellowOnGreen);
    // Cells outside the group keep their look.
    QCOMPARE(CellTable::lookOf(t.cell("Num01")), BlackOnWhite);
    // Total00 has the same heading style as Total01 but is not in the group: membership decides,
    // not style.
    QCOMPARE(CellTable::lookOf(t.cell("Total00")), MaroonOnWhite);

    QVERIFY(t.table->plain(QStringLiteral("payment")));
    QCOMPARE(CellTable::lookOf(t.cell("Pmt02")), BlackOnWhite);
    QCOMPARE(CellTable::lookOf(t.cell("Pmt00")), MaroonOnWhite);
}

void TestCellTable::groupSwitchesOnlyWhenItsFirstCellDiffers_data()
{
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("highlight twice") << true;
    QTest::newRow("plain twice") << false;
}

void TestCellTable::groupSwitchesOnlyWhenItsFirstCellDiffers()
{
    QFETCH(bool, highlighted);
    SmallTable t;
    // The result is left unchecked because it differs by row: a new table is already plain, so
    // only the highlighting row changes anything here.
    t.table->switchGroup(QStringLiteral("payment"), highlighted);
    // A later member painted otherwise shows that the second switch looks at
    // the first member alone and touches nothing.
    const CellLook odd{Colours::Navy, Colours::Olive};
    // setLook() paints the one label without going through the group. The look must match neither
    // of the group's own, or a repaint by the second switch could go unnoticed.
    CellTable::setLook(t.cell("Pmt03"), odd);
    QVERIFY(!t.table->switchGroup(QStringLiteral("payment"), highlighted));
    QCOMPARE(CellTable::lookOf(t.cell("Pmt03")), odd);
    QVERIFY(!t.table->switchGroup(QStringLiteral("no such group"), highlighted));
}

void TestCellTable::borderStaysBlackOnAHighlightedCell()
{
    SmallTable t;
    t.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.page));
    t.table->highlight(QStringLiteral("payment"));
    const QImage image = t.table->grab().toImage();
    const QRect pmt = t.cell("Pmt02")->geometry();
    // The figure cells hold no text, so the centre pixel is bare background. Pmt02 covers x 40 to
    // 100 and y 32 to 48, which puts the centre at (70, 40); the left line at x = 40 is the one
    // shared with the white Num02.
    QCOMPARE(QColor(image.pixel(pmt.center())), Colours::Green);
    QCOMPARE(QColor(image.pixel(pmt.left(), pmt.center().y())), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(pmt.right(), pmt.center().y())), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(pmt.center().x(), pmt.top())), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(t.cell("Num02")->geometry().center())), QColor(Qt::white));
}

void TestCellTable::blockHidesItsRows()
{
    QWidget page;
    // Declared after the page, so it is destroyed first and leaves its parent in time. The other
    // way round, the page would delete a table that lives on the stack.
    CellTable table({50, 50}, 4, &page);
    table.addCell(0, 0, QStringLiteral("Top"), QStringLiteral("a"));
    // Both row numbers are included: rows 2 and 3. The block is made before the cell in row 3,
    // which then becomes its child and not the table's.
    QWidget *block = table.addBlock(QStringLiteral("Lower"), 2, 3);
    QVERIFY(block);
    QLabel *low = table.addCell(1, 3, QStringLiteral("Low"), QStringLiteral("b"));
    QCOMPARE(low->parentWidget(), block);
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("Lower")), block);
    // The label's own position is relative to the block, so it is mapped to the table to show that
    // the block does not shift the grid: x = 50 for column 1, y = 48 for row 3.
    QCOMPARE(low->mapTo(&table, QPoint(0, 0)), QPoint(50, 3 * 16));
    // isVisible() is true only while every ancestor is shown, so the page has to be up before
    // hiding and showing the block can tell anything.
    page.show();
    block->hide();
    QVERIFY(!low->isVisible());
    QVERIFY(table.cell(QStringLiteral("Top"))->isVisible());
    block->show();
    QVERIFY(low->isVisible());
}

void TestCellTable::rowHeightMovesTheRowsBelow()
{
    QWidget page;
    CellTable table({50}, 3, &page);
    QLabel *first = table.addCell(0, 0, QStringLiteral("A"));
    QLabel *last = table.addCell(0, 2, QStringLiteral("C"));
    // Set after the cells exist, so they have to be moved: the last one goes from y = 32 to 16 +
    // 30 = 46, while the first stays. Row 1 needs no cell of its own to take up height.
    table.setRowHeight(1, 30);
    QCOMPARE(first->geometry(), QRect(0, 0, 51, 17));
    QCOMPARE(last->geometry(), QRect(0, 46, 51, 17));
    QCOMPARE(table.height(), 16 + 30 + 16 + 1);
}

void TestCellTable::spanningCellCoversItsColumns()
{
    QWidget page;
    CellTable table({30, 40, 50}, 1, &page);
    // A span of 5 from column 1 runs past the grid and is cut to the two columns left: 40 + 50 + 1
    // = 91 wide. The cell is then found under its first column.
    QLabel *label = table.addCell(1, 0, QStringLiteral("L"), QStringLiteral("add"), CellStyle::Label(), 5);
    QCOMPARE(label->geometry(), QRect(30, 0, 91, 17));
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(table.cell(1, 0), label);
}

void TestCellTable::placesOutsideTheGridMakeNoCell()
{
    QWidget page;
    CellTable table({30, 40}, 2, &page);
    // With two columns and two rows the valid indexes are 0 and 1. Adding outside them returns
    // null and writing there does nothing; the empty search at the end shows that no stray label
    // was left behind.
    QVERIFY(!table.addCell(2, 0, QStringLiteral("X")));
    QVERIFY(!table.addCell(0, -1, QStringLiteral("Y")));
    QVERIFY(!table.addBlock(QStringLiteral("B"), 3, 4));
    table.write(5, 5, QStringLiteral("ignored"));
    QVERIFY(table.findChildren<QLabel *>().isEmpty());
}

// Rows, columns, the heading above a figure and the heading row's role; a
// totals row in heading style closes the table and is no heading row.
void TestCellTable::screenReaderReadsItAsATable()
{
    // Needed for its constructor, which installs the interfaces queried below; its recorded events
    // are not looked at here.
    AccessibleSpy spy;
    SmallTable t;
    t.table->write(1, 2, QStringLiteral("$53.00"));
    t.table->write(1, 4, QStringLiteral("$636.00"));
    t.page.show();

    QAccessibleInterface *table = AccessibleSpy::of(t.table);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(table->childCount(), 10);
    QCOMPARE(grid->columnDescription(1), QStringLiteral("Pmt"));

    // The accessible grid takes row then column, CellTable::cell() column then row: this is
    // cell(1, 2), Pmt02.
    QAccessibleInterface *figure = grid->cellAt(2, 1);
    QVERIFY(figure);
    QCOMPARE(figure->object(), t.cell("Pmt02"));
    QCOMPARE(figure->role(), QAccessible::Cell);
    QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("$53.00"));
    QCOMPARE(figure->parent()->object(), t.table);
    QAccessibleTableCellInterface *place = figure->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), 2);
    QCOMPARE(place->columnIndex(), 1);
    QCOMPARE(place->columnExtent(), 1);
    QCOMPARE(place->columnHeaderCells().size(), 1);
    QCOMPARE(place->columnHeaderCells().first()->text(QAccessible::Name), QStringLiteral("Pmt"));
    QCOMPARE(place->table()->object(), t.table);

    QCOMPARE(grid->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
    // Styled like a heading, yet announced as an ordinary cell, since it is the last row.
    QAccessibleInterface *total = grid->cellAt(4, 1);
    QCOMPARE(total->role(), QAccessible::Cell);
    QCOMPARE(total->text(QAccessible::Name), QStringLiteral("$636.00"));
    // The expected index comes from cells(), so the accessible children must keep the order of
    // that list.
    QCOMPARE(table->indexOfChild(figure), table->childCount() > 0 ? int(t.table->cells().indexOf(t.cell("Pmt02"))) : -1);

    // Two tables on one grid: each figure is under its own heading row.
    QWidget page;
    CellTable two({50}, 5, &page);
    two.addCell(0, 0, "H1", "First", CellStyle::Heading());
    two.addCell(0, 1, "A", "1");
    two.addCell(0, 3, "H2", "Second", CellStyle::Heading());
    two.addCell(0, 4, "B", "2");
    // Row 4 has headings above it in rows 0 and 3, and the nearer one must win.
    QAccessibleTableCellInterface *lower = AccessibleSpy::of(two.cell(0, 4))->tableCellInterface();
    QCOMPARE(lower->columnHeaderCells().first()->text(QAccessible::Name), QStringLiteral("Second"));
    QCOMPARE(AccessibleSpy::of(two.cell(0, 3))->role(), QAccessible::ColumnHeader);
}

void TestCellTable::highlightedCellsAreDescribedAsHighlighted()
{
    AccessibleSpy spy;
    SmallTable t;
    t.page.show();
    const auto description = [&](const char *name) {
        return AccessibleSpy::of(t.cell(name))->text(QAccessible::Description);
    };
    QCOMPARE(description("Pmt01"), QString());
    QVERIFY(t.table->highlight(QStringLiteral("payment")));
    QCOMPARE(description("Pmt01"), QStringLiteral("highlighted"));
    QCOMPARE(description("Pmt00"), QStringLiteral("highlighted"));
    QCOMPARE(description("Num01"), QString());
    // The spy keeps its events for the whole test, so the counts add up: one for highlighting, and
    // 2 after the switch back, which means one event per change for this cell.
    QCOMPARE(spy.count(t.cell("Pmt02"), QAccessible::DescriptionChanged), 1);
    QVERIFY(t.table->plain(QStringLiteral("payment")));
    QCOMPARE(description("Pmt01"), QString());
    QCOMPARE(spy.count(t.cell("Pmt02"), QAccessible::DescriptionChanged), 2);
}

// Creates the QApplication that widgets need before any test runs. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestCellTable)
#include "tst_celltable.moc"
