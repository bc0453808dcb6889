#pragma once

// How the X server finds one of this program's windows, asked over a connection of its own to
// $DISPLAY: viewable means mapped with every ancestor (the window manager's frame) mapped.
bool X11WindowViewable(unsigned long window);
