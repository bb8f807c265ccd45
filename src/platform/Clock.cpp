#include "platform/Clock.h"

#include <algorithm>

void WaitUntilTick(Clock &clock, std::int64_t deadline)
{
    // Short sleeps keep the wait accurate to a few milliseconds without
    // burning a core.
    for (std::int64_t now = clock.tickCount(); now < deadline; now = clock.tickCount())
        clock.sleepMs(static_cast<int>(std::min<std::int64_t>(deadline - now, 5)));
}
