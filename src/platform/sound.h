#pragma once

#include <QByteArray>
#include <QList>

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

// Records what was played, in order.
class MemorySound : public Sound {
public:
    struct Played {
        int hz = 0;
        int ms = 0;
        bool systemBeep = false;
        friend bool operator==(const Played&, const Played&) = default;
    };
    static Played toneOf(int hz, int ms) { return {hz, ms, false}; }
    static Played beepOf() { return {0, 0, true}; }

    void tone(int hz, int ms) override { played.append(toneOf(hz, ms)); }
    void beep() override { played.append(beepOf()); }
    bool playWave(const QByteArray& wave, const WaveOptions& options) override;
    void stopWave() override { busy = false; ++stops; }
    bool waveBusy() override { return busy; }

    QList<Played> played;
    struct Wave {
        QByteArray bytes;
        WaveOptions options;
    };
    QList<Wave> waves;   // every wave that started
    bool busy = false;   // a wave plays; set by a started async or looped wave
    int stops = 0;
};

} // namespace platform
