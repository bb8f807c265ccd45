// Reading chapters 3 to 8 with five of the reader's cards: every figure of
// the six chapters worked out (the tables, bars, pies and pledge graphs and
// the prose they decide), beside the same for the book's own cards; and the
// switch from the book's examples to my cards on a shown page of chapters 3
// 6 and 8, until the page stands painted, beside an empty chapter frame.

#include "WindowBenchmarks.h"
#include "chapters/ChapterFactory.h"
#include "chapters/MyCardsStore.h"
#include "payoff/PageProse.h"
#include "schedule/SnowballPlannerFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

std::vector<BookCard> FiveCards()
{
    const auto card = [](const char *name, Working apr, Working balance, Working payment) {
        return BookCard{name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
    };
    return {card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25), card("Discover", 15.5L, 5400, 108),
            card("Amex", 19.24L, 1875, 56), card("Gas", 24.0L, 410, 20)};
}

void AllFigures(benchmark::State &state, const std::vector<BookCard> &set, const BookCard &one)
{
    for (auto _ : state) {
        const Schedules::ScheduleFigures schedules = Schedules::ComputeScheduleFigures(one);
        const CardSetFigures cards = ComputeCardSetFigures(set);
        const ProseFigures three = Chapter3Prose(one, schedules);
        const ProseFigures six = Chapter6Prose(cards);
        const ProseFigures seven = Chapter7Prose(cards);
        const ProseFigures eight = Chapter8Prose(cards, SameMoneyPledges(cards));
        benchmark::DoNotOptimize(three.size() + six.size() + seven.size() + eight.size() +
                                 cards.pledgeGraphs[2].bars.size());
    }
}

void BM_BooksFigures(benchmark::State &state) { AllFigures(state, TheBooksSampleCards(), TheBooksCard()); }
BENCHMARK(BM_BooksFigures)->Unit(benchmark::kMillisecond);

void BM_MyCardsFigures(benchmark::State &state) { AllFigures(state, FiveCards(), FiveCards().front()); }
BENCHMARK(BM_MyCardsFigures)->Unit(benchmark::kMillisecond);

// The "Read with" switch on a page of `chapter`, back and forth: each time
// until the page is painted again with the other cards.
void SwitchOnPage(benchmark::State &state, int chapter, int page)
{
    QTemporaryDir folder;
    FakePlatform platform;
    platform.dataFolder = folder.path();
    PlannerEntries entries;
    for (const BookCard &c : FiveCards())
        entries = *WithCardKept(entries, c);
    QFile file(QDir(folder.path()).filePath(QLatin1String(PlannerAutosaveName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(PlannerFileBytes(entries)) < 0) {
        state.SkipWithError("no cards kept");
        return;
    }
    file.close();
    MyCardsStore store(platform);
    ChapterServices services;
    services.myCards = &store;
    std::unique_ptr<ChapterFrame> window(CreateChapterWindow(chapter, platform, nullptr, services));
    window->show();
    window->ShowPage(page);
    SettleWindow();
    bool mine = false;
    for (auto _ : state) {
        mine = !mine;
        store.SetChoice(mine ? ReadWith::MyCards : ReadWith::BooksExamples);
        SettlePainted(state);
    }
}

// The switch to my cards alone is what a reader waits for; the way back is
// measured with it, and takes as long.
void BM_SwitchChapter3(benchmark::State &state) { SwitchOnPage(state, 3, 3); }
BENCHMARK(BM_SwitchChapter3)->Unit(benchmark::kMillisecond);

void BM_SwitchChapter6(benchmark::State &state) { SwitchOnPage(state, 6, 5); }
BENCHMARK(BM_SwitchChapter6)->Unit(benchmark::kMillisecond);

void BM_SwitchChapter7(benchmark::State &state) { SwitchOnPage(state, 7, 3); }
BENCHMARK(BM_SwitchChapter7)->Unit(benchmark::kMillisecond);

void BM_SwitchChapter8(benchmark::State &state) { SwitchOnPage(state, 8, 8); }
BENCHMARK(BM_SwitchChapter8)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv,
                               {{"BM_MyCardsFigures", "BM_BooksFigures", 0, 20},
                                {"BM_SwitchChapter3", "BM_EmptyFrame", 0, 16},
                                {"BM_SwitchChapter6", "BM_EmptyFrame", 0, 16},
                                {"BM_SwitchChapter7", "BM_EmptyFrame", 0, 16},
                                {"BM_SwitchChapter8", "BM_EmptyFrame", 0, 16}});
}
