/*
 * Opens a new Xlib connection for each call, held in a unique_ptr that closes it on scope exit.
 * Through it, one function finds an embedded window's rectangle on the screen and the other fakes
 * pointer motion with XTest. Either returns an empty rectangle or does nothing when no display can
 * be opened.
 */
#include "support/x11probe.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <memory>

namespace x11probe {

namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection Open()
{
    return Connection(XOpenDisplay(nullptr), XCloseDisplay);
}

} // namespace

QRect EmbeddedWindowRect(unsigned long window)
{
    const Connection d = Open();
    if (!d)
        return {};
    // The tree query is made only for the parent; the children list is freed at once.
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d.get(), window, &root, &parent, &children, &count))
        return {};
    if (children)
        XFree(children);
    XWindowAttributes a{};
    // A window whose parent is the root has not been taken in by another window, so it counts as
    // not yet embedded.
    if (parent == root || !XGetWindowAttributes(d.get(), window, &a) || a.map_state != IsViewable)
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d.get(), window, root, 0, 0, &x, &y, &child);
    return QRect(x, y, a.width, a.height);
}

void MovePointer(QPoint to)
{
    const Connection d = Open();
    if (!d)
        return;
    XTestFakeMotionEvent(d.get(), DefaultScreen(d.get()), to.x(), to.y(), CurrentTime);
    // XSync makes the faked motion reach the server before the connection closes.
    XSync(d.get(), False);
}

} // namespace x11probe
