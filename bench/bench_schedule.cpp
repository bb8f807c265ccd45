// The payoff schedule, each measurement a ratio to work of the same run: the
// engine keeping the months of the card calculator's longest case (30 %,
// 10,000.00, 260.00: 3,144 months) against the engine alone; the schedule
// window opened on it and on the longest run of all (20,955 months) against
// a bare window; and a twelve-card snowball plan against one card's run of
// the same length.

#include "LongSheets.h"
#include "WindowBenchmarks.h"
#include "chapters/TChapter_002.h"
#include "chapters/calculator/CalculatorFields.h"
#include "payoff/PayoffSheet.h"
#include "payoff/SnowballPlan.h"
#include "platform/QtPlatform.h"
#include "schedule/ScheduleWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

void BM_EngineOnly(benchmark::State &state)
{
    NoHooks hooks;
    for (auto _ : state) {
        PayoffRun r = LongestRun();
        SimulatePayoff(r, PayoffVariant::CardCalculator, hooks);
        benchmark::DoNotOptimize(r.TotalInterest);
    }
}
BENCHMARK(BM_EngineOnly)->Unit(benchmark::kMicrosecond);

void BM_EngineKeepingMonths(benchmark::State &state)
{
    NoHooks hooks;
    for (auto _ : state) {
        PayoffRun r = LongestRun();
        MonthRecorder months;
        SimulatePayoff(r, PayoffVariant::CardCalculator, hooks, months);
        benchmark::DoNotOptimize(months.Months.data());
        if (months.Months.size() != LongestRunMonths)
            state.SkipWithError("months not kept");
    }
}
BENCHMARK(BM_EngineKeepingMonths)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

// From the click to the window drawn on the screen: the window built, shown
// and painted, at 3,144 months and at the 20,955 of the longest run of all.
void BM_OpenScheduleWindow(benchmark::State &state)
{
    QtPlatform platform;
    const std::unique_ptr<PayoffSheet> sheet = LongestSheet();
    OpenWindow(state, [&] { return std::make_unique<ScheduleWindow>(platform, *sheet); });
}
BENCHMARK(BM_OpenScheduleWindow)->Unit(benchmark::kMillisecond);

void BM_OpenLongestScheduleWindow(benchmark::State &state)
{
    QtPlatform platform;
    const std::unique_ptr<PayoffSheet> sheet = LongestCompletingSheet();
    if (sheet->MonthCount() != LongestCompletingMonths)
        state.SkipWithError("not the longest run");
    OpenWindow(state, [&] { return std::make_unique<ScheduleWindow>(platform, *sheet); });
}
BENCHMARK(BM_OpenLongestScheduleWindow)->Unit(benchmark::kMillisecond);

// Twelve cards that each take forty years alone (12 %, 10,000.00, 100.85 a
// month), planned without pledge money, beside one of them through the
// calculator's engine.
PlanCard FortyYearCard() { return {"Card", StoreReal(12), StoreReal(10000), StoreReal(100.85L)}; }

void BM_OneCardFortyYears(benchmark::State &state)
{
    NoHooks hooks;
    for (auto _ : state) {
        PayoffRun r;
        r.Apr = StoreReal(12);
        r.StartBalance = StoreReal(10000);
        r.FirstPayment = StoreReal(100.85L);
        r.Method = PaymentMethod::pmConstant;
        SimulatePayoff(r, PayoffVariant::ExtraMoneyCalculator, hooks);
        if (r.Months < 470)
            state.SkipWithError("not forty years");
    }
}
BENCHMARK(BM_OneCardFortyYears)->Unit(benchmark::kMicrosecond);

void BM_TwelveCardPlan(benchmark::State &state)
{
    const std::vector<PlanCard> cards(MaximumPlanCards, FortyYearCard());
    for (auto _ : state) {
        PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::HighestRate);
        if (!plan.Completed || plan.Months < 470)
            state.SkipWithError("not forty years");
        benchmark::DoNotOptimize(plan.TotalInterest);
    }
}
BENCHMARK(BM_TwelveCardPlan)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {
                                                  {"BM_EngineKeepingMonths", "BM_EngineOnly"},
                                                  {"BM_OpenScheduleWindow", "BM_BareWindow", 0, 15},
                                                  {"BM_OpenLongestScheduleWindow", "BM_BareWindow", 0, 30},
                                                  {"BM_TwelveCardPlan", "BM_OneCardFortyYears"},
                                              });
}
