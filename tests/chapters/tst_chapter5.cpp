/*
 * Steps a chapter window through seven pages and checks which balance and purchase cells turn
 * white on green, and when a second block of table rows appears. Chapter5 owns the window; its lit
 * method condenses the colours of five named cells into one string, and secondBlockShown reads the
 * panel's own hidden flag. A data table holds the expectation for each page and is run forwards
 * and backwards. The other tests look at single transitions and at cells outside those five.
 */
#include "chapters/TChapter_005.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QColor Green(0x00, 0x80, 0x00);
const QColor White(Qt::white);
const QColor Black(Qt::black);

// This order is also the order of the names in lit, so the expected strings have to follow it:
// "OriginalBal NewBal02", not the reverse.
const QStringList Elements{"OriginalBal", "NewBal01", "NewBal02", "Purchase01", "Purchase02"};

struct Chapter5 {
    FakePlatform platform;
    std::unique_ptr<TChapter_005> w{new TChapter_005(platform)};

    // The transition tests use isVisible, which needs a shown window.
    Chapter5() { w->show(); }

    QLabel *cell(const QString &name) const { return child<QLabel>(*w, name.toLatin1().constData()); }
    bool looks(const QString &name, const QColor &g, const QColor &i) const
    {
        const QPalette p = cell(name)->palette();
        return p.color(QPalette::Window) == g && p.color(QPalette::WindowText) == i;
    }
    // The elements shown white on green; every other element must be plain.
    QString lit() const
    {
        QStringList out;
        for (const QString &e : Elements) {
            // There are three outcomes: lit cells are listed, plain ones are left out, and
            // anything else, such as black ink on green, comes out as "odd:" plus the name and
            // matches no expected string. Visibility plays no part, so hidden cells are judged
            // too.
            if (looks(e, Green, White))
                out << e;
            else if (!looks(e, White, Black))
                out << QStringLiteral("odd:") + e;
        }
        return out.join(QLatin1Char(' '));
    }
    // isHidden reports the panel's own state and stays false when just an ancestor is out of view;
    // isVisible would mix the two.
    bool secondBlockShown() const { return !child<QWidget>(*w, "Panel4thru6")->isHidden(); }
    void next(int steps = 1)
    {
        for (int k = 0; k < steps; ++k)
            child(*w, "BtnNext")->click();
    }
    void back(int steps = 1)
    {
        for (int k = 0; k < steps; ++k)
            child(*w, "BtnBack")->click();
    }
};

} // namespace

class TestChapter5 : public QObject {
    Q_OBJECT
private slots:
    void purchaseTableHoldsItsFigures();
    void pagesLightTheirElements_data();
    void pagesLightTheirElements();
    void page3To4ShowsTheSecondBlock();
    void page4BackTo3HidesItAgain();
    void onlyThePurchasesAreGreenOnPage5();
    void skippedRowIsWhiteOnGreen();
};

void TestChapter5::purchaseTableHoldsItsFigures()
{
    Chapter5 c;
    QCOMPARE(c.cell("OriginalBal")->text(), QStringLiteral("$2,100.00"));
    QCOMPARE(c.cell("NBal05")->text(), QStringLiteral("$2,054.25"));
    QCOMPARE(c.cell("Bal06")->text(), QStringLiteral("$2,054.25"));
    QCOMPARE(c.cell("Purchase01")->text(), QStringLiteral("+   $60.00"));
    QCOMPARE(c.cell("Purchase02")->text(), QStringLiteral("+   $60.00"));
    QCOMPARE(c.cell("NewBal01")->text(), QStringLiteral("$2,096.02"));
    QCOMPARE(c.cell("NewBal02")->text(), QStringLiteral("$2,093.89"));
    QCOMPARE(c.cell("AddPurchases1")->text(), QStringLiteral("add new purchases"));
    // The label is padded with seven middle dots, which belong to its text.
    QCOMPARE(c.cell("NewBalanceLabel2")->text(), QStringLiteral("New Balance") + QString(7, QChar(0x00B7)));
    QCOMPARE(c.cell("NewBalanceLabel2")->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
    QVERIFY(c.cell("AddPurchases1")->font().bold());
    // The label is a text beside the cells, not a cell.
    QVERIFY(!c.cell("AddPurchases1")->autoFillBackground());
    QCOMPARE(c.cell("NBal00")->text(), QStringLiteral("New Balance"));
    QCOMPARE(child<QLabel>(*c.w, "TotalPages")->text(), QStringLiteral("7"));
    // The window is still on page 1, so this is the state before any step.
    QVERIFY(!c.secondBlockShown());
    QCOMPARE(c.lit(), QString());
}

void TestChapter5::pagesLightTheirElements_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<bool>("secondBlock");
    // OriginalBal stays lit over pages 3 and 4 while NewBal01 gives way to NewBal02. The second
    // block appears on page 4 and is expected from there to the end.
    const struct {
        int page;
        const char *lit;
        bool block;
    } pages[] = {{1, "", false},
                 {2, "", false},
                 {3, "OriginalBal NewBal01", false},
                 {4, "OriginalBal NewBal02", true},
                 {5, "Purchase01 Purchase02", true},
                 {6, "Purchase01 Purchase02", true},
                 {7, "Purchase01 Purchase02", true}};
    for (const auto &p : pages) {
        QTest::addRow("forward to %d", p.page) << p.page << true << QString::fromLatin1(p.lit) << p.block;
        // The last page has no backward row, so seven pages give 13 rows.
        if (p.page < 7)
            QTest::addRow("back to %d", p.page) << p.page << false << QString::fromLatin1(p.lit) << p.block;
    }
}

