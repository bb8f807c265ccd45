#include "widgets/FramePacer.h"

#include "platform/Platform.h"

#include <QWidget>

FramePacer::FramePacer(Platform &platform, const QList<QWidget *> &held, int intervalMs)
    : platform_(platform), intervalMs_(intervalMs), lastPaint_(platform.tickCount() - intervalMs)
{
    for (QWidget *w : held) {
        held_.append(w);
        w->setUpdatesEnabled(false);
    }
}

FramePacer::~FramePacer()
{
    for (const QPointer<QWidget> &w : held_)
        if (w) {
            w->setUpdatesEnabled(true);
            w->update();
        }
}

bool FramePacer::due() const { return platform_.tickCount() - lastPaint_ >= intervalMs_; }

void FramePacer::paint()
{
    for (const QPointer<QWidget> &w : held_) {
        if (!w)
            continue;
        w->setUpdatesEnabled(true);
        if (w->isVisible())
            w->repaint();
        w->setUpdatesEnabled(false);
    }
    lastPaint_ = platform_.tickCount();
    ++paints_;
}

bool FramePacer::paintIfDue()
{
    if (!due())
        return false;
    paint();
    return true;
}
