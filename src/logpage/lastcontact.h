#pragma once

#include <QString>

#include <optional>

class TStringGrid;

// The last-contact line for a callsign: the last row of the log page grid (the header and the
// trailing empty row included) whose callsign cell equals it exactly. With details off a match
// gives the empty text; none when no row matches, so the line keeps what it showed.
std::optional<QString> LastContactText(const TStringGrid& grid, const QString& callsign, bool withDetails);
