/*
 * Pixel routines over 32-bit scanlines whose bytes run blue, green, red and alpha from the low
 * end, plus small colour, arithmetic and word-splitting helpers. The two mask routines share one
 * rule: a mask byte g keeps g/255 of the destination byte and takes the rest from a colour or a
 * second bitmap, so white keeps and black replaces. DrawRoundShadow builds such a mask of nested
 * rounded rectangles for a copy of the visible part of its target, blends the colour through it
 * with BlendColorThroughMask, then copies the result back. PaintGradient, TileGraphic,
 * MaskNonWhiteToBlack and DrawMaskOutline write straight to their target without a mask. The word
 * helpers split text on any character of a separator set and skip empty runs.
 */
#include "components/paintroutines.h"

#include "toolkit/sysutils.h"

#include <QPainter>
#include <cmath>

namespace {

// A colour as the four bytes of a pixel (blue, green, red, alpha), opaque.
struct Channels {
    // Indexed by the same channel number as Byte, so c[ch] pairs with Byte(pixel, ch) in the
    // mixing loops.
    double c[4];
};

// Goes through ColorToRGB first, so system colours become their RGB value; the alpha slot is
// always 255, which makes a blend toward this colour opaque where the mask is black.
Channels ChannelsOf(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return {{double(GetBValue(rgb)), double(GetGValue(rgb)), double(GetRValue(rgb)), 255.0}};
}

// Channel 0 is the lowest byte: Byte(0x80112233, 2) is 0x11, and channel 3 gives the alpha 0x80.
quint8 Byte(quint32 pixel, int channel) { return quint8(pixel >> (8 * channel)); }

// The inverse of Byte: v[0] goes to the low byte and v[3] to the top; every caller keeps each
// value in 0..255 so no byte spills into the next.
quint32 Pack(const int v[4])
{
    return quint32(v[0]) | (quint32(v[1]) << 8) | (quint32(v[2]) << 16) | (quint32(v[3]) << 24);
}

int Mix(double weight, double keep, double other)
{
    return int(std::clamp<long long>(Round(weight * keep + (1.0 - weight) * other), 0, 255));
}

// The weight of a mask pixel: its grey level over 255 (the channel of the same place; the
// alpha byte follows the green one).
double MaskWeight(quint32 maskPixel, int channel)
{
    // A mid-grey byte of 128 gives about 0.502, so the result keeps roughly half of the first
    // operand.
    return Byte(maskPixel, channel == 3 ? 1 : channel) / 255.0;
}

} // namespace

void BlendColorThroughMask(TBitmap& bitmap, TBitmap& mask, TColor color)
{
    const Channels c = ChannelsOf(color);
    // Only the overlap of both sizes is touched, so pixels of the bitmap outside a smaller mask
    // keep their values.
    const int w = std::min(bitmap.Width(), mask.Width()), h = std::min(bitmap.Height(), mask.Height());
    for (int y = 0; y < h; ++y) {
        quint32* row = bitmap.ScanLine(y);
        const quint32* m = mask.ScanLine(y);
        for (int x = 0; x < w; ++x) {
            int v[4];
            // Each channel is weighted by its own mask byte, except alpha, which borrows green
            // (see MaskWeight).
            for (int ch = 0; ch < 4; ++ch)
                v[ch] = Mix(MaskWeight(m[x], ch), Byte(row[x], ch), c.c[ch]);
            row[x] = Pack(v);
        }
    }
}

void ComposeThroughMask(TBitmap& dest, TBitmap& body, TBitmap& mask, const TRect& rect)
{
    // A rectangle larger than dest in either direction stops the whole call; a smaller one that
    // only overhangs an edge is clipped below instead.
    if (WideWidth(rect) > dest.Width() || WideHeight(rect) > dest.Height())
        return;
    // Pixels outside any of the three bitmaps are left alone rather than read out of bounds.
    const int right = std::min({rect.Right, dest.Width(), body.Width(), mask.Width()});
    const int bottom = std::min({rect.Bottom, dest.Height(), body.Height(), mask.Height()});
    // Body and mask are read at the same x and y as dest, not relative to rect, so all three share
    // one coordinate space.
    for (int y = std::max(0, rect.Top); y < bottom; ++y) {
        quint32* d = dest.ScanLine(y);
        const quint32* b = body.ScanLine(y);
        const quint32* m = mask.ScanLine(y);
        for (int x = std::max(0, rect.Left); x < right; ++x) {
            int v[4];
            for (int ch = 0; ch < 4; ++ch)
                v[ch] = Mix(MaskWeight(m[x], ch), Byte(d[x], ch), Byte(b[x], ch));
            d[x] = Pack(v);
        }
    }
}

