/*
 * Shows the sample cards' interest and payoff times as two graphs of hover bars, with a card table
 * and a stack of explanations beside each. buildGraph makes both from a CardGraph of figures, so
 * the two pages differ in data and not in code. A bar belongs to one of two groups, minimum or
 * constant payments. PageShown looks up which graph and which groups a page wants and brings the
 * graph to that state, whatever page came before; ChapterActivate hides the constant bars and
 * resets the arrows on entry.
 */
#include "chapters/TChapter_006.h"

#include "chapters/tables/ScheduleGroups.h"

#include "widgets/CellTable.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphArrow.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "platform/ToQt.h"

#include <QLabel>
#include <QStackedWidget>

using namespace PageParts;

namespace {


enum BarGroup { MinimumBars = 0, ConstantBars = 1 };

// The graph pages: the graph at the left, the card table and the
// explanations at the right.
const QPoint GraphAt(14, 30);
const QPoint GraphTableAt(320, 30);
const QRect ExplanationBox(316, 134, 300, 204);
const QRect ReadoutBox(108, 47, 0, 15); // width from the figures
const int ArrowX = 8;

// The card table: an arrow column, then name, APR, balance and payment; the
// heading row ends at y = 21 and the card rows are 14 pixels high.
const QList<int> TableColumns = {22, 52, 44, 72, 60};
const int TableHeadingHeight = 21;
const int TableRowHeight = 14;

// Tops of the card rows in the table's own coordinates, for the arrow. Cards count from 1, so
// entry 0 belongs to card 1.
QList<int> rowTops()
{
    QList<int> tops;
    for (int card = 1; card <= SampleCardCount; ++card)
        tops.append(CardArrowTop(card));
    return tops;
}

} // namespace

ChapterPlan TChapter_006::Plan()
{
    ChapterPlan plan;
    plan.number = 6;
    plan.title = QStringLiteral(" The Effect of Multiple Credit Cards");
    plan.colour = QColor(0x00, 0x80, 0x40);
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.repaintNavOnActivate = true;
    // Two plain pages and three inner pages for each graph make eight pages for the reader on four
    // frame pages. A graph stays put while its notebook turns the explanation.
    plan.pages = PlainPages(0, 2) + InnerGroup(2, Stack::Notebook2, 3) + InnerGroup(3, Stack::Notebook3, 3);
    return plan;
}

TChapter_006::TChapter_006(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    buildOverviewPages();
    PanelGraph = buildGraph(Page(2), InterestGraph(), "PanelGraph", "Title1", "LabelValue", "Arrow1", "interest",
                            Stack::Notebook2);
    PanelGraph01 = buildGraph(Page(3), TimeGraph(), "PanelGraph01", "Title01", "LabelTime", "Arrow01", "time",
                              Stack::Notebook3);
}

void TChapter_006::buildOverviewPages()
{
    heading(Page(0), QStringLiteral("More Than One Card"));
    addProse(Page(0), QRect(24, 40, PageWidth - 48, PageHeight - 48), QStringLiteral(":/content/chapter6/page1.html"));

    heading(Page(1), QStringLiteral("Five Cards at Once"));
    addProse(Page(1), QRect(24, 40, PageWidth - 48, 64), QStringLiteral(":/content/chapter6/page2.html"));
    CellTable *table = buildCardTable(Page(1), QPoint(0, 112));
    // The arrow column stays empty here, so the table is moved left by half its 22 pixels; that
    // centres the four visible columns and not the whole widget.
    table->move((PageWidth - table->width()) / 2 - TableColumns.first() / 2, 112);
    addProse(Page(1), QRect(24, 214, PageWidth - 48, 120), QStringLiteral(":/content/chapter6/page2-after.html"));
}

