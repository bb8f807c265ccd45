#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "support/ShownChapter.h"
#include "chapters/TChapter_006.h"
#include "content/ContentText.h"
#include "numeric/NumberText.h"
#include "widgets/HoverGraph.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

namespace {

// Minimum-payment bars are teal in the interest graph and aqua in the time graph; constant-payment
// bars are light yellow in both. A readout takes the colour of its bar.
const QColor Teal(0x00, 0x80, 0x80);
const QColor Aqua(0x00, 0xFF, 0xFF);
const QColor LightYellow(0xFF, 0xFF, 0x80);

struct Chapter6 : ShownChapter<TChapter_006> {
    void next(int times = 1)
    {
        for (int k = 0; k < times; ++k)
            child(*w, "BtnNext")->click();
    }
    void back() { child(*w, "BtnBack")->click(); }

    void moveOverBar(const QString &bar, QPoint inBar = {5, 5})
    {
        QWidget *b = widget(bar);
        // A failed QVERIFY returns from this helper alone; the calling test carries on to its next
        // line.
        QVERIFY(b);
        // The bar's position is in its parent's coordinates, so the move is sent to the parent
        // with the offset added.
        QTest::mouseMove(b->parentWidget(), b->geometry().topLeft() + inBar);
    }
    // Bars Card1..Card5 and Loan1..Loan5 (interest), Card01.. and Loan01.. (time).
    QStringList shownBars(const QString &graphName) const
    {
        // Bars are told from the other children by accepting focus. isHidden is used because it
        // reads a bar's own state even when its graph is on a page out of view, as on page 1. The
        // result keeps the order of findChildren.
        QStringList shown;
        for (QWidget *bar : graph(graphName)->findChildren<QWidget *>())
            if (bar->focusPolicy() != Qt::NoFocus && !bar->isHidden())
                shown << bar->objectName();
        return shown;
    }
    int arrowTop(const QString &arrow) const
    {
        QWidget *a = widget(arrow);
        // 0 stands for a hidden arrow. It cannot be confused with a position the tests expect, as
        // the topmost of those is 25.
        return a->isHidden() ? 0 : a->y();
    }
    QColor ink(const QString &readout) const { return label(readout)->palette().color(QPalette::WindowText); }
};

// bars("Card") gives Card1 to Card5 for the interest graph, bars("Card", "0") gives Card01 to
// Card05 for the time graph.
QStringList bars(const char *prefix, const char *zero = "")
{
    QStringList names;
    for (int k = 1; k <= 5; ++k)
        names << QStringLiteral("%1%2%3").arg(QLatin1String(prefix), QLatin1String(zero)).arg(k);
    return names;
}

// The names alternate, Card1, Loan1, Card2, Loan2 and so on, because shownBars is compared in
// order and not as a set.
QStringList both(const char *zero = "")
{
    QStringList names;
    for (int k = 1; k <= 5; ++k)
        names << QStringLiteral("Card%1%2").arg(QLatin1String(zero)).arg(k)
              << QStringLiteral("Loan%1%2").arg(QLatin1String(zero)).arg(k);
    return names;
}

} // namespace

class TestChapter6 : public QObject {
    Q_OBJECT
private slots:
    void activationShowsMinimumBarsOnly();
    void pagesForwardAndBack_data();
    void pagesForwardAndBack();
    void everyBarShowsItsFigure_data();
    void everyBarShowsItsFigure();
    void cardOneThenTheBackground();
    void minimumToConstantBarOfOneCard();
    void scaleAndNameLabelsClearTitleAndReadoutDoNot_data();
    void scaleAndNameLabelsClearTitleAndReadoutDoNot();
    void backFromSixToFive();
    void titlesStayCentred();
    void figuresAddUpToTheTotalsInTheText();
    void keyboardReadsTheBars();
    void cardTables();
};

