// A whole Calculate click of chapter 2's calculator on the longest completing
// case (30 %, 10,000.00, 260.00: 3,144 months), through the real window drawn
// offscreen, beside the engine alone on the same run.

#include "LongestRun.h"
#include "WindowBenchmarks.h"
#include "chapters/TChapter_002.h"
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

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {{"BM_CalculateClick", "BM_EngineOnly"}});
}
