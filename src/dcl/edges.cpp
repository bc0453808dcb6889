/*
 * Draws the library's control frames on a canvas: styled edges built from the canvas's edge call,
 * bevels made of pen lines, nested frames or mitred polygon bands, drop-shadow frames and small
 * drop-down arrows. Frame functions take the rectangle by reference and, where their flags or code
 * move it, leave it inside what they drew, so the caller can paint content into what is left or
 * draw another frame inside it. Brush and pen settings made here stay on the canvas after each
 * call returns.
 */
#include "dcl/edges.h"

#include "dcl/geometry.h"

using namespace dcledge;

// Passes straight to the canvas. Any move of R comes from the Adjust flag as the canvas handles
// it, not from code here.
void DrawEdgeAdjusted(TCanvas* Canvas, TRect& R, unsigned Edge, unsigned Flags)
{
    Canvas->DrawEdge(R, Edge, Flags);
}

// Maps each border style to one or two edge calls. The caller's flags F are added to the first
// call of every style. lsNone and any style not listed draw nothing. The answer is true in every
// case, so it does not tell whether anything was drawn.
bool DrawEdgeStyled(TCanvas* Canvas, TRect& R, TDclBorderStyle Style, unsigned F)
{
    switch (Style) {
    case lsSingle:
        // Top and left use the soft sunken line, bottom and right the raised one. Only this first
        // call carries Adjust.
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, BF_TOPLEFT | Soft | Adjust | F);
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        break;
    case lsLowered: DrawEdgeAdjusted(Canvas, R, Sunken, All | Soft | F); break;
    case lsRaised: DrawEdgeAdjusted(Canvas, R, Raised, All | Soft | F); break;
    case lsRaisedspb:
    case lsRaisedExt:
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDOUTER, All | Soft | F);
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, BF_BOTTOMRIGHT | Adjust);
        // The Ext variant pulls the left and top in by one more pixel than the two edges did.
        if (Style == lsRaisedExt) {
            R.Left = MovedBy(R.Left, 1);
            R.Top = MovedBy(R.Top, 1);
        }
        break;
    case lsLoweredspb:
    case lsLoweredExt:
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F);
        // lsLoweredspb passes the caller's flags to the inner line as well; lsLoweredExt leaves
        // them off it.
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENINNER, BF_TOPLEFT | Adjust | (Style == lsLoweredspb ? F : 0));
        // The Ext variant pulls the right and bottom in by one more pixel.
        if (Style == lsLoweredExt) {
            R.Right = MovedBy(R.Right, -1);
            R.Bottom = MovedBy(R.Bottom, -1);
        }
        break;
    case lsFrameInset: DrawEdgeAdjusted(Canvas, R, Etched, All | F); break;
    case lsFrameOffset:
        // Both calls use All, which includes Adjust, so the sunken ring lands inside the raised
        // one.
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F);
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F);
        break;
    case lsWindowBorder:
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDOUTER, BF_BOTTOMRIGHT | Adjust | F);
        // Left and top are moved by hand so that the raised inner ring starts one pixel in on
        // those sides too.
        R.Left = MovedBy(R.Left, 1);
        R.Top = MovedBy(R.Top, 1);
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F);
        break;
    case lsSingleRaised: DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F); break;
    case lsSingleLowered: DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F); break;
    case lsDoubleRaised:
        // The same edge is drawn twice. Because All carries Adjust, the second ring lies inside
        // the first.
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F);
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F);
        break;
    case lsDoubleLowered:
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F);
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F);
        break;
    default: break;
    }
    return true;
}

// Frame thickness in pixels by style: 0 for none, 1 for the single-line styles, and 2 for every
// other style, including any that are not listed.
int BorderStyleWidth(TDclBorderStyle Style)
{
    switch (Style) {
    case lsNone: return 0;
    case lsSingle:
    case lsSingleRaised:
    case lsSingleLowered: return 1;
    default: return 2;
    }
}

