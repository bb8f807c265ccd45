#include "chapters/TChapter_003.h"

#include "chapters/CardsShown.h"
#include "chapters/tables/ScheduleGroups.h"

#include "payoff/PageProse.h"

#include "widgets/SpokenNotice.h"
#include "widgets/CellTable.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "platform/ToQt.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace Schedules;

namespace {

const QString CardTitle = QStringLiteral("Minimum Payments on a Credit Card");
const QString LoanTitle = QStringLiteral("Constant Payments from a Loan");

// The table page: the white panel with the title and the grid, the two
// buttons beside it, the instructions under them, the prose below.
const QRect GridPanelBox(8, 2, 452, 226);
const QRect GridTitleBox(8, 3, 436, 20);
const QPoint GridAt(8, 24);
// The widths add up to 436, the width of the title box, and with 8 pixels on either side to the
// panel's 452, so a changed column means changing those boxes too.
const QList<int> ColumnWidths{36, 84, 76, 76, 76, 88};
const int RowHeight = 14;
const int TotalsRow = ScheduleMonths + 1;
const QRect NextPmtBox(486, 26, 104, 28);
const QRect ShowAllBox(486, 62, 104, 28);
const int InstructionsLeft = 470, InstructionsTop = 102, InstructionsWidth = 146, InstructionsLine = 17;
const QRect LowerProseBox(12, 232, 600, 110);

const QRect PickerLabelBox(24, 312, 90, 22);
const QRect PickerBox(116, 311, 300, 24);

const char *const ColumnPrefixes[6] = {"Num", "Bal", "Pmt", "Int", "Prin", "NBal"};

// Joins the column's prefix and a two-digit row: column 1, row 5 is Bal05, and column 5, row 12 is
// NBal12. Row 0 names the heading, as in Num00.
QString cellName(int column, int row)
{
    return QString::fromLatin1(ColumnPrefixes[column]) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}


} // namespace

ChapterPlan TChapter_003::Plan()
{
    ChapterPlan plan;
    plan.number = 3;
    plan.title = QStringLiteral("  Minimum Payments vs Constant Payments");
    plan.colour = QColor(0x80, 0x40, 0x00);
    plan.order = ChapterPlan::Order::NumberFirst;
    // Chapter page 1 is the summary, and pages 2 to 11 are inner pages sharing Page(1), which is
    // why lowerPageOf subtracts 2.
    plan.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 10);
    return plan;
}

TChapter_003::TChapter_003(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), shown_(new CardsShown(CardsShown::Reads::OneCard, myCards, this))
{
    buildSummaryPage(Page(0));
    buildTablePage(Page(1));
    buildLowerPages();
    connect(shown_, &CardsShown::changed, this, &TChapter_003::cardsChanged);
    readCards();
    fillProse();
}

const BookCard &TChapter_003::CardShown() const { return shown_->card(); }

bool TChapter_003::ShowingMyCards() const { return shown_->mine(); }

void TChapter_003::readCards() { figures_ = ComputeScheduleFigures(shown_->card()); }

void TChapter_003::fillProse()
{
    // This chapter's pages have no room over the web address: the prose
    // opens with the line instead.
    const QString line = shown_->line();
    shown_->fillProse(Chapter3Prose(shown_->card(), figures_),
                      line.isEmpty() ? QString()
                                     : QStringLiteral("<p><font color=\"#800000\"><b>%1</b></font></p>").arg(line.toHtmlEscaped()));
    shown_->setLine(line);
}

void TChapter_003::cardsChanged()
{
    // The table keeps its place: the same schedule with as many rows filled
    // as before, now for the card shown.
    const int shown = schedule_.PaymentsShown();
    const bool loan = lowerPage() >= 5;
    readCards();
    fillProse();
    if (!table_->cell(0, 0))
        return;
    ClearSchedule();
    if (loan)
        LoadLoanExample();
    else
        LoadCardExample();
    resetRunningState();
    while (schedule_.PaymentsShown() < shown && !schedule_.Complete())
        ShowNextPayment();
    const bool buttons = CurrentPage() >= 2 && (lowerPage() == 0 || lowerPage() == 5) && !schedule_.Complete();
    setButtonsVisible(buttons);
}

