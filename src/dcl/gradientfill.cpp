#include "dcl/gradientfill.h"

#include "dcl/edges.h"
#include "toolkit/sysutils.h"

namespace {

void Bands(TCanvas* c, int ox, int oy, int W, int H, TDclGradientStyle style, const std::vector<TColor>& colors)
{
    const int n = int(colors.size());
    TBrush* brush = c->Brush();
    TPen* pen = c->Pen();
    const TPenStyle penStyle = pen->Style();
    pen->SetStyle(psClear);
    auto rect = [&](int x0, int y0, int x1, int y1) {
        c->Rectangle(ox + std::min(x0, x1), oy + std::min(y0, y1), ox + std::max(x0, x1), oy + std::max(y0, y1));
    };
    if (style == gstHorizontal) {
        for (int i = 0; i < n; ++i) {
            brush->SetColor(colors[i]);
            c->FillRect(Rect(ox + MulDiv(i, W, n), oy, ox + MulDiv(i + 1, W, n), oy + H));
        }
    }
    for (int i = n - 1; style != gstHorizontal && i >= 0; --i) {
        const int w = MulDiv(i + 1, W, n), h = MulDiv(i + 1, H, n);
        brush->SetColor(colors[i]);
        switch (style) {
        case gstVertical:
            c->FillRect(Rect(ox, oy + MulDiv(i, H, n), ox + W, oy + MulDiv(i + 1, H, n)));
            break;
        case gstSquare:
            rect(W / 2 - w / 2, H / 2 - h / 2, W / 2 + w / 2 + 2, H / 2 + h / 2 + 2);
            break;
        case gstElliptic: {
            const int rx = int(Round(w / 1.4)), ry = int(Round(h / 1.4)), cx = ox + W / 2, cy = oy + H / 2;
            c->Ellipse(cx - rx, cy - ry, cx + rx, cy + ry);
            break;
        }
        case gstTopLeft: rect(0, 0, 1 + w, 1 + h); break;
        case gstTopRight: rect(W - w, 1 + h, W + 1, 0); break;
        case gstBottomLeft: rect(1 + w, H - h, 0, H + 1); break;
        case gstBottomRight: rect(W - w, H - h, W + 1, H + 1); break;
        case gstTopLeftDiagonal:
            FillPolygonNoPen(c, {{ox, oy}, {ox + 2 * w, oy}, {ox, oy + 1 + 2 * h}, {ox - 2 * w, oy + 1 + 2 * h}},
                             colors[i]);
            break;
        case gstTopRightDiagonal:
            FillPolygonNoPen(c, {{ox + W + 1, oy}, {ox + W + 1 - 2 * w, oy}, {ox + W + 1, oy + 2 * h},
                                 {ox + W + 1 + 2 * w, oy + 2 * h}},
                             colors[i]);
            break;
        default: break;
        }
    }
    pen->SetStyle(penStyle);
}

} // namespace

void FillGradient(TCanvas* Canvas, const TRect& R, TDclGradientStyle Style, std::uint32_t ClipOffset,
                  unsigned Flags, TDclPaletteHandle, const std::vector<TColor>* Colors)
{
    // On a true-colour screen the palette changes no colour.
    if (!Canvas || !Colors || Colors->empty() || R.Width() <= 0 || R.Height() <= 0)
        return;
    const int W = R.Width(), H = R.Height();
    if (Flags & dclbmp::OffScreen) {
        TBitmap off(W, H);
        Bands(off.Canvas(), 0, 0, W, H, Style, *Colors);
        Canvas->Draw(R.Left, R.Top, off);
        return;
    }
    if (Flags & dclbmp::Clip) {
        const int dx = std::int16_t(ClipOffset & 0xFFFF), dy = std::int16_t(ClipOffset >> 16);
        Canvas->SetClipRect(Rect(R.Left + dx, R.Top + dy, R.Right + dx, R.Bottom + dy));
        Bands(Canvas, R.Left, R.Top, W, H, Style, *Colors);
        Canvas->RemoveClip();
        return;
    }
    Bands(Canvas, R.Left, R.Top, W, H, Style, *Colors);
}
