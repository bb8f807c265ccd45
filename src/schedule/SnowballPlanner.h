#pragma once

#include "payoff/PlannerSession.h"
#include "schedule/SnowballPlannerFile.h"
#include "schedule/SnowballPlannerKeptCards.h"

#include <QDialog>
#include <QList>

class Platform;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class SnowballPlannerCardTable;
class SnowballPlannerCardsModel;
class SnowballPlannerResults;

// The reader's own cards in a snowball plan: the window over a
// PlannerSession, which decides everything and makes every text shown here.
// A table of up to twelve cards (name, rate, balance, payment, and a
// promotional rate with its last month) read as the reader types them, the
// pledge money, extra money (one-time payments, pledge changes), the order,
// the month of the first payment and what the plan is compared with (the
// issuer's minimums or the cards' own payments), Calculate and Stop, then a
// headline, the cards in the order they are paid off, the three orders side
// by side, a bar graph of months in chapter 8's colours, a chart of all the
// debt month by month and the totals with and without the plan; a target
// month finds the pledge it takes. What is typed
// is kept in the application data folder as it is typed (by one window at a
// time) and comes back on the next visit; Save As... and Open... keep and
// fetch a file of the reader's own.
//
// Controls: PlanCards, BtnAddCard, BtnRemoveCard, BtnMoveUp, BtnMoveDown,
// BtnSampleCards, BtnExtraMoney, Pledge, PlanOrder, PlanStart, PlanBaseline,
// PlanKeptWhere, PlanHeadline, PlanResultsScroll, BtnPlanCalculate,
// BtnPlanStop, BtnPlanSchedule, PlanTarget, BtnFindPledge, PlanTargetResult,
// BtnOpenCards, BtnSaveCardsAs, PlanProgress, PlanMessage, PlanResults,
// PlanOrders, PlanGraph (bars PlanBar<row>Own / PlanBar<row>Snowball,
// readouts PlanNum1, PlanPmt1, PlanNum2, PlanPmt2, PlanRuns, names
// PlanGraphName<row>), PlanDebtChart, PlanDebtReadout, PlanTotals, BtnClose.
class SnowballPlanner : public QDialog {
    Q_OBJECT
public:
    explicit SnowballPlanner(Platform &platform, QWidget *parent = nullptr);
    ~SnowballPlanner() override;

    void BtnAddCardClick();
    void BtnRemoveCardClick();
    void BtnMoveUpClick() { moveCard(-1); }
    void BtnMoveDownClick() { moveCard(+1); }
    void BtnSampleCardsClick();
    void BtnCalculateClick();
    void BtnStopClick() { stopRequested_ = true; }
    // The plan month by month in the payoff schedule window.
    void BtnScheduleClick();
    void BtnFindPledgeClick();
    void BtnOpenClick();
    void BtnSaveAsClick();

    const PlannerSession &session() const { return session_; }
    const PlanResult &result() const { return session_.Plan(); }
    const PlannerEntries &entries() const { return session_.Entries(); }

    void done(int result) override;

private:
    void buildControls();
    void buildForm(QHBoxLayout *top);
    void buildResults();
    void moveCard(int step);
    // Does what the session's verdict says, in order.
    void apply(const PlannerVerdict &verdict);
    // Writes the session's entries into the pledge, order and month controls.
    void showEntries();
    // Shows the session's message, progress, target pledge and plan.
    void showResults();
    void showPlan();
    void showTarget();
    void fitResultColumns();
    void restoreKept();
    void orderTabs();
    void runPlan();

    Platform &platform_;
    PlannerSession session_;
    PlannerKeptCards kept_;
    SnowballPlannerCardsModel *cardsModel_ = nullptr;
    QList<QWidget *> tabChain_;
    SnowballPlannerCardTable *cards_ = nullptr;
    QSpinBox *pledge_ = nullptr;
    QComboBox *order_ = nullptr;
    QComboBox *baseline_ = nullptr;
    QDateEdit *start_ = nullptr;
    QDateEdit *target_ = nullptr;
    QPushButton *calculate_ = nullptr;
    QPushButton *stop_ = nullptr;
    QPushButton *schedule_ = nullptr;
    QLabel *targetResult_ = nullptr;
    QLabel *progress_ = nullptr;
    QLabel *message_ = nullptr;
    SnowballPlannerResults *results_ = nullptr;
    QLabel *totals_ = nullptr;
    QLabel *headline_ = nullptr;
    bool showing_ = false; // writing the entries into the controls
    bool stopRequested_ = false;
    QString keepFailure_; // why the last keeping failed; empty when all is kept
    bool closeWarned_ = false;
};
