#pragma once

#include <memory>
#include <vector>

// Xlib's Display, kept opaque here so that Xlib's macros stay out of other headers.
typedef struct _XDisplay Display;

namespace platform {

struct DisplayCloser {
    void operator()(Display* display) const;
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A connection to the display named by $DISPLAY; null when there is none.
DisplayPtr openDisplay();

// The toolkit's own connection, which owns the program's windows; null when the program does not
// run on X11.
Display* programDisplay();

// A connection to the display named by $DISPLAY for requests made on the user-interface thread
// (no events are read from it): the toolkit's own connection when that is the display, otherwise
// one opened at the first call and kept to the end; null when there is none.
Display* sharedDisplay();

// A window property of 32-bit items (CARDINAL, WINDOW, ATOM ...) of the given type; empty when
// the window has no such property.
std::vector<unsigned long> readCardinals(Display* display, unsigned long window, const char* property,
                                         unsigned long type);

} // namespace platform