void DrawRoundShadow(TBitmap& dest, const TRect& rect, int transparency, TColor color, int blur, int corner)
{
    // Widths are 64-bit so a rectangle spanning most of the int range does not overflow; an empty
    // or inverted rectangle, or an empty destination, draws nothing.
    const std::int64_t W = WideWidth(rect), H = WideHeight(rect);
    if (W <= 0 || H <= 0 || dest.Empty())
        return;
    // Only the part over the destination is worked on; the rings keep their places in it.
    const TRect shown = dest.Canvas()->VisibleRect(rect);
    if (shown.Right <= shown.Left)
        return;
    const int w = shown.Width(), h = shown.Height();
    // The offset of rect from the visible part, so that the rings, drawn in work coordinates, land
    // where rect lies on dest even when part of it is off the bitmap.
    const std::int64_t ox = std::int64_t(rect.Left) - shown.Left, oy = std::int64_t(rect.Top) - shown.Top;
    // Blending happens on this copy of the visible pixels and the result is copied back in one
    // CopyRect.
    TBitmap work(w, h, dest.PixelFormat());
    work.Canvas()->CopyRect(Rect(0, 0, w, h), dest.Image(), shown);
    TBitmap mask(w, h);
    TCanvas* mc = mask.Canvas();
    mc->Brush()->SetStyle(bsSolid);
    mc->Pen()->SetStyle(psClear);
    // Draws a filled rounded rectangle inset by `inset` on every side of rect, in work
    // coordinates, with each coordinate clamped to int so huge rectangles still draw.
    auto ring = [&](std::int64_t inset, int cornerSize) {
        mc->RoundRect(ClampToInt(ox + inset), ClampToInt(oy + inset), ClampToInt(ox + W - inset),
                      ClampToInt(oy + H - inset), cornerSize, cornerSize);
    };
    // The number of shading rings is capped at half the smaller side so insets never cross, and a
    // negative blur gives 0; the corner size k is capped the same way.
    const int n = int(std::max<std::int64_t>(0, std::min<std::int64_t>({W / 2, H / 2, blur})));
    const int k = int(std::max<std::int64_t>(0, std::min<std::int64_t>({W / 2, H / 2, corner})));
    // A is the grey of the centre, transparency per cent of 255 in integer maths: 50 gives 127, so
    // the centre keeps 127/255 of the destination.
    const int A = transparency * 255 / 100;
    // Grey falls evenly from 255 toward A over n + 1 steps. With transparency 50 and blur 2: A =
    // 127, step is about 42.67, so the rings at inset 0, 1 and 2 are filled 255, 212 and 170, and
    // the loop ends with g = 127.
    const double step = (255.0 - A) / (n + 1);
    int g = 255;
    // Each ring is painted over the previous one and inset one pixel more, so only a band about
    // one pixel wide of each grey stays visible, the outermost white.
    for (int i = 0; i <= n; ++i) {
        mc->Brush()->SetColor(RGB(g, g, g));
        ring(i, k);
        g = int((A + (Round((n - i) * step) % 256)) % 256);
    }
    // The centre is filled with the final grey A at inset n, with corner size n rather than k.
    mc->Brush()->SetColor(RGB(g, g, g));
    ring(n, n);
    // White parts of the mask keep the copied pixels; darker parts take in `color`.
    BlendColorThroughMask(work, mask, color);
    dest.Canvas()->CopyRect(shown, work.Image(), Rect(0, 0, w, h));
    dest.Canvas()->Release();
}

