#include "schedule/SnowballPlannerResults.h"

#include "payoff/PlannerSession.h"
#include "platform/ToQt.h"
#include "schedule/SnowballPlannerDebtChart.h"
#include "schedule/SnowballPlannerGraph.h"
#include "schedule/SnowballPlannerTextModel.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QTableView *ResultTable(const QString &name, const QString &accessibleName, SnowballPlannerTextModel *model,
                        QWidget *parent)
{
    auto *t = new QTableView(parent);
    t->setObjectName(name);
    t->setAccessibleName(accessibleName);
    t->setFont(DesktopFont());
    t->setModel(model);
    QFont bold = t->font();
    bold.setBold(true);
    model->setEmphasisFont(bold);
    t->horizontalHeader()->setFont(DesktopFont(1.0, true));
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    t->setWordWrap(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// What a column's width gives its cells' text: the stock delegate's margins
// on either side, and the grid line.
int TextMargins(const QTableView *table)
{
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) +
           (table->showGrid() ? 1 : 0);
}

// The columns as wide as their widest text or heading, those in `stretched`
// sharing what is left of the table's width (their texts wrap); each row as
// tall as its tallest text at those widths, and the table as tall as its
// rows, so that the one scroll area around the results is the only one.
// Every width is set here rather than left to the header's stretching, which
// settles only in a later event round, after the rows were fitted.
void FitTable(QTableView *table, const std::vector<int> &stretched)
{
    auto *model = static_cast<SnowballPlannerTextModel *>(table->model());
    QHeaderView *header = table->horizontalHeader();
    const QFontMetrics cells(table->font()), heads(header->font());
    const int margins = TextMargins(table);
    const auto isStretched = [&](int c) { return std::find(stretched.begin(), stretched.end(), c) != stretched.end(); };
    std::vector<int> widths;
    int fixed = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        int width = heads.horizontalAdvance(model->headings()[c]) + margins + 8;
        if (!isStretched(c)) {
            for (const QStringList &row : model->rows())
                width = std::max(width, cells.horizontalAdvance(row.value(c)) + margins + 2);
            fixed += width;
        }
        widths.push_back(width);
    }
    const int room = table->width() - 2 * table->frameWidth() - fixed;
    int shared = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (isStretched(c)) {
            // The last stretched column takes what rounding leaves.
            const int share = c == stretched.back() ? room - shared : room / int(stretched.size());
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], share);
            shared += share;
        }
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, widths[std::size_t(c)]);
    }
    const int line = cells.height() + 4;
    int height = header->sizeHint().height() + 2 * table->frameWidth();
    for (int r = 0; r < model->rowCount(); ++r) {
        int rowHeight = line;
        for (int c : stretched)
            rowHeight = std::max(rowHeight, cells.boundingRect(QRect(0, 0, std::max(1, widths[std::size_t(c)] - margins),
                                                                     100000),
                                                               Qt::TextWordWrap, model->rows()[std::size_t(r)].value(c))
                                                    .height() +
                                                4);
        table->verticalHeader()->resizeSection(r, rowHeight);
        height += rowHeight;
    }
    table->setFixedHeight(height);
}

int HeadingsWidth(const QTableView *table)
{
    auto *model = static_cast<SnowballPlannerTextModel *>(table->model());
    const QFontMetrics heads(table->horizontalHeader()->font());
    int width = 2 * table->frameWidth();
    for (const QString &h : model->headings())
        width += heads.horizontalAdvance(h) + TextMargins(table) + 8;
    return width;
}

const std::vector<int> kStretchedResults{2, 3}; // the payment texts
constexpr int kAloneColumn = 6;
const std::vector<int> kStretchedOrders{0, 1, 2, 3, 4};

} // namespace

SnowballPlannerResults::SnowballPlannerResults(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PlanResultsScroll"));
    resultsModel_ = new SnowballPlannerTextModel(
        {QStringLiteral("Card"), QStringLiteral("In Line"), QStringLiteral("At Its Own Payment"),
         QStringLiteral("Snowballed"), QStringLiteral("Paid Off"), QStringLiteral("Interest"),
         // the default comparison's heading, the wider of the two
         ToQt(PlanAloneHeading(PlanBaseline::IssuerMinimum))},
        this);
    results_ = ResultTable(QStringLiteral("PlanResults"), QStringLiteral("Cards in the order they are paid off"),
                           resultsModel_, this);
    // Every heading whole, even with the payment columns at their narrowest.
    results_->setMinimumWidth(HeadingsWidth(results_));
    ordersModel_ = new SnowballPlannerTextModel({QStringLiteral("Pay Off First"), QStringLiteral("Months"),
                                                 QStringLiteral("Debt-Free"), QStringLiteral("Interest"),
                                                 QStringLiteral("Interest Saved")},
                                                this);
    FitTable(results_, kStretchedResults);
    // The payment columns change width with the window, and their rows'
    // heights with them.
    results_->installEventFilter(this);

    auto *place = new QWidget;
    auto *column = new QVBoxLayout(place);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(results_);
    column->addStretch(1);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar stays: a plan that fills the area does not narrow the
    // results under it and lay out and fit them all again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(place);
    setFocusPolicy(Qt::NoFocus);
}

