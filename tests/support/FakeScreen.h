#pragma once

#include "platform/Screen.h"

#include <QList>
#include <QStringList>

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
    // The book's reopenings, by their arguments; they succeed unless told.
    QList<QStringList> reopenings;
    bool reopenFails = false;

    void processPendingEvents() override;
    void showAtOnce(QWidget *window) override;
    bool reopenBook(const QStringList &arguments) override;
};
