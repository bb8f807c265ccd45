#include "schedule/SnowballPlanner.h"

#include "content/MakerSettings.h"
#include "numeric/NumberText.h"
#include "payoff/GraphFigures.h"
#include "payoff/PlanSheet.h"
#include "platform/ToQt.h"
#include "platform/OutputFile.h"
#include "platform/Platform.h"
#include "schedule/ScheduleWindow.h"
#include "schedule/SnowballPlannerCellDelegate.h"
#include "schedule/SnowballPlannerDebtChart.h"
#include "schedule/SnowballPlannerFile.h"
#include "widgets/AccessibleEvents.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"
#include "widgets/TextCellDelegate.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {


QColor FromRgb(std::uint32_t rgb) { return QColor::fromRgb(rgb); }
const QColor kGraphGround(212, 212, 212);
// Paint the progress and pause for input at most once a frame: a plan
// reports every 84 months.
constexpr std::int64_t kPaintIntervalMs = 16;

// Holds back the painting of widgets until released: a widget released
// paints what it missed.
class HeldPaint {
public:
    explicit HeldPaint(std::initializer_list<QWidget *> widgets) : widgets_(widgets)
    {
        for (QWidget *w : widgets_)
            w->setUpdatesEnabled(false);
    }
    ~HeldPaint() { release(); }
    HeldPaint(const HeldPaint &) = delete;
    HeldPaint &operator=(const HeldPaint &) = delete;
    void release()
    {
        for (QWidget *w : widgets_)
            w->setUpdatesEnabled(true);
        widgets_.clear();
    }

private:
    std::vector<QWidget *> widgets_;
};

QPushButton *Button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(PixelFont(12, true));
    b->setAutoDefault(false);
    return b;
}

QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(PixelFont(12, true));
    label->setBuddy(buddy);
    buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return label;
}

QDate DateOf(PlannerMonth m) { return QDate(m.Year, m.Month, 1); }
PlannerMonth MonthOf(const QDate &d) { return {d.year(), d.month()}; }

// A table as tall as its rows, so that the one scroll area around the
// results is the only one.
void FitHeight(QTableWidget *table)
{
    table->resizeRowsToContents();
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth() + 2;
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedHeight(height);
}

// Sizes the columns, then the rows, to the texts just set: now, so that
// the rows fit the texts as they wrap at the columns' widths (the header's
// own sizing waits for the next event round; its slot that does it is not
// public), and with the headers quiet, or the view would paint the whole
// table again with that round for sizes that the first painting of the new
// texts already shows.
void FitToTexts(QTableWidget *table)
{
    const QSignalBlocker columns(table->horizontalHeader());
    const QSignalBlocker rows(table->verticalHeader());
    QMetaObject::invokeMethod(table->horizontalHeader(), "resizeSections");
    FitHeight(table);
}

QTableWidget *ResultTable(const QString &name, const QString &accessibleName, const QStringList &headings,
                          QWidget *parent)
{
    auto *t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(accessibleName);
    t->setFont(PixelFont(12));
    t->setHorizontalHeaderLabels(headings);
    t->horizontalHeader()->setFont(PixelFont(12, true));
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    t->setWordWrap(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + 4);
    t->setItemDelegate(new TextCellDelegate(t));
    // The rows are fitted to the columns as they are when the results are
    // set; when the columns change width after that (the reader resizes the
    // window), the rows are fitted to them again, once for all that changed.
    auto *refit = new QTimer(t);
    refit->setSingleShot(true);
    refit->setInterval(0);
    QObject::connect(refit, &QTimer::timeout, t, [t] { FitHeight(t); });
    QObject::connect(t->horizontalHeader(), &QHeaderView::sectionResized, refit, [refit, t] {
        if (t->rowCount() > 0)
            refit->start();
    });
    return t;
}

} // namespace

