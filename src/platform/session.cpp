/*
 * Gives the process-wide Session, a logind one made on first use unless another has been
 * installed.
 */
#include "platform/session.h"

#include "platform/session_logind.h"
#include "platform/service.h"

namespace platform {

Session& session()
{
    return currentService<Session, LogindSession>();
}

void installSession(std::unique_ptr<Session> s)
{
    installService(std::move(s));
}

} // namespace platform
