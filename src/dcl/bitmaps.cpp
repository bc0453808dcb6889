/*
 * Fills, copies and masks TBitmap pictures, draws them onto canvases and makes disabled-looking
 * copies. DrawBitmapExt does the drawing. It cuts the source rectangle to the bitmap and makes
 * colour-keyed or masked pixels fully transparent. It then places the picture at Dest's corner,
 * centred, stretched or tiled, and answers the rectangle it covered. DrawBitmapOnCanvas,
 * DrawBitmapClipped and DrawBitmapRect pass it the whole bitmap. Sizes are taken in 64 bits and
 * clamped back to int so extreme rectangles cannot overflow.
 */
#include "dcl/bitmaps.h"

#include "dcl/geometry.h"
#include "toolkit/sysutils.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

using namespace dclbmp;

void SetBitmapImage(TBitmap& Bitmap, const QImage& Image)
{
    Bitmap.SetImage(Image);
}

void CopyBitmap(TBitmap& Target, const TBitmap* Source)
{
    // A null source empties Target; a bitmap copied onto itself is left as it is.
    if (!Source)
        Target.SetSize(0, 0);
    else if (Source != &Target)
        SetBitmapImage(Target, const_cast<TBitmap*>(Source)->Image());   // reading ends drawing
}

void FillBitmapColor(TBitmap* Bitmap, const TRect& R, TColor Color)
{
    // Sizes are in 64 bits because a rectangle spanning most of the int range would overflow an
    // int width. Only R's size is used, so R (10, 10, 30, 20) gives a 20 x 10 picture of Color.
    const std::int64_t w = WideWidth(R), h = WideHeight(R);
    if (!Bitmap || w <= 0 || h <= 0)
        return;
    // A size past what a bitmap may take leaves the bitmap empty.
    if (w > kMaxBitmapPixels || h > kMaxBitmapPixels || w * h > kMaxBitmapPixels) {
        Bitmap->SetSize(0, 0);
        return;
    }
    QImage image(int(w), int(h), QImage::Format_RGB32);
    image.fill(ToQColor(Color));
    SetBitmapImage(*Bitmap, image);
}

void CreateMaskFromCanvas(TCanvas* Canvas, const TRect& R, TBitmap* Mask, TColor TransparentColor, TBitmap* Image)
{
    if (!Canvas || !Mask || !Image)
        return;
    // Only the canvas's own pixels can be copied: the image and the mask cover the part of the
    // rectangle that lies on it.
    const TRect shown = Canvas->VisibleRect(R);
    // An empty visible part leaves Mask and Image untouched; a zero height gives a null picture
    // below and also returns.
    if (shown.Right <= shown.Left)
        return;
    QImage picture(shown.Width(), shown.Height(), QImage::Format_RGB32);
    if (picture.isNull())
        return;
    // Each pixel is read through the canvas one at a time into an opaque picture.
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = ToQColor(Canvas->Pixels(shown.Left + x, shown.Top + y)).rgb();
    }
    Image->SetImage(picture);
    const TRect whole = Rect(0, 0, picture.width(), picture.height());
    // The mask: 1 where the picture has the transparent colour, the copy's background.
    Mask->SetPixelFormat(pf1bit);
    Mask->SetSize(whole.Right, whole.Bottom);
    // The 1-bit copy compares against the image canvas's brush colour, so pixels of
    // TransparentColor come out as 1 in the mask.
    Image->Canvas()->Brush()->SetColor(TransparentColor);
    Mask->Canvas()->CopyRect(whole, *Image, whole);
    // The mask in white on black, ANDed: the transparent pixels of the picture become black.
    TCanvas* c = Image->Canvas();
    c->Font()->SetColor(clWhite);
    c->SetBkColor(clBlack);
    c->SetCopyMode(cmSrcAnd);
    c->CopyRect(whole, *Mask, whole);
    // The plain copy mode and default background are put back so later drawing on the image's
    // canvas copies normally.
    c->SetCopyMode(cmSrcCopy);
    c->SetBkColor(clDefault);
}

