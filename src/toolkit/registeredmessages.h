#pragma once

#include <QString>

// Message numbers shared by name across the program: the first call with a name gives it a new
// number in 0xC000..0xFFFF, every later call (any case) answers the same one. 0 when the range is
// used up or the name is empty.
unsigned RegisterWindowMessage(const QString& name);