// Makes the table used by the overview page and both graphs. Column 0 is left without cells for
// the arrow, which is why the texts go to c + 1, and row 0 holds the headings, so the card at
// index r is on row r + 1.
CellTable *TChapter_006::buildCardTable(QWidget *parent, const QPoint &at)
{
    auto *table = new CellTable(TableColumns, SampleCardCount + 1, parent, TableRowHeight);
    table->setRowHeight(0, TableHeadingHeight);
    const char *const headings[4] = {"Name", "APR", "Balance", "Payment"};
    for (int c = 0; c < 4; ++c)
        table->addCell(c + 1, 0, QString(), ToQt(headings[c]), CellStyle::Heading());
    for (int r = 0; r < SampleCardCount; ++r) {
        const CardRowText row = CardRow(SampleCards[static_cast<std::size_t>(r)], CardRowStyle::Percent);
        const std::string *cells[4] = {&row.name, &row.apr, &row.balance, &row.payment};
        for (int c = 0; c < 4; ++c) {
            CellStyle style = CellStyle::Figure();
            style.alignment = (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            // The blank after the right-aligned figures keeps them off the cell's edge; the
            // centred name needs none.
            table->addCell(c + 1, r + 1, QString(), ToQt(*cells[c]) + (c == 0 ? QString() : QStringLiteral(" ")),
                           style);
        }
    }
    // Sized here because buildOverviewPages reads width() straight after this call to centre the
    // table.
    table->resize(table->sizeHint());
    table->move(at);
    return table;
}

// Lays out a whole graph page from f. The notebook named by explanations must have three inner
// pages, whose texts are found through explanationPrefix: interest gives interest0.html to
// interest2.html.
HoverGraph *TChapter_006::buildGraph(QWidget *page, const CardGraph &f, const char *panelName, const char *titleName,
                                     const char *readoutName, const char *arrowName, const char *explanationPrefix,
                                     Stack explanations)
{
    QLabel *heading = textLabel(page, QRect(GraphAt.x(), 4, CardGraphWidth, 24), ToQt(f.heading), 16, true, Maroon);
    heading->setAlignment(Qt::AlignCenter);

    auto *graph = new HoverGraph(page, ToQt(panelName), QRect(GraphAt, QSize(CardGraphWidth, CardGraphHeight)),
                                 {FromRgb(f.background), HoverGraphLook::Edge::DoubleBevel, 4}, ReadoutStyle::InkAndText);
    graph->setAccessibleName(ToQt(f.heading));

    // Axis, base line, ticks and scale: all of it clears the readout.
    const QFont scaleFont = PixelFont(10);
    graph->addLine(QLine(CardGraphAxisX, CardGraphAxisTop, CardGraphAxisX, CardGraphBase), Colours::Grey);
    graph->addLine(QLine(CardGraphAxisX, CardGraphBase, CardGraphBaseEnd, CardGraphBase), Colours::Grey);
    // Steps are 20 pixels apart, from the top of the axis down. There is one more label than there
    // are ticks: the last step gets its label alone.
    for (int k = 0; k <= CardGraphScaleSteps; ++k) {
        const int y = CardGraphAxisTop + 20 * k;
        if (k < CardGraphScaleSteps)
            graph->addLine(QLine(CardGraphAxisX, y, CardGraphAxisX + 6, y), Colours::Grey);
        // Right-aligned to x = 38; the box reaches left to the bevel so that
        // "$4,000" fits in the desktop's font.
        graph->addLabel(ToQt(f.scale[static_cast<std::size_t>(k)]), QRect(3, y - 6, 36, 14), scaleFont, Qt::white,
                        Qt::AlignRight | Qt::AlignVCenter, true);
    }
    for (int card = 1; card <= SampleCardCount; ++card) {
        QLabel *name = graph->addLabel(ToQt(SampleCards[static_cast<std::size_t>(card - 1)].name), QRect(), scaleFont,
                                       Qt::white, Qt::AlignLeft | Qt::AlignTop, true);
        name->adjustSize();
        name->move(54 + 45 * (card - 1), CardGraphBase + 1);
    }

    graph->addTitle(ToQt(titleName), 6, PixelFont(11, true), Qt::white);
    graph->setTitle(QStringLiteral("Minimum Payment Method"));
    graph->addReadout(ToQt(readoutName), QRect(ReadoutBox.x(), ReadoutBox.y(), f.readoutWidth, ReadoutBox.height()),
                      PixelFont(11, true), Colours::Yellow);

    for (const CardGraphBar &b : f.bars) {
        HoverBarInfo info;
        info.name = ToQt(b.name);
        // y counts downwards, so a bar's top is the base less its height. A bar 50 high starts 50
        // pixels above the base line, and its lowest pixel row lies just above that line.
        info.rect = QRect(b.left, CardGraphBase - b.height, CardGraphBarWidth, b.height);
        info.colour = FromRgb(b.rgb);
        info.group = b.method == CardMethod::Minimum ? MinimumBars : ConstantBars;
        info.arrowRow = b.card;
        info.texts = {ToQt(b.figure)};
        info.accessibleName = ToQt(b.accessibleName);
        graph->addBar(info);
    }

    CellTable *table = buildCardTable(page, GraphTableAt);
    // The arrow is a child of the table, so ArrowX and the tops from rowTops are table
    // coordinates, and the arrow moves with the table.
    auto *arrow = new HoverGraphArrow(HoverGraphArrow::Direction::Right, table);
    arrow->setObjectName(ToQt(arrowName));
    arrow->setGeometry(ArrowX, CardArrowTop(1), 11, 7);
    graph->setArrow(arrow, rowTops());

    QLabel *hint = textLabel(page, QRect(GraphAt.x(), GraphAt.y() + CardGraphHeight + 6, CardGraphWidth + 4, 36),
                             QStringLiteral("Move cursor arrow over a bar to see the actual value"), 12, true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);

    QStackedWidget *notes = notebook(explanations);
    notes->setGeometry(ExplanationBox);
    for (int k = 0; k < 3; ++k)
        addProse(InnerPage(explanations, k), QRect(QPoint(0, 0), ExplanationBox.size()),
                 QStringLiteral(":/content/chapter6/%1%2.html").arg(ToQt(explanationPrefix)).arg(k), 12);
    return graph;
}

// The minimum bars are left alone here, since a graph page sets both groups itself in PageShown.
void TChapter_006::ChapterActivate()
{
    HideLoanBars();
    PanelGraph->PointArrow(0);
    HideLoanTimeBars();
    PanelGraph01->PointArrow(0);
}

void TChapter_006::PageShown(int, int to)
{
    const CardGraphPage *page = CardGraphPageFor(to);
    if (!page)
        return;
    using Routine = void (TChapter_006::*)();
    // Picks the four routines for this page's graph. On the interest graph, a page with constant
    // bars but no minimum bars calls HideCardBars and then ShowLoanBars. Hiding comes first, so a
    // swap of groups does not put both on the graph at once.
    const bool interest = page->graph == CardGraphKind::Interest;
    const Routine showMinimum = interest ? &TChapter_006::ShowCardBars : &TChapter_006::ShowCardTimeBars;
    const Routine hideMinimum = interest ? &TChapter_006::HideCardBars : &TChapter_006::HideCardTimeBars;
    const Routine showConstant = interest ? &TChapter_006::ShowLoanBars : &TChapter_006::ShowLoanTimeBars;
    const Routine hideConstant = interest ? &TChapter_006::HideLoanBars : &TChapter_006::HideLoanTimeBars;

    (interest ? PanelGraph : PanelGraph01)->setTitle(ToQt(page->title));
    // Whatever page the step came from, the page shows its own groups; a
    // group already in the wanted state is left alone.
    if (!page->minimumBars)
        (this->*hideMinimum)();
    if (!page->constantBars)
        (this->*hideConstant)();
    if (page->minimumBars)
        (this->*showMinimum)();
    if (page->constantBars)
        (this->*showConstant)();
}

// In these eight names Card means the minimum-payment bars and Loan the constant-payment bars;
// Time means PanelGraph01, and names without it act on PanelGraph.
void TChapter_006::ShowCardBars() { PanelGraph->setGroupVisible(MinimumBars, true); }
void TChapter_006::HideCardBars() { PanelGraph->setGroupVisible(MinimumBars, false); }
void TChapter_006::ShowLoanBars() { PanelGraph->setGroupVisible(ConstantBars, true); }
void TChapter_006::HideLoanBars() { PanelGraph->setGroupVisible(ConstantBars, false); }
void TChapter_006::ShowCardTimeBars() { PanelGraph01->setGroupVisible(MinimumBars, true); }
void TChapter_006::HideCardTimeBars() { PanelGraph01->setGroupVisible(MinimumBars, false); }
void TChapter_006::ShowLoanTimeBars() { PanelGraph01->setGroupVisible(ConstantBars, true); }
void TChapter_006::HideLoanTimeBars() { PanelGraph01->setGroupVisible(ConstantBars, false); }
