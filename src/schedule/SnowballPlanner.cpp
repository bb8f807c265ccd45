#include "schedule/SnowballPlanner.h"

#include "content/MakerSettings.h"
#include "numeric/NumberText.h"
#include "payoff/PlanSheet.h"
#include "platform/Platform.h"
#include "schedule/ScheduleWindow.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"
#include "widgets/ToQt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {


const QColor kSnowball(0x00, 0x00, 0x40); // dark blue: payment and pledge
const QColor kOwn(0x00, 0x80, 0x80);      // teal: the card's own payment
const QColor kGraphGround(212, 212, 212);

// The graph's geometry, in the graph panel.
constexpr int kGraphWidth = 860;
constexpr int kAxisX = 110;
constexpr int kAxisEnd = 830;
constexpr int kFirstRowBottom = 66;
constexpr int kRowPitch = 15;
constexpr int kSnowballHeight = 11;
constexpr int kOwnHeight = 7;

InputField FieldOf(int column)
{
    return column == SnowballPlanner::AprColumn       ? InputField::Apr
           : column == SnowballPlanner::BalanceColumn ? InputField::Balance
                                                      : InputField::Payment;
}

int ColumnOf(InputField field)
{
    return field == InputField::Apr       ? SnowballPlanner::AprColumn
           : field == InputField::Balance ? SnowballPlanner::BalanceColumn
                                          : SnowballPlanner::PaymentColumn;
}

QPushButton *Button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(PixelFont(12, true));
    b->setAutoDefault(false);
    return b;
}

