#pragma once

#include <memory>

// Ending the session or the machine's run.
namespace platform {

enum class SessionAction { PowerOff, Halt, Reboot, LogOff, Suspend, Hibernate };

class Session {
public:
    virtual ~Session() = default;
    // Whether this user may take the action (the system's policy answers yes or asks for a password).
    virtual bool allowed(SessionAction action) = 0;
    // True when the system accepted the request. `force` skips what could hold the action up.
    virtual bool perform(SessionAction action, bool force) = 0;
};

Session& session();
// Takes ownership; nullptr restores the real backend.
void installSession(std::unique_ptr<Session> s);

} // namespace platform
