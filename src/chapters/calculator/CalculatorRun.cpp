#include "chapters/calculator/CalculatorRun.h"

#include "payoff/CalculatorPayoff.h"
#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "widgets/SpokenNotice.h"

CalculatorRun::CalculatorRun(Platform &platform, Show show, const QList<QWidget *> &painted, QWidget *speaker)
    : platform_(platform), show_(std::move(show)), pacer_(platform, painted, FigureIntervalMs), speaker_(speaker),
      lastSaid_(platform.tickCount())
{
}

void CalculatorRun::ReportProgress(const PayoffRun &run)
{
    unshown_ = run;
    if (pacer_.due()) // the first report always paints
        paintNow();
    const std::int64_t now = platform_.tickCount();
    if (speaker_ && now - lastSaid_ >= SpokenNotice::ProgressEveryMs) {
        lastSaid_ = now;
        SpokenNotice::say(speaker_, ToQt(RunProgressSpoken(run)));
    }
}

void CalculatorRun::ProcessPendingEvents() { platform_.processPendingEvents(); }

void CalculatorRun::paintNow()
{
    if (unshown_) {
        show_(*unshown_);
        unshown_.reset();
        ++shows_;
    }
    pacer_.paint();
}
