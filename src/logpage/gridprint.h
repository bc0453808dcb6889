#pragma once

#include <QString>

class TStringGrid;
namespace platform {
class PrintSurface;
}

// How a grid is set on paper; log pages and award pages differ only in these.
struct GridPrintStyle {
    int titleLeft;       // the title's left edge, at top 70
    int titleSize;       // its font size; bold and underlined
    int rowPitch;        // the height of a printed row
    int clipInset;       // a cell's text stops this far before the column's right edge
    bool cellBoxes;      // every cell gets a box
};

inline constexpr GridPrintStyle kLogPagePrint{100, 10, 110, 10, true};
inline constexpr GridPrintStyle kAwardPagePrint{0, 7, 130, 20, false};

// Draws the grid's rows from `firstRow` to RowCount (one empty line past the grid's end) as a
// table under `title`, continuing on new sheets with the title repeated. Column edges are five
// times the on-screen widths, narrowed to the printable width when they would pass it. Begins and
// ends the job unless one is already running; false with *errorText when the printer refused the
// job.
bool PrintGridRows(platform::PrintSurface& surface, const TStringGrid& grid, const QString& title, int firstRow,
                   const GridPrintStyle& style, QString* errorText);
