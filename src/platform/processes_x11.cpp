/*
 * Closes another program's window by request: it searches the root's children, and one level below
 * each, for the first window with the exact title and sends it the standard WM_DELETE_WINDOW
 * message, leaving the owner to decide.
 */
#include "platform/processes_linux.h"
#include "platform/x11display.h"
#include "platform/x11windows.h"

#include <QByteArray>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

void sendDeleteWindow(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Waits until the server has the event, before the connection is dropped.
    XSync(display, False);
}

} // namespace

bool LinuxProcesses::closeWindowByTitle(const QString& title)
{
    if (title.isEmpty())
        return false;
    const DisplayPtr display = openDisplay();
    if (!display)
        return false;
    const X11ErrorsIgnored guard(display.get());
    bool found = false;
    const Window root = DefaultRootWindow(display.get());
    // Reparenting window managers put the program's window one level below a frame.
    for (const Window top : x11Children(display.get(), root)) {
        Window match = 0;
        if (x11HasTitle(display.get(), top, title)) {
            match = top;
        } else {
            for (const Window child : x11Children(display.get(), top)) {
                if (x11HasTitle(display.get(), child, title)) {
                    match = child;
                    break;
                }
            }
        }
        if (match) {
            sendDeleteWindow(display.get(), match);
            found = true;
            // Only the first match is closed, even when other windows share the title.
            break;
        }
    }
    return found;
}

} // namespace platform
