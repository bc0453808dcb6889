#pragma once

#include <QByteArray>

#include <memory>

namespace platform {

// How a wave sound plays: in the background or not, over and over, and what to do when
// another one is playing (stop it, or give up).
struct WaveOptions {
    bool async = true;
    bool loop = false;
    bool noStop = false;   // busy: give up rather than stop the sound that plays
    bool noWait = true;    // busy: give up at once
    friend bool operator==(const WaveOptions&, const WaveOptions&) = default;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays RIFF/WAVE PCM bytes; false when they are not such a sound, or when another one plays
    // and the options say to give up. A looped sound plays until stopWave().
    virtual bool playWave(const QByteArray& wave, const WaveOptions& options) = 0;
    virtual void stopWave() = 0;
    virtual bool waveBusy() = 0;
    // Plays a tone and returns when it has played. Below 37 Hz or above 32767 Hz nothing
    // sounds; without an audio device it stays silent. Never fails.
    virtual void tone(int hz, int ms) = 0;
    // The system beep.
    virtual void beep() = 0;
};

Sound& sound();
// Takes ownership; nullptr restores the real backend.
void installSound(std::unique_ptr<Sound> s);

} // namespace platform
