#pragma once

#include <QChar>

// The character sets of the entry fields' key filters.
enum class KeyFilter {
    Numeric,    // band and both reports: digits, ".", blank, apostrophe
    Callsign,   // letters, digits, "/", blank, apostrophe
    Name,       // letters, blank, apostrophe
    Qth,        // letters, "-", blank, apostrophe
    Locator,    // locator and RDA: Latin letters, digits, "-", blank, apostrophe
};

// True when a typed character may reach the field. Control characters always pass; a character
// that the code page of the log files cannot hold never does, so it is not saved as "?".
bool KeyPasses(KeyFilter filter, QChar key);
