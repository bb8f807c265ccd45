#pragma once

#include "platform/Clock.h"

// A clock and a calendar set by the test; sleeping advances the clock.
class FakeClock : public virtual Clock {
public:
    std::int64_t now = 0;
    QDate date = QDate(1999, 6, 30);
    QString dateFormat = QStringLiteral("M/d/yyyy");

    std::int64_t tickCount() override { return now; }
    void sleepMs(int ms) override { now += ms; }
    QDate today() override { return date; }
    QString shortDateFormat() override { return dateFormat; }
};
