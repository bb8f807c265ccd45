#include "payoff/PayoffEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using numeric_detail::KeptAccess;

double Plain(SixByteReal x) { return KeptAccess::get(x); }

constexpr double HalfCent = 0.005;

// One month; the fast helpers store and round exactly as the
// working-precision expressions noted beside them. A lazy month leaves the
// calendar, the average and the progress, which only a report or an error
// shows, to Settle.
template <PayoffVariant variant, bool lazy, class OnSlow>
[[gnu::always_inline]] inline void Month(PayoffRun &r, OnSlow onSlow)
{
    using namespace numeric_detail;
    if (r.Months == 0) {
        r.Payment = r.FirstPayment;
    } else if (r.Method == PaymentMethod::pmDeclining) {
        std::int32_t dollars = RoundEvenProduct(r.Balance, r.PaymentRatio, onSlow); // RoundEven(Balance * PaymentRatio)
        if (dollars < MinimumPaymentFloor)
            dollars = MinimumPaymentFloor;
        r.Payment = KeptAccess::make(dollars); // an int32 is kept exactly
    } else {
        r.Payment = r.FirstPayment;
    }
    if (r.Extra != 0)
        r.Payment = StoreSum(r.Payment, r.Extra, onSlow);

    if (Plain(r.Apr) == 0) {
        r.Interest = SixByteReal();
    } else {
        // The product is stored before it is rounded to the cent.
        r.Interest = RoundKeptToCents(StoreProduct(r.Balance, r.Rate, onSlow), onSlow);
    }
    r.Balance = StoreSum(r.Interest, r.Balance, onSlow);
    if (!(Plain(r.Payment) < Plain(r.Balance)))
        r.Payment = r.Balance; // the last payment is exactly what is owed
    r.Balance = StoreDifference(r.Balance, r.Payment, onSlow);
    // Balances are whole cents held in binary: a payment of the cents owed
    // can leave a remainder of about 1e-10, which is no debt and must not
    // cost another month of a $0.00 payment.
    if (Plain(r.Balance) < HalfCent)
        r.Balance = SixByteReal();

    r.PrincipalPaid = StoreDifferencePlus(r.Payment, r.Interest, r.PrincipalPaid, onSlow);
    r.TotalInterest = StoreSum(r.TotalInterest, r.Interest, onSlow);
    r.TotalPaid = StoreSum(r.TotalPaid, r.Payment, onSlow);

    ++r.Months;
    if constexpr (!lazy) {
        r.Years = r.Months / 12;
        r.RemMonths = r.Months % 12;
        if constexpr (variant == PayoffVariant::CardCalculator)
            r.AveragePayment = TruncToCentsQuotient(r.TotalPaid, r.Months, onSlow); // TruncToCents(TotalPaid / Months)
        r.Progress = RoundEvenHundredfoldQuotient(r.PrincipalPaid, r.StartBalance, onSlow); // RoundEven(PrincipalPaid * 100 / StartBalance)
        if (r.Progress == 100)
            r.Progress = 99;
    }
}

// What the lazy months skipped, from the last month's figures.
template <PayoffVariant variant>
[[gnu::always_inline]] inline void Settle(PayoffRun &r)
{
    r.Years = r.Months / 12;
    r.RemMonths = r.Months % 12;
    if constexpr (variant == PayoffVariant::CardCalculator)
        r.AveragePayment = numeric_detail::TruncToCentsQuotient(r.TotalPaid, r.Months);
    r.Progress = numeric_detail::RoundEvenHundredfoldQuotient(r.PrincipalPaid, r.StartBalance);
    if (r.Progress == 100)
        r.Progress = 99;
}

// Makes a lazy month give up where a fast path does not apply.
struct GiveUp {
    bool &failed;
    template <class Slow>
    auto operator()(Slow) const
    {
        failed = true;
        return decltype(std::declval<Slow>()()){};
    }
};

// Settle cannot raise while |PrincipalPaid| <= this (progress stays below
// 2^31) and, for the average, |TotalPaid| <= 2^126 and Months > 0 (no
// overflow).
double ProgressBound(SixByteReal startBalance)
{
    return Plain(startBalance) > 0 ? Plain(startBalance) * 0x1p24 : -1;
}

// The months after the first. Between two reports only the engine touches
// the run, so the months run lazily on a local copy the compiler keeps in
// registers, while the caller's run stays at the last report. A month that
// meets anything unusual (a fast path that does not apply, a figure that
// could raise) is redone plainly on the caller's run, after the months since
// the report, so an error leaves the run as the plain loop would.
// Keeps nothing: the plain run.
struct KeepNone {
    void operator()(const PayoffRun &) const {}
};

// Keeps each month in a recorder, up to its limit.
struct KeepMonths {
    MonthRecorder &recorder;
    [[gnu::always_inline]] void operator()(const PayoffRun &r) const
    {
        if (recorder.Overflowed) [[unlikely]]
            return;
        if (recorder.Months.size() < recorder.Limit) [[likely]] {
            recorder.Months.push_back({r.Payment, r.Interest, r.Balance, r.TotalInterest});
        } else {
            recorder.Overflowed = true; // too long to keep: give the months up
            std::vector<MonthRecord>().swap(recorder.Months);
        }
    }
};

