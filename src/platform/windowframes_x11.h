#pragma once

#include "platform/windowframes.h"
#include "platform/x11display.h"

namespace platform {

// Reads _NET_FRAME_EXTENTS and _NET_WM_STATE on the services' own connection (not the toolkit's,
// whose events it must not take), and asks for the
// extents of a window not yet mapped through _NET_REQUEST_FRAME_EXTENTS.
class X11WindowFrames : public WindowFrames {
public:
    FrameExtents extents(unsigned long window) override;
    bool maximized(unsigned long window) override;

private:
    Display* display();
    bool windowManagerRuns();

    Display* display_ = nullptr;
    bool triedDisplay_ = false;
    FrameExtents lastKnown_;
};

} // namespace platform
