/*
 * Finds a program's top-level X11 window by class and title and asks for it to be brought forward.
 * findWindow searches the root's children and one level below them. activateWindow opens its own
 * display, keeps an X11ErrorsIgnored guard alive through the search and requests, maps and raises
 * the window, then requests activation.
 */
#include "platform/instances_linux.h"

#include "platform/x11display.h"
#include "platform/x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

bool hasClass(Display* display, Window window, const QString& windowClass)
{
    XClassHint hint {};
    // A window without a class hint counts as no match.
    if (!XGetClassHint(display, window, &hint))
        return false;
    // Either the instance name or the class name may match, ignoring case, so "trv" matches a
    // window whose class is "Trv".
    const bool match = QString::fromLocal8Bit(hint.res_name).compare(windowClass, Qt::CaseInsensitive) == 0
        || QString::fromLocal8Bit(hint.res_class).compare(windowClass, Qt::CaseInsensitive) == 0;
    // Both strings were allocated by Xlib and are freed only after the comparison has read them.
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

Window findWindow(Display* display, const QString& windowClass, const QString& title)
{
    const Window root = DefaultRootWindow(display);
    auto matches = [&](Window w) { return hasClass(display, w, windowClass) && x11HasTitle(display, w, title); };
    // Reparenting window managers put the program's window one level below a frame.
    for (const Window top : x11Children(display, root)) {
        if (matches(top))
            return top;
        for (const Window child : x11Children(display, top))
            if (matches(child))
                return child;
    }
    // 0 is None: no window in either level matched.
    return 0;
}

} // namespace

// False when no display can be opened or no matching window exists; true only after both requests
// have been sent.
bool LinuxInstances::activateWindow(const QString& windowClass, const QString& title)
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return false;
    const X11ErrorsIgnored guard(display.get());
    const Window window = findWindow(display.get(), windowClass, title);
    if (!window)
        return false;
    // A minimised window is mapped again; the window manager then raises and focuses it.
    XMapRaised(display.get(), window);
    x11RequestActivation(display.get(), window);
    return true;
}

} // namespace platform
