#pragma once

#include "dcl/dcltypes.h"
#include "toolkit/tcanvas.h"

// Edge-drawing kinds and flags by the names the painting code uses; the values are the canvas's.
namespace dcledge {
constexpr unsigned Raised = EDGE_RAISED, Sunken = EDGE_SUNKEN, Etched = EDGE_ETCHED, Bump = EDGE_BUMP;
constexpr unsigned Middle = BF_MIDDLE, Soft = BF_SOFT, Adjust = BF_ADJUST, Flat = BF_FLAT, Mono = BF_MONO;
constexpr unsigned All = BF_RECT | Adjust;
} // namespace dcledge

// The canvas's edge call: Adjust moves the rectangle inside the drawn borders, Middle fills it.
void DrawEdgeAdjusted(TCanvas* Canvas, TRect& R, unsigned Edge, unsigned Flags);

bool DrawEdgeStyled(TCanvas* Canvas, TRect& R, TDclBorderStyle Style, unsigned Flags);
int BorderStyleWidth(TDclBorderStyle Style);

bool DrawBevelFrame(TCanvas* Canvas, TRect& R, TDclBevelStyle Style, int Width, TColor Color1, TColor Color2);
void DrawShadowFrame(TCanvas* Canvas, TRect& R, TColor FrameColor, bool Transparent, int FrameLines,
                     int ShadowDepth, TColor BackColor, TColor ShadowColor);
void DrawDropDownArrow(TCanvas* Canvas, int X, int Y, bool Enabled, bool Down, TColor Color, int Size);

// A one-pixel frame in the colour (the brush keeps it).
void FrameColor(TCanvas* Canvas, const TRect& R, TColor Color);

// Fills a polygon in the colour without outline (the pen is left clear, the brush in the colour).
void FillPolygonNoPen(TCanvas* Canvas, const std::vector<TPoint>& Points, TColor Color);