// Months on the axis: up to ten months a step, then whole years up to a
// thousand, each the smallest with no more than twelve whole steps before
// the last month (the axis ends on the step after it); beyond that, steps of
// a thousand months.
int TickStep(int months)
{
    const double span = months + 1.0; // twelve whole steps and one begun
    if (span <= 13 * 10)
        return static_cast<int>(AxisStep(span, 13));
    const double years = AxisStep(span / 12, 13);
    if (years <= 1000)
        return static_cast<int>(years) * 12;
    return (months / 12 / 1000 + 1) * 1000;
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
        QStringLiteral("Enter each card and its own monthly payment, choose your pledge money and which card to pay "
                       "off first, then press Calculate. With chapter 8's five cards the plan gives the same payments "
                       "as its graphs; a card's last, smaller payment may differ from the graph's by a dollar or two, "
                       "because the graphs rounded those on their own."),
        this);
    note->setObjectName(QStringLiteral("PlanNote"));
    note->setFont(PixelFont(12));
    note->setWordWrap(true);
    column->addWidget(note);

    auto *top = new QHBoxLayout;
    cards_ = new QTableWidget(0, 4, this);
    cards_->setObjectName(QStringLiteral("PlanCards"));
    cards_->setFont(PixelFont(12));
    cards_->setHorizontalHeaderLabels({QStringLiteral("Creditor Name"), QStringLiteral("APR"),
                                       QStringLiteral("Current Balance"), QStringLiteral("Monthly Payment")});
    cards_->horizontalHeader()->setFont(PixelFont(12, true));
    cards_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cards_->verticalHeader()->setDefaultSectionSize(22);
    cards_->setSelectionBehavior(QAbstractItemView::SelectItems);
    cards_->setSelectionMode(QAbstractItemView::SingleSelection);
    cards_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    cards_->setTabKeyNavigation(true);
    // Six cards in view; more scroll within the table, leaving the room
    // below to the plan.
    cards_->setFixedHeight(cards_->horizontalHeader()->sizeHint().height()
                           + 6 * cards_->verticalHeader()->defaultSectionSize() + 2 * cards_->frameWidth() + 2);
    connect(cards_, &QTableWidget::itemChanged, this, &SnowballPlanner::cellChanged);
    top->addWidget(cards_, 1, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    auto *add = Button(QStringLiteral("Add Card"), QStringLiteral("BtnAddCard"), this);
    auto *remove = Button(QStringLiteral("Remove Card"), QStringLiteral("BtnRemoveCard"), this);
    auto *up = Button(QStringLiteral("Move Up"), QStringLiteral("BtnMoveUp"), this);
    auto *down = Button(QStringLiteral("Move Down"), QStringLiteral("BtnMoveDown"), this);
    for (QPushButton *b : {add, remove, up, down})
        side->addWidget(b);
    connect(add, &QPushButton::clicked, this, &SnowballPlanner::BtnAddCardClick);
    connect(remove, &QPushButton::clicked, this, &SnowballPlanner::BtnRemoveCardClick);
    connect(up, &QPushButton::clicked, this, &SnowballPlanner::BtnMoveUpClick);
    connect(down, &QPushButton::clicked, this, &SnowballPlanner::BtnMoveDownClick);
    side->addSpacing(8);
    auto *form = new QGridLayout;
    QLabel *pledgeLabel = new QLabel(QStringLiteral("Pledge Money"), this);
    pledgeLabel->setFont(PixelFont(12, true));
    pledge_ = new QSpinBox(this);
    pledge_->setObjectName(QStringLiteral("Pledge"));
    pledge_->setFont(PixelFont(12));
    pledge_->setRange(0, 100000);
    pledge_->setPrefix(QStringLiteral("$"));
    pledgeLabel->setBuddy(pledge_);
    QLabel *orderLabel = new QLabel(QStringLiteral("Pay Off First"), this);
    orderLabel->setFont(PixelFont(12, true));
    order_ = new QComboBox(this);
    order_->setObjectName(QStringLiteral("PlanOrder"));
    order_->setFont(PixelFont(12));
    order_->addItems({QStringLiteral("Highest rate"), QStringLiteral("Smallest balance"), QStringLiteral("My order")});
    orderLabel->setBuddy(order_);
    form->addWidget(pledgeLabel, 0, 0);
    form->addWidget(pledge_, 0, 1);
    form->addWidget(orderLabel, 1, 0);
    form->addWidget(order_, 1, 1);
    side->addLayout(form);
    calculate_ = Button(QStringLiteral("Calculate"), QStringLiteral("BtnPlanCalculate"), this);
    stop_ = Button(QStringLiteral("Stop"), QStringLiteral("BtnPlanStop"), this);
    stop_->setEnabled(false);
    schedule_ = Button(QStringLiteral("Schedule..."), QStringLiteral("BtnPlanSchedule"), this);
    schedule_->setEnabled(false);
    side->addWidget(calculate_);
    side->addWidget(stop_);
    side->addWidget(schedule_);
    connect(schedule_, &QPushButton::clicked, this, &SnowballPlanner::BtnScheduleClick);
    // A plan belongs to the pledge and order it was made with.
    connect(pledge_, &QSpinBox::valueChanged, this, &SnowballPlanner::clearResult);
    connect(order_, &QComboBox::currentIndexChanged, this, &SnowballPlanner::clearResult);
    connect(calculate_, &QPushButton::clicked, this, &SnowballPlanner::BtnCalculateClick);
    connect(stop_, &QPushButton::clicked, this, &SnowballPlanner::BtnStopClick);
    side->addStretch();
    top->addLayout(side);
    column->addLayout(top);

    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("PlanProgress"));
    progress_->setFont(PixelFont(12, true));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("PlanMessage"));
    message_->setFont(PixelFont(12, true));
    message_->setWordWrap(true);
    SetInk(message_, Colours::Maroon);
    column->addWidget(progress_);
    column->addWidget(message_);

    results_ = new QTableWidget(0, 6, this);
    results_->setObjectName(QStringLiteral("PlanResults"));
    results_->setFont(PixelFont(12));
    results_->setHorizontalHeaderLabels({QStringLiteral("Card"), QStringLiteral("At Its Own Payment"),
                                         QStringLiteral("Snowballed"), QStringLiteral("Paid Off"),
                                         QStringLiteral("Interest"), QStringLiteral("Alone")});
    results_->horizontalHeader()->setFont(PixelFont(12, true));
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    results_->horizontalHeader()->setStretchLastSection(true);
    results_->verticalHeader()->setDefaultSectionSize(20);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setMinimumHeight(120);

    graphHolder_ = new QWidget(this);
    graphHolder_->setObjectName(QStringLiteral("PlanGraphPlace"));
    graphHolder_->setFixedHeight(0); // as tall as the graph once there is one
    graphHolder_->setMinimumWidth(kGraphWidth + 6);

    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("PlanTotals"));
    totals_->setFont(PixelFont(13, true));
    SetInk(totals_, Colours::DarkTeal);

    // The results and the graph of a plan of many cards are taller than the
    // window: they scroll together rather than lie over one another.
    auto *resultsPlace = new QWidget;
    auto *resultsColumn = new QVBoxLayout(resultsPlace);
    resultsColumn->setContentsMargins(0, 0, 0, 0);
    resultsColumn->addWidget(results_, 1);
    resultsColumn->addWidget(graphHolder_);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PlanResultsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(resultsPlace);
    column->addWidget(scroll, 1);
    column->addWidget(totals_); // the totals always in view

    auto *close = Button(QStringLiteral("Close"), QStringLiteral("BtnClose"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    column->addLayout(bottom);

    BtnAddCardClick();
    int height = 800;
    if (const QScreen *screen = this->screen())
        height = std::min(height, screen->availableGeometry().height() - 40);
    resize(kGraphWidth + 130, height);
}

SnowballPlanner::~SnowballPlanner() = default;

void SnowballPlanner::BtnAddCardClick()
{
    if (cards_->rowCount() >= MaximumPlanCards)
        return;
    const int row = cards_->rowCount();
    {
        const QSignalBlocker block(cards_);
        cards_->insertRow(row);
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem;
            if (c != NameColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cards_->setItem(row, c, item);
        }
    }
    entered_.push_back(EnteredValues());
    cards_->setCurrentCell(row, NameColumn);
    cards_->setFocus(Qt::OtherFocusReason);
    clearResult();
}

void SnowballPlanner::BtnRemoveCardClick()
{
    const int row = cards_->currentRow();
    if (row < 0 || cards_->rowCount() <= 1)
        return;
    cards_->removeRow(row);
    entered_.erase(entered_.begin() + row);
    clearResult();
}

void SnowballPlanner::moveRow(int step)
{
    const int row = cards_->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= cards_->rowCount())
        return;
    const QSignalBlocker block(cards_);
    for (int c = 0; c < 4; ++c) {
        QTableWidgetItem *a = cards_->takeItem(row, c);
        QTableWidgetItem *b = cards_->takeItem(to, c);
        cards_->setItem(row, c, b);
        cards_->setItem(to, c, a);
    }
    std::swap(entered_[std::size_t(row)], entered_[std::size_t(to)]);
    cards_->setCurrentCell(to, cards_->currentColumn());
    clearResult();
}

