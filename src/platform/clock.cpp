#include "platform/clock.h"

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

std::unique_ptr<Clock>& current()
{
    static std::unique_ptr<Clock> instance;
    return instance;
}

} // namespace

FixedClock::FixedClock(QDateTime start)
    : m_now(std::move(start))
{
}

Clock& clock()
{
    auto& c = current();
    if (!c)
        c = std::make_unique<SystemClock>();
    return *c;
}

void installClock(std::unique_ptr<Clock> c)
{
    current() = std::move(c);
}

void sleepMs(int ms)
{
    clock().sleep(ms);
}

} // namespace platform
