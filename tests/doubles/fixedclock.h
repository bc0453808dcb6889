#pragma once

#include "platform/clock.h"

namespace platform {

// A clock that stands still until told otherwise; sleep() advances it without waiting.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    QDateTime now() const override;
    void sleep(int ms) override { advance(ms); }

    void set(const QDateTime& t)
    {
        m_now = t;
        m_pending = 0;
    }
    // Pauses add up and reach the date only when it is read: a local date's every step would
    // consult the time zone, and a run of short pauses (a progress run) is read once at most.
    void advance(qint64 ms) { m_pending += ms; }

private:
    mutable QDateTime m_now;
    mutable qint64 m_pending = 0;
};

} // namespace platform