void TChapter_003::buildSummaryPage(QWidget *page)
{
    PageParts::heading(page, QStringLiteral("A Year of Payments, Two Ways"));
    shown_->addTemplate(page, QRect(24, 40, PageWidth - 48, 268), QStringLiteral(":/content/chapter3/page1.html"),
                        ProsePixelSize);
    shown_->addPicker(page, PickerLabelBox, PickerBox);
}

void TChapter_003::buildTablePage(QWidget *page)
{
    QWidget *panel = addWhitePanel(page, GridPanelBox);
    GridTitle = PageParts::textLabel(panel, GridTitleBox, CardTitle, 14, true, Colours::Maroon);
    GridTitle->setObjectName(QStringLiteral("GridTitle"));
    GridTitle->setAlignment(Qt::AlignCenter);

    table_ = new CellTable(ColumnWidths, TotalsRow + 1, panel, RowHeight);
    table_->move(GridAt);
    const auto &headings = ScheduleHeadings();
    for (int c = 0; c < 6; ++c) {
        table_->addCell(c, 0, cellName(c, 0), QString::fromLatin1(headings[std::size_t(c)]), CellStyle::Heading());
        for (int r = 1; r <= ScheduleMonths; ++r)
            table_->addCell(c, r, cellName(c, r));
    }
    table_->addCell(1, TotalsRow, QStringLiteral("Total00"), QStringLiteral("Totals"), CellStyle::Heading());
    // Each total sits one column right of its index, so k = 1, 2 and 3 land under payment,
    // interest and principal. The first and last columns have no totals cell, and totals_ is
    // therefore kept apart from cells_.
    for (int k = 1; k <= 3; ++k)
        table_->addCell(k + 1, TotalsRow, QStringLiteral("Total0%1").arg(k), QString(), CellStyle::Heading());

    for (const HighlightGroup &g : Chapter3Groups())
        AddHighlightGroup(*table_, g);

    const auto button = [&](const QString &name, const QString &caption, const QRect &box, void (TChapter_003::*click)()) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(name);
        b->setGeometry(box);
        b->setFont(PixelFont(13, true));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    NextPmt = button(QStringLiteral("NextPmt"), QStringLiteral("Next Pmt"), NextPmtBox, &TChapter_003::NextPmtClick);
    ShowAll = button(QStringLiteral("ShowAll"), QStringLiteral("Show All"), ShowAllBox, &TChapter_003::ShowAllClick);
}

QList<QLabel *> TChapter_003::instructionLabels(QWidget *page, const QStringList &names, const QStringList &lines)
{
    QList<QLabel *> labels;
    for (int k = 0; k < names.size(); ++k) {
        // The lines at k = 0 and 3 each open one button's instructions, so they are bold and
        // maroon. value() gives an empty text if lines is shorter than names.
        QLabel *l = PageParts::textLabel(
            page, QRect(InstructionsLeft, InstructionsTop + k * InstructionsLine, InstructionsWidth, InstructionsLine),
            lines.value(k), 12, k % 3 == 0, k % 3 == 0 ? Colours::Maroon : QColor(Qt::black));
        l->setObjectName(names.at(k));
        labels.append(l);
    }
    return labels;
}

void TChapter_003::buildLowerPages()
{
    QStackedWidget *lower = notebook(Stack::Notebook2);
    lower->setGeometry(0, 0, PageWidth, PageHeight);
    for (int k = 0; k < lower->count(); ++k)
        shown_->addTemplate(InnerPage(Stack::Notebook2, k), LowerProseBox,
                            QStringLiteral(":/content/chapter3/page%1.html").arg(k + 2), 12);

    // Three lines for each button: what to click, and what it does.
    const QStringList lines{QStringLiteral("Click Next Pmt"), QStringLiteral("to add the next"),
                            QStringLiteral("month's payment."), QStringLiteral("Click Show All"),
                            QStringLiteral("to fill in the rest"), QStringLiteral("of the year at once.")};
    pageZeroLabels_ = instructionLabels(InnerPage(Stack::Notebook2, 0),
                                        {QStringLiteral("vLabel01"), QStringLiteral("VLabel02"), QStringLiteral("VLabel03"),
                                         QStringLiteral("VLabel04"), QStringLiteral("VLabel05"), QStringLiteral("VLabel06")},
                                        lines);
    pageFiveLabels_ = instructionLabels(InnerPage(Stack::Notebook2, 5),
                                        {QStringLiteral("VLabel11"), QStringLiteral("VLabel12"), QStringLiteral("VLabel13"),
                                         QStringLiteral("VLabel14"), QStringLiteral("VLabel15"), QStringLiteral("VLabel16")},
                                        lines);
}

