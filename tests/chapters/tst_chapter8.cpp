#include "support/FakePlatform.h"
#include "support/AccessibleSpy.h"
#include "support/FrameControls.h"
#include "support/ShownChapter.h"
#include "chapters/TChapter_008.h"
#include "payoff/GraphFigures.h"
#include "widgets/HoverGraph.h"

#include <QLabel>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QAccessible>
#include <QTextDocumentFragment>
#include <QtTest>
#include <memory>

namespace {

// Grounds of the readout: dark blue after a bar marked as snowball in
// everyBarShowsItsPayments_data(), teal after one of the others.
const QColor DarkBlue(0, 0, 64);
const QColor Teal(0, 128, 128);

struct Chapter8 : ShownChapter<TChapter_008> {
    // The point is in the target's own coordinates, and {-1, -1} stands for its centre. QTest
    // itself reads a null point as the centre, so {0, 0} does not reach the corner.
    void moveOver(QWidget *target, QPoint at = {-1, -1})
    {
        QVERIFY(target);
        QTest::mouseMove(target, at == QPoint(-1, -1) ? target->rect().center() : at);
    }
    void moveOver(const QString &name, QPoint at = {-1, -1}) { moveOver(widget(name), at); }
    // A bar is found inside its graph and moved onto through the graph, as the pointer would.
    void moveOverBar(const QString &bar, QPoint inBar = {3, 3})
    {
        // The offset is counted from the top left of the bar and converted to the graph's
        // coordinates: Panel30 begins at x 220, y 84, so {5, 5} moves to 225, 89 of the graph.
        QWidget *b = widget(bar);
        QVERIFY(b);
        QTest::mouseMove(b->parentWidget(), b->geometry().topLeft() + inBar);
    }
    void turnTo(int page) { w->ShowPage(page); }

    // The highlighted stages, as "1" .. "5": both shadows shown.
    QString highlighted() const
    {
        // Uses isHidden(), which tells whether a widget itself was hidden, so stages can be read
        // while another page is in front. Two lit stages give "12" and none gives an empty string.
        // A stage with one shadow gives a "half of" text that matches no expected value.
        QString shown;
        for (int k = 1; k <= 5; ++k) {
            const bool s1 = !widget(QStringLiteral("Pie%1Shadow1").arg(k))->isHidden();
            const bool s2 = !widget(QStringLiteral("Pie%1Shadow2").arg(k))->isHidden();
            if (s1 != s2)
                return QStringLiteral("half of %1").arg(k);
            if (s1)
                shown += QString::number(k);
        }
        return shown;
    }
    // Page 0 is the introduction and pages 1 to 5 explain the stage of that number.
    int explanation() const { return stack("Notebook3")->currentIndex(); }

    QStringList readout(int g) const
    {
        QStringList texts;
        for (const char *kind : {"Num", "Title", "Pmt"})
            for (int line : {2 * g - 1, 2 * g})
                texts << label(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(line, 2, 10, QLatin1Char('0')))->text();
        return texts;
    }
    bool readoutShown(int g) const
    {
        // True when the six labels are all shown. A mixture gives false as well, and the warning
        // tells it apart from a readout that is fully hidden.
        bool all = true, any = false;
        for (const char *kind : {"Num", "Title", "Pmt"})
            for (int line : {2 * g - 1, 2 * g}) {
                const bool shown = !label(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(line, 2, 10, QLatin1Char('0')))->isHidden();
                all = all && shown;
                any = any || shown;
            }
        if (any && !all)
            qWarning("readout %d partly shown", g);
        return all;
    }
    QColor readoutGround(int g) const
    {
        return label(QStringLiteral("Num%1").arg(2 * g - 1, 2, 10, QLatin1Char('0')))->palette().color(QPalette::Window);
    }
    // 0 when the arrow is hidden, else the row it marks.
    int arrowRow() const
    {
        // Works the row out from the arrow's height: rows are 14 pixels apart and the first starts
        // at 25, so y 25 to 38 is row 1 and y 67 is (67 - 25) / 14 + 1 = 4.
        QWidget *arrow = widget(QStringLiteral("Arrow1"));
        if (arrow->isHidden())
            return 0;
        return (arrow->y() - 25) / 14 + 1;
    }
};

} // namespace

