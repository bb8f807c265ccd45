#include "chapters/TChapter_008.h"

#include "chapters/CardsShown.h"
#include "chapters/MyCardsStore.h"
#include "chapters/tables/ScheduleGroups.h"
#include "content/ContentText.h"
#include "numeric/NumberText.h"
#include "payoff/PageProse.h"
#include "schedule/SnowballPlanner.h"

#include "widgets/DollarSpinBox.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphArrow.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/HoverGraphZone.h"
#include "widgets/LabelTable.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "widgets/SpokenNotice.h"
#include "platform/ToQt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

using namespace PageParts;

namespace {


const QColor GraphGround(212, 212, 212);

// Pie page layout.
const QRect PromptBox(12, 33, 196, 37);
// Fills the gap between the prompt, which ends at y = 33 + 37 = 70, and the first stage panel at y
// = 86. Moving either of them means moving the arrow too.
const QRect DownArrowBox(104, 70, 12, 14);
const QSize StagePanelSize(127, 88);
// Relative to the stage panel. The picture ends where the caption begins, 4 + 66 = 70, so pointing
// at the caption is not pointing at the picture.
const QRect StageImageBox(4, 4, 119, 66);
const QRect StageCaptionBox(4, 70, 119, 17);
// One position per stage, stage 1 first. If PieStageCount grows, a position must be added here,
// because a missing entry would be (0, 0).
const QPoint StagePanelAt[PieStageCount] = {{46, 86}, {20, 204}, {172, 204}, {324, 204}, {476, 204}};
const QRect Notebook3Box(216, 34, 400, 140);
// Above and beside stage 1, down to its panel's bottom edge: the page below
// stage 1 is open ground, so the pointer can go on to any later stage.
const QRect PiePaintBox1Box(QPoint(0, 32), QPoint(211, StagePanelAt[0].y() + StagePanelSize.height() - 1));
// Under the explanation, above the row of stages; the strip between it and
// the stages is open ground too.
const QRect PiePaintBox2Box(212, Notebook3Box.bottom() + 1, 412, 14);
const QRect PaintBox1Box(466, 284, 158, 60);    // around the bottom of stage 5
// In the coordinates of the panel, not of the page: it covers the bottom 18 rows, 70 to 87, of a
// panel 88 high.
const QRect PaintBox2Box(0, 70, 127, 18);       // the caption strip of stage 5's panel

// Pledge pages: the sorted table, the summary panels and the graphs.
const QRect SortedTableBox(12, 8, 252, 96);
const int TableArrowX = 4;
const QList<int> RowTops = {25, 39, 53, 67, 81};
const QRect SummaryBox(300, 4, 230, 72);
const QRect HintBox(300, 80, 316, 32);
const QRect GraphStackBox(0, 114, ChapterFrame::PageWidth, ChapterFrame::PageHeight - 114);
const QRect GraphPanelBox(40, 22, 540, 196);
// The reader's own pledge, under the prose of the pledge page.
const QRect OwnPledgeLabelBox(24, 282, 196, 22);
const QRect OwnPledgeBox(222, 280, 90, 24);
const QRect OwnPledgeNoteBox(322, 276, 280, 32);
const int AxisY = 152;
const int AxisEnd = 514;


int monthX(int month, int axisMonths)
{
    return PledgeAxisX + static_cast<int>(std::lround(month * 446.0 / axisMonths));
}

// A stage of the reader's pies: the slices of the cards still in line, the
// first holding the payments of the cards paid off, in the stored pictures'
// colours by place in line, on a tilted disc.
QPixmap drawnPie(const std::vector<std::int64_t> &inLine, int stage, const QSize &size, qreal ratio)
{
    static const QColor colours[5] = {Qt::cyan, Qt::red, QColor(0, 160, 0), Qt::blue, Qt::yellow};
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    std::vector<std::pair<std::int64_t, QColor>> slices;
    std::int64_t held = 0, total = 0;
    for (std::size_t k = 0; k < inLine.size(); ++k) {
        total += inLine[k];
        if (int(k) < stage - 1) {
            held += inLine[k];
            continue;
        }
        slices.push_back({inLine[k] + (int(k) == stage - 1 ? held : 0), colours[k % 5]});
    }
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(10, 6, size.width() - 20, size.height() - 22);
    p.setPen(QPen(Qt::black, 1));
    for (int depth = 10; depth >= 0; depth -= 10) {
        int at = 90 * 16;
        for (const auto &[amount, colour] : slices) {
            const int span = -int(std::lround(360.0 * 16 * double(amount) / double(std::max<std::int64_t>(total, 1))));
            p.setBrush(depth ? colour.darker(160) : colour);
            p.drawPie(disc.translated(0, depth), at, span);
            at += span;
        }
    }
    return pm;
}

// Draws the picture at ratio times the wanted size and marks the pixmap with that ratio, so it
// still measures size in layout units. At ratio 2, a 119 by 66 picture holds 238 by 132 pixels. A
// resource that can't be read gives a fully transparent pixmap, not a null one.
QPixmap svgPixmap(const QString &resource, const QSize &size, qreal ratio)
{
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents; without this, stray pixels could show wherever the
    // drawing leaves gaps.
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter p(&pm);
        // The painter already works in layout units because of the device pixel ratio, so the
        // target is size and not size * ratio.
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pm;
}

// Makes the plain black rectangles that serve as shadows. They have no stacking of their own: a
// shadow lies beneath its panel only because it is created before it.
QFrame *blackPanel(QWidget *parent, const QRect &geometry, const QString &name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    SetColours(panel, Qt::black, Qt::black);
    panel->setAutoFillBackground(true);
    return panel;
}

// A table of the five cards as fixed labels on a white panel: headings,
// then one row every 14 pixels from y = 21.
void cardTable(QWidget *panel, const std::vector<CardRowText> &rows, int left)
{
    const int x[4] = {left, left + 54, left + 96, left + 170};
    const int w[4] = {52, 40, 70, 58};
    const Qt::Alignment align[4] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    const char *const headings[4] = {"Name", "APR", "Balance", "Payment"};
    // Read by a screen reader as a table of the panel.
    auto *shape = new LabelTable(panel);
    QList<QLabel *> headingRow;
    for (int c = 0; c < 4; ++c) {
        QLabel *h = textLabel(panel, QRect(x[c], 3, w[c], 16), ToQt(headings[c]), 11, true, Maroon);
        h->setAlignment(align[c] | Qt::AlignVCenter);
        headingRow << h;
    }
    shape->addRow(headingRow);
    for (int r = 0; r < int(rows.size()); ++r) {
        const CardRowText &row = rows[static_cast<std::size_t>(r)];
        const std::string *cells[4] = {&row.name, &row.apr, &row.balance, &row.payment};
        QList<QLabel *> cardRow;
        for (int c = 0; c < 4; ++c) {
            QLabel *l = textLabel(panel, QRect(x[c], 21 + 14 * r, w[c], 14), ToQt(*cells[c]), 11, false);
            if (c == 0) { // a long name is cut to its cell, and said whole
                l->setAccessibleName(l->text());
                l->setText(l->fontMetrics().elidedText(l->text(), Qt::ElideRight, w[c]));
            }
            l->setAlignment(align[c] | Qt::AlignVCenter);
            cardRow << l;
        }
        shape->addRow(cardRow);
    }
}

} // namespace

