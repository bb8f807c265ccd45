#pragma once

#include <QList>
#include <QScrollArea>

class HoverGraph;
class PlannerSession;
class QLabel;
class QTableView;
class SnowballPlannerDebtChart;
class SnowballPlannerTextModel;

// What a plan shows below the cards, in one scroll area: the cards in the
// order they are paid off, the three orders side by side, the bar graph of
// months and the chart of the debt month by month. The tables take their
// columns' widths and their rows' heights from their texts (the payment
// texts share the width left and wrap), and are as tall as their rows, so
// that the scroll area around them is the only one.
class SnowballPlannerResults : public QScrollArea {
    Q_OBJECT
public:
    explicit SnowballPlannerResults(QWidget *parent = nullptr);

    // The session's plan, which it must have.
    void showPlan(const PlannerSession &session);
    // No plan: the results' headings alone.
    void clear();
    // In reading order: the two tables, the graph's bars, the chart.
    QList<QWidget *> tabStops() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPlanShown();

    SnowballPlannerTextModel *resultsModel_ = nullptr;
    SnowballPlannerTextModel *ordersModel_ = nullptr;
    QTableView *results_ = nullptr;
    QTableView *orders_ = nullptr;
    QWidget *planShown_ = nullptr; // the orders, the graph and the debt chart, from the first plan on
    QWidget *graphHolder_ = nullptr;
    HoverGraph *graph_ = nullptr;
    SnowballPlannerDebtChart *debtChart_ = nullptr;
    QLabel *debtReadout_ = nullptr;
};
