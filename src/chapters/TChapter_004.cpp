#include "chapters/TChapter_004.h"

#include "chapters/CardsShown.h"
#include "chapters/tables/ScheduleGroups.h"

#include "content/ContentText.h"
#include "payoff/PageProse.h"

#include "widgets/CellTable.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "platform/ToQt.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QSvgRenderer>

using namespace Schedules;

namespace {

// The two table pages: labels at the left, the tables beside them, the
// explanation pages below.
const int LabelsLeft = 4, LabelsWidth = 192;
const int TablesTop = 6;
// Twelve rows of 16 and one gap of 12 make 204, so tables starting at 6 end at 210, just above the
// lower box at 216.
const int CellRow = 16, GapRow = 12;
const QList<int> DecemberWidths{32, 78, 70, 70, 72, 84};
const QList<int> YearlyWidths{26, 70, 68, 56, 68, 56, 72};
// Adds up to 386, the width that the caption over this table and the prose beside it also count
// on.
const QList<int> Payment60Widths{36, 86, 70, 62, 70, 62};
const QRect LowerBox(0, 216, ChapterFrame::PageWidth, ChapterFrame::PageHeight - 216);
// The closing picture and its grey shadow strips.
const QRect PictureBox(382, 36, 221, 258);
const int ShadowWidth = 4;

const QRect PickerLabelBox(24, 312, 90, 22);
const QRect PickerBox(116, 311, 300, 24);

QString cellText(const std::string &mine, const char *book, bool showingMine)
{
    return showingMine ? ToQt(mine) : QString::fromLatin1(book);
}

bool sameTerms(const BookCard &a, const BookCard &b)
{
    return a.Apr.value() == b.Apr.value() && a.Balance.value() == b.Balance.value() && a.Payment.value() == b.Payment.value();
}


// A table of heading row plus five rows at grid row `top`, named by `name`.
template <std::size_t N>
void fillTable(CellTable *table, int top, int nameBase, const std::array<const char *, N> &headings,
               const std::array<std::array<const char *, N>, YearCount> &rows, const QColor &headingInk,
               std::string (*name)(int, int))
{
    // Grid rows and name numbers run separately: December's loan table starts at grid row 7 with
    // name number 10, so its third year is in row 10 under number 13. N makes the compiler hold
    // headings and rows to the same number of columns.
    for (int c = 0; c < int(N); ++c) {
        table->addCell(c, top, ToQt(name(c, nameBase)), QString::fromLatin1(headings[std::size_t(c)]),
                       CellStyle::Heading(headingInk));
        for (int r = 1; r <= YearCount; ++r)
            table->addCell(c, top + r, ToQt(name(c, nameBase + r)),
                           QString::fromLatin1(rows[std::size_t(r - 1)][std::size_t(c)]));
    }
}

// "Credit Cards" over "Declining Payment Method" (and a third line), centred
// on the table beside it.
void sideLabels(QWidget *page, int top, int height, const QStringList &lines, const QColor &ink)
{
    const int lineHeight = 18;
    // Centres the block on the table: at a height of 96, two lines leave 60 over and start 30
    // down, while three leave 42 and start 21 down.
    int y = top + (height - lineHeight * int(lines.size())) / 2;
    for (int k = 0; k < lines.size(); ++k, y += lineHeight) {
        QLabel *l = PageParts::textLabel(page, QRect(LabelsLeft, y, LabelsWidth, lineHeight), lines.at(k),
                                         k == 0 ? 15 : 12, true, ink);
        // The lines below the first then shrink a pixel at a time, from 12 to 11 and so on, until
        // the text fits the width or the font is down to 8 pixels; at that size a longer text is
        // left as it is.
        l->setAlignment(Qt::AlignCenter);
        // The longest method name must fit whatever family the desktop gives.
        for (int px = 12; k > 0 && px > 8 && l->fontMetrics().horizontalAdvance(lines.at(k)) > LabelsWidth; --px)
            l->setFont(PixelFont(px - 1, true));
    }
}

} // namespace

ChapterPlan TChapter_004::Plan()
{
    ChapterPlan plan;
    plan.number = 4;
    plan.title = QStringLiteral("Year to Date Totals");
    plan.colour = QColor(0x80, 0x80, 0x00);
    plan.titleAsPicture = true;
    plan.order = ChapterPlan::Order::PageFirst;
    plan.repaintNavOnActivate = true;
    // Pages 2 to 4 turn inside Page(1) and pages 5 to 9 inside Page(2), hence the k + 2 and k + 5
    // in the prose names. Page 10 is Page(3).
    plan.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 3) + InnerGroup(2, Stack::Notebook3, 5) + PlainPages(3, 1);
    return plan;
}

