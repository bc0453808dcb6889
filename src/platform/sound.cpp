#include "platform/sound.h"

#include "platform/sound_alsa.h"

namespace platform {
namespace {

std::unique_ptr<Sound>& current()
{
    static std::unique_ptr<Sound> instance;
    return instance;
}

} // namespace

Sound& sound()
{
    auto& s = current();
    if (!s)
        s = std::make_unique<AlsaSound>();
    return *s;
}

void installSound(std::unique_ptr<Sound> s)
{
    current() = std::move(s);
}

} // namespace platform