// Every test and every data row starts from a new window, because lit stages, readouts and the
// arrow outlast a turn of the page and would carry over.
class TestChapter8 : public QObject {
    Q_OBJECT
private slots:
    void pagesMapOntoTheNotebooks_data();
    void pagesMapOntoTheNotebooks();
    void laterStageBeforeStageOneShowsNothing();
    void stageOneThenAcrossThePageToALaterStage_data();
    void stageOneThenAcrossThePageToALaterStage();
    void aResetZoneEndsTheSequence_data();
    void aResetZoneEndsTheSequence();
    void pagingBackToThePiesShowsTheIntroduction();
    void everyBarShowsItsPayments_data();
    void everyBarShowsItsPayments();
    void panel30ThenPanel28();
    void movingInsideOneBarSetsTheReadoutsOnce();
    void oneMoveFromOneTealBarIntoTheNextShowsTheSecond();
    void backgroundThenBarAgain();
    void labelsInTheGraphLeaveTheReadouts();
    void activationClearsEverything();
    void keyboardReadsTheGraphsAndPies();
    void tablesAndSummaries();
    void cardTablesReadAsTables_data();
    void cardTablesReadAsTables();
    void pieExplanationsNameTheCardsAndTheirPayments();
};

// Pages 7 to 9 share page01 of Notebook1 and differ in the page of Notebook2 and in the summary
// panel in front. For pages 1 to 6 Notebook2 rests on 0 and no summary is checked.
void TestChapter8::pagesMapOntoTheNotebooks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("notebook1Page");
    QTest::addColumn<int>("notebook2");
    QTest::addColumn<QString>("summaryInFront");
    QTest::newRow("1") << 1 << "Overview" << 0 << "";
    QTest::newRow("2") << 2 << "MaximizingYourMoney" << 0 << "";
    QTest::newRow("3") << 3 << "PieCharts" << 0 << "";
    QTest::newRow("4") << 4 << "WhatIsPledgeMoney" << 0 << "";
    QTest::newRow("5") << 5 << "DeterminingPledgeMoney" << 0 << "";
    QTest::newRow("6") << 6 << "CombiningTheTwo" << 0 << "";
    QTest::newRow("7") << 7 << "page01" << 0 << "Pledge25Panel";
    QTest::newRow("8") << 8 << "page01" << 1 << "Pledge50Panel";
    QTest::newRow("9") << 9 << "page01" << 2 << "Pledge100Panel";
}

void TestChapter8::pagesMapOntoTheNotebooks()
{
    QFETCH(int, page);
    QFETCH(QString, notebook1Page);
    QFETCH(int, notebook2);
    QFETCH(QString, summaryInFront);
    Chapter8 c;
    QCOMPARE(c.label(QStringLiteral("TotalPages"))->text(), QStringLiteral("9"));
    // Forward from page 1, and back from page 9.
    for (int p = 2; p <= page; ++p)
        child(*c.w, "BtnNext")->click();
    // Reached by page - 1 presses of Next, none for page 1. The same checks are made again after
    // coming back from page 9, so a page must not depend on the direction it is entered from.
    QCOMPARE(c.w->CurrentPage(), page);
    QCOMPARE(c.stack("Notebook1")->currentWidget()->objectName(), notebook1Page);
    QCOMPARE(c.stack("Notebook2")->currentIndex(), notebook2);
    QCOMPARE(c.label(QStringLiteral("PageNumberPanel"))->text(), QString::number(page));
    c.w->ShowPage(9);
    for (int p = 9; p > page; --p)
        child(*c.w, "BtnBack")->click();
    QCOMPARE(c.stack("Notebook1")->currentWidget()->objectName(), notebook1Page);
    QCOMPARE(c.stack("Notebook2")->currentIndex(), notebook2);
    if (!summaryInFront.isEmpty()) {
        // The panel in front is the last of the three among its siblings.
        QWidget *front = c.widget(summaryInFront);
        // The children of a widget are listed in stacking order, and raising one moves it to the
        // end, so the index tells which panel covers the others.
        const QObjectList siblings = front->parentWidget()->children();
        for (const char *name : {"Pledge25Panel", "Pledge50Panel", "Pledge100Panel"})
            if (name != summaryInFront)
                QVERIFY(siblings.indexOf(c.widget(QLatin1String(name))) < siblings.indexOf(front));
        // Only the panel in front reports itself as showing.
        for (const char *name : {"Pledge25Panel", "Pledge50Panel", "Pledge100Panel"})
            QCOMPARE(QAccessible::queryAccessibleInterface(c.widget(QLatin1String(name)))->state().invisible,
                     name != summaryInFront);
    }
}

// Hovering over a later stage must neither light it nor count as a start, which is why four of
// them are tried one after the other in the same window.
void TestChapter8::laterStageBeforeStageOneShowsNothing()
{
    Chapter8 c;
    c.turnTo(3);
    for (int k : {3, 2, 5, 4}) {
        c.moveOver(QStringLiteral("PieImage%1").arg(k));
        QCOMPARE(c.highlighted(), QString());
        QCOMPARE(c.explanation(), 0);
    }
}

