#pragma once

#include "toolkit/types.h"

#include <cstdint>
#include <memory>
#include <vector>

// A logical palette: version 0x300 and one entry per colour with the no-collapse flag (4).
// Palettes change nothing on a true-colour screen; it is kept for those who read it.
struct TDclPalette {
    struct Entry {
        std::uint8_t Red, Green, Blue, Flags;
        bool operator==(const Entry&) const = default;
    };
    std::uint16_t Version = 0x300;
    std::vector<Entry> Entries;
};
using TDclPaletteHandle = std::shared_ptr<const TDclPalette>;

// Per channel A + round((B - A) x Step / Steps); the first colour for 0 steps.
TColor ColorBetween(TColor A, TColor B, int Step, int Steps);

// Count colours from Start to End (system colours resolved) into List: emptied first when
// ClearFirst, otherwise the start colour is taken as already there and only 1..Count-1 follow.
void MakeColorSteps(TColor Start, TColor End, int Count, bool ClearFirst, std::vector<TColor>* List);

// None for a missing or empty list.
TDclPaletteHandle CreateColorPalette(const std::vector<TColor>* Colors);
