#pragma once

// The snowball planner as the reader works it, without a window. The session
// holds the one copy of what the reader has typed and chosen (the cards, the
// pledge, the order, the first payment, the target month), the plan made from
// it and every text the window shows. Each edit returns a `PlannerVerdict`:
// what the window does next (a message, a cell opened again, the results
// emptied, the cards kept), so no rule is decided in widget code. Calculate
// is `PrepareCalculate` (reads every cell again, says what stops the plan),
// then `RunPlan` (the plan with the window's progress hook), then the texts.
//
// A new card field is a new `PlannerColumn` (its word in `PlannerColumnWord`,
// its reading in `ReadPlannerCell`, its file key in SnowballPlannerFile);
// the cards' view shows every column the session has. A new plan option is a
// member of `PlannerEntries` with a setter here that returns `Changed()`.

#include "payoff/PlanSheet.h"
#include "payoff/SnowballPlan.h"
#include "payoff/SnowballPlanModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlannerVerdict {
    // Shown after the default beep.
    std::optional<PlannerMessage> Message;
    // A cell whose text is open again and selected, to be typed over.
    struct Cell {
        int Row = 0;
        PlannerColumn Column = PlannerColumn::Name;
    };
    std::optional<Cell> Reopen;
    bool ResultsChanged = false; // the results, orders, graph and totals are to be shown again
    bool Keep = false;           // what is typed changed: keep it
    bool Run = false;            // PrepareCalculate: the plan may run
};

class PlannerSession {
public:
    explicit PlannerSession(PlannerMonth firstPayment);

    const PlannerEntries &Entries() const { return entries_; }
    int CardCount() const { return static_cast<int>(entries_.Rows.size()); }
    const std::string &Cell(int row, PlannerColumn column) const;
    // "Card 2 (Visa)".
    std::string CardLabel(int row) const;
    // What a screen reader says of a cell: "Card 2 (Visa), balance, 3200.00";
    // "blank" for an empty one.
    std::string SpokenCell(int row, PlannerColumn column) const;

    // --- Edits ---------------------------------------------------------------
    // A cell typed and left: a number is read, shown as read or refused.
    PlannerVerdict SetCell(int row, PlannerColumn column, std::string_view text);
    bool CanAddCard() const { return CardCount() < MaximumPlanCards; }
    PlannerVerdict AddCard();
    PlannerVerdict RemoveCard(int row);
    // The card at `row` changes places with its neighbour `step` away.
    PlannerVerdict MoveCard(int row, int step);
    PlannerVerdict UseChapterEightCards();
    PlannerVerdict SetPledge(std::int32_t dollars);
    PlannerVerdict SetOrder(PlanOrder order);
    PlannerVerdict SetStart(PlannerMonth month);
    PlannerVerdict SetTarget(PlannerMonth month);
    PlannerVerdict SetBaseline(PlanBaseline baseline);
    // A one-time payment, and a pledge from a month on; refused with a
    // message when there are MaximumPlanExtras of the kind already, or the
    // payment is not a cent to MaximumLumpSumCents.
    PlannerVerdict AddLumpSum(PlannerMonth month, std::int64_t cents);
    PlannerVerdict AddPledgeChange(PlannerMonth from, std::int32_t pledge);
    // The extra money in words, as PlanMoneyLines says it; `RemoveExtra`
    // takes the index of one of those lines.
    std::vector<std::string> ExtraLines() const { return PlanMoneyLines(entries_); }
    PlannerVerdict RemoveExtra(int index);
    // Everything at once: cards restored or opened from a file.
    PlannerVerdict Replace(PlannerEntries entries);

    // --- Calculate -------------------------------------------------------------
    // Reads every cell again; `Run` when the cards can be planned, otherwise
    // the cell or message that stops it.
    PlannerVerdict PrepareCalculate();
    // Runs the prepared plan. `progress` is the plan's hook; the session adds
    // nothing to it but keeps the last months reported for `ProgressText`.
    PlannerVerdict RunPlan(const PlanProgress &progress);
    bool Running() const { return running_; }
    // Find Pledge: what the target month asks for, in `TargetText`.
    PlannerVerdict FindPledge();

    // --- What the window shows -----------------------------------------------
    bool HasPlan() const { return shown_.has_value(); }
    const PlanResult &Plan() const;
    // The cards planned, in the order typed (empty without a plan).
    const std::vector<PlanCard> &PlannedCards() const;
    std::vector<PlanResultRow> ResultRows() const;
    // The three orders, their interest saved against what the plan is compared with.
    std::vector<OrderComparisonRow> OrderRows() const;
    // Nothing, a note on rows left out, or why the cards cannot be planned.
    const std::string &MessageText() const { return message_; }
    const std::string &ProgressText() const { return progress_; }
    std::string TotalsText() const;
    // One sentence on the plan against the best other order and the minimum.
    std::string HeadlineText() const;
    const std::string &TargetText() const { return target_; }
    // The schedule window's sheet of the plan shown; none without months kept.
    std::optional<PlanSheet> Schedule() const;

    static std::string RunningText(std::int32_t months, PlanStage stage);
    static constexpr const char *AbortedText = " ** Calculation Aborted by User ** ";
    static constexpr const char *ChangedText =
        "The cards changed while the plan ran: press Calculate to plan them again.";

private:
    // Anything typed or chosen changed: the plan shown is no longer the
    // reader's, and a plan running is not shown when it ends.
    PlannerVerdict Changed();
    // A cell's verdict as the window applies it.
    PlannerVerdict CellVerdict(int row, PlannerColumn column, const PlannerCellVerdict &read);

    struct ShownPlan {
        PlanResult Plan;
        std::vector<PlanCard> Cards;
        std::int32_t Pledge = 0;
        PlanOrder Order = PlanOrder::HighestRate;
        PlannerMonth Start;
        PlanMoney Money;
        std::vector<std::string> MoneyLines;
        PlanBaseline Baseline = PlanBaseline::IssuerMinimum;
    };

    PlannerEntries entries_;
    std::optional<PlanGathering> prepared_;
    std::optional<ShownPlan> shown_;
    std::vector<OrderComparisonRow> orders_;
    std::string message_;
    std::string progress_;
    std::string target_;
    bool running_ = false;
    bool changedDuringRun_ = false;
};
