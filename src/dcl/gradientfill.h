#pragma once

#include "dcl/colorsteps.h"
#include "dcl/dcltypes.h"
#include "toolkit/tcanvas.h"

#include <vector>

// Bitmap and gradient drawing flags.
namespace dclbmp {
constexpr unsigned Clip = 0x0001, OffScreen = 0x0004, Center = 0x0008, Stretch = 0x0010, Tile = 0x0020,
                   TransparentColor = 0x0040, TransparentBrush = 0x0080, Masked = 0x0100,
                   KeepWidth = 0x0200, KeepHeight = 0x0400, Proportional = 0x0600, Palette = 0x1000;
} // namespace dclbmp

// Fills the rectangle with one band per colour of the list in the style's shapes, outer bands
// first. ClipOffset is the packed x (low word) / y (high word) shift of the clip rectangle.
void FillGradient(TCanvas* Canvas, const TRect& R, TDclGradientStyle Style, std::uint32_t ClipOffset,
                  unsigned Flags, TDclPaletteHandle Palette, const std::vector<TColor>* Colors);
