/*
 * Small Xlib helpers for the program's top-level windows. They read a window's title from either
 * of its two name properties and list a window's children topmost first. They also set Motif hints
 * and initial _NET_WM_STATE atoms, send client messages to the window manager (activation among
 * them), and check for a compositing manager. The functions without a Display argument use the
 * toolkit's connection and do nothing when there is none. X11ErrorsIgnored swaps Xlib's
 * process-wide error handler for one that ignores errors while it lives.
 */
#include "platform/x11windows.h"

#include "platform/x11display.h"

#include <QByteArray>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

// Only a UTF8_STRING value in 8-bit format counts; the read stops at 1024 32-bit units, so a
// longer title is cut to 4096 bytes.
QString netWmName(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString name;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success
        && type == utf8 && format == 8 && data)
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
    // The buffer is freed whenever Xlib returned one, whether or not the checks above accepted it.
    if (data)
        XFree(data);
    return name;
}

// WM_NAME may come in any text encoding; Xutf8TextPropertyToTextList converts it to UTF-8, and
// only the first string is used.
QString wmName(Display* display, Window window)
{
    XTextProperty property {};
    if (!XGetWMName(display, window, &property) || !property.value)
        return {};
    QString name;
    char** list = nullptr;
    int count = 0;
    // A positive result counts characters that could not be converted, so a partly converted name
    // is still accepted.
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list && count > 0)
        name = QString::fromUtf8(list[0]);
    if (list)
        XFreeStringList(list);
    XFree(property.value);
    return name;
}

} // namespace

// Either name may match, so a window that sets only one of them is still found; an empty title
// also matches a window with neither name.
bool x11HasTitle(Display* display, Window window, const QString& title)
{
    return netWmName(display, window) == title || wmName(display, window) == title;
}

// XQueryTree lists children from bottom to top in stacking order, hence the reversed copy. A
// failed query gives an empty list.
QList<Window> x11Children(Display* display, Window parent)
{
    Window root = 0, parentOut = 0;
    Window* list = nullptr;
    unsigned int count = 0;
    QList<Window> result;
    if (XQueryTree(display, parent, &root, &parentOut, &list, &count)) {
        // Topmost first, as a search by title on the original platform finds it.
        for (unsigned int i = count; i > 0; --i)
            result.append(list[i - 1]);
    }
    if (list)
        XFree(list);
    return result;
}

// Opens a connection of its own for the check, which closes on return. The selection name depends
// on the screen: screen 0 gives _NET_WM_CM_S0.
bool compositorRunning()
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display.get()));
    return XGetSelectionOwner(display.get(), XInternAtom(display.get(), name.constData(), False)) != None;
}

namespace {
// Returning zero lets Xlib carry on after an error instead of ending the program in its default
// handler.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

// The old handler is kept as void* because the header keeps Xlib's types out.
X11ErrorsIgnored::X11ErrorsIgnored(Display* display)
    : display_(display), previous_(reinterpret_cast<void*>(XSetErrorHandler(ignoreErrors)))
{
}

// The sync makes errors for requests sent while the guard lived arrive before the old handler
// returns.
X11ErrorsIgnored::~X11ErrorsIgnored()
{
    XSync(display_, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
}

void x11SetMotifHints(Window window, unsigned long flags, unsigned long functions, unsigned long decorations)
{
    Display* d = programDisplay();
    if (!d || !window)
        return;
    // Five items: flags, functions, decorations, input mode, status.
    const long hints[5] = {long(flags), long(functions), long(decorations), 0, 0};
    const Atom atom = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    // The property type is the hint atom itself; format-32 data is passed to Xlib as longs.
    XChangeProperty(d, window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints), 5);
    XFlush(d);
}

// Only missing states are appended, and nothing is written when all were present. For example, a
// window holding ABOVE that is asked for ABOVE and SKIP_TASKBAR gets one write of two atoms.
void x11AddInitialStates(Window window, const QList<QByteArray>& states)
{
    Display* d = programDisplay();
    if (!d || !window)
        return;
    const Atom property = XInternAtom(d, "_NET_WM_STATE", False);
    std::vector<unsigned long> atoms = readCardinals(d, window, "_NET_WM_STATE", XA_ATOM);
    const std::size_t had = atoms.size();
    for (const QByteArray& state : states) {
        const Atom atom = XInternAtom(d, state.constData(), False);
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    }
    if (atoms.size() == had)
        return;
    // Copied into longs, because Xlib reads format-32 data from an array of long.
    std::vector<long> items(atoms.begin(), atoms.end());
    XChangeProperty(d, window, property, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
                    int(items.size()));
    XFlush(d);
}

// Items past the fifth are dropped, and unused slots stay zero from the zeroed event. The message
// goes to the root window with the substructure masks the window manager listens on.
void x11SendToWindowManager(Display* d, Window window, const char* message, std::initializer_list<long> data)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, message, False);
    event.xclient.format = 32;
    int i = 0;
    for (const long item : data) {
        if (i == 5)
            break;
        event.xclient.data.l[i++] = item;
    }
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(d);
}

// The two items are the source indication and the timestamp, CurrentTime.
void x11RequestActivation(Display* d, Window window)
{
    // Source 2: a request on the operator's behalf.
    x11SendToWindowManager(d, window, "_NET_ACTIVE_WINDOW", {2, CurrentTime});
}

// Does nothing off X11 or for window 0.
void x11RequestActivation(Window window)
{
    Display* d = programDisplay();
    if (d && window)
        x11RequestActivation(d, window);
}

} // namespace platform
