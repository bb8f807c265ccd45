#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QWidget>

void FakePlatform::processPendingEvents()
{
    ++pendingEventCalls;
    // The hook runs first, so that events it posts can be delivered by this same call.
    if (onPendingEvents)
        onPendingEvents();
    if (deliverQtEvents)
        QCoreApplication::processEvents();
}

void FakePlatform::showAtOnce(QWidget *window)
{
    ++windowsShownAtOnce;
    window->show();
    window->repaint();
}
