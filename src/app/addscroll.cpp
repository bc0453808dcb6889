/*
 * Picks how far the log grid scrolls after a contact is added, from per-class tables of rows kept
 * in view, indexed by the exact screen width.
 */
#include "app/addscroll.h"

#include <array>

namespace {

using RowsByWidth = std::array<int, 5>;   // 800, 1024, 1152, 1280, 1400 pixels
constexpr std::array<int, 5> kWidths = {800, 1024, 1152, 1280, 1400};

struct ClassRows {
    RowsByWidth plain;
    RowsByWidth largeFont;   // grid font above 9 points
};

constexpr ClassRows kMouse120 = {{15, 25, 30, 40, 43}, {6, 12, 15, 21, 23}};
constexpr ClassRows kEnter120 = {{17, 27, 32, 42, 45}, {8, 14, 17, 23, 25}};
constexpr ClassRows kAny96 = {{20, 29, 35, 44, 47}, {11, 16, 19, 24, 37}};

} // namespace

std::optional<int> AddScrollTopRow(AddPath path, const QString& screenClass, int screenWidth, int gridFontSize,
                                   int rowCount)
{
    const ClassRows* rows = nullptr;
    if (screenClass == QLatin1String("120"))
        rows = path == AddPath::Mouse ? &kMouse120 : &kEnter120;
    else if (screenClass == QLatin1String("96"))
        rows = &kAny96;
    if (!rows)
        return std::nullopt;
    // The width must equal one of the five listed; any other width gives no scroll.
    int w = 0;
    while (w < int(kWidths.size()) && kWidths[w] != screenWidth)
        ++w;
    if (w == int(kWidths.size()))
        return std::nullopt;

    // The large-font row applies after the plain one and, when it matches, wins.
    std::optional<int> top;
    // Example: class 96 at 1024 wide with 40 rows gives top 40 - 29 = 11; with a font above 9
    // points it becomes 40 - 16 = 24.
    if (rowCount > rows->plain[w])
        top = rowCount - rows->plain[w];
    if (gridFontSize > 9 && rowCount > rows->largeFont[w])
        top = rowCount - rows->largeFont[w];
    return top;
}