void SnowballPlanner::cellChanged(QTableWidgetItem *item)
{
    if (applying_ || item->column() == NameColumn) {
        clearResult();
        return;
    }
    const int row = item->row();
    apply(row, FieldExit(FieldOf(item->column()), item->text().toStdString(), entered_[std::size_t(row)]));
    clearResult();
}

bool SnowballPlanner::apply(int row, const InputVerdict &verdict)
{
    applying_ = true;
    for (const InputAction &a : verdict.actions) {
        switch (a.kind) {
        case InputAction::Kind::SetFieldText:
            cards_->item(row, ColumnOf(a.field))->setText(ToQt(a.text));
            break;
        case InputAction::Kind::ShowMessage:
            platform_.beep();
            if (a.message.kind == InputMessage::Kind::Information)
                platform_.informationBox(this, ToQt(a.message.title), ToQt(a.message.text));
            else
                platform_.errorBox(this, ToQt(a.message.title), ToQt(a.message.text));
            break;
        case InputAction::Kind::FocusAndSelect:
            cards_->setCurrentCell(row, ColumnOf(a.field));
            break;
        }
    }
    entered_[std::size_t(row)] = verdict.entered;
    if (verdict.failure)
        platform_.errorBox(this, QStringLiteral(QUILLAMY_PRODUCT_NAME), QString::fromUtf8(verdict.failure->what()));
    applying_ = false;
    return !verdict.failure;
}

