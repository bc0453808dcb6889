/*
 * Reading the time folds any pending pauses into the stored date once, then clears them.
 */
#include "doubles/fixedclock.h"

namespace platform {

FixedClock::FixedClock(QDateTime start)
    : m_now(std::move(start))
{
}

QDateTime FixedClock::now() const
{
    if (m_pending != 0) {
        m_now = m_now.addMSecs(m_pending);
        m_pending = 0;
    }
    return m_now;
}

} // namespace platform
