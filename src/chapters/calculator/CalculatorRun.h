#pragma once

#include "payoff/PayoffEngine.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

class Platform;
class QWidget;

// Connects a payoff run to a calculator's result controls. The controls are
// written and painted at once only when at least PaintIntervalMs have passed
// since their last painting (no screen shows frames faster), and always when
// the run ends; a report in between is only kept, so the last report is what
// stays on screen and no text is set that nobody sees. Between paintings the
// controls' own update requests are held back, or the pending-events pause
// every seventh month would paint them.
class CalculatorRun final : public PayoffHooks {
public:
    static constexpr int PaintIntervalMs = 16;
    using Show = std::function<void(const PayoffRun &)>;

    CalculatorRun(Platform &platform, Show show, const QList<QWidget *> &painted);
    ~CalculatorRun();
    CalculatorRun(const CalculatorRun &) = delete;
    CalculatorRun &operator=(const CalculatorRun &) = delete;

    void ReportProgress(const PayoffRun &run) override;
    void ProcessPendingEvents() override;

    // Writes the last report, if not yet shown, and paints the result
    // controls now (the run's end).
    void paintNow();

    int paints() const { return paints_; }
    int shows() const { return shows_; }

private:
    Platform &platform_;
    Show show_;
    QList<QPointer<QWidget>> painted_;
    std::int64_t lastPaint_;
    std::optional<PayoffRun> unshown_; // the last report, while not yet written
    int paints_ = 0;
    int shows_ = 0;
};