void TestChapter6::activationShowsMinimumBarsOnly()
{
    Chapter6 c;
    QCOMPARE(c.label(QStringLiteral("TotalPages"))->text(), QStringLiteral("8"));
    // The bars are already set up on page 1, before either graph has been visited.
    QCOMPARE(c.shownBars(QStringLiteral("PanelGraph")), bars("Card"));
    QCOMPARE(c.shownBars(QStringLiteral("PanelGraph01")), bars("Card", "0"));
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 0);
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow01")), 0);
    QCOMPARE(c.label(QStringLiteral("Title1"))->text(), QStringLiteral("Minimum Payment Method"));
    QCOMPARE(c.label(QStringLiteral("Title01"))->text(), QStringLiteral("Minimum Payment Method"));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QString());
    // This is the ink before any bar has been read. Qt::yellow has no blue part, so it differs
    // from LightYellow.
    QCOMPARE(c.ink(QStringLiteral("LabelValue")), QColor(Qt::yellow));
    QCOMPARE(c.ink(QStringLiteral("LabelTime")), QColor(Qt::yellow));
}

void TestChapter6::pagesForwardAndBack_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("notebook1");
    QTest::addColumn<int>("inner");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    // For these six pages the inner index is (page - 3) % 3: page 7 gives 1, the constant bars.
    QTest::newRow("3") << 3 << 2 << 0 << "Minimum Payment Method" << bars("Card");
    QTest::newRow("4") << 4 << 2 << 1 << "Constant Payment Method" << bars("Loan");
    QTest::newRow("5") << 5 << 2 << 2 << "Minimum Pmt VS Constant Pmt" << both();
    QTest::newRow("6") << 6 << 3 << 0 << "Minimum Payment Method" << bars("Card", "0");
    QTest::newRow("7") << 7 << 3 << 1 << "Constant Payment Method" << bars("Loan", "0");
    QTest::newRow("8") << 8 << 3 << 2 << "Minimum Pmt VS Constant Pmt" << both("0");
}

void TestChapter6::pagesForwardAndBack()
{
    QFETCH(int, page);
    QFETCH(int, notebook1);
    QFETCH(int, inner);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    const bool interest = page <= 5;
    const QString graph = interest ? QStringLiteral("PanelGraph") : QStringLiteral("PanelGraph01");
    const QString titleName = interest ? QStringLiteral("Title1") : QStringLiteral("Title01");
    const char *innerStack = interest ? "Notebook2" : "Notebook3";
    Chapter6 c;
    // A failing comparison leaves the lambda and not the test, so the second check still runs
    // after a failure in the first.
    const auto check = [&] {
        QCOMPARE(c.w->CurrentPage(), page);
        QCOMPARE(c.label(QStringLiteral("PageNumberPanel"))->text(), QString::number(page));
        QCOMPARE(c.stack("Notebook1")->currentIndex(), notebook1);
        QCOMPARE(c.stack(innerStack)->currentIndex(), inner);
        QCOMPARE(c.label(titleName)->text(), title);
        QCOMPARE(c.shownBars(graph), shown);
    };
    c.next(page - 1);
    check();
    // Walks on to page 8 and returns one page at a time. For page 6 that is two steps each way;
    // for page 8 both loops are empty and the same state is checked twice.
    c.next(8 - page);
    for (int p = 8; p > page; --p)
        c.back();
    check();
}

