#pragma once

#include "platform/session.h"

namespace platform {

// systemd-logind over the system bus.
class LogindSession : public Session {
public:
    bool allowed(SessionAction action) override;
    bool perform(SessionAction action, bool force) override;
};

} // namespace platform
