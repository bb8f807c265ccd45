// Building the two graph chapters and handling one bar hover, each as a
// ratio to building an empty chapter frame in the same run (all in one
// unit, as the ratios need).

#include "WindowBenchmarks.h"
#include "chapters/TChapter_006.h"
#include "chapters/TChapter_008.h"
#include "support/FakePlatform.h"
#include "widgets/HoverGraph.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildChapter6(benchmark::State &state)
{
    FakePlatform platform;
    for (auto _ : state) {
        TChapter_006 window(platform);
        benchmark::DoNotOptimize(window.PageCount());
    }
}
BENCHMARK(BM_BuildChapter6)->Unit(benchmark::kMicrosecond);

void BM_BuildChapter8(benchmark::State &state)
{
    FakePlatform platform;
    for (auto _ : state) {
        TChapter_008 window(platform);
        benchmark::DoNotOptimize(window.PageCount());
    }
}
BENCHMARK(BM_BuildChapter8)->Unit(benchmark::kMicrosecond);

// A move onto a bar of the shown graph, alternating between two bars so that
// every move changes the readout, the arrow and their colour, and paints.
void BM_HoverBar(benchmark::State &state)
{
    FakePlatform platform;
    TChapter_008 window(platform);
    window.show();
    window.ShowPage(7);
    QCoreApplication::processEvents();
    auto *graph = window.findChild<HoverGraph *>(QStringLiteral("Panel1"));
    const QPoint points[2] = {window.findChild<QWidget *>(QStringLiteral("Panel28"))->geometry().center(),
                              window.findChild<QWidget *>(QStringLiteral("Panel30"))->geometry().center()};
    int k = 0;
    for (auto _ : state) {
        const QPoint at = points[k ^= 1];
        QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(graph, &move);
        graph->repaint();
    }
    if (graph->shownBar() < 0)
        state.SkipWithError("no bar was shown");
}
BENCHMARK(BM_HoverBar)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {{"BM_BuildChapter6", "BM_EmptyFrame"}, {"BM_BuildChapter8", "BM_EmptyFrame"}, {"BM_HoverBar", "BM_EmptyFrame"}});
}
