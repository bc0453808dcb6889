/*
 * Hands out the current sound backend, an AlsaSound unless another one was installed, and installs
 * replacements.
 */
#include "platform/sound.h"

#include "platform/service.h"
#include "platform/sound_alsa.h"
#include "platform/wavefile.h"

namespace platform {

Sound& sound()
{
    return currentService<Sound, AlsaSound>();
}

void installSound(std::unique_ptr<Sound> s)
{
    installService(std::move(s));
}

} // namespace platform
