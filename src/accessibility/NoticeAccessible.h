#pragma once

#include <QAccessibleWidget>

class SpokenNotice;

// A window's spoken notice, seen by a screen reader as a notification of
// the application, not inside the window: Orca speaks a notification that
// sits in a dialog after reading the whole dialog again, which on every page
// turn or step would bury the message under the page's text.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice *notice);

    QAccessibleInterface *parent() const override;
};
