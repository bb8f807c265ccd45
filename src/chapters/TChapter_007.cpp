#include "chapters/TChapter_007.h"

#include "chapters/calculator/KeepCard.h"
#include "chapters/CardsShown.h"
#include "chapters/MyCardsStore.h"
#include "chapters/ReadWithSwitch.h"
#include "content/ContentText.h"
#include "payoff/PageProse.h"

#include "widgets/PageParts.h"
#include "chapters/calculator/CalculatorFields.h"
#include "chapters/calculator/CalculatorRun.h"
#include "chapters/calculator/PayoffResultPanel.h"
#include "widgets/ListName.h"
#include "chapters/calculator/PercentGauge.h"
#include "chapters/calculator/RunButtons.h"
#include "numeric/NumberText.h"
#include "payoff/CalculatorPayoff.h"
#include "payoff/PayoffSheet.h"
#include "platform/Platform.h"
#include "schedule/ScheduleWindow.h"
#include "content/MakerSettings.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace PageParts;

namespace {

using Colours::Silver;

const int RowHeight = 19;

// A card's balance as the table gives it: the book's balances under 1,000
// lead with four blanks where the others have a digit and a comma.
QString tableBalance(const BookCard &card)
{
    QString balance = ToQt(RealToMoney(card.Balance));
    if (balance.size() < 8)
        balance.prepend(QStringLiteral("    "));
    return balance;
}

// Padded with blanks to line the amounts up in the list; ExtraMoneyExit trims them before reading
// the number, so the item for 25 gives 25. A new item has to stay a plain whole number, since
// toInt gives 0 for other text.
const char *const kExtraItems[] = {"     5", "   10", "   15", "   20", "   25", "   50",
                                   "   75", " 100",   " 250",  " 500",  "1000"};


QLabel *cell(QWidget *parent, const QRect &geometry, const QString &text, bool bold, Qt::Alignment align)
{
    auto *c = colouredLabel(parent, geometry, text, Qt::black, Qt::white, 12, bold);
    c->setFrameStyle(QFrame::Box | QFrame::Plain);
    c->setAlignment(align | Qt::AlignVCenter);
    return c;
}

// A line of fixed fragments and value labels, read left to right.
QHBoxLayout *sentenceLine(QVBoxLayout *into)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    into->addLayout(line);
    return line;
}

// An ink other than black also makes the text bold, which sets the values apart from the fixed
// words. Value labels start empty and are filled by the two summary methods. The plain text format
// keeps the text from being read as markup.
QLabel *fragment(QHBoxLayout *line, QWidget *parent, const QString &text, const QColor &ink = Qt::black)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(pixelFont(12, ink != Qt::black));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ink);
    l->setPalette(pal);
    line->addWidget(l);
    return l;
}

} // namespace

ChapterPlan TChapter_007::Plan()
{
    ChapterPlan plan;
    plan.number = 7;
    plan.title = QStringLiteral(" The Effect of Adding $5 to Each Payment");
    plan.colour = QColor(0x00, 0x80, 0x80);
    plan.order = ChapterPlan::Order::NumberFirst;
    // Pages 1 and 2 are plain, 3 and 4 are the two inner pages of Notebook2 under the same table,
    // and 5 is the calculator. PageShown and chooseExtra test these numbers, so a change here has
    // to be made there too.
    plan.pages = PlainPages(0, 2) + InnerGroup(2, Stack::Notebook2, 2) + PlainPages(3, 1);
    return plan;
}

TChapter_007::TChapter_007(Platform &platform, QWidget *parent, MyCardsStore *myCards)
    : ChapterFrame(Plan(), platform, parent), shown_(new CardsShown(CardsShown::Reads::CardSet, myCards, this))
{
    buildOverviewPages();
    buildTablePage(Page(2));
    buildSummaryPage(InnerPage(Stack::Notebook2, 0), false);
    buildSummaryPage(InnerPage(Stack::Notebook2, 1), true);
    buildCalculatorPage(Page(3));
    readCards();
    shown_->addShowingLine();
    connect(shown_, &CardsShown::changed, this, &TChapter_007::cardsChanged);
    showCards();
}

bool TChapter_007::ShowingMyCards() const { return shown_->mine(); }

void TChapter_007::readCards()
{
    figures_ = ComputeCardSetFigures(shown_->cards());
}

int TChapter_007::rows() const { return shown_->mine() ? int(figures_.cards.size()) : SampleCardCount; }

