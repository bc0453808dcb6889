#pragma once

#include <QCursor>

// The cursor shown over every window of the program, whatever the control under the mouse asks
// for, by the classic toolkit's cursor numbers: 0 lets each control show its own again, -3 is
// the cross, -21 the pointing hand, and so on.
int ScreenCursor();
void SetScreenCursor(int cursor);

// The Qt cursor of a cursor number; numbers without one of their own give the arrow.
QCursor CursorOfNumber(int cursor);
