/*
 * Centres a window on the primary screen, using its size at the call.
 */
#include "widgets/CentreOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    // The origin matters when a taskbar sits left or top.
    window->move(work.x() + (work.width() - window->width()) / 2,
                 work.y() + (work.height() - window->height()) / 2);
}
