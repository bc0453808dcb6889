#pragma once

#include <QPoint>
#include <QRect>

// What X11 says about windows on the program's own display ($DISPLAY), kept out of the
// toolkit's headers, whose names Xlib's macros would clash with.
namespace x11probe {

// Where a window stands on the screen once another window has taken it in (as a tray takes an
// icon) and it can be seen; an empty rectangle before that.
QRect EmbeddedWindowRect(unsigned long window);
// Moves the pointer as the operator's mouse would (XTest).
void MovePointer(QPoint to);

} // namespace x11probe