// The cards' own columns on the list page and in the table, as many rows
// as cards and the totals under the last.
void TChapter_007::showCards()
{
    const int shown = rows();
    for (int r = 0; r < SampleCardCount; ++r) {
        const bool used = r < shown;
        QString texts[4];
        if (used) {
            const BookCard &card = figures_.cards[std::size_t(r)];
            texts[0] = ToQt(card.Name);
            texts[1] = ToQt(AprText(card.Apr));
            texts[2] = tableBalance(card);
            texts[3] = ToQt(RealToMoney(card.Payment));
        }
        for (int c = 0; c < 4; ++c) {
            QLabel *item = listCells_[std::size_t(r)][std::size_t(c)];
            QLabel *cellLabel = rowCells_[std::size_t(r)][std::size_t(c)];
            const QString listText = c == 2 || c == 3 ? QStringLiteral("$") + texts[c].trimmed() : texts[c];
            const QString tableText = c == 1 ? texts[c] + QLatin1Char('%') : texts[c];
            // A long name is cut to its cell and said whole by its tooltip.
            item->setText(item->fontMetrics().elidedText(listText, Qt::ElideRight, item->width()));
            cellLabel->setText(cellLabel->fontMetrics().elidedText(tableText, Qt::ElideRight, cellLabel->width() - 4));
            static const char *const what[4] = {"name", "APR", "balance", "payment"};
            const QString name = used ? ToQt(figures_.cards[std::size_t(r)].Name) : QString();
            for (QLabel *l : {item, cellLabel}) {
                l->setToolTip(l->text() != (l == item ? listText : tableText) ? texts[c] : QString());
                l->setAccessibleName(name + QStringLiteral(", ") + QLatin1String(what[c]));
                l->setVisible(used);
            }
        }
        const QString name = used ? ToQt(figures_.cards[std::size_t(r)].Name) : QString();
        IntACells[std::size_t(r)]->setAccessibleName(name + QStringLiteral(", interest"));
        ExtraCells[std::size_t(r)]->setAccessibleName(name + QStringLiteral(", extra dollars"));
        IntBCells[std::size_t(r)]->setAccessibleName(name + QStringLiteral(", interest with the extra"));
        for (QLabel *l : {IntACells[std::size_t(r)], ExtraCells[std::size_t(r)], IntBCells[std::size_t(r)]})
            l->setVisible(used);
    }
    IntACells[SampleCardCount]->setAccessibleName(QStringLiteral("Total interest"));
    ExtraCells[SampleCardCount]->setAccessibleName(QStringLiteral("Total extra dollars"));
    IntBCells[SampleCardCount]->setAccessibleName(QStringLiteral("Total interest with the extra"));
    // The totals row follows the last card.
    const int y = (shown + 1) * RowHeight;
    for (QLabel *l : {totalsCaption_, IntACells[SampleCardCount], ExtraCells[SampleCardCount], IntBCells[SampleCardCount]})
        l->move(l->x(), y);
    table_->resize(table_->width(), (shown + 2) * RowHeight + 1);
    list_->resize(list_->width(), (shown + 1) * 26 + 12);
    fillProse();
}

void TChapter_007::fillProse()
{
    const ProseFigures figures = Chapter7Prose(figures_);
    shown_->fillProse(figures);
    listHeading_->setText(ToQt(figures.at("cardsHeading")));
    lblSavedPg3->setText(ToQt(" $" + RealToMoney(figures_.constantSavings) + " "));
    // The calculator is the reader's own either way: no line over it.
    shown_->setLine(shown_->line(), CurrentPage() != 5);
}

void TChapter_007::cardsChanged()
{
    readCards();
    if (CurrentPage() == 4)
        LoadConstantTables();
    else
        LoadDecliningTables();
    showCards();
    ShowInterestColumn();
    ShowExtraColumns();
    if (CurrentPage() == 4)
        ShowConstantSummary();
    else
        ShowDecliningSummary();
    if (shown_->readWith() && CurrentPage() == 5)
        shown_->readWith()->hide(); // the calculator reads no sample cards
}

void TChapter_007::LoadDecliningTables()
{
    tables_ = shown_->mine() ? figures_.decliningTables : LoadSampleTables(SampleMethod::Declining);
    tablesConstant_ = false;
}

void TChapter_007::LoadConstantTables()
{
    tables_ = shown_->mine() ? figures_.constantTables : LoadSampleTables(SampleMethod::Constant);
    tablesConstant_ = true;
}