// The x column is where the pointer leaves stage 1, in page coordinates. Stage 2 is entered in
// that same column; for the others the pointer turns sideways in the strip.
void TestChapter8::stageOneThenAcrossThePageToALaterStage_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("stage");
    // Straight down to stage 2 in three columns, and over the open strip
    // above the row of stages to the others.
    QTest::newRow("stage 2, left") << 50 << 2;
    QTest::newRow("stage 2, middle") << 95 << 2;
    QTest::newRow("stage 2, right") << 140 << 2;
    QTest::newRow("stage 3") << 95 << 3;
    QTest::newRow("stage 4") << 95 << 4;
    QTest::newRow("stage 5") << 95 << 5;
}

// Stage 1 must stay lit on the whole way to the next image. A single jump would miss a widget in
// between that clears it, so the pointer visits each pixel of the path and the state is checked at
// each.
void TestChapter8::stageOneThenAcrossThePageToALaterStage()
{
    QFETCH(int, x);
    QFETCH(int, stage);
    Chapter8 c;
    c.turnTo(3);
    c.moveOver(QStringLiteral("PieImage1"));
    QCOMPARE(c.highlighted(), QStringLiteral("1"));
    QCOMPARE(c.explanation(), 1);

    QWidget *page = c.widget(QStringLiteral("PieCharts"));
    // The moves are sent to the page, so the images are mapped into its coordinates, whatever
    // parents lie between.
    const auto imageOnPage = [&](int k) {
        QWidget *image = c.widget(QStringLiteral("PieImage%1").arg(k));
        return QRect(image->mapTo(page, QPoint(0, 0)), image->size());
    };
    const QRect from = imageOnPage(1);
    const QRect to = imageOnPage(stage);
    // PiePaintBox2 ends the sequence when the pointer crosses it, so the sideways leg runs halfway
    // between its lower edge and the top of Pie2Panel.
    const int strip = (c.widget(QStringLiteral("PiePaintBox2"))->geometry().bottom()
                       + c.widget(QStringLiteral("Pie2Panel"))->y()) / 2;
    // One pixel at a time, as a slow hand moves: down below stage 1, along
    // the strip, down into the later stage.
    QList<QPoint> path;
    // bottom() is the last row inside the rectangle, so + 1 is the first pixel below stage 1.
    for (int y = from.bottom() + 1; y <= strip; ++y)
        path << QPoint(x, y);
    // For the later stages the pointer goes to the middle of the image. The loop adds the point
    // after the step, so going from 95 to 97 gives 96 and 97 and does not repeat the corner; when
    // x is already right it adds nothing.
    const int toX = stage == 2 ? x : to.center().x();
    for (int step = toX > x ? 1 : -1, px = x; px != toX; px += step)
        path << QPoint(px + step, strip);
    // Runs up to and including top(), the first row of the target, so the last point of the path
    // is the one that arrives.
    for (int y = strip + 1; y <= to.top(); ++y)
        path << QPoint(toX, y);
    for (const QPoint &p : path) {
        QTest::mouseMove(page, p);
        const bool arrived = to.contains(p);
        const QString where = QStringLiteral("at %1, %2").arg(p.x()).arg(p.y());
        // The position goes into the message, as a failure somewhere along the path would
        // otherwise not tell the pixel.
        QVERIFY2(c.highlighted() == QString::number(arrived ? stage : 1), qPrintable(where));
        QVERIFY2(c.explanation() == (arrived ? stage : 1), qPrintable(where));
    }
    QCOMPARE(c.highlighted(), QString::number(stage));

    // Any order from there on, one stage at a time.
    for (int k : {5, 3, 1, 4, 2}) {
        c.moveOver(QStringLiteral("PieImage%1").arg(k));
        QCOMPARE(c.highlighted(), QString::number(k));
        QCOMPARE(c.explanation(), k);
    }
    QCOMPARE(c.stack("Notebook3")->widget(2)->findChildren<QLabel *>().first()->text(),
             QStringLiteral(" Look what happens when the 1st credit card gets paid off. "));
}

// Takes in panels, the explanations and buttons. The zone is also the row's name, and QTest stores
// the char pointer as the QString the column asks for.
void TestChapter8::aResetZoneEndsTheSequence_data()
{
    QTest::addColumn<QString>("zone");
    for (const char *zone : {"PiePaintBox1", "PiePaintBox2", "PaintBox1", "PaintBox2", "Notebook3", "BtnNext",
                             "BtnQuit", "BtnContents", "BtnPrevChapt"})
        QTest::newRow(zone) << zone;
}

