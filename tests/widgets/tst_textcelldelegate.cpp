#include "widgets/Look.h"
#include "widgets/TextCellDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// A cell's looks, the first cell of a two-by-two table.
struct Cell {
    // The data rows name these fields in designated initialisers, which must follow the order of
    // declaration; a field put elsewhere or moved can break them. Fields left out keep the
    // defaults here.
    QString text = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int width = 120;  // of the first column
    int height = 0;   // of the first row; 0 fits the row to its texts
    bool wrap = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool selected = false;
    bool focused = false;
    bool bold = false;
    QColor ground = {};
    QColor ink = {};
};

} // namespace

// Lets a Cell be a test data column. The macro has to stand outside any namespace, so the unnamed
// one is closed before it and opened again after.
Q_DECLARE_METATYPE(Cell)

namespace {

// The same table drawn by the stock delegate and by the one under test, side
// by side in one active window.
struct Tables {
    // Declared first so that it is destroyed last: setStyle does not take ownership, and the
    // tables use the style until the page has deleted them.
    std::unique_ptr<QStyle> style;
    QWidget page;
    // The tables and the button are children of the page, which deletes them, so the page has to
    // be declared above them.
    QTableWidget *stock = new QTableWidget(2, 2, &page);
    QTableWidget *kept = new QTableWidget(2, 2, &page);
    QPushButton *elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &page);
    // Owned by its table as a QObject child; setItemDelegate does not take ownership.
    TextCellDelegate *delegate = new TextCellDelegate(kept);

    explicit Tables(const QString &styleName = QStringLiteral("fusion"))
    {
        style.reset(QStyleFactory::create(styleName));
        kept->setItemDelegate(delegate);
        page.resize(620, 300);
        stock->setGeometry(0, 0, 300, 260);
        kept->setGeometry(310, 0, 300, 260);
        elsewhere->move(0, 270);
        for (QTableWidget *t : {stock, kept}) {
            t->setStyle(style.get());
            t->setFont(PixelFont(12));
            t->verticalHeader()->hide();
        }
        page.show();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the window is not active");
    }

