/*
 * Hands out the Mail service through the program's service helpers, with XdgMail named as the real
 * backend.
 */
#include "platform/mail.h"

#include "platform/mail_xdg.h"
#include "platform/service.h"

namespace platform {

Mail& mail()
{
    return currentService<Mail, XdgMail>();
}

void installMail(std::unique_ptr<Mail> m)
{
    installService(std::move(m));
}

} // namespace platform
