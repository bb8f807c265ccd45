#pragma once

#include <string>

#include "payoff/CalculatorInputs.h"
#include "payoff/SnowballPlan.h"

#include <QDialog>

#include <vector>

class HoverGraph;
class Platform;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

// The reader's own cards in a snowball plan: a table of up to twelve cards
// (name, rate, balance, payment) whose number fields follow the calculators'
// rules and messages, the pledge money and the order, Calculate, and then
// the cards in payoff order with their figures, a bar graph of months in
// chapter 8's colours (own payment teal, snowballed payment dark blue) that
// reads out a bar's payments when pointed at or focused, and the totals with
// and without the plan. A long plan shows its months and can be stopped.
// The entries live as long as the window; nothing is stored.
//
// Controls: PlanCards, BtnAddCard, BtnRemoveCard, BtnMoveUp, BtnMoveDown,
// Pledge, PlanOrder, BtnPlanCalculate, BtnPlanStop, PlanProgress,
// BtnPlanSchedule, PlanResults, PlanGraph (bars PlanBar<row>Own / PlanBar<row>Snowball,
// readouts PlanNum1, PlanPmt1, PlanNum2, PlanPmt2), PlanTotals, PlanMessage.
class SnowballPlanner : public QDialog {
    Q_OBJECT
public:
    explicit SnowballPlanner(Platform &platform, QWidget *parent = nullptr);
    ~SnowballPlanner() override;

    // Columns of the card table.
    enum Column { NameColumn, AprColumn, BalanceColumn, PaymentColumn };

    void BtnAddCardClick();
    void BtnRemoveCardClick();
    void BtnMoveUpClick() { moveRow(-1); }
    void BtnMoveDownClick() { moveRow(+1); }
    void BtnCalculateClick();
    void BtnStopClick() { stopRequested_ = true; }
    // The plan month by month in the payoff schedule window.
    void BtnScheduleClick();

    const PlanResult &result() const { return result_; }

    void done(int result) override;

private:
    void moveRow(int step);
    void cellChanged(QTableWidgetItem *item);
    // Applies a field verdict to row `row`; false on a numeric failure.
    bool apply(int row, const InputVerdict &verdict);
    void showResult(const std::vector<PlanCard> &cards);
    void buildGraph(const std::vector<PlanCard> &cards);
    void clearResult();

    Platform &platform_;
    QTableWidget *cards_ = nullptr;
    std::vector<EnteredValues> entered_;
    QSpinBox *pledge_ = nullptr;
    QComboBox *order_ = nullptr;
    QPushButton *calculate_ = nullptr;
    QPushButton *stop_ = nullptr;
    QPushButton *schedule_ = nullptr;
    std::vector<std::string> names_; // of the cards planned
    QLabel *progress_ = nullptr;
    QLabel *message_ = nullptr;
    QTableWidget *results_ = nullptr;
    QWidget *graphHolder_ = nullptr;
    HoverGraph *graph_ = nullptr;
    QLabel *totals_ = nullptr;
    bool applying_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
    bool changedDuringRun_ = false;
    // The pledge and order the shown plan was made with.
    int planPledge_ = 0;
    std::string planOrder_;
    PlanResult result_;
};
