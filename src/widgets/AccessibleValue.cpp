/*
 * Both overloads wrap the figure in a QVariant, keeping it number or text, and raise one
 * value-change event for it.
 */
#include "widgets/AccessibleValue.h"

#include "widgets/AccessibleEvents.h"

namespace {

void Announce(QObject *object, const QVariant &value)
{
    QAccessibleValueChangeEvent event(object, value);
    AccessibleEvents::raise(event);
}

} // namespace

void AnnounceValueChange(QObject *object, double value) { Announce(object, value); }

void AnnounceValueChange(QObject *object, const QString &shown) { Announce(object, shown); }