void SnowballPlanner::clearResult()
{
    // A change while the plan runs takes effect with the next Calculate;
    // the plan that ends is then no longer the reader's, and is not shown.
    if (running_) {
        changedDuringRun_ = true;
        return;
    }
    results_->setRowCount(0);
    totals_->clear();
    progress_->clear();
    delete graph_;
    graph_ = nullptr;
    graphHolder_->setFixedHeight(0);
    results_->setMinimumHeight(120);
    schedule_->setEnabled(false);
    result_ = PlanResult();
}

void SnowballPlanner::BtnCalculateClick()
{
    if (running_)
        return;
    // Every number field read again, as the calculators read theirs.
    std::vector<PlanCard> cards;
    for (int row = 0; row < cards_->rowCount(); ++row) {
        for (int c = AprColumn; c <= PaymentColumn; ++c)
            if (!apply(row, FieldExit(FieldOf(c), cards_->item(row, c)->text().toStdString(),
                                      entered_[std::size_t(row)])))
                return;
        const EnteredValues &e = entered_[std::size_t(row)];
        if (!(e.Balance.value() > 0))
            continue; // nothing owed: nothing to plan
        QString name = cards_->item(row, NameColumn)->text().trimmed();
        if (name.isEmpty())
            name = QStringLiteral("Card %1").arg(row + 1);
        cards.push_back({name.toStdString(), e.Apr, e.Balance, e.Payment});
    }
    clearResult();
    message_->clear();
    if (cards.empty()) {
        message_->setText(QStringLiteral("Enter the balance of at least one card."));
        return;
    }
    const std::vector<PlanProblem> problems = PlanProblems(cards);
    if (!problems.empty()) {
        QStringList lines;
        for (const PlanProblem &p : problems)
            lines << QStringLiteral("%1: a payment of %2 does not cover the first month's interest; the smallest "
                                    "payment that pays this card off is %3.")
                         .arg(ToQt(cards[std::size_t(p.Card)].Name),
                              ToQt(RealToDollars(cards[std::size_t(p.Card)].Payment)),
                              ToQt(RealToDollars(p.SmallestPayment)));
        message_->setText(lines.join(QLatin1Char('\n')));
        return;
    }

    running_ = true;
    stopRequested_ = false;
    changedDuringRun_ = false;
    planPledge_ = pledge_->value();
    planOrder_ = order_->currentText().toLower().toStdString() + " first";
    calculate_->setEnabled(false);
    stop_->setEnabled(true);
    stop_->setFocus(Qt::OtherFocusReason);
    const auto progress = [this](std::int32_t months) {
        progress_->setText(QStringLiteral("Planning... month %1").arg(months));
        progress_->repaint();
        platform_.processPendingEvents();
        return !stopRequested_;
    };
    result_ = RunSnowballPlan(cards, pledge_->value(),
                              static_cast<PlanOrder>(order_->currentIndex()), progress);
    running_ = false;
    stop_->setEnabled(false);
    calculate_->setEnabled(true);
    calculate_->setFocus(Qt::OtherFocusReason);
    if (!result_.Completed) {
        progress_->setText(QStringLiteral(" ** Calculation Aborted by User ** "));
        return;
    }
    if (changedDuringRun_) {
        result_ = PlanResult();
        progress_->setText(QStringLiteral("The cards changed while the plan ran: press Calculate to plan them again."));
        return;
    }
    progress_->clear();
    names_.clear();
    for (const PlanCard &c : cards)
        names_.push_back(c.Name);
    showResult(cards);
    // A plan of thousands of years keeps no months to show.
    schedule_->setEnabled(!result_.Schedule.empty());
}

