/*
 * Accepts a wave only if it parses and the busy rules allow it.
 */
#include "doubles/memorysound.h"

#include "platform/wavefile.h"

namespace platform {

bool MemorySound::playWave(const QByteArray& wave, const WaveOptions& options)
{
    if (!parseWave(wave))
        return false;
    if (busy && (options.noStop || options.noWait))
        return false;
    waves.append({wave, options});
    // A wave that is neither async nor looped leaves busy false, as if it had already finished.
    busy = options.async || options.loop;
    return true;
}

} // namespace platform
