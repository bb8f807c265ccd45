#include "chapters/TChapter_005.h"

#include "chapters/CardsShown.h"
#include "chapters/tables/ScheduleGroups.h"

#include "payoff/PageProse.h"

#include "widgets/CellTable.h"
#include "widgets/Look.h"
#include "widgets/MoneySpinBox.h"
#include "widgets/PageParts.h"
#include "platform/ToQt.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QStackedWidget>

using namespace Schedules;

namespace {

// Eleven rows of 15 pixels from y = 34 end at about y = 199, just above LowerBox at 206; a taller
// or an added row needs LowerBox moved down too.
const QList<int> ColumnWidths{34, 84, 74, 74, 82, 88};
const int CellRow = 15;
const QPoint PurchaseTableAt(88, 34);
const QRect LowerBox(0, 206, ChapterFrame::PageWidth, ChapterFrame::PageHeight - 206);
const int LabelsLeft = 4, LabelsWidth = 192;
const QList<int> SkipWidths{32, 78, 70, 70, 72, 84};
const int SkipRow = 16, SkipGap = 12;
const QPoint SkipTableAt(LabelsLeft + LabelsWidth + 4, 36);

// "New Balance" and a row of seven middle dots leading to the figure.
const QString NewBalanceLabel = QStringLiteral("New Balance") + QString(7, QChar(0x00B7));


// Pads the number to two digits, so a prefix of Pmt with row 4 gives Pmt04. Row 0 is used for the
// heading cells.
QString named(const char *prefix, int row) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row, 2, 10, QLatin1Char('0')); }

const char *const ColumnPrefixes[6] = {"Num", "Bal", "Pmt", "Int", "Prin", "NBal"};

const QRect PickerLabelBox(24, 312, 90, 22);
const QRect PickerBox(116, 311, 300, 24);
const QRect PurchaseLabelBox(428, 312, 84, 22);
const QRect PurchaseBox(514, 311, 100, 24);

QString cellText(const std::string &mine, const char *book, bool showingMine)
{
    return showingMine ? ToQt(mine) : QString::fromLatin1(book);
}

} // namespace

ChapterPlan TChapter_005::Plan()
{
    ChapterPlan plan;
    plan.number = 5;
    plan.title = QStringLiteral("New Purchases & Skipped Payments");
    plan.colour = QColor(0x00, 0x80, 0x00);
    plan.titleAsPicture = true;
    plan.order = ChapterPlan::Order::PageFirst;
    plan.repaintNavOnActivate = true;
    // The three parts give 1 + 4 + 2 = 7 pages for the reader on four frame pages. The four inner
    // pages of Notebook2 share frame page 1, so the purchase table stays in place while the text
    // below it changes.
    plan.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 4) + PlainPages(2, 2);
    return plan;
}

TChapter_005::TChapter_005(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), shown_(new CardsShown(CardsShown::Reads::OneCard, myCards, this))
{
    PageParts::heading(Page(0), QStringLiteral("Charging and Skipping"));
    shown_->addTemplate(Page(0), QRect(24, 40, PageWidth - 48, 268),
                        QStringLiteral(":/content/chapter5/page1.html"), ProsePixelSize);
    shown_->addPicker(Page(0), PickerLabelBox, PickerBox);
    purchaseLabel_ = PageParts::textLabel(Page(0), PurchaseLabelBox, QStringLiteral("Purchases:"), 12, true);
    purchase_ = new MoneySpinBox(Page(0));
    purchase_->setObjectName(QStringLiteral("PurchaseAmount"));
    purchase_->setAccessibleName(QStringLiteral("New purchases after payments 3 and 6"));
    purchase_->setGeometry(PurchaseBox);
    purchase_->setFont(PixelFont(12));
    purchase_->setRange(0, 25000);
    purchase_->setValue(60);
    purchase_->setKeyboardTracking(false); // recompute once the amount is typed, not at every digit
    purchaseLabel_->setBuddy(purchase_);
    connect(purchase_, &QDoubleSpinBox::valueChanged, this, &TChapter_005::cardsChanged);
    buildPurchasePage(Page(1));
    PageParts::heading(Page(2), QStringLiteral("Skip a Payment?"));
    shown_->addTemplate(Page(2), QRect(24, 40, PageWidth - 48, PageHeight - 50),
                        QStringLiteral(":/content/chapter5/page6.html"), ProsePixelSize);
    buildSkippedPage(Page(3));
    shown_->addShowingLine();
    connect(shown_, &CardsShown::changed, this, &TChapter_005::cardsChanged);
    readCards();
    fillTables();
    fillProse();
}