// The frame is drawn with the brush, so the brush colour is set first and stays changed
// afterwards.
void FrameColor(TCanvas* Canvas, const TRect& R, TColor Color)
{
    Canvas->Brush()->SetColor(Color);
    Canvas->FrameRect(R);
}

namespace {

void Line(TCanvas* canvas, int x0, int y0, int x1, int y1)
{
    canvas->MoveTo(x0, y0);
    canvas->LineTo(x1, y1);
}

} // namespace

void FillPolygonNoPen(TCanvas* Canvas, const std::vector<TPoint>& Points, TColor Color)
{
    // Fewer than three points enclose no area, so nothing is drawn and the pen and brush stay as
    // they were.
    if (Points.size() < 3)
        return;
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Brush()->SetColor(Color);
    Canvas->Polygon(Points);
}

// Draws a bevel Width pixels thick and moves R inside it. Frame styles use nested one-pixel
// frames, a width of 1 uses four pen lines, and wider bevels use two mitred polygons. It answers
// false, with R and the canvas untouched, for bvNone, bvShadow, or a width of zero or less.
bool DrawBevelFrame(TCanvas* Canvas, TRect& R, TDclBevelStyle Style, int Width, TColor Color1, TColor Color2)
{
    using enum TDclBevelStyle;
    if (Style == bvNone || Style == bvShadow || Width <= 0)
        return false;
    TColor a = Color1, b = Color2;   // a: bottom-right side, b: top-left side
    // Lowered styles swap the colours so that Color2 goes bottom-right and Color1 top-left.
    // bvNormal ignores both colours and uses black.
    if (Style == bvLowered || Style == bvFrameLowered)
        std::swap(a, b);
    else if (Style == bvNormal)
        a = b = clBlack;

    // Coordinates are moved in 64 bits and held at the limits of int.
    auto in = [](const TRect& r, std::int64_t d) { return InflatedRect(r, ClampToInt(-d)); };
    if (Style == bvFrameLowered || Style == bvFrameRaised) {
        // Each pass draws one frame in A with its top-left stepped i+1 pixels in, then one in B
        // with its bottom-right stepped i+1 pixels in.
        for (int i = 0; i < Width; ++i) {
            FrameColor(Canvas, Rect(MovedBy(R.Left, i + 1), MovedBy(R.Top, i + 1), R.Right, R.Bottom), a);
            FrameColor(Canvas, Rect(R.Left, R.Top, MovedBy(R.Right, -i - 1), MovedBy(R.Bottom, -i - 1)), b);
        }
        // R shrinks by Width+1 on every side. The sum is taken in 64 bits so that a Width near the
        // int limit cannot overflow.
        R = in(R, std::int64_t(Width) + 1);
        return true;
    }
    // The last column and row inside R, one less than its right and bottom edges.
    const int right = MovedBy(R.Right, -1), bottom = MovedBy(R.Bottom, -1);
    // Two lines in B along the left and top, then two in A along the right and bottom. R then
    // moves in by one pixel on each side.
    if (Width == 1) {
        TPen* pen = Canvas->Pen();
        pen->SetWidth(1);
        pen->SetStyle(psSolid);
        pen->SetColor(b);
        Line(Canvas, R.Left, bottom, R.Left, R.Top);
        Line(Canvas, R.Left, R.Top, R.Right, R.Top);
        pen->SetColor(a);
        Line(Canvas, right, R.Top, right, R.Bottom);
        Line(Canvas, R.Left, bottom, right, bottom);
        R = in(R, 1);
        return true;
    }
    // The ring between R and inner is split along the diagonals from the outer to the inner
    // corners. Example: R (0,0,10,10) with Width 2 gives inner (2,2,8,8), and the A band is
    // (10,0),(10,10),(0,10),(2,8),(8,8),(8,2).
    const TRect inner = in(R, Width);
    const int l = R.Left, t = R.Top, r = R.Right, bt = R.Bottom;
    const int lw = inner.Left, tw = inner.Top, rw = inner.Right, bw = inner.Bottom;
    // Mitred bands: bottom-right in A, top-left in B.
    FillPolygonNoPen(Canvas, {{r, t}, {r, bt}, {l, bt}, {lw, bw}, {rw, bw}, {rw, tw}}, a);
    // B is filled second, so it covers the shared diagonal edges.
    FillPolygonNoPen(Canvas, {{l, bt}, {l, t}, {r, t}, {rw, tw}, {lw, tw}, {lw, bw}}, b);
    R = inner;
    return true;
}

