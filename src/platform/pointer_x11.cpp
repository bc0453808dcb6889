#include "platform/pointer_x11.h"

#include "platform/x11display.h"

#include <X11/Xlib.h>

namespace platform {

X11Pointer::~X11Pointer()
{
    release();
}

void X11Pointer::confine(const QRect& screenArea)
{
    if (window_ && screenArea == area_)
        return;
    release();
    // The grab is made on the connection that owns the program's windows: a grab from another
    // connection would take every pointer event away from them.
    Display* display = programDisplay();
    if (!display || screenArea.isEmpty())
        return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), screenArea.x(), screenArea.y(),
                                        unsigned(screenArea.width()), unsigned(screenArea.height()), 0,
                                        CopyFromParent, InputOnly, CopyFromParent, CWOverrideRedirect,
                                        &attributes);
    XMapWindow(display, window);
    XLowerWindow(display, window);
    XSync(display, False);
    // Owner events: the program's windows keep receiving their pointer events as usual.
    const int status = XGrabPointer(display, window, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                    GrabModeAsync, GrabModeAsync, window, None, CurrentTime);
    if (status != GrabSuccess) {
        XDestroyWindow(display, window);
        XFlush(display);
        return;
    }
    XFlush(display);
    window_ = window;
    area_ = screenArea;
}

void X11Pointer::release()
{
    if (!window_)
        return;
    if (Display* display = programDisplay()) {
        XUngrabPointer(display, CurrentTime);
        XDestroyWindow(display, window_);
        XFlush(display);
    }
    window_ = 0;
    area_ = QRect();
}

} // namespace platform
