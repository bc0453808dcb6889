#include "platform/x11display.h"

#include <QByteArray>

#include <X11/Xlib.h>

namespace platform {

void DisplayCloser::operator()(Display* display) const
{
    if (display)
        XCloseDisplay(display);
}

DisplayPtr openDisplay()
{
    // XOpenDisplay(nullptr) would fall back to a default; no $DISPLAY means no display.
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return DisplayPtr();
    return DisplayPtr(XOpenDisplay(name.constData()));
}

} // namespace platform
