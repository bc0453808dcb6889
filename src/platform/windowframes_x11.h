#pragma once

#include "platform/windowframes.h"
#include "platform/x11display.h"

namespace platform {

// Reads _NET_FRAME_EXTENTS and _NET_WM_STATE, and asks for the extents of a window not yet mapped
// through _NET_REQUEST_FRAME_EXTENTS. The answer to a request is waited for on a connection of
// its own: events come to the connection that selected them, and the toolkit's must keep its own.
class X11WindowFrames : public WindowFrames {
public:
    FrameExtents extents(unsigned long window) override;
    FrameExtents extentsOnMapping(unsigned long window) override;
    bool maximized(unsigned long window) override;
    std::optional<QPoint> position(unsigned long window) override;
    void awaitManaged(unsigned long window, bool managed) override;

private:
    FrameExtents askExtents(unsigned long window);
    Display* requestDisplay();
    bool windowManagerRuns();

    DisplayPtr requestDisplay_;
    bool triedRequestDisplay_ = false;
    FrameExtents lastKnown_;
};

} // namespace platform
