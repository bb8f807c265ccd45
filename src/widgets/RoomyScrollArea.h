#pragma once

#include <QScrollArea>

// A scroll area around a whole window's page that asks for all the room the
// page wants, so a window with the room shows the page exactly as its layout
// lays it out, without a bar or a frame; where the screen gives less (large
// text on a small screen) the page keeps its minimum size and scrolls. The
// control that takes the focus, by Tab, an Alt key or the mouse, is scrolled
// into view.
class RoomyScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes `page`, whose layout fixes the sizes.
    RoomyScrollArea(QWidget *page, QWidget *parent);

    QSize sizeHint() const override;

private:
    void showFocused(QWidget *now);
};
