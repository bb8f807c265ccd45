/*
 * Checks a chapter window of eleven pages, in which a credit card table and then a loan table fill
 * up row by row, by clicking its buttons and reading its labels back. Each test builds its own
 * Chapter3 fixture, moves to a page with next(), back() or click(), and compares cell texts,
 * totals, colours and hidden states with fixed values. The page reached and the clicks made on the
 * way both decide what a table holds, so the order of actions is part of each test. Two tests
 * watch paint events during a click, and the last compares whole windows through onScreen().
 */
#include "chapters/TChapter_003.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

// The three colours the tests expect besides white and black. They are compared exactly, so a near
// shade makes column() answer "mixed".
const QColor Green(0x00, 0x80, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Maroon(0x80, 0x00, 0x00);

struct Chapter3 {
    // Declared before the window because members are built in order and destroyed in reverse: the
    // platform exists when the window's constructor receives it and outlives the window.
    FakePlatform platform;
    std::unique_ptr<TChapter_003> w{new TChapter_003(platform)};

    Chapter3() { w->show(); }

    // The temporary byte array from toLatin1() lives until the end of the full expression, so the
    // pointer stays valid during the lookup. Storing constData() in a variable first would leave
    // it dangling.
    QLabel *cell(const QString &name) const { return child<QLabel>(*w, name.toLatin1().constData()); }
    QString text(const QString &name) const { return cell(name)->text(); }
    // Cell names are a prefix and a two-digit row number, so row 5 starts with "Num05". Row 0 is
    // the heading row, which lets the same method read the headings.
    QStringList row(int r) const
    {
        QStringList out;
        for (const char *prefix : {"Num", "Bal", "Pmt", "Int", "Prin", "NBal"})
            out << text(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(r, 2, 10, QLatin1Char('0')));
        return out;
    }
    QStringList totals() const { return {text("Total01"), text("Total02"), text("Total03")}; }
    // Counts the filled number cells among rows 1 to 12. It looks at no other column and would not
    // notice a gap, so tests that care about the contents also compare row() or totals().
    int rowsShown() const
    {
        int n = 0;
        for (int r = 1; r <= 12; ++r)
            n += text(QStringLiteral("Num%1").arg(r, 2, 10, QLatin1Char('0'))).isEmpty() ? 0 : 1;
        return n;
    }
    // isHidden() reports the widget's own hidden flag and ignores its parents. A label left
    // unhidden on a stack page that is not current still counts as shown here, unlike in
    // onScreen(), which asks isVisibleTo().
    bool shown(const char *name) const { return !child<QWidget>(*w, name)->isHidden(); }
    bool buttonsShown() const { return shown("NextPmt") && shown("ShowAll"); }
    // Not the opposite of buttonsShown(): with one button shown and the other hidden, both answer
    // false, so either check catches a half-done change. labelsShown() and labelsHidden() are
    // paired the same way.
    bool buttonsHidden() const { return !shown("NextPmt") && !shown("ShowAll"); }
    bool labelsShown(const QStringList &names) const
    {
        for (const QString &n : names)
            if (!shown(n.toLatin1().constData()))
                return false;
        return true;
    }
    bool labelsHidden(const QStringList &names) const
    {
        for (const QString &n : names)
            if (shown(n.toLatin1().constData()))
                return false;
        return true;
    }
    // Sends real button clicks, one page at a time, so every page on the way is entered and left.
    // From page 1, next(page - 1) ends on the wanted page, and zero steps does nothing.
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
    void click(const char *name) { child(*w, name)->click(); }
    QColor ground(const QString &name) const { return cell(name)->palette().color(QPalette::Window); }
    QColor ink(const QString &name) const { return cell(name)->palette().color(QPalette::WindowText); }
    // "lit" when the column's figure, heading and total cells are all in
    // the highlighted look, "plain" when all are plain, "mixed" otherwise.
    QString column(const QString &prefix, const QString &total) const
    {
        // Both start true and are cleared by the first cell that does not fit. A cell cannot have
        // a green and a white ground at once, so at most one survives, and "mixed" means neither
        // did.
        bool lit = true, plain = true;
        for (int r = 1; r <= 12; ++r) {
            const QString n = prefix + QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
            lit &= ground(n) == Green && ink(n) == QColor(Qt::white);
            plain &= ground(n) == QColor(Qt::white) && ink(n) == QColor(Qt::black);
        }
        // The heading and the total have their own inks: yellow when lit and maroon when plain,
        // where the figures use white and black.
        for (const QString &n : {prefix + QStringLiteral("00"), total}) {
            lit &= ground(n) == Green && ink(n) == Yellow;
            plain &= ground(n) == QColor(Qt::white) && ink(n) == Maroon;
        }
        return lit ? QStringLiteral("lit") : plain ? QStringLiteral("plain") : QStringLiteral("mixed");
    }
    // Gives the payment column first and the principal column second, so "lit/plain" means that
    // only the payments are highlighted. The interest column and its total are not looked at.
    QString columns() const
    {
        return column(QStringLiteral("Pmt"), QStringLiteral("Total01")) + QLatin1Char('/')
               + column(QStringLiteral("Prin"), QStringLiteral("Total03"));
    }
};

// Everything a reader could tell apart: every label's text, visibility and
// colours, every button's state and the page of every stack.
QStringList onScreen(const QWidget &w)
{
    QStringList out;
    // One arg() call fills all five places in a single pass, so a percent sign inside a label's
    // text is not taken for a placeholder. isVisibleTo() also counts hidden parents, so a label on
    // a stack page that is not current reads as hidden.
    for (const QLabel *l : w.findChildren<QLabel *>())
        out << QStringLiteral("%1 \"%2\" %3 %4/%5")
                   .arg(l->objectName(), l->text(), l->isVisibleTo(&w) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                        l->palette().color(QPalette::Window).name(), l->palette().color(QPalette::WindowText).name());
    for (const QPushButton *b : w.findChildren<QPushButton *>())
        out << QStringLiteral("%1 %2 %3").arg(b->objectName(), b->isVisibleTo(&w) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                              b->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    for (const QStackedWidget *s : w.findChildren<QStackedWidget *>())
        out << QStringLiteral("%1 on %2").arg(s->objectName()).arg(s->currentIndex());
    // The lines follow the order of the object tree, so two lists can be compared index by index
    // only when both windows were built alike.
    return out;
}

// The instructions that go with the buttons on page 2. They are expected to disappear once the
// card table is complete; the next list does the same for the loan table on page 7.
const QStringList PageZeroLabels{"vLabel01", "VLabel02", "VLabel03", "VLabel04", "VLabel05", "VLabel06"};
const QStringList PageFiveLabels{"VLabel11", "VLabel12", "VLabel13", "VLabel14", "VLabel15", "VLabel16"};
const QString CardTitle = QStringLiteral("Minimum Payments on a Credit Card");
const QString LoanTitle = QStringLiteral("Constant Payments from a Loan");

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. No state passes between tests, because each one creates its own window.
class TestChapter3 : public QObject {
    Q_OBJECT
private slots:
    void tableStartsEmptyWithItsHeadings();
    void enteringPage2ShowsTheFirstRow();
    void completeTablesShowTheirTotals_data();
    void completeTablesShowTheirTotals();
    void nextPmtOnTheTwelfthRowAddsItAndHidesBothButtons();
    void showAllCompletesTheYearAndHidesTheInstructions();
    void leavingPage2EarlyCompletesTheTable();
    void backToPage1AndForwardKeepsTheRows();
    void backFromPage7RestoresTheCardAndForwardRestartsTheLoan();
    void backFromPage3ReturnsToPlainColours();
    void columnsLightForEachPage_data();
    void columnsLightForEachPage();
    void pageNumberIsWrittenBeforeTheTableCompletes();
    void showAllPaintsTheRowsOneByOne();
    void keyboardShowAllLeavesEnterOnNextPage_data();
    void keyboardShowAllLeavesEnterOnNextPage();
    void textAboutTheButtonsShowsOnlyWithThem_data();
    void textAboutTheButtonsShowsOnlyWithThem();
    void aJumpShowsWhatSteppingShows_data();
    void aJumpShowsWhatSteppingShows();
};

void TestChapter3::tableStartsEmptyWithItsHeadings()
{
    Chapter3 c;
    QCOMPARE(c.row(0), (QStringList{"Pmt", "Balance", "Payment", "Interest", "Principal", "New Balance"}));
    QCOMPARE(c.text("Total00"), QStringLiteral("Totals"));
    QCOMPARE(c.rowsShown(), 0);
    QCOMPARE(c.totals(), (QStringList{"", "", ""}));
    QCOMPARE(c.text("GridTitle"), CardTitle);
    QCOMPARE(c.ink("Pmt00"), Maroon);
    QVERIFY(c.cell("Pmt00")->font().bold());
    QCOMPARE(c.ground("Bal05"), QColor(Qt::white));
    QCOMPARE(c.ink("Bal05"), QColor(Qt::black));
    QCOMPARE(child<QLabel>(*c.w, "TotalPages")->text(), QStringLiteral("11"));
}

void TestChapter3::enteringPage2ShowsTheFirstRow()
{
    Chapter3 c;
    c.next();
    // Entering the page fills row 1 without a click on Next Pmt. Later tests count from there: n
    // clicks give n + 1 rows.
    QCOMPARE(c.rowsShown(), 1);
    QCOMPARE(c.row(1), (QStringList{"1", "$2100.00", "$53.00", "$31.33", "$21.67", "$2078.33"}));
    QCOMPARE(c.totals(), (QStringList{"$53.00", "$31.33", "$21.67"}));
    QVERIFY(c.buttonsShown());
    QVERIFY(c.labelsShown(PageZeroLabels));
}

void TestChapter3::completeTablesShowTheirTotals_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("lastNewBalance");
    QTest::addColumn<QStringList>("lastRow");
    // The totals agree with the last row: 2100.00 - 244.59 = 1855.41 for the card and 2100.00 -
    // 282.53 = 1817.47 for the loan. Pages 3 and 8 come right after the pages where rows are
    // added, and no row is added by hand here, so leaving must complete the table.
    QTest::newRow("card") << 3 << CardTitle << QStringList{"$600.00", "$355.41", "$244.59"} << "$1855.41"
                          << QStringList{"12", "$1874.45", "$47.00", "$27.96", "$19.04", "$1855.41"};
    QTest::newRow("loan") << 8 << LoanTitle << QStringList{"$636.00", "$353.47", "$282.53"} << "$1817.47"
                          << QStringList{"12", "$1842.98", "$53.00", "$27.49", "$25.51", "$1817.47"};
}

void TestChapter3::completeTablesShowTheirTotals()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QStringList, totals);
    QFETCH(QString, lastNewBalance);
    QFETCH(QStringList, lastRow);
    Chapter3 c;
    c.next(page - 1);
    QCOMPARE(c.w->CurrentPage(), page);
    QCOMPARE(c.text("GridTitle"), title);
    QCOMPARE(c.rowsShown(), 12);
    QCOMPARE(c.totals(), totals);
    QCOMPARE(c.text("NBal12"), lastNewBalance);
    QCOMPARE(c.row(12), lastRow);
    QVERIFY(c.buttonsHidden());
}

