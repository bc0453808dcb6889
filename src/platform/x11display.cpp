#include "platform/x11display.h"

#include <QByteArray>

#include <map>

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

Display* sharedDisplay()
{
    // Each connection costs a round of handshakes with the server, so the services share one;
    // it is kept by name, since the display a program talks to is chosen by $DISPLAY.
    static std::map<QByteArray, DisplayPtr> connections;
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return nullptr;
    DisplayPtr& connection = connections[name];
    if (!connection)
        connection.reset(XOpenDisplay(name.constData()));
    return connection.get();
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
