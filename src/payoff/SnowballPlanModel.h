#pragma once

// The rules of the snowball planner, which PlannerSession applies for its
// window. The reader types cards into a
// table of texts (`PlannerEntries`); each cell is read when it is left
// (`ReadPlannerCell`: the calculators' amounts and rate cap, with "$", ","
// and "%" read as a reader means them and anything else refused with a
// message naming the card and the column). Calculate gathers the rows into
// the cards of a plan (`GatherPlan`), stopping at the first cell that cannot
// be planned, runs `RunSnowballPlan`, and the texts of the plan are made
// here: the cards in the order they are paid off, the totals, the three
// orders side by side, the pledge a target month needs and the graph of
// months laid out as bars. The window decides nothing of its own.

#include "payoff/ScheduleSheet.h"
#include "payoff/SnowballPlan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A card's promotional rate and the last month it is charged are optional
// columns after its payment.
enum class PlannerColumn { Name = 0, Apr = 1, Balance = 2, Payment = 3, PromoApr = 4, PromoLast = 5 };
inline constexpr int PlannerColumnCount = 6;

// "name", "rate", "balance", "payment", "promotional rate", "last
// promotional month": how messages and names speak of a column.
std::string PlannerColumnWord(PlannerColumn column);
// The longest card name the planner takes, in characters: a longer one is
// refused by card and column, in a typed cell and in a file.
inline constexpr int MaximumCardNameLength = 200;

// What a cell is, for its editor's accessible name: "Card 2, balance".
std::string PlannerCellName(int row, PlannerColumn column);
// How a message names a card: "Card 2" or, with a name typed, "Card 2 (Visa)"
// (a name too long to take is left out).
std::string PlannerCardLabel(int row, std::string_view typedName);

struct PlannerMessage {
    bool error = true; // an error box; an information box otherwise
    std::string title;
    std::string text;
};

// A calendar month; Month is 1 to 12.
struct PlannerMonth {
    int Year = 2000;
    int Month = 1;
    friend bool operator==(const PlannerMonth &, const PlannerMonth &) = default;
};

// The largest amount and rate the planner reads: $21,474,836.47 (cents
// counted in 32 bits) and 99.99 %.
inline constexpr std::int64_t MaximumPlanCents = 2147483647;
inline constexpr std::int64_t MaximumPlanAprHundredths = 9999;

// What leaving a number cell does.
struct PlannerCellVerdict {
    enum class Outcome {
        Empty,   // nothing typed
        Amount,  // read: `value`, shown as `shown`
        Refused, // not an amount the planner can read: the text stays, the message says why
    };
    Outcome outcome = Outcome::Empty;
    SixByteReal value;
    std::string shown;                     // the cell's text afterwards
    std::optional<PlannerMessage> message; // shown after the default beep
    bool refocus = false;                  // the focus back on the cell, its text selected
    std::optional<PlannerMonth> month; // the last promotional month read
};

// Reads one number cell. A rate may end in "%", a balance or payment may
// start with "$"; commas are read only as thousands separators. Negative
// amounts, amounts beyond MaximumPlanCents, rates above 99.99 and text that
// is not a number are refused, with a message naming the card and the
// column; an amount is rounded to cents and shown with two decimals as the
// calculators show a field. A last promotional month is read as "August
// 2027", "Aug 2027", "8/2027" or "2027-08" and shown as "August 2027".
PlannerCellVerdict ReadPlannerCell(PlannerColumn column, std::string_view text, std::string_view cardLabel);


// The month in which payment `planMonth` (1 is the first) falls when the
// first is made in `start`.
PlannerMonth PlanCalendarMonth(PlannerMonth start, std::int32_t planMonth);
// "March 2029".
std::string CalendarMonthText(PlannerMonth month);
// Payments from `start` up to and including `last`; 0 when `last` is before `start`.
std::int32_t MonthsThrough(PlannerMonth start, PlannerMonth last);

// What the reader has typed and chosen: what the planner keeps between
// visits.
struct PlannerRow {
    std::array<std::string, PlannerColumnCount> Texts;
    std::string &operator[](PlannerColumn c) { return Texts[static_cast<std::size_t>(c)]; }
    const std::string &operator[](PlannerColumn c) const { return Texts[static_cast<std::size_t>(c)]; }
    bool Empty() const;
    friend bool operator==(const PlannerRow &, const PlannerRow &) = default;
};
// What the plan is compared with: every card paid alone at its own payment,
// or paid only the issuer's declining minimum.
enum class PlanBaseline { OwnPayments, IssuerMinimum };
// "each card at its own payment", "only the issuer's minimum".
std::string BaselineText(PlanBaseline baseline);

