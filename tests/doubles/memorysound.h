#pragma once

#include "platform/sound.h"

#include <QList>

namespace platform {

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
