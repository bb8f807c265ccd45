#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

// Qt's monotonic clock and the system locale's calendar.
class QtClock : public virtual Clock {
public:
    QtClock();

    std::int64_t tickCount() override;
    void sleepMs(int ms) override;
    QDate today() override;
    QString shortDateFormat() override;

private:
    QElapsedTimer clock_;
};