// A run never paid off has no interest to total: its cell and the total say so.
QString TChapter_007::cellText(bool constant, int choice, int row) const
{
    const std::vector<CardRuns> &runs = constant ? figures_.constant : figures_.minimum;
    const SampleColumn &column = choice < 0 ? tables_.withoutExtra : tables_.withExtra[std::size_t(choice)];
    if (shown_->mine()) {
        const auto paid = [&](std::size_t i) {
            return choice < 0 ? runs[i].without.PaidOff : runs[i].withExtra[std::size_t(choice)].PaidOff;
        };
        bool allPaid = true;
        for (std::size_t i = 0; i < runs.size(); ++i)
            allPaid = allPaid && paid(i);
        // Rows past the reader's last card are empty, not unpaid.
        const bool unpaid = row == SampleCardCount ? !allPaid
                                                   : std::size_t(row) < runs.size() && !paid(std::size_t(row));
        if (unpaid)
            return QStringLiteral("Never paid   ");
    }
    return ToQt(SampleCellText(column[std::size_t(row)]));
}

// Defaulted in this file, where RunButtons is a complete type, as deleting it through a
// std::unique_ptr requires.
TChapter_007::~TChapter_007() = default;

void TChapter_007::buildOverviewPages()
{
    heading(Page(0), QStringLiteral("A Few Dollars More"));
    shown_->addTemplate(Page(0), QRect(24, 40, PageWidth - 48, ChooserBox.top() - 44),
                        QStringLiteral(":/content/chapter7/page1.html"), ProsePixelSize);
    shown_->addChooser(Page(0), ChooserLabelBox, ChooserBox);

    listHeading_ = heading(Page(1), QStringLiteral("The Five Sample Cards"));
    shown_->addTemplate(Page(1), QRect(24, 40, PageWidth - 48, 90),
                        QStringLiteral(":/content/chapter7/page2.html"), ProsePixelSize);
    QWidget *list = addWhitePanel(Page(1), QRect(112, 140, 400, 6 * 26 + 12));
    list_ = list;
    const char *const headings[4] = {"Name", "APR", "Balance", "Payment"};
    const int x[4] = {14, 110, 190, 300};
    for (int c = 0; c < 4; ++c)
        textLabel(list, QRect(x[c], 6, 96, 24), QString::fromLatin1(headings[c]), 14, true, Maroon);
    for (int r = 0; r < SampleCardCount; ++r)
        for (int c = 0; c < 4; ++c)
            listCells_[std::size_t(r)][std::size_t(c)] = textLabel(list, QRect(x[c], 32 + r * 26, 96, 24), QString(), 14, false);
}

void TChapter_007::buildTablePage(QWidget *page)
{
    Title01 = textLabel(page, QRect(20, 2, 300, 26), QString(), 18, true, Maroon);
    Title01->setObjectName(QStringLiteral("Title01"));
    textLabel(page, QRect(20, 30, 326, 16),
              QStringLiteral("Click each button to see the effect of adding different amounts."), 10, false);
    const struct {
        QPushButton *TChapter_007::*member;
        const char *caption, *hint, *name;
        void (TChapter_007::*click)();
    } buttons[] = {
        {&TChapter_007::BtnPlus05, "$5 Extra", "Changes extra amount to $5", "BtnPlus05", &TChapter_007::BtnPlus05Click},
        {&TChapter_007::BtnPlus10, "$10 Extra", "Changes extra amount to $10", "BtnPlus10", &TChapter_007::BtnPlus10Click},
        {&TChapter_007::BtnPlus20, "$20 Extra", "Changes extra amount to $20", "BtnPlus20", &TChapter_007::BtnPlus20Click},
    };
    int bx = 340;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), page);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setFont(pixelFont(12, true));
        button->setGeometry(bx, 10, 86, 26);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.click);
        this->*b.member = button;
        bx += 90;
    }

    auto *table = new QFrame(page);
    table->setObjectName(QStringLiteral("Panel1"));
    table->setGeometry(20, 50, 585, 7 * RowHeight + 1);
    table_ = table;
    SetUpTableCells(table);

    notebook(Stack::Notebook2)->setGeometry(0, 188, PageWidth, PageHeight - 188);
}

