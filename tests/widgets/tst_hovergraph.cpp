/*
 * Moves a simulated pointer and the keyboard focus over a small bar graph and checks the readout,
 * the table arrow, the signals and the focus outline that follow. Most tests build a fresh
 * fixture, whose window is already shown and active, aim at a bar by its name and read the result
 * back from the widgets. Pointer positions are in the graph's own coordinates, so the bar
 * rectangles given to the fixture decide what each point hits. The outline test builds its own
 * one-bar graph instead and compares pixels grabbed from it.
 */
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphArrow.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

const QColor Teal(0x00, 0x80, 0x80);
const QColor Pale(0xFF, 0xFF, 0x80);

// A graph of three bars, two of them teal and 10 pixels apart, with a
// clearing scale label, an inert caption, a title, a readout that overlaps
// the third bar, and an arrow in a table beside the graph. A button before
// and one after it stand in for the window's other Tab stops.
struct Fixture {
    QWidget window;
    QPushButton *before = nullptr;
    QPushButton *after = nullptr;
    HoverGraph *graph = nullptr;
    QLabel *readout = nullptr;
    QLabel *scale = nullptr;
    QLabel *caption = nullptr;
    QLabel *title = nullptr;
    HoverGraphArrow *arrow = nullptr;

    // The widgets are made in the order before, graph, after, because Qt's default Tab order
    // follows creation and the keyboard test relies on the graph lying between the two buttons.
    explicit Fixture(ReadoutStyle style = ReadoutStyle::InkAndText)
    {
        window.resize(400, 260);
        before = new QPushButton(QStringLiteral("before"), &window);
        before->setGeometry(300, 200, 80, 24);
        graph = new HoverGraph(&window, QStringLiteral("Graph"), QRect(10, 10, 200, 200),
                               {QColor(0, 0, 0x40), HoverGraphLook::Edge::DoubleBevel, 4}, style);
        // The last argument makes the label clear the readout under the pointer, as the background
        // does; the caption below passes false and leaves the readout alone.
        scale = graph->addLabel(QStringLiteral("400"), QRect(4, 100, 30, 14), QFont(), Qt::white,
                                Qt::AlignRight, true);
        caption = graph->addLabel(QStringLiteral("Months"), QRect(4, 180, 60, 14), QFont(), Qt::white,
                                  Qt::AlignLeft, false);
        title = graph->addTitle(QStringLiteral("Title"), 4, QFont(), Qt::white);
        graph->setTitle(QStringLiteral("A title"));
        // Only the ground style gets a ground colour; the ink style passes an invalid QColor.
        readout = graph->addReadout(QStringLiteral("Readout"), QRect(100, 40, 80, 15), QFont(), Qt::yellow,
                                    style == ReadoutStyle::GroundAndShow ? Qt::black : QColor());
        // Bar A covers x 40 to 50 and bar B 61 to 71, which leaves the gap 51 to 60. The two
        // numbers after the colour are the group, 0 for A and B and 1 for C, and the table row,
        // counted from 1.
        graph->addBar({QStringLiteral("A"), QRect(40, 60, 11, 140), Teal, 0, 1, {QStringLiteral("$1")},
                       QStringLiteral("bar A: $1")});
        graph->addBar({QStringLiteral("B"), QRect(61, 60, 11, 140), Teal, 0, 2, {QStringLiteral("$2")},
                       QStringLiteral("bar B: $2")});
        graph->addBar({QStringLiteral("C"), QRect(120, 30, 11, 170), Pale, 1, 3, {QStringLiteral("$3")},
                       QStringLiteral("bar C: $3")});
        auto *table = new QWidget(&window);
        table->setGeometry(220, 10, 150, 100);
        arrow = new HoverGraphArrow(HoverGraphArrow::Direction::Right, table);
        arrow->setGeometry(8, 25, 11, 7);
        arrow->hide();
        // One arrow top for each table row: row 1 puts the arrow at 25, row 2 at 39 and row 3 at
        // 53.
        graph->setArrow(arrow, {25, 39, 53});
        after = new QPushButton(QStringLiteral("after"), &window);
        after->setGeometry(300, 230, 80, 24);
        window.show();
        window.activateWindow();
        // A window that does not become active gives only a warning here, and the test carries on;
        // the keyboard checks depend on an active window.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }

    // Finds a bar by its object name, the first string given to addBar. An unknown name gives
    // null, which moveOnto would dereference.
    QWidget *bar(const char *name) const { return graph->findChild<QWidget *>(QLatin1String(name)); }
    void moveTo(const QPoint &inGraph) { QTest::mouseMove(graph, inGraph); }
    // The offset counts from the bar's top left corner: the default puts the pointer on bar A at
    // (45, 80).
    void moveOnto(const char *name, QPoint offset = {5, 20}) { moveTo(bar(name)->geometry().topLeft() + offset); }
    QColor ink() const { return readout->palette().color(QPalette::WindowText); }
    // isHidden tells whether the arrow itself was hidden, whatever the state of the widgets around
    // it.
    bool arrowAt(int top) const { return !arrow->isHidden() && arrow->y() == top; }
};

} // namespace