void CreateMaskBitmap(TBitmap* Source, TBitmap* Mask, TBitmap* Image, TColor TransparentColor)
{
    // The whole source bitmap is the rectangle; a null source does nothing.
    if (Source)
        CreateMaskFromCanvas(Source->Canvas(), Rect(0, 0, Source->Width(), Source->Height()), Mask,
                             TransparentColor, Image);
}

namespace {

// Answers an ARGB copy in which each pixel the predicate picks is set to 0, fully transparent; the
// input is not changed.
QImage Keyed(const QImage& picture, const std::function<bool(int, int, QRgb)>& transparent)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (transparent(x, y, line[x]))
                line[x] = 0;
    }
    return out;
}

} // namespace

namespace {

TRect Intersection(const TRect& A, const TRect& B)
{
    // An empty overlap answers a zero-size rectangle at B's top-left, so callers test the size.
    // For example, A (50, 50, 60, 60) with B (0, 0, 40, 40) gives (0, 0, 0, 0).
    const TRect r = Rect(std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                         std::min(A.Bottom, B.Bottom));
    return r.Left < r.Right && r.Top < r.Bottom ? r : Rect(B.Left, B.Top, B.Left, B.Top);
}

bool FitsInt(std::int64_t length)
{
    // True only for a length from 1 to INT_MAX.
    return length > 0 && length <= std::numeric_limits<int>::max();
}

} // namespace