void TChapter_007::SetUpTableCells(QWidget *table)
{
    const int widths[7] = {70, 56, 90, 76, 100, 90, 102};
    int xs[7];
    for (int c = 0, x = 0; c < 7; x += widths[c], ++c)
        xs[c] = x;
    const auto at = [&](int row, int col) { return QRect(xs[col], row * RowHeight, widths[col] + 1, RowHeight + 1); };
    const char *const headings[7] = {"Name", "APR", "Balance", "Payment", "Interest", "Extra $", "Interest"};
    const char *const headingNames[7] = {"", "", "", "", "IntA00", "Extra00", "IntB00"};
    for (int c = 0; c < 7; ++c) {
        QLabel *h = cell(table, at(0, c), QString::fromLatin1(headings[c]), true, Qt::AlignHCenter);
        h->setObjectName(QString::fromLatin1(headingNames[c]));
    }
    for (int r = 0; r < SampleCardCount; ++r)
        for (int c = 0; c < 4; ++c)
            rowCells_[std::size_t(r)][std::size_t(c)] =
                cell(table, at(r + 1, c), QString(), false, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    totalsCaption_ = cell(table, at(6, 3), QStringLiteral("Totals"), true, Qt::AlignHCenter);
    for (int r = 0; r <= SampleCardCount; ++r) {
        const bool total = r == SampleCardCount;
        const QString suffix = total ? QStringLiteral("Total") : QStringLiteral("0%1").arg(r + 1);
        IntACells[std::size_t(r)] = cell(table, at(r + 1, 4), QString(), total, Qt::AlignRight);
        ExtraCells[std::size_t(r)] = cell(table, at(r + 1, 5), QString(), total, Qt::AlignRight);
        IntBCells[std::size_t(r)] = cell(table, at(r + 1, 6), QString(), total, Qt::AlignRight);
        IntACells[std::size_t(r)]->setObjectName(QStringLiteral("IntA") + suffix);
        ExtraCells[std::size_t(r)]->setObjectName(QStringLiteral("Extra") + suffix);
        IntBCells[std::size_t(r)]->setObjectName(QStringLiteral("IntB") + suffix);
    }
}

void TChapter_007::buildSummaryPage(QWidget *page, bool constant)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 0, 16, 6);
    column->setSpacing(4);
    QHBoxLayout *line = sentenceLine(column);
    if (!constant) {
        fragment(line, page, QStringLiteral("In this example, by adding "));
        lblExtraPg2 = fragment(line, page, QString(), Maroon);
        lblExtraPg2->setObjectName(QStringLiteral("lblExtraPg2"));
        fragment(line, page, QStringLiteral("to each payment you will save "));
        lblSavingsPg2 = fragment(line, page, QString(), Maroon);
        lblSavingsPg2->setObjectName(QStringLiteral("lblSavingsPg2"));
        fragment(line, page, QStringLiteral("in interest."));
        line->addStretch();
        line = sentenceLine(column);
        fragment(line, page, QStringLiteral("That's a savings of"));
        lblPercentPg2 = fragment(line, page, QString(), Maroon);
        lblPercentPg2->setObjectName(QStringLiteral("lblPercentPg2"));
    } else {
        fragment(line, page, QStringLiteral("By adding an extra"));
        lblExtraPg3 = fragment(line, page, QString(), Green);
        lblExtraPg3->setObjectName(QStringLiteral("lblExtraPg3"));
        fragment(line, page, QStringLiteral("to each payment you will save an additional "));
        lblSavingsPg3 = fragment(line, page, QString(), Green);
        lblSavingsPg3->setObjectName(QStringLiteral("lblSavingsPg3"));
        fragment(line, page, QStringLiteral(".  When you"));
        line->addStretch();
        line = sentenceLine(column);
        fragment(line, page, QStringLiteral("add this to the"));
        lblSavedPg3 = fragment(line, page, QString(), Green);
        lblSavedPg3->setObjectName(QStringLiteral("lblSavedPg3"));
        fragment(line, page, QStringLiteral("already saved by the constant payments, you save"));
        lblTotalSavingsPg3 = fragment(line, page, QString(), Green);
        lblTotalSavingsPg3->setObjectName(QStringLiteral("lblTotalSavingsPg3"));
        line->addStretch();
        line = sentenceLine(column);
        fragment(line, page, QStringLiteral("That's an overall savings of"));
        lblPercentPg3 = fragment(line, page, QString(), Green);
        lblPercentPg3->setObjectName(QStringLiteral("lblPercentPg3"));
    }
    line->addStretch();
    for (QLabel *part : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        sentences_[constant ? 1 : 0].append(part);
    QLabel *note = fragment(sentenceLine(column), page, QString(), constant ? Green : Maroon);
    note->setObjectName(constant ? QStringLiteral("NotePg3") : QStringLiteral("NotePg2"));
    note->setWordWrap(true);
    note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());
    note->hide();
    notes_[constant ? 1 : 0] = note;
    auto *prose = shown_->addTemplate(page, QRect(), constant ? QStringLiteral(":/content/chapter7/page4.html")
                                      : QStringLiteral(":/content/chapter7/page3.html"), 12);
    column->addWidget(prose, 1);
}

