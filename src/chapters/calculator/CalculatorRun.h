#pragma once

#include "payoff/PayoffEngine.h"
#include "widgets/FramePacer.h"

#include <QList>
#include <functional>
#include <optional>

class Platform;
class QWidget;

// Connects a payoff run to a calculator's result controls. The controls are
// written and painted at once only when a frame has passed since their last
// painting, and always when the run ends; a report in between is only kept,
// so the last report is what stays on screen and no text is set that nobody
// sees.
class CalculatorRun final : public PayoffHooks {
public:
    using Show = std::function<void(const PayoffRun &)>;

    CalculatorRun(Platform &platform, Show show, const QList<QWidget *> &painted);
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
};
