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

// A clock that stands still until told otherwise; sleep() advances it without waiting.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    QDateTime now() const override { return m_now; }
    void sleep(int ms) override { advance(ms); }

    void set(const QDateTime& t) { m_now = t; }
    void advance(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};

} // namespace platform
