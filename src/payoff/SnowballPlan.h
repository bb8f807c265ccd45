#pragma once

// A snowball plan for several cards, with no widgets. The reader's cards are
// put in line (highest rate first, smallest balance first, or as entered);
// then month by month every card is charged its interest with the
// calculators' month step and paid its own fixed payment, except that the
// first unpaid card in line also gets the pledge money and the payments of
// every card already paid off. A card's last payment is smaller than what
// was set aside for it; the rest goes on to the next card in line in the
// same month. Beside the plan the same cards are paid without it, each at
// its own payment until paid, so the saving shows.

#include "numeric/NumberText.h"
#include "numeric/SixByteReal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr int MaximumPlanCards = 12;

enum class PlanOrder {
    HighestRate,     // equal rates keep the reader's order
    SmallestBalance, // equal balances keep the reader's order
    ReadersOrder,
};

struct PlanCard {
    std::string Name;
    SixByteReal Apr;     // percent
    SixByteReal Balance; // dollars
    SixByteReal Payment; // the card's own monthly payment
};

struct PlanCardResult {
    int Card = 0; // index into the cards entered
    // While cards ahead of it are unpaid: its own payment, and in the month
    // the card ahead is paid off, its own payment and the money left over.
    std::vector<PaymentRun> OwnRuns;
    // First in line: the snowballed payment, then the last payment.
    std::vector<PaymentRun> SnowballRuns;
    std::int32_t OwnMonths = 0;
    std::int32_t SnowballMonths = 0;
    SixByteReal LastPayment;
    std::int32_t PaidOffMonth = 0;
    SixByteReal Interest;
    // Paid alone at its own payment.
    std::int32_t AloneMonths = 0;
    SixByteReal AloneInterest;
};

// A card whose payment does not cover its first month's interest.
struct PlanProblem {
    int Card = 0;
    SixByteReal SmallestPayment; // the smallest that pays it off
};

// One month of the plan, for its schedule: each card's payment and balance
// in the order the cards were entered.
struct PlanMonth {
    std::vector<SixByteReal> Payments;
    std::vector<SixByteReal> Balances;
    SixByteReal Interest; // all cards' interest this month
};

struct PlanResult {
    std::vector<PlanProblem> Problems; // when any, nothing was run
    bool Completed = false;            // false when stopped or with problems
    std::vector<PlanCardResult> Cards; // in payoff order (the line)
    std::int32_t Months = 0;
    SixByteReal TotalInterest;
    SixByteReal TotalPaid;
    std::int32_t AloneMonths = 0; // the longest card alone
    SixByteReal AloneInterest;
    SixByteReal AlonePaid;
    // Every month of the plan, unless it ran longer than ScheduleLimit
    // months: then none, so a plan that takes thousands of years cannot fill
    // the memory.
    std::vector<PlanMonth> Schedule;
};

// The line: indexes into `cards` in the order they are paid off.
std::vector<int> PlanLine(const std::vector<PlanCard> &cards, PlanOrder order);

// Checks every card's payment against its first month's interest.
std::vector<PlanProblem> PlanProblems(const std::vector<PlanCard> &cards);

// How a long plan talks to its window: called after every `ProgressMonths`
// months with the months so far; returning false stops the plan.
inline constexpr std::int32_t PlanProgressMonths = 84;
inline constexpr std::size_t PlanScheduleLimit = 120000; // ten thousand years
using PlanProgress = std::function<bool(std::int32_t months)>;

// Runs the plan. `pledge` is whole dollars, 0 or more. A plan runs until every
// card is paid or `progress` stops it (or the month counter would overflow).
PlanResult RunSnowballPlan(const std::vector<PlanCard> &cards, std::int32_t pledge, PlanOrder order,
                           const PlanProgress &progress = nullptr, bool keepSchedule = true);

// What the plan saves in interest against every card paid alone.
inline SixByteReal InterestSaved(const PlanResult &plan)
{
    return StoreReal(plan.AloneInterest.value() - plan.TotalInterest.value());
}
