// The snowball planner with twelve cards of forty years each (12 %,
// 10,000.00, 100.85 a month, no pledge), each measurement a ratio to work of
// the same run: the planner's whole Calculate click, after a change and
// again on the same cards, until the event loop has laid out and painted its
// results, against chapter 2's Calculate click on its longest case; the
// search for the smallest pledge that pays every card within forty years
// against one plan of the same cards.

#include "WindowBenchmarks.h"
#include "payoff/SnowballPlanModel.h"
#include "platform/QtPlatform.h"
#include "schedule/SnowballPlanner.h"

#include <QSpinBox>
#include <QAbstractItemModel>
#include <QTableView>

namespace {

PlanCard FortyYearCard() { return {"Card", StoreReal(12), StoreReal(10000), StoreReal(100.85L)}; }

BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMillisecond);

// The planner with the twelve cards typed in, laid out and painted.
class TwelveCardPlanner {
public:
    TwelveCardPlanner() : window_(platform_)
    {
        window_.show();
        QAbstractItemModel *cards = window_.findChild<QTableView *>(QStringLiteral("PlanCards"))->model();
        for (int r = 0; r < MaximumPlanCards; ++r) {
            if (r > 0)
                window_.BtnAddCardClick();
            const QStringList texts{QStringLiteral("Card %1").arg(r + 1), QStringLiteral("12"),
                                    QStringLiteral("10000"), QStringLiteral("100.85")};
            for (int c = 0; c < texts.size(); ++c)
                cards->setData(cards->index(r, c), texts[c]);
        }
        pledge_ = window_.findChild<QSpinBox *>(QStringLiteral("Pledge"));
        SettleWindow();
    }
    SnowballPlanner &window() { return window_; }
    QSpinBox *pledge() { return pledge_; }

private:
    PrivateDataPlatform platform_;
    SnowballPlanner window_;
    QSpinBox *pledge_ = nullptr;
};

// A Calculate click as a reader makes it: after a change (the pledge, here
// $0 and $1 in turn) has emptied the plan shown, up to the event loop having
// laid out and painted the new results.
void BM_PlannerCalculateTwelveCards(benchmark::State &state)
{
    TwelveCardPlanner planner;
    SnowballPlanner &window = planner.window();
    int passes = 0;
    int pledge = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pledge = 1 - pledge;
        planner.pledge()->setValue(pledge);
        SettleWindow(); // the emptied window painted, as before the reader clicks
        state.ResumeTiming();
        window.BtnCalculateClick();
        passes = SettlePainted(state).passes; // the results laid out and painted
        if (!window.result().Completed || window.result().Months < 450)
            state.SkipWithError("not forty years");
    }
    state.counters["loop passes"] = passes;
}
BENCHMARK(BM_PlannerCalculateTwelveCards)->Unit(benchmark::kMillisecond);

// Calculate pressed again on the plan shown, nothing changed.
void BM_PlannerCalculateAgain(benchmark::State &state)
{
    TwelveCardPlanner planner;
    SnowballPlanner &window = planner.window();
    for (auto _ : state) {
        window.BtnCalculateClick();
        SettleWindow(Until::Idle); // the same results: nothing need be painted again
        if (!window.result().Completed)
            state.SkipWithError("no plan");
    }
}
BENCHMARK(BM_PlannerCalculateAgain)->Unit(benchmark::kMillisecond);

void BM_TwelveCardPlan(benchmark::State &state)
{
    const std::vector<PlanCard> cards(MaximumPlanCards, FortyYearCard());
    for (auto _ : state) {
        PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::HighestRate);
        benchmark::DoNotOptimize(plan.TotalInterest);
    }
}
BENCHMARK(BM_TwelveCardPlan)->Unit(benchmark::kMillisecond);

// The same cards paid within twenty years instead of forty: the smallest
// pledge that does it, found by search on the plan.
void BM_TargetSearchFortyYears(benchmark::State &state)
{
    const std::vector<PlanCard> cards(MaximumPlanCards, FortyYearCard());
    for (auto _ : state) {
        std::optional<std::int32_t> pledge = SmallestPledgeFor(cards, PlanOrder::HighestRate, 240);
        if (!pledge || *pledge == 0)
            state.SkipWithError("no pledge found");
        benchmark::DoNotOptimize(pledge);
    }
}
BENCHMARK(BM_TargetSearchFortyYears)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {
                                                  {"BM_PlannerCalculateTwelveCards", "BM_CalculateClick", 0, 20},
                                                  {"BM_PlannerCalculateAgain", "BM_CalculateClick", 0, 20},
                                                  {"BM_TargetSearchFortyYears", "BM_TwelveCardPlan", 0, 50},
                                              });
}