void TestChapter3::nextPmtOnTheTwelfthRowAddsItAndHidesBothButtons()
{
    Chapter3 c;
    c.next();
    // Ten clicks on top of the row from entry make eleven rows, the last state in which the
    // buttons and instructions must still be there.
    for (int k = 2; k <= 11; ++k)
        c.click("NextPmt");
    QCOMPARE(c.rowsShown(), 11);
    QVERIFY(c.buttonsShown());
    QVERIFY(c.labelsShown(PageZeroLabels));
    c.click("NextPmt");
    QCOMPARE(c.rowsShown(), 12);
    QCOMPARE(c.totals(), (QStringList{"$600.00", "$355.41", "$244.59"}));
    QVERIFY(c.buttonsHidden());
    QVERIFY(c.labelsHidden(PageZeroLabels));
}

void TestChapter3::showAllCompletesTheYearAndHidesTheInstructions()
{
    Chapter3 c;
    c.next(6); // the loan table, page 7
    QCOMPARE(c.rowsShown(), 1);
    QVERIFY(c.labelsShown(PageFiveLabels));
    c.click("ShowAll");
    QCOMPARE(c.rowsShown(), 12);
    QCOMPARE(c.totals(), (QStringList{"$636.00", "$353.47", "$282.53"}));
    QVERIFY(c.buttonsHidden());
    QVERIFY(c.labelsHidden(PageFiveLabels));
}

