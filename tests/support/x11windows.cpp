/*
 * Asks the X server about windows over a connection that platform::openDisplay opens anew for each
 * call. Each function returns an empty, zero or false result when no display opens, and no state
 * is kept between calls. Window-manager checks for stacking, the active window and the
 * supporting-WM check read root-window properties through platform::readCardinals. The other
 * functions wrap Xlib attribute, tree, property and coordinate calls, and XTest fakes pointer
 * motion and key presses.
 */
#include "support/x11windows.h"

#include "platform/x11display.h"

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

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
    // Xlib's AnyPropertyType is 0, so this reads the property whatever type it was stored with.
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
        // An atom with no name still adds an empty entry, so the list keeps one entry per atom in
        // the property.
        names << QString::fromLatin1(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

QString X11WindowTitle(unsigned long window)
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return {};
    // _NET_WM_NAME is tried first. WM_NAME is used only when the first gives no text.
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        QString title;
        // The length is counted in 32-bit units, so at most 4096 bytes of the title are read.
        if (XGetWindowProperty(display.get(), window, XInternAtom(display.get(), property, False), 0, 1024, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success
            && data && format == 8)
            title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
        if (data)
            XFree(data);
        if (!title.isEmpty())
            return title;
    }
    return {};
}

bool X11WindowManagerRuns()
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return false;
    const auto check = platform::readCardinals(display.get(), DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // A check window of 0 counts as no window manager.
    return !check.empty() && check.front() != 0;
}

std::vector<unsigned long> X11Stacking()
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return {};
    return platform::readCardinals(display.get(), DefaultRootWindow(display.get()), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool X11StandsAbove(unsigned long upper, unsigned long lower)
{
    const std::vector<unsigned long> stacking = X11Stacking();
    const auto u = std::find(stacking.begin(), stacking.end(), upper);
    const auto l = std::find(stacking.begin(), stacking.end(), lower);
    // The list runs bottom to top, so the upper window must come later. For stacking {A, B},
    // X11StandsAbove(B, A) is true and X11StandsAbove(A, B) is false. If either window is missing,
    // the result is false.
    return u != stacking.end() && l != stacking.end() && l < u;
}

unsigned long X11ActiveWindow()
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return 0;
    const auto active = platform::readCardinals(display.get(), DefaultRootWindow(display.get()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

// Works like x11probe::EmbeddedWindowRect, but over the platform's display connection. An
// unembedded, unmapped or unknown window gives an empty rectangle.
QRect X11EmbeddedWindowRect(unsigned long window)
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return {};
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display.get(), window, &root, &parent, &children, &count))
        return {};
    if (children)
        XFree(children);
    XWindowAttributes a {};
    if (parent == root || !XGetWindowAttributes(display.get(), window, &a) || a.map_state != IsViewable)
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display.get(), window, root, 0, 0, &x, &y, &child);
    return QRect(x, y, a.width, a.height);
}

void X11MovePointer(QPoint to)
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return;
    XTestFakeMotionEvent(display.get(), DefaultScreen(display.get()), to.x(), to.y(), CurrentTime);
    XSync(display.get(), False);
}

void X11TypeText(const QString& text)
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return;
    Display* d = display.get();
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    for (const QChar ch : text) {
        // '\r' becomes Return. Any other character is looked up by its own code. A character with
        // no key in the keymap gets keycode 0 and is skipped without notice.
        const KeySym symbol = ch == u'\r' ? XK_Return : KeySym(ch.unicode());   // Latin-1 keysyms are their codes
        const KeyCode key = XKeysymToKeycode(d, symbol);
        if (key == 0)
            continue;
        // If the key's first level in group 0 does not give the symbol, Shift is taken to give it.
        // For example, 'A' (0x41) lies on the key whose first level is 'a', so Shift is pressed
        // around it.
        const bool shifted = XkbKeycodeToKeysym(d, key, 0, 0) != symbol;
        if (shifted)
            XTestFakeKeyEvent(d, shift, True, CurrentTime);
        XTestFakeKeyEvent(d, key, True, CurrentTime);
        XTestFakeKeyEvent(d, key, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(d, shift, False, CurrentTime);
    }
    // Flushes all faked presses to the server before the connection closes.
    XSync(d, False);
}

unsigned long X11InputFocus()
{
    const platform::DisplayPtr display = platform::openDisplay();
    if (!display)
        return 0;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display.get(), &focus, &revert);
    // PointerRoot (focus following the pointer) is reported as 0, like no focus at all.
    return focus == PointerRoot ? 0 : focus;
}