TChapter_004::TChapter_004(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), shown_(new CardsShown(CardsShown::Reads::OneCard, myCards, this))
{
    PageParts::heading(Page(0), QStringLiteral("Five Years of Payments"));
    shown_->addTemplate(Page(0), QRect(24, 40, PageWidth - 48, 268),
                        QStringLiteral(":/content/chapter4/page1.html"), ProsePixelSize);
    shown_->addPicker(Page(0), PickerLabelBox, PickerBox);
    buildDecemberPage(Page(1));
    buildYearlyPage(Page(2));
    buildClosingPage(Page(3));
    shown_->addShowingLine();
    connect(shown_, &CardsShown::changed, this, &TChapter_004::cardsChanged);
    readCards();
    fillTables();
    fillProse();
}

const BookCard &TChapter_004::CardShown() const { return shown_->card(); }

bool TChapter_004::ShowingMyCards() const { return shown_->mine(); }

void TChapter_004::readCards() { figures_ = ComputeScheduleFigures(shown_->card()); }

// Book mode keeps the stored tables; a row the reader's card does not reach
// is left empty.
void TChapter_004::fillTables()
{
    const FiveYears &card = figures_.cardYears, &loan = figures_.loanYears;
    for (std::size_t r = 0; r < std::size_t(YearCount); ++r) {
        const int row = int(r) + 1;
        for (std::size_t c = 0; c < 6; ++c) {
            december_->cell(int(c), row)->setText(cellText(card.december[r][c], DecemberCard()[r][c], shown_->mine()));
            december_->cell(int(c), row + 7)->setText(cellText(loan.december[r][c], DecemberLoan()[r][c], shown_->mine()));
        }
        for (std::size_t c = 0; c < 7; ++c) {
            yearly_->cell(int(c), row)->setText(cellText(card.yearly[r][c], YearlyCard()[r][c], shown_->mine()));
            yearly_->cell(int(c), row + 7)->setText(cellText(loan.yearly[r][c], YearlyLoan()[r][c], shown_->mine()));
        }
    }
    for (std::size_t c = 0; c < 6; ++c) {
        payment60_[0]->cell(int(c), 1)->setText(cellText(card.payment60[c], Payment60Card()[c], shown_->mine()));
        payment60_[1]->cell(int(c), 1)->setText(cellText(loan.payment60[c], Payment60Loan()[c], shown_->mine()));
    }
    // The closing picture draws the book's own card.
    picture_->setVisible(sameTerms(shown_->card(), TheBooksCard()));
}

void TChapter_004::fillProse()
{
    shown_->fillProse(Chapter4Prose(shown_->card(), figures_));
    shown_->setLine(shown_->line());
}

void TChapter_004::cardsChanged()
{
    readCards();
    fillTables();
    fillProse();
}

void TChapter_004::buildDecemberPage(QWidget *page)
{
    // Card heading row 0 and rows 1..5, a gap, loan heading row 7 and rows 8..12.
    december_ = new CellTable(DecemberWidths, 13, page, CellRow);
    december_->setRowHeight(6, GapRow);
    december_->move(LabelsLeft + LabelsWidth + 4, TablesTop);
    fillTable(december_, 0, 0, ScheduleHeadings(), DecemberCard(), Colours::Maroon, DecemberCellName);
    fillTable(december_, 7, 10, ScheduleHeadings(), DecemberLoan(), Colours::Green, DecemberCellName);
    AddHighlightGroup(*december_, Payment24Group());

    const int tableHeight = 6 * CellRow;
    sideLabels(page, TablesTop, tableHeight, {QStringLiteral("Credit Cards"), QStringLiteral("Declining Payment Method")},
               Colours::Maroon);
    sideLabels(page, TablesTop + tableHeight + GapRow, tableHeight,
               {QStringLiteral("Loans"), QStringLiteral("Straight Amortization Method")}, Colours::Green);

    QStackedWidget *lower = notebook(Stack::Notebook2);
    lower->setGeometry(LowerBox);
    for (int k = 0; k < lower->count(); ++k)
        shown_->addTemplate(InnerPage(Stack::Notebook2, k), QRect(12, 2, PageWidth - 24, LowerBox.height() - 4),
                            QStringLiteral(":/content/chapter4/page%1.html").arg(k + 2), 12);
}