void TestChapter3::leavingPage2EarlyCompletesTheTable()
{
    Chapter3 c;
    c.next();
    c.click("NextPmt");
    QCOMPARE(c.rowsShown(), 2);
    c.next();
    QCOMPARE(c.rowsShown(), 12);
    QCOMPARE(c.totals(), (QStringList{"$600.00", "$355.41", "$244.59"}));
    QVERIFY(c.buttonsHidden());
    QVERIFY(c.labelsHidden(PageZeroLabels));
    // Once hidden, page 2's instructions stay hidden.
    c.back();
    QVERIFY(c.labelsHidden(PageZeroLabels));
    QVERIFY(c.buttonsHidden());
}

void TestChapter3::backToPage1AndForwardKeepsTheRows()
{
    Chapter3 c;
    c.next();
    c.click("NextPmt");
    c.click("NextPmt");
    c.back();
    QCOMPARE(c.w->CurrentPage(), 1);
    c.next();
    QCOMPARE(c.rowsShown(), 3);
    // The first row pays $53.00 and the two clicked rows $104.00 together. Had the table restarted
    // on the way back in, there would be one row and a total of $53.00.
    QCOMPARE(c.totals(), (QStringList{"$157.00", "$93.02", "$63.98"}));
    QVERIFY(c.buttonsShown());
}