class TestHoverGraph : public QObject {
    Q_OBJECT
private slots:
    void aBarShowsItsFigureColourAndRow_data();
    void aBarShowsItsFigureColourAndRow();
    void whatLiesBesideTheBars_data();
    void whatLiesBesideTheBars();
    void aBarUnderTheReadoutStillAnswers();
    void movingInsideOneBarSetsTheReadoutOnce();
    void oneMoveFromOneTealBarIntoTheNextShowsTheSecond();
    void groundStyleShowsAndHidesTheReadouts();
    void groupsSwitchOnlyWhenTheirFirstBarDiffers();
    void titleStaysCentred();
    void keyboardReachesEveryShownBar();
    void focusOutlineStandsOutFromBarAndGround_data();
    void focusOutlineStandsOutFromBarAndGround();
};

void TestHoverGraph::aBarShowsItsFigureColourAndRow_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("arrowTop");
    QTest::newRow("A") << "A" << "$1" << Teal << 25;
    QTest::newRow("B") << "B" << "$2" << Teal << 39;
    QTest::newRow("C") << "C" << "$3" << Pale << 53;
}

void TestHoverGraph::aBarShowsItsFigureColourAndRow()
{
    QFETCH(QString, bar);
    QFETCH(QString, figure);
    QFETCH(QColor, colour);
    QFETCH(int, arrowTop);
    Fixture f;
    // The starting colour differs from both bar colours, so the ink checked below must come from
    // the hover.
    QCOMPARE(f.ink(), QColor(Qt::yellow));
    f.moveOnto(qPrintable(bar));
    QCOMPARE(f.readout->text(), figure);
    QCOMPARE(f.ink(), colour);
    QVERIFY(f.arrowAt(arrowTop));
}

void TestHoverGraph::whatLiesBesideTheBars_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("clears");
    // Each point lies clear of the three bars, so only what is under it decides. The readout's
    // point, x 160, is inside the readout but to the right of bar C, which ends at x 130.
    QTest::newRow("background") << QPoint(180, 190) << true;
    QTest::newRow("bevel") << QPoint(0, 100) << true;
    QTest::newRow("scale label") << QPoint(20, 106) << true;
    QTest::newRow("caption") << QPoint(10, 186) << false;
    QTest::newRow("readout") << QPoint(160, 46) << false;
    QTest::newRow("title") << QPoint(100, 8) << false;
}

void TestHoverGraph::whatLiesBesideTheBars()
{
    QFETCH(QPoint, point);
    QFETCH(bool, clears);
    Fixture f;
    // The title's place depends on its text, so the point used in the title row is checked first.
    QVERIFY(f.title->geometry().contains(QPoint(100, 8)));
    f.moveOnto("A");
    // The spy starts after the pointer is on bar A, so it counts only what the second move causes.
    QSignalSpy cleared(f.graph, &HoverGraph::readoutCleared);
    f.moveTo(point);
    // Where the point does not clear, bar A's figure and arrow must both still be there.
    QCOMPARE(f.readout->text().isEmpty(), clears);
    QCOMPARE(f.arrow->isHidden(), clears);
    QCOMPARE(cleared.count(), clears ? 1 : 0);
}

void TestHoverGraph::aBarUnderTheReadoutStillAnswers()
{
    Fixture f;
    // The readout covers x 100 to 179 and y 40 to 54, and bar C covers x 120 to 130 from y 30
    // down, so both hold this point and the bar has to win.
    const QPoint overlap(125, 45);
    QVERIFY(f.readout->geometry().contains(overlap));
    QVERIFY(f.bar("C")->geometry().contains(overlap));
    f.moveTo(overlap);
    QCOMPARE(f.readout->text(), QStringLiteral("$3"));
}

