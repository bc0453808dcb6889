#pragma once

#include <QCursor>

// Mouse cursors by the classic toolkit's numbers, and the cursor the whole program shows.
using TCursor = short;

constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                  crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18,
                  crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22,
                  crSize = crSizeAll;

// The Qt cursor of a number; numbers without a cursor of their own give the arrow.
QCursor CursorOf(TCursor cursor);

// The cursor shown over every window of the program, whatever the control under the mouse
// asks for; crDefault gives each control its own again.
TCursor ScreenCursor();
void SetScreenCursor(TCursor cursor);