// After a reset the page must behave as it did before stage 1: stage 3 alone shows nothing, and
// stage 1 followed by stage 3 lights stage 3 again.
void TestChapter8::aResetZoneEndsTheSequence()
{
    QFETCH(QString, zone);
    Chapter8 c;
    c.turnTo(2);
    c.turnTo(3);
    c.moveOver(QStringLiteral("PieImage1"));
    c.moveOver(QStringLiteral("PieImage4"));
    QCOMPARE(c.highlighted(), QStringLiteral("4"));
    QWidget *target = c.widget(zone);
    // A reset zone works wherever the pointer crosses it, text included.
    QPoint at = qobject_cast<QPushButton *>(target) ? target->rect().center() : QPoint(8, 8);
    // Buttons are entered at their centre and other zones near their corner; Notebook3 gets a
    // point of its own further in.
    if (zone == QLatin1String("Notebook3"))
        at = QPoint(30, 60);
    c.moveOver(target, at);
    QCOMPARE(c.highlighted(), QString());
    QCOMPARE(c.explanation(), 0);
    c.moveOver(QStringLiteral("PieImage3"));
    QCOMPARE(c.highlighted(), QString());
    QCOMPARE(c.explanation(), 0);
    c.moveOver(QStringLiteral("PieImage1"));
    c.moveOver(QStringLiteral("PieImage3"));
    QCOMPARE(c.highlighted(), QStringLiteral("3"));
    QCOMPARE(c.explanation(), 3);
}

// Turning pages without the pointer resets the explanation but not the sequence. Stage 2 is still
// lit on return, and stage 5 lights at once without another visit to stage 1. The click on BtnBack
// is made by call, so it moves no pointer over that button, which could be a reset zone.
void TestChapter8::pagingBackToThePiesShowsTheIntroduction()
{
    Chapter8 c;
    c.turnTo(3);
    c.moveOver(QStringLiteral("PieImage1"));
    c.moveOver(QStringLiteral("PieImage2"));
    // Enter turns the page without the pointer crossing a button.
    QTest::keyClick(c.w.get(), Qt::Key_Return);
    QCOMPARE(c.w->CurrentPage(), 4);
    child(*c.w, "BtnBack")->click();
    QCOMPARE(c.w->CurrentPage(), 3);
    QCOMPARE(c.explanation(), 0);
    QCOMPARE(c.highlighted(), QStringLiteral("2"));
    c.moveOver(QStringLiteral("PieImage5"));
    QCOMPARE(c.highlighted(), QStringLiteral("5"));
    QCOMPARE(c.explanation(), 5);
}

// The bars of a row meet: Panel28 begins at 64 and is 156 wide, so Panel30 starts at 220. Its 164
// pixels end at 384, where Panel32 begins one row down. The amounts roll on in the same way: $44
// on Panel26, plus the $32 of Panel28, makes the $76 of Panel30. Change one figure and its
// neighbours have to follow.
void TestChapter8::everyBarShowsItsPayments_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("snowball");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QStringList>("texts"); // count 1, count 2, caption 1, caption 2, amount 1, amount 2
    // Lower edge of rows 1 to 5. Bars of both heights stand on it, so the top is the bottom less
    // the height: a dark blue bar in row 2 starts at 95 - 11 = 84, a teal one at 95 - 7 = 88.
    const int bottoms[] = {80, 95, 112, 129, 146};
    const struct {
        int graph;
        const char *bar;
        bool snowball;
        int row, x, width;
        const char *n1, *a1, *n2, *a2;
    } bars[] = {
        {1, "Panel26", true, 1, 64, 156, "20", "$44", "1", "$41"},   {1, "Panel28", false, 2, 64, 156, "20", "$32", "1", "$35"},
        {1, "Panel30", true, 2, 220, 164, "21", "$76", "1", "$56"},  {1, "Panel29", false, 3, 64, 320, "42", "$17", "1", "$37"},
        {1, "Panel32", true, 3, 384, 60, "7", "$93", "1", "$1"},     {1, "Panel31", false, 4, 64, 380, "50", "$53", "1", "$145"},
        {1, "Panel34", true, 4, 444, 22, "2", "$146", "1", "$88"},   {1, "Panel33", false, 5, 64, 402, "53", "$37", "1", "$95"},
        {1, "Panel35", true, 5, 466, 23, "2", "$183", "1", "$73"},   {2, "Panel56", true, 1, 64, 97, "12", "$69", "1", "$31"},
        {2, "Panel57", false, 2, 64, 97, "12", "$32", "1", "$70"},   {2, "Panel59", true, 2, 161, 127, "16", "$101", "1", "$2"},
        {2, "Panel58", false, 3, 64, 224, "29", "$17", "1", "$116"}, {2, "Panel61", true, 3, 288, 44, "5", "$118", "1", "$52"},
        {2, "Panel60", false, 4, 64, 268, "35", "$53", "1", "$119"}, {2, "Panel63", true, 4, 332, 52, "6", "$171", "1", "$40"},
        {2, "Panel62", false, 5, 64, 320, "42", "$37", "1", "$168"}, {2, "Panel64", true, 5, 384, 30, "3", "$208", "1", "$79"},
        {3, "Panel85", true, 1, 64, 52, "6", "$119", "1", "$106"},   {3, "Panel86", false, 2, 64, 52, "6", "$32", "1", "$45"},
        {3, "Panel88", true, 2, 116, 82, "10", "$151", "1", "$121"}, {3, "Panel87", false, 3, 64, 134, "17", "$17", "1", "$47"},
        {3, "Panel90", true, 3, 198, 38, "4", "$168", "1", "$97"},   {3, "Panel89", false, 4, 64, 172, "22", "$53", "1", "$124"},
        {3, "Panel92", true, 4, 236, 52, "6", "$221", "1", "$200"},  {3, "Panel91", false, 5, 64, 224, "29", "$37", "1", "$58"},
        {3, "Panel93", true, 5, 288, 37, "4", "$258", "1", "$139"},
    };
    for (const auto &b : bars) {
        const int height = b.snowball ? 11 : 7;
        // The texts are put in the order of readout(), not in that of the table above. The caption
        // for the single payment has two spaces in it.
        QTest::newRow(b.bar) << b.graph << b.bar << b.snowball << b.row
                             << QRect(b.x, bottoms[b.row - 1] - height, b.width, height)
                             << QStringList{b.n1, b.n2, "Payments of", "Payment  of", b.a1, b.a2};
    }
}