void TestHoverGraph::movingInsideOneBarSetsTheReadoutOnce()
{
    Fixture f;
    QSignalSpy shown(f.graph, &HoverGraph::readoutShown);
    // Eight moves, at offsets 10 to 115 down the bar, all inside its height of 140; only the first
    // may emit the signal.
    for (int y = 10; y < 130; y += 15)
        f.moveOnto("A", {3, y});
    QCOMPARE(shown.count(), 1);
    // Only the background in between lets the same bar set it again.
    f.moveTo({180, 190});
    f.moveOnto("A");
    QCOMPARE(shown.count(), 2);
}

void TestHoverGraph::oneMoveFromOneTealBarIntoTheNextShowsTheSecond()
{
    Fixture f;
    // Offset 10 is the last column of bar A, x 50. The next move lands at x 62 with no event in
    // the gap, so bar B has to take over without a clearing move between them.
    f.moveOnto("A", {10, 50});
    QCOMPARE(f.readout->text(), QStringLiteral("$1"));
    f.moveOnto("B", {1, 50}); // 12 pixels on, straight over the gap
    QCOMPARE(f.readout->text(), QStringLiteral("$2"));
    QVERIFY(f.arrowAt(39));
}

void TestHoverGraph::groundStyleShowsAndHidesTheReadouts()
{
    Fixture f(ReadoutStyle::GroundAndShow);
    // Hides the readout first, so that the hover has to bring it back.
    f.graph->HideReadout();
    f.moveOnto("C");
    QVERIFY(!f.readout->isHidden());
    // In this style the bar's colour goes to the readout's ground, not to its ink.
    QCOMPARE(f.readout->palette().color(QPalette::Window), Pale);
    QCOMPARE(f.readout->text(), QStringLiteral("$3"));
    f.moveTo({180, 190});
    // Leaving the bar hides the whole readout here, where the ink style empties its text.
    QVERIFY(f.readout->isHidden());
    QVERIFY(f.arrow->isHidden());
    f.moveOnto("C");
    QVERIFY(!f.readout->isHidden());
    QVERIFY(f.arrowAt(53));
}

void TestHoverGraph::groupsSwitchOnlyWhenTheirFirstBarDiffers()
{
    Fixture f;
    // The return value tells whether anything was switched, so the same call repeated below gives
    // false.
    QVERIFY(f.graph->setGroupVisible(0, false));
    QVERIFY(f.bar("A")->isHidden() && f.bar("B")->isHidden());
    QVERIFY(!f.bar("C")->isHidden());
    QVERIFY(!f.graph->setGroupVisible(0, false));
    // The first bar alone decides.
    f.bar("A")->show();
    // Bar A is already shown, so the call changes nothing and bar B stays hidden although it
    // belongs to the same group.
    QVERIFY(!f.graph->setGroupVisible(0, true));
    QVERIFY(f.bar("B")->isHidden());
    // A hidden bar does not answer the pointer: the point is background.
    f.moveOnto("A");
    QCOMPARE(f.readout->text(), QStringLiteral("$1"));
    f.moveOnto("B");
    QVERIFY(f.readout->text().isEmpty());
}

void TestHoverGraph::titleStaysCentred()
{
    Fixture f;
    for (const QString &t : {QStringLiteral("Short"), QStringLiteral("A rather longer title than that")}) {
        f.graph->setTitle(t);
        QCOMPARE(f.title->text(), t);
        // Each width is halved on its own: a title 61 wide in a graph 200 wide starts at 100 - 30
        // = 70, while (200 - 61) / 2 would give 69.
        QCOMPARE(f.title->x(), f.graph->width() / 2 - f.title->width() / 2);
        QVERIFY(f.title->fontMetrics().horizontalAdvance(t) <= f.title->contentsRect().width());
    }
}

void TestHoverGraph::keyboardReachesEveryShownBar()
{
    Fixture f;
    QCOMPARE(f.bar("B")->accessibleName(), QStringLiteral("bar B: $2"));
    // Hiding and showing the group first checks that its bars can still be reached by Tab and
    // arrow keys afterwards.
    f.graph->setGroupVisible(0, false);
    f.graph->setGroupVisible(0, true);
    f.before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.bar("A"));
    QCOMPARE(f.readout->text(), QStringLiteral("$1"));
    QVERIFY(f.arrowAt(25));
    // Right and Down go forward through the shown bars and Left goes back, across groups too.
    QTest::keyClick(f.bar("A"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), f.bar("B"));
    QCOMPARE(f.readout->text(), QStringLiteral("$2"));
    f.bar("C")->hide();
    QTest::keyClick(f.bar("B"), Qt::Key_Right); // nothing shown further on
    QCOMPARE(QApplication::focusWidget(), f.bar("B"));
    f.bar("C")->show();
    QTest::keyClick(f.bar("B"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.bar("C"));
    QCOMPARE(f.ink(), Pale);
    QTest::keyClick(f.bar("C"), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), f.bar("B"));
    // One Tab stop: Tab leaves the bars for the next control, as the background.
    QTest::keyClick(f.bar("B"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.after);
    QVERIFY(f.readout->text().isEmpty());
    QVERIFY(f.arrow->isHidden());
    QTest::keyClick(f.after, Qt::Key_Backtab);
    // Coming in from behind lands on bar C, although bar B had the focus last; coming in from the
    // front landed on bar A.
    QCOMPARE(QApplication::focusWidget(), f.bar("C"));
    QTest::keyClick(f.bar("C"), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.before);
}

