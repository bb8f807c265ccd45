// The numeric model against the same month steps in plain double, on the
// longest completing case of the card calculator (30 %, 10,000.00, 260.00:
// 3,144 months).

#include "LongestRun.h"
#include "RatioReporter.h"
#include "payoff/PayoffEngine.h"

#include <cmath>

namespace {

void BM_ModelRun(benchmark::State &state)
{
    NoHooks hooks;
    for (auto _ : state) {
        PayoffRun r = LongestRun();
        SimulatePayoff(r, PayoffVariant::CardCalculator, hooks);
        benchmark::DoNotOptimize(r.TotalInterest);
        if (r.Months != LongestRunMonths)
            state.SkipWithError("wrong month count");
    }
}
BENCHMARK(BM_ModelRun);

// The same steps with every store a no-op and every rounding in double.
void BM_DoubleRun(benchmark::State &state)
{
    for (auto _ : state) {
        const double apr = 30, start = 10000, first = 260;
        // The yearly percentage becomes a monthly fraction rounded to seven decimals: 30 / 12 =
        // 2.5, scaled to 250000 and back to 0.025.
        const double rate = std::nearbyint(apr * (1.0 / 12) * 100000) * 1e-7;
        const double ratio = first / start;
        double balance = start, principal = 0, totalInterest = 0, totalPaid = 0, average = 0;
        int months = 0, progress = 0;
        while (months == 0 || balance > 0) {
            double payment = first;
            if (months > 0) {
                // After the first month the payment follows the balance in whole dollars: 9,990.00
                // * 0.026 = 259.74 gives 260, and a month later 9,979.75 gives 259.
                payment = std::nearbyint(balance * ratio);
                // Without this floor a balance under about 19.23 would round to a payment of 0 and
                // grow again, so the loop would never end.
                if (payment < 15)
                    payment = 15;
            }
            const double interest = std::nearbyint(balance * rate * 100) * 0.01;
            balance = interest + balance;
            // The last payment is cut to what is owed, which leaves a balance of exactly 0 and
            // ends the loop.
            if (!(payment < balance))
                payment = balance;
            balance = balance - payment;
            principal = (payment - interest) + principal;
            totalInterest += interest;
            totalPaid += payment;
            ++months;
            average = std::trunc(totalPaid / months * 100) * 0.01;
            progress = static_cast<int>(std::nearbyint(principal * 100 / start));
            // Progress is held at 99, even in the last month, when the whole starting balance is
            // repaid.
            if (progress == 100)
                progress = 99;
            if (months % 7 == 0)
                benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(totalInterest);
        benchmark::DoNotOptimize(average);
        benchmark::DoNotOptimize(progress);
    }
}
BENCHMARK(BM_DoubleRun);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::vector<RatioGoal>{{"BM_ModelRun", "BM_DoubleRun"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
