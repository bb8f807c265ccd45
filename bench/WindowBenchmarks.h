#pragma once

// What the window benchmarks share: the event loop run until a window
// stands painted, their baselines and their main().
//
// Every window benchmark times until the event loop has painted what it
// changed, and fails when nothing was painted: under X a window is painted
// only once the server has shown it, which a benchmark that stops when
// show() or click() returns never waits for.

#include "RatioReporter.h"
#include "chapters/TChapter_002.h"
#include "platform/QtPlatform.h"
#include "support/FakePlatform.h"
#include "widgets/ChapterFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The desktop with a data folder of the run's own, for the planner's kept
// cards: away from the reader's, and never locked by another run at the
// same time (a locked folder would stop the run at a message box).
class PrivateDataPlatform final : public Platform,
                                  public QtClock,
                                  public QtBoxes,
                                  public QtScreen,
                                  public QtFiles,
                                  public QtPrinting {
public:
    QString appDataFolder() override { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// Notes whether an event loop pass had anything to lay out, time or paint,
// and counts the paints.
class LoopWork : public QObject {
public:
    bool busy = false;
    int paints = 0;
    int exposes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            ++paints;
            busy = true;
            break;
        case QEvent::Expose:
            ++exposes;
            busy = true;
            break;
        case QEvent::LayoutRequest:
        case QEvent::UpdateRequest:
        case QEvent::Timer:
        case QEvent::Resize:
            busy = true;
            break;
        default:
            break;
        }
        return false;
    }
};

struct Settled {
    int passes = 0; // event loop passes that had work
    int paints = 0; // paint events, one a widget painted
};

enum class Until { Idle, Painted, Exposed };

// Runs the event loop's passes, as it would after a click, until one finds
// nothing left to do and something has been painted (Painted), or a window
// newly shown has been exposed on the screen and painted (Exposed): the
// window stands as the reader sees it. Gives up after two seconds.
inline Settled SettleWindow(Until until = Until::Painted)
{
    LoopWork work;
    QCoreApplication::instance()->installEventFilter(&work);
    Settled s;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        work.busy = false;
        QCoreApplication::processEvents();
        if (work.busy)
            ++s.passes;
        else if (until == Until::Idle || (work.paints > 0 && (until == Until::Painted || work.exposes > 0)))
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&work);
    s.paints = work.paints;
    return s;
}

// Settles and fails the benchmark when nothing was painted.
inline Settled SettlePainted(benchmark::State &state, Until until = Until::Painted)
{
    const Settled s = SettleWindow(until);
    if (s.paints == 0)
        state.SkipWithError("nothing was painted");
    return s;
}

// A window built by `build`, shown and painted: the time a reader waits
// from the click that opens it. Every window benchmark, the bare window's
// included, times the same steps in this order:
//  1. the window built;
//  2. show(): its native window created, given its properties and mapped
//     (a new native window each time, none is reused);
//  3. the event loop's passes until the window system has exposed it, it
//     has been painted and sent to the window system, and a pass finds
//     nothing left to do: the layouts, timers and repaints its showing and
//     activation start (the focus and the active palette) are in the time.
// Not timed: its destruction and the passes that follow it, and the window
// system's copy of the last picture to the screen after the book sent it.
// The figures are of a warm process: what is paid the first time only (the
// font database for the first window, each new font's engine, a picture
// read) falls in Google Benchmark's first, short trial run, which it does
// not report.
template <class Build>
void OpenWindow(benchmark::State &state, Build build)
{
    SettleWindow(Until::Idle);
    int paints = 0;
    for (auto _ : state) {
        auto window = build();
        window->show();
        paints = SettlePainted(state, Until::Exposed).paints;
        state.PauseTiming();
        window.reset();
        SettleWindow(Until::Idle);
        state.ResumeTiming();
    }
    state.counters["paints"] = paints;
}

// The baseline of every window: a bare window of one label, built, shown
// and painted, through the same steps as every book window.
inline void BM_BareWindow(benchmark::State &state)
{
    OpenWindow(state, [] { return std::make_unique<QLabel>(QStringLiteral("A bare window")); });
}

// A chapter frame with one empty page, built, shown and painted: what every
// chapter window costs before its own pages.
inline void BM_EmptyFrame(benchmark::State &state)
{
    FakePlatform platform;
    ChapterPlan plan;
    plan.pages = PlainPages(0, 1);
    OpenWindow(state, [&] { return std::make_unique<ChapterFrame>(plan, platform); });
}

// A whole Calculate click of chapter 2's calculator on the longest completing
// case (30 %, 10,000.00, 260.00: 3,144 months), through the real window,
// until its results are painted. A change of the payment between clicks
// makes the results stale, as a reader's new figure would.
inline void BM_CalculateClick(benchmark::State &state)
{
    QtPlatform platform;
    TChapter_002 window(platform);
    window.show();
    window.ShowPage(8);
    const auto field = [&](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); };
    field("EditApr")->setText(QStringLiteral("30"));
    field("EditBal")->setText(QStringLiteral("10000"));
    field("EditPmt")->setText(QStringLiteral("260"));
    SettleWindow();
    auto *calculate = window.findChild<QPushButton *>(QStringLiteral("BtnGoFigure"));
    QLineEdit *payments = field("EditStdPayments");
    for (auto _ : state) {
        calculate->click();
        SettlePainted(state);
        if (payments->text() != QLatin1String("3,144"))
            state.SkipWithError("the run did not complete");
    }
}

// Runs the registered benchmarks (offscreen unless QT_QPA_PLATFORM says
// otherwise) and prints each figure against its baseline and goals; fails
// when a benchmark stopped with an error.
inline int RunWindowBenchmarks(int argc, char **argv, std::vector<RatioGoal> goals)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The planner keeps its cards, and a lock on them, in its data folder: a
    // fresh one for each run, away from the reader's own and from what a run
    // that was stopped left behind.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(goals));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
