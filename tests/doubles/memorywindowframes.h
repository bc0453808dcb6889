/*
 * Answers every frame query with the same frame and isMaximized, whatever the window id; position
 * is never known, and waiting for the window manager returns at once.
 */
#pragma once

#include "platform/windowframes.h"

namespace platform {

// Every window has the same fixed frame.
class MemoryWindowFrames : public WindowFrames {
public:
    FrameExtents extents(unsigned long) override { return frame; }
    FrameExtents extentsOnMapping(unsigned long) override { return frame; }
    bool maximized(unsigned long) override { return isMaximized; }
    std::optional<QPoint> position(unsigned long) override { return std::nullopt; }
    void awaitManaged(unsigned long, bool) override {}

    FrameExtents frame;
    bool isMaximized = true;
};

} // namespace platform