    void show(const Cell &cell)
    {
        for (QTableWidget *t : {stock, kept}) {
            t->setWordWrap(cell.wrap);
            t->setLayoutDirection(cell.direction);
            // An item belongs to one table, so each table gets its own. setItem takes ownership
            // and deletes the item it replaces.
            auto *item = new QTableWidgetItem(cell.text);
            item->setTextAlignment(cell.alignment);
            if (cell.bold) {
                QFont bold = t->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            if (cell.ground.isValid())
                item->setBackground(cell.ground);
            if (cell.ink.isValid())
                item->setForeground(cell.ink);
            t->setItem(0, 0, item);
            t->setItem(0, 1, new QTableWidgetItem(QStringLiteral("12")));
            t->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Card 1")));
            t->setItem(1, 1, new QTableWidgetItem(QStringLiteral("20 payments of $44.00")));
            // The width comes before the rows are fitted, because a wrapped text's height depends
            // on it. A fixed height comes last, or the fitting would overwrite it.
            t->setColumnWidth(0, cell.width);
            t->resizeColumnToContents(1);
            t->resizeRowsToContents();
            if (cell.height > 0)
                t->setRowHeight(0, cell.height);
            // The cell becomes the current one in either case, so that a focused but unselected
            // cell can be drawn too.
            t->setCurrentCell(0, 0, cell.selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
        }
    }

    // Each table's cells as drawn, the table given the focus if the cell is.
    QImage drawn(QTableWidget *table, bool focused)
    {
        // Only one widget in the window has the focus, so the tables are drawn one after the
        // other, and the button takes the focus when neither should have it.
        if (focused)
            table->setFocus();
        else
            elsewhere->setFocus();
        // The viewport alone is grabbed, without headers or frame.
        return table->viewport()->grab().toImage();
    }
    // Whether both draw the same pixels; if not, both are left in the
    // temporary folder to be looked at.
    bool drawnAlike(bool focused)
    {
        const QImage a = drawn(stock, focused);
        const QImage b = drawn(kept, focused);
        if (b == a)
            return true;
        a.save(QDir::temp().filePath(QStringLiteral("textcell-stock.png")));
        b.save(QDir::temp().filePath(QStringLiteral("textcell-kept.png")));
        return false;
    }
};

// What the view asks its delegate for, a row's height or a column's width.
int RowHint(const QAbstractItemView *view, int row) { return view->sizeHintForRow(row); }
// Both hints are asked for through QAbstractItemView, where they are public; QTableView declares
// its overrides protected.
int ColumnHint(const QAbstractItemView *view, int column) { return view->sizeHintForColumn(column); }

// Long enough to take several lines in the narrow columns used below.
const QString kPayment = QStringLiteral("20 payments of $44.00, then 1 of $41.54");

} // namespace

class TestTextCellDelegate : public QObject {
    Q_OBJECT
private slots:
    void cellsAreDrawnAndSizedAsTheStockDelegateDoes_data();
    void cellsAreDrawnAndSizedAsTheStockDelegateDoes();
    void aChangedCellIsDrawnAnew_data();
    void aChangedCellIsDrawnAnew();
    void aTextIsLaidOutOnceForItsSizesAndEveryPaint();
    void theKeptTextsAreBoundedAndDroppedWithTheRows_data();
    void theKeptTextsAreBoundedAndDroppedWithTheRows();
};

void TestTextCellDelegate::cellsAreDrawnAndSizedAsTheStockDelegateDoes_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Cell>("cell");
    // The two styles whose item drawing the delegate repeats.
    for (const QString &style : {QStringLiteral("fusion"), QStringLiteral("windows")}) {
        // Streams the style as the first column, so each row below adds only its Cell. The style
        // in front of the name keeps the row names of the two passes apart.
        const auto row = [&style](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(style + QStringLiteral(": ") + QLatin1String(name))) << style;
        };
        const QColor cream(0xFF, 0xFF, 0xC0);
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        row("single line") << Cell{.text = QStringLiteral("Card 1")};
        row("wrapped") << Cell{.text = kPayment, .width = 110};
        row("wrapped, right") << Cell{.text = kPayment, .alignment = right, .width = 110};
        row("wrapped, centre") << Cell{.text = kPayment, .alignment = Qt::AlignCenter, .width = 110};
        row("wrapped, top") << Cell{.text = kPayment, .alignment = Qt::AlignLeft | Qt::AlignTop, .width = 110};
        row("wrapped, bottom")
            << Cell{.text = kPayment, .alignment = Qt::AlignLeft | Qt::AlignBottom, .width = 110};
        row("line break") << Cell{.text = QStringLiteral("First line\nsecond line")};
        row("spaces about") << Cell{.text = QStringLiteral("  Card 1  "), .alignment = right};
        const QString month = QStringLiteral("February 2001 (month 21)");
        row("one line, right") << Cell{.text = QStringLiteral("$1,234.56"), .alignment = right, .wrap = false};
        row("too long, one line") << Cell{.text = month, .width = 70, .wrap = false};
        row("too long, right") << Cell{.text = month, .alignment = right, .width = 70, .wrap = false};
        row("too long a word") << Cell{.text = QStringLiteral("Unpronounceable"), .width = 50};
        // The fixed 22 pixels replace the fitted height, so the wrapped lines do not all fit and
        // the cut has to match.
        row("too tall") << Cell{.text = kPayment, .width = 80, .height = 22};
        row("too tall, top")
            << Cell{.text = kPayment, .alignment = Qt::AlignLeft | Qt::AlignTop, .width = 80, .height = 22};
        // The height is measured in the tables' own font, so the case stays on the border: a line
        // height of 15 pixels gives 45.
        row("just tall enough")
            << Cell{.text = kPayment, .width = 110, .height = 3 * QFontMetrics(PixelFont(12)).height()};
        row("selected") << Cell{.text = kPayment, .width = 110, .selected = true};
        row("focused") << Cell{.text = kPayment, .width = 110, .focused = true};
        row("selected and focused")
            << Cell{.text = QStringLiteral("Card 1"), .alignment = right, .selected = true, .focused = true};
        row("bold on cream") << Cell{.text = QStringLiteral("Highest rate (chosen)"), .bold = true, .ground = cream};
        row("maroon ink") << Cell{.text = QStringLiteral("$1,234.56"), .alignment = right, .ink = Colours::Maroon};
        // Here the text runs right to left in a left-to-right table; the next row has it the other
        // way round, Latin text in a mirrored table.
        row("right to left") << Cell{.text = QStringLiteral("שלום עולם 12"), .width = 60};
        row("right to left table")
            << Cell{.text = kPayment, .width = 110, .direction = Qt::RightToLeft, .selected = true};
        row("empty") << Cell{};
        row("empty, focused") << Cell{.focused = true};
    }
}

void TestTextCellDelegate::cellsAreDrawnAndSizedAsTheStockDelegateDoes()
{
    QFETCH(QString, style);
    QFETCH(Cell, cell);
    Tables t(style);
    t.show(cell);
    for (int r = 0; r < 2; ++r)
        QCOMPARE(t.kept->rowHeight(r), t.stock->rowHeight(r));
    // Column 1 was fitted to its contents, so its width comes from the delegate. Column 0 has a
    // set width, and row 0 may have a set height, so their hints are asked for directly.
    QCOMPARE(t.kept->columnWidth(1), t.stock->columnWidth(1));
    QCOMPARE(ColumnHint(t.kept, 0), ColumnHint(t.stock, 0));
    QCOMPARE(RowHint(t.kept, 0), RowHint(t.stock, 0));
    QVERIFY2(t.drawnAlike(cell.focused), "see textcell-*.png");
    // Without the focus both tables would draw alike and the comparison would say nothing about
    // the focus frame.
    if (cell.focused)
        QVERIFY(t.kept->hasFocus());
}

