#pragma once

#include <QPoint>

#include <memory>
#include <optional>

namespace platform {

// What the window manager adds around a top-level window: its border and title bar.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const FrameExtents&) const = default;
};

// The window manager's view of the program's top-level windows (X11 window ids).
class WindowFrames {
public:
    virtual ~WindowFrames() = default;
    // The frame the window has, or will get when it is mapped: the window manager is asked
    // before the first mapping; without an answer the last known extents stand in. No window
    // manager means no frame.
    virtual FrameExtents extents(unsigned long window) = 0;
    // The frame the window will get when it is mapped next, always asked of the window manager:
    // a window withdrawn earlier may keep the extents it had then, or a window manager's zeros.
    virtual FrameExtents extentsOnMapping(unsigned long window) = 0;
    // The window manager has really maximised the window (both directions); without a window
    // manager nobody will, and the request counts.
    virtual bool maximized(unsigned long window) = 0;
    // Where the window's top-left corner stands on the screen, as the display itself reports it;
    // nothing when it cannot tell.
    virtual std::optional<QPoint> position(unsigned long window) = 0;
    // Waits, a moment at most, until the window manager has taken the window in (managed) or
    // let it go. A window mapped again before the manager has let it go, or withdrawn before it
    // was taken in, can be left withdrawn while the program counts it as shown.
    virtual void awaitManaged(unsigned long window, bool managed) = 0;
};

WindowFrames& windowFrames();
// Takes ownership; nullptr restores the real backend.
void installWindowFrames(std::unique_ptr<WindowFrames> frames);

} // namespace platform
