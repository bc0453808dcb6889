#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

// Reading the top-level windows of the X11 display (Xlib's types without its macros).
typedef struct _XDisplay Display;
typedef unsigned long Window;

namespace platform {

// The window's children, topmost first.
QList<Window> x11Children(Display* display, Window parent);
bool x11HasTitle(Display* display, Window window, const QString& title);
// Sets the window's _MOTIF_WM_HINTS on the toolkit's connection; nothing off X11.
void x11SetMotifHints(Window window, unsigned long flags, unsigned long functions, unsigned long decorations);
// Adds states (_NET_WM_STATE_SKIP_TASKBAR ...) to the _NET_WM_STATE of a window not yet mapped,
// keeping those it has, on the toolkit's connection; nothing off X11.
void x11AddInitialStates(Window window, const QList<QByteArray>& states);
// Sends the window manager a request about the window (_NET_WM_STATE, _NET_ACTIVE_WINDOW ...): a
// client message of up to five 32-bit items to the root window.
void x11SendToWindowManager(Display* display, Window window, const char* message, std::initializer_list<long> data);
// Asks the window manager to activate the window on the operator's behalf (_NET_ACTIVE_WINDOW,
// source indication 2), which it grants without its checks against focus stealing.
void x11RequestActivation(Display* display, Window window);
// The same on the toolkit's connection; nothing off X11.
void x11RequestActivation(Window window);
// True when a compositing manager owns the screen's compositing selection.
bool compositorRunning();

// While it lives, X errors are ignored: a window may vanish between listing and reading it.
class X11ErrorsIgnored {
public:
    explicit X11ErrorsIgnored(Display* display);
    ~X11ErrorsIgnored();

private:
    Display* display_;
    void* previous_;
};

} // namespace platform
