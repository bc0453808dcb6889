#pragma once

#include "platform/sound.h"

#include <atomic>
#include <thread>

namespace platform {

// Tones on ALSA's "default" device.
class AlsaSound : public Sound {
public:
    ~AlsaSound() override;
    void tone(int hz, int ms) override;
    void beep() override;
    bool playWave(const QByteArray& wave, const WaveOptions& options) override;
    void stopWave() override;
    bool waveBusy() override;

private:
    std::thread player_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false};
};

// The audible range of a tone on the original platform.
inline constexpr int kLowestToneHz = 37;
inline constexpr int kHighestToneHz = 32767;

} // namespace platform