void TestTextCellDelegate::aChangedCellIsDrawnAnew_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << QStringLiteral("text");
    QTest::newRow("width") << QStringLiteral("width");
    QTest::newRow("font") << QStringLiteral("font");
    QTest::newRow("alignment") << QStringLiteral("alignment");
}

void TestTextCellDelegate::aChangedCellIsDrawnAnew()
{
    QFETCH(QString, change);
    Tables t;
    t.show(Cell{.text = kPayment, .width = 110});
    // Drawing once before the change gives the delegate a layout of the old cell, which it must
    // not use again.
    QVERIFY2(t.drawnAlike(false), "see textcell-*.png");
    for (QTableWidget *table : {t.stock, t.kept}) {
        QTableWidgetItem *item = table->item(0, 0);
        if (change == QLatin1String("text"))
            item->setText(QStringLiteral("21 payments of $76.00, then 1 of $8.10"));
        else if (change == QLatin1String("width"))
            table->setColumnWidth(0, 150);
        else if (change == QLatin1String("font"))
            item->setFont(PixelFont(14, true));
        else
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The rows still have the height of the old text here, so the new one is first compared in a
    // cell that was not fitted to it.
    QVERIFY2(t.drawnAlike(false), "see textcell-*.png");
    // The rows fitted to the new text again, as the planner fits its tables.
    for (QTableWidget *table : {t.stock, t.kept})
        table->resizeRowsToContents();
    QCOMPARE(t.kept->rowHeight(0), t.stock->rowHeight(0));
    QVERIFY2(t.drawnAlike(false), "see textcell-*.png");
}

void TestTextCellDelegate::aTextIsLaidOutOnceForItsSizesAndEveryPaint()
{
    Tables t;
    t.show(Cell{.text = kPayment, .width = 110});
    (void)t.drawn(t.kept, false);
    // Fitting and the first paint have laid out every text in the table by now. Another paint, a
    // row hint and a column hint must leave the count as it is.
    const std::size_t made = t.delegate->layoutsMade();
    QVERIFY(made > 0);
    (void)t.drawn(t.kept, false);
    (void)RowHint(t.kept, 0);
    (void)ColumnHint(t.kept, 1);
    QCOMPARE(t.delegate->layoutsMade(), made);
    // A new text is laid out once more: for the row's height, then drawn.
    t.kept->item(0, 0)->setText(QStringLiteral("21 payments of $76.00, then 1 of $8.10"));
    // Asking for the height makes the one new layout and the paint reuses it; the unchanged cell
    // beside it adds none.
    t.kept->resizeRowToContents(0);
    (void)t.drawn(t.kept, false);
    QCOMPARE(t.delegate->layoutsMade(), made + 1);
}

void TestTextCellDelegate::theKeptTextsAreBoundedAndDroppedWithTheRows_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("rows removed") << false;
    QTest::newRow("model reset") << true;
}

void TestTextCellDelegate::theKeptTextsAreBoundedAndDroppedWithTheRows()
{
    QFETCH(bool, reset);
    Tables t;
    t.show(Cell{.text = kPayment, .width = 110});
    QTableWidgetItem *item = t.kept->item(1, 0);
    // Twice as many different texts as may be kept, each measured through the column hint, so the
    // limit is passed well before the loop ends. It is checked at each step, not only at the end.
    for (int i = 0; i < int(2 * TextCellDelegate::MaximumKeptTexts); ++i) {
        item->setText(QStringLiteral("Card %1").arg(i));
        (void)ColumnHint(t.kept, 0);
        QVERIFY(t.delegate->keptTexts() <= TextCellDelegate::MaximumKeptTexts);
    }
    (void)t.drawn(t.kept, false);
    // Some texts must be kept here, or the zero below would prove nothing.
    QVERIFY(t.delegate->keptTexts() > 0);
    // Either way the table deletes the item, so the pointer must not be used after this. Removing
    // one row has to drop all kept texts, those of the remaining row included.
    if (reset)
        t.kept->clear();
    else
        t.kept->setRowCount(1);
    QCOMPARE(t.delegate->keptTexts(), std::size_t(0));
    // The texts of the new rows are laid out anew.
    t.kept->setRowCount(2);
    t.kept->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Card 1")));
    const std::size_t made = t.delegate->layoutsMade();
    (void)RowHint(t.kept, 1);
    // "Card 1" has been laid out before, so a higher count shows that the old layouts are gone.
    QVERIFY(t.delegate->layoutsMade() > made);
}

QTEST_MAIN(TestTextCellDelegate)
#include "tst_textcelldelegate.moc"
