// Building the two graph chapters and handling one bar hover, each as a
// ratio to building an empty chapter frame in the same run (all in one
// unit, as the ratios need).

#include "RatioReporter.h"
#include "chapters/TChapter_006.h"
#include "chapters/TChapter_008.h"
#include "support/FakePlatform.h"
#include "widgets/HoverGraph.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

void BM_EmptyFrame(benchmark::State &state)
{
    FakePlatform platform;
    ChapterPlan plan;
    plan.pages = PlainPages(0, 1);
    for (auto _ : state) {
        ChapterFrame frame(plan, platform);
        benchmark::DoNotOptimize(frame.PageCount());
    }
}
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
        {"BM_BuildChapter6", "BM_EmptyFrame"}, {"BM_BuildChapter8", "BM_EmptyFrame"}, {"BM_HoverBar", "BM_EmptyFrame"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