// A positive depth d fills bands d wide in ShadowColor along the right and bottom, starting d in
// from the top and left. Unless Transparent, the two uncovered corner squares are filled in
// BackColor. R then loses d on the right and bottom. Example: R (0,0,100,50) with d 4 shades
// (96,4,100,50) and (4,46,100,50), and R becomes (0,0,96,46). Finally FrameLines nested frames are
// drawn inward, and R ends inside the last one.
void DrawShadowFrame(TCanvas* Canvas, TRect& R, TColor FrameColor, bool Transparent, int FrameLines,
                     int ShadowDepth, TColor BackColor, TColor ShadowColor)
{
    const int d = ShadowDepth;
    TBrush* brush = Canvas->Brush();
    if (d > 0) {
        const int right = MovedBy(R.Right, -d), bottom = MovedBy(R.Bottom, -d);
        brush->SetColor(ShadowColor);
        Canvas->FillRect(Rect(right, MovedBy(R.Top, d), R.Right, R.Bottom));
        Canvas->FillRect(Rect(MovedBy(R.Left, d), bottom, R.Right, R.Bottom));
        if (!Transparent) {
            brush->SetColor(BackColor);
            Canvas->FillRect(Rect(right, R.Top, R.Right, MovedBy(R.Top, d)));
            Canvas->FillRect(Rect(R.Left, bottom, MovedBy(R.Left, d), R.Bottom));
        }
        R.Right = right;
        R.Bottom = bottom;
    }
    for (int i = 0; i < FrameLines; ++i) {
        ::FrameColor(Canvas, R, FrameColor);
        R = InflatedRect(R, -1);
    }
}

namespace {

// Fills a triangle one row at a time with one-pixel-high brush rectangles, starting at row y.
// Down, size 4: rows are 7, 5, 3 and 1 pixels wide, each stepped one pixel right. Up, size 4: rows
// are 1, 3, 5 and 7 wide, centred at x+2, so larger sizes reach left of x.
void ArrowLines(TCanvas* canvas, int x, int y, bool down, int size, TColor color)
{
    canvas->Brush()->SetColor(color);
    // Lines of the arrow at (x + dx0 .. x + dx1, y + dy), held at the limits of int.
    auto line = [&](int dx0, int dx1, int dy) {
        canvas->FillRect(Rect(MovedBy(x, dx0), MovedBy(y, dy), MovedBy(x, dx1), MovedBy(y, std::int64_t(dy) + 1)));
    };
    if (down) {
        for (int i = 0; i <= size - 2; ++i)
            line(i, i + 2 * (size - i) - 1, i);
        line(size - 1, size, size - 1);
    } else {
        for (int i = 0; i <= size - 1; ++i)
            line(size / 2 - i, size / 2 + i + 1, i);
    }
}

} // namespace

void DrawDropDownArrow(TCanvas* Canvas, int X, int Y, bool Enabled, bool Down, TColor Color, int Size)
{
    // Sizes outside 2..15 draw nothing.
    if (Size < 2 || Size > 15)
        return;
    if (Enabled) {
        ArrowLines(Canvas, X, Y, Down, Size, Color);
        return;
    }
    // A disabled arrow is drawn twice: first in the highlight text colour one pixel down and
    // right, then in the gray text colour in place, so the first copy shows along the lower right.
    ArrowLines(Canvas, MovedBy(X, 1), MovedBy(Y, 1), Down, Size, clHighlightText);
    ArrowLines(Canvas, X, Y, Down, Size, clGrayText);
}