void TestChapter6::everyBarShowsItsFigure_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("arrowTop");
    const char *const interestMin[] = {"$3,936.39", "$2,487.89", "$1,444.01", "$1,192.51", "$836.20"};
    const char *const interestCon[] = {"$1,564.17", "$1,100.63", "$744.09", "$883.71", "$572.26"};
    const char *const timeMin[] = {"277 Months", "183 Months", "159 Months", "133 Months", "103 Months"};
    const char *const timeCon[] = {"98 Months", "61 Months", "69 Months", "101 Months", "71 Months"};
    // The interest heights equal the dollars divided by 20 and rounded: $3,936.39 gives 197. The
    // time heights equal two thirds of the months: 277 gives 185. A changed figure needs a new
    // height here as well.
    const int hIntMin[] = {197, 124, 72, 60, 42}, hIntCon[] = {78, 55, 37, 44, 29};
    const int hTimeMin[] = {185, 122, 106, 89, 69}, hTimeCon[] = {65, 41, 46, 67, 47};
    for (int k = 1; k <= 5; ++k) {
        // For card 3, i is 2, so the minimum bar starts at x 149, the constant bar at 159, and the
        // arrow stands at 53. The arrow depends on the card alone, so both of its bars share one
        // position.
        const int i = k - 1, left = 59 + 45 * i, top = 25 + 14 * i;
        QTest::addRow("Card%d", k) << QStringLiteral("Card%1").arg(k) << 3 << left << hIntMin[i] << Teal
                                   << interestMin[i] << top;
        QTest::addRow("Loan%d", k) << QStringLiteral("Loan%1").arg(k) << 4 << left + 10 << hIntCon[i] << LightYellow
                                   << interestCon[i] << top;
        QTest::addRow("Card0%d", k) << QStringLiteral("Card0%1").arg(k) << 6 << left << hTimeMin[i] << Aqua
                                    << timeMin[i] << top;
        QTest::addRow("Loan0%d", k) << QStringLiteral("Loan0%1").arg(k) << 7 << left + 10 << hTimeCon[i]
                                    << LightYellow << timeCon[i] << top;
    }
}

void TestChapter6::everyBarShowsItsFigure()
{
    QFETCH(QString, bar);
    QFETCH(int, page);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(QColor, colour);
    QFETCH(QString, figure);
    QFETCH(int, arrowTop);
    const bool interest = page <= 5;
    const QString readout = interest ? QStringLiteral("LabelValue") : QStringLiteral("LabelTime");
    const QString arrow = interest ? QStringLiteral("Arrow1") : QStringLiteral("Arrow01");
    Chapter6 c;
    c.next(page - 1);
    QWidget *b = c.widget(bar);
    // All bars end at y 222. Card1, 197 high, therefore starts at 25; a wrong height would move
    // the top and leave the foot in place.
    QCOMPARE(b->geometry(), QRect(left, 222 - height, 11, height));
    QCOMPARE(b->palette().color(QPalette::Window), colour);
    // Half the height keeps the pointer inside even the shortest bar, 29 pixels high, and x 5 is
    // the middle of its 11 columns.
    c.moveOverBar(bar, {5, height / 2});
    QCOMPARE(c.label(readout)->text(), figure);
    QCOMPARE(c.ink(readout), colour);
    QCOMPARE(c.arrowTop(arrow), arrowTop);
    // The text must fit the label's inner width, or part of the figure would be cut off.
    QVERIFY(c.label(readout)->fontMetrics().horizontalAdvance(figure) <= c.label(readout)->contentsRect().width());
    QCOMPARE(c.label(readout)->width(), interest ? 64 : 84);
}

void TestChapter6::cardOneThenTheBackground()
{
    Chapter6 c;
    c.next(2);
    c.moveOverBar(QStringLiteral("Card1"));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QStringLiteral("$3,936.39"));
    QCOMPARE(c.ink(QStringLiteral("LabelValue")), Teal);
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 25);
    // Card5 covers x 239 to 249 in its parent, so 250 lies one column beyond it. Leaving the bars
    // must both empty the readout and hide the arrow.
    QTest::mouseMove(c.graph(QStringLiteral("PanelGraph")), QPoint(250, 120));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QString());
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 0);
    // A page change leaves a readout as the mouse left it.
    c.moveOverBar(QStringLiteral("Card3"));
    c.next();
    // The figure still belongs to Card3, although page 4 shows the constant bars.
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QStringLiteral("$1,444.01"));
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 53);
}

void TestChapter6::minimumToConstantBarOfOneCard()
{
    Chapter6 c;
    c.next(4);
    // Page 5 shows both sets. At y 200 the pointer is low enough to meet either bar of card 2,
    // whose tops are at 98 and 167, so x alone decides which one is read.
    QWidget *card2 = c.widget(QStringLiteral("Card2"));
    // The minimum bar's right column and the constant bar's left one share
    // x = left + 10; one pixel further right lies only on the constant bar.
    QTest::mouseMove(card2->parentWidget(), QPoint(card2->x() + 8, 200));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QStringLiteral("$2,487.89"));
    QCOMPARE(c.ink(QStringLiteral("LabelValue")), Teal);
    // Card2 covers x 104 to 114 and Loan2 114 to 124; this point is at 115.
    QTest::mouseMove(card2->parentWidget(), QPoint(card2->x() + 11, 200));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QStringLiteral("$1,100.63"));
    QCOMPARE(c.ink(QStringLiteral("LabelValue")), LightYellow);
    // The arrow is at 25 + 14, the place for card 2, whichever of its bars is read.
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 39);
}