// The page map turns seven pages into nine stops: 2 plain, 1 for the pies, 3 plain and 3 graphs.
// PageShown relies on this count, where the pie page is stop 3 and the graphs are stops 7 to 9.
// Notebook3 counts as a single stop although it holds six pages, because the pointer turns those
// and not the navigation buttons.
ChapterPlan TChapter_008::Plan()
{
    ChapterPlan plan;
    plan.number = 8;
    plan.title = QStringLiteral(" Maximizing the Use of Your Money");
    plan.colour = QColor(0x00, 0x40, 0x40);
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 2) + InnerGroup(2, Stack::Notebook3, 1) + PlainPages(3, 3) + InnerGroup(6, Stack::Notebook2, 3);
    return plan;
}

TChapter_008::TChapter_008(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), shown_(new CardsShown(CardsShown::Reads::CardSet, myCards, this))
{
    const char *const pageNames[] = {"Overview",         "MaximizingYourMoney",    "PieCharts", "WhatIsPledgeMoney",
                                     "DeterminingPledgeMoney", "CombiningTheTwo", "page01"};
    for (int k = 0; k < 7; ++k)
        Page(k)->setObjectName(ToQt(pageNames[k]));

    readCards();
    buildAll();
    shown_->addChooser(Page(0), ChooserLabelBox, ChooserBox);
    buildOwnPledge(Page(4));
    shown_->addShowingLine();
    connect(shown_, &CardsShown::changed, this, &TChapter_008::cardsChanged);
    fillProse();

    // Every navigation button ends the pie sequence when the pointer crosses it.
    for (QPushButton *b : {BtnQuit, BtnContents, BtnBack, BtnNextChapt, BtnNext, BtnPrevChapt}) {
        if (!b)
            continue;
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

bool TChapter_008::ShowingMyCards() const { return shown_->mine(); }

void TChapter_008::readCards()
{
    const std::vector<BookCard> cards = shown_->cards();
    // The book's examples draw the book's own three pledges.
    const int own = shown_->mine() && ownPledge_ ? ownPledge_->value() : 0;
    figures_ = ComputeCardSetFigures(cards, PledgesWith(own));
    sameMoney_ = SameMoneyPledges(figures_);
    showOwnPledge();
}

void TChapter_008::buildAll()
{
    buildProsePages();
    buildPiePage(part(Page(2)));
    buildExampleTable(part(Page(5)));
    buildGraphPage(part(Page(6)));
}

QWidget *TChapter_008::part(QWidget *page)
{
    auto *w = new QWidget(page);
    w->setGeometry(0, 0, PageWidth, PageHeight); // pages are not laid out yet: their own size is not known
    w->lower();
    w->setMouseTracking(true);
    parts_.append(w);
    return w;
}

void TChapter_008::fillProse()
{
    shown_->fillProse(Chapter8Prose(figures_, sameMoney_));
    shown_->setLine(shown_->line());
}

void TChapter_008::cardsChanged()
{
    readCards();
    // Out of the window at once, deleted later: the change may come from a
    // control among them (Plan my own cards...) still in its click.
    for (QWidget *w : std::as_const(parts_)) {
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
    parts_.clear();
    shown_->clearTemplates();
    stages_ = {};
    graphs_ = {};
    summaries_ = {};
    arrow1_ = nullptr;
    buildAll();
    fillProse();
    ChapterActivate();
    PageShown(CurrentPage(), CurrentPage());
    for (QWidget *w : std::as_const(parts_))
        w->show();
}

TChapter_008::GraphView TChapter_008::graphView(int g) const
{
    const PledgeGraph &stored = PledgeGraphs()[static_cast<std::size_t>(g)];
    GraphView v;
    v.panelName = ToQt(stored.panelName);
    v.summaryName = ToQt(stored.summaryName);
    v.summaryColour = FromRgb(stored.summaryRgb);
    v.firstReadout = stored.firstReadout;
    if (!shown_->mine()) {
        v.title = ToQt(stored.title);
        v.totalInterest = ToQt(stored.totalInterest);
        for (const PledgeBar &b : stored.bars)
            v.bars.append({ToQt(b.name), b.snowball, b.row, b.x, b.width,
                           {ToQt(b.count1), QString(), ToQt(b.amount1), ToQt(b.count2), QString(), ToQt(b.amount2)},
                           ToQt(PledgeBarAccessibleName(stored, b))});
        return v;
    }
    const PledgeGraphFigures &f = figures_.pledgeGraphs[static_cast<std::size_t>(g)];
    v.title = ToQt(f.title);
    v.totalInterest = f.completed ? ToQt(f.totalInterest) : QStringLiteral("Not paid off in 100 years");
    v.axisMonths = f.axisMonths;
    v.tickMonths = f.tickMonths;
    for (std::size_t k = 0; k < f.bars.size(); ++k) {
        const PledgeBarFigures &b = f.bars[k];
        // The book's own bar names where the bar is the book's bar.
        const bool same = k < stored.bars.size() && stored.bars[k].row == b.row && stored.bars[k].snowball == b.snowball;
        const QString name = same ? ToQt(stored.bars[k].name)
                                  : QStringLiteral("Pledge%1Row%2%3").arg(g + 1).arg(b.row).arg(b.snowball ? "Snowball" : "Own");
        v.bars.append({name, b.snowball, b.row, b.x, b.width,
                       {ToQt(b.count1), QString(), ToQt(b.amount1), ToQt(b.count2), QString(), ToQt(b.amount2)},
                       ToQt(b.accessibleName)});
    }
    return v;
}

void TChapter_008::buildProsePages()
{
    const struct {
        int page;
        const char *heading;
        const char *prose;
    } pages[] = {
        {0, "Maximizing the Use of Your Money", ":/content/chapter8/page1.html"},
        {1, "A Better Use for a Few Extra Dollars", ":/content/chapter8/page2.html"},
        {3, "What Is Pledge Money?", ":/content/chapter8/page4.html"},
        {4, "Determining Your Pledge Money", ":/content/chapter8/page5.html"},
    };
    for (const auto &p : pages) {
        QWidget *page = part(Page(p.page));
        heading(page, ToQt(p.heading));
        // The first page makes room for the list of cards shown, the pledge
        // page for the reader's own pledge.
        const int height = p.page == 0 ? ChooserBox.top() - 44 : p.page == 4 ? OwnPledgeBox.top() - 44 : PageHeight - 48;
        shown_->addTemplate(page, QRect(24, 40, PageWidth - 48, height), ToQt(p.prose), ProsePixelSize);
    }
}

void TChapter_008::buildOwnPledge(QWidget *page)
{
    ownPledgeLabel_ = textLabel(page, OwnPledgeLabelBox, QStringLiteral("Graph a pledge of your own:"), 12, true);
    ownPledge_ = new DollarSpinBox(page);
    ownPledge_->setObjectName(QStringLiteral("OwnPledge"));
    ownPledge_->setAccessibleName(QStringLiteral("Pledge money of your own, a month"));
    ownPledge_->setGeometry(OwnPledgeBox);
    ownPledge_->setFont(PixelFont(12));
    ownPledge_->setRange(0, OwnPledgeLimit);
    ownPledge_->setSingleStep(5);
    // Empty at 0: the three standard pledges. A space, since Qt takes an
    // empty special text for none.
    ownPledge_->setSpecialValueText(QStringLiteral(" "));
    ownPledge_->setKeyboardTracking(false); // recompute once the amount is typed, not at every digit
    ownPledgeLabel_->setBuddy(ownPledge_);
    ownPledgeNote_ = textLabel(page, OwnPledgeNoteBox,
                               QStringLiteral("$1 to $%1; it takes the place of the nearest graph. Empty: $25, $50 and $100.")
                                   .arg(ToQt(IntToCommaStr(OwnPledgeLimit))),
                               11, false);
    ownPledgeNote_->setWordWrap(true);
    ownPledgeNote_->setBuddy(ownPledge_);
    ownPledge_->setAccessibleDescription(ownPledgeNote_->text());
    connect(ownPledge_, &QSpinBox::valueChanged, this, &TChapter_008::ownPledgeChanged);
    ownPledge_->installEventFilter(this);
    showOwnPledge();
}

void TChapter_008::showOwnPledge()
{
    if (!ownPledge_)
        return;
    for (QWidget *w : {static_cast<QWidget *>(ownPledge_), static_cast<QWidget *>(ownPledgeLabel_),
                       static_cast<QWidget *>(ownPledgeNote_)})
        w->setVisible(shown_->mine());
}

void TChapter_008::ownPledgeChanged()
{
    cardsChanged();
    const PledgeAmounts &p = PledgesWith(ownPledge_->value());
    SpokenNotice::say(this, QStringLiteral("The pledge graphs show $%1, $%2 and $%3 a month")
                                .arg(ToQt(IntToCommaStr(p[0])), ToQt(IntToCommaStr(p[1])), ToQt(IntToCommaStr(p[2]))));
}

void TChapter_008::buildPiePage(QWidget *page)
{
    heading(page, QStringLiteral("The Concept of Payment Snowballing"));

    // The reset zones lie beneath everything else on the page.
    const struct {
        QWidget *parent;
        QRect box;
        const char *name;
    } zones[] = {
        {page, PiePaintBox1Box, "PiePaintBox1"},
        {page, PiePaintBox2Box, "PiePaintBox2"},
        {page, PaintBox1Box, "PaintBox1"},
    };
    for (const auto &z : zones) {
        auto *zone = new HoverGraphZone(z.parent);
        zone->setObjectName(ToQt(z.name));
        zone->setGeometry(z.box);
        connect(zone, &HoverGraphZone::pointed, this, &TChapter_008::PiePaintBox1MouseMove);
    }

    QLabel *prompt = textLabel(page, PromptBox, QStringLiteral("Begin by moving the mouse pointer over this graph"),
                               12, true, Maroon);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *down = new HoverGraphArrow(HoverGraphArrow::Direction::Down, page);
    down->setObjectName(QStringLiteral("PieDownArrow"));
    down->setGeometry(DownArrowBox);

    auto *keys = new HoverGraphKeys(page);
    connect(keys, &HoverGraphKeys::left, this, &TChapter_008::PiePaintBox1MouseMove);
    std::vector<std::int64_t> inLine;
    for (int i : figures_.line)
        inLine.push_back(ToCents(figures_.cards[static_cast<std::size_t>(i)].Payment));
    for (int k = 1; k <= stageCount(); ++k) {
        Stage &s = stages_[static_cast<std::size_t>(k - 1)];
        const QRect box(StagePanelAt[k - 1], StagePanelSize);
        s.shadow1 = blackPanel(page, box.adjusted(-1, -1, 1, 1), QStringLiteral("Pie%1Shadow1").arg(k));
        s.shadow2 = blackPanel(page, box.translated(3, 3), QStringLiteral("Pie%1Shadow2").arg(k));
        s.panel = new QFrame(page);
        s.panel->setObjectName(QStringLiteral("Pie%1Panel").arg(k));
        s.panel->setGeometry(box);
        SetColours(s.panel, Qt::white, Qt::black);
        s.panel->setAutoFillBackground(true);
        if (k == stageCount()) {
            auto *strip = new HoverGraphZone(s.panel);
            strip->setObjectName(QStringLiteral("PaintBox2"));
            strip->setGeometry(PaintBox2Box);
            connect(strip, &HoverGraphZone::pointed, this, &TChapter_008::PiePaintBox1MouseMove);
        }
        QLabel *caption = textLabel(s.panel, StageCaptionBox, QStringLiteral("Stage ") + ToQt(PlainIntText(k)), 12, true);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);

        s.image = new HoverGraphItem(s.panel);
        s.image->setObjectName(QStringLiteral("PieImage%1").arg(k));
        s.image->setGeometry(StageImageBox);
        SetColours(s.image, Qt::white, Qt::black);
        s.image->setPicture(shown_->mine() ? drawnPie(inLine, k, StageImageBox.size(), 2)
                                         : svgPixmap(QStringLiteral(":/content/chapter8/pie-stage%1.svg").arg(k),
                                                     StageImageBox.size(), 2));
        s.image->setAccessibleName(ToQt(figures_.pieStageNames[static_cast<std::size_t>(k - 1)]));
        keys->add(s.image);
        connect(s.image, &HoverGraphItem::pointed, this, [this, k] { PieImageMouseMove(k); });
    }

    QStackedWidget *notes = notebook(Stack::Notebook3);
    notes->setGeometry(Notebook3Box);
    while (notes->count() < 6)
        addInnerPage(notes);
    notes->setMouseTracking(true);
    notes->installEventFilter(this);
    const char *const leads[6] = {
        "How to read these pies",
        "Assign a payoff priority to each credit card.",
        " Look what happens when the 1st credit card gets paid off. ",
        " Look what happens when 2 credit cards are paid off. ",
        " Look what happens when 3 credit cards are paid off. ",
        " The last card gets the whole payment. ",
    };
    for (int k = 0; k < 6; ++k) {
        QWidget *notePage = notes->widget(k);
        notePage->setMouseTracking(true);
        notePage->installEventFilter(this);
        QWidget *note = part(notePage);
        note->setGeometry(0, 0, Notebook3Box.width(), Notebook3Box.height());
        note->installEventFilter(this);
        QLabel *lead = textLabel(note, QRect(0, 0, Notebook3Box.width(), 34), ToQt(leads[k]), 13, true, Maroon);
        lead->setWordWrap(true);
        lead->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lead->setAttribute(Qt::WA_TransparentForMouseEvents);
        QLabel *prose = shown_->addTemplate(note, QRect(0, 36, Notebook3Box.width(), Notebook3Box.height() - 36),
                                            QStringLiteral(":/content/chapter8/pies%1.html").arg(k), 12);
        prose->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void TChapter_008::buildExampleTable(QWidget *page)
{
    heading(page, QStringLiteral("Combining the Two"));
    shown_->addTemplate(page, QRect(24, 40, PageWidth - 48, 130), QStringLiteral(":/content/chapter8/page6.html"),
                        ProsePixelSize);
    QWidget *panel = addWhitePanel(page, QRect(180, 178, 264, 96));
    panel->setObjectName(QStringLiteral("Panel97"));
    std::vector<CardRowText> rows;
    for (const BookCard &c : figures_.cards)
        rows.push_back({c.Name, AprText(c.Apr), RealToDollars(c.Balance), RealToDollars(c.Payment)});
    cardTable(panel, rows, 12);
    shown_->addTemplate(page, QRect(24, 284, PageWidth - 48, 56), QStringLiteral(":/content/chapter8/page6-sorted.html"),
                        ProsePixelSize);
}

void TChapter_008::buildGraphPage(QWidget *page)
{
    QWidget *table = addWhitePanel(page, SortedTableBox);
    table->setObjectName(QStringLiteral("SortedTable"));
    cardTable(table, figures_.sortedRows, 20);
    arrow1_ = new HoverGraphArrow(HoverGraphArrow::Direction::Right, table);
    arrow1_->setObjectName(QStringLiteral("Arrow1"));
    arrow1_->setGeometry(TableArrowX, RowTops.first(), 11, 7);
    arrow1_->hide();

    blackPanel(page, SummaryBox.translated(4, 4), QStringLiteral("PledgeShadow"));
    std::array<GraphView, PledgeGraphCount> graphs;
    for (int g = 0; g < PledgeGraphCount; ++g)
        graphs[static_cast<std::size_t>(g)] = graphView(g);
    for (int g = 0; g < PledgeGraphCount; ++g) {
        const GraphView &f = graphs[static_cast<std::size_t>(g)];
        auto *summary = new QFrame(page);
        summary->setObjectName(f.summaryName);
        summary->setGeometry(SummaryBox);
        summary->setFrameStyle(QFrame::Panel | QFrame::Raised);
        SetColours(summary, f.summaryColour, Qt::white);
        summary->setAutoFillBackground(true);
        const QString lines[3] = {QStringLiteral("Payment Snowballing With"), f.title.trimmed(), f.totalInterest};
        for (int k = 0; k < 3; ++k) {
            QLabel *l = textLabel(summary, QRect(4, 5 + 21 * k, SummaryBox.width() - 8, 20), lines[k], 13, true,
                                  Qt::white);
            l->setAlignment(Qt::AlignCenter);
        }
        summaries_[static_cast<std::size_t>(g)] = summary;
    }
    QLabel *hint = textLabel(page, HintBox,
                             QStringLiteral("Move the cursor over the graph bars to see the payment amounts."), 11,
                             true);
    hint->setWordWrap(true);

    notebook(Stack::Notebook2)->setGeometry(GraphStackBox);
    for (int g = 0; g < PledgeGraphCount; ++g)
        buildGraph(part(InnerPage(Stack::Notebook2, g)), graphs[static_cast<std::size_t>(g)], g + 1);

    // The last page: the reader's own cards in a plan of their own.
    auto *plan = new QPushButton(QStringLiteral("Plan my own cards..."), parts_.back());
    plan->setObjectName(QStringLiteral("BtnPlanOwnCards"));
    plan->setFont(PixelFont(11, true));
    plan->setGeometry(GraphPanelBox.right() - 150, 0, 150, 20);
    plan->raise();
    connect(plan, &QPushButton::clicked, this, [this] {
        if (MyCardsStore *store = shown_->store()) {
            store->OpenPlanner(this);
            return;
        }
        SnowballPlanner planner(platform(), this);
        planner.exec();
    });
}

void TChapter_008::buildGraph(QWidget *page, const GraphView &f, int g)
{
    QLabel *title = textLabel(page, QRect(GraphPanelBox.x(), 0, GraphPanelBox.width(), 20), f.title, 14, true, Maroon);
    title->setAlignment(Qt::AlignCenter);

    auto *graph = new HoverGraph(page, f.panelName, GraphPanelBox,
                                 {GraphGround, HoverGraphLook::Edge::Plain, 3}, ReadoutStyle::GroundAndShow);
    graphs_[static_cast<std::size_t>(g - 1)] = graph;

    // Readouts: count, caption and amount, two lines.
    const QFont readoutFont = PixelFont(11, true);
    const int line1 = f.firstReadout, line2 = f.firstReadout + 1;
    const struct {
        const char *kind;
        int number;
        int x, y, width;
        const char *caption;
    } readouts[] = {
        {"Num", line1, 64, 8, 30, ""},  {"Title", line1, 96, 8, 90, "Payments of"},  {"Pmt", line1, 188, 8, 50, ""},
        {"Num", line2, 64, 27, 30, ""}, {"Title", line2, 96, 27, 90, "Payment  of"}, {"Pmt", line2, 188, 27, 50, ""},
    };
    for (const auto &r : readouts)
        graph->addReadout(QStringLiteral("%1%2").arg(ToQt(r.kind)).arg(r.number, 2, 10, QLatin1Char('0')),
                          QRect(r.x, r.y, r.width, 17), readoutFont, Qt::white, FromRgb(PledgeSnowballRgb),
                          ToQt(r.caption));

    // Legend.
    graph->addSwatch(QRect(330, 11, 16, 10), FromRgb(PledgeSnowballRgb));
    graph->addLabel(QStringLiteral("= Pmt + Pledge"), QRect(350, 8, 120, 16), PixelFont(11, true), Qt::black,
                    Qt::AlignLeft | Qt::AlignVCenter, false);
    graph->addSwatch(QRect(330, 30, 16, 10), FromRgb(PledgeOwnRgb));
    graph->addLabel(QStringLiteral("= Pmt Only"), QRect(350, 27, 120, 16), PixelFont(11, true), Qt::black,
                    Qt::AlignLeft | Qt::AlignVCenter, false);

    // Rows and the month axis.
    const QFont rowFont = PixelFont(11, true);
    for (int r = 0; r < int(figures_.sortedRows.size()); ++r) {
        const int bottom = PledgeRowBottoms[static_cast<std::size_t>(r)];
        // A long name is cut to the room; its bars say it whole.
        const QString name = ToQt(figures_.sortedRows[static_cast<std::size_t>(r)].name);
        graph->addLabel(QFontMetrics(rowFont).elidedText(name, Qt::ElideRight, 54), QRect(4, bottom - 12, 54, 14),
                        rowFont, Qt::black, Qt::AlignRight | Qt::AlignVCenter, false);
    }
    graph->addLine(QLine(PledgeAxisX, 58, PledgeAxisX, AxisY), Qt::black);
    graph->addLine(QLine(PledgeAxisX, AxisY, AxisEnd, AxisY), Qt::black);
    for (int m = f.tickMonths; m <= f.axisMonths; m += f.tickMonths) {
        const int x = monthX(m, f.axisMonths);
        graph->addLine(QLine(x, AxisY, x, AxisY + 4), Qt::black);
        graph->addLabel(ToQt(IntToCommaStr(m)), QRect(x - 12, AxisY + 5, 24, 13), PixelFont(10), Qt::black,
                        Qt::AlignCenter, false);
    }
    graph->addLabel(QStringLiteral("Months"), QRect(PledgeAxisX, AxisY + 20, AxisEnd - PledgeAxisX, 16),
                    PixelFont(12, true), Qt::black, Qt::AlignCenter, false);

    for (const GraphBar &b : f.bars) {
        const int bottom = PledgeRowBottoms[static_cast<std::size_t>(b.row - 1)];
        const int height = b.snowball ? PledgeSnowballHeight : PledgeOwnHeight;
        HoverBarInfo info;
        info.name = b.name;
        // A bar too short to see still takes the keyboard, and a pixel to point at.
        info.rect = QRect(b.x, bottom - height, std::max(b.width, 1), height);
        info.colour = FromRgb(b.snowball ? PledgeSnowballRgb : PledgeOwnRgb);
        info.group = b.snowball ? 0 : 1;
        info.arrowRow = b.row;
        info.texts = b.texts;
        info.accessibleName = b.accessibleName;
        graph->addBar(info);
    }
    graph->setArrow(arrow1_, RowTops.mid(0, int(figures_.sortedRows.size())));
    graph->setAccessibleName(f.title.trimmed());
}

// Brings the chapter to its starting state each time it is activated. The pie state has to change
// before showPieState, which only displays what pies_ holds. Row 0 stands for no card, as rows
// start at 1.
void TChapter_008::ChapterActivate()
{
    pies_.Activate();
    for (int g = 1; g <= PledgeGraphCount; ++g)
        HideReadout(g);
    PointArrow(0);
    showPieState();
}

// Stops count from 1 along the page map. For the graphs, to - 7 is the index of the summary: stop
// 8 shows summaries_[1]. Other stops change nothing here.
void TChapter_008::PageShown(int, int to)
{
    if (to == 3) {
        pies_.ShowIntroduction();
        showPieState();
    } else if (to >= 7 && to <= 9) {
        // The three panels lie exactly on top of each other: hiding the two
        // behind changes nothing on screen, and a screen reader then reads
        // only the one in front.
        for (std::size_t g = 0; g < summaries_.size(); ++g)
            summaries_[g]->setVisible(g == static_cast<std::size_t>(to - 7));
        summaries_[static_cast<std::size_t>(to - 7)]->raise();
    }
}

bool TChapter_008::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ownPledge_ && event->type() == QEvent::KeyPress) {
        // Enter takes the pledge and stays in the field, where the reader
        // hears what the graphs now show, instead of turning the page.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ownPledge_->interpretText();
            ownPledge_->selectAll();
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove) {
        if (qobject_cast<QPushButton *>(watched)) {
            BtnNextMouseMove();
            return false; // the button still handles its own moves
        }
        PiePaintBox1MouseMove(); // Notebook3 and its pages
        return true;
    }
    return ChapterFrame::eventFilter(watched, event);
}

void TChapter_008::HideReadout(int g) { graphs_[static_cast<std::size_t>(g - 1)]->HideReadout(); }

// Going through the first graph is enough, because all the graphs were given the same arrow and
// the same row positions.
void TChapter_008::PointArrow(int row) { graphs_[0]->PointArrow(row); }

void TChapter_008::PieImageMouseMove(int stage)
{
    pies_.PointAtStage(stage);
    showPieState();
}

void TChapter_008::PiePaintBox1MouseMove()
{
    pies_.Reset();
    showPieState();
}

void TChapter_008::showPieState()
{
    for (int k = 1; k <= stageCount(); ++k) {
        const Stage &s = stages_[static_cast<std::size_t>(k - 1)];
        const PieSequence::Shadows &shown = pies_.shadows(k);
        if (s.shadow1->isHidden() == shown.first)
            s.shadow1->setVisible(shown.first);
        if (s.shadow2->isHidden() == shown.second)
            s.shadow2->setVisible(shown.second);
    }
    QStackedWidget *notes = notebook(Stack::Notebook3);
    if (notes->currentIndex() != pies_.explanationPage())
        notes->setCurrentIndex(pies_.explanationPage());
}
