#pragma once

#include <QDateTime>

#include <memory>

namespace platform {

// The PC's local date and time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Pauses the calling thread; a test clock only moves its time on.
    virtual void sleep(int ms) = 0;
};

Clock& clock();
// Takes ownership; nullptr restores the system clock.
void installClock(std::unique_ptr<Clock> c);

// Pauses through the current clock (a real pause unless a test clock is installed).
void sleepMs(int ms);

} // namespace platform
