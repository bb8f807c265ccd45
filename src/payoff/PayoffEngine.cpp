#include "payoff/PayoffEngine.h"

#include <limits>

SixByteReal PeriodicRate(SixByteReal apr)
{
    const std::int32_t k = RoundEven(apr.value() * wp::OneTwelfth * 100000);
    return StoreReal(static_cast<Working>(k) * wp::TenMillionth);
}

void MonthStep(PayoffRun &r, PayoffVariant variant)
{
    if (r.Months == 0) {
        r.Payment = r.FirstPayment;
    } else if (r.Method == PaymentMethod::pmDeclining) {
        std::int32_t dollars = RoundEven(r.Balance * r.PaymentRatio);
        if (dollars < MinimumPaymentFloor)
            dollars = MinimumPaymentFloor;
        r.Payment = StoreReal(dollars);
    } else {
        r.Payment = r.FirstPayment;
    }
    if (r.Extra != 0)
        r.Payment = StoreReal(r.Payment + static_cast<Working>(r.Extra));

    if (r.Apr.value() == 0) {
        r.Interest = SixByteReal();
    } else {
        // The product is stored before it is rounded to the cent.
        r.Interest = RoundToCents(StoreReal(r.Balance * r.Rate));
    }
    r.Balance = StoreReal(r.Interest + r.Balance);
    if (!(r.Payment < r.Balance))
        r.Payment = r.Balance; // the last payment is exactly what is owed
    r.Balance = StoreReal(r.Balance - r.Payment);

    r.PrincipalPaid = StoreReal((r.Payment - r.Interest) + r.PrincipalPaid);
    r.TotalInterest = StoreReal(r.TotalInterest + r.Interest);
    r.TotalPaid = StoreReal(r.TotalPaid + r.Payment);

    ++r.Months;
    r.Years = r.Months / 12;
    r.RemMonths = r.Months % 12;
    if (variant == PayoffVariant::CardCalculator)
        r.AveragePayment = TruncToCents(r.TotalPaid / static_cast<Working>(r.Months));

    r.Progress = RoundEven(r.PrincipalPaid * 100 / r.StartBalance);
    if (r.Progress == 100)
        r.Progress = 99;
}

void SimulatePayoff(PayoffRun &r, PayoffVariant variant, PayoffHooks &hooks)
{
    if (!(r.StartBalance.value() > 0))
        return;
    r.Rate = r.Apr.value() > 0 ? PeriodicRate(r.Apr) : SixByteReal();
    r.PrincipalPaid = r.TotalInterest = r.TotalPaid = SixByteReal();
    r.Months = 0;
    r.Balance = r.StartBalance;
    r.PaymentRatio = StoreReal(r.FirstPayment / r.StartBalance);

    MonthStep(r, variant);
    hooks.ReportProgress(r);

    while (r.Balance.value() > 0 && !r.StopRequested) {
        if (r.Months >= r.MonthLimit) {
            r.StopRequested = true;
            break;
        }
        MonthStep(r, variant);
        if (r.Months % ProgressInterval == 0) {
            hooks.ReportProgress(r);
            hooks.ProcessPendingEvents();
        }
    }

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
