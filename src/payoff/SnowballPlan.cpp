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
PayoffRun CardRun(const PlanCard &card, PaymentMethod method = PaymentMethod::pmConstant)
{
    PayoffRun r;
    r.Apr = card.PromoMonths > 0 ? card.PromoApr : card.Apr;
    r.StartBalance = card.Balance;
    r.FirstPayment = card.Payment;
    r.Method = method;
    StartPayoff(r);
    return r;
}

// Before the month after the promotional months the run takes the regular
// rate, as StartPayoff would have set it.
void EnterMonth(PayoffRun &r, const PlanCard &card)
{
    if (card.PromoMonths > 0 && r.Months == card.PromoMonths) {
        r.Apr = card.Apr;
        r.Rate = card.Apr.value() > 0 ? PeriodicRate(card.Apr) : SixByteReal();
    }
}

SixByteReal InterestOn(SixByteReal balance, SixByteReal apr)
{
    return apr.value() > 0 ? RoundToCents(StoreReal(balance * PeriodicRate(apr))) : SixByteReal();
}

void Pay(PayoffRun &r, SixByteReal payment)
{
    r.FirstPayment = payment;
    MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
}

// RoundToCents without its 32-bit count of cents: the snowballed payment of
// large cards can pass $21,474,836.47 although no card's balance does.
SixByteReal WholeCents(Working x)
{
    return StoreReal(std::nearbyint(StoreReal(x).value() * 100) * wp::Hundredth);
}

void Append(std::vector<PaymentRun> &runs, SixByteReal amount)
{
    if (!runs.empty() && runs.back().Amount.bits() == amount.bits())
        ++runs.back().Count;
    else
        runs.push_back({1, amount});
}

void CompareAlone(const std::vector<PlanCard> &cards, PlanResult &result, const PlanProgress &progress,
                  bool keepDebt);
void CompareMinimum(const std::vector<PlanCard> &cards, PlanResult &result, const PlanProgress &progress,
                    bool keepDebt);

// Whether `payment` still covers the card's interest at its regular rate
// once its promotional months are over, paid alone: the plan pays it at
// least that much every month, so then it pays it off.
bool CoversRegularInterest(const PlanCard &card, SixByteReal payment)
{
    PlanCard alone = card;
    alone.Payment = payment;
    PayoffRun r = CardRun(alone);
    while (r.Months < card.PromoMonths && r.Balance.value() > 0)
        Pay(r, payment);
    return !(r.Balance.value() > 0) || payment.value() > InterestOn(r.Balance, card.Apr).value();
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
        if (!(card.Payment.value() > interest.value())) {
            problems.push_back({static_cast<int>(i), StoreReal(interest.value() + wp::Hundredth)});
        } else if (card.PromoMonths > 0 && !CoversRegularInterest(card, card.Payment)) {
            // More payment leaves less owed when the promotional rate ends:
            // the payments that cover the regular interest are all from the
            // smallest up, and the one covering it on the whole balance does.
            std::int64_t low = ToCents(card.Payment);
            std::int64_t high = ToCents(InterestOn(card.Balance, card.Apr)) + 1;
            const auto money = [](std::int64_t cents) { return StoreReal(Working(cents) * wp::Hundredth); };
            while (high - low > 1) {
                const std::int64_t mid = low + (high - low) / 2;
                (CoversRegularInterest(card, money(mid)) ? high : low) = mid;
            }
            problems.push_back({static_cast<int>(i), money(high)});
        }
    }
    return problems;
}

std::int32_t PlanMoney::PledgeIn(std::int32_t month) const
{
    std::int32_t pledge = Pledge, from = 0;
    for (const PlanPledgeChange &c : Changes)
        if (c.FromMonth <= month && c.FromMonth >= from) {
            pledge = c.Pledge;
            from = c.FromMonth;
        }
    return pledge;
}

Working PlanMoney::LumpSumIn(std::int32_t month) const
{
    Working sum = 0;
    for (const PlanLumpSum &l : LumpSums)
        if (l.Month == month)
            sum += l.Amount.value();
    return sum;
}

SixByteReal PlanRateIn(const PlanCard &card, std::int32_t month)
{
    return card.PromoMonths > 0 && month <= card.PromoMonths ? card.PromoApr : card.Apr;
}