void TChapter_004::buildYearlyPage(QWidget *page)
{
    yearly_ = new CellTable(YearlyWidths, 13, page, CellRow);
    yearly_->setRowHeight(6, GapRow);
    yearly_->move(LabelsLeft + LabelsWidth + 4, TablesTop);
    fillTable(yearly_, 0, 30, YearlyHeadings(), YearlyCard(), Colours::Maroon, YearlyCellName);
    fillTable(yearly_, 7, 40, YearlyHeadings(), YearlyLoan(), Colours::Green, YearlyCellName);
    for (const HighlightGroup &g : YearlyGroups())
        AddHighlightGroup(*yearly_, g);

    const int tableHeight = 6 * CellRow;
    sideLabels(page, TablesTop, tableHeight,
               {QStringLiteral("Credit Cards"), QStringLiteral("Declining Payment Method"), QStringLiteral("Yearly Totals")},
               Colours::Maroon);
    sideLabels(page, TablesTop + tableHeight + GapRow, tableHeight,
               {QStringLiteral("Loans"), QStringLiteral("Straight Amortization Method"), QStringLiteral("Yearly Totals")},
               Colours::Green);

    QStackedWidget *lower = notebook(Stack::Notebook3);
    lower->setGeometry(LowerBox);
    for (int k = 0; k < lower->count(); ++k) {
        QWidget *inner = InnerPage(Stack::Notebook3, k);
        const bool payment60 = k >= 3;
        if (payment60)
            buildPayment60(inner, k == 4);
        // Beside the payment-60 table where there is one.
        const int proseLeft = payment60 ? 12 + 386 + 12 : 12;
        shown_->addTemplate(inner, QRect(proseLeft, 2, PageWidth - proseLeft - 12, LowerBox.height() - 4),
                            QStringLiteral(":/content/chapter4/page%1.html").arg(k + 5), 12);
    }
}

// "Here's Payment 60": the row of payment 60 with its two shares.
void TChapter_004::buildPayment60(QWidget *page, bool loan)
{
    const QColor colour = loan ? Colours::Green : Colours::Maroon;
    QLabel *caption = PageParts::textLabel(page, QRect(12, 6, 386, 18), QStringLiteral("Here's Payment 60"), 14, true, colour);
    caption->setAlignment(Qt::AlignCenter);
    auto *table = new CellTable(Payment60Widths, 2, page, 18);
    table->move(12, 28);
    payment60_[loan ? 1 : 0] = table;
    const QString prefix = loan ? QStringLiteral("LoanPmt60_") : QStringLiteral("CardPmt60_");
    const auto &headings = Payment60Headings();
    const auto &row = loan ? Payment60Loan() : Payment60Card();
    const CellStyle headingStyle{{colour, Qt::white}, true, true, Qt::AlignCenter};
    for (int c = 0; c < 6; ++c) {
        table->addCell(c, 0, prefix + QStringLiteral("H%1").arg(c), QString::fromLatin1(headings[std::size_t(c)]), headingStyle);
        table->addCell(c, 1, prefix + QString::number(c), QString::fromLatin1(row[std::size_t(c)]));
    }
}

void TChapter_004::buildClosingPage(QWidget *page)
{
    PageParts::heading(page, QStringLiteral("The Bottom Line"));
    shown_->addTemplate(page, QRect(24, 40, PictureBox.left() - 40, PageHeight - 50),
                        QStringLiteral(":/content/chapter4/page10.html"), ProsePixelSize);

    auto *shadowRight = new QFrame(page);
    shadowRight->setGeometry(PictureBox.right() + 1, PictureBox.top() + ShadowWidth, ShadowWidth, PictureBox.height());
    SetColours(shadowRight, Colours::Grey, Qt::black);
    auto *shadowBottom = new QFrame(page);
    shadowBottom->setGeometry(PictureBox.left() + ShadowWidth, PictureBox.bottom() + 1, PictureBox.width(), ShadowWidth);
    SetColours(shadowBottom, Colours::Grey, Qt::black);

    auto *picture = picture_ = new QLabel(page);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(PictureBox);
    picture->setAccessibleName(QStringLiteral("Principal paid in five years: card and loan"));
    QSvgRenderer renderer(QStringLiteral(":/content/chapter4/bottomline.svg"));
    if (renderer.isValid()) {
        QPixmap pm = SharpPixmap(PictureBox.size());
        pm.fill(Qt::white);
        QPainter p(&pm);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(PictureBox.size())));
        p.end();
        picture->setPixmap(pm);
    }
}

// Callers name a group without saying which table it is in. December's names are tried first and
// every other name goes to yearly_, so a name used in both tables would reach only December's.
void TChapter_004::switchGroup(const char *group, bool lit)
{
    const QString name = QString::fromLatin1(group);
    CellTable *table = december_->groupNames().contains(name) ? december_ : yearly_;
    table->switchGroup(name, lit);
}

// Steps run in the order given, so the last one for a group decides its look. Any kind other than
// Highlight turns the group plain.
void TChapter_004::apply(const PageSteps &steps)
{
    for (const PageStep &s : steps)
        switchGroup(s.target.c_str(), s.kind == PageStep::Highlight);
}

void TChapter_004::ChapterActivate()
{
    PlainPayment24();
    // Puts out whatever the last page visited had lit, so a new showing starts with plain yearly
    // columns.
    for (const HighlightGroup &g : YearlyGroups())
        switchGroup(g.name.c_str(), false);
}

// Each page turn takes the steps of the page it turns to (the frame turns
// a jump into single steps).
void TChapter_004::BeforePageSwitch(int from, int to)
{
    // The flag tells forward from back: turning from 4 to 5 asks for the steps of (5, true), from
    // 6 to 5 for those of (5, false).
    if (to != from)
        apply(Chapter4Steps(to, to > from));
}
