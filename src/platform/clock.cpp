/*
 * Hands out one replaceable clock, the system clock unless another is installed, and routes pauses
 * through it.
 */
#include "platform/clock.h"

#include "platform/clock_system.h"
#include "platform/service.h"

namespace platform {

Clock& clock()
{
    return currentService<Clock, SystemClock>();
}

void installClock(std::unique_ptr<Clock> c)
{
    installService(std::move(c));
}

void sleepMs(int ms)
{
    clock().sleep(ms);
}

} // namespace platform
