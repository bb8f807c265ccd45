#pragma once

#include <QAccessible>
#include <functional>

// The accessible events the book raises itself (a page turned, a figure
// changed, a cell highlighted) go through here: to the screen-reader bridge,
// which takes them only while an assistive tool is active, and to one
// listener if set, the event log with which a developer or a test sees what
// a screen reader would hear on any desktop.
namespace AccessibleEvents {

using Listener = std::function<void(QAccessibleEvent &event)>;

// Replaces the listener (an empty one removes it) and returns the old one.
Listener setListener(Listener listener);
void raise(QAccessibleEvent &event);
// Tells only the listener of an event Qt has already sent the bridge
// itself (it does for a changed accessible name or description), so the
// screen reader does not hear it twice.
void raisedByQt(QAccessibleEvent &event);

} // namespace AccessibleEvents