// A one-time payment in a month, and a pledge from a month on.
struct PlannerLumpSum {
    PlannerMonth Month;
    std::int64_t Cents = 0;
    friend bool operator==(const PlannerLumpSum &, const PlannerLumpSum &) = default;
};
struct PlannerPledgeChange {
    PlannerMonth From;
    std::int32_t Pledge = 0; // whole dollars
    friend bool operator==(const PlannerPledgeChange &, const PlannerPledgeChange &) = default;
};
// The most one-time payments and pledge changes a plan keeps, each.
inline constexpr std::size_t MaximumPlanExtras = 24;

struct PlannerEntries {
    std::vector<PlannerRow> Rows{PlannerRow()};
    std::int32_t Pledge = 0; // whole dollars
    PlanOrder Order = PlanOrder::HighestRate;
    PlannerMonth Start;
    std::optional<PlannerMonth> Target;
    std::vector<PlannerLumpSum> LumpSums;
    std::vector<PlannerPledgeChange> PledgeChanges;
    PlanBaseline Baseline = PlanBaseline::IssuerMinimum;
    friend bool operator==(const PlannerEntries &, const PlannerEntries &) = default;
};
inline constexpr std::int32_t MaximumPledge = 100000;
// The largest one-time payment, as cents.
inline constexpr std::int64_t MaximumLumpSumCents = 10'000'000'00;

// The pledge, its changes and the one-time payments counted in months of
// the plan; those before the first payment are left out.
PlanMoney PlannerPlanMoney(const PlannerEntries &entries);
// "One-time payment of $1,250.55 in April 2027", "Pledge $190 a month from
// September 2027": the money beyond the pledge, for the schedule and the
// printout.
std::vector<std::string> PlanMoneyLines(const PlannerEntries &entries);

// Chapter 8's five cards as rows, with their exact balances.
std::vector<PlannerRow> ChapterEightRows();

// The rows made into the cards of a plan, or the first cell that stops it.
struct PlanGathering {
    std::vector<PlanCard> Cards;
    std::vector<int> Rows;          // the table row of each card
    std::vector<std::string> Notes; // rows left out, and why
    // A cell that cannot be planned: its row, its column and what to say.
    struct Stop {
        int Row = 0;
        PlannerColumn Column = PlannerColumn::Apr;
        PlannerCellVerdict Verdict;
    };
    std::optional<Stop> Stopped;
    // The shown text of every number cell read, by row and column, for the
    // window to write back.
    std::vector<std::array<std::optional<std::string>, PlannerColumnCount>> Shown;
};
// Every number cell is read again. A row is left out only when all its
// fields are empty (nothing said) or it owes nothing (a note says so); an
// empty rate, balance or payment in a row with anything typed stops the plan.
PlanGathering GatherPlan(const PlannerEntries &entries);

// One line of the results, in the order the cards are paid off.
struct PlanResultRow {
    int LinePosition = 0; // 1 for the first card in line
    std::string Card;     // "Visa"
    std::string Line;     // "1st"
    std::string OwnPayments;
    std::string SnowballPayments;
    std::string PaidOff; // "March 2029 (month 39)"
    std::string Interest;
    // The card paid without the plan, as the comparison chosen pays it:
    // "61 months, $1,234.56", or "" when that comparison was not done.
    std::string Alone;
};
std::vector<PlanResultRow> PlanResultRows(const PlanResult &plan, const std::vector<PlanCard> &cards,
                                          PlannerMonth start, PlanBaseline baseline);
// The heading over PlanResultRow::Alone: "Alone", "Minimum Only".
std::string PlanAloneHeading(PlanBaseline baseline);
// The totals with the plan and with what it is compared with, two lines.
std::string PlanTotalsText(const PlanResult &plan, PlannerMonth start,
                           PlanBaseline baseline = PlanBaseline::OwnPayments);
// Each card's terms and results, in line order, for the printout:
// "Card 5: 21.00% APR, balance $765.72, own payment $19.00; paid off in
// April 1999 (month 13), interest $93.21"; a card with a promotional rate
// takes two lines, its results indented on the second.
std::vector<std::string> PlanCardLines(const PlanResult &plan, const std::vector<PlanCard> &cards, PlannerMonth start);
// Nothing, or why the comparison with every card paid alone is missing.
std::string OwnPaymentsNote(const PlanResult &plan);
// Nothing, or why the comparison with paying only the issuer's minimum is
// missing.
std::string MinimumNote(const PlanResult &plan);
// The note of the comparison the reader chose.
std::string ComparisonNote(const PlanResult &plan, PlanBaseline baseline);

