/*
 * Records each message, then answers the callback, if any, with the preset result and reason.
 */
#include "doubles/memorymail.h"

namespace platform {

void MemoryMail::send(const MailMessage& message, MailDone done)
{
    sent.append(message);
    if (done)
        done({result, reason});
}

} // namespace platform
