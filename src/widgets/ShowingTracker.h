#pragma once

#include <QObject>

class QShowEvent;
class QWidget;

// Tells a window's showEvent whether the event starts a new showing, the
// moment a window resets itself for the reader. Neither the desktop
// restoring the window (a spontaneous show) nor show() on a window that is
// already up (which Qt 6.8 reports as a show of its own, Qt 6.4 not at all)
// is one: either would throw away the reader's page or what they typed.
class ShowingTracker : public QObject
{
public:
    explicit ShowingTracker(QWidget *window);

    // Call from the window's showEvent.
    bool IsNewShowing(const QShowEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showing_ = false;
};
