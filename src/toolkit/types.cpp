/*
 * Turns the toolkit's packed colours into plain RGB: a system colour is looked up in a fixed table
 * by its low byte, and the result converts to and from QColor channel by channel.
 */
#include "toolkit/types.h"

#include <array>

namespace {

// The classic (Windows standard) scheme, by system colour index.
constexpr std::array<TColor, 31> kSystemColours = {
    RGB(212, 208, 200), RGB(58, 110, 165), RGB(10, 36, 106), RGB(128, 128, 128),
    RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0),
    RGB(0, 0, 0), RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(10, 36, 106), RGB(255, 255, 255), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0), RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(64, 64, 64), RGB(212, 208, 200), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 0, 128), RGB(166, 202, 240),
    RGB(192, 192, 192), RGB(49, 106, 197), RGB(236, 233, 216),
};

} // namespace

TColor ColorToRGB(TColor color)
{
    if (color < 0) {
        // Example: clBtnFace is 0x8000000F, negative as an int32, so index 15 picks table entry
        // 15; an index of 31 or more gives clBlack.
        const unsigned index = unsigned(color) & 0xFF;
        return index < kSystemColours.size() ? kSystemColours[index] : clBlack;
    }
    // Drops the top byte, so clDefault 0x20000000 becomes 0 and clNone 0x1FFFFFFF becomes
    // 0xFFFFFF.
    return color & 0xFFFFFF;
}

QColor ToQColor(TColor color)
{
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor& color)
{
    // The QColor's alpha is dropped.
    return RGB(color.red(), color.green(), color.blue());
}
