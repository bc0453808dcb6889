#include "platform/windowframes_x11.h"

#include "platform/x11windows.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace platform {
namespace {

// How long a window manager may take to answer a frame request; a silent one costs this
// once per first showing.
constexpr std::chrono::milliseconds kAnswerTime{500};

std::optional<FrameExtents> readExtents(Display* d, Window w)
{
    const auto v = readCardinals(d, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (v.size() != 4)
        return std::nullopt;
    return FrameExtents{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
}

// The window asks for a frame: its Motif hints, when it has any, name some decoration.
bool asksForDecorations(Display* d, Window w)
{
    constexpr unsigned long kAnyPropertyType = 0;
    constexpr unsigned long kHasDecorations = 2;
    const auto hints = readCardinals(d, w, "_MOTIF_WM_HINTS", kAnyPropertyType);
    return hints.size() < 3 || !(hints[0] & kHasDecorations) || hints[2] != 0;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// A window that is gone by the time we ask must not end the program through Xlib's handler.
class ErrorGuard {
public:
    explicit ErrorGuard(Display* d) : display_(d) { XSync(d, False); old_ = XSetErrorHandler(ignoreErrors); }
    ~ErrorGuard() { XSync(display_, False); XSetErrorHandler(old_); }

private:
    Display* display_;
    int (*old_)(Display*, XErrorEvent*);
};

} // namespace

Display* X11WindowFrames::requestDisplay()
{
    if (!triedRequestDisplay_) {
        triedRequestDisplay_ = true;
        requestDisplay_ = openDisplay();
    }
    return requestDisplay_.get();
}

bool X11WindowFrames::windowManagerRuns()
{
    Display* d = sharedDisplay();
    if (!d)
        return false;
    const auto check = readCardinals(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check.front() != 0;
}

FrameExtents X11WindowFrames::extents(unsigned long window)
{
    if (!window || !windowManagerRuns())
        return {};
    {
        Display* shared = sharedDisplay();
        ErrorGuard guard(shared);
        // Zeros on a window that asks for a frame are the window manager's for a withdrawn
        // window: shown again, it is not framed yet.
        if (const auto known = readExtents(shared, window);
            known && !(*known == FrameExtents{} && asksForDecorations(shared, window))) {
            lastKnown_ = *known;
            return *known;
        }
    }
    return askExtents(window);   // not framed yet
}

FrameExtents X11WindowFrames::extentsOnMapping(unsigned long window)
{
    if (!window || !windowManagerRuns())
        return {};
    return askExtents(window);
}

FrameExtents X11WindowFrames::askExtents(unsigned long window)
{
    // The answer is waited for as it lands on the window. The window was made on the toolkit's
    // own connection, so that one is flushed first; a window manager that does not answer such
    // requests is not waited for.
    Display* d = requestDisplay();
    if (!d)
        return lastKnown_;
    ErrorGuard guard(d);
    const auto supported = readCardinals(d, DefaultRootWindow(d), "_NET_SUPPORTED", XA_ATOM);
    const Atom requestAtom = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (std::find(supported.begin(), supported.end(), requestAtom) == supported.end())
        return lastKnown_;
    if (qGuiApp)
        QGuiApplication::sync();
    XSelectInput(d, window, PropertyChangeMask);
    x11SendToWindowManager(d, window, "_NET_REQUEST_FRAME_EXTENTS", {});
    const Atom wanted = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    // A window just withdrawn may still get the window manager's zeros for it after the request
    // went out: a window that asks for decorations takes no frame only when nothing else comes.
    const bool decorated = asksForDecorations(d, window);
    std::optional<FrameExtents> answer, noFrame;
    while (!answer) {
        XEvent e;
        while (!answer && XCheckTypedWindowEvent(d, window, PropertyNotify, &e))
            if (e.xproperty.atom == wanted) {
                answer = readExtents(d, window);
                if (answer && decorated && *answer == FrameExtents{}) {
                    noFrame = answer;
                    answer.reset();
                }
            }
        if (answer)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            answer = noFrame;
            break;
        }
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
        XEventsQueued(d, QueuedAfterReading);
    }
    XSelectInput(d, window, NoEventMask);
    if (answer)
        lastKnown_ = *answer;
    return lastKnown_;
}

bool X11WindowFrames::maximized(unsigned long window)
{
    if (!window || !windowManagerRuns())
        return true;
    Display* d = sharedDisplay();
    ErrorGuard guard(d);
    const auto states = readCardinals(d, window, "_NET_WM_STATE", XA_ATOM);
    const Atom vert = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom horz = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    bool v = false, h = false;
    for (unsigned long s : states) {
        v = v || s == vert;
        h = h || s == horz;
    }
    return v && h;
}

std::optional<QPoint> X11WindowFrames::position(unsigned long window)
{
    Display* d = window ? sharedDisplay() : nullptr;
    if (!d)
        return std::nullopt;
    ErrorGuard guard(d);
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child))
        return std::nullopt;
    return QPoint(x, y);
}

void X11WindowFrames::awaitManaged(unsigned long window, bool managed)
{
    if (!window || !windowManagerRuns())
        return;
    // The window manager keeps WM_STATE on the windows it manages, normal or iconic, and drops
    // it (or says withdrawn) once it lets one go. Reading it is a round trip, so the toolkit's
    // own requests (mapping, unmapping) have reached the server first.
    constexpr unsigned long kNormal = 1, kIconic = 3;
    Display* d = sharedDisplay();
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    for (;;) {
        bool isManaged = false;
        {
            ErrorGuard guard(d);
            const auto state = readCardinals(d, window, "WM_STATE", wmState);
            isManaged = !state.empty() && (state.front() == kNormal || state.front() == kIconic);
        }
        if (isManaged == managed || std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace platform
