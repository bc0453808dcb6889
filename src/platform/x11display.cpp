#include "platform/x11display.h"

#include <QByteArray>
#include <QGuiApplication>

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

Display* programDisplay()
{
    auto* app = qGuiApp;
    if (!app)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

Display* sharedDisplay()
{
    // Each connection costs a round of handshakes with the server, so the services ask on the
    // toolkit's where they can; others are kept by name, since $DISPLAY chooses the display.
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return nullptr;
    if (Display* program = programDisplay(); program && name == DisplayString(program))
        return program;
    static std::map<QByteArray, DisplayPtr> connections;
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