// "1st", "2nd", "3rd", "4th", ... "11th", "12th".
std::string Ordinal(int n);

// The three orders side by side, each a plan of its own; `chosenPlan` is
// the plan already made in the chosen order, whose comparison with every
// card paid alone serves all three.
struct OrderComparisonRow {
    PlanOrder Order = PlanOrder::HighestRate;
    std::string OrderText; // "Highest rate first"
    std::string Months;    // "60 months (5 Yr 0 Mo)"
    std::string DebtFree;  // "December 2031"
    std::string Interest;
    std::string Saved; // against every card paid alone
    bool Chosen = false;
    // The figures behind the texts, for the headline.
    bool Completed = false;
    std::int32_t MonthCount = 0;
    std::int64_t InterestCents = 0;
};
std::vector<OrderComparisonRow> CompareOrders(const std::vector<PlanCard> &cards, const PlanMoney &money,
                                              PlanOrder chosen, const PlanResult &chosenPlan, PlannerMonth start);
std::string OrderText(PlanOrder order);
// An order's interest saved against `baseline`, as the chosen plan compared
// it: "$1,234.56", or "not compared".
std::string OrderSavedText(const OrderComparisonRow &row, const PlanResult &chosenPlan, PlanBaseline baseline);

// One sentence for above the results: the chosen order's months and
// interest against the best other order and against paying only the
// issuer's minimum.
std::string PlanHeadline(const PlanResult &plan, const std::vector<OrderComparisonRow> &orders, PlannerMonth start);

// The smallest whole-dollar pledge, 0 to MaximumPledge, with which the plan
// pays every card within `months`; none when even MaximumPledge does not.
// It is the pledge from the first month: the pledge changes and one-time
// payments of `money` are kept as they are.
std::optional<std::int32_t> SmallestPledgeFor(const std::vector<PlanCard> &cards, PlanOrder order,
                                              std::int32_t months, const PlanMoney &money = {});
// What the target month asks for, in words.
std::string TargetText(const std::vector<PlanCard> &cards, PlanOrder order, PlannerMonth start,
                       PlannerMonth target, const PlanMoney &money = {});

// The graph of months: one row per card in line, a teal bar for the months
// at its own payment and a dark blue one for the months it is snowballed.
struct PlanGraphBar {
    std::string Name; // PlanBar<row>Own, PlanBar<row>Snowball
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Snowball = false;
    // First run, last run (empty when there is one) and every run in words.
    std::string Count1, Amount1, Count2, Amount2, Runs;
    std::string AccessibleName;
};
struct PlanGraphTick {
    int X = 0;
    std::string Label;
};
struct PlanGraphLayout {
    int Width = 0, Height = 0;
    int AxisX = 0, AxisY = 0, AxisEnd = 0, AxisTop = 0;
    std::vector<std::string> RowNames; // top to bottom
    std::vector<int> RowBottoms;
    std::vector<PlanGraphTick> Ticks;
    std::vector<PlanGraphBar> Bars;
};
inline constexpr int PlanGraphWidth = 860;
PlanGraphLayout LayOutPlanGraph(const PlanResult &plan, const std::vector<PlanCard> &cards);

// All cards' debt month by month, with the plan and with every card paid
// alone: month 0 is the debt before the first payment; a series past its
// last month is 0. Without a comparison kept there is no second series.
struct PlanDebtChart {
    std::vector<double> With;
    std::vector<double> Without;
    // The months in which a card is paid off, with the plan and alone: where
    // the lines bend.
    std::vector<int> WithCorners;
    std::vector<int> WithoutCorners;
    ChartAxis Months; // ticks in months
    ChartAxis Money;  // ticks in whole dollars
    int LastMonth() const { return static_cast<int>(std::max(With.size(), Without.size())) - 1; }
};
// The second series is what the plan is compared with: every card alone at
// its own payment, or paid only the issuer's minimum.
PlanDebtChart PlanDebt(const PlanResult &plan, const std::vector<PlanCard> &cards,
                       PlanBaseline baseline = PlanBaseline::OwnPayments);
// What the chart says of one month: "Month 14, July 2000: $5,432.10 owed
// with the plan, $6,789.00 without it."
std::string PlanDebtReadout(const PlanDebtChart &chart, int month, PlannerMonth start);
