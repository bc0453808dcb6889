#pragma once

#include "dcl/captions.h"
#include "toolkit/tcanvas.h"

#include <vector>

class TBitmap;

// Text format bits of the classic text call, by their values.
namespace dcltext {
constexpr unsigned Center = 0x1, Right = 0x2, VCenter = 0x4, Bottom = 0x8, WordBreak = 0x10,
                   SingleLine = 0x20, ExpandTabs = 0x40, NoClip = 0x100, CalcRect = 0x400, NoPrefix = 0x800;
// Effect text options.
constexpr unsigned Enabled = 0x02, Auto3D = 0x04, ClipText = 0x08;
// DrawGlyphAndText options (Enabled and ClipText as above).
constexpr unsigned NoAlign = 0x20, FocusText = 0x40, FocusGlyph = 0x80, FocusBoth = 0x100, MeasureOnly = 0x200,
                   ReserveGlyph = 0x400, CutText = 0x800;
} // namespace dcltext

// Places a rectangle of the inner size inside the outer one.
void AlignRectIn(TDclAlignment Alignment, const TRect& Inner, const TRect& Outer, TRect& Result);
// The format bits an alignment selects for wrapped text.
unsigned AlignmentTextFormat(TDclAlignment Alignment);

// Plain, flat and rotated effect modes of a caption.
enum class TDclCaptionMode { Plain, FlatFx, Rotated };
TDclCaptionMode CaptionMode(const TDcl3DCaption* Caption);

// One pass of an effect text: the text rectangle moves by (DX, DY) from the previous pass, then
// the text is drawn in Color.
struct TDclTextPass {
    int DX, DY;
    TColor Color;
    bool operator==(const TDclTextPass&) const = default;
};
struct TDclEffectPlan {
    TDclThreeDStyle Style = tdNone;   // the effective style
    TColor Face = 0;
    int RightCut = 0;                 // the text rectangle's right edge moves in by this much
    int FirstDX = 0, FirstDY = 0;     // the extrusions' first shift
    std::vector<TDclTextPass> Passes; // empty for the outline, which strokes instead
};
TDclEffectPlan PlanEffectText(const TDcl3DCaption& Caption, unsigned Options, TColor FontColor, TColor BrushColor);
// The extra width and height a style adds to its text.
int CaptionDepth(const TDcl3DCaption& Caption);

void DrawEffectText(TCanvas* Canvas, const QString& Text, TDcl3DCaption* Caption, const TRect* ClipRect,
                    unsigned Options, unsigned Format, TRect R);

// Measures Text (R's width bounds wrapped text) on the screen with the caption's effect depth
// and the border; R comes back as the caption's rectangle. Flat and rotated FX captions get
// their text position here.
void CalcCaptionRect(const QString& Text, const TFont& Font, TDcl3DCaption* Caption, unsigned Format, int Border,
                     bool ShowAccel, bool WordWrap, TRect& R);

// Lays out (and unless MeasureOnly draws) a glyph, a caption and a drop-down arrow in DrawRect.
// GlyphRect comes in as the glyph's size and goes back as the focus rectangle.
void DrawGlyphAndText(TCanvas* Canvas, const QString& Text, TDcl3DCaption* Caption, unsigned Format,
                      unsigned Options, bool ShowAccel, bool WordWrap, TBitmap* Glyph, bool Transparent,
                      TColor TransparentColor, TBitmap* Mask, const TDclGlyphTextLayout* Layout, TRect& GlyphRect,
                      const TRect& DrawRect, TRect& TextRectOut, TRect& GlyphRectOut);

bool IsTrueTypeFont(const TFont& Font);
int FontTextHeight(const TFont& Font);