void TChapter_007::buildCalculatorPage(QWidget *page)
{
    heading(page, QStringLiteral("Try Extra Money on One of Your Cards"), 0);

    auto *editPanel = new QFrame(page);
    editPanel->setObjectName(QStringLiteral("EditPanel"));
    editPanel->setGeometry(8, 28, 258, 206);
    editPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *left = new QVBoxLayout(editPanel);
    left->setContentsMargins(8, 8, 8, 8);
    left->setSpacing(6);
    Fields = new CalculatorFields(platform(), CalculatorKind::ExtraMoney, editPanel);
    left->addWidget(Fields);
    connect(Fields, &CalculatorFields::inputChanged, this, &TChapter_007::EditNameChange);
    connect(Fields, &CalculatorFields::calculateRequested, this, &TChapter_007::BtnCalculateClick);

    auto *lists = new QGridLayout;
    lists->setVerticalSpacing(6);
    // Named by what they choose, not by the item shown; in the Tab order
    // after the fields, where the arrow keys pick an item.
    const auto listRow = [&](int row, const QString &label, QComboBox *&combo, const QString &name,
                             const QString &accessibleName) {
        auto *l = new QLabel(label, editPanel);
        l->setFont(pixelFont(11, true));
        combo = new QComboBox(editPanel);
        combo->setObjectName(name);
        combo->setFont(pixelFont(12));
        combo->setAccessibleName(accessibleName);
        l->setBuddy(combo);
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->setFixedWidth(100);
        TellChoices(combo);
        lists->addWidget(l, row, 0);
        lists->addWidget(combo, row, 1);
    };
    listRow(0, QStringLiteral("Extra Money Amount"), ExtraMoney, QStringLiteral("ExtraMoney"),
            QStringLiteral("Extra money each month"));
    listRow(1, QStringLiteral("Treat Like A ..."), TreatLike, QStringLiteral("TreatLike"), QStringLiteral("Treat as"));
    for (const char *item : kExtraItems)
        ExtraMoney->addItem(QString::fromLatin1(item));
    TreatLike->addItem(QStringLiteral(" Credit Card"));
    TreatLike->addItem(QStringLiteral(" Loan"));
    connect(ExtraMoney, &QComboBox::currentIndexChanged, this, &TChapter_007::ExtraMoneyChange);
    connect(TreatLike, &QComboBox::currentIndexChanged, this, &TChapter_007::EditNameChange);
    left->addLayout(lists);

    // Each button has its own fixed place, Stop's kept while it is hidden,
    // so Stop never appears under the pointer where Calculate was.
    auto *buttons = new QHBoxLayout;
    BtnCalculate = new QPushButton(QStringLiteral("Calculate"), editPanel);
    BtnCalculate->setObjectName(QStringLiteral("BtnCalculate"));
    BtnStop = new QPushButton(QStringLiteral("Stop"), editPanel);
    BtnStop->setObjectName(QStringLiteral("BtnStop"));
    btnSchedule_ = new QPushButton(QStringLiteral("Schedule..."), editPanel);
    btnSchedule_->setObjectName(QStringLiteral("BtnSchedule"));
    btnSchedule_->setEnabled(false);
    for (QPushButton *b : {BtnCalculate, BtnStop, btnSchedule_}) {
        b->setFont(pixelFont(13, true));
        b->setFixedSize(b == BtnStop ? 52 : b == BtnCalculate ? 84 : 92, 26);
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
        buttons->addWidget(b);
    }
    // Under the panel, where the aborted note shows after a Stop: the two
    // never show at once, since only completed runs can be kept.
    btnKeep_ = KeepCardButton(page, QRect(166, 236, 100, 24));
    btnKeep_->setVisible(shown_->store() != nullptr);
    connect(btnKeep_, &QPushButton::clicked, this, [this] {
        if (shown_->store() && btnKeep_->isEnabled()) {
            const EnteredValues &in = Fields->entered();
            KeepCard(*shown_->store(), {Fields->creditorName().trimmed().toStdString(), in.Apr, in.Balance, in.Payment}, this);
        }
    });
    left->addLayout(buttons);
    connect(BtnCalculate, &QPushButton::clicked, this, &TChapter_007::BtnCalculateClick);
    connect(BtnStop, &QPushButton::clicked, this, &TChapter_007::BtnStopClick);
    connect(btnSchedule_, &QPushButton::clicked, this, &TChapter_007::BtnScheduleClick);
    runButtons_ = std::make_unique<RunButtons>(BtnCalculate, BtnStop,
                                               [this](bool enabled) { setNavigationEnabled(enabled); });

    LblAbort = colouredLabel(page, QRect(8, 238, 258, 20), ToQt(StoppedByReaderText),
                             Yellow, Maroon, 12, true);
    LblAbort->setObjectName(QStringLiteral("LblAbort"));
    LblAbort->setAlignment(Qt::AlignCenter);
    runButtons_->setAbortLabel(LblAbort);
    addProse(page, QRect(10, 262, 256, 80), QStringLiteral(":/content/chapter7/page5-intro.html"), 11);

    const int x = 274, width = PageWidth - x - 8;
    Gauge1 = new PercentGauge(page);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setAccessibleName(QStringLiteral("Progress without extra money"));
    Gauge1->setGeometry(x, 30, width, 16);
    const auto naming = [](int n, const QString &subject, const QString &extraName) {
        const QString k = QString::number(n);
        return PayoffResultPanel::Naming{{QStringLiteral("Years") + k, QStringLiteral("Months") + k,
                                          QStringLiteral("TotalPayments") + k, QStringLiteral("InterestPaid") + k,
                                          QStringLiteral("MoneyPaid") + k,
                                          extraName.isEmpty() ? QString() : QStringLiteral("MoneySaved") + k},
                                         subject, extraName};
    };
    Panel3 = new PayoffResultPanel(QStringLiteral("Calculations Without Extra Money"), QString(), 12,
                                   naming(1, QStringLiteral(" without extra money"), QString()), page);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(x, 48, width, 124);
    Gauge2 = new PercentGauge(page);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setAccessibleName(QStringLiteral("Progress with extra money"));
    Gauge2->setGeometry(x, 178, width, 16);
    StdPanel = new PayoffResultPanel(QStringLiteral("Calculations With Extra Money"), QStringLiteral("MONEY SAVED"),
                                     12, naming(2, QStringLiteral(" with extra money"), QStringLiteral("Money saved")),
                                     page);
    StdPanel->setObjectName(QStringLiteral("StdPanel"));
    StdPanel->setGeometry(x, 196, width, 146);
}

