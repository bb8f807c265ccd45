#include "widgets/ShowingTracker.h"

#include <QEvent>
#include <QShowEvent>
#include <QWidget>

ShowingTracker::ShowingTracker(QWidget *window) : QObject(window) { window->installEventFilter(this); }

bool ShowingTracker::IsNewShowing(const QShowEvent *event)
{
    if (event->spontaneous() || showing_)
        return false;
    showing_ = true;
    return true;
}

bool ShowingTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Only a hide the program made ends a showing: a minimised window is
    // still the same showing when the desktop restores it.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        showing_ = false;
    return QObject::eventFilter(watched, event);
}
