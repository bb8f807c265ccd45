// Reading chapters 3 to 8 with five of the reader's cards: every figure of
// the six chapters worked out (the tables, bars, pies and pledge graphs and
// the prose they decide), beside the same for the book's own cards; and the
// switch from the book's examples to my cards on a shown page of chapters 3,
// 6, 7 and 8, a change of the cards shown (chapters 6 and 8) and of the
// reader's own pledge (chapter 8), until the page stands painted, beside an
// empty chapter frame.

#include "WindowBenchmarks.h"
#include "chapters/ChapterFactory.h"
#include "chapters/MyCardsStore.h"
#include "payoff/PageProse.h"
#include "schedule/SnowballPlannerFile.h"

#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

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

// A change made on a page of `chapter` with `cards` kept, back and forth:
// each time until the page is painted again. `change(store, window, on)`
// makes it one way (on) or the other.
using PageChange = std::function<void(MyCardsStore &, ChapterFrame &, bool)>;
void ChangeOnPage(benchmark::State &state, int chapter, int page, const std::vector<BookCard> &cards,
                  const PageChange &change)
{
    QTemporaryDir folder;
    FakePlatform platform;
    platform.dataFolder = folder.path();
    PlannerEntries entries;
    for (const BookCard &c : cards)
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
    change(store, *window, false);
    SettleWindow();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        change(store, *window, on);
        SettlePainted(state);
    }
}

// The "Read with" switch, five cards kept.
void SwitchOnPage(benchmark::State &state, int chapter, int page)
{
    ChangeOnPage(state, chapter, page, FiveCards(), [](MyCardsStore &store, ChapterFrame &, bool mine) {
        store.SetChoice(mine ? ReadWith::MyCards : ReadWith::BooksExamples);
    });
}

// Seven cards kept: three of them chosen, or the first five.
std::vector<BookCard> SevenCards()
{
    std::vector<BookCard> cards = FiveCards();
    cards.push_back({"Union", StoreReal(13.9L), StoreReal(2100), StoreReal(60)});
    cards.push_back({"Mastercard", StoreReal(21.49L), StoreReal(4300), StoreReal(120)});
    return cards;
}

void ChooseOnPage(benchmark::State &state, int chapter, int page)
{
    const std::vector<BookCard> cards = SevenCards();
    ChangeOnPage(state, chapter, page, cards, [&](MyCardsStore &store, ChapterFrame &, bool few) {
        store.SetChoice(ReadWith::MyCards);
        store.SetChosen(few ? CardChoice{1, 4, 5} : DefaultCardChoice(cards, PlanOrder::HighestRate));
    });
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

// Cards shown: three of seven, or the first five, on a graph page.
void BM_ChooseChapter6(benchmark::State &state) { ChooseOnPage(state, 6, 5); }
BENCHMARK(BM_ChooseChapter6)->Unit(benchmark::kMillisecond);

void BM_ChooseChapter8(benchmark::State &state) { ChooseOnPage(state, 8, 8); }
BENCHMARK(BM_ChooseChapter8)->Unit(benchmark::kMillisecond);

// A pledge of the reader's own ($40 in place of $50), or none, on its graph.
void BM_OwnPledgeChapter8(benchmark::State &state)
{
    ChangeOnPage(state, 8, 8, FiveCards(), [](MyCardsStore &store, ChapterFrame &window, bool own) {
        store.SetChoice(ReadWith::MyCards);
        window.findChild<QSpinBox *>(QStringLiteral("OwnPledge"))->setValue(own ? 40 : 0);
    });
}
BENCHMARK(BM_OwnPledgeChapter8)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv,
                               {{"BM_MyCardsFigures", "BM_BooksFigures", 0, 20},
                                {"BM_SwitchChapter3", "BM_EmptyFrame", 0, 16},
                                {"BM_SwitchChapter6", "BM_EmptyFrame", 0, 16},
                                {"BM_SwitchChapter7", "BM_EmptyFrame", 0, 16},
                                {"BM_SwitchChapter8", "BM_EmptyFrame", 0, 16},
                                {"BM_ChooseChapter6", "BM_EmptyFrame", 0, 16},
                                {"BM_ChooseChapter8", "BM_EmptyFrame", 0, 16},
                                {"BM_OwnPledgeChapter8", "BM_EmptyFrame", 0, 16}});
}
