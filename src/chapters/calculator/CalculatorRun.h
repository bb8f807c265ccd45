#pragma once

#include "payoff/PayoffEngine.h"
#include "widgets/FramePacer.h"

#include <QList>
#include <cstdint>
#include <functional>
#include <optional>

class Platform;
class QWidget;

// Connects a payoff run to a calculator's result controls. The controls are
// written and painted at once only when FigureIntervalMs have passed since
// their last painting, and always when the run ends; a report in between is
// only kept, so the last report is what stays on screen and no text is set
// that nobody sees.
//
// Each written figure is an event for a screen reader. Written at every
// frame, a long run sends hundreds a second, more than Orca keeps up with:
// it then drops what it is told, the run's own outcome among it. A few
// figures a second are still a running count to the eye. What a listener
// hears of a long run is said every SpokenNotice::ProgressEveryMs through
// the notice of `speaker`'s window.
class CalculatorRun final : public PayoffHooks {
public:
    static constexpr int FigureIntervalMs = 250;

    using Show = std::function<void(const PayoffRun &)>;

    CalculatorRun(Platform &platform, Show show, const QList<QWidget *> &painted, QWidget *speaker = nullptr);
    CalculatorRun(const CalculatorRun &) = delete;
    CalculatorRun &operator=(const CalculatorRun &) = delete;

    void ReportProgress(const PayoffRun &run) override;
    void ProcessPendingEvents() override;

    // Writes the last report, if not yet shown, and paints the result
    // controls now (the run's end).
    void paintNow();

    int paints() const { return pacer_.paints(); }
    int shows() const { return shows_; }

private:
    Platform &platform_;
    Show show_;
    FramePacer pacer_;
    std::optional<PayoffRun> unshown_; // the last report, while not yet written
    int shows_ = 0;
    QWidget *speaker_;
    std::int64_t lastSaid_;
};
