#include "platform/Platform.h"

#include <algorithm>

void WaitUntilTick(Platform &platform, std::int64_t deadline)
{
    // Short sleeps keep the wait accurate to a few milliseconds without
    // burning a core.
    for (std::int64_t now = platform.tickCount(); now < deadline; now = platform.tickCount())
        platform.sleepMs(static_cast<int>(std::min<std::int64_t>(deadline - now, 5)));
}
