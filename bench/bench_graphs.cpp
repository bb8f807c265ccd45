// Opening the two graph chapters and handling one bar hover, each until
// painted and as a ratio to opening an empty chapter frame in the same run.

#include "WindowBenchmarks.h"
#include "chapters/TChapter_006.h"
#include "chapters/TChapter_008.h"
#include "support/FakePlatform.h"
#include "widgets/HoverGraph.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// Each graph chapter built, shown and painted.
template <class Chapter>
void BM_OpenChapter(benchmark::State &state)
{
    FakePlatform platform;
    OpenWindow(state, [&] { return std::make_unique<Chapter>(platform); });
}
BENCHMARK_TEMPLATE(BM_OpenChapter, TChapter_006)->Name("BM_OpenChapter6")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OpenChapter, TChapter_008)->Name("BM_OpenChapter8")->Unit(benchmark::kMicrosecond);

// A move onto a bar of the graph on screen, alternating between two bars so
// that every move changes the readout, the arrow and their colour, until the
// event loop has painted them.
void BM_HoverBar(benchmark::State &state)
{
    FakePlatform platform;
    TChapter_008 window(platform);
    window.show();
    window.ShowPage(7);
    SettleWindow();
    auto *graph = window.findChild<HoverGraph *>(QStringLiteral("Panel1"));
    const QPoint points[2] = {window.findChild<QWidget *>(QStringLiteral("Panel28"))->geometry().center(),
                              window.findChild<QWidget *>(QStringLiteral("Panel30"))->geometry().center()};
    int k = 0;
    for (auto _ : state) {
        const QPoint at = points[k ^= 1];
        QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(graph, &move);
        SettlePainted(state);
    }
    if (graph->shownBar() < 0)
        state.SkipWithError("no bar was shown");
}
BENCHMARK(BM_HoverBar)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {{"BM_OpenChapter6", "BM_EmptyFrame"}, {"BM_OpenChapter8", "BM_EmptyFrame"}, {"BM_HoverBar", "BM_EmptyFrame"}});
}
