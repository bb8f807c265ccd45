/*
 * Mouse tracking, switched on at construction, lets moves without a pressed button raise the
 * signal too.
 */
#include "widgets/HoverGraphZone.h"

#include <QMouseEvent>

HoverGraphZone::HoverGraphZone(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void HoverGraphZone::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointed();
}