void TestChapter6::scaleAndNameLabelsClearTitleAndReadoutDoNot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clears");
    QTest::newRow("scale 300") << "300" << true;
    QTest::newRow("scale 0") << "0" << true;
    QTest::newRow("card name") << "Card 3" << true;
    QTest::newRow("title") << "Minimum Payment Method" << false;
    QTest::newRow("readout") << "183 Months" << false;
}

void TestChapter6::scaleAndNameLabelsClearTitleAndReadoutDoNot()
{
    QFETCH(QString, text);
    QFETCH(bool, clears);
    Chapter6 c;
    c.next(5);
    // This has to come before the search below: the readout gets the text "183 Months" from this
    // hover, and the last data row finds the label by that text.
    c.moveOverBar(QStringLiteral("Card02"));
    QCOMPARE(c.label(QStringLiteral("LabelTime"))->text(), QStringLiteral("183 Months"));
    HoverGraph *g = c.graph(QStringLiteral("PanelGraph01"));
    QLabel *target = nullptr;
    for (QLabel *l : g->findChildren<QLabel *>())
        if (l->text() == text)
            target = l;
    QVERIFY(target);
    QTest::mouseMove(g, target->geometry().center());
    QCOMPARE(c.label(QStringLiteral("LabelTime"))->text().isEmpty(), clears);
    // If the label does not clear the graph, the arrow must still stand at card 2's position, 39.
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow01")), clears ? 0 : 39);
}

void TestChapter6::backFromSixToFive()
{
    Chapter6 c;
    c.next(5);
    QCOMPARE(c.stack("Notebook1")->currentIndex(), 3);
    c.back();
    QCOMPARE(c.w->CurrentPage(), 5);
    // Going back over this border changes the outer stack from 3 to 2, and the inner one must show
    // its third page, not its first.
    QCOMPARE(c.stack("Notebook1")->currentIndex(), 2);
    QCOMPARE(c.stack("Notebook2")->currentIndex(), 2);
    QCOMPARE(c.label(QStringLiteral("Title1"))->text(), QStringLiteral("Minimum Pmt VS Constant Pmt"));
    QCOMPARE(c.shownBars(QStringLiteral("PanelGraph")), both());
}

void TestChapter6::titlesStayCentred()
{
    Chapter6 c;
    QLabel *t1 = c.label(QStringLiteral("Title1"));
    QLabel *t01 = c.label(QStringLiteral("Title01"));
    // Taken on page 1 with the title "Minimum Payment Method", as the measure for the longer title
    // on page 5.
    const int minimumWidth = t1->width();
    for (int page = 1; page <= 8; ++page) {
        for (QLabel *t : {t1, t01}) {
            // The title is centred on x 140. Halving is an integer division, so a width of 161
            // would give x 60.
            QCOMPARE(t->x(), 140 - t->width() / 2);
            // Both titles are checked on every page, including the one whose graph is out of view.
            QCOMPARE(t->y(), 6);
            QVERIFY(t->fontMetrics().horizontalAdvance(t->text()) <= t->contentsRect().width());
        }
        if (page == 5)
            QVERIFY(t1->width() > minimumWidth);
        c.next();
    }
}