void PaintGradient(TBitmap& bitmap, TRect r, TColor a, TColor b, TGradientTypes layout, int p1, int p2, int extent)
{
    a = ColorToRGB(a);
    b = ColorToRGB(b);
    // The rectangle is clipped to the bitmap first; nothing is drawn when no pixels are left.
    r.Right = std::min(r.Right, bitmap.Width());
    r.Bottom = std::min(r.Bottom, bitmap.Height());
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    // gtAsBorder also takes the height as its length, so its band widths come from the vertical
    // size.
    const int along = layout == gtLeftRight ? r.Width() : r.Height();
    // Products in 64 bits: the extent may be as large as int holds.
    const int l1 = int(std::max<std::int64_t>(std::min<std::int64_t>(std::int64_t(p1) * extent / 100, along), 1));
    // Both band lengths stay within 1..along, so the divisions below never divide by zero; extent
    // 200 with percent1 30 gives l1 = 60 unless the rectangle is shorter.
    const int l2 = int(std::max<std::int64_t>(std::min<std::int64_t>(std::int64_t(extent) * p2 / 100, along), 1));
    // The middle colour is the byte-wise average, so the first band runs from a to that average
    // and the last from it toward b.
    const TColor m = AverageColor(a, b);
    const Channels ca = ChannelsOf(a), cm = ChannelsOf(m), cb = ChannelsOf(b);
    double step1[3], step2[3];
    for (int ch = 0; ch < 3; ++ch) {
        step1[ch] = (cm.c[ch] - ca.c[ch]) / l1;
        step2[ch] = (cb.c[ch] - cm.c[ch]) / l2;
    }
    // The colour at distance `d` into the gradient of length `along`.
    auto colourAt = [&](int d) {
        int v[4];
        v[3] = 255;
        for (int ch = 0; ch < 3; ++ch) {
            double x;
            // Three zones: a ramp of l1 pixels from a to the average, a flat stretch of the
            // average, then a ramp of l2 pixels toward b that ends one step short of b. With along
            // 100 and l1 = l2 = 50, d = 0 gives a, d = 50 the average, and d = 99 is 49/50 of the
            // way to b; where the bands overlap, the first wins.
            if (d < l1)
                x = ca.c[ch] + d * step1[ch];
            else if (d < along - l2)
                x = ca.c[ch] + l1 * step1[ch];
            else
                x = ca.c[ch] + l1 * step1[ch] + (d - (along - l2)) * step2[ch];
            v[ch] = int(std::clamp<long long>(Round(x), 0, 255));
        }
        return Pack(v);
    };
    // Each pixel is computed on its own, even in the straight layouts where a whole row or column
    // shares one colour.
    for (int y = r.Top; y < r.Bottom; ++y) {
        quint32* row = bitmap.ScanLine(y);
        for (int x = r.Left; x < r.Right; ++x) {
            quint32 pixel;
            if (layout == gtTopBottom) {
                pixel = colourAt(y - r.Top);
            } else if (layout == gtLeftRight) {
                pixel = colourAt(x - r.Left);
            } else {
                // Bands run inward from each edge: the near top/left band first, then the far one.
                const int dl = x - r.Left, dt = y - r.Top, dr = r.Right - 1 - x, db = r.Bottom - 1 - y;
                const int nearD = std::min(dl, dt), farD = std::min(dr, db);
                int v[4] = {0, 0, 0, 255};
                for (int ch = 0; ch < 3; ++ch) {
                    double c;
                    // A pixel is in the near band only when it is no farther from the top/left
                    // than from the bottom/right; the far band runs from next to b at the edge
                    // (farD = 0) to the average at farD = l2 - 1, and pixels outside both bands
                    // take the average.
                    if (nearD < l1 && nearD <= farD)
                        c = ca.c[ch] + nearD * step1[ch];
                    else if (farD < l2)
                        c = cm.c[ch] + (l2 - 1 - farD) * step2[ch];
                    else
                        c = cm.c[ch];
                    v[ch] = int(std::clamp<long long>(Round(c), 0, 255));
                }
                pixel = Pack(v);
            }
            row[x] = pixel;
        }
    }
}

void TileGraphic(TCanvas& canvas, const TRect& rect, const QImage& graphic)
{
    const std::int64_t gw = graphic.width(), gh = graphic.height();
    // An empty picture draws nothing, which also keeps the divisions below from dividing by zero.
    if (gw == 0 || gh == 0)
        return;
    // Only the tiles over the canvas's surface are drawn: the columns and rows that can show.
    const std::int64_t columns = WideWidth(rect) / gw, rows = WideHeight(rect) / gh;
    const TRect shown = canvas.VisibleRect(Rect(rect.Left, rect.Top, ClampToInt(rect.Left + (columns + 1) * gw),
                                                ClampToInt(rect.Top + (rows + 1) * gh)));
    if (shown.Right <= shown.Left)
        return;
    // The tile indices that meet the visible part, counted from rect's corner; i1 never passes
    // columns and j1 never passes rows, so at most columns + 1 tiles are drawn per row.
    const std::int64_t i0 = (shown.Left - std::int64_t(rect.Left)) / gw, j0 = (shown.Top - std::int64_t(rect.Top)) / gh;
    const std::int64_t i1 = std::min(columns, (shown.Right - std::int64_t(rect.Left)) / gw);
    const std::int64_t j1 = std::min(rows, (shown.Bottom - std::int64_t(rect.Top)) / gh);
    canvas.SaveState();
    for (std::int64_t i = i0; i <= i1; ++i)
        for (std::int64_t j = j0; j <= j1; ++j)
            canvas.Draw(ClampToInt(rect.Left + i * gw), ClampToInt(rect.Top + j * gh), graphic);
    canvas.RestoreState();
}

