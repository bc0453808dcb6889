#include "dcl/edges.h"

using namespace dcledge;

void DrawEdgeAdjusted(TCanvas* Canvas, TRect& R, unsigned Edge, unsigned Flags)
{
    Canvas->DrawEdge(R, Edge, Flags);
}

bool DrawEdgeStyled(TCanvas* Canvas, TRect& R, TDclBorderStyle Style, unsigned F)
{
    switch (Style) {
    case lsSingle:
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, BF_TOPLEFT | Soft | Adjust | F);
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        break;
    case lsLowered: DrawEdgeAdjusted(Canvas, R, Sunken, All | Soft | F); break;
    case lsRaised: DrawEdgeAdjusted(Canvas, R, Raised, All | Soft | F); break;
    case lsRaisedspb:
    case lsRaisedExt:
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDOUTER, All | Soft | F);
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, BF_BOTTOMRIGHT | Adjust);
        if (Style == lsRaisedExt) {
            ++R.Left;
            ++R.Top;
        }
        break;
    case lsLoweredspb:
    case lsLoweredExt:
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F);
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENINNER, BF_TOPLEFT | Adjust | (Style == lsLoweredspb ? F : 0));
        if (Style == lsLoweredExt) {
            --R.Right;
            --R.Bottom;
        }
        break;
    case lsFrameInset: DrawEdgeAdjusted(Canvas, R, Etched, All | F); break;
    case lsFrameOffset:
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F);
        DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F);
        break;
    case lsWindowBorder:
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDOUTER, BF_BOTTOMRIGHT | Adjust | F);
        ++R.Left;
        ++R.Top;
        DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F);
        break;
    case lsSingleRaised: DrawEdgeAdjusted(Canvas, R, BDR_RAISEDINNER, All | F); break;
    case lsSingleLowered: DrawEdgeAdjusted(Canvas, R, BDR_SUNKENOUTER, All | F); break;
    case lsDoubleRaised:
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
    if (Points.size() < 3)
        return;
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Brush()->SetColor(Color);
    Canvas->Polygon(Points);
}

bool DrawBevelFrame(TCanvas* Canvas, TRect& R, TDclBevelStyle Style, int Width, TColor Color1, TColor Color2)
{
    using enum TDclBevelStyle;
    if (Style == bvNone || Style == bvShadow || Width <= 0)
        return false;
    TColor a = Color1, b = Color2;   // a: bottom-right side, b: top-left side
    if (Style == bvLowered || Style == bvFrameLowered)
        std::swap(a, b);
    else if (Style == bvNormal)
        a = b = clBlack;

    if (Style == bvFrameLowered || Style == bvFrameRaised) {
        for (int i = 0; i < Width; ++i) {
            FrameColor(Canvas, Rect(R.Left + i + 1, R.Top + i + 1, R.Right, R.Bottom), a);
            FrameColor(Canvas, Rect(R.Left, R.Top, R.Right - i - 1, R.Bottom - i - 1), b);
        }
        R = Rect(R.Left + Width + 1, R.Top + Width + 1, R.Right - Width - 1, R.Bottom - Width - 1);
        return true;
    }
    if (Width == 1) {
        TPen* pen = Canvas->Pen();
        pen->SetWidth(1);
        pen->SetStyle(psSolid);
        pen->SetColor(b);
        Line(Canvas, R.Left, R.Bottom - 1, R.Left, R.Top);
        Line(Canvas, R.Left, R.Top, R.Right, R.Top);
        pen->SetColor(a);
        Line(Canvas, R.Right - 1, R.Top, R.Right - 1, R.Bottom);
        Line(Canvas, R.Left, R.Bottom - 1, R.Right - 1, R.Bottom - 1);
        R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
        return true;
    }
    const int l = R.Left, t = R.Top, r = R.Right, bt = R.Bottom, w = Width;
    // Mitred bands: bottom-right in A, top-left in B.
    FillPolygonNoPen(Canvas, {{r, t}, {r, bt}, {l, bt}, {l + w, bt - w}, {r - w, bt - w}, {r - w, t + w}}, a);
    FillPolygonNoPen(Canvas, {{l, bt}, {l, t}, {r, t}, {r - w, t + w}, {l + w, t + w}, {l + w, bt - w}}, b);
    R = Rect(l + w, t + w, r - w, bt - w);
    return true;
}

void DrawShadowFrame(TCanvas* Canvas, TRect& R, TColor FrameColor, bool Transparent, int FrameLines,
                     int ShadowDepth, TColor BackColor, TColor ShadowColor)
{
    const int d = ShadowDepth;
    TBrush* brush = Canvas->Brush();
    if (d > 0) {
        brush->SetColor(ShadowColor);
        Canvas->FillRect(Rect(R.Right - d, R.Top + d, R.Right, R.Bottom));
        Canvas->FillRect(Rect(R.Left + d, R.Bottom - d, R.Right, R.Bottom));
        if (!Transparent) {
            brush->SetColor(BackColor);
            Canvas->FillRect(Rect(R.Right - d, R.Top, R.Right, R.Top + d));
            Canvas->FillRect(Rect(R.Left, R.Bottom - d, R.Left + d, R.Bottom));
        }
        R.Right -= d;
        R.Bottom -= d;
    }
    for (int i = 0; i < FrameLines; ++i) {
        ::FrameColor(Canvas, R, FrameColor);
        R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
    }
}

namespace {

void ArrowLines(TCanvas* canvas, int x, int y, bool down, int size, TColor color)
{
    canvas->Brush()->SetColor(color);
    if (down) {
        for (int i = 0; i <= size - 2; ++i)
            canvas->FillRect(Rect(x + i, y + i, x + i + 2 * (size - i) - 1, y + i + 1));
        canvas->FillRect(Rect(x + size - 1, y + size - 1, x + size, y + size));
    } else {
        for (int i = 0; i <= size - 1; ++i)
            canvas->FillRect(Rect(x + size / 2 - i, y + i, x + size / 2 + i + 1, y + i + 1));
    }
}

} // namespace

void DrawDropDownArrow(TCanvas* Canvas, int X, int Y, bool Enabled, bool Down, TColor Color, int Size)
{
    if (Size < 2 || Size > 15)
        return;
    if (Enabled) {
        ArrowLines(Canvas, X, Y, Down, Size, Color);
        return;
    }
    ArrowLines(Canvas, X + 1, Y + 1, Down, Size, clHighlightText);
    ArrowLines(Canvas, X, Y, Down, Size, clGrayText);
}
