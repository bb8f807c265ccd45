#include "support/FakePlatform.h"

#include <QCoreApplication>

void FakePlatform::processPendingEvents()
{
    ++pendingEventCalls;
    if (onPendingEvents)
        onPendingEvents();
    if (deliverQtEvents)
        QCoreApplication::processEvents();
}
