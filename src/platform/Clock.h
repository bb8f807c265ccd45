#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// The desktop's clock and calendar.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds on a clock that never goes backwards.
    virtual std::int64_t tickCount() = 0;
    // Suspends the calling thread for a short while; minimum-display waits
    // call it in small steps instead of spinning on the clock.
    virtual void sleepMs(int ms) = 0;

    // Today's local calendar date.
    virtual QDate today() = 0;
    // The user's short date format, in QDate::toString() notation.
    virtual QString shortDateFormat() = 0;
};

// Waits until tickCount() reaches deadline without handling window messages.
void WaitUntilTick(Clock &clock, std::int64_t deadline);