TRect DrawBitmapExt(TCanvas* Canvas, const TRect& Dest, TBitmap* Source, const TRect& SourceRect,
                    TBitmap* Mask, TColor TransparentColor, unsigned Flags, std::uint32_t ClipOffset)
{
    // With nothing to draw, Dest is answered unchanged and the canvas is not touched.
    if (!Canvas || !Source || WideWidth(SourceRect) <= 0 || WideHeight(SourceRect) <= 0)
        return Dest;
    // Only the bitmap's own pixels can be copied; a source reaching past it is cut to it.
    const QImage& whole = Source->Image();
    const TRect from = Intersection(SourceRect, Rect(0, 0, whole.width(), whole.height()));
    if (from.Width() <= 0 || from.Height() <= 0)
        return Dest;
    QImage picture = whole.copy(from.Left, from.Top, from.Width(), from.Height());
    if (picture.isNull())
        return Dest;
    // The flag, not the colour parameter of the same name.
    if (Flags & (dclbmp::TransparentColor | TransparentBrush)) {
        // Either flag keys on the colour, comparing red, green and blue only, so alpha is ignored.
        // This key wins when Masked is also set.
        const QRgb key = ToQColor(TransparentColor).rgb() & 0xFFFFFF;
        picture = Keyed(picture, [&](int, int, QRgb c) { return (c & 0xFFFFFF) == key; });
    } else if ((Flags & Masked) && Mask) {
        const QImage& mask = Mask->Image();
        // The mask is read in the bitmap's own coordinates, offset by the cut source's corner.
        // Pixels outside the mask stay opaque, and only pure white is transparent.
        picture = Keyed(picture, [&](int x, int y, QRgb) {
            return mask.valid(from.Left + x, from.Top + y)
                   && (mask.pixel(from.Left + x, from.Top + y) & 0xFFFFFF) == 0xFFFFFF;
        });
    }

    // Sums in 64 bits, clamped back: a huge destination gives the nearest rectangle that fits.
    const int sw = picture.width(), sh = picture.height();
    const std::int64_t dw = WideWidth(Dest), dh = WideHeight(Dest);
    auto placed = [&](std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
        return Rect(ClampToInt(x), ClampToInt(y), ClampToInt(x + w), ClampToInt(y + h));
    };
    // Without placement flags, the picture keeps its own size at Dest's top-left corner.
    TRect target = placed(Dest.Left, Dest.Top, sw, sh);
    if (Flags & Stretch) {
        target = Dest;
        // keep holds the Proportional bits of Flags. Each exact value tested below picks a mode;
        // any other value leaves target as Dest, a full stretch.
        const unsigned keep = Flags & Proportional;
        if (keep == Proportional) {
            TRect fit;
            FitRect(Rect(0, 0, sw, sh), Rect(0, 0, ClampToInt(dw), ClampToInt(dh)), fit);
            const std::int64_t fw = WideWidth(fit), fh = WideHeight(fit);
            // The fitted size is centred in Dest: a fit of 200 x 100 in a 200 x 200 Dest starts 50
            // pixels below Dest.Top.
            target = placed(Dest.Left + (dw - fw) / 2, Dest.Top + (dh - fh) / 2, fw, fh);
        } else if (keep == KeepWidth) {
            // The width follows Dest and the height keeps the aspect: a 100 x 50 source in a Dest
            // 200 wide ends 100 pixels below Dest.Top.
            target.Bottom = ClampToInt(Dest.Top + RoundedLength(double(dw) / sw * sh));
        } else if (keep == KeepHeight) {
            target.Right = ClampToInt(Dest.Left + RoundedLength(double(dh) / sh * sw));
        }
    } else if (Flags & Center) {
        // Offsets may go negative. A 40-pixel picture in a 100-pixel Dest starts 30 in; a
        // 100-pixel picture in a 40-pixel Dest starts 30 before it and hangs over both sides.
        target = placed(Dest.Left + (dw - sw) / 2, Dest.Top + (dh - sh) / 2, sw, sh);
    }

    if (Flags & Clip) {
        // ClipOffset packs two signed 16-bit shifts, x in the low word and y in the high one:
        // 0xFFFF0002 gives dx 2 and dy -1.
        const int dx = std::int16_t(ClipOffset & 0xFFFF), dy = std::int16_t(ClipOffset >> 16);
        Canvas->SetClipRect(OffsetRectBy(Dest, dx, dy));
    }
    // Tiling is ignored when Stretch is set.
    if ((Flags & Tile) && !(Flags & Stretch)) {
        // Only the tiles that can show: the rows and columns over the surface.
        const std::int64_t rows = dh / sh, columns = dw / sw;
        const TRect shown = Canvas->VisibleRect(placed(Dest.Left, Dest.Top, (columns + 1) * sw, (rows + 1) * sh));
        auto span = [](std::int64_t from, std::int64_t lo, std::int64_t hi, std::int64_t step, std::int64_t last) {
            // Gives the first and last tile index that meet the visible span, the first kept at 0
            // or above and the last at most the count. With Dest.Top 0, tiles 32 high and dh 100,
            // rows is 3, and a visible span of 40 to 100 draws rows 1 to 3 at 32, 64 and 96.
            return std::make_pair(std::max<std::int64_t>(0, (lo - from) / step), std::min(last, (hi - from) / step));
        };
        auto [row0, row1] = span(Dest.Top, shown.Top, shown.Bottom, sh, rows);
        auto [col0, col1] = span(Dest.Left, shown.Left, shown.Right, sw, columns);
        // With no visible width, the row loop is skipped.
        if (shown.Right <= shown.Left)
            row1 = -1;
        for (std::int64_t row = row0; row <= row1; ++row)
            for (std::int64_t col = col0; col <= col1; ++col)
                Canvas->Draw(ClampToInt(Dest.Left + col * sw), ClampToInt(Dest.Top + row * sh), picture);
        // A tiled copy reports Dest as covered, whatever part was drawn.
        target = Dest;
    } else if (FitsInt(WideWidth(target)) && FitsInt(WideHeight(target))) {
        // A picture stretched beyond the range of the canvas's coordinates is not drawn.
        Canvas->StretchDraw(target, picture);
    }
    // The clip is dropped after drawing so the canvas is not left clipped.
    if (Flags & Clip)
        Canvas->RemoveClip();
    return target;
}

void DrawBitmapOnCanvas(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap, std::uint32_t Offset,
                        TColor TransparentColor, unsigned Flags)
{
    if (!Bitmap)
        return;
    DrawBitmapExt(Canvas, R, Bitmap, Rect(0, 0, Bitmap->Width(), Bitmap->Height()), nullptr, TransparentColor,
                  Flags, Offset);
}