void TChapter_007::ChapterActivate()
{
    // This chapter sets its page-1 buttons through the table as well.
    SetNavButtons();

    WithoutExtraStale = true;
    WithExtraStale = true;
    ExtraMoney->setCurrentIndex(0);
    TreatLike->setCurrentIndex(0);
    LblAbort->hide();
    btnKeep_->setVisible(shown_->store() != nullptr);
    Fields->resetEntered();
    BtnStop->hide();
    runButtons_->track(nullptr);

    DecliningChoice = ConstantChoice = 1;
    LoadDecliningTables();
    ShowInterestColumn();
    ShowExtraColumns();
    ShowDecliningSummary();
}

void TChapter_007::PageShown(int, int page)
{
    // The calculator is the reader's own either way: no switch, no line.
    if (ReadWithSwitch *readWith = shown_->readWith()) {
        readWith->setVisible(page != 5 && shown_->store()->HasCards());
        shown_->setLine(shown_->line(), page != 5);
    }
    if (page == 3 || page == 4) {
        const bool declining = page == 3;
        ShownChoice = declining ? DecliningChoice : ConstantChoice;
        QLabel *total = IntACells[SampleCardCount];
        SetColours(total, declining ? Silver : Green, declining ? Qt::black : Qt::white);
        Title01->setText(declining ? QStringLiteral("Declining Payment Method")
                                   : QStringLiteral("Constant Payment Method"));
        QPalette pal = Title01->palette();
        pal.setColor(QPalette::WindowText, declining ? Maroon : Green);
        Title01->setPalette(pal);
        if (declining)
            LoadDecliningTables();
        else
            LoadConstantTables();
        ShowInterestColumn();
        ShowExtraColumns();
        if (declining)
            ShowDecliningSummary();
        else
            ShowConstantSummary();
    } else if (page == 5) {
        Fields->focusName();
    }
}

void TChapter_007::ShowInterestColumn()
{
    for (int r = 0; r <= SampleCardCount; ++r)
        IntACells[std::size_t(r)]->setText(cellText(tablesConstant_, -1, r));
}

void TChapter_007::ShowExtraColumns()
{
    ShownChoice = CurrentPage() == 3 ? DecliningChoice : ConstantChoice;
    const auto k = std::size_t(ShownChoice - 1);
    for (int r = 0; r <= SampleCardCount; ++r) {
        IntBCells[std::size_t(r)]->setText(cellText(tablesConstant_, int(k), r));
        ExtraCells[std::size_t(r)]->setText(ToQt(SampleCellText(tables_.extra[k][std::size_t(r)])));
    }
}