void MaskNonWhiteToBlack(TBitmap& bitmap)
{
    // Only the low 24 colour bits are tested, so alpha is ignored; non-white pixels become opaque
    // black and white ones keep their alpha byte.
    for (int y = 0; y < bitmap.Height(); ++y) {
        quint32* row = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF)
                row[x] = 0xFF000000;
    }
}

void DrawMaskOutline(TBitmap& dest, TBitmap& mask, TColor top, TColor bottom)
{
    const int w = mask.Width(), h = mask.Height();
    // Nothing is drawn for an empty mask or when the two bitmaps differ in size, since pixels are
    // matched by position.
    if (w == 0 || h == 0 || dest.Width() != w || dest.Height() != h)
        return;
    const QImage m = mask.Image();
    // Black means all three colour bytes are zero; the alpha byte is ignored.
    auto black = [&](int x, int y) { return (m.pixel(x, y) & 0xFFFFFF) == 0; };
    // Both colours become opaque pixels in the scanline byte order, with red, green and blue taken
    // from the low three bytes of the QRgb value.
    const quint32 topPixel = 0xFF000000 | (ToQColor(top).rgb() & 0xFFFFFF);
    const quint32 bottomPixel = 0xFF000000 | (ToQColor(bottom).rgb() & 0xFFFFFF);
    for (int y = 0; y < h; ++y) {
        quint32* row = dest.ScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!black(x, y))
                continue;
            // The border checks come first so neighbours outside the image are never read. A black
            // pixel on the left or top border, or beside a non-black pixel on its left or top,
            // takes `top`; only failing that does a right or bottom edge give `bottom`, so a
            // one-pixel line gets `top`. Inner black pixels and all other pixels keep their
            // values.
            if (x == 0 || y == 0 || !black(x - 1, y) || !black(x, y - 1))
                row[x] = topPixel;
            else if (x == w - 1 || y == h - 1 || !black(x + 1, y) || !black(x, y + 1))
                row[x] = bottomPixel;
        }
    }
}

std::unique_ptr<TBitmap> CreateBitmap24Like(const TBitmap& bitmap)
{
    return std::make_unique<TBitmap>(bitmap.Width(), bitmap.Height(), bitmap.PixelFormat());
}

TColor AverageColor(TColor a, TColor b)
{
    // Each of the four bytes is averaged on its own, rounding down: 0x0000FF and 0x000000 give
    // 0x00007F. The top byte is averaged too; PaintGradient passes colours already turned into
    // RGB.
    quint32 out = 0;
    for (int i = 0; i < 4; ++i) {
        const quint32 x = (quint32(a) >> (8 * i)) & 0xFF, y = (quint32(b) >> (8 * i)) & 0xFF;
        out |= ((x + y) / 2) << (8 * i);
    }
    return TColor(out);
}

bool IsBlackPixel(TColor color)
{
    // Only red, green and blue are summed; the top byte of the colour plays no part.
    return GetRValue(color) + GetGValue(color) + GetBValue(color) == 0;
}

int PercentBlend(int t, int base)
{
    // Moves `base` toward 100 by t per cent of the gap, rounded: t = 50 with base 20 gives 60, t =
    // 0 gives base, t = 100 gives 100.
    return int(Round(base + (100.0 - base) * t / 100.0));
}

namespace {
// Any character of `separators` ends a word, and runs of separators or separators at either end
// give no empty words: "a,,b," with "," gives a and b.
QStringList WordsOf(const QString& text, const QString& separators)
{
    QStringList words;
    QString current;
    for (QChar c : text) {
        if (separators.contains(c)) {
            if (!current.isEmpty())
                words << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        words << current;
    return words;
}
} // namespace

int WordPositionIn(int n, const QString& text, const QString& separators)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A word starts at a non-separator that is first in the text or follows a separator, so
        // positions match the words WordsOf finds. "  ab cd" with " " and n = 2 returns 6; n below
        // 1 or past the last word gives 0.
        const bool starts = !separators.contains(text[i]) && (i == 0 || separators.contains(text[i - 1]));
        if (starts && ++count == n)
            return i + 1;
    }
    return 0;
}

QString ExtractWordIn(int n, const QString& text, const QString& separators)
{
    const QStringList words = WordsOf(text, separators);
    // n is 1-based; zero, negative or too large n gives an empty string.
    return n >= 1 && n <= words.size() ? words[n - 1] : QString();
}

int WordCountIn(const QString& text, const QString& separators)
{
    // The whole text is split on each call; the count is the highest n for which ExtractWordIn
    // returns a word.
    return int(WordsOf(text, separators).size());
}
