/*
 * Passes each event to one replaceable listener first and then, for raise() alone, to Qt's
 * accessibility bridge.
 */
#include "widgets/AccessibleEvents.h"

#include <utility>

namespace {

AccessibleEvents::Listener &listener()
{
    // Built on first use, so it exists however early a caller comes.
    static AccessibleEvents::Listener current;
    return current;
}

} // namespace

AccessibleEvents::Listener AccessibleEvents::setListener(Listener l)
{
    return std::exchange(listener(), std::move(l));
}

void AccessibleEvents::raise(QAccessibleEvent &event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void AccessibleEvents::raisedByQt(QAccessibleEvent &event)
{
    if (listener())
        listener()(event);
}