bool TChapter_007::showNote(bool constant)
{
    const QString note = shown_->mine() ? ToQt(Chapter7SummaryNote(figures_, constant, ShownChoice - 1)) : QString();
    for (QWidget *part : std::as_const(sentences_[constant ? 1 : 0]))
        part->setVisible(note.isEmpty());
    QLabel *label = notes_[constant ? 1 : 0];
    label->setText(note);
    label->setVisible(!note.isEmpty());
    return !note.isEmpty();
}

void TChapter_007::ShowDecliningSummary()
{
    if (showNote(false)) {
        InnerPage(Stack::Notebook2, 0)->layout()->activate();
        return;
    }
    const DecliningSummaryText s = DecliningSummary(IntACells[SampleCardCount]->text().toStdString(),
                                                    IntBCells[SampleCardCount]->text().toStdString(), ShownChoice - 1);
    lblSavingsPg2->setText(ToQt(s.savings));
    lblExtraPg2->setText(ToQt(s.extra));
    lblPercentPg2->setText(ToQt(s.percent));
    InnerPage(Stack::Notebook2, 0)->layout()->activate(); // the value labels change width
}

void TChapter_007::ShowConstantSummary()
{
    if (showNote(true)) {
        InnerPage(Stack::Notebook2, 1)->layout()->activate();
        return;
    }
    const ConstantSummaryText s = ConstantSummary(IntACells[SampleCardCount]->text().toStdString(),
                                                  IntBCells[SampleCardCount]->text().toStdString(), ShownChoice - 1,
                                                  figures_.constantSavings);
    lblSavingsPg3->setText(ToQt(s.savings));
    lblTotalSavingsPg3->setText(ToQt(s.totalSavings));
    lblPercentPg3->setText(ToQt(s.percent));
    lblExtraPg3->setText(ToQt(s.extra));
    InnerPage(Stack::Notebook2, 1)->layout()->activate(); // the value labels change width
}

// Remembers the choice for the page on show and redraws what depends on it. The interest without
// extra money does not vary with the amount, so that column is left alone.
void TChapter_007::chooseExtra(int choice)
{
    if (CurrentPage() == 3)
        DecliningChoice = choice;
    else
        ConstantChoice = choice;
    ShowExtraColumns();
    if (CurrentPage() == 3)
        ShowDecliningSummary();
    else
        ShowConstantSummary();
}

// The two lists are read when Calculate needs them; nothing else depends on
// what they hold in between.
void TChapter_007::ExtraMoneyExit() { ExtraAmount = ExtraMoney->currentText().trimmed().toInt(); }

void TChapter_007::TreatLikeExit() { TreatAsLoan = TreatLike->currentIndex() != 0; }

// The entered values and the payment method go into both passes, so neither result holds any
// longer.
void TChapter_007::EditNameChange()
{
    WithoutExtraStale = true;
    WithExtraStale = true;
    ClearStaleResults();
}

// The first pass runs with no extra money, so its figures stay valid when the amount changes; if
// they were current, the next Calculate starts at the second pass.
void TChapter_007::ExtraMoneyChange()
{
    WithExtraStale = true;
    ClearStaleResults();
}

// Empties what the flags mark and leaves the flags themselves as they are; RunExtraMoneyPayoff
// lowers them. The result summary compares both passes, so it goes if either is stale. Dropping
// shownWithout_ also tells ShowWithExtra that there is nothing to compare with.
void TChapter_007::ClearStaleResults()
{
    if (WithoutExtraStale || WithExtraStale)
        runButtons_->setResultSummary(QString());
    if (WithoutExtraStale) {
        Panel3->clearFigures();
        shownWithout_.reset();
        Gauge1->setValue(0);
    }
    if (WithExtraStale) {
        StdPanel->clearFigures();
        Gauge2->setValue(0);
        withSchedule_.reset();
    }
    if (WithoutExtraStale)
        withoutSchedule_.reset();
    updateScheduleButton();
}

void TChapter_007::updateScheduleButton()
{
    btnSchedule_->setEnabled(!runButtons_->running() && !WithoutExtraStale && !WithExtraStale && withoutSchedule_ &&
                             withSchedule_);
    btnKeep_->setEnabled(btnSchedule_->isEnabled());
}

void TChapter_007::BtnScheduleClick()
{
    if (!btnSchedule_->isEnabled())
        return;
    // Declared before the window, so it outlives the window built on it; exec returns when that
    // window is closed.
    const PayoffSheet sheet(CalculatorTerms(Fields->creditorName().toStdString(), PayoffVariant::ExtraMoneyCalculator),
                              *withoutSchedule_, *withSchedule_);
    ScheduleWindow window(platform(), sheet, this);
    window.exec();
}

