/*
 * Paints a list of colours as bands over a rectangle in one of several shapes. FillGradient checks
 * its inputs and picks one of three routes by flag: straight onto the canvas, through a shifted
 * clip rectangle, or into an off-screen bitmap the size of the visible part. Each route hands the
 * work to Bands, which uses Part to size band i so that band edges fall on rounded fractions of
 * the width or height. Bands clears the pen for its shapes and puts the caller's pen style back
 * afterwards.
 */
#include "dcl/gradientfill.h"

#include "dcl/edges.h"
#include "dcl/geometry.h"
#include "toolkit/sysutils.h"

#include <cstdlib>

namespace {

// MulDiv in 64 bits: a rectangle's size may pass the range of int.
std::int64_t Part(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Rounds a*b/c to the nearest integer, with halves going away from zero; c must be positive,
    // and Bands passes the colour count. Example: Part(2, 10, 3) has 20 / 3 = 6 remainder 2, and
    // since 4 >= 3 the result rises to 7. So three bands over 10 pixels end at 3, 7 and 10.
    const std::int64_t product = a * b;
    std::int64_t q = product / c;
    if (2 * std::llabs(product % c) >= c)
        q += product < 0 ? -1 : 1;
    return q;
}

// The bands of a W x H gradient whose top-left corner is at (ox, oy). Coordinates are taken in
// 64 bits and held at the limits of int when handed to the canvas, which draws only what shows.
void Bands(TCanvas* c, std::int64_t ox, std::int64_t oy, std::int64_t W, std::int64_t H, TDclGradientStyle style,
           const std::vector<TColor>& colors)
{
    const int n = int(colors.size());
    TBrush* brush = c->Brush();
    TPen* pen = c->Pen();
    const TPenStyle penStyle = pen->Style();
    pen->SetStyle(psClear);
    auto at = [](std::int64_t v) { return ClampToInt(v); };
    auto rect = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        c->Rectangle(at(ox + std::min(x0, x1)), at(oy + std::min(y0, y1)), at(ox + std::max(x0, x1)),
                     at(oy + std::max(y0, y1)));
    };
    auto fill = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        c->FillRect(Rect(at(ox + x0), at(oy + y0), at(ox + x1), at(oy + y1)));
    };
    auto polygon = [&](std::initializer_list<std::pair<std::int64_t, std::int64_t>> points, TColor color) {
        std::vector<TPoint> corners;
        for (const auto& [x, y] : points)
            corners.push_back({at(ox + x), at(oy + y)});
        FillPolygonNoPen(c, corners, color);
    };
    if (style == gstHorizontal) {
        for (int i = 0; i < n; ++i) {
            brush->SetColor(colors[i]);
            fill(Part(i, W, n), 0, Part(i + 1, W, n), H);
        }
    }
    // The other styles loop from the last colour down. For the nested shapes, w and h grow with i
    // up to the full W and H at i = n-1, so the outermost shape is painted first and each smaller
    // one covers its centre.
    for (int i = n - 1; style != gstHorizontal && i >= 0; --i) {
        const std::int64_t w = Part(i + 1, W, n), h = Part(i + 1, H, n);
        brush->SetColor(colors[i]);
        switch (style) {
        case gstVertical: fill(0, Part(i, H, n), W, Part(i + 1, H, n)); break;
        // A centred rectangle reaching w/2 and h/2 each side of the middle, made two pixels larger
        // on the right and bottom edges.
        case gstSquare: rect(W / 2 - w / 2, H / 2 - h / 2, W / 2 + w / 2 + 2, H / 2 + h / 2 + 2); break;
        case gstElliptic: {
            // Dividing by 1.4 makes the outermost ellipse larger than the rectangle, so it reaches
            // the corners. W = 140 gives rx = 100; with cx = ox + 70 the ellipse runs from ox - 30
            // to ox + 170. The centre already includes the origin, so Ellipse is called directly
            // rather than through the offsetting helpers.
            const std::int64_t rx = RoundedLength(w / 1.4), ry = RoundedLength(h / 1.4);
            const std::int64_t cx = ox + W / 2, cy = oy + H / 2;
            c->Ellipse(at(cx - rx), at(cy - ry), at(cx + rx), at(cy + ry));
            break;
        }
        case gstTopLeft: rect(0, 0, 1 + w, 1 + h); break;
        // The corners may be given in either order, since rect sorts them; this band covers x from
        // W - w to W + 1 and y from 0 to 1 + h.
        case gstTopRight: rect(W - w, 1 + h, W + 1, 0); break;
        case gstBottomLeft: rect(1 + w, H - h, 0, H + 1); break;
        case gstBottomRight: rect(W - w, H - h, W + 1, H + 1); break;
        // Parallelograms twice the band size, sheared so that part of each lies outside the
        // rectangle (here at negative x).
        case gstTopLeftDiagonal: polygon({{0, 0}, {2 * w, 0}, {0, 1 + 2 * h}, {-2 * w, 1 + 2 * h}}, colors[i]); break;
        case gstTopRightDiagonal:
            polygon({{W + 1, 0}, {W + 1 - 2 * w, 0}, {W + 1, 2 * h}, {W + 1 + 2 * w, 2 * h}}, colors[i]);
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
    const std::int64_t W = WideWidth(R), H = WideHeight(R);
    // Nothing is drawn for a missing canvas or list, an empty list, or a rectangle with no area;
    // this also keeps the colour count positive for Part.
    if (!Canvas || !Colors || Colors->empty() || W <= 0 || H <= 0)
        return;
    // OffScreen is tested before Clip, so with both flags set the clip offset has no effect.
    if (Flags & dclbmp::OffScreen) {
        // The off-screen bitmap holds only the part that shows, with the bands in their places.
        const TRect shown = Canvas->VisibleRect(R);
        if (shown.Right <= shown.Left)
            return;
        TBitmap off(shown.Width(), shown.Height());
        // The origin is R's corner relative to the visible part, so the bitmap receives just the
        // slice of the full-size gradient that shows.
        Bands(off.Canvas(), std::int64_t(R.Left) - shown.Left, std::int64_t(R.Top) - shown.Top, W, H, Style, *Colors);
        Canvas->Draw(shown.Left, shown.Top, off);
        return;
    }
    if (Flags & dclbmp::Clip) {
        // Each 16-bit word is sign-extended: ClipOffset 0xFFFE0003 gives dx = 3 and dy = -2.
        const int dx = std::int16_t(ClipOffset & 0xFFFF), dy = std::int16_t(ClipOffset >> 16);
        Canvas->SetClipRect(OffsetRectBy(R, dx, dy));
        Bands(Canvas, R.Left, R.Top, W, H, Style, *Colors);
        Canvas->RemoveClip();
        return;
    }
    Bands(Canvas, R.Left, R.Top, W, H, Style, *Colors);
}
