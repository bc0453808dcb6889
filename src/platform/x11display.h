#pragma once

#include <memory>

// Xlib's Display, kept opaque here so that Xlib's macros stay out of other headers.
typedef struct _XDisplay Display;

namespace platform {

struct DisplayCloser {
    void operator()(Display* display) const;
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A connection to the display named by $DISPLAY; null when there is none.
DisplayPtr openDisplay();

} // namespace platform
