/*
 * Reads the local date and time through Qt and blocks the calling thread for real pauses.
 */
#include "platform/clock_system.h"

#include <chrono>
#include <thread>

namespace platform {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleep(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
