#pragma once

#include <QStringList>

class QWidget;

// A screen reader is asked about each key before the book sees it, and the
// desktop's bridge to it keeps a copy of the key, for the window it came to,
// until the answer comes (it waits a tenth of a second for one). A copy whose
// window has gone by then is never freed, so a window that gives up its
// native window, or a run that ends, waits this long after the last key.
inline constexpr int KeyAnswerMs = 300;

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
    // the window system at a new scale: this run takes no more keys and,
    // soon after, every event loop of it ends, the contents window's last.
    // False, and nothing ends, when it could not be started.
    virtual bool reopenBook(const QStringList &arguments) = 0;
};