void TChapter_007::BtnCalculateClick()
{
    if (runButtons_->running())
        return; // disabled during a run; a queued click finds nothing to do
    LblAbort->hide();
    btnKeep_->setVisible(shown_->store() != nullptr);
    if (!Fields->CheckForCalculate())
        return;
    ExtraMoneyExit();
    TreatLikeExit();
    if (Fields->entered().Balance.value() > 0) {
        runButtons_->begin();
        RunExtraMoneyPayoff();
        runButtons_->end(platform(), false);
    } else {
        RunExtraMoneyPayoff();
    }
    updateScheduleButton();
}

void TChapter_007::RunExtraMoneyPayoff()
{
    const int firstPass = WithoutExtraStale ? 1 : 2;
    ClearStaleResults();
    WithoutExtraStale = false;
    WithExtraStale = false;
    // Both passes run on the inputs the run started with, whatever the reader
    // edits while it runs.
    const EnteredValues in = Fields->entered();
    if (in.Balance.value() == 0)
        return;

    const PaymentMethod method = TreatAsLoan ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining;
    PayoffRun withRun;
    for (int pass = firstPass; pass <= 2; ++pass) {
        PayoffPass payoff(in, PayoffVariant::ExtraMoneyCalculator, method, pass == 1 ? 0 : ExtraAmount);
        QList<QWidget *> painted{pass == 1 ? Gauge1 : Gauge2};
        painted += (pass == 1 ? Panel3 : StdPanel)->figureWidgets();
        CalculatorRun hooks(
            platform(),
            [this, pass](const PayoffRun &r) {
                if (pass == 1)
                    ShowWithoutExtra(r);
                else
                    ShowWithExtra(r);
            },
            painted, BtnCalculate);
        runButtons_->track(&payoff.Run());
        try {
            payoff.Simulate(hooks);
        } catch (const FloatingPointError &e) {
            runButtons_->track(nullptr);
            hooks.paintNow();
            WithoutExtraStale = WithExtraStale = true;
            platform().errorBox(this, QString::fromUtf8(e.what()));
            return;
        }
        runButtons_->track(nullptr);
        hooks.paintNow();
        (pass == 1 ? withoutSchedule_ : withSchedule_) = payoff.TakeSchedule();
        withRun = payoff.Run();
        if (payoff.Run().StopRequested) {
            if (payoff.RanOutOfMonths()) // the month counter ran out: end as a Stop would
                BtnStopClick();
            LblAbort->setText(ToQt(payoff.EndedEarlyText()));
            return;
        }
    }
    if (shownWithout_ && !WithoutExtraStale && !WithExtraStale)
        runButtons_->setResultSummary(ToQt(ExtraMoneyResultsSpoken(*shownWithout_, withRun)));
    platform().processPendingEvents();
}

void TChapter_007::ShowWithoutExtra(const PayoffRun &run)
{
    Gauge1->setValue(run.Progress);
    Panel3->showFigures(FiguresOf(run, PayoffVariant::ExtraMoneyCalculator));
    // Replaced at each call, so it holds the run as last shown; ShowWithExtra and the result
    // summary compare against it.
    shownWithout_ = run;
}

void TChapter_007::ShowWithExtra(const PayoffRun &run)
{
    Gauge2->setValue(run.Progress);
    StdPanel->showFigures(FiguresOf(run, PayoffVariant::ExtraMoneyCalculator));
    // Totals partway through say nothing about the saving, so it is worked out once the gauge
    // stands at 100.
    if (Gauge2->value() != 100)
        return;
    if (!shownWithout_) {
        StdPanel->setExtraText(QString()); // the first panel was emptied by a change during the run
        return;
    }
    StdPanel->setExtraText(ToQt(RealToDollars(MoneySaved(shownWithout_->TotalPaid, run.TotalPaid))));
}

void TChapter_007::BtnStopClick()
{
    LblAbort->setText(ToQt(StoppedByReaderText));
    LblAbort->show();
    btnKeep_->hide();
    WithoutExtraStale = true;
    WithExtraStale = true;
    runButtons_->setResultSummary(QString());
    runButtons_->requestStop();
}

// Unlike BtnStopClick, this leaves the label and the stale flags alone; ChapterActivate sets them
// afresh.
void TChapter_007::done(int result)
{
    // Closing the window mid-run ends the run at its next pause for input.
    runButtons_->requestStop();
    ChapterFrame::done(result);
}
