#pragma once

#include "platform/Screen.h"

// Qt's event loop and window system.
class QtScreen : public virtual Screen {
public:
    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;
    bool reopenBook(const QStringList &arguments) override;
};
