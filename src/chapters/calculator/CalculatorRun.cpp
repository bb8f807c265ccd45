#include "chapters/calculator/CalculatorRun.h"

#include "platform/Platform.h"

CalculatorRun::CalculatorRun(Platform &platform, Show show, const QList<QWidget *> &painted)
    : platform_(platform), show_(std::move(show)), pacer_(platform, painted)
{
}

void CalculatorRun::ReportProgress(const PayoffRun &run)
{
    unshown_ = run;
    if (pacer_.due()) // the first report always paints
        paintNow();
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