PlanResult RunSnowballPlan(const std::vector<PlanCard> &cards, const PlanMoney &money, PlanOrder order,
                           const PlanProgress &progress, bool keepSchedule, bool compare)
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
    // The budget: every card's own payment, paid or not, the month's pledge
    // and its one-time payments.
    Working payments = 0;
    for (const PlanCard &card : cards)
        payments += card.Payment.value();
    const bool plainMoney = money.Changes.empty() && money.LumpSums.empty();
    std::vector<Working> owed(n), share(n);
    std::int32_t month = 0;
    bool stopped = false;
    while (std::any_of(line.begin(), line.end(), unpaid)) {
        if (month == std::numeric_limits<std::int32_t>::max()) {
            stopped = true;
            break;
        }
        ++month;
        // What each unpaid card owes once this month's interest is charged,
        // exactly as its month step will find it, and its own share of the
        // budget: its payment, or what it owes if that is less.
        Working rest = payments + (plainMoney ? money.Pledge : money.PledgeIn(month) + money.LumpSumIn(month));
        for (int i : line) {
            const std::size_t k = std::size_t(i);
            if (!unpaid(i))
                continue;
            PayoffRun &r = runs[k];
            EnterMonth(r, cards[k]);
            const SixByteReal interest =
                r.Apr.value() > 0 ? RoundToCents(StoreReal(r.Balance * r.Rate)) : SixByteReal();
            owed[k] = StoreReal(interest + r.Balance).value();
            share[k] = std::min(cards[k].Payment.value(), owed[k]);
            rest -= share[k];
        }
        PlanMonth record;
        if (keepSchedule) {
            record.Payments.assign(n, SixByteReal());
            record.Balances.assign(n, SixByteReal());
        }
        Working interest = 0;
        bool firstSeen = false;
        for (int i : line) {
            const std::size_t k = std::size_t(i);
            if (!unpaid(i))
                continue;
            const bool first = !firstSeen;
            firstSeen = true;
            // The rest of the budget goes to the cards in line, as much as
            // each still owes.
            const Working more = std::max<Working>(0, std::min(rest, owed[k] - share[k]));
            rest -= more;
            PayoffRun &r = runs[k];
            // A payment is whole cents: what is owed, or the share and the
            // rest of the budget rounded to the cent, so that no binary
            // remainder of one card's payment moves another's interest.
            Pay(r, more == owed[k] - share[k] ? StoreReal(owed[k]) : WholeCents(share[k] + more));
            interest += r.Interest.value();
            PlanCardResult &c = byCard[k];
            Append(first ? c.SnowballRuns : c.OwnRuns, r.Payment);
            if (!unpaid(i)) {
                c.PaidOffMonth = month;
                c.LastPayment = r.Payment;
            }
            if (keepSchedule)
                record.Payments[k] = r.Payment;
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
        // A month that paid the last card has finished the plan: it is not
        // offered to the progress callback, which may stop a plan there.
        if (progress && month % PlanProgressMonths == 0 && std::any_of(line.begin(), line.end(), unpaid) &&
            !progress(month, PlanStage::Planning)) {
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
        result.InterestCents += ToCents(r.TotalInterest);
        result.Cards.push_back(std::move(c));
    }
    result.TotalInterest = StoreReal(totalInterest);
    result.TotalPaid = StoreReal(totalPaid);
    result.Completed = true;
    result.PaidOffOrder.resize(n);
    std::iota(result.PaidOffOrder.begin(), result.PaidOffOrder.end(), 0);
    std::stable_sort(result.PaidOffOrder.begin(), result.PaidOffOrder.end(), [&](int a, int b) {
        return result.Cards[std::size_t(a)].PaidOffMonth < result.Cards[std::size_t(b)].PaidOffMonth;
    });
    if (compare) {
        CompareAlone(cards, result, progress, keepSchedule);
        if (result.Compared != PlanResult::Comparison::Stopped)
            CompareMinimum(cards, result, progress, keepSchedule);
    }
    return result;
}

namespace {

// A comparison's debt over the months: `balance` added to month `month`'s.
void AddDebt(std::vector<Working> &debt, int month, Working balance)
{
    if (debt.size() < std::size_t(month))
        debt.push_back(0);
    debt[std::size_t(month - 1)] += balance;
}

std::vector<SixByteReal> StoredDebt(const std::vector<Working> &debt)
{
    std::vector<SixByteReal> stored;
    stored.reserve(debt.size());
    for (Working d : debt)
        stored.push_back(StoreReal(d));
    return stored;
}

// How one comparison pays each card without the plan.
struct WithoutPlan {
    PlanStage Stage;
    PaymentMethod Method;
    // Pays the month entered; false once the card can never be paid off.
    bool (*PayMonth)(PayoffRun &r, const PlanCard &card);
    std::int32_t PlanCardResult::*CardMonths;
    SixByteReal PlanCardResult::*CardInterest;
};

// What a comparison came to; the months and cents so far even when it ended
// early.
struct WithoutPlanTotals {
    PlanMinimumResult::Outcome Compared = PlanMinimumResult::Outcome::Done;
    int NeverPaidCard = -1;
    std::int32_t Months = 0;
    SixByteReal Interest, Paid;
    std::int64_t InterestCents = 0;
    std::vector<SixByteReal> Debt;
};

WithoutPlanTotals PayEachCard(const WithoutPlan &way, const std::vector<PlanCard> &cards, PlanResult &result,
                              const PlanProgress &progress, bool keepDebt)
{
    using Outcome = PlanMinimumResult::Outcome;
    WithoutPlanTotals totals;
    std::vector<Working> debt;
    Working interest = 0, paid = 0;
    // The window hears from the comparison as often as from the plan: after
    // as many card-months as the plan steps between its reports.
    const std::int64_t reportEvery = std::int64_t(PlanProgressMonths) * std::int64_t(result.Cards.size());
    std::int64_t steps = 0;
    for (PlanCardResult &c : result.Cards) {
        const PlanCard &card = cards[std::size_t(c.Card)];
        // The card may pay off only after longer than the reader would wait
        // for the comparison.
        PayoffRun r = CardRun(card, way.Method);
        while (r.Balance.value() > 0) {
            if (r.Months == PlanComparisonLimit) {
                totals.Compared = Outcome::TooLong;
                return totals;
            }
            EnterMonth(r, card);
            if (!way.PayMonth(r, card)) {
                totals.Compared = Outcome::NeverPays;
                totals.NeverPaidCard = c.Card;
                return totals;
            }
            if (keepDebt)
                AddDebt(debt, r.Months, r.Balance.value());
            if (progress && ++steps % reportEvery == 0 && !progress(r.Months, way.Stage)) {
                totals.Compared = Outcome::Stopped;
                return totals;
            }
        }
        c.*way.CardMonths = r.Months;
        c.*way.CardInterest = r.TotalInterest;
        totals.Months = std::max(totals.Months, r.Months);
        interest += r.TotalInterest.value();
        paid += r.TotalPaid.value();
        totals.InterestCents += ToCents(r.TotalInterest);
    }
    totals.Interest = StoreReal(interest);
    totals.Paid = StoreReal(paid);
    if (keepDebt)
        totals.Debt = StoredDebt(debt);
    return totals;
}

void CompareAlone(const std::vector<PlanCard> &cards, PlanResult &result, const PlanProgress &progress,
                  bool keepDebt)
{
    // At its own payment, which covers the first month's interest, a card
    // always pays off.
    const WithoutPlan ownPayment{PlanStage::OwnPayments, PaymentMethod::pmConstant,
                                 [](PayoffRun &r, const PlanCard &card) {
                                     Pay(r, card.Payment);
                                     return true;
                                 },
                                 &PlanCardResult::AloneMonths, &PlanCardResult::AloneInterest};
    WithoutPlanTotals t = PayEachCard(ownPayment, cards, result, progress, keepDebt);
    using Outcome = PlanMinimumResult::Outcome;
    result.Compared = t.Compared == Outcome::Done      ? PlanResult::Comparison::Done
                      : t.Compared == Outcome::Stopped ? PlanResult::Comparison::Stopped
                                                       : PlanResult::Comparison::TooLong;
    result.AloneMonths = t.Months;
    result.AloneInterestCents = t.InterestCents;
    if (t.Compared != Outcome::Done)
        return;
    result.AloneInterest = t.Interest;
    result.AlonePaid = t.Paid;
    result.AloneDebt = std::move(t.Debt);
}

void CompareMinimum(const std::vector<PlanCard> &cards, PlanResult &result, const PlanProgress &progress,
                    bool keepDebt)
{
    const WithoutPlan issuerMinimum{PlanStage::IssuerMinimum, PaymentMethod::pmDeclining,
                                    [](PayoffRun &r, const PlanCard &card) {
                                        MonthStep(r, PayoffVariant::CardCalculator);
                                        // At the regular rate, a balance this large is charged
                                        // more than its rounded share, above the floor: it never
                                        // falls again.
                                        const Working rate = r.Rate.value(), ratio = r.PaymentRatio.value();
                                        const Working balance = r.Balance.value();
                                        return !(r.Months > card.PromoMonths && rate > ratio &&
                                                 balance * (rate - ratio) > 0.51L &&
                                                 balance * ratio >= MinimumPaymentFloor + 0.5L);
                                    },
                                    &PlanCardResult::MinimumMonths, &PlanCardResult::MinimumInterest};
    WithoutPlanTotals t = PayEachCard(issuerMinimum, cards, result, progress, keepDebt);
    PlanMinimumResult &m = result.Minimum;
    m.Compared = t.Compared;
    m.NeverPaidCard = t.NeverPaidCard;
    m.Months = t.Months;
    m.InterestCents = t.InterestCents;
    if (t.Compared != PlanMinimumResult::Outcome::Done)
        return;
    m.Interest = t.Interest;
    m.Paid = t.Paid;
    m.Debt = std::move(t.Debt);
}

} // namespace

std::string InterestSavedText(const PlanResult &plan) { return CentsText(InterestSavedCents(plan), DollarMoney); }