void TestChapter3::backFromPage7RestoresTheCardAndForwardRestartsTheLoan()
{
    Chapter3 c;
    c.next(6);
    // Completing the loan first makes the swap visible in both directions: a leftover loan row
    // would end at $1817.47 instead of $1855.41, and going forward again must drop from twelve
    // rows to one.
    c.click("ShowAll");
    c.back();
    QCOMPARE(c.w->CurrentPage(), 6);
    QCOMPARE(c.text("GridTitle"), CardTitle);
    QCOMPARE(c.rowsShown(), 12);
    QCOMPARE(c.totals(), (QStringList{"$600.00", "$355.41", "$244.59"}));
    QCOMPARE(c.text("NBal12"), QStringLiteral("$1855.41"));
    QCOMPARE(c.columns(), QStringLiteral("lit/lit"));
    QVERIFY(c.buttonsHidden());

    c.next();
    QCOMPARE(c.text("GridTitle"), LoanTitle);
    QCOMPARE(c.rowsShown(), 1);
    QCOMPARE(c.row(1), (QStringList{"1", "$2100.00", "$53.00", "$31.33", "$21.67", "$2078.33"}));
    QCOMPARE(c.totals(), (QStringList{"$53.00", "$31.33", "$21.67"}));
    QVERIFY(c.buttonsShown());
    QVERIFY(c.labelsShown(PageFiveLabels));
    QCOMPARE(c.columns(), QStringLiteral("plain/plain"));
}

void TestChapter3::backFromPage3ReturnsToPlainColours()
{
    Chapter3 c;
    c.next(2);
    QCOMPARE(c.columns(), QStringLiteral("lit/plain"));
    c.back();
    QCOMPARE(c.columns(), QStringLiteral("plain/plain"));
}

void TestChapter3::columnsLightForEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("columns");
    // Five schemes that repeat, indexed by (page - 2) % 5. Page 3 gives 1, "lit/plain"; page 7
    // gives 0 and starts again at "plain/plain" for the loan; page 11 gives 4, "lit/lit".
    const char *const schemes[] = {"plain/plain", "lit/plain", "plain/lit", "lit/lit", "lit/lit"};
    for (int page = 2; page <= 11; ++page)
        QTest::addRow("page %d", page) << page << QString::fromLatin1(schemes[(page - 2) % 5]);
}

void TestChapter3::columnsLightForEachPage()
{
    QFETCH(int, page);
    QFETCH(QString, columns);
    Chapter3 c;
    c.next(page - 1);
    QCOMPARE(c.columns(), columns);
    // Coming back from the page after shows the same scheme.
    if (page < 11) {
        c.next();
        c.back();
        QCOMPARE(c.w->CurrentPage(), page);
        QCOMPARE(c.columns(), columns);
    }
}

