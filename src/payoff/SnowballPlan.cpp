#include "payoff/SnowballPlan.h"

#include "payoff/PayoffEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// A card's run as the calculators keep it. Every month is the constant
// method's month with that month's payment as the "first" payment, so the
// interest, its roundings and the capped last payment are the calculators'.
PayoffRun CardRun(const PlanCard &card)
{
    PayoffRun r;
    r.Apr = card.Apr;
    r.StartBalance = card.Balance;
    r.FirstPayment = card.Payment;
    r.Method = PaymentMethod::pmConstant;
    StartPayoff(r);
    return r;
}

void Pay(PayoffRun &r, SixByteReal payment)
{
    r.FirstPayment = payment;
    MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
}

void Append(std::vector<PaymentRun> &runs, SixByteReal amount)
{
    if (!runs.empty() && runs.back().Amount.bits() == amount.bits())
        ++runs.back().Count;
    else
        runs.push_back({1, amount});
}

std::int32_t Months(const std::vector<PaymentRun> &runs)
{
    std::int32_t n = 0;
    for (const PaymentRun &r : runs)
        n += r.Count;
    return n;
}

} // namespace

std::vector<int> PlanLine(const std::vector<PlanCard> &cards, PlanOrder order)
{
    std::vector<int> line(cards.size());
    std::iota(line.begin(), line.end(), 0);
    if (order == PlanOrder::HighestRate)
        std::stable_sort(line.begin(), line.end(), [&](int a, int b) {
            return cards[std::size_t(a)].Apr.value() > cards[std::size_t(b)].Apr.value();
        });
    else if (order == PlanOrder::SmallestBalance)
        std::stable_sort(line.begin(), line.end(), [&](int a, int b) {
            return cards[std::size_t(a)].Balance.value() < cards[std::size_t(b)].Balance.value();
        });
    return line;
}

std::vector<PlanProblem> PlanProblems(const std::vector<PlanCard> &cards)
{
    std::vector<PlanProblem> problems;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const PlanCard &card = cards[i];
        if (!(card.Balance.value() > 0))
            continue;
        // The first month's interest, as the month step charges it.
        PayoffRun first = CardRun(card);
        Pay(first, SixByteReal());
        const SixByteReal interest = first.Interest;
        if (!(card.Payment.value() > interest.value()))
            problems.push_back({static_cast<int>(i), StoreReal(interest.value() + wp::Hundredth)});
    }
    return problems;
}

PlanResult RunSnowballPlan(const std::vector<PlanCard> &cards, std::int32_t pledge, PlanOrder order,
                           const PlanProgress &progress, bool keepSchedule)
{
    PlanResult result;
    result.Problems = PlanProblems(cards);
    if (!result.Problems.empty())
        return result;

    const std::vector<int> line = PlanLine(cards, order);
    const std::size_t n = cards.size();
    std::vector<PayoffRun> runs;
    runs.reserve(n);
    for (const PlanCard &card : cards)
        runs.push_back(CardRun(card));
    std::vector<PlanCardResult> byCard(n);
    for (std::size_t i = 0; i < n; ++i)
        byCard[i].Card = static_cast<int>(i);

    const auto unpaid = [&](int i) { return runs[std::size_t(i)].Balance.value() > 0; };
    // What the first card in line gets beside its own payment: the pledge
    // and the payments of the cards paid off.
    Working freed = pledge;
    std::int32_t month = 0;
    bool stopped = false;
    while (std::any_of(line.begin(), line.end(), unpaid)) {
        if (month == std::numeric_limits<std::int32_t>::max()) {
            stopped = true;
            break;
        }
        ++month;
        PlanMonth record;
        if (keepSchedule) {
            record.Payments.assign(n, SixByteReal());
            record.Balances.assign(n, SixByteReal());
        }
        Working interest = 0;
        bool firstSeen = false;
        SixByteReal carry; // left over from a card paid off this month
        for (int i : line) {
            PayoffRun &r = runs[std::size_t(i)];
            if (!unpaid(i))
                continue;
            const bool first = !firstSeen;
            firstSeen = true;
            Working payment = cards[std::size_t(i)].Payment.value() + carry.value();
            if (first)
                payment += freed;
            const SixByteReal set = StoreReal(payment);
            Pay(r, set);
            interest += r.Interest.value();
            PlanCardResult &c = byCard[std::size_t(i)];
            Append(first ? c.SnowballRuns : c.OwnRuns, r.Payment);
            carry = SixByteReal();
            if (!unpaid(i)) {
                c.PaidOffMonth = month;
                c.LastPayment = r.Payment;
                carry = StoreReal(set.value() - r.Payment.value());
                freed += cards[std::size_t(i)].Payment.value();
            }
            if (keepSchedule)
                record.Payments[std::size_t(i)] = r.Payment;
        }
        if (keepSchedule) {
            for (std::size_t i = 0; i < n; ++i)
                record.Balances[i] = runs[i].Balance;
            record.Interest = StoreReal(interest);
            result.Schedule.push_back(std::move(record));
            if (result.Schedule.size() > PlanScheduleLimit) {
                result.Schedule = {};
                keepSchedule = false;
            }
        }
        if (progress && month % PlanProgressMonths == 0 && !progress(month)) {
            stopped = true;
            break;
        }
    }

    result.Months = month;
    if (stopped)
        return result; // a stopped plan shows nothing but that it stopped
    Working totalInterest = 0, totalPaid = 0;
    for (int i : line) {
        PlanCardResult c = byCard[std::size_t(i)];
        const PayoffRun &r = runs[std::size_t(i)];
        c.Interest = r.TotalInterest;
        c.OwnMonths = Months(c.OwnRuns);
        c.SnowballMonths = Months(c.SnowballRuns);
        totalInterest += r.TotalInterest.value();
        totalPaid += r.TotalPaid.value();

        // The same card alone at its own payment; it pays off, as its
        // payment covers the first month's interest.
        // A long one answers Stop as the plan does.
        PayoffRun alone = CardRun(cards[std::size_t(i)]);
        while (alone.Balance.value() > 0 && alone.Months < std::numeric_limits<std::int32_t>::max()) {
            Pay(alone, cards[std::size_t(i)].Payment);
            if (progress && alone.Months % PlanProgressMonths == 0 && !progress(month)) {
                result.Cards.clear();
                result.Schedule = {};
                return result;
            }
        }
        c.AloneMonths = alone.Months;
        c.AloneInterest = alone.TotalInterest;
        result.AloneMonths = std::max(result.AloneMonths, alone.Months);
        result.AloneInterest = StoreReal(result.AloneInterest.value() + alone.TotalInterest.value());
        result.AlonePaid = StoreReal(result.AlonePaid.value() + alone.TotalPaid.value());
        result.Cards.push_back(std::move(c));
    }
    result.TotalInterest = StoreReal(totalInterest);
    result.TotalPaid = StoreReal(totalPaid);
    result.Completed = true;
    return result;
}