// Graph 1 is on page 7, hence 6 + graph. The place is compared first, since a bar elsewhere would
// make the hover below meaningless, and the readout has to be hidden until the pointer arrives.
void TestChapter8::everyBarShowsItsPayments()
{
    QFETCH(int, graph);
    QFETCH(QString, bar);
    QFETCH(bool, snowball);
    QFETCH(int, row);
    QFETCH(QRect, rect);
    QFETCH(QStringList, texts);
    Chapter8 c;
    c.turnTo(6 + graph);
    QCOMPARE(c.widget(bar)->geometry(), rect);
    QVERIFY(!c.readoutShown(graph));
    c.moveOverBar(bar, {rect.width() / 2, rect.height() / 2});
    QVERIFY(c.readoutShown(graph));
    QCOMPARE(c.readout(graph), texts);
    QCOMPARE(c.readoutGround(graph), snowball ? DarkBlue : Teal);
    QCOMPARE(c.arrowRow(), row);
}

void TestChapter8::panel30ThenPanel28()
{
    Chapter8 c;
    c.turnTo(7);
    c.moveOverBar(QStringLiteral("Panel30"), {5, 5});
    QCOMPARE(c.readout(1), (QStringList{"21", "1", "Payments of", "Payment  of", "$76", "$56"}));
    QCOMPARE(c.readoutGround(1), DarkBlue);
    QCOMPARE(c.arrowRow(), 2);
    // Left across the seam straight onto the teal bar of the same row.
    QWidget *p30 = c.widget(QStringLiteral("Panel30"));
    // Two pixels left of Panel30 is x 218, the end of Panel28, which covers 64 to 219. The height
    // is taken from the lower edge because the teal bar is four pixels lower at the top: y 92 lies
    // in both bars, whereas y 85 would be background.
    QTest::mouseMove(p30->parentWidget(), QPoint(p30->x() - 2, p30->geometry().bottom() - 2));
    QCOMPARE(c.readout(1), (QStringList{"20", "1", "Payments of", "Payment  of", "$32", "$35"}));
    QCOMPARE(c.readoutGround(1), Teal);
    QCOMPARE(c.arrowRow(), 2);
}

// The pointer makes 22 moves, from x 2 to x 191, inside a bar 224 wide. The signal may come for
// the first of them alone, so a move within the bar already shown must not set the readout again.
void TestChapter8::movingInsideOneBarSetsTheReadoutsOnce()
{
    Chapter8 c;
    c.turnTo(8);
    QSignalSpy set(c.graph("Panel36"), &HoverGraph::readoutShown);
    for (int x = 2; x < 200; x += 9)
        c.moveOverBar(QStringLiteral("Panel58"), {x, 3});
    QCOMPARE(set.count(), 1);
    QCOMPARE(c.readout(2).first(), QStringLiteral("29"));
}

