#pragma once

#include "platform/sound.h"

namespace platform {

// Tones on ALSA's "default" device.
class AlsaSound : public Sound {
public:
    void tone(int hz, int ms) override;
    void beep() override;
};

// The audible range of a tone on the original platform.
inline constexpr int kLowestToneHz = 37;
inline constexpr int kHighestToneHz = 32767;

} // namespace platform
