// A whole Calculate click of each calculator on the longest completing case
// (30 %, 10,000.00, 260.00: 3,144 months; chapter 7 also runs it with $5
// extra), through the real window until its results are painted, beside the
// engine alone on the same runs.

#include "LongestRun.h"
#include "WindowBenchmarks.h"
#include "chapters/TChapter_007.h"
#include "payoff/PayoffEngine.h"
#include "platform/QtPlatform.h"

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
BENCHMARK(BM_EngineOnly)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMillisecond);

// Chapter 7's two passes, the engine alone.
void BM_ExtraMoneyEngineOnly(benchmark::State &state)
{
    NoHooks hooks;
    for (auto _ : state) {
        for (int extra : {0, 5}) {
            PayoffRun r = LongestRun();
            r.Extra = extra;
            SimulatePayoff(r, PayoffVariant::ExtraMoneyCalculator, hooks);
            benchmark::DoNotOptimize(r.TotalInterest);
        }
    }
}
BENCHMARK(BM_ExtraMoneyEngineOnly)->Unit(benchmark::kMillisecond);

// Chapter 7's Calculate click, both passes: a change of the name between
// clicks makes both results stale, as a reader's new card would.
void BM_ExtraMoneyCalculateClick(benchmark::State &state)
{
    QtPlatform platform;
    TChapter_007 window(platform);
    window.show();
    window.ShowPage(5);
    const auto field = [&](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); };
    field("EditApr")->setText(QStringLiteral("30"));
    field("EditBal")->setText(QStringLiteral("10000"));
    field("EditPmt")->setText(QStringLiteral("260"));
    SettleWindow();
    auto *calculate = window.findChild<QPushButton *>(QStringLiteral("BtnCalculate"));
    QLineEdit *payments = field("TotalPayments1");
    for (auto _ : state) {
        state.PauseTiming();
        field("EditName")->setText(field("EditName")->text() == QLatin1String("a") ? QString() : QStringLiteral("a"));
        state.ResumeTiming();
        calculate->click();
        SettlePainted(state);
        if (payments->text() != QLatin1String("3,144"))
            state.SkipWithError("the run did not complete");
    }
}
BENCHMARK(BM_ExtraMoneyCalculateClick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv,
                               {{"BM_CalculateClick", "BM_EngineOnly"},
                                {"BM_ExtraMoneyCalculateClick", "BM_ExtraMoneyEngineOnly"}});
}
