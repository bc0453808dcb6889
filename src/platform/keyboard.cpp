#include "platform/keyboard.h"

#include "platform/keyboard_xkb.h"

namespace platform {
namespace {

std::unique_ptr<Keyboard>& current()
{
    static std::unique_ptr<Keyboard> instance;
    return instance;
}

} // namespace

Keyboard& keyboard()
{
    auto& k = current();
    if (!k)
        k = std::make_unique<X11Keyboard>();
    return *k;
}

void installKeyboard(std::unique_ptr<Keyboard> k)
{
    current() = std::move(k);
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
