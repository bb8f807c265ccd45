#pragma once

class QWidget;

// Places a top-level window in the middle of the screen's work area. Done
// once after the window has its fixed size, so the desktop does not pick a
// corner for it.
void CentreOnScreen(QWidget *window);
