#pragma once

#include "platform/Screen.h"

#include <functional>

// Pending events that run the test's hook, and windows shown plainly.
class FakeScreen : public virtual Screen {
public:
    int pendingEventCalls = 0;
    // Runs inside processPendingEvents, as queued input would.
    std::function<void()> onPendingEvents;
    // When true, processPendingEvents also lets Qt deliver queued events.
    bool deliverQtEvents = false;
    int windowsShownAtOnce = 0;

    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;
};