// The pointer may jump from bar to bar with no move over the background in between, so the second
// bar has to replace the first without relying on a clearing step.
void TestChapter8::oneMoveFromOneTealBarIntoTheNextShowsTheSecond()
{
    Chapter8 c;
    c.turnTo(7);
    c.moveOverBar(QStringLiteral("Panel28"), {20, 3});
    QCOMPARE(c.arrowRow(), 2);
    // One move from Card 1's teal bar into Card 4's, rows 17 pixels apart.
    c.moveOverBar(QStringLiteral("Panel29"), {20, 3});
    QCOMPARE(c.readout(1), (QStringList{"42", "1", "Payments of", "Payment  of", "$17", "$37"}));
    QCOMPARE(c.arrowRow(), 3);
    // And between two dark blue bars, the first card's included.
    c.moveOverBar(QStringLiteral("Panel30"), {5, 5});
    c.moveOverBar(QStringLiteral("Panel26"), {150, 5});
    QCOMPARE(c.readout(1).first(), QStringLiteral("20"));
    QCOMPARE(c.readout(1).last(), QStringLiteral("$41"));
    QCOMPARE(c.arrowRow(), 1);
}

void TestChapter8::backgroundThenBarAgain()
{
    Chapter8 c;
    c.turnTo(9);
    c.moveOverBar(QStringLiteral("Panel92"));
    QVERIFY(c.readoutShown(3));
    QCOMPARE(c.arrowRow(), 4);
    // The bars of the three graphs end at x 489 or before, so x 500 is background at any height.
    QTest::mouseMove(c.graph("Panel65"), QPoint(500, 100));
    QVERIFY(!c.readoutShown(3));
    QCOMPARE(c.arrowRow(), 0);
    c.moveOverBar(QStringLiteral("Panel92"));
    QVERIFY(c.readoutShown(3));
    QCOMPARE(c.arrowRow(), 4);
    // The arrow is shared: another graph's background hides it, and this
    // graph's bar brings it back although its readout still shows.
    c.turnTo(8);
    QTest::mouseMove(c.graph("Panel36"), QPoint(500, 100));
    QCOMPARE(c.arrowRow(), 0);
    c.turnTo(9);
    QVERIFY(c.readoutShown(3));
    // This bar was also the last one shown in its graph. Skipping the work for an unchanged bar,
    // as movingInsideOneBarSetsTheReadoutsOnce() asks, must therefore not skip the arrow when it
    // has been hidden meanwhile.
    c.moveOverBar(QStringLiteral("Panel92"));
    QCOMPARE(c.arrowRow(), 4);
}

// Captions and the readout labels lie on top of the graph, and a move over one of them is not a
// move over the background: the readout of Panel31 and its arrow on row 4 have to stay.
void TestChapter8::labelsInTheGraphLeaveTheReadouts()
{
    Chapter8 c;
    c.turnTo(7);
    c.moveOverBar(QStringLiteral("Panel31"));
    HoverGraph *g = c.graph("Panel1");
    for (const QString &caption : {QStringLiteral("Months"), QStringLiteral("= Pmt Only"), QStringLiteral("Card 2")}) {
        // These captions are looked up by their text. If several labels had the same one, the last
        // found would be used.
        QLabel *l = nullptr;
        for (QLabel *candidate : g->findChildren<QLabel *>())
            if (candidate->text() == caption)
                l = candidate;
        QVERIFY2(l, qPrintable(caption));
        QTest::mouseMove(g, l->geometry().center());
        QVERIFY(c.readoutShown(1));
        QCOMPARE(c.arrowRow(), 4);
    }
    QTest::mouseMove(g, c.label(QStringLiteral("Pmt02"))->geometry().center());
    QVERIFY(c.readoutShown(1));
}

// Fills whatever can be left over, a lit stage, three readouts and the arrow, and then hides and
// shows the window. Showing it again has to return to page 1 with everything cleared, including
// the hidden fact that stage 1 was visited.
void TestChapter8::activationClearsEverything()
{
    Chapter8 c;
    c.turnTo(3);
    c.moveOver(QStringLiteral("PieImage1"));
    for (int g = 1; g <= 3; ++g) {
        c.turnTo(6 + g);
        // The three graphs lie in one place: a move to the same point as the
        // last one would be no move at all.
        c.moveOverBar(g == 1 ? QStringLiteral("Panel26") : g == 2 ? QStringLiteral("Panel56") : QStringLiteral("Panel85"),
                      {2 + g, 3});
        QVERIFY(c.readoutShown(g));
    }
    c.w->hide();
    c.w->show();
    QCOMPARE(c.w->CurrentPage(), 1);
    QCOMPARE(c.highlighted(), QString());
    QCOMPARE(c.explanation(), 0);
    QCOMPARE(c.arrowRow(), 0);
    for (int g = 1; g <= 3; ++g)
        QVERIFY(!c.readoutShown(g));
    // The sequence starts afresh: a later stage alone shows nothing.
    c.turnTo(3);
    c.moveOver(QStringLiteral("PieImage2"));
    QCOMPARE(c.highlighted(), QString());
}