void DrawBitmapClipped(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap, std::uint32_t Offset,
                       TColor TransparentColor, unsigned Flags)
{
    DrawBitmapOnCanvas(Canvas, R, Bitmap, Offset, TransparentColor, Flags | Clip);
}

void DrawBitmapRect(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap, TRect& Covered, TColor TransparentColor,
                    unsigned Flags)
{
    // Covered starts empty, so a missing or empty bitmap reports nothing drawn.
    Covered = TRect();
    if (!Bitmap || Bitmap->Width() <= 0 || Bitmap->Height() <= 0)
        return;
    Covered = DrawBitmapExt(Canvas, R, Bitmap, Rect(0, 0, Bitmap->Width(), Bitmap->Height()), nullptr,
                            TransparentColor, Flags);
}

void MakeDisabledBitmap(TBitmap* Dest, TBitmap* Source)
{
    if (!Dest || !Source || Source->Width() <= 0 || Source->Height() <= 0)
        return;
    QImage image = Source->Image().convertToFormat(QImage::Format_RGB32);
    // The top-left pixel is taken as the background: pixels of that colour are left out of the
    // mean and never recoloured.
    const QRgb key = image.pixel(0, 0);
    auto brightness = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    long long sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != key) {
                sum += brightness(image.pixel(x, y));
                ++count;
            }
    // When every pixel has the background colour, the picture is stored unchanged as RGB32.
    if (count > 0) {
        // Brightness is R + G + B, from 0 to 765, and t is the mean less 200. With a mean of 300,
        // t is 100. Pixels above 650 go white, 150 and below go black, up to 350 go button shadow
        // and the rest go button highlight.
        const int t = -int(Round(200 - double(sum) / count));
        const QRgb shadow = ToQColor(clBtnShadow).rgb(), highlight = ToQColor(clBtnHighlight).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (c == key)
                    continue;
                const int b = brightness(c);
                image.setPixel(x, y, b > t + 550   ? qRgb(255, 255, 255)
                                     : b <= t + 50  ? qRgb(0, 0, 0)
                                     : b <= t + 250 ? shadow
                                                    : highlight);
            }
    }
    SetBitmapImage(*Dest, image);
}

void DrawDisabledBitmap(TBitmap* Dest, TBitmap* Source, int X, int Y)
{
    if (!Dest || !Source || Source->Width() <= 0 || Source->Height() <= 0)
        return;
    const QImage& source = Source->Image();
    // Dest takes the source's size only when it has no width; otherwise its own size is kept.
    if (Dest->Width() <= 0)
        Dest->SetSize(Source->Width(), Source->Height());
    // The monochrome stencil holds 1 where the source is white (the conversion's background).
    const TRect whole = Rect(0, 0, Source->Width(), Source->Height());
    TBitmap stencil(Source->Width(), Source->Height(), pf1bit);
    TBitmap picture;
    // This is a working copy whose white brush makes the white source pixels the 1 bits of the
    // stencil.
    picture.Assign(*Source);
    picture.Canvas()->Brush()->SetColor(clWhite);
    stencil.Canvas()->CopyRect(whole, picture, whole);

    TCanvas* canvas = Dest->Canvas();
    // The whole of Dest is first filled with the colour of the source's bottom-left pixel.
    canvas->Brush()->SetColor(FromQColor(QColor(source.pixel(0, source.height() - 1))));
    canvas->FillRect(Rect(0, 0, Dest->Width(), Dest->Height()));
    // Text black and background white: the copy paints the brush where the stencil has 1 and
    // keeps the destination elsewhere.
    canvas->Font()->SetColor(clBlack);
    canvas->SetBkColor(clWhite);
    canvas->SetCopyMode(cmBrushWhereSource);
    canvas->Brush()->SetColor(clBtnHighlight);
    const TRect at = OffsetRectBy(whole, X, Y);
    // Highlight goes first, one pixel down and right, then shadow at X, Y over it. This leaves a
    // highlight edge below and right of each shape.
    canvas->CopyRect(OffsetRectBy(at, 1, 1), stencil, whole);
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->CopyRect(at, stencil, whole);
    canvas->SetCopyMode(cmSrcCopy);
    canvas->SetBkColor(clDefault);
}
