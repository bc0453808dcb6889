#pragma once

#include <QRect>

#include <memory>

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

} // namespace platform
