/*
 * Hands out the autostart backend in use: the XDG one unless another was installed.
 */
#include "platform/autostart.h"

#include "platform/autostart_xdg.h"
#include "platform/service.h"

namespace platform {

Autostart& autostart()
{
    return currentService<Autostart, XdgAutostart>();
}

void installAutostart(std::unique_ptr<Autostart> a)
{
    installService(std::move(a));
}

} // namespace platform
