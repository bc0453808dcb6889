/*
 * Interpolates linearly between two colours on each red, green and blue channel, giving either one
 * colour or a list of them, and packs a colour list into a shared palette. System colours are
 * resolved to RGB before any arithmetic.
 */
#include "dcl/colorsteps.h"

#include "toolkit/sysutils.h"

TColor ColorBetween(TColor A, TColor B, int Step, int Steps)
{
    if (Steps == 0)
        return A;
    const TColor a = ColorToRGB(A), b = ColorToRGB(B);
    // For example, red 0 to 255 at step 1 of 3 gives 0 + round(255 / 3) = 85.
    auto channel = [&](int ca, int cb) { return ca + int(Round(double(cb - ca) * Step / Steps)); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

void MakeColorSteps(TColor Start, TColor End, int Count, bool ClearFirst, std::vector<TColor>* List)
{
    if (!List || Count <= 0)
        return;
    const TColor s = ColorToRGB(Start), e = ColorToRGB(End);
    if (ClearFirst)
        List->clear();
    if (Count == 1) {
        // One colour needs no stepping, and it is added only when the list was emptied, since
        // otherwise the start is taken as already present.
        if (ClearFirst)
            List->push_back(s);
        return;
    }
    // The index runs up to Count-1, so the last entry equals End exactly, e.g. 0 to 255 with Count
    // 4 gives 0, 85, 170, 255. The mask keeps each channel within one byte.
    auto channel = [&](int c0, int c1, int i) { return (c0 + MulDiv(i, c1 - c0, Count - 1)) & 0xFF; };
    for (int i = ClearFirst ? 0 : 1; i < Count; ++i)
        List->push_back(RGB(channel(GetRValue(s), GetRValue(e), i), channel(GetGValue(s), GetGValue(e), i),
                            channel(GetBValue(s), GetBValue(e), i)));
}

TDclPaletteHandle CreateColorPalette(const std::vector<TColor>* Colors)
{
    if (!Colors || Colors->empty())
        return nullptr;
    auto palette = std::make_shared<TDclPalette>();
    for (TColor c : *Colors) {
        const TColor rgb = ColorToRGB(c);
        // Each entry carries flag 4.
        palette->Entries.push_back({std::uint8_t(GetRValue(rgb)), std::uint8_t(GetGValue(rgb)),
                                    std::uint8_t(GetBValue(rgb)), 4});
    }
    return palette;
}
