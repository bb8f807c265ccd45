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

bool FakeScreen::reopenBook(const QStringList &arguments)
{
    reopenings.append(arguments);
    return !reopenFails;
}