const BookCard &TChapter_005::CardShown() const { return shown_->card(); }

bool TChapter_005::ShowingMyCards() const { return shown_->mine(); }

void TChapter_005::readCards()
{
    const bool mine = shown_->mine();
    // The book's own example always buys $60.00.
    figures_ = ComputeScheduleFigures(shown_->card(), StoreReal(mine ? Working(purchase_->value()) : Working(60)));
    purchase_->setVisible(mine);
    purchaseLabel_->setVisible(mine);
}

// Book mode keeps the stored tables; a row the reader's card does not reach
// is left empty.
void TChapter_005::fillTables()
{
    const bool mine = shown_->mine();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const auto at = std::size_t(r), col = std::size_t(c);
            purchases_->cell(c, 1 + r)->setText(cellText(figures_.purchasesFirst[at][col], PurchasesFirstBlock()[at][col], mine));
            purchases_->cell(c, 6 + r)->setText(cellText(figures_.purchasesSecond[at][col], PurchasesSecondBlock()[at][col], mine));
            skipped_->cell(c, 1 + r)->setText(cellText(figures_.noSkip[at][col], NoSkippedPayment()[at][col], mine));
            skipped_->cell(c, 6 + r)->setText(cellText(figures_.skip[at][col], SkippedPayment12()[at][col], mine));
        }
    for (int k : {1, 2}) {
        purchases_->cell(named("Purchase", k))->setText(cellText(figures_.purchaseText, PurchaseText, mine));
        purchases_->cell(named("NewBal", k))
            ->setText(cellText(k == 1 ? figures_.newBalance1Text : figures_.newBalance2Text, k == 1 ? NewBalance1Text : NewBalance2Text, mine));
    }
}

void TChapter_005::fillProse()
{
    shown_->fillProse(Chapter5Prose(shown_->card(), figures_));
    shown_->setLine(shown_->line());
}

void TChapter_005::cardsChanged()
{
    readCards();
    fillTables();
    fillProse();
}

void TChapter_005::buildPurchasePage(QWidget *page)
{
    PageParts::heading(page, QStringLiteral("The Effect of Adding New Purchases"), 2);

    // Heading row 0; payments 1..3 on rows 1..3, the purchase on row 4 and
    // the new balance on row 5; the same for payments 4..6 on rows 6..10,
    // which lie on their own panel.
    purchases_ = new CellTable(ColumnWidths, 11, page, CellRow);
    purchases_->move(PurchaseTableAt);
    Panel4thru6 = purchases_->addBlock(QString::fromLatin1(SecondBlock), 6, 10);
    const auto &headings = ScheduleHeadings();
    for (int c = 0; c < 6; ++c)
        purchases_->addCell(c, 0, named(ColumnPrefixes[c], 0), QString::fromLatin1(headings[std::size_t(c)]),
                            CellStyle::Heading());
    const auto block = [&](const std::array<PurchaseRow, 3> &rows, int top, int firstPayment, int purchase,
                           const char *newBalance) {
        for (int r = 0; r < 3; ++r) {
            const int payment = firstPayment + r;
            for (int c = 0; c < 6; ++c) {
                const QString name = payment == 1 && c == 1 ? QStringLiteral("OriginalBal") : named(ColumnPrefixes[c], payment);
                purchases_->addCell(c, top + r, name, QString::fromLatin1(rows[std::size_t(r)][std::size_t(c)]));
            }
        }
        purchases_->addCell(3, top + 3, QStringLiteral("AddPurchases%1").arg(purchase), QStringLiteral("add new purchases"),
                            CellStyle::Label(), 2);
        purchases_->addCell(5, top + 3, named("Purchase", purchase), QString::fromLatin1(PurchaseText));
        purchases_->addCell(3, top + 4, QStringLiteral("NewBalanceLabel%1").arg(purchase), NewBalanceLabel,
                            CellStyle::Label(Colours::Maroon), 2);
        purchases_->addCell(5, top + 4, named("NewBal", purchase), QString::fromLatin1(newBalance));
    };
    block(PurchasesFirstBlock(), 1, 1, 1, NewBalance1Text);
    block(PurchasesSecondBlock(), 6, 4, 2, NewBalance2Text);
    for (const HighlightGroup &g : Chapter5Groups())
        AddHighlightGroup(*purchases_, g);
    Panel4thru6->hide();

    QStackedWidget *lower = notebook(Stack::Notebook2);
    lower->setGeometry(LowerBox);
    for (int k = 0; k < lower->count(); ++k)
        shown_->addTemplate(InnerPage(Stack::Notebook2, k), QRect(12, 2, PageWidth - 24, LowerBox.height() - 4),
                            QStringLiteral(":/content/chapter5/page%1.html").arg(k + 2), 12);
}

