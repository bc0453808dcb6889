#pragma once

#include "toolkit/types.h"

#include <QIcon>
#include <QString>

class TCanvas;
class QWidget;

// Window and screen routines of the library.

// The screen pixel under the mouse pointer.
TColor xcsColorAtCursor();
// A solid fill or a one-pixel frame in the colour (system colours resolved); the canvas's brush
// is left as it was.
void xcsFillRect(TCanvas& canvas, const TRect& rect, TColor color);
void xcsFrameRect(TCanvas& canvas, const TRect& rect, TColor color);

// Shows or hides the program: its main window.
void xcsShowApplication();
void xcsHideApplication();

// Restores and raises another copy of this program's main window (same program class and title);
// false when there is none.
bool xcsActivatePrevInstance();

// The shell's icon of the given index, taken from the icon theme; false for an index without one.
bool xcsSystemIcon(int index, QIcon& large, QIcon& small);

// Sets a window's opacity (0..255) when a compositor runs; without one it does nothing.
void xcsSetLayeredWindowAttributes(QWidget* window, int alpha);
