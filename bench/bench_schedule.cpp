// The payoff schedule on the longest completing case of the card calculator
// (30 %, 10,000.00, 260.00: 3,144 months), each measurement a ratio to the
// calculator's own work in the same run: the engine keeping its months
// against the engine alone, and opening the schedule window and printing it
// to PDF against a whole Calculate click of chapter 2; and a twelve-card
// snowball plan against one card's run of the same length.

#include "LongestRun.h"
#include "WindowBenchmarks.h"
#include "chapters/TChapter_002.h"
#include "chapters/calculator/CalculatorFields.h"
#include "payoff/PayoffSheet.h"
#include "payoff/SnowballPlan.h"
#include "platform/QtPlatform.h"
#include "schedule/QtSchedulePrinter.h"
#include "schedule/ScheduleWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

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

PayoffSheet LongestSheet()
{
    PayoffRun r = LongestRun();
    NoHooks hooks;
    MonthRecorder months;
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks, months);
    return PayoffSheet({"Harbor Bank", true}, *PayoffSchedule::FromRun(r, months));
}

// From the click to the window drawn on the screen: the window built, shown
// and painted once.
void BM_OpenScheduleWindow(benchmark::State &state)
{
    QtPlatform platform;
    const PayoffSheet sheet = LongestSheet();
    for (auto _ : state) {
        ScheduleWindow window(platform, sheet);
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_OpenScheduleWindow)->Unit(benchmark::kMillisecond);

// The whole printout, 60 pages, written to a PDF file.
void BM_PrintToPdf(benchmark::State &state)
{
    const PayoffSheet sheet = LongestSheet();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("schedule.pdf"));
    for (auto _ : state) {
        if (PrintScheduleToPdf(file, sheet, "Quillamy - Payoff Schedule"))
            state.SkipWithError("printing failed");
    }
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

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
                                                  {"BM_OpenScheduleWindow", "BM_CalculateClick"},
                                                  {"BM_PrintToPdf", "BM_CalculateClick"},
                                                  {"BM_TwelveCardPlan", "BM_OneCardFortyYears"},
                                              });
}
