#pragma once

#include "platform/clock.h"

namespace platform {

// The system's own clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    void sleep(int ms) override;
};

} // namespace platform
