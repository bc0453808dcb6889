#include "support/x11windows.h"

#include "platform/x11display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool X11WindowViewable(unsigned long window)
{
    const platform::DisplayPtr display = platform::openDisplay();
    XWindowAttributes attributes {};
    return display && XGetWindowAttributes(display.get(), window, &attributes) && attributes.map_state == IsViewable;
}

QSize X11WindowSize(unsigned long window)
{
    const platform::DisplayPtr display = platform::openDisplay();
    XWindowAttributes attributes {};
    if (!display || !XGetWindowAttributes(display.get(), window, &attributes))
        return {};
    return QSize(attributes.width, attributes.height);
}

std::vector<unsigned long> X11Cardinals(unsigned long window, const char* property)
{
    const platform::DisplayPtr display = platform::openDisplay();
    constexpr unsigned long kAnyPropertyType = 0;
    return display ? platform::readCardinals(display.get(), window, property, kAnyPropertyType) : std::vector<unsigned long>{};
}

QStringList X11AtomNames(unsigned long window, const char* property)
{
    const platform::DisplayPtr display = platform::openDisplay();
    QStringList names;
    if (!display)
        return names;
    for (unsigned long atom : platform::readCardinals(display.get(), window, property, XA_ATOM)) {
        char* name = XGetAtomName(display.get(), atom);
        names << QString::fromLatin1(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

bool X11WindowManagerRuns()
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return false;
    const auto check = platform::readCardinals(display.get(), DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check.front() != 0;
}