void SnowballPlanner::done(int result)
{
    // Closing the window mid-plan ends the plan at its next pause for input.
    stopRequested_ = true;
    QDialog::done(result);
}

void SnowballPlanner::BtnScheduleClick()
{
    if (!schedule_->isEnabled() || !result_.Completed)
        return;
    const PlanSheet sheet(PlanTerms{names_, planPledge_, planOrder_}, result_);
    ScheduleWindow window(platform_, sheet, this);
    window.exec();
}

void SnowballPlanner::showResult(const std::vector<PlanCard> &cards)
{
    results_->setRowCount(static_cast<int>(result_.Cards.size()));
    for (int r = 0; r < results_->rowCount(); ++r) {
        const PlanCardResult &c = result_.Cards[std::size_t(r)];
        const QStringList texts{
            QStringLiteral("%1. %2").arg(r + 1).arg(ToQt(cards[std::size_t(c.Card)].Name)),
            ToQt(PaymentRunsText(c.OwnRuns)),
            ToQt(PaymentRunsText(c.SnowballRuns)),
            QStringLiteral("month %1 (%2)").arg(c.PaidOffMonth).arg(ToQt(MonthsText(c.PaidOffMonth))),
            ToQt(RealToDollars(c.Interest)),
            QStringLiteral("%1 months, %2").arg(c.AloneMonths).arg(ToQt(RealToDollars(c.AloneInterest))),
        };
        for (int col = 0; col < texts.size(); ++col)
            results_->setItem(r, col, new QTableWidgetItem(texts[col]));
    }
    const SixByteReal saved = InterestSaved(result_);
    totals_->setText(QStringLiteral("With the plan: %1 (%2 months), interest %3, paid %4\n"
                                    "Without it: %5 (%6 months), interest %7, paid %8.   Interest saved: %9")
                         .arg(ToQt(MonthsText(result_.Months)))
                         .arg(result_.Months)
                         .arg(ToQt(RealToDollars(result_.TotalInterest)), ToQt(RealToDollars(result_.TotalPaid)),
                              ToQt(MonthsText(result_.AloneMonths)))
                         .arg(result_.AloneMonths)
                         .arg(ToQt(RealToDollars(result_.AloneInterest)), ToQt(RealToDollars(result_.AlonePaid)),
                              ToQt(RealToDollars(saved))));
    buildGraph(cards);
}