SnowballPlanner::SnowballPlanner(Platform &platform, QWidget *parent) : QDialog(parent), platform_(platform)
{
    setObjectName(QStringLiteral("SnowballPlanner"));
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME " - Plan My Own Cards"));
    setModal(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);

    QLabel *title = new QLabel(QStringLiteral("Snowball Your Own Cards"), this);
    title->setFont(PixelFont(17, true));
    SetInk(title, Colours::Maroon);
    column->addWidget(title);
    QLabel *note = new QLabel(
        QStringLiteral("Enter each card and its own monthly payment, choose your pledge money, which card to pay off "
                       "first and the month of the first payment, then press Calculate. Your cards are kept as you "
                       "type them. Chapter 8's Cards fills in the chapter's five cards: the plan then makes every "
                       "payment of the chapter's graphs. Two of the graphs' 27 last, smaller payments are a dollar "
                       "away from the plan's ($88 for $87.45 and $95 for $95.55, with $25 of pledge money), as the "
                       "chapter shows them."),
        this);
    note->setObjectName(QStringLiteral("PlanNote"));
    note->setFont(PixelFont(12));
    note->setWordWrap(true);
    column->addWidget(note);

    auto *top = new QHBoxLayout;
    cards_ = new QTableWidget(0, PlannerColumnCount, this);
    cards_->setObjectName(QStringLiteral("PlanCards"));
    cards_->setAccessibleName(QStringLiteral("Your cards"));
    cards_->setFont(PixelFont(12));
    cards_->setHorizontalHeaderLabels({QStringLiteral("Creditor Name"), QStringLiteral("APR"),
                                       QStringLiteral("Current Balance"), QStringLiteral("Monthly Payment")});
    cards_->horizontalHeader()->setFont(PixelFont(12, true));
    cards_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cards_->verticalHeader()->setDefaultSectionSize(22);
    cards_->setSelectionBehavior(QAbstractItemView::SelectItems);
    cards_->setSelectionMode(QAbstractItemView::SingleSelection);
    cards_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab leaves the table for the buttons; the arrow keys move within it.
    cards_->setTabKeyNavigation(false);
    cards_->setItemDelegate(new SnowballPlannerCellDelegate(cards_));
    // Six cards in view; more scroll within the table.
    cards_->setFixedHeight(cards_->horizontalHeader()->sizeHint().height() +
                           6 * cards_->verticalHeader()->defaultSectionSize() + 2 * cards_->frameWidth() + 2);
    connect(cards_, &QTableWidget::itemChanged, this, &SnowballPlanner::cellChanged);
    top->addWidget(cards_, 1, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    auto *add = Button(QStringLiteral("Add Card"), QStringLiteral("BtnAddCard"), this);
    auto *remove = Button(QStringLiteral("Remove Card"), QStringLiteral("BtnRemoveCard"), this);
    auto *up = Button(QStringLiteral("Move Up"), QStringLiteral("BtnMoveUp"), this);
    auto *down = Button(QStringLiteral("Move Down"), QStringLiteral("BtnMoveDown"), this);
    auto *sample = Button(QStringLiteral("Chapter 8's Cards"), QStringLiteral("BtnSampleCards"), this);
    for (QPushButton *b : {add, remove, up, down, sample})
        side->addWidget(b);
    connect(add, &QPushButton::clicked, this, &SnowballPlanner::BtnAddCardClick);
    connect(remove, &QPushButton::clicked, this, &SnowballPlanner::BtnRemoveCardClick);
    connect(up, &QPushButton::clicked, this, &SnowballPlanner::BtnMoveUpClick);
    connect(down, &QPushButton::clicked, this, &SnowballPlanner::BtnMoveDownClick);
    connect(sample, &QPushButton::clicked, this, &SnowballPlanner::BtnSampleCardsClick);
    top->addLayout(side);

    auto *form = new QGridLayout;
    pledge_ = new QSpinBox(this);
    pledge_->setObjectName(QStringLiteral("Pledge"));
    pledge_->setFont(PixelFont(12));
    pledge_->setRange(0, MaximumPledge);
    pledge_->setPrefix(QStringLiteral("$"));
    order_ = new QComboBox(this);
    order_->setObjectName(QStringLiteral("PlanOrder"));
    order_->setFont(PixelFont(12));
    order_->addItems({QStringLiteral("Highest rate"), QStringLiteral("Smallest balance"), QStringLiteral("My order")});
    start_ = new QDateEdit(this);
    start_->setObjectName(QStringLiteral("PlanStart"));
    start_->setFont(PixelFont(12));
    start_->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    start_->setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 1));
    form->addWidget(Caption(QStringLiteral("&Pledge Money"), pledge_, this), 0, 0);
    form->addWidget(pledge_, 0, 1);
    form->addWidget(Caption(QStringLiteral("Pay &Off First"), order_, this), 1, 0);
    form->addWidget(order_, 1, 1);
    form->addWidget(Caption(QStringLiteral("First Pa&yment"), start_, this), 2, 0);
    form->addWidget(start_, 2, 1);
    calculate_ = Button(QStringLiteral("Calculate"), QStringLiteral("BtnPlanCalculate"), this);
    stop_ = Button(QStringLiteral("Stop"), QStringLiteral("BtnPlanStop"), this);
    stop_->setEnabled(false);
    schedule_ = Button(QStringLiteral("Schedule..."), QStringLiteral("BtnPlanSchedule"), this);
    schedule_->setEnabled(false);
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(calculate_);
    runRow->addWidget(stop_);
    runRow->addWidget(schedule_);
    form->addLayout(runRow, 3, 0, 1, 2);
    target_ = new QDateEdit(this);
    target_->setObjectName(QStringLiteral("PlanTarget"));
    target_->setFont(PixelFont(12));
    target_->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    target_->setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 1));
    auto *findPledge = Button(QStringLiteral("Find Pledge"), QStringLiteral("BtnFindPledge"), this);
    form->addWidget(Caption(QStringLiteral("Debt-Free &By"), target_, this), 4, 0);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(target_, 1);
    targetRow->addWidget(findPledge);
    form->addLayout(targetRow, 4, 1);
    auto *open = Button(QStringLiteral("Open..."), QStringLiteral("BtnOpenCards"), this);
    auto *saveAs = Button(QStringLiteral("Save As..."), QStringLiteral("BtnSaveCardsAs"), this);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(open);
    fileRow->addWidget(saveAs);
    form->addLayout(fileRow, 5, 0, 1, 2);
    form->setRowStretch(6, 1);
    top->addLayout(form);
    column->addLayout(top);

    connect(findPledge, &QPushButton::clicked, this, &SnowballPlanner::BtnFindPledgeClick);
    connect(open, &QPushButton::clicked, this, &SnowballPlanner::BtnOpenClick);
    connect(saveAs, &QPushButton::clicked, this, &SnowballPlanner::BtnSaveAsClick);
    connect(schedule_, &QPushButton::clicked, this, &SnowballPlanner::BtnScheduleClick);
    connect(calculate_, &QPushButton::clicked, this, &SnowballPlanner::BtnCalculateClick);
    connect(stop_, &QPushButton::clicked, this, &SnowballPlanner::BtnStopClick);
    // A plan belongs to the pledge, order and start it was made with.
    connect(pledge_, &QSpinBox::valueChanged, this, [this](int v) {
        entries_.Pledge = v;
        entriesChanged();
    });
    connect(order_, &QComboBox::currentIndexChanged, this, [this](int i) {
        entries_.Order = static_cast<PlanOrder>(i);
        entriesChanged();
    });
    connect(start_, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        entries_.Start = MonthOf(d);
        entriesChanged();
    });
    connect(target_, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (showing_)
            return;
        entries_.Target = MonthOf(d);
        targetResult_->clear();
        targetResult_->setFocusPolicy(Qt::NoFocus);
        keepFailure_ = keep();
    });

    targetResult_ = new QLabel(this);
    targetResult_->setObjectName(QStringLiteral("PlanTargetResult"));
    targetResult_->setAccessibleName(QStringLiteral("Pledge for the target month"));
    targetResult_->setFont(PixelFont(12, true));
    targetResult_->setWordWrap(true);
    targetResult_->setFocusPolicy(Qt::NoFocus); // a Tab stop once it says something
    SetInk(targetResult_, Colours::DarkTeal);
    column->addWidget(targetResult_);
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("PlanProgress"));
    progress_->setAccessibleName(QStringLiteral("Plan progress"));
    progress_->setFont(PixelFont(12, true));
    // A fixed size: a running plan's new text repaints the label alone,
    // without laying the window out again.
    progress_->setFixedSize(PlanGraphWidth, progress_->fontMetrics().height() + 4);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("PlanMessage"));
    message_->setAccessibleName(QStringLiteral("Plan message"));
    message_->setFont(PixelFont(12, true));
    message_->setWordWrap(true);
    SetInk(message_, Colours::Maroon);
    column->addWidget(progress_);
    column->addWidget(message_);

    results_ = ResultTable(QStringLiteral("PlanResults"), QStringLiteral("Cards in the order they are paid off"),
                           {QStringLiteral("Card"), QStringLiteral("In Line"), QStringLiteral("At Its Own Payment"),
                            QStringLiteral("Snowballed"), QStringLiteral("Paid Off"), QStringLiteral("Interest"),
                            QStringLiteral("Alone")},
                           this);
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    orders_ = ResultTable(QStringLiteral("PlanOrders"), QStringLiteral("The three orders side by side"),
                          {QStringLiteral("Pay Off First"), QStringLiteral("Months"), QStringLiteral("Debt-Free"),
                           QStringLiteral("Interest"), QStringLiteral("Interest Saved")},
                          this);
    orders_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    graphHolder_ = new QWidget(this);
    graphHolder_->setObjectName(QStringLiteral("PlanGraphPlace"));
    graphHolder_->setFixedHeight(0); // as tall as the graph once there is one
    graphHolder_->setMinimumWidth(PlanGraphWidth + 6);

    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("PlanTotals"));
    totals_->setAccessibleName(QStringLiteral("Totals with and without the plan"));
    totals_->setFocusPolicy(Qt::NoFocus); // a Tab stop once there is a plan
    totals_->setFont(PixelFont(13, true));
    totals_->setWordWrap(true);
    SetInk(totals_, Colours::DarkTeal);
    // Room for the two lines kept whether a plan is shown or not, so that the
    // results' area keeps its height.
    totals_->setText(QStringLiteral(" \n "));
    totals_->setMinimumHeight(totals_->sizeHint().height());
    totals_->clear();

    // The results, the orders and the graph scroll together in one area.
    auto *resultsPlace = new QWidget;
    debtReadout_ = new QLabel(this);
    debtReadout_->setObjectName(QStringLiteral("PlanDebtReadout"));
    debtReadout_->setAccessibleName(QStringLiteral("Debt in the month marked"));
    debtReadout_->setFont(PixelFont(12, true));
    resultsColumn_ = new QVBoxLayout(resultsPlace);
    resultsColumn_->setContentsMargins(0, 0, 0, 0);
    resultsColumn_->addWidget(results_);
    // What a plan adds below its cards is shown and hidden as one: one
    // layout pass, and the parts keep their places while no plan is shown.
    planShown_ = new QWidget(this);
    planShown_->setObjectName(QStringLiteral("PlanShown"));
    auto *shown = new QVBoxLayout(planShown_);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->addWidget(orders_);
    shown->addWidget(graphHolder_);
    debtChart_ = new SnowballPlannerDebtChart(this);
    debtChart_->setFixedHeight(280);
    connect(debtChart_, &SnowballPlannerDebtChart::monthRead, debtReadout_, &QLabel::setText);
    shown->addWidget(debtChart_);
    shown->addWidget(debtReadout_);
    planShown_->hide();
    resultsColumn_->addWidget(planShown_);
    resultsColumn_->addStretch(1);
    auto *scroll = new QScrollArea(this);
    resultsScroll_ = scroll;
    scroll->setObjectName(QStringLiteral("PlanResultsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar stays: a plan that fills the area does not narrow the
    // results under it and lay out and fit them all again.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(resultsPlace);
    scroll->setFocusPolicy(Qt::NoFocus);
    column->addWidget(scroll, 1);
    column->addWidget(totals_); // the totals always in view

    auto *close = Button(QStringLiteral("Close"), QStringLiteral("BtnClose"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    column->addLayout(bottom);

    tabChain_ = {cards_, add,        remove, up,   down,   sample,        pledge_,  order_,  start_, calculate_,
                 stop_,  schedule_, target_, findPledge, open, saveAs, targetResult_, results_, orders_, totals_, close};
    orderTabs();

    const QDate today = platform_.today();
    entries_.Start = {today.year(), today.month()};
    restoreKept();
    showEntries();
    int height = 820;
    if (const QScreen *screen = this->screen())
        height = std::min(height, screen->availableGeometry().height() - 40);
    resize(PlanGraphWidth + 140, height);
}

void SnowballPlanner::orderTabs()
{
    // Reading order: the cards, what to do with them, the run, the target,
    // the files, the results (the graph's bars among them), the totals, Close.
    QList<QWidget *> chain;
    for (QWidget *w : tabChain_) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
        if (w == orders_ && graph_) // the bars are one Tab stop, the arrows step among them
            for (int b = 0; b < graph_->barCount(); ++b)
                chain << graph_->bar(b);
        if (w == orders_)
            chain << debtChart_;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

SnowballPlanner::~SnowballPlanner()
{
    // An editor still open commits as the window's children go, after the
    // entries it would write to.
    cards_->blockSignals(true);
}

QString SnowballPlanner::keptPath() const
{
    const QString folder = platform_.appDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(PlannerAutosaveName));
}

QString SnowballPlanner::keep()
{
    const QString path = keptPath();
    if (path.isEmpty())
        return QStringLiteral("There is no folder to keep them in.");
    return SaveWhole(platform_, path, PlannerFileBytes(entries_));
}

void SnowballPlanner::restoreKept()
{
    const QString path = keptPath();
    if (path.isEmpty() || !QFile::exists(path))
        return;
    const PlannerFileRead read = ReadPlannerFileAt(platform_, path);
    if (read.Entries) {
        entries_ = *read.Entries;
        return;
    }
    // The damaged file stays as it is until the reader types: nothing of it is
    // overwritten by merely opening the window.
    platform_.beep();
    platform_.errorBox(this, QStringLiteral("Error"),
                       QStringLiteral("Your cards kept from last time could not be restored.\n\n%1\n\n(%2)")
                           .arg(read.Error, QDir::toNativeSeparators(path)));
}

void SnowballPlanner::showEntries()
{
    showing_ = true;
    {
        const QSignalBlocker block(cards_);
        cards_->setRowCount(0);
        for (std::size_t r = 0; r < entries_.Rows.size(); ++r) {
            const int row = static_cast<int>(r);
            cards_->insertRow(row);
            for (int c = 0; c < PlannerColumnCount; ++c) {
                auto *item = new QTableWidgetItem(ToQt(entries_.Rows[r].Texts[std::size_t(c)]));
                if (c != int(PlannerColumn::Name))
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cards_->setItem(row, c, item);
            }
        }
    }
    pledge_->setValue(entries_.Pledge);
    order_->setCurrentIndex(static_cast<int>(entries_.Order));
    start_->setDate(DateOf(entries_.Start));
    target_->setDate(DateOf(entries_.Target.value_or(PlanCalendarMonth(entries_.Start, 37))));
    showing_ = false;
    if (cards_->rowCount() > 0)
        cards_->setCurrentCell(0, 0);
}

void SnowballPlanner::entriesChanged()
{
    if (showing_)
        return;
    clearResult();
    keepFailure_ = keep();
    closeWarned_ = false;
}

void SnowballPlanner::BtnAddCardClick()
{
    if (cards_->rowCount() >= MaximumPlanCards)
        return;
    entries_.Rows.push_back(PlannerRow());
    const int row = cards_->rowCount();
    {
        const QSignalBlocker block(cards_);
        cards_->insertRow(row);
        for (int c = 0; c < PlannerColumnCount; ++c) {
            auto *item = new QTableWidgetItem;
            if (c != int(PlannerColumn::Name))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cards_->setItem(row, c, item);
        }
    }
    cards_->setCurrentCell(row, 0);
    cards_->setFocus(Qt::OtherFocusReason);
    entriesChanged();
}

void SnowballPlanner::BtnRemoveCardClick()
{
    const int row = cards_->currentRow();
    if (row < 0 || cards_->rowCount() <= 1)
        return;
    cards_->removeRow(row);
    entries_.Rows.erase(entries_.Rows.begin() + row);
    entriesChanged();
}

void SnowballPlanner::moveRow(int step)
{
    const int row = cards_->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= cards_->rowCount())
        return;
    {
        const QSignalBlocker block(cards_);
        for (int c = 0; c < PlannerColumnCount; ++c) {
            QTableWidgetItem *a = cards_->takeItem(row, c);
            QTableWidgetItem *b = cards_->takeItem(to, c);
            cards_->setItem(row, c, b);
            cards_->setItem(to, c, a);
        }
    }
    std::swap(entries_.Rows[std::size_t(row)], entries_.Rows[std::size_t(to)]);
    cards_->setCurrentCell(to, cards_->currentColumn());
    entriesChanged();
}

void SnowballPlanner::BtnSampleCardsClick()
{
    entries_.Rows = ChapterEightRows();
    entries_.Order = PlanOrder::HighestRate;
    const bool wasShowing = showing_;
    showEntries();
    showing_ = wasShowing;
    entriesChanged();
}

void SnowballPlanner::cellChanged(QTableWidgetItem *item)
{
    const int row = item->row();
    const auto column = static_cast<PlannerColumn>(item->column());
    entries_.Rows[std::size_t(row)][column] = item->text().toStdString();
    if (!showing_ && column != PlannerColumn::Name) {
        const std::string label = PlannerCardLabel(row, entries_.Rows[std::size_t(row)][PlannerColumn::Name]);
        showVerdict(row, column, ReadPlannerCell(column, item->text().toStdString(), label));
    }
    entriesChanged();
}

void SnowballPlanner::showVerdict(int row, PlannerColumn column, const PlannerCellVerdict &verdict)
{
    const bool wasShowing = showing_;
    showing_ = true;
    QTableWidgetItem *item = cards_->item(row, int(column));
    if (verdict.outcome == PlannerCellVerdict::Outcome::Amount && item->text() != ToQt(verdict.shown)) {
        item->setText(ToQt(verdict.shown));
        entries_.Rows[std::size_t(row)][column] = verdict.shown;
    }
    if (verdict.message) {
        platform_.beep();
        if (verdict.message->error)
            platform_.errorBox(this, ToQt(verdict.message->title), ToQt(verdict.message->text));
        else
            platform_.informationBox(this, ToQt(verdict.message->title), ToQt(verdict.message->text));
    }
    if (verdict.refocus) {
        cards_->setCurrentCell(row, int(column));
        cards_->setFocus(Qt::OtherFocusReason);
        // As in the calculators, the refused text is open again and selected,
        // ready to be typed over; after the event round, since a refusal found
        // as an edit ends arrives while that editor is still closing.
        QTimer::singleShot(0, cards_, [this, row, column] {
            QTableWidgetItem *cell = cards_->item(row, int(column));
            if (!cell || cards_->currentItem() != cell)
                return;
            cards_->editItem(cell);
            if (auto *editor = qobject_cast<QLineEdit *>(cards_->indexWidget(cards_->indexFromItem(cell))))
                editor->selectAll();
        });
    }
    showing_ = wasShowing;
}

void SnowballPlanner::clearResult()
{
    // A change while the plan runs takes effect with the next Calculate;
    // the plan that ends is then no longer the reader's, and is not shown.
    if (running_) {
        changedDuringRun_ = true;
        return;
    }
    emptyResults();
}

void SnowballPlanner::emptyResults()
{
    results_->setRowCount(0);
    FitHeight(results_);
    orders_->setRowCount(0);
    planShown_->hide();
    totals_->clear();
    totals_->setFocusPolicy(Qt::NoFocus);
    progress_->clear();
    delete graph_;
    graph_ = nullptr;
    debtReadout_->clear();
    schedule_->setEnabled(false);
    result_ = PlanResult();
}

void SnowballPlanner::BtnCalculateClick()
{
    if (running_)
        return;
    const PlanGathering gathered = GatherPlan(entries_);
    // Every amount read is shown as it was read.
    showing_ = true;
    for (std::size_t r = 0; r < gathered.Shown.size(); ++r)
        for (int c = 0; c < PlannerColumnCount; ++c)
            if (const auto &shown = gathered.Shown[r][std::size_t(c)];
                shown && entries_.Rows[r].Texts[std::size_t(c)] != *shown) {
                cards_->item(int(r), c)->setText(ToQt(*shown));
                entries_.Rows[r].Texts[std::size_t(c)] = *shown;
            }
    showing_ = false;
    message_->setText(QString()); // unlike clear(), lays nothing out again when it is empty
    if (gathered.Stopped) {
        clearResult();
        showVerdict(gathered.Stopped->Row, gathered.Stopped->Column, gathered.Stopped->Verdict);
        return;
    }
    QStringList notes;
    for (const std::string &n : gathered.Notes)
        notes << ToQt(n);
    const std::vector<PlanCard> &cards = gathered.Cards;
    if (cards.empty()) {
        notes << QStringLiteral("Enter the balance of at least one card.");
        clearResult();
        message_->setText(notes.join(QLatin1Char('\n')));
        return;
    }
    const std::vector<PlanProblem> problems = PlanProblems(cards);
    if (!problems.empty()) {
        for (const PlanProblem &p : problems)
            notes << QStringLiteral("%1: a payment of %2 does not cover the first month's interest; the smallest "
                                    "payment that pays this card off is %3.")
                         .arg(ToQt(PlannerCardLabel(gathered.Rows[std::size_t(p.Card)],
                                                    cards[std::size_t(p.Card)].Name)),
                              ToQt(RealToDollars(cards[std::size_t(p.Card)].Payment)),
                              ToQt(RealToDollars(p.SmallestPayment)));
        clearResult();
        message_->setText(notes.join(QLatin1Char('\n')));
        return;
    }
    message_->setText(notes.join(QLatin1Char('\n')));

    // The plan shown stays, unpainted and no longer the reader's, through
    // the new plan's first frame: a plan done within it goes from the old
    // results to the new ones with nothing laid out or painted in between,
    // and one that runs on shows the results emptied from its second frame.
    result_ = PlanResult();
    schedule_->setEnabled(false);
    HeldPaint held{resultsScroll_, totals_};
    bool emptied = false;
    const auto empty = [&] {
        if (!emptied)
            emptyResults();
        emptied = true;
        held.release();
    };
    running_ = true;
    stopRequested_ = false;
    changedDuringRun_ = false;
    planPledge_ = entries_.Pledge;
    planOrder_ = entries_.Order;
    calculate_->setEnabled(false);
    stop_->setEnabled(true);
    stop_->setFocus(Qt::OtherFocusReason);
    progressPaints_ = 0;
    lastPaint_ = platform_.tickCount() - kPaintIntervalMs;
    // The label is painted here at most once a frame, and not by every pause
    // for input in between.
    progress_->setUpdatesEnabled(false);
    const auto progress = [this, &empty](std::int32_t months, bool comparing) {
        // At most once a frame: the label painted, and queued input (Stop
        // among it) let run.
        const bool paint = platform_.tickCount() - lastPaint_ >= kPaintIntervalMs;
        if (paint && progressPaints_ > 0)
            empty();
        progress_->setText(comparing ? QStringLiteral("Comparing with each card paid alone... month %1").arg(months)
                                     : QStringLiteral("Planning... month %1").arg(months));
        if (paint) {
            progress_->setUpdatesEnabled(true);
            progress_->repaint();
            progress_->setUpdatesEnabled(false);
            ++progressPaints_;
            lastPaint_ = platform_.tickCount();
            platform_.processPendingEvents();
        }
        return !stopRequested_;
    };
    result_ = RunSnowballPlan(cards, entries_.Pledge, entries_.Order, progress);
    progress_->setUpdatesEnabled(true);
    running_ = false;
    stop_->setEnabled(false);
    calculate_->setEnabled(true);
    calculate_->setFocus(Qt::OtherFocusReason);
    if (!result_.Completed) {
        empty();
        progress_->setText(QStringLiteral(" ** Calculation Aborted by User ** "));
        return;
    }
    if (changedDuringRun_) {
        empty();
        progress_->setText(QStringLiteral("The cards changed while the plan ran: press Calculate to plan them again."));
        return;
    }
    progress_->setText(ToQt(ComparisonNote(result_)));
    names_.clear();
    for (const PlanCard &c : cards)
        names_.push_back(c.Name);
    cardLines_ = PlanCardLines(result_, cards, entries_.Start);
    showResult(gathered);
    held.release();
    // A plan of thousands of years keeps no months to show.
    schedule_->setEnabled(!result_.Schedule.empty());
    QAccessibleEvent event(totals_, QAccessible::NameChanged);
    AccessibleEvents::raise(event);
}

void SnowballPlanner::done(int result)
{
    // Closing the window mid-plan ends the plan at its next pause for input.
    stopRequested_ = true;
    if (!keepFailure_.isEmpty())
        keepFailure_ = keep();
    if (!keepFailure_.isEmpty() && !closeWarned_) {
        // The cards on screen are not kept: say so once, and stay open.
        closeWarned_ = true;
        platform_.beep();
        platform_.errorBox(this, QStringLiteral("Error"),
                           QStringLiteral("Your cards could not be kept. %1\n\nUse Save As... to keep them in a file "
                                          "of your own, or close the window again to leave without keeping them.")
                               .arg(keepFailure_));
        return;
    }
    QDialog::done(result);
}

void SnowballPlanner::BtnScheduleClick()
{
    if (!schedule_->isEnabled() || !result_.Completed)
        return;
    const PlanSheet sheet(PlanTerms{names_, planPledge_, planOrder_, cardLines_, entries_.Start}, result_);
    ScheduleWindow window(platform_, sheet, this);
    window.exec();
}

void SnowballPlanner::BtnFindPledgeClick()
{
    const PlanGathering gathered = GatherPlan(entries_);
    if (gathered.Stopped) {
        showVerdict(gathered.Stopped->Row, gathered.Stopped->Column, gathered.Stopped->Verdict);
        return;
    }
    entries_.Target = MonthOf(target_->date());
    if (gathered.Cards.empty()) {
        targetResult_->setText(QStringLiteral("Enter the balance of at least one card."));
    } else if (!PlanProblems(gathered.Cards).empty()) {
        targetResult_->setText(QStringLiteral("Press Calculate first: a card's payment does not cover its interest."));
    } else {
        targetResult_->setText(ToQt(TargetText(gathered.Cards, entries_.Order, entries_.Start, *entries_.Target)));
    }
    targetResult_->setFocusPolicy(Qt::TabFocus);
    orderTabs();
    QAccessibleEvent event(targetResult_, QAccessible::NameChanged);
    AccessibleEvents::raise(event);
}

void SnowballPlanner::BtnOpenClick()
{
    const QString path = platform_.openFileDialog(this, QStringLiteral("Open Cards"),
                                                  QStringLiteral("Snowball cards (*.json)"));
    if (path.isEmpty())
        return;
    const PlannerFileRead read = ReadPlannerFileAt(platform_, path);
    if (!read.Entries) {
        platform_.beep();
        platform_.errorBox(this, QStringLiteral("Error"),
                           QStringLiteral("%1\n\nThe cards on screen are left as they are.").arg(read.Error));
        return;
    }
    entries_ = *read.Entries;
    showEntries();
    entriesChanged();
}

void SnowballPlanner::BtnSaveAsClick()
{
    const QString path = platform_.saveFileDialog(this, QStringLiteral("Save Cards As"),
                                                  QStringLiteral("snowball-cards.json"),
                                                  QStringLiteral("Snowball cards (*.json)"));
    if (path.isEmpty())
        return;
    const QString reason = SaveWhole(platform_, path, PlannerFileBytes(entries_));
    if (!reason.isEmpty()) {
        platform_.beep();
        platform_.errorBox(this, QStringLiteral("Error"),
                           QStringLiteral("The cards could not be saved to %1.\n%2")
                               .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
    }
}

void SnowballPlanner::showResult(const PlanGathering &gathered)
{
    // Shown first: the orders are fitted to the width they are shown at.
    planShown_->show();
    const std::vector<PlanCard> &cards = gathered.Cards;
    const std::vector<PlanResultRow> rows = PlanResultRows(result_, cards, entries_.Start);
    // The rows are filled in place, so that a row whose texts keep their
    // height is not sized again; the columns are sized to the new texts once,
    // after, not for every text set.
    QHeaderView *header = results_->horizontalHeader();
    for (int col = 0; col < results_->columnCount(); ++col)
        header->setSectionResizeMode(col, QHeaderView::Interactive);
    results_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < results_->rowCount(); ++r) {
        const PlanResultRow &row = rows[std::size_t(r)];
        const QStringList texts{ToQt(row.Card),     ToQt(row.Line),     ToQt(row.OwnPayments), ToQt(row.SnowballPayments),
                                ToQt(row.PaidOff), ToQt(row.Interest), ToQt(row.Alone)};
        for (int col = 0; col < texts.size(); ++col)
            if (QTableWidgetItem *item = results_->item(r, col))
                item->setText(texts[col]);
            else
                results_->setItem(r, col, new QTableWidgetItem(texts[col]));
    }
    // Short columns fit their texts; the payment texts share what is left and wrap.
    for (int col : {0, 1, 4, 5, 6})
        header->setSectionResizeMode(col, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    FitToTexts(results_);

    const std::vector<OrderComparisonRow> orders = CompareOrders(cards, entries_.Pledge, entries_.Order, result_, entries_.Start);
    orders_->setRowCount(static_cast<int>(orders.size()));
    for (int r = 0; r < orders_->rowCount(); ++r) {
        const OrderComparisonRow &o = orders[std::size_t(r)];
        const QStringList texts{ToQt(o.OrderText) + (o.Chosen ? QStringLiteral(" (chosen)") : QString()),
                                ToQt(o.Months), ToQt(o.DebtFree), ToQt(o.Interest), ToQt(o.Saved)};
        for (int col = 0; col < texts.size(); ++col) {
            auto *item = new QTableWidgetItem(texts[col]);
            if (o.Chosen) {
                QFont bold = orders_->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(0xFF, 0xFF, 0xC0));
            }
            orders_->setItem(r, col, item);
        }
    }
    FitToTexts(orders_);

    // A plan of thousands of years keeps no months to chart.
    const bool charted = !result_.Schedule.empty();
    if (charted) {
        debtChart_->setPlan(PlanDebt(result_, cards), entries_.Start);
        debtReadout_->setText(QStringLiteral("Point at the chart, or give it the focus and use the arrow keys, to "
                                             "read the debt of a month."));
    }
    debtChart_->setVisible(charted);
    debtReadout_->setVisible(charted);
    totals_->setText(ToQt(PlanTotalsText(result_, entries_.Start)));
    totals_->setFocusPolicy(Qt::TabFocus);
    buildGraph(cards);
}

void SnowballPlanner::buildGraph(const std::vector<PlanCard> &cards)
{
    const PlanGraphLayout g = LayOutPlanGraph(result_, cards);
    const QRect box(0, 0, g.Width, g.Height);
    delete graph_; // the last plan's, when it stayed on screen through this one's run
    graph_ = new HoverGraph(graphHolder_, QStringLiteral("PlanGraph"), box,
                            {kGraphGround, HoverGraphLook::Edge::Plain, 3}, ReadoutStyle::GroundAndShow);
    const QFont readoutFont = PixelFont(11, true);
    const QColor snowball = FromRgb(PledgeSnowballRgb), own = FromRgb(PledgeOwnRgb);
    const int x0 = g.AxisX;
    const struct {
        const char *name;
        int x, y, width;
        const char *caption;
    } readouts[] = {
        {"PlanNum1", x0, 8, 40, ""},       {"PlanTitle1", x0 + 42, 8, 90, "Payments of"},
        {"PlanPmt1", x0 + 134, 8, 80, ""}, {"PlanNum2", x0, 27, 40, ""},
        {"PlanTitle2", x0 + 42, 27, 90, "Payment  of"}, {"PlanPmt2", x0 + 134, 27, 80, ""},
        {"PlanRuns", 4, 46, g.Width - 8, ""},
    };
    for (const auto &r : readouts)
        graph_->addReadout(QString::fromLatin1(r.name), QRect(r.x, r.y, r.width, 17), readoutFont, Qt::white, snowball,
                           QString::fromLatin1(r.caption));
    graph_->addSwatch(QRect(560, 11, 16, 10), snowball);
    graph_->addLabel(QStringLiteral("= Pmt + Pledge"), QRect(580, 8, 140, 16), readoutFont, Qt::black,
                     Qt::AlignLeft | Qt::AlignVCenter, false);
    graph_->addSwatch(QRect(560, 30, 16, 10), own);
    graph_->addLabel(QStringLiteral("= Pmt Only"), QRect(580, 27, 140, 16), readoutFont, Qt::black,
                     Qt::AlignLeft | Qt::AlignVCenter, false);
    graph_->addLine(QLine(g.AxisX, g.AxisTop, g.AxisX, g.AxisY), Qt::black);
    graph_->addLine(QLine(g.AxisX, g.AxisY, g.AxisEnd, g.AxisY), Qt::black);
    for (const PlanGraphTick &t : g.Ticks) {
        graph_->addLine(QLine(t.X, g.AxisY, t.X, g.AxisY + 4), Qt::black);
        graph_->addLabel(ToQt(t.Label), QRect(t.X - 20, g.AxisY + 5, 40, 13), PixelFont(10), Qt::black,
                         Qt::AlignCenter, false);
    }
    graph_->addLabel(QStringLiteral("Months"),
                     QRect(g.AxisX, g.AxisY + 22, g.AxisEnd - g.AxisX, 16), PixelFont(12, true),
                     Qt::black, Qt::AlignCenter, false);
    for (std::size_t r = 0; r < g.RowNames.size(); ++r)
        graph_->addLabel(ToQt(g.RowNames[r]), QRect(4, g.RowBottoms[r] - 12, g.AxisX - 8, 14),
                         PixelFont(11, true), Qt::black, Qt::AlignRight | Qt::AlignVCenter, false);
    for (const PlanGraphBar &b : g.Bars) {
        HoverBarInfo info;
        info.name = ToQt(b.Name);
        info.rect = QRect(b.X, b.Y, b.Width, b.Height);
        info.colour = b.Snowball ? snowball : own;
        info.group = b.Snowball ? 0 : 1;
        const bool two = !b.Count2.empty();
        info.texts = {ToQt(b.Count1), QString(), ToQt(b.Amount1), two ? ToQt(b.Count2) : QStringLiteral(""),
                      QString(), two ? ToQt(b.Amount2) : QStringLiteral(""), ToQt(b.Runs)};
        info.accessibleName = ToQt(b.AccessibleName);
        graph_->addBar(info);
    }
    graph_->setAccessibleName(QStringLiteral("Months to pay each card off"));
    graph_->HideReadout();
    graph_->show();
    graphHolder_->setFixedHeight(box.height() + 4);
    orderTabs();
    // Laid out now, as the next event round would, so that the graph is
    // pointed at before it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
