/*
 * Gives out the current Pointer backend, X11Pointer by default, and installs a replacement.
 */
#include "platform/pointer.h"

#include "platform/pointer_x11.h"
#include "platform/service.h"

namespace platform {

Pointer& pointer()
{
    return currentService<Pointer, X11Pointer>();
}

void installPointer(std::unique_ptr<Pointer> p)
{
    installService(std::move(p));
}

} // namespace platform
