// Every window of the book built, shown and painted, each against a bare
// window of one label opened the same way in the same run: the contents
// window, the nine chapters, the order form, the small windows of the run,
// the snowball planner with twelve cards kept and the schedule window at
// 3,144 and at 20,955 months. Run it under X (Xvfb) for the figures the
// reader would see; offscreen, painting costs next to nothing.

#include "LongSheets.h"
#include "PlannerCards.h"
#include "WindowBenchmarks.h"
#include "chapters/ChapterFactory.h"
#include "order/TOrderForm1.h"
#include "schedule/ScheduleWindow.h"
#include "schedule/SnowballPlanner.h"
#include "shell/TChapter_000.h"
#include "shell/TPleaseStandBy.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"

#include <QTableView>

namespace {

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void BM_Contents(benchmark::State &state)
{
    QtPlatform platform;
    OpenWindow(state, [&] {
        return std::make_unique<TChapter_000>(platform, [](int, Platform &, QWidget *) { return nullptr; });
    });
}
BENCHMARK(BM_Contents)->Unit(benchmark::kMillisecond);

void BM_Chapter(benchmark::State &state)
{
    QtPlatform platform;
    const int chapter = static_cast<int>(state.range(0));
    OpenWindow(state, [&] { return std::unique_ptr<ChapterFrame>(CreateChapterWindow(chapter, platform, nullptr)); });
}
BENCHMARK(BM_Chapter)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

void BM_OrderForm(benchmark::State &state)
{
    QtPlatform platform;
    OpenWindow(state, [&] { return std::make_unique<TOrderForm1>(platform); });
}
BENCHMARK(BM_OrderForm)->Unit(benchmark::kMillisecond);

void BM_Reminder(benchmark::State &state)
{
    OpenWindow(state, [] { return std::make_unique<TStaleDate>(); });
}
BENCHMARK(BM_Reminder)->Unit(benchmark::kMillisecond);

void BM_Farewell(benchmark::State &state)
{
    OpenWindow(state, [] { return std::make_unique<Tgoodbye>(); });
}
BENCHMARK(BM_Farewell)->Unit(benchmark::kMillisecond);

void BM_PleaseStandBy(benchmark::State &state)
{
    OpenWindow(state, [] { return std::make_unique<TPleaseStandBy>(); });
}
BENCHMARK(BM_PleaseStandBy)->Unit(benchmark::kMillisecond);

// Twelve cards kept in the run's own data folder for the next planner to open
// with, as it reads them.
bool KeepTwelveCards(Platform &platform)
{
    TypeTwelveCards(platform);
    SnowballPlanner again(platform);
    QAbstractItemModel *cards = again.findChild<QTableView *>(QStringLiteral("PlanCards"))->model();
    return cards->rowCount() >= MaximumPlanCards &&
           cards->index(MaximumPlanCards - 1, 0).data().toString() == QStringLiteral("Card 12");
}

void BM_PlannerTwelveCardsKept(benchmark::State &state)
{
    PrivateDataPlatform platform;
    if (!KeepTwelveCards(platform))
        state.SkipWithError("the twelve cards were not kept");
    OpenWindow(state, [&] { return std::make_unique<SnowballPlanner>(platform); });
}
BENCHMARK(BM_PlannerTwelveCardsKept)->Unit(benchmark::kMillisecond);

void BM_ScheduleWindow(benchmark::State &state)
{
    QtPlatform platform;
    const std::unique_ptr<PayoffSheet> sheet = state.range(0) == 1 ? LongestSheet() : LongestCompletingSheet();
    OpenWindow(state, [&] { return std::make_unique<ScheduleWindow>(platform, *sheet); });
    state.counters["months"] = sheet->MonthCount();
}
BENCHMARK(BM_ScheduleWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    std::vector<RatioGoal> goals;
    const auto window = [&](const std::string &name) { goals.push_back({name, "BM_BareWindow", 2.2, 10}); };
    window("BM_Contents");
    for (int c = 1; c <= 9; ++c)
        window("BM_Chapter/" + std::to_string(c));
    for (const char *name : {"BM_OrderForm", "BM_Reminder", "BM_Farewell", "BM_PleaseStandBy",
                             "BM_PlannerTwelveCardsKept"})
        window(name);
    goals.push_back({"BM_ScheduleWindow/1", "BM_BareWindow", 0, 15});
    goals.push_back({"BM_ScheduleWindow/2", "BM_BareWindow", 0, 30});
    return RunWindowBenchmarks(argc, argv, std::move(goals));
}