void TestChapter6::figuresAddUpToTheTotalsInTheText()
{
    Chapter6 c;
    c.next(4);
    const auto sum = [&](const char *prefix) {
        SixByteReal total;
        for (int k = 1; k <= 5; ++k) {
            c.moveOverBar(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k), {5, 20});
            total = StoreReal(total + MoneyToReal(c.label(QStringLiteral("LabelValue"))->text().mid(1).toStdString()));
        }
        return QString::fromStdString(RealToMoney(total));
    };
    QCOMPARE(sum("Card"), QStringLiteral("9,897.00"));
    QCOMPARE(sum("Loan"), QStringLiteral("4,864.86"));
    // The explanations as the pages show them.
    const auto shown = [&](const char *stack, int k) {
        QString all;
        for (QLabel *l : c.stack(stack)->widget(k)->findChildren<QLabel *>())
            all += l->text();
        return all;
    };
    QVERIFY(shown("Notebook2", 0).contains(QStringLiteral("$9,897.00")));
    QVERIFY(shown("Notebook2", 1).contains(QStringLiteral("$4,864.86")));
    QVERIFY(shown("Notebook2", 2).contains(QStringLiteral("$5,032.14")));
    const QString time = shown("Notebook3", 0) + shown("Notebook3", 1);
    for (const char *months : {"277 months", "103 months", "101 months", "61 months"})
        QVERIFY2(time.contains(QLatin1String(months)), months);
}

void TestChapter6::keyboardReadsTheBars()
{
    Chapter6 c;
    // The accessible name carries the card, the method and the figure, so a bar can be understood
    // without its colour or the readout. It is there on page 1, before the graph is in view.
    QCOMPARE(c.widget(QStringLiteral("Card1"))->accessibleName(), QStringLiteral("Card 1, minimum payments: $3,936.39"));
    QCOMPARE(c.widget(QStringLiteral("Loan04"))->accessibleName(), QStringLiteral("Card 4, constant payments: 101 Months"));
    c.next(4);
    // Focus alone must fill the readout, with no mouse move before it.
    c.widget(QStringLiteral("Card1"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QStringLiteral("$3,936.39"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Loan1"));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QStringLiteral("$1,564.17"));
    QCOMPARE(c.ink(QStringLiteral("LabelValue")), LightYellow);
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 25);
    // The Right key goes from Loan1 to a bar of card 2, as the arrow's move from 25 to 39 shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 39);
    // A single Tab leaves the graph even though more bars follow, and losing the focus clears the
    // readout just as leaving with the mouse does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!c.graph(QStringLiteral("PanelGraph"))->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(c.label(QStringLiteral("LabelValue"))->text(), QString());
    QCOMPARE(c.arrowTop(QStringLiteral("Arrow1")), 0);
}

void TestChapter6::cardTables()
{
    Chapter6 c;
    // The cells are joined row by row, with the heading row first, so a swapped or missing cell
    // changes the string.
    const QString expected = QStringLiteral("Name|APR|Balance|Payment|Card 1|19.8%|$1,543.68|$32.00|Card 2|17.9%|$2,100.00|"
                                            "$53.00|Card 3|12.9%|$1,784.32|$37.00|Card 4|19.8%|$832.91|$17.00|Card 5|"
                                            "21.0%|$765.72|$19.00");
    int tables = 0;
    // The counter is an index into the stack and not a page number of the chapter; the pages are
    // inspected without being turned to.
    for (int page = 1; page <= 3; ++page) {
        for (QWidget *table : c.stack("Notebook1")->widget(page)->findChildren<QWidget *>()) {
            // Tables are recognised by the class name in their meta-object, so the test does not
            // need the type's declaration.
            if (QString::fromLatin1(table->metaObject()->className()) != QLatin1String("CellTable"))
                continue;
            QStringList texts;
            for (QLabel *l : table->findChildren<QLabel *>()) {
                // Blanks around a text are ignored for the comparison, but the width check below
                // uses the text with them.
                texts << l->text().trimmed();
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                         qPrintable(l->text()));
            }
            QCOMPARE(texts.join(QLatin1Char('|')), expected);
            ++tables;
        }
    }
    // Without this count, the loop would also pass if no table were found.
    QCOMPARE(tables, 3);
    // Every fixed text on the graph pages fits its label.
    for (QLabel *l : c.stack("Notebook1")->findChildren<QLabel *>())
        if (l->textFormat() == Qt::PlainText && !l->wordWrap() && !l->text().isEmpty())
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
}

QTEST_MAIN(TestChapter6)
#include "tst_chapter6.moc"
