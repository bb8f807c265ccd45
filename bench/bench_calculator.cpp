// A whole Calculate click of chapter 2's calculator on the longest completing
// case (30 %, 10,000.00, 260.00: 3,144 months), through the real window drawn
// offscreen, beside the engine alone on the same run.

#include "LongestRun.h"
#include "RatioReporter.h"
#include "chapters/TChapter_002.h"
#include "chapters/calculator/CalculatorFields.h"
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

void BM_CalculateClick(benchmark::State &state)
{
    QtPlatform platform;
    TChapter_002 window(platform);
    window.show();
    window.ShowPage(8);
    window.Fields->EditApr->setText(QStringLiteral("30"));
    window.Fields->EditBal->setText(QStringLiteral("10000"));
    window.Fields->EditPmt->setText(QStringLiteral("260"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.BtnGoFigure->click(); // returns when the result fields are final
        if (window.EditStdPayments->text() != QLatin1String("3,144"))
            state.SkipWithError("the run did not complete");
    }
}
BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{{"BM_CalculateClick", "BM_EngineOnly"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
