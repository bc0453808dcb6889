#include "platform/sound.h"

#include "platform/service.h"
#include "platform/sound_alsa.h"
#include "platform/wavefile.h"

namespace platform {

Sound& sound()
{
    return currentService<Sound, AlsaSound>();
}

bool MemorySound::playWave(const QByteArray& wave, const WaveOptions& options)
{
    if (!parseWave(wave))
        return false;
    if (busy && (options.noStop || options.noWait))
        return false;
    waves.append({wave, options});
    busy = options.async || options.loop;
    return true;
}

void installSound(std::unique_ptr<Sound> s)
{
    installService(std::move(s));
}

} // namespace platform
