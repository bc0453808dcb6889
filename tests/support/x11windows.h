#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

// How the X server finds one of this program's windows, asked over a connection of its own to
// $DISPLAY: viewable means mapped with every ancestor (the window manager's frame) mapped.
bool X11WindowViewable(unsigned long window);
// The window's size as the server holds it: what the window manager last gave it, which the
// toolkit learns a moment later; an empty size when the window is unknown.
QSize X11WindowSize(unsigned long window);
// A property of 32-bit items of any type; empty when the window has none.
std::vector<unsigned long> X11Cardinals(unsigned long window, const char* property);
// The names of the atoms a property lists (_NET_WM_WINDOW_TYPE, _NET_WM_ALLOWED_ACTIONS).
QStringList X11AtomNames(unsigned long window, const char* property);
// The window's title as a window manager or taskbar reads it: _NET_WM_NAME, else WM_NAME.
QString X11WindowTitle(unsigned long window);
// A window manager has announced itself on the root window.
bool X11WindowManagerRuns();
// The window manager's client windows, bottom to top (_NET_CLIENT_LIST_STACKING), and the one it
// has activated (_NET_ACTIVE_WINDOW, 0 for none).
std::vector<unsigned long> X11Stacking();
unsigned long X11ActiveWindow();
// Both windows are the window manager's clients and `upper` stands above `lower`.
bool X11StandsAbove(unsigned long upper, unsigned long lower);
// Where a window stands on the screen once another window has taken it in (as a tray takes an
// icon) and it can be seen; an empty rectangle before that.
QRect X11EmbeddedWindowRect(unsigned long window);
// Moves the pointer as the operator's mouse would (XTest).
void X11MovePointer(QPoint to);
// Types the characters as the operator's keyboard would (XTest): each on the key that gives it
// in the keymap's first group, Shift held where that key needs it; "\r" is the Return key.
void X11TypeText(const QString& text);
// The window that holds the keyboard's focus; 0 for none.
unsigned long X11InputFocus();
