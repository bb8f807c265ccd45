#pragma once

class Platform;
class QWidget;

// Shows a window and has it drawn on the screen before returning. For the
// splash and the loading notice, which must be seen through waits that
// handle no messages: on desktops that map windows asynchronously (X11) a
// window only gets its first paint once the window system has exposed it.
// Only window-system and paint events are let through here; queued user
// input keeps waiting, so no click can start anything meanwhile.
void ShowAtOnce(QWidget *window, Platform &platform);
