#pragma once

#include <QStringList>

class QWidget;

// The window system's queue and the screen: what lets a long calculation
// hear a Stop click, and what shows a window through a wait that handles no
// messages.
class Screen {
public:
    virtual ~Screen() = default;

    // Lets queued user input run (a Stop click among it); returns when the
    // queue is empty.
    virtual void processPendingEvents() = 0;

    // Shows a window and has it drawn on the screen before returning, for
    // windows that must be seen through waits that handle no messages (the
    // splash, the loading notice). Queued user input keeps waiting.
    virtual void showAtOnce(QWidget *window) = 0;

    // Hands the run to a new book started with `arguments`, so that it opens
    // the window system at a new scale: every event loop of this run ends,
    // the contents window's last. False, and nothing ends, when it could not
    // be started.
    virtual bool reopenBook(const QStringList &arguments) = 0;
};