void SnowballPlannerResults::buildPlanShown()
{
    // Built with the first plan, the first time it has anything to show: a
    // window opened to type cards in never pays for the chart.
    planShown_ = new QWidget;
    planShown_->setObjectName(QStringLiteral("PlanShown"));
    orders_ = ResultTable(QStringLiteral("PlanOrders"), QStringLiteral("The three orders side by side"), ordersModel_,
                          planShown_);
    orders_->installEventFilter(this);
    graphHolder_ = new QWidget(planShown_);
    graphHolder_->setObjectName(QStringLiteral("PlanGraphPlace"));
    graphHolder_->setFixedHeight(0); // as tall as the graph once there is one
    graphHolder_->setMinimumWidth(PlanGraphWidth + 6);
    debtReadout_ = new QLabel(planShown_);
    debtReadout_->setObjectName(QStringLiteral("PlanDebtReadout"));
    debtReadout_->setAccessibleName(QStringLiteral("Debt in the month marked"));
    debtReadout_->setFont(DesktopFont(1.0, true));
    debtChart_ = new SnowballPlannerDebtChart(planShown_);
    debtChart_->setFixedHeight(280);
    connect(debtChart_, &SnowballPlannerDebtChart::monthRead, debtReadout_, &QLabel::setText);
    // What a plan adds below its cards is shown and hidden as one.
    auto *shown = new QVBoxLayout(planShown_);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->addWidget(orders_);
    shown->addWidget(graphHolder_);
    shown->addWidget(debtChart_);
    shown->addWidget(debtReadout_);
    static_cast<QVBoxLayout *>(widget()->layout())->insertWidget(1, planShown_);
}

bool SnowballPlannerResults::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && static_cast<QResizeEvent *>(event)->oldSize().width() !=
                                               static_cast<QResizeEvent *>(event)->size().width()) {
        if (watched == results_)
            FitTable(results_, kStretchedResults);
        else if (watched == orders_)
            FitTable(orders_, kStretchedOrders);
    }
    return QScrollArea::eventFilter(watched, event);
}

QList<QWidget *> SnowballPlannerResults::tabStops() const
{
    QList<QWidget *> stops{results_};
    if (!planShown_)
        return stops;
    stops << orders_;
    if (graph_) // the bars are one Tab stop, the arrows step among them
        for (int b = 0; b < graph_->barCount(); ++b)
            stops << graph_->bar(b);
    stops << debtChart_;
    return stops;
}

void SnowballPlannerResults::clear()
{
    resultsModel_->setRows({});
    FitTable(results_, kStretchedResults);
    ordersModel_->setRows({});
    if (!planShown_)
        return;
    planShown_->hide();
    delete graph_;
    graph_ = nullptr;
    debtReadout_->clear();
}

void SnowballPlannerResults::showPlan(const PlannerSession &session)
{
    if (!planShown_)
        buildPlanShown();
    // Shown first: the orders are fitted to the width they are shown at.
    planShown_->show();
    std::vector<QStringList> rows;
    for (const PlanResultRow &r : session.ResultRows())
        rows.push_back({ToQt(r.Card), ToQt(r.Line), ToQt(r.OwnPayments), ToQt(r.SnowballPayments), ToQt(r.PaidOff),
                        ToQt(r.Interest), ToQt(r.Alone)});
    resultsModel_->setHeading(kAloneColumn, ToQt(PlanAloneHeading(session.Entries().Baseline)));
    resultsModel_->setRows(std::move(rows));
    FitTable(results_, kStretchedResults);
    std::vector<QStringList> orders;
    int chosen = -1;
    for (const OrderComparisonRow &o : session.OrderRows()) {
        if (o.Chosen)
            chosen = static_cast<int>(orders.size());
        orders.push_back({ToQt(o.OrderText) + (o.Chosen ? QStringLiteral(" (chosen)") : QString()), ToQt(o.Months),
                          ToQt(o.DebtFree), ToQt(o.Interest), ToQt(o.Saved)});
    }
    ordersModel_->setRows(std::move(orders), chosen);
    FitTable(orders_, kStretchedOrders);

    const PlanResult &plan = session.Plan();
    const std::vector<PlanCard> &cards = session.PlannedCards();
    // A plan of thousands of years keeps no months to chart.
    const bool charted = !plan.Schedule.empty();
    if (charted) {
        debtChart_->setPlan(PlanDebt(plan, cards, session.Entries().Baseline), session.Entries().Start);
        debtReadout_->setText(QStringLiteral("Point at the chart, or give it the focus and use the arrow keys, to "
                                             "read the debt of a month."));
    }
    debtChart_->setVisible(charted);
    debtReadout_->setVisible(charted);

    delete graph_; // the last plan's, when it stayed on screen through this one's run
    const PlanGraphLayout layout = LayOutPlanGraph(plan, cards);
    graph_ = BuildPlanGraph(graphHolder_, layout);
    graphHolder_->setFixedHeight(layout.Height + 4);
    // Laid out now, as the next event round would, so that the graph can be
    // pointed at before it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
