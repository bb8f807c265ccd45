/*
 * Keeps the newest report and paints it at intervals, with the widgets' updates off from
 * construction to destruction. The destructor writes no kept report, so paintNow() has to be
 * called before it for the last one to appear.
 */
#include "chapters/calculator/CalculatorRun.h"

#include "platform/Platform.h"

#include <QWidget>

CalculatorRun::CalculatorRun(Platform &platform, Show show, const QList<QWidget *> &painted)
    : platform_(platform), show_(std::move(show)), lastPaint_(platform.tickCount() - PaintIntervalMs)
{
    for (QWidget *w : painted) {
        painted_.append(w);
        w->setUpdatesEnabled(false);
    }
}

CalculatorRun::~CalculatorRun()
{
    // A widget deleted during the run has turned its QPointer null and is skipped.
    for (const QPointer<QWidget> &w : painted_)
        if (w) {
            w->setUpdatesEnabled(true);
            w->update();
        }
}

void CalculatorRun::ReportProgress(const PayoffRun &run)
{
    unshown_ = run;
    if (platform_.tickCount() - lastPaint_ >= PaintIntervalMs) // the first report always paints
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
    for (const QPointer<QWidget> &w : painted_) {
        if (!w)
            continue;
        // repaint() does nothing while updates are disabled, so they are on just for this call.
        w->setUpdatesEnabled(true);
        if (w->isVisible())
            w->repaint();
        w->setUpdatesEnabled(false);
    }
    lastPaint_ = platform_.tickCount();
    ++paints_;
}