void TChapter_005::buildSkippedPage(QWidget *page)
{
    PageParts::heading(page, QStringLiteral("Skipping Payment 12"), 2);
    auto *table = skipped_ = new CellTable(SkipWidths, 9, page, SkipRow);
    table->setRowHeight(4, SkipGap);
    table->move(SkipTableAt);
    const auto &headings = ScheduleHeadings();
    const struct {
        const std::array<PurchaseRow, 3> *rows;
        int top;
        const char *prefix;
        const char *lines[2];
    } tables[] = {{&NoSkippedPayment(), 0, "NoSkip", {"Credit Card", "No Skipped Payments"}},
                  {&SkippedPayment12(), 5, "Skip", {"Credit Card", "Skipped Payment No. 12"}}};
    const CellStyle skippedRow{{Colours::Green, Qt::white}, false, true, Qt::AlignCenter};
    for (const auto &t : tables) {
        for (int c = 0; c < 6; ++c) {
            table->addCell(c, t.top, QStringLiteral("%1%2%3").arg(QLatin1String(t.prefix), QLatin1String(ColumnPrefixes[c])).arg(0),
                           QString::fromLatin1(headings[std::size_t(c)]), CellStyle::Heading());
            for (int r = 1; r <= 3; ++r) {
                const bool skipped = t.top > 0 && r == 3;
                table->addCell(c, t.top + r,
                               QStringLiteral("%1%2%3").arg(QLatin1String(t.prefix), QLatin1String(ColumnPrefixes[c])).arg(r),
                               QString::fromLatin1((*t.rows)[std::size_t(r - 1)][std::size_t(c)]),
                               skipped ? skippedRow : CellStyle::Figure());
            }
        }
        const int lineHeight = 18;
        const int top = SkipTableAt.y() + (t.top > 0 ? 4 * SkipRow + SkipGap : 0) + (4 * SkipRow - 2 * lineHeight) / 2;
        for (int k = 0; k < 2; ++k) {
            QLabel *l = PageParts::textLabel(page, QRect(LabelsLeft, top + k * lineHeight, LabelsWidth, lineHeight),
                                             QString::fromLatin1(t.lines[k]), k == 0 ? 15 : 12, true,
                                             k == 0 ? Colours::Maroon : (t.top > 0 ? Colours::Green : QColor(Qt::black)));
            l->setAlignment(Qt::AlignCenter);
        }
    }
    shown_->addTemplate(page, QRect(24, SkipTableAt.y() + 8 * SkipRow + SkipGap + 10, PageWidth - 48, 130),
                        QStringLiteral(":/content/chapter5/page7.html"), 12);
}

// Runs the steps in list order. The show and hide steps act on Panel4thru6 and ignore their
// target.
void TChapter_005::apply(const PageSteps &steps)
{
    for (const PageStep &s : steps) {
        switch (s.kind) {
        case PageStep::Highlight: purchases_->highlight(ToQt(s.target)); break;
        case PageStep::Plain: purchases_->plain(ToQt(s.target)); break;
        case PageStep::ShowBlock: Panel4thru6->show(); break;
        case PageStep::HideBlock: Panel4thru6->hide(); break;
        }
    }
}

void TChapter_005::ChapterActivate()
{
    Panel4thru6->hide();
    for (const QString &g : purchases_->groupNames())
        purchases_->plain(g);
}

// Each page turn takes the steps of the page it turns to (the frame turns
// a jump into single steps).
void TChapter_005::BeforePageSwitch(int from, int to)
{
    // The direction counts as well as the page: turning from 2 to 3 takes Chapter5Steps(3, true),
    // turning back from 3 to 2 takes Chapter5Steps(2, false). Equal numbers mean no turn, so the
    // table is left alone.
    if (to != from)
        apply(Chapter5Steps(to, to > from));
}
