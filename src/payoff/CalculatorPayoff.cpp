#include "payoff/CalculatorPayoff.h"

#include "numeric/NumberText.h"

#include <algorithm>
#include <utility>
#include <vector>

ResultFigures FiguresOf(const PayoffRun &run, PayoffVariant variant)
{
    ResultFigures f{PlainIntText(run.Years), PlainIntText(run.RemMonths), IntToCommaStr(run.Months),
                    RealToDollars(run.TotalInterest), RealToDollars(run.TotalPaid), std::string()};
    if (variant == PayoffVariant::CardCalculator)
        f.AveragePayment = RealToDollars(run.AveragePayment);
    return f;
}

ResultFigures EmptyRunFigures() { return {"0", "0", "0", "$0.00", "$0.00", ""}; }

PayoffPass::PayoffPass(const EnteredValues &entered, PayoffVariant variant, PaymentMethod method, std::int32_t extra)
    : variant_(variant)
{
    run_.Apr = entered.Apr;
    run_.StartBalance = entered.Balance;
    run_.FirstPayment = entered.Payment;
    run_.Method = method;
    run_.Extra = extra;
}

void PayoffPass::Simulate(PayoffHooks &hooks)
{
    // Cleared first, so a simulation that throws cannot leave the schedule of an earlier one to be
    // taken.
    schedule_.reset();
    if (variant_ == PayoffVariant::CardCalculator && run_.Apr.value() == 0) {
        ZeroAprPayoff(run_, hooks);
        // Reads the month count and final balance that ZeroAprPayoff has just put in the run, so
        // it must come second.
        schedule_ = ZeroAprSchedule(run_, months_.Limit);
        return;
    }
    SimulatePayoff(run_, variant_, hooks, months_);
    schedule_ = PayoffSchedule::FromRun(run_, months_);
}

bool PayoffPass::Completed() const { return !run_.StopRequested && run_.Months > 0 && run_.Balance.value() == 0; }

std::string_view PayoffPass::EndedEarlyText() const { return RanOutOfMonths() ? MonthLimitText : StoppedByReaderText; }

// Moving out of an optional leaves it engaged; the exchange empties it, so a second call returns
// nothing.
std::optional<PayoffSchedule> PayoffPass::TakeSchedule() { return std::exchange(schedule_, std::nullopt); }

std::optional<PayoffSchedule> ZeroAprSchedule(const PayoffRun &run, std::size_t limit)
{
    if (run.Apr.value() != 0 || run.Months <= 0 || run.Balance.value() != 0 ||
        static_cast<std::size_t>(run.Months) > limit)
        return std::nullopt;
    // Entered amounts are whole cents, so the months are kept in cents and
    // each balance is the kept value of its cents, as a field's amount is.
    const std::int64_t payment = ToCents(run.FirstPayment);
    std::int64_t owed = ToCents(run.StartBalance);
    const auto kept = [](std::int64_t cents) { return StoreReal(static_cast<Working>(cents) * wp::Hundredth); };
    MonthRecorder recorder;
    recorder.Months.reserve(static_cast<std::size_t>(run.Months));
    for (std::int32_t month = 1; month <= run.Months; ++month) {
        // With 100.00 owed, 30.00 a month and 4 months counted, the payments are 3000, 3000, 3000
        // and 1000 cents. The last month takes whatever is owed, so the schedule ends at exactly
        // zero, and the min keeps earlier months from going below it.
        const std::int64_t paid = month == run.Months ? owed : std::min(payment, owed);
        owed -= paid;
        recorder.Months.push_back({kept(paid), SixByteReal(), kept(owed), SixByteReal()});
    }
    return PayoffSchedule::FromRun(run, recorder);
}

ScheduleTerms CalculatorTerms(std::string creditorName, PayoffVariant variant)
{
    return {std::move(creditorName), variant == PayoffVariant::CardCalculator};
}

// Paid totals of 100.006 and 50.004 show as 100.01 and 50.00, so the saving is 50.01, where the
// raw difference would round to 50.00.
SixByteReal MoneySaved(SixByteReal paidWithout, SixByteReal paidWith)
{
    // The panels show each amount rounded to the cent; the saving is the
    // difference of those two amounts.
    const SixByteReal shownWithout = StoreReal(MoneyToReal(RealToMoney(paidWithout)));
    const SixByteReal shownWith = StoreReal(MoneyToReal(RealToMoney(paidWith)));
    return StoreReal(shownWithout - shownWith);
}

namespace {

std::string Count(const std::string &figure, const char *one, const char *many)
{
    return figure + " " + (figure == "1" ? one : many);
}

} // namespace

std::string SpokenFigures(const ResultFigures &f)
{
    std::string time;
    if (f.Years != "0")
        time = Count(f.Years, "year", "years");
    // Zero months are dropped after whole years ("15 years") but kept when the years are zero too,
    // so the time is never blank: "0 months".
    if (f.Months != "0" || f.Years == "0") {
        if (!time.empty())
            time += ' ';
        time += Count(f.Months, "month", "months");
    }
    std::string text = time + ", " + Count(f.TotalPayments, "payment", "payments") + ", interest paid " +
                       f.InterestPaid + ", money paid " + f.MoneyPaid;
    if (!f.AveragePayment.empty())
        text += ", average payment " + f.AveragePayment;
    return text;
}

std::string CardResultsSpoken(const PayoffRun &run)
{
    return "Paid off in " + SpokenFigures(FiguresOf(run, PayoffVariant::CardCalculator));
}

std::string RunProgressSpoken(const PayoffRun &run)
{
    return "Calculating... month " + IntToCommaStr(run.Months) + ", " + std::to_string(run.Progress) + "% paid";
}

std::string ExtraMoneyResultsSpoken(const PayoffRun &without, const PayoffRun &with)
{
    constexpr PayoffVariant variant = PayoffVariant::ExtraMoneyCalculator;
    return "Without extra money: " + SpokenFigures(FiguresOf(without, variant)) + ". With " +
           WholeDollarsText(std::int64_t(with.Extra)) + " extra: " + SpokenFigures(FiguresOf(with, variant)) + ". Money saved " +
           RealToDollars(MoneySaved(without.TotalPaid, with.TotalPaid)) + ".";
}
