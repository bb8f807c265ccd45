// The book as a process, each figure against a bare Qt program started the
// same way in the same run: start-up, from the program being started to
// the contents window painted on the screen (the splash's minimum wait
// left out), and the peak memory of a tour of the book (every page of every
// chapter visited, the order form, the planner with twelve cards kept and
// the schedule window of the longest run open). Each measurement is a new
// process: this program started again with --child=bare, book or tour.
// Run it under X (Xvfb) for the figures a reader would see. The tour also
// reports its resident memory after each step, split into private memory
// (anon: the heap), mapped files (the libraries' code, fonts) and shared
// memory (the window buffers shared with the X server), and the mappings
// that hold most of it at the end.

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
#include "shell/TStaleDate.h"
#include "shell/TChapter_000.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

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

// Shows `window` and runs the event loop until the window itself, not just
// some window, has been painted on the screen, and nothing is left to do:
// its buffer is then in the figures. A paint before the window is exposed
// (a widget grabbed into a picture) does not count. Says whether the window
// was painted within two seconds.
bool SettleEach(QWidget &window)
{
    struct OwnPaint : QObject {
        QWidget *window = nullptr;
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->window() == window && window->windowHandle() &&
                window->windowHandle()->isExposed())
                painted = true;
            return false;
        }
    } paint;
    paint.window = &window;
    QCoreApplication::instance()->installEventFilter(&paint);
    window.show();
    QElapsedTimer clock;
    clock.start();
    while (!paint.painted && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::instance()->removeEventFilter(&paint);
    SettleWindow(Until::Idle);
    return paint.painted;
}

// Megabytes of the process's resident memory, read from /proc/self/status.
struct Resident {
    double all = 0, anon = 0, file = 0, shmem = 0, peak = 0;
};

Resident ResidentNow()
{
    Resident r;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return r;
    const std::pair<const char *, double *> fields[] = {
        {"VmRSS:", &r.all}, {"RssAnon:", &r.anon}, {"RssFile:", &r.file}, {"RssShmem:", &r.shmem}, {"VmHWM:", &r.peak}};
    for (const QByteArray &line : status.readAll().split('\n'))
        for (const auto &[name, value] : fields)
            if (line.startsWith(name))
                *value = line.mid(static_cast<qsizetype>(std::strlen(name))).simplified().split(' ').value(0).toDouble() /
                         1024.0;
    return r;
}

std::string Curve;

// One step of the tour's curve; a window the window system never showed has
// no buffer in it, which the curve says.
void Sample(const QString &step, bool painted = true)
{
    const Resident r = ResidentNow();
    char line[200];
    std::snprintf(line, sizeof line, "  %-24s %5.1f MB  (anon %4.1f, file %4.1f, shmem %4.1f; peak so far %4.1f)%s\n",
                  step.toUtf8().constData(), r.all, r.anon, r.file, r.shmem, r.peak, painted ? "" : "  NOT PAINTED");
    Curve += line;
}

