#pragma once

#include <QList>

#include <memory>

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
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

    QList<Played> played;
};

} // namespace platform
