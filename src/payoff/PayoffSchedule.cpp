/*
 * Turns a finished run and its recorded months into a schedule that can be asked for any month or
 * year. The constructor is private, so a schedule starts in FromRun, which checks that run and
 * months belong together. Row and Year rely on that check and index the months without testing
 * their argument.
 */
#include "payoff/PayoffSchedule.h"

#include "numeric/NumberText.h"

#include <algorithm>
#include <utility>

PayoffSchedule::PayoffSchedule(const PayoffRun &run, std::vector<MonthRecord> months)
    : run_(run), months_(std::move(months))
{
}

std::optional<PayoffSchedule> PayoffSchedule::FromRun(const PayoffRun &run, MonthRecorder &recorder)
{
    // Months > 0 refuses a run that was never simulated, whose balance may still be its initial
    // zero.
    const bool complete = !run.StopRequested && run.Months > 0 && run.Balance.value() == 0;
    // ZeroAprPayoff sets Months but records nothing, so the size test refuses its run with an
    // empty recorder.
    if (!complete || recorder.Overflowed || recorder.Months.size() != static_cast<std::size_t>(run.Months))
        return std::nullopt;
    // The recorder is left empty here; a refused run leaves it untouched.
    return PayoffSchedule(run, std::exchange(recorder.Months, {}));
}

ScheduleRow PayoffSchedule::Row(std::int32_t month) const
{
    const MonthRecord &m = months_[static_cast<std::size_t>(month - 1)];
    ScheduleRow row;
    row.Month = month;
    // Month 1 has no record before it; month 2 opens with the balance at index 0.
    row.OpeningBalance = month == 1 ? run_.StartBalance : months_[static_cast<std::size_t>(month - 2)].Balance;
    row.Payment = m.Payment;
    row.Interest = m.Interest;
    row.Principal = StoreReal(m.Payment - m.Interest);
    row.Balance = m.Balance;
    row.TotalInterest = m.TotalInterest;
    return row;
}

ScheduleYear PayoffSchedule::Year(std::int32_t year) const
{
    ScheduleYear y;
    y.Year = year;
    y.FirstMonth = (year - 1) * 12 + 1;
    // With 30 months, year 3 covers months 25 to 30.
    y.LastMonth = std::min(year * 12, MonthCount());
    for (std::int32_t month = y.FirstMonth; month <= y.LastMonth; ++month) {
        const MonthRecord &m = months_[static_cast<std::size_t>(month - 1)];
        // Principal comes from the converted cents, so the year's payment always equals its
        // interest plus its principal.
        const std::int64_t payment = ToCents(m.Payment), interest = ToCents(m.Interest);
        y.PaymentCents += payment;
        y.InterestCents += interest;
        y.PrincipalCents += payment - interest;
    }
    const MonthRecord &last = months_[static_cast<std::size_t>(y.LastMonth - 1)];
    y.Balance = last.Balance;
    y.TotalInterest = last.TotalInterest;
    return y;
}