void TestHoverGraph::focusOutlineStandsOutFromBarAndGround_data()
{
    QTest::addColumn<QColor>("bar");
    QTest::addColumn<QColor>("ground");
    // Every bar colour of the book on the ground it stands on.
    const QColor darkBlue(0x00, 0x00, 0x40), green(0x00, 0x80, 0x40), grey(212, 212, 212);
    const QColor aqua(0x00, 0xFF, 0xFF);
    QTest::newRow("teal on dark blue") << Teal << darkBlue;
    QTest::newRow("light yellow on dark blue") << Pale << darkBlue;
    QTest::newRow("aqua on green") << aqua << green;
    QTest::newRow("light yellow on green") << Pale << green;
    QTest::newRow("dark blue on light grey") << darkBlue << grey;
    QTest::newRow("teal on light grey") << Teal << grey;
    // With bar and ground alike, both samples of the outline have to stand out from white.
    QTest::newRow("white pie on white") << QColor(Qt::white) << QColor(Qt::white);
}

// The outline is read off the screen, not off the code: the colour next to
// the bar must stand out from the bar and the colour next to the ground
// from the ground, at least 3 to 1; the bar itself keeps its colour.
void TestHoverGraph::focusOutlineStandsOutFromBarAndGround()
{
    QFETCH(QColor, bar);
    QFETCH(QColor, ground);
    QWidget window;
    window.resize(120, 120);
    auto *graph = new HoverGraph(&window, QStringLiteral("Graph"), QRect(0, 0, 100, 100),
                                 {ground, HoverGraphLook::Edge::Plain, 0}, ReadoutStyle::InkAndText);
    const QRect box(40, 20, 11, 60);
    // Row 0, no figures, and neither readout nor arrow in this graph: the bar must still take the
    // focus and draw its outline.
    graph->addBar({QStringLiteral("Bar"), box, bar, 0, 0, {}, QStringLiteral("the bar")});
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    other->setGeometry(0, 100, 60, 20);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Puts the focus on the button, so that the first grab shows the bar without it.
    other->setFocus(Qt::TabFocusReason);

    const auto pixel = [&](int x, int y) { return graph->grab().toImage().pixelColor(x, y); };
    const int y = box.center().y();
    QCOMPARE(pixel(box.left() - 1, y), ground); // no outline without the focus

    graph->bar(0)->setFocus(Qt::TabFocusReason);
    const QImage shown = graph->grab().toImage();
    for (const QPoint &side : {QPoint(-1, 0), QPoint(1, 0)}) {
        // QRect::right is the last column inside, so the bar spans 40 to 50. The samples are 39
        // and 38 on the left and 51 and 52 on the right, the nearer one against the bar and the
        // farther one against the ground.
        const int edge = side.x() < 0 ? box.left() : box.right();
        const QColor inner = shown.pixelColor(edge + side.x(), y);
        const QColor outer = shown.pixelColor(edge + 2 * side.x(), y);
        QVERIFY2(ContrastRatio(inner, bar) >= 3.0, qPrintable(inner.name() + " on " + bar.name()));
        QVERIFY2(ContrastRatio(outer, ground) >= 3.0, qPrintable(outer.name() + " on " + ground.name()));
        QCOMPARE(shown.pixelColor(edge, y), bar);
    }
    // The outer colour must run along the top as well; this sample is at y 18, two pixels above
    // the bar.
    const QColor above = shown.pixelColor(box.center().x(), box.top() - 2);
    QVERIFY(ContrastRatio(above, ground) >= 3.0);

    // Once the focus has gone, the column beside the bar must be plain ground again.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(graph->grab().toImage().pixelColor(box.left() - 1, y), ground);
}

QTEST_MAIN(TestHoverGraph)
#include "tst_hovergraph.moc"