void SnowballPlanner::buildGraph(const std::vector<PlanCard> &cards)
{
    const int rows = static_cast<int>(result_.Cards.size());
    const int axisY = kFirstRowBottom + (rows - 1) * kRowPitch + 6;
    const QRect box(0, 0, kGraphWidth, axisY + 44);
    graph_ = new HoverGraph(graphHolder_, QStringLiteral("PlanGraph"), box,
                            {kGraphGround, HoverGraphLook::Edge::Plain, 3}, ReadoutStyle::GroundAndShow);
    const QFont readoutFont = PixelFont(11, true);
    const struct {
        const char *name;
        int x, y, width;
        const char *caption;
    } readouts[] = {
        {"PlanNum1", kAxisX, 8, 40, ""},  {"PlanTitle1", kAxisX + 42, 8, 90, "Payments of"},
        {"PlanPmt1", kAxisX + 134, 8, 80, ""}, {"PlanNum2", kAxisX, 27, 40, ""},
        {"PlanTitle2", kAxisX + 42, 27, 90, "Payment  of"}, {"PlanPmt2", kAxisX + 134, 27, 80, ""},
    };
    for (const auto &r : readouts)
        graph_->addReadout(QString::fromLatin1(r.name), QRect(r.x, r.y, r.width, 17), readoutFont, Qt::white, kSnowball,
                           QString::fromLatin1(r.caption));
    graph_->addSwatch(QRect(560, 11, 16, 10), kSnowball);
    graph_->addLabel(QStringLiteral("= Pmt + Pledge"), QRect(580, 8, 140, 16), readoutFont, Qt::black,
                     Qt::AlignLeft | Qt::AlignVCenter, false);
    graph_->addSwatch(QRect(560, 30, 16, 10), kOwn);
    graph_->addLabel(QStringLiteral("= Pmt Only"), QRect(580, 27, 140, 16), readoutFont, Qt::black,
                     Qt::AlignLeft | Qt::AlignVCenter, false);

    const int months = std::max(1, result_.Months);
    const int step = TickStep(months);
    const int axisMonths = (months + step - 1) / step * step;
    const auto x = [&](int m) { return kAxisX + static_cast<int>(std::lround(double(m) * (kAxisEnd - kAxisX) / axisMonths)); };
    graph_->addLine(QLine(kAxisX, kFirstRowBottom - 14, kAxisX, axisY), Qt::black);
    graph_->addLine(QLine(kAxisX, axisY, kAxisEnd, axisY), Qt::black);
    for (int m = step; m <= axisMonths; m += step) {
        graph_->addLine(QLine(x(m), axisY, x(m), axisY + 4), Qt::black);
        graph_->addLabel(QString::number(m), QRect(x(m) - 20, axisY + 5, 40, 13), PixelFont(10), Qt::black,
                         Qt::AlignCenter, false);
    }
    graph_->addLabel(QStringLiteral("Months"), QRect(kAxisX, axisY + 22, kAxisEnd - kAxisX, 16), PixelFont(12, true),
                     Qt::black, Qt::AlignCenter, false);

    for (int r = 0; r < rows; ++r) {
        const PlanCardResult &c = result_.Cards[std::size_t(r)];
        const int bottom = kFirstRowBottom + r * kRowPitch;
        const QString name = ToQt(cards[std::size_t(c.Card)].Name);
        graph_->addLabel(name, QRect(4, bottom - 12, kAxisX - 8, 14), PixelFont(11, true), Qt::black,
                         Qt::AlignRight | Qt::AlignVCenter, false);
        const auto bar = [&](const std::vector<PaymentRun> &runs, int from, bool snowball) {
            if (runs.empty())
                return;
            std::int32_t count = 0;
            for (const PaymentRun &run : runs)
                count += run.Count;
            HoverBarInfo info;
            info.name = QStringLiteral("PlanBar%1%2").arg(r + 1).arg(snowball ? "Snowball" : "Own");
            const int height = snowball ? kSnowballHeight : kOwnHeight;
            info.rect = QRect(x(from), bottom - height, std::max(2, x(from + count) - x(from)), height);
            info.colour = snowball ? kSnowball : kOwn;
            info.group = snowball ? 0 : 1;
            const PaymentRun &last = runs.back();
            const bool two = runs.size() > 1;
            info.texts = {QString::number(runs.front().Count), QString(), ToQt(RealToDollars(runs.front().Amount)),
                          two ? QString::number(last.Count) : QStringLiteral(""), QString(),
                          two ? ToQt(RealToDollars(last.Amount)) : QStringLiteral("")};
            info.accessibleName =
                QStringLiteral("%1: %2").arg(name, ToQt(PaymentRunsText(runs)));
            graph_->addBar(info);
        };
        bar(c.OwnRuns, 0, false);
        bar(c.SnowballRuns, c.OwnMonths, true);
    }
    graph_->setAccessibleName(QStringLiteral("Months to pay each card off"));
    graph_->HideReadout();
    graph_->show();
    graphHolder_->setFixedHeight(box.height() + 4);
    // Every card's row of the results in view above the graph.
    results_->setMinimumHeight(results_->horizontalHeader()->height() + rows * results_->verticalHeader()->defaultSectionSize()
                               + 2 * results_->frameWidth() + 2);
    graphHolder_->parentWidget()->layout()->activate();
    layout()->activate(); // the graph is pointed at before the next event round
}