template <PayoffVariant variant, class Keep>
void RunMonths(PayoffRun &run, PayoffHooks &hooks, Keep keep)
{
    PayoffRun r = run;
    bool behind = false; // r's calendar, average and progress lag its months
    double progressBound = ProgressBound(r.StartBalance);
    const auto publish = [&] {
        run = r;
        if (behind)
            Settle<variant>(run);
    };
    while (Plain(r.Balance) > 0 && !r.StopRequested) {
        if (r.Months >= r.MonthLimit) {
            r.StopRequested = true;
            break;
        }
        // Up to the next report or the limit, whichever comes first (a hook
        // may have set any month count). Counted in 64 bits: the next report
        // after the last months a signed 32-bit counter holds lies past it.
        const std::int64_t months = r.Months;
        const std::int64_t nextReport =
            months + ProgressInterval - ((months % ProgressInterval) + ProgressInterval) % ProgressInterval;
        const auto end = static_cast<std::int32_t>(std::min<std::int64_t>(nextReport, r.MonthLimit));
        do {
            const std::int32_t month = r.Months;
            bool failed = false;
            Month<variant, true>(r, GiveUp{failed});
            failed |= !(std::fabs(Plain(r.PrincipalPaid)) <= progressBound);
            if constexpr (variant == PayoffVariant::CardCalculator)
                failed |= !(std::fabs(Plain(r.TotalPaid)) <= 0x1p126 && r.Months > 0);
            if (failed) [[unlikely]] {
                while (run.Months < month)
                    MonthStep(run, variant); // months already kept
                MonthStep(run, variant);
                r = run;
                behind = false;
            } else {
                behind = true;
            }
            keep(r);
        } while (r.Months < end && Plain(r.Balance) > 0);
        if (r.Months % ProgressInterval == 0) {
            publish();
            hooks.ReportProgress(run);
            hooks.ProcessPendingEvents();
            r = run;
            behind = false;
            progressBound = ProgressBound(r.StartBalance);
        }
    }
    publish();
}

} // namespace

SixByteReal PeriodicRate(SixByteReal apr)
{
    const std::int32_t k = RoundEven(apr.value() * wp::OneTwelfth * 100000);
    return StoreReal(static_cast<Working>(k) * wp::TenMillionth);
}

void MonthStep(PayoffRun &r, PayoffVariant variant)
{
    if (variant == PayoffVariant::CardCalculator)
        Month<PayoffVariant::CardCalculator, false>(r, numeric_detail::RunFallback());
    else
        Month<PayoffVariant::ExtraMoneyCalculator, false>(r, numeric_detail::RunFallback());
}

void StartPayoff(PayoffRun &r)
{
    r.Rate = r.Apr.value() > 0 ? PeriodicRate(r.Apr) : SixByteReal();
    r.PrincipalPaid = r.TotalInterest = r.TotalPaid = SixByteReal();
    r.Months = 0;
    r.Balance = r.StartBalance;
    r.PaymentRatio = StoreReal(r.FirstPayment / r.StartBalance);
}

namespace {

template <class Keep>
void Simulate(PayoffRun &r, PayoffVariant variant, PayoffHooks &hooks, Keep keep)
{
    if (!(r.StartBalance.value() > 0))
        return;
    StartPayoff(r);

    MonthStep(r, variant);
    keep(r);
    hooks.ReportProgress(r);

    if (variant == PayoffVariant::CardCalculator)
        RunMonths<PayoffVariant::CardCalculator>(r, hooks, keep);
    else
        RunMonths<PayoffVariant::ExtraMoneyCalculator>(r, hooks, keep);

    r.Years = r.Months / 12;
    r.RemMonths = r.Months % 12;
    if (variant == PayoffVariant::CardCalculator)
        r.AveragePayment = TruncToCents(r.TotalPaid / static_cast<Working>(r.Months));

    if (!r.StopRequested) {
        r.Progress = 100;
        hooks.ReportProgress(r);
    } else if (variant == PayoffVariant::CardCalculator) {
        hooks.ReportProgress(r);
    }
}

} // namespace

void SimulatePayoff(PayoffRun &r, PayoffVariant variant, PayoffHooks &hooks) { Simulate(r, variant, hooks, KeepNone{}); }

void SimulatePayoff(PayoffRun &r, PayoffVariant variant, PayoffHooks &hooks, MonthRecorder &recorder)
{
    recorder.Months.clear();
    recorder.Overflowed = false;
    recorder.Months.reserve(std::min<std::size_t>(recorder.Limit, 4096));
    Simulate(r, variant, hooks, KeepMonths{recorder});
}

void ZeroAprPayoff(PayoffRun &r, PayoffHooks &hooks)
{
    const Working q = r.StartBalance / r.FirstPayment;
    std::int64_t months = RoundEven(StoreReal(IntPart(q)));
    if (StoreReal(FracPart(q)).value() > 0)
        ++months;
    if (months > std::numeric_limits<std::int32_t>::max())
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    r.Months = static_cast<std::int32_t>(months);
    r.Years = r.Months / 12;
    r.RemMonths = r.Months % 12;
    r.Balance = SixByteReal();
    r.Interest = r.TotalInterest = SixByteReal();
    r.TotalPaid = r.PrincipalPaid = r.StartBalance;
    r.AveragePayment = StoreReal(r.StartBalance / static_cast<Working>(r.Months));
    r.Progress = 100;
    hooks.ReportProgress(r);
}
