#include "widgets/AccessibleValue.h"

#include "widgets/AccessibleEvents.h"

void AnnounceValueChange(QObject *object, double value)
{
    QAccessibleValueChangeEvent event(object, value);
    AccessibleEvents::raise(event);
}