void TestChapter3::pageNumberIsWrittenBeforeTheTableCompletes()
{
    Chapter3 c;
    // Paint events arrive only once the window is really exposed, so without this wait the filter
    // could record nothing.
    QVERIFY(QTest::qWaitForWindowExposed(c.w.get()));
    c.next();
    QCoreApplication::processEvents(); // nothing left to paint from page 2
    // Each cell paints as it is written, inside the click; by then the page
    // number reads 3.
    QStringList numbersSeen;
    // A local class cannot carry Q_OBJECT, and this one needs no signals or slots, only the
    // virtual eventFilter(). It holds references, so it is declared after the window and the list
    // and is destroyed before them.
    class Watcher : public QObject {
    public:
        Chapter3 &c;
        QStringList &seen;
        Watcher(Chapter3 &ch, QStringList &s) : c(ch), seen(s) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                seen << child<QLabel>(*c.w, "PageNumberPanel")->text() + QLatin1Char(' ') + c.text("NBal12");
            // False lets the event go on to the label, which then paints as usual.
            return false;
        }
    } watcher(c, numbersSeen);
    c.cell("NBal12")->installEventFilter(&watcher);
    c.next();
    // Must come before first(), which needs a list that is not empty. No events are processed
    // after the click, so whatever was recorded was painted during it.
    QVERIFY(!numbersSeen.isEmpty());
    QCOMPARE(numbersSeen.first(), QStringLiteral("3 $1855.41"));
}

void TestChapter3::showAllPaintsTheRowsOneByOne()
{
    Chapter3 c;
    QVERIFY(QTest::qWaitForWindowExposed(c.w.get()));
    c.next();
    QCoreApplication::processEvents();
    // Row 12's number paints before its payment reaches the total.
    QStringList totalsSeen;
    class Watcher : public QObject {
    public:
        Chapter3 &c;
        QStringList &seen;
        Watcher(Chapter3 &ch, QStringList &s) : c(ch), seen(s) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                seen << c.text("Total01");
            return false;
        }
    } watcher(c, totalsSeen);
    c.cell("Num12")->installEventFilter(&watcher);
    c.click("ShowAll");
    QVERIFY(!totalsSeen.isEmpty());
    // The year's total of $600.00 less the twelfth payment of $47.00 is $553.00. If the rows were
    // painted only after the whole table was filled, the first record would read $600.00.
    QCOMPARE(totalsSeen.first(), QStringLiteral("$553.00"));
}

void TestChapter3::keyboardShowAllLeavesEnterOnNextPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::newRow("Show All") << "ShowAll" << 1;
    // Row 1 is there on entry, so the eleventh press adds row 12 and hides the button that has the
    // focus.
    QTest::newRow("Next Pmt on the twelfth row") << "NextPmt" << 11;
}

void TestChapter3::keyboardShowAllLeavesEnterOnNextPage()
{
    // Space on the button that completes the table hides it; the reader's
    // next Enter turns the page instead of reaching Quit.
    QFETCH(QString, button);
    QFETCH(int, presses);
    Chapter3 c;
    c.w->activateWindow();
    // The window has to be active before focus and key presses are tested, or the result would
    // depend on the desktop.
    QVERIFY(QTest::qWaitForWindowActive(c.w.get()));
    c.next();
    QWidget *b = child<QWidget>(*c.w, button.toLatin1().constData());
    b->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < presses; ++k)
        QTest::keyClick(b, Qt::Key_Space);
    QVERIFY(c.buttonsHidden());
    QVERIFY(c.w->focusWidget() != child(*c.w, "BtnQuit"));
    // Sent to the window itself and not to a button, so the page turns only if the window passes
    // Enter on to the right action.
    QTest::keyClick(c.w.get(), Qt::Key_Return);
    QVERIFY(c.w->isVisible());
    QCOMPARE(c.w->CurrentPage(), 3);
}

void TestChapter3::textAboutTheButtonsShowsOnlyWithThem_data()
{
    QTest::addColumn<QStringList>("actions");
    const QStringList toPage7(6, QStringLiteral("next"));
    QTest::newRow("page 2 on entry") << QStringList{"next"};
    QTest::newRow("page 2 after Show All") << QStringList{"next", "ShowAll"};
    // Eleven clicks after entry complete the table by hand, so this row should end in the same
    // state as Show All.
    QTest::newRow("page 2 after the last Next Pmt") << (QStringList{"next"} + QStringList(11, QStringLiteral("NextPmt")));
    QTest::newRow("page 2 back from page 3") << QStringList{"next", "next", "back"};
    QTest::newRow("page 7 on entry") << toPage7;
    QTest::newRow("page 7 after Show All") << (toPage7 + QStringList{"ShowAll"});
    QTest::newRow("page 7 back from page 8") << (toPage7 + QStringList{"next", "back"});
}