// Looks the labels up by table position, so that later writes only index an array. Until this has
// run the pointers are null.
void TChapter_003::SetUpCells()
{
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r <= ScheduleMonths; ++r)
            cells_[std::size_t(c)][std::size_t(r)] = table_->cell(c, r);
    totals_[0] = table_->cell(1, TotalsRow);
    for (int k = 1; k <= 3; ++k)
        totals_[std::size_t(k)] = table_->cell(k + 1, TotalsRow);
}

void TChapter_003::LoadCardExample()
{
    if (shown_->mine())
        schedule_.Load(figures_.card, figures_.cardMonths);
    else
        schedule_.Load(CardExample());
}

void TChapter_003::LoadLoanExample()
{
    if (shown_->mine())
        schedule_.Load(figures_.loan, figures_.loanMonths);
    else
        schedule_.Load(LoanExample());
}

void TChapter_003::resetRunningState() { schedule_.Reset(); }

// Leaves row 0 and totals_[0] alone, since they hold the headings and the word Totals. Only labels
// are blanked; the count in schedule_ is reset separately by resetRunningState.
void TChapter_003::ClearSchedule()
{
    for (int r = 1; r <= ScheduleMonths; ++r)
        for (int c = 0; c < 6; ++c)
            CellTable::write(cells_[std::size_t(c)][std::size_t(r)], QString());
    for (int k = 3; k >= 1; --k)
        CellTable::write(totals_[std::size_t(k)], QString());
}

Schedules::ScheduleRowText TChapter_003::ShowNextPayment()
{
    const ScheduleRowText row = schedule_.ShowNext();
    const auto r = std::size_t(schedule_.PaymentsShown());
    const auto put = [&](int column, const std::string &text) {
        CellTable::write(cells_[std::size_t(column)][r], ToQt(text));
    };
    const auto total = [&](int k, const std::string &text) {
        CellTable::write(totals_[std::size_t(k)], ToQt(text));
    };
    put(0, row.number);
    put(1, row.balance);
    put(2, row.payment);
    total(1, row.totalPayment);
    put(3, row.interest);
    total(2, row.totalInterest);
    put(4, row.principal);
    total(3, row.totalPrincipal);
    put(5, row.newBalance);
    return row;
}

// Takes the scheme of the lower page now on show, so after a page step it has to run once the
// notebook has turned.
void TChapter_003::HighlightColumns()
{
    for (const PageStep &step : HighlightColumnsScheme(lowerPage()))
        table_->switchGroup(ToQt(step.target), step.kind == PageStep::Highlight);
}

int TChapter_003::lowerPage() const
{
    return notebook(Stack::Notebook2)->currentIndex();
}

void TChapter_003::setButtonsVisible(bool visible)
{
    // Hiding the focused button would pass the focus down the chain to Quit,
    // where the reader's next Enter would end the visit; Next Page takes it.
    if (!visible) {
        ReleaseFocus(NextPmt, BtnNext);
        ReleaseFocus(ShowAll, BtnNext);
    }
    NextPmt->setVisible(visible);
    ShowAll->setVisible(visible);
}

void TChapter_003::hideInstructionsOf(int lower)
{
    // Only lower pages 0 and 5 have instructions; for the others the list is empty and the loop
    // does nothing. The last choice is a temporary, so the whole expression is a value, which the
    // const reference keeps alive until the method ends.
    const QList<QLabel *> &labels = lower == 0 ? pageZeroLabels_ : lower == 5 ? pageFiveLabels_ : QList<QLabel *>();
    for (QLabel *l : labels)
        l->hide();
}

