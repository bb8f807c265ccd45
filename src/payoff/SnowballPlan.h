#pragma once

// A snowball plan for several cards, with no widgets. The reader's cards are
// put in line (highest rate first, smallest balance first, or as entered).
// Every month the whole budget (every card's own payment and the pledge) is
// spent: each unpaid card is charged its interest with the calculators'
// month step and set its own payment (or what it owes, if less), and all the
// rest (the pledge, the payments of cards paid off, what is left of a last
// payment) goes to the first unpaid card in line; what that card does not
// need goes on to the next unpaid card in line, in the same month. A card
// may start at a promotional rate, charged for its first months and the
// regular rate after them. The pledge may change from a chosen month, and a
// one-time payment in a chosen month joins that month's budget. Beside the
// plan the same cards are paid without it in two ways, so the saving shows:
// each card at its own payment until paid, and each paid only the issuer's
// declining minimum (the chapter 2 calculator's rule and floor).

#include "numeric/NumberText.h"
#include "numeric/SixByteReal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr int MaximumPlanCards = 12;

enum class PlanOrder {
    HighestRate,     // equal rates keep the reader's order
    SmallestBalance, // equal balances keep the reader's order
    ReadersOrder,
};

struct PlanCard {
    PlanCard() = default;
    PlanCard(std::string name, SixByteReal apr, SixByteReal balance, SixByteReal payment)
        : Name(std::move(name)), Apr(apr), Balance(balance), Payment(payment)
    {
    }
    std::string Name;
    SixByteReal Apr;     // percent: the regular rate
    SixByteReal Balance; // dollars
    SixByteReal Payment; // the card's own monthly payment
    // The rate of the first PromoMonths payments; none when PromoMonths is 0.
    SixByteReal PromoApr;
    std::int32_t PromoMonths = 0;
};

// Money beyond the cards' own payments: the pledge, whole dollars, which may
// change from a month on, and one-time payments. Months count from 1, the
// first payment.
struct PlanPledgeChange {
    std::int32_t FromMonth = 1;
    std::int32_t Pledge = 0;
    friend bool operator==(const PlanPledgeChange &, const PlanPledgeChange &) = default;
};
struct PlanLumpSum {
    std::int32_t Month = 1;
    SixByteReal Amount; // whole cents
    friend bool operator==(const PlanLumpSum &a, const PlanLumpSum &b)
    {
        return a.Month == b.Month && a.Amount.bits() == b.Amount.bits();
    }
};
struct PlanMoney {
    std::int32_t Pledge = 0; // from the first month
    std::vector<PlanPledgeChange> Changes;
    std::vector<PlanLumpSum> LumpSums;
    PlanMoney(std::int32_t pledge = 0) : Pledge(pledge) {} // NOLINT: a bare pledge is the usual plan
    // The pledge of a month: the latest change from that month or before
    // (of two from the same month, the later listed), else Pledge.
    std::int32_t PledgeIn(std::int32_t month) const;
    // All one-time payments of a month.
    Working LumpSumIn(std::int32_t month) const;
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
    // Paid only the issuer's minimum.
    std::int32_t MinimumMonths = 0;
    SixByteReal MinimumInterest;
};

// A card paid alone that takes longer than this is not compared: the
// comparison would take as long to run as the reader would to pay.
inline constexpr std::int32_t PlanComparisonLimit = 120000; // ten thousand years

// A card whose payment does not cover its first month's interest, or, with
// a promotional rate, the first month's interest at the regular rate on
// what it still owes when paid alone at its own payment.
struct PlanProblem {
    int Card = 0;
    SixByteReal SmallestPayment; // the smallest that pays it off
};

// The cards paid only the issuer's minimum: each month RoundEven of the
// balance times the share the card's own payment is of its balance, whole
// dollars, never below MinimumPaymentFloor.
struct PlanMinimumResult {
    enum class Outcome { Done, Stopped, TooLong, NeverPays };
    Outcome Compared = Outcome::Stopped;
    int NeverPaidCard = -1; // with NeverPays: the card, as entered
    std::int32_t Months = 0; // the longest card
    SixByteReal Interest;
    SixByteReal Paid;
    std::int64_t InterestCents = 0;
    // All cards' debt at the end of each month, kept as the plan's
    // AloneDebt is.
    std::vector<SixByteReal> Debt;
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
    bool Completed = false;            // the plan ran to its end
    std::vector<PlanCardResult> Cards; // in line: first in line first
    // Indexes into Cards in the order the cards are paid off (a month's
    // cards in line order).
    std::vector<int> PaidOffOrder;
    std::int32_t Months = 0;
    SixByteReal TotalInterest;
    SixByteReal TotalPaid;
    // The comparison with every card paid alone: done, stopped by the reader,
    // or left out because a card alone takes more than PlanComparisonLimit
    // months. Without it the Alone figures are zero.
    enum class Comparison { Done, Stopped, TooLong };
    Comparison Compared = Comparison::Stopped;
    std::int32_t AloneMonths = 0; // the longest card alone
    SixByteReal AloneInterest;
    SixByteReal AlonePaid;
    // Both interest totals in whole cents, summed exactly, so that a plan
    // that changes nothing saves exactly nothing.
    std::int64_t InterestCents = 0;
    std::int64_t AloneInterestCents = 0;
    // Every month of the plan, unless it ran longer than ScheduleLimit
    // months: then none, so a plan that takes thousands of years cannot fill
    // the memory.
    std::vector<PlanMonth> Schedule;
    // All cards' debt at the end of each month paid alone, as long as the
    // Schedule is kept and the comparison done.
    std::vector<SixByteReal> AloneDebt;
    PlanMinimumResult Minimum;
};

// The line: indexes into `cards` in the order they are paid off.
std::vector<int> PlanLine(const std::vector<PlanCard> &cards, PlanOrder order);

// Checks every card's payment against its first month's interest.
std::vector<PlanProblem> PlanProblems(const std::vector<PlanCard> &cards);

// What a run is doing when it reports: the plan, or one of the two ways the
// cards are paid without it.
enum class PlanStage { Planning, OwnPayments, IssuerMinimum };

// How a long plan talks to its window: called after every `ProgressMonths`
// months of the plan with the months so far, and as often while the cards
// are paid without it for a comparison (with the months of the card being
// paid); returning false stops the plan, or only the comparisons when the
// plan is done.
inline constexpr std::int32_t PlanProgressMonths = 84;
inline constexpr std::size_t PlanScheduleLimit = 120000; // ten thousand years
using PlanProgress = std::function<bool(std::int32_t months, PlanStage stage)>;

// Runs the plan. Pledges are whole dollars, 0 or more. A plan runs until every
// card is paid or `progress` stops it (or the month counter would overflow).
// Without `compare` only the plan is run.
PlanResult RunSnowballPlan(const std::vector<PlanCard> &cards, const PlanMoney &money, PlanOrder order,
                           const PlanProgress &progress = nullptr, bool keepSchedule = true, bool compare = true);

// What the plan saves in interest against every card paid alone, in cents.
inline std::int64_t InterestSavedCents(const PlanResult &plan)
{
    return plan.AloneInterestCents - plan.InterestCents;
}
// The same as money text: "$12.34", "-$0.01".
std::string InterestSavedText(const PlanResult &plan);

// The card's rate in its month `month` (1 is the first payment).
SixByteReal PlanRateIn(const PlanCard &card, std::int32_t month);
