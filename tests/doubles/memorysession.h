/*
 * Lets tests choose whether session actions are allowed and whether they succeed. Only perform()
 * is recorded, with its force flag.
 */
#pragma once

#include "platform/session.h"

#include <QList>

namespace platform {

// Records the requests; never ends anything.
class MemorySession : public Session {
public:
    struct Request {
        SessionAction action;
        bool force;
        // The defaulted equality lets tests compare whole request lists at once.
        friend bool operator==(const Request&, const Request&) = default;
    };
    bool allowed(SessionAction) override { return allow; }
    bool perform(SessionAction action, bool force) override
    {
        requests.append({action, force});
        return succeed;
    }

    bool allow = true;
    bool succeed = true;
    QList<Request> requests;
};

} // namespace platform
