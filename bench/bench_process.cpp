// The book as a process, each figure against a bare Qt program started the
// same way in the same run: start-up, from the program being started to
// the contents window painted on the screen (the splash's minimum wait
// left out), and the peak memory of a tour of the book (every page of every
// chapter visited, the order form, the planner with twelve cards kept and
// the schedule window of the longest run open). Each measurement is a new
// process: this program started again with --child=bare, book or tour.
// Run it under X (Xvfb) for the figures a reader would see.

#include "LongSheets.h"
#include "PlannerCards.h"
#include "WindowBenchmarks.h"
#include "chapters/ChapterFactory.h"
#include "order/TOrderForm1.h"
#include "platform/QtBoxes.h"
#include "platform/QtClock.h"
#include "platform/QtFiles.h"
#include "platform/QtPrinting.h"
#include "platform/QtScreen.h"
#include "schedule/ScheduleWindow.h"
#include "schedule/SnowballPlanner.h"
#include "shell/Startup.h"
#include "shell/TChapter_000.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The desktop, with a clock that moves on by the whole wait whenever the
// book waits: the splash's minimum display is left out of the figures.
class NoWaitPlatform final : public Platform,
                             public QtClock,
                             public QtBoxes,
                             public QtScreen,
                             public QtFiles,
                             public QtPrinting {
public:
    std::int64_t tickCount() override { return QtClock::tickCount() + skipped_; }
    void sleepMs(int) override { skipped_ += SplashMinimum; }

private:
    std::int64_t skipped_ = 0;
};

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Says so on its output, which the parent is waiting to read.
void Report(double value)
{
    std::printf("%.3f\n", value);
    std::fflush(stdout);
}

// Reports once `window` has been painted, from the event loop that painted
// it (the contents window's first showing may open the reminder's loop).
class PaintedReport : public QObject {
public:
    explicit PaintedReport(QWidget &window) : window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint && !sent_) {
            sent_ = true;
            QTimer::singleShot(0, [] {
                Report(PeakMegabytes());
                std::_Exit(0); // the figure is out: nothing of the run is left to measure
            });
        }
        return false;
    }

private:
    QWidget &window_;
    bool sent_ = false;
};

void SettleEach(QWidget &window)
{
    window.show();
    SettleWindow(Until::Exposed);
}

int Child(const std::string &mode)
{
    NoWaitPlatform platform;
    if (mode == "bare") {
        QLabel window(QStringLiteral("A bare window"));
        PaintedReport report(window);
        window.show();
        return QApplication::exec();
    }
    std::unique_ptr<TChapter_000> contents = StartBook(platform, StandardBookFactories(platform));
    if (mode == "book") {
        PaintedReport report(*contents);
        contents->show();
        return QApplication::exec();
    }
    // The tour: every page of every chapter, then the windows beyond them,
    // all left open. A reminder the book raises on the way is closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);
    SettleEach(*contents);
    for (int chapter = 1; chapter <= 9; ++chapter) {
        std::unique_ptr<ChapterFrame> window(CreateChapterWindow(chapter, platform, contents.get()));
        SettleEach(*window);
        for (int page = 1; page <= window->PageCount(); ++page) {
            window->ShowPage(page);
            SettleWindow(Until::Idle);
        }
    }
    if (auto *form = contents->findChild<TOrderForm1 *>())
        SettleEach(*form);
    TypeTwelveCards(platform);
    SnowballPlanner planner(platform, contents.get());
    SettleEach(planner);
    const std::unique_ptr<PayoffSheet> sheet = LongestCompletingSheet();
    ScheduleWindow schedule(platform, *sheet, contents.get());
    SettleEach(schedule);
    Report(PeakMegabytes());
    std::_Exit(0);
}

std::string Self;

// Starts a child; the time until it reported (its window painted), and what
// it reported.
std::pair<double, double> RunChild(const char *mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromStdString(Self), {QStringLiteral("--child=%1").arg(QLatin1String(mode))});
    if (!child.waitForReadyRead(30000))
        return {-1, -1};
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double value = child.readLine().trimmed().toDouble();
    if (!child.waitForFinished(30000))
        child.kill();
    return {seconds, value};
}

double BarePeak = 0, TourPeak = 0;

template <int Mode>
void BM_Start(benchmark::State &state)
{
    const char *mode = Mode == 0 ? "bare" : "book";
    for (auto _ : state) {
        const auto [seconds, peak] = RunChild(mode);
        if (seconds < 0)
            state.SkipWithError("the program did not report");
        state.SetIterationTime(std::max(seconds, 1e-9));
        if (Mode == 0)
            BarePeak = peak;
    }
}
BENCHMARK_TEMPLATE(BM_Start, 0)->Name("BM_StartBareQtWindow")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Start, 1)->Name("BM_StartBook")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TourPeakMemory(benchmark::State &state)
{
    for (auto _ : state) {
        const auto [seconds, peak] = RunChild("tour");
        if (seconds < 0)
            state.SkipWithError("the tour did not report");
        state.SetIterationTime(std::max(seconds, 1e-9));
        TourPeak = peak;
    }
    state.counters["peak MB"] = TourPeak;
}
BENCHMARK(BM_TourPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0) {
            QApplication app(argc, argv);
            return Child(argv[i] + 8);
        }
    Self = argv[0];
    const int result = RunWindowBenchmarks(
        argc, argv, {{"BM_StartBook/manual_time", "BM_StartBareQtWindow/manual_time", 1.4}});
    if (TourPeak > 0)
        std::printf("BM_TourPeakMemory peak %.1f MB, a bare Qt window %.1f MB  goal <= 50 MB: %s\n", TourPeak,
                    BarePeak, TourPeak <= 50 ? "met" : "MISSED");
    return result;
}
