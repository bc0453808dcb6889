#include "platform/clock.h"

#include "platform/service.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void sleep(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

} // namespace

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