void TChapter_003::NextPmtClick()
{
    if (!schedule_.Complete()) {
        const Schedules::ScheduleRowText row = ShowNextPayment();
        // The row fills away from the focus, which stays on Next Pmt.
        SpokenNotice::say(this, QStringLiteral("Payment %1: balance %2, payment %3, interest %4, principal %5, "
                                               "new balance %6")
                                    .arg(ToQt(row.number), ToQt(row.balance), ToQt(row.payment),
                                         ToQt(row.interest), ToQt(row.principal), ToQt(row.newBalance)));
    }
    if (schedule_.Complete()) {
        setButtonsVisible(false);
        hideInstructionsOf(lowerPage());
    }
}

void TChapter_003::ShowAllClick()
{
    while (!schedule_.Complete())
        ShowNextPayment();
    setButtonsVisible(false);
    hideInstructionsOf(lowerPage());
}

void TChapter_003::ChapterActivate()
{
    GridTitle->setText(CardTitle);
    SetUpCells();
    LoadCardExample();
    resetRunningState();
    // A showing starts from an empty, plain table, even if the window was
    // shown before.
    ClearSchedule();
    HighlightColumns();
}

// Does for a reader who moves on early what Show All would have done, so the pages that follow
// discuss a full year. It runs before the notebook turns, so the instructions it hides are those
// of the page being left.
void TChapter_003::completeTable()
{
    if (schedule_.Complete())
        return;
    while (!schedule_.Complete())
        ShowNextPayment();
    hideInstructionsOf(lowerPage());
}

void TChapter_003::startLoanTable()
{
    // Completing the loan table hides these labels, so each new arrival has to bring them back.
    for (QLabel *l : pageFiveLabels_)
        l->show();
    GridTitle->setText(LoanTitle);
    GridTitle->repaint();
    LoadLoanExample();
    HighlightColumns();
    // The old rows are blanked and the count reset before the first loan payment is shown;
    // clearing afterwards would wipe that row out.
    ClearSchedule();
    resetRunningState();
    ShowNextPayment();
    setButtonsVisible(true);
}

// Undoes startLoanTable on the step back from page 7 to page 6, which needs the whole card year.
// The rows are worked out again from the first payment, because loading the loan put another
// example into schedule_.
void TChapter_003::restoreCardTable()
{
    setButtonsVisible(false);
    GridTitle->setText(CardTitle);
    GridTitle->repaint();
    HighlightColumns();
    ClearSchedule();
    LoadCardExample();
    resetRunningState();
    while (!schedule_.Complete())
        ShowNextPayment();
}

// A page step in two halves: leaving, while the lower page being left is
// still on show, and entering the new page. The frame turns a jump into
// single steps, so each page is described here once.
void TChapter_003::BeforePageSwitch(int from, int to)
{
    // A forward step to page 2 comes from the summary and has no table to finish. Later ones do,
    // though completeTable returns at once unless the page being left had rows still to fill.
    if (to == from + 1 && to > 2) {
        setButtonsVisible(false);
        completeTable();
    } else if (to == from - 1 && lowerPageOf(from) == 5) {
        setButtonsVisible(false);
    }
}

void TChapter_003::PageShown(int from, int to)
{
    if (to == from + 1) {
        if (to == 2) {
            // A reader who saw four payments, went back to page 1 and returned finds the same four
            // and both buttons; only an empty table gets a first row here.
            if (schedule_.PaymentsShown() == 0)
                ShowNextPayment();
            setButtonsVisible(!schedule_.Complete());
            return;
        }
        if (lowerPageOf(to) == 5)
            startLoanTable();
        HighlightColumns();
    } else if (to == from - 1) {
        if (to == 1)
            return;
        // Stepping back from page 7 crosses from the loan to the card. Other backward steps stay
        // within one example and need only their columns changed.
        if (to != 2 && lowerPageOf(from) == 5)
            restoreCardTable();
        else
            HighlightColumns();
    }
}