// The mappings that hold the most resident memory, from /proc/self/smaps:
// each library or file by its name, private memory as [heap] or [anon].
std::string LargestMappings(int count)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    std::map<QByteArray, double> resident;
    QByteArray current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.endsWith(" kB"))
            current = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArray("[anon]");
        else if (line.startsWith("Rss:"))
            resident[current] += fields.value(1).toDouble() / 1024.0;
    }
    std::vector<std::pair<double, QByteArray>> largest;
    for (const auto &[name, megabytes] : resident)
        largest.emplace_back(megabytes, name);
    std::sort(largest.rbegin(), largest.rend());
    std::string out;
    for (int i = 0; i < count && i < static_cast<int>(largest.size()); ++i) {
        char line[300];
        std::snprintf(line, sizeof line, "    %5.2f MB  %s\n", largest[static_cast<std::size_t>(i)].first,
                      largest[static_cast<std::size_t>(i)].second.constData());
        out += line;
    }
    return out;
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
    // all left open. The out-of-date reminder the book raises on the way is
    // closed; the planner and the schedule window are modal too, and stay.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *reminder = qobject_cast<TStaleDate *>(QApplication::activeModalWidget()))
            reminder->close();
    });
    closer.start(20);
    Sample(QStringLiteral("started"));
    Sample(QStringLiteral("contents"), SettleEach(*contents));
    // The closed reminder gives up its window a moment after it closes; a
    // reader is not through the chapters sooner.
    QElapsedTimer moment;
    moment.start();
    while (contents->reminderWindow() && contents->reminderWindow()->windowHandle() && moment.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (int chapter = 1; chapter <= 9; ++chapter) {
        std::unique_ptr<ChapterFrame> window(CreateChapterWindow(chapter, platform, contents.get()));
        const bool painted = SettleEach(*window);
        for (int page = 1; page <= window->PageCount(); ++page) {
            window->ShowPage(page);
            SettleWindow(Until::Idle);
        }
        Sample(QStringLiteral("chapter %1, all pages").arg(chapter), painted);
    }
    TOrderForm1 *form = contents->orderForm();
    Sample(QStringLiteral("order form"), form && SettleEach(*form));
    TypeTwelveCards(platform);
    SnowballPlanner planner(platform, contents.get());
    Sample(QStringLiteral("planner, 12 cards"), SettleEach(planner));
    const std::unique_ptr<PayoffSheet> sheet = LongestCompletingSheet();
    Sample(QStringLiteral("20,955 months worked out"));
    ScheduleWindow schedule(platform, *sheet, contents.get());
    Sample(QStringLiteral("schedule window"), SettleEach(schedule));
    // The peak first, for the parent, taken before the mappings are read
    // (reading them takes memory); the curve and the mappings after it.
    const double peak = ResidentNow().peak;
    const std::string mappings = LargestMappings(12);
    std::printf("%.3f\n%s  largest mappings at the end:\n%s", peak, Curve.c_str(), mappings.c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

std::string Self;

// Starts a child (this program in `mode`, or the program `mode` names); the
// time until it reported (its window painted), and what it reported.
std::pair<double, double> RunChild(const char *mode, QByteArray *rest = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    if (mode[0] == '/')
        child.start(QString::fromUtf8(mode), {});
    else
        child.start(QString::fromStdString(Self), {QStringLiteral("--child=%1").arg(QLatin1String(mode))});
    if (!child.waitForReadyRead(30000))
        return {-1, -1};
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double value = child.readLine().trimmed().toDouble();
    if (!child.waitForFinished(30000))
        child.kill();
    if (rest)
        *rest = child.readAll();
    return {seconds, value};
}

std::vector<double> BarePeaks, TourPeaks, BareProgramPeaks;
std::vector<std::pair<double, QByteArray>> TourCurves; // each tour's peak and curve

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
            BarePeaks.push_back(peak);
    }
}
BENCHMARK_TEMPLATE(BM_Start, 0)->Name("BM_StartBareQtWindow")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Start, 1)->Name("BM_StartBook")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TourPeakMemory(benchmark::State &state)
{
    double last = 0;
    for (auto _ : state) {
        QByteArray curve;
        const auto [seconds, peak] = RunChild("tour", &curve);
        if (seconds < 0)
            state.SkipWithError("the tour did not report");
        state.SetIterationTime(std::max(seconds, 1e-9));
        TourPeaks.push_back(peak);
        TourCurves.emplace_back(peak, curve);
        last = peak;
        // The floor beside it, in the same run.
        if (const double floor = RunChild(QUILLAMY_BARE_QT_WINDOW).second; floor > 0)
            BareProgramPeaks.push_back(floor);
    }
    state.counters["peak MB"] = last;
}

// "min / median / max" of the figures.
std::string Spread(std::vector<double> figures)
{
    if (figures.empty())
        return "none";
    std::sort(figures.begin(), figures.end());
    char text[80];
    std::snprintf(text, sizeof text, "%.1f / %.1f / %.1f", figures.front(), figures[(figures.size() - 1) / 2],
                  figures.back());
    return text;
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
    if (!TourPeaks.empty()) {
        // The curve of the tour whose peak is the median is the one shown.
        std::sort(TourCurves.begin(), TourCurves.end());
        const auto &[median, curve] = TourCurves[(TourCurves.size() - 1) / 2];
        std::printf("BM_TourPeakMemory peak (min / median / max) %s MB  goal <= 50 MB: %s\n"
                    "  a bare Qt window: %s MB in this program (all the book's libraries loaded), %s MB in a "
                    "program of one label (bare_qt_window)\nThe median tour, step by step:\n%s",
                    Spread(TourPeaks).c_str(), median <= 50 ? "met" : "MISSED", Spread(BarePeaks).c_str(),
                    Spread(BareProgramPeaks).c_str(), curve.constData());
    }
    return result;
}