void TestChapter3::textAboutTheButtonsShowsOnlyWithThem()
{
    QFETCH(QStringList, actions);
    Chapter3 c;
    for (const QString &a : actions) {
        // Only "next" and "back" are special words; other actions are used directly as the object
        // name of the button to click.
        if (a == QLatin1String("next"))
            c.next();
        else if (a == QLatin1String("back"))
            c.back();
        else
            c.click(a.toLatin1().constData());
    }
    QString shownText;
    // Only labels are read, so the captions on the buttons themselves do not count. Converting
    // from HTML keeps markup inside a phrase from breaking the search, and the line break keeps
    // words of neighbouring labels from joining into one.
    for (const QLabel *l : c.w->findChildren<QLabel *>())
        if (l->isVisibleTo(c.w.get()))
            shownText += QTextDocumentFragment::fromHtml(l->text()).toPlainText() + QLatin1Char('\n');
    // Whatever the page says about the two buttons is true only while they
    // are there to use.
    const bool speaksOfButtons = shownText.contains(QStringLiteral("button"), Qt::CaseInsensitive)
                                 || shownText.contains(QStringLiteral("Next Pmt")) || shownText.contains(QStringLiteral("Show All"));
    // Works in both directions: text about missing buttons fails, and so do buttons that no text
    // explains.
    QCOMPARE(speaksOfButtons, c.buttonsShown());
    if (c.buttonsShown()) {
        QVERIFY(shownText.contains(QStringLiteral("Click Next Pmt")));
        QVERIFY(shownText.contains(QStringLiteral("Click Show All")));
    } else {
        QVERIFY(c.buttonsHidden());
    }
}

void TestChapter3::aJumpShowsWhatSteppingShows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("paymentsClicked");
    for (int page = 1; page <= 11; ++page)
        QTest::newRow(qPrintable(QStringLiteral("from page %1").arg(page))) << page << 0;
    // Part of a year filled in by hand before the jump.
    QTest::newRow("from page 2, three rows") << 2 << 2;
    QTest::newRow("from page 7, two rows") << 7 << 1;
}

void TestChapter3::aJumpShowsWhatSteppingShows()
{
    QFETCH(int, from);
    QFETCH(int, paymentsClicked);
    const auto reachFrom = [&](Chapter3 &c) {
        c.next(from - 1);
        for (int k = 0; k < paymentsClicked; ++k)
            c.click("NextPmt");
    };
    for (int to = 1; to <= 11; ++to) {
        // Skips the starting page and its neighbours, leaving jumps of two pages or more. From
        // page 5 the targets are 1 to 3 and 7 to 11.
        if (std::abs(to - from) <= 1)
            continue;
        // A fresh pair for each target, so the pages visited for one target cannot affect the
        // next.
        Chapter3 jumped, stepped;
        reachFrom(jumped);
        reachFrom(stepped);
        jumped.w->ShowPage(to);
        if (to > from)
            stepped.next(to - from);
        else
            stepped.back(from - to);
        QCOMPARE(jumped.w->CurrentPage(), to);
        const QStringList a = onScreen(*jumped.w), b = onScreen(*stepped.w);
        // Equal sizes are checked first because the loop indexes both lists by the length of the
        // first. Comparing line by line lets the failure message name the widget that differs.
        QCOMPARE(a.size(), b.size());
        for (qsizetype k = 0; k < a.size(); ++k)
            QVERIFY2(a[k] == b[k], qPrintable(QStringLiteral("to page %1: jumped %2, stepped %3").arg(to).arg(a[k], b[k])));
    }
}

// Supplies main(), which creates the application object and runs the slots. The .moc include after
// it is needed because a class with Q_OBJECT is defined in a source file instead of a header.
QTEST_MAIN(TestChapter3)
#include "tst_chapter3.moc"
