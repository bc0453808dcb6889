#include "platform/keyboard.h"

#include "platform/service.h"
#include "platform/keyboard_xkb.h"

namespace platform {

Keyboard& keyboard()
{
    return currentService<Keyboard, X11Keyboard>();
}

void installKeyboard(std::unique_ptr<Keyboard> k)
{
    installService(std::move(k));
}

void MemoryKeyboard::setCapsLock(bool on)
{
    if (caps == on)
        return;
    caps = on;
    ++capsToggles;
}

bool MemoryKeyboard::loadLayout(const QString& id)
{
    if (!configured.contains(id))
        return false;
    active = id;
    ++layoutLoads;
    return true;
}

} // namespace platform
