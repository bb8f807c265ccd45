#include "support/FakeScreen.h"

#include <QCoreApplication>
#include <QWidget>

void FakeScreen::processPendingEvents()
{
    ++pendingEventCalls;
    if (onPendingEvents)
        onPendingEvents();
    if (deliverQtEvents)
        QCoreApplication::processEvents();
}

void FakeScreen::showAtOnce(QWidget *window)
{
    ++windowsShownAtOnce;
    window->show();
    window->repaint();
}
