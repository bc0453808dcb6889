#pragma once

#include <QRect>

#include <memory>
#include <optional>

namespace platform {

// Keeps the mouse pointer inside a screen rectangle until released.
class Pointer {
public:
    virtual ~Pointer() = default;
    // Confines the pointer to `screenArea` (screen pixels, right and bottom edges exclusive).
    // Asking again for the same area does nothing; without a display nothing happens.
    virtual void confine(const QRect& screenArea) = 0;
    // Lets the pointer move freely again; harmless when it is not confined.
    virtual void release() = 0;
};

Pointer& pointer();
// Takes ownership; nullptr restores the real backend.
void installPointer(std::unique_ptr<Pointer> p);

// Holds the confinement in memory.
class MemoryPointer : public Pointer {
public:
    void confine(const QRect& screenArea) override { area = screenArea; ++confinements; }
    void release() override { area.reset(); ++releases; }

    std::optional<QRect> area;   // the present confinement, if any
    int confinements = 0;
    int releases = 0;
};

} // namespace platform
