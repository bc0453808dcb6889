#pragma once

#include "platform/pointer.h"

#include <optional>

namespace platform {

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
