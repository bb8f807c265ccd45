// Opening the three schedule chapters' windows, and chapter 3's Show All
// click through the real window, each until painted and beside opening an
// empty chapter frame in the same run.

#include "WindowBenchmarks.h"
#include "chapters/TChapter_003.h"
#include "chapters/TChapter_004.h"
#include "chapters/TChapter_005.h"
#include "platform/QtPlatform.h"
#include "support/FrameControls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// Each window built, shown and painted.
template <class Chapter>
void BM_BuildWindow(benchmark::State &state)
{
    QtPlatform platform;
    OpenWindow(state, [&] { return std::make_unique<Chapter>(platform); });
}
BENCHMARK_TEMPLATE(BM_BuildWindow, TChapter_003)->Name("BM_Chapter3Window")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildWindow, TChapter_004)->Name("BM_Chapter4Window")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildWindow, TChapter_005)->Name("BM_Chapter5Window")->Unit(benchmark::kMillisecond);

// From page 2 with the first row shown: eleven rows and the totals, each
// cell painted as it is written, until the event loop has painted the last.
void BM_ShowAllClick(benchmark::State &state)
{
    QtPlatform platform;
    TChapter_003 window(platform);
    window.show();
    QCoreApplication::processEvents();
    QPushButton *showAll = child(window, "ShowAll");
    QLabel *lastRow = child<QLabel>(window, "NBal12");
    for (auto _ : state) {
        state.PauseTiming();
        window.hide();
        window.show(); // a new showing starts from an empty table
        window.ShowPage(2);
        SettleWindow();
        state.ResumeTiming();
        showAll->click();
        SettlePainted(state);
        if (lastRow->text() != QLatin1String("$1855.41"))
            state.SkipWithError("the table did not complete");
    }
}
BENCHMARK(BM_ShowAllClick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {{"BM_Chapter3Window", "BM_EmptyFrame"},
                                              {"BM_Chapter4Window", "BM_EmptyFrame"},
                                              {"BM_Chapter5Window", "BM_EmptyFrame"},
                                              {"BM_ShowAllClick", "BM_EmptyFrame"}});
}
