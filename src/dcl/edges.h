#pragma once

#include "dcl/dcltypes.h"
#include "toolkit/tcanvas.h"

// Edge-drawing kinds and the flags beyond the sides (soft, adjust, middle), under names of their
// own next to the canvas's BDR_/BF_ values.
namespace dcledge {
constexpr unsigned Raised = BDR_RAISEDOUTER | BDR_RAISEDINNER, Sunken = BDR_SUNKENOUTER | BDR_SUNKENINNER,
                   Etched = BDR_SUNKENOUTER | BDR_RAISEDINNER, Bump = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr unsigned Middle = 0x0800, Soft = 0x1000, Adjust = 0x2000, Flat = 0x4000, Mono = 0x8000;
constexpr unsigned All = BF_RECT | Adjust;
} // namespace dcledge

// The canvas's edge call on a rectangle that Adjust moves inside the drawn borders and Middle fills.
void DrawEdgeAdjusted(TCanvas* Canvas, TRect& R, unsigned Edge, unsigned Flags);

bool DrawEdgeStyled(TCanvas* Canvas, TRect& R, TDclBorderStyle Style, unsigned Flags);
int BorderStyleWidth(TDclBorderStyle Style);

bool DrawBevelFrame(TCanvas* Canvas, TRect& R, TDclBevelStyle Style, int Width, TColor Color1, TColor Color2);
void DrawShadowFrame(TCanvas* Canvas, TRect& R, TColor FrameColor, bool Transparent, int FrameLines,
                     int ShadowDepth, TColor BackColor, TColor ShadowColor);
void DrawDropDownArrow(TCanvas* Canvas, int X, int Y, bool Enabled, bool Down, TColor Color, int Size);

// A one-pixel frame in the colour (the brush keeps it).
void FrameColor(TCanvas* Canvas, const TRect& R, TColor Color);

// Fills a polygon without outline, pixel centres inside.
void FillPolygonNoPen(TCanvas* Canvas, const std::vector<TPoint>& Points, TColor Color);
