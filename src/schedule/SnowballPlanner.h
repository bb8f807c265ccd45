#pragma once

#include "payoff/SnowballPlanModel.h"

#include <QDialog>
#include <QList>

#include <string>
#include <vector>

class HoverGraph;
class QVBoxLayout;
class SnowballPlannerDebtChart;
class Platform;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

// The reader's own cards in a snowball plan. The window shows what
// SnowballPlanModel decides: a table of up to twelve cards (name, rate,
// balance, payment) read as the reader types them, the pledge money, the
// order and the month of the first payment, Calculate and Stop, then the
// cards in the order they are paid off, the three orders side by side, a
// bar graph of months in chapter 8's colours, a chart of all the debt month
// by month and the totals with and without the plan; a target month finds
// the pledge it takes. What is typed is kept in the application data folder
// as it is typed and comes back on the next visit; Save As... and Open...
// keep and fetch a file of the reader's own.
//
// Controls: PlanCards, BtnAddCard, BtnRemoveCard, BtnMoveUp, BtnMoveDown,
// BtnSampleCards, Pledge, PlanOrder, PlanStart, BtnPlanCalculate,
// BtnPlanStop, BtnPlanSchedule, PlanTarget, BtnFindPledge, PlanTargetResult,
// BtnOpenCards, BtnSaveCardsAs, PlanProgress, PlanMessage, PlanResults,
// PlanOrders, PlanGraph (bars PlanBar<row>Own / PlanBar<row>Snowball,
// readouts PlanNum1, PlanPmt1, PlanNum2, PlanPmt2, PlanRuns), PlanDebtChart,
// PlanDebtReadout, PlanTotals, BtnClose.
class SnowballPlanner : public QDialog {
    Q_OBJECT
public:
    explicit SnowballPlanner(Platform &platform, QWidget *parent = nullptr);
    ~SnowballPlanner() override;

    void BtnAddCardClick();
    void BtnRemoveCardClick();
    void BtnMoveUpClick() { moveRow(-1); }
    void BtnMoveDownClick() { moveRow(+1); }
    void BtnSampleCardsClick();
    void BtnCalculateClick();
    void BtnStopClick() { stopRequested_ = true; }
    // The plan month by month in the payoff schedule window.
    void BtnScheduleClick();
    void BtnFindPledgeClick();
    void BtnOpenClick();
    void BtnSaveAsClick();

    const PlanResult &result() const { return result_; }
    const PlannerEntries &entries() const { return entries_; }
    // Paintings of the progress label during the last plan.
    int progressPaints() const { return progressPaints_; }

    void done(int result) override;

private:
    void moveRow(int step);
    void cellChanged(QTableWidgetItem *item);
    // Shows a cell's verdict: its message, its text, the focus back on it.
    void showVerdict(int row, PlannerColumn column, const PlannerCellVerdict &verdict);
    void showEntries();
    void entriesChanged();
    // Writes the entries to the kept file; empty on success, else why not.
    QString keep();
    QString keptPath() const;
    void restoreKept();
    void showResult(const PlanGathering &gathered);
    void buildGraph(const std::vector<PlanCard> &cards);
    void clearResult();
    void emptyResults();
    void orderTabs();

    Platform &platform_;
    QList<QWidget *> tabChain_;
    PlannerEntries entries_;
    QTableWidget *cards_ = nullptr;
    QSpinBox *pledge_ = nullptr;
    QComboBox *order_ = nullptr;
    QDateEdit *start_ = nullptr;
    QDateEdit *target_ = nullptr;
    QPushButton *calculate_ = nullptr;
    QPushButton *stop_ = nullptr;
    QPushButton *schedule_ = nullptr;
    QLabel *targetResult_ = nullptr;
    QLabel *progress_ = nullptr;
    QLabel *message_ = nullptr;
    QTableWidget *results_ = nullptr;
    QTableWidget *orders_ = nullptr;
    QWidget *planShown_ = nullptr; // the orders, the graph and the debt chart
    QWidget *graphHolder_ = nullptr;
    HoverGraph *graph_ = nullptr;
    QVBoxLayout *resultsColumn_ = nullptr;
    QWidget *resultsScroll_ = nullptr;
    SnowballPlannerDebtChart *debtChart_ = nullptr;
    QLabel *debtReadout_ = nullptr;
    QLabel *totals_ = nullptr;
    std::vector<std::string> names_; // of the cards planned, for the schedule
    std::vector<std::string> cardLines_;
    bool showing_ = false;           // writing entries into the controls
    bool running_ = false;
    bool stopRequested_ = false;
    bool changedDuringRun_ = false;
    QString keepFailure_; // why the last keeping failed; empty when all is kept
    bool closeWarned_ = false;
    int progressPaints_ = 0;
    std::int64_t lastPaint_ = 0;
    // The pledge and order the shown plan was made with.
    int planPledge_ = 0;
    PlanOrder planOrder_ = PlanOrder::HighestRate;
    PlanResult result_;
};
