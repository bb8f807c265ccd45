#include "chapters/TChapter_006.h"

#include "chapters/CardsShown.h"
#include "chapters/MyCardsStore.h"
#include "chapters/tables/ScheduleGroups.h"

#include "content/ContentText.h"
#include "payoff/PageProse.h"

#include "widgets/CellTable.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphArrow.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "platform/ToQt.h"

#include <QLabel>
#include <QFontMetrics>

#include <algorithm>
#include <QStackedWidget>

using namespace PageParts;

namespace {


enum BarGroup { MinimumBars = 0, ConstantBars = 1 };

// The graph pages: the graph at the left, the card table and the
// explanations at the right.
const QPoint GraphAt(14, 30);
const QPoint GraphTableAt(320, 30);
const QRect ExplanationBox(316, 134, 300, 204);
const int ArrowX = 8;

// The card table: an arrow column, then name, APR, balance and payment; the
// heading row ends at y = 21 and the card rows are 14 pixels high.
const QList<int> TableColumns = {22, 52, 44, 72, 60};
const int TableHeadingHeight = 21;
const int TableRowHeight = 14;


QList<int> rowTops(int cards)
{
    QList<int> tops;
    for (int card = 1; card <= cards; ++card)
        tops.append(CardArrowTop(card));
    return tops;
}

QString tableHeading(int cards)
{
    static const char *const counts[] = {"One Card", "Two Cards at Once", "Three Cards at Once", "Four Cards at Once",
                                         "Five Cards at Once"};
    return QString::fromLatin1(counts[std::clamp(cards, 1, 5) - 1]);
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

TChapter_006::TChapter_006(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), shown_(new CardsShown(CardsShown::Reads::CardSet, myCards, this))
{
    readCards();
    buildOverviewPages();
    buildExplanations("interest", Stack::Notebook2);
    buildExplanations("time", Stack::Notebook3);
    buildFigures();
    shown_->addShowingLine();
    connect(shown_, &CardsShown::changed, this, &TChapter_006::cardsChanged);
    fillProse();
}

bool TChapter_006::ShowingMyCards() const { return shown_->mine(); }

void TChapter_006::readCards()
{
    figures_ = ComputeCardSetFigures(shown_->cards());
}

void TChapter_006::fillProse()
{
    shown_->fillProse(Chapter6Prose(figures_));
    shown_->setLine(shown_->line());
    tableHeading_->setText(tableHeading(int(figures_.cards.size())));
}

void TChapter_006::cardsChanged()
{
    readCards();
    // Out of the window at once, deleted later: the change may come from a
    // control among them (the planner's button) still in its click.
    for (QWidget *&part : parts_) {
        part->hide();
        part->setParent(nullptr);
        part->deleteLater();
        part = nullptr;
    }
    buildFigures();
    fillProse();
    showGroups(CurrentPage());
    for (QWidget *part : parts_)
        part->show();
}

void TChapter_006::buildOverviewPages()
{
    heading(Page(0), QStringLiteral("More Than One Card"));
    shown_->addTemplate(Page(0), QRect(24, 40, PageWidth - 48, ChooserBox.top() - 44), QStringLiteral(":/content/chapter6/page1.html"),
                        ProsePixelSize);

    shown_->addChooser(Page(0), ChooserLabelBox, ChooserBox);

    tableHeading_ = heading(Page(1), tableHeading(SampleCardCount));
    shown_->addTemplate(Page(1), QRect(24, 40, PageWidth - 48, 64), QStringLiteral(":/content/chapter6/page2.html"),
                        ProsePixelSize);
    shown_->addTemplate(Page(1), QRect(24, 214, PageWidth - 48, 120), QStringLiteral(":/content/chapter6/page2-after.html"),
                        ProsePixelSize);
}

void TChapter_006::buildFigures()
{
    const auto part = [&](int page) {
        auto *w = new QWidget(Page(page));
        w->setGeometry(0, 0, PageWidth, PageHeight);
        w->lower();
        return w;
    };
    parts_[0] = part(1);
    CellTable *table = buildCardTable(parts_[0], QPoint(0, 112));
    table->move((PageWidth - table->width()) / 2 - TableColumns.first() / 2, 112);
    parts_[1] = part(2);
    PanelGraph = buildGraph(parts_[1], shown_->mine() ? figures_.interestGraph : InterestGraph(), "PanelGraph", "Title1",
                            "LabelValue", "Arrow1");
    parts_[2] = part(3);
    PanelGraph01 = buildGraph(parts_[2], shown_->mine() ? figures_.timeGraph : TimeGraph(), "PanelGraph01", "Title01",
                              "LabelTime", "Arrow01");
}

CellTable *TChapter_006::buildCardTable(QWidget *parent, const QPoint &at)
{
    const int cards = int(figures_.cards.size());
    auto *table = new CellTable(TableColumns, cards + 1, parent, TableRowHeight);
    table->setRowHeight(0, TableHeadingHeight);
    const char *const headings[4] = {"Name", "APR", "Balance", "Payment"};
    for (int c = 0; c < 4; ++c)
        table->addCell(c + 1, 0, QString(), ToQt(headings[c]), CellStyle::Heading());
    for (int r = 0; r < cards; ++r) {
        const BookCard &card = figures_.cards[static_cast<std::size_t>(r)];
        const CardRowText row{card.Name, AprText(card.Apr) + "%", RealToDollars(card.Balance), RealToDollars(card.Payment)};
        const std::string *cells[4] = {&row.name, &row.apr, &row.balance, &row.payment};
        for (int c = 0; c < 4; ++c) {
            CellStyle style = CellStyle::Figure();
            style.alignment = (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            table->addCell(c + 1, r + 1, QString(), ToQt(*cells[c]) + (c == 0 ? QString() : QStringLiteral(" ")),
                           style);
        }
    }
    // A long name is cut to its cell; the bars and the line below say it whole.
    for (int r = 0; r < cards; ++r)
        if (QLabel *name = table->cell(1, r + 1)) {
            const QString full = name->text();
            name->setText(name->fontMetrics().elidedText(full, Qt::ElideRight, TableColumns[1] - 6));
            if (name->text() != full)
                name->setToolTip(full);
        }
    table->resize(table->sizeHint());
    table->move(at);
    return table;
}

HoverGraph *TChapter_006::buildGraph(QWidget *page, const CardGraph &f, const char *panelName, const char *titleName,
                                     const char *readoutName, const char *arrowName)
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
    for (int k = 0; k <= CardGraphScaleSteps; ++k) {
        const int y = CardGraphAxisTop + 20 * k;
        if (k < CardGraphScaleSteps)
            graph->addLine(QLine(CardGraphAxisX, y, CardGraphAxisX + 6, y), Colours::Grey);
        // Right-aligned to x = 38; the box reaches left to the bevel so that
        // "$4,000" fits in the desktop's font.
        graph->addLabel(ToQt(f.scale[static_cast<std::size_t>(k)]), QRect(3, y - 6, 36, 14), scaleFont, Qt::white,
                        Qt::AlignRight | Qt::AlignVCenter, true);
    }
    const int cards = int(figures_.cards.size());
    for (int card = 1; card <= cards; ++card) {
        // A long name is cut to the room under its two bars; the bars say it whole.
        const QString full = ToQt(figures_.cards[static_cast<std::size_t>(card - 1)].Name);
        QLabel *name = graph->addLabel(QFontMetrics(scaleFont).elidedText(full, Qt::ElideRight, 44), QRect(), scaleFont,
                                       Qt::white, Qt::AlignLeft | Qt::AlignTop, true);
        name->adjustSize();
        name->move(54 + 45 * (card - 1), CardGraphBase + 1);
    }

    graph->addTitle(ToQt(titleName), 6, PixelFont(11, true), Qt::white);
    graph->setTitle(QStringLiteral("Minimum Payment Method"));
    const CardReadoutPlace readoutAt = ReadoutPlaceFor(f);
    graph->addReadout(ToQt(readoutName), QRect(readoutAt.x, readoutAt.y, f.readoutWidth, CardReadoutHeight),
                      PixelFont(11, true), Colours::Yellow);

    for (const CardGraphBar &b : f.bars) {
        if (b.name.empty())
            continue; // fewer cards than bars
        HoverBarInfo info;
        info.name = ToQt(b.name);
        // A bar too short to see still takes the keyboard, and a pixel to point at.
        const int height = std::max(b.height, 1);
        info.rect = QRect(b.left, CardGraphBase - height, CardGraphBarWidth, height);
        info.colour = FromRgb(b.rgb);
        info.group = b.method == CardMethod::Minimum ? MinimumBars : ConstantBars;
        info.arrowRow = b.card;
        info.texts = {ToQt(b.figure)};
        info.accessibleName = ToQt(b.accessibleName);
        graph->addBar(info);
    }

    CellTable *table = buildCardTable(page, GraphTableAt);
    auto *arrow = new HoverGraphArrow(HoverGraphArrow::Direction::Right, table);
    arrow->setObjectName(ToQt(arrowName));
    arrow->setGeometry(ArrowX, CardArrowTop(1), 11, 7);
    graph->setArrow(arrow, rowTops(cards));

    QLabel *hint = textLabel(page, QRect(GraphAt.x(), GraphAt.y() + CardGraphHeight + 6, CardGraphWidth + 4, 36),
                             QStringLiteral("Move cursor arrow over a bar to see the actual value"), 12, true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    return graph;
}

void TChapter_006::buildExplanations(const char *explanationPrefix, Stack explanations)
{
    QStackedWidget *notes = notebook(explanations);
    notes->setGeometry(ExplanationBox);
    for (int k = 0; k < 3; ++k)
        shown_->addTemplate(InnerPage(explanations, k), QRect(QPoint(0, 0), ExplanationBox.size()),
                            QStringLiteral(":/content/chapter6/%1%2.html").arg(ToQt(explanationPrefix)).arg(k), 12);
}

// The minimum bars are left alone here, since a graph page sets both groups itself in PageShown.
void TChapter_006::ChapterActivate()
{
    HideLoanBars();
    PanelGraph->PointArrow(0);
    HideLoanTimeBars();
    PanelGraph01->PointArrow(0);
}

void TChapter_006::PageShown(int, int to) { showGroups(to); }

void TChapter_006::showGroups(int to)
{
    const CardGraphPage *page = CardGraphPageFor(to);
    if (!page) {
        // Off the graphs, fresh graphs start as on activation.
        if (!PanelGraph->isVisible())
            ChapterActivate();
        return;
    }
    using Routine = void (TChapter_006::*)();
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