// Focus does what the pointer does: it lights a stage or fills the readout, and Tab out of the
// graph or the pies clears it again. The keys go to the widget that has the focus at that moment,
// since Right moves it on.
void TestChapter8::keyboardReadsTheGraphsAndPies()
{
    Chapter8 c;
    c.turnTo(8);
    // Built from the same figures as the readout: Panel58 has 29 payments of $17 and one of $116
    // in everyBarShowsItsPayments_data().
    QCOMPARE(c.widget(QStringLiteral("Panel58"))->accessibleName(),
             QStringLiteral("Card 4 in the $50 graph: 29 payments of $17, then 1 payment of $116"));
    QCOMPARE(c.widget(QStringLiteral("Panel85"))->accessibleName(),
             QStringLiteral("Card 5 in the $100 graph: 6 payments of $119, then 1 payment of $106"));
    c.widget(QStringLiteral("Panel56"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.readout(2).first(), QStringLiteral("12"));
    QCOMPARE(c.arrowRow(), 1);
    // Right goes row by row, the teal bar before the dark blue one. From Panel56 the three presses
    // pass Panel57 and Panel59 in row 2 and end on Panel58 in row 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Panel58"));
    QCOMPARE(c.readout(2).last(), QStringLiteral("$116"));
    QCOMPARE(c.arrowRow(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!c.readoutShown(2));
    QCOMPARE(c.arrowRow(), 0);

    c.turnTo(7);
    c.turnTo(6);
    c.turnTo(5);
    c.turnTo(4);
    c.turnTo(3);
    c.widget(QStringLiteral("PieImage1"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.highlighted(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(c.highlighted(), QStringLiteral("2"));
    QCOMPARE(c.explanation(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(c.highlighted(), QString());
    QCOMPARE(c.explanation(), 0);
}

void TestChapter8::tablesAndSummaries()
{
    Chapter8 c;
    // Joins the label texts in the order findChildren() gives them, so the comparisons also fix
    // the order in which the labels were added.
    const auto texts = [](QWidget *panel) {
        QStringList t;
        for (QLabel *l : panel->findChildren<QLabel *>())
            t << l->text();
        return t.join(QLatin1Char('|'));
    };
    QCOMPARE(texts(c.widget(QStringLiteral("Panel97"))),
             QStringLiteral("Name|APR|Balance|Payment|Card 1|19.8|$1,543.68|$32.00|Card 2|17.9|$2,100.00|$53.00|"
                            "Card 3|12.9|$1,784.32|$37.00|Card 4|19.8|$832.91|$17.00|Card 5|21.0|$765.72|$19.00"));
    // The same five cards as in Panel97, now from the highest rate to the lowest, with a percent
    // sign and with balances rounded to whole dollars: $1,543.68 becomes $1,544.00.
    QCOMPARE(texts(c.widget(QStringLiteral("SortedTable"))),
             QStringLiteral("Name|APR|Balance|Payment|Card 5|21.0%|$766.00|$19.00|Card 1|19.8%|$1,544.00|$32.00|"
                            "Card 4|19.8%|$833.00|$17.00|Card 2|17.9%|$2,100.00|$53.00|Card 3|12.9%|$1,784.00|$37.00"));
    QCOMPARE(texts(c.widget(QStringLiteral("Pledge50Panel"))),
             QStringLiteral("Payment Snowballing With|$50 Pledge Money|Total Interest Paid  $2,620"));
    // Wrapped and rich text labels are left out, because the width of their raw text on one line
    // says nothing about whether they fit.
    for (QLabel *l : c.stack("Notebook1")->findChildren<QLabel *>())
        if (l->textFormat() == Qt::PlainText && !l->wordWrap() && !l->text().isEmpty())
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
}

void TestChapter8::cardTablesReadAsTables_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("firstRow"); // under the headings
    QTest::newRow("the five cards, page 6") << "Panel97" << 6 << QStringList{"Card 1", "19.8", "$1,543.68", "$32.00"};
    QTest::newRow("sorted by rate, pages 7 to 9") << "SortedTable" << 7 << QStringList{"Card 5", "21.0%", "$766.00", "$19.00"};
}

// The card tables are drawn as plain labels; a screen reader still meets a
// table of six rows and four columns, each figure under its heading.
void TestChapter8::cardTablesReadAsTables()
{
    QFETCH(QString, panel);
    QFETCH(int, page);
    QFETCH(QStringList, firstRow);
    AccessibleSpy spy; // before the window: Qt keeps the first interface of a label
    Chapter8 c;
    // The page with the table has to be in front, as the cells are asked at the end whether they
    // are invisible.
    c.w->ShowPage(page);
    QAccessibleInterface *table = AccessibleSpy::of(c.widget(panel));
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->columnCount(), 4);
    // Six rows of four columns make 24 cells, and the headings count among them: row 0 holds the
    // headings and row 1 is the first card.
    QCOMPARE(table->childCount(), 24);
    const QStringList headings{"Name", "APR", "Balance", "Payment"};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(grid->cellAt(0, column)->role(), QAccessible::ColumnHeader);
        QAccessibleInterface *cell = grid->cellAt(1, column);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), firstRow[column]);
        // The link a screen reader uses to speak a heading with a figure: the cell itself names
        // its column header.
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name), headings[column]);
        QCOMPARE(cell->parent()->object(), c.widget(panel));
        QVERIFY(!cell->state().invisible);
    }
}