void TestChapter5::pagesLightTheirElements()
{
    QFETCH(int, page);
    QFETCH(bool, forward);
    QFETCH(QString, lit);
    QFETCH(bool, secondBlock);
    Chapter5 c;
    if (forward) {
        c.next(page - 1);
    } else {
        // Six steps reach page 7. For page 3, four steps back follow and cross the point where the
        // second block has to vanish.
        c.next(6);
        c.back(7 - page);
    }
    QCOMPARE(c.w->CurrentPage(), page);
    QCOMPARE(c.lit(), lit);
    QCOMPARE(c.secondBlockShown(), secondBlock);
}

void TestChapter5::page3To4ShowsTheSecondBlock()
{
    Chapter5 c;
    c.next(2);
    QVERIFY(!c.cell("Num04")->isVisible());
    c.next();
    QVERIFY(c.looks("NewBal01", White, Black));
    QVERIFY(c.looks("OriginalBal", Green, White));
    // isVisible also requires every ancestor to be shown, so this asks more than secondBlockShown
    // does.
    for (const char *name : {"Num04", "Bal05", "NBal06", "Purchase02", "NewBal02"})
        QVERIFY2(c.cell(QLatin1String(name))->isVisible(), name);
    QVERIFY(c.looks("NewBal02", Green, White));
}

void TestChapter5::page4BackTo3HidesItAgain()
{
    Chapter5 c;
    c.next(3);
    c.back();
    for (const char *name : {"Num04", "Bal05", "NBal06", "Purchase02", "NewBal02"})
        QVERIFY2(!c.cell(QLatin1String(name))->isVisible(), name);
    QVERIFY(c.cell("NewBal01")->isVisible());
    QVERIFY(c.looks("NewBal01", Green, White));
    // The cell is hidden by now, but its palette can still be read; a highlight left on it would
    // reappear with the block.
    QVERIFY(c.looks("NewBal02", White, Black));
}

void TestChapter5::onlyThePurchasesAreGreenOnPage5()
{
    Chapter5 c;
    c.next(4);
    // Searching from the panel's parent takes in the cells beside the panel as well as those
    // inside it, far more than the five in Elements.
    const QList<QLabel *> cells = child<QWidget>(*c.w, "Panel4thru6")->parentWidget()->findChildren<QLabel *>();
    // Makes sure the search found the tables, since a short list could hide a stray green cell.
    QVERIFY(cells.size() > 40);
    QStringList green;
    for (QLabel *l : cells)
        if (l->autoFillBackground() && l->palette().color(QPalette::Window) == Green)
            green << l->objectName();
    // findChildren returns the labels in the order of the object tree; sorting makes the
    // comparison independent of it.
    green.sort();
    QCOMPARE(green, (QStringList{"Purchase01", "Purchase02"}));
    QVERIFY(c.looks("Purchase01", Green, White));
}

void TestChapter5::skippedRowIsWhiteOnGreen()
{
    Chapter5 c;
    c.next(6);
    // These cells are not in Elements, so lit says nothing about them.
    for (const char *name : {"SkipNum3", "SkipPmt3", "SkipNBal3"})
        QVERIFY2(c.looks(QLatin1String(name), Green, White), name);
    QCOMPARE(c.cell("SkipNBal3")->text(), QStringLiteral("$1,902.41"));
    QCOMPARE(c.cell("SkipPrin3")->text(), QStringLiteral("$0.00"));
    QVERIFY(c.looks("NoSkipNBal3", White, Black));
    // Compared with $1,902.41 in the row with the skipped payment, this balance is $47.00 lower.
    QCOMPARE(c.cell("NoSkipNBal3")->text(), QStringLiteral("$1,855.41"));
    // The row above must stay plain, which confines the highlight to row 3.
    QVERIFY(c.looks("SkipNBal2", White, Black));
}

QTEST_MAIN(TestChapter5)
#include "tst_chapter5.moc"
