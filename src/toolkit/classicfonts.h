#pragma once

#include <QString>

// The faces the windows were laid out with are Windows faces, mostly missing on Linux.

// Registers metric-compatible stand-ins for the classic faces with Qt, for every font made from
// a family name (printing, for one).
void SubstituteClassicFonts();

// The family to ask Qt for: `name` itself when it is installed, else the first installed
// stand-in of a classic face, else `name` (Qt then falls back by itself). Asking for an installed
// family spares Qt its search of the whole font list for one that is not.
QString InstalledFamily(const QString& name);

// Makes the application's default font name the installed family that the font configuration
// chooses for it, when it names another ("Sans Serif"): Qt would otherwise search the whole font
// list for a better match once for every script.
void UseInstalledDefaultFamily();