void TestChapter8::pieExplanationsNameTheCardsAndTheirPayments()
{
    // The slices are numbered by payoff order, but a card is always called
    // by its name ("Card 1" is second in line here), and every payment the
    // explanation quotes is the sum of the sample cards' payments it names.
    Chapter8 c;
    // A place in line is turned into a card by way of order, so payment(0) belongs to the card
    // that is paid off first, not to the first entry of SampleCards.
    const auto order = PriorityOrder();
    const auto payment = [&](int inLine) { return SampleCards[std::size_t(order[std::size_t(inLine)])].payment; };
    const auto name = [&](int inLine) { return QLatin1String(SampleCards[std::size_t(order[std::size_t(inLine)])].name); };
    int total = 0;
    for (int k = 0; k < SampleCardCount; ++k)
        total += payment(k);
    // Case matters: "card 2" in small letters would be a number in line and is refused, while the
    // name "Card 2" is allowed.
    const QRegularExpression numbering(QStringLiteral("\\bcard \\d"));
    QStackedWidget *notes = c.stack("Notebook3");
    // Stage 0 is the introduction, so there is one page more than there are stages. The total of
    // the payments has to be quoted on all of them.
    for (int stage = 0; stage <= PieStageCount; ++stage) {
        const QList<QLabel *> labels = notes->widget(stage)->findChildren<QLabel *>();
        // The explanation is the last label of its page. It is turned into plain text first, so
        // that markup inside a phrase cannot hide a name or an amount from the searches.
        const QString prose = QTextDocumentFragment::fromHtml(labels.last()->text()).toPlainText();
        const QString where = QStringLiteral("stage %1: ").arg(stage) + prose;
        QVERIFY2(!numbering.match(prose).hasMatch(), qPrintable(where));
        QVERIFY2(prose.contains(QStringLiteral("$%1").arg(total)), qPrintable(where));
        if (stage == 1) {
            // Every card in line, by name, with its own payment.
            qsizetype at = 0;
            for (int k = 0; k < SampleCardCount; ++k) {
                const qsizetype found = prose.indexOf(name(k), at);
                // A missing name gives -1, which is below at and fails. As at moves past each name
                // found, the cards have to be listed in the order they are paid off, and each
                // amount has to come after its name.
                QVERIFY2(found >= at, qPrintable(where));
                QVERIFY2(prose.indexOf(QStringLiteral("$%1").arg(payment(k)), found) > found, qPrintable(where));
                at = found + 1;
            }
        } else if (stage >= 2) {
            // The card now being paid off, and the payment it now gets.
            int snowball = 0;
            // The freed payments add up: with $19, $32 and $17 for the first three cards in line,
            // stage 3 has to quote 19 + 32 + 17 = $68 for the card in third place, and it must
            // name the two already paid off.
            for (int k = 0; k < stage; ++k)
                snowball += payment(k);
            QVERIFY2(prose.contains(name(stage - 1)), qPrintable(where));
            QVERIFY2(prose.contains(QStringLiteral("$%1").arg(snowball)), qPrintable(where));
            for (int k = 0; k < stage - 1; ++k)
                QVERIFY2(prose.contains(name(k)), qPrintable(where));
        }
    }
}

// Supplies main() with the application object that has to exist before the first widget is made.
QTEST_MAIN(TestChapter8)
#include "tst_chapter8.moc"
