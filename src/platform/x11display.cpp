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

std::vector<unsigned long> readCardinals(Display* d, unsigned long window, const char* property, unsigned long type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 4096, False, type, &actualType,
                           &format, &count, &after, &data) == Success && data) {
        // Xlib hands 32-bit items over as longs.
        if (format == 32)
            values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
        XFree(data);
    }
    return values;
}

} // namespace platform
