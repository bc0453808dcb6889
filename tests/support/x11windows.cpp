#include "support/x11windows.h"

#include "platform/x11display.h"

#include <X11/Xlib.h>

bool X11WindowViewable(unsigned long window)
{
    const platform::DisplayPtr display = platform::openDisplay();
    XWindowAttributes attributes {};
    return display && XGetWindowAttributes(display.get(), window, &attributes) && attributes.map_state == IsViewable;
}
