/*
 * Tests for TDclBevel geometry and painting, the fill, alpha and bitmap-effect objects, and the
 * dclpixels routines. Solid builds filled bitmaps, At reads a pixel back, and Pixel makes a 1×1
 * RGB32 image for the pixel routines. Bevel tests set every property and compare widths, client
 * rects and painted pixels. Paint-object tests check summary texts, change notifications, clamped
 * settings, the effect buffer and where fills land.
 */
#include "dcl/bevel.h"
#include "dcl/bitmapeffects.h"
#include "dcl/bitmaps.h"

#include <gtest/gtest.h>

namespace {

using enum TDclBevelStyle;

// Fills the whole bitmap with c through its canvas brush.
std::unique_ptr<TBitmap> Solid(int w, int h, TColor c)
{
    auto b = std::make_unique<TBitmap>(w, h);
    b->Canvas()->Brush()->SetColor(c);
    b->Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
}

TColor At(TBitmap& b, int x, int y)
{
    return b.Canvas()->Pixels(x, y);
}

// A 1×1 image in the 32-bit format the pixel routines accept; Blend rejects the Indexed8
// conversion of it.
QImage Pixel(QRgb c)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, c);
    return image;
}

} // namespace

TEST(Bevel, WidthsByMode)
{
    // The client rect shrinks by Width at left and top and by ShadowExtent at right and bottom:
    // the shadow row's 3 and 7 give {3, 3, 33, 23}. An inner shadow with no outer style adds
    // nothing; an edge bevel with no sides, and a Windows-mode bevel on a windowed owner, take no
    // room.
    const struct {
        TDclBevelMode mode;
        TDclBevelStyle outer, inner;
        int widthOuter, widthInner, border, borderInner;
        std::uint8_t sides;
        bool windowed;
        int width, shadow;
        TRect client;   // of (0, 0, 40, 30)
    } rows[] = {
        {bmCustom, bvNone, bvNone, 1, 1, 0, 0, kAllFrameSides, false, 0, 0, {0, 0, 40, 30}},
        {bmCustom, bvNone, bvNone, 1, 1, 2, 1, kAllFrameSides, false, 3, 3, {3, 3, 37, 27}},
        {bmCustom, bvLowered, bvNone, 1, 1, 0, 0, kAllFrameSides, false, 1, 1, {1, 1, 39, 29}},
        {bmCustom, bvFrameRaised, bvRaised, 2, 3, 1, 0, kAllFrameSides, false, 7, 7, {7, 7, 33, 23}},
        {bmCustom, bvShadow, bvNone, 4, 2, 0, 1, kAllFrameSides, false, 3, 7, {3, 3, 33, 23}},
        {bmCustom, bvNone, bvShadow, 4, 2, 0, 0, kAllFrameSides, false, 0, 0, {0, 0, 40, 30}},
        {bmStandard, bvNone, bvNone, 1, 1, 0, 1, kAllFrameSides, false, 2, 2, {2, 2, 38, 28}},
        {bmEdge, bvNone, bvNone, 1, 1, 0, 1, fsLeft, false, 3, 3, {3, 3, 37, 27}},
        {bmEdge, bvNone, bvNone, 1, 1, 0, 0, 0, false, 0, 0, {0, 0, 40, 30}},
        {bmWindows, bvNone, bvNone, 1, 1, 0, 1, kAllFrameSides, false, 3, 3, {3, 3, 37, 27}},
        {bmWindows, bvNone, bvNone, 1, 1, 0, 1, kAllFrameSides, true, 0, 0, {0, 0, 40, 30}},
    };
    for (const auto& r : rows) {
        TDclBevel bevel;
        bevel.SetMode(r.mode);
        bevel.SetStyleOuter(r.outer);
        bevel.SetStyleInner(r.inner);
        bevel.SetWidthOuter(r.widthOuter);
        bevel.SetWidthInner(r.widthInner);
        bevel.SetBorderWidth(r.border);
        bevel.SetBorderInnerWidth(r.borderInner);
        bevel.SetBorderSides(r.sides);
        bevel.SetWindowedOwner(r.windowed);
        // The row's index, derived from its address, labels any failure.
        const int row = int(&r - rows);
        EXPECT_EQ(bevel.Width(), r.width) << row;
        EXPECT_EQ(bevel.ShadowExtent(), r.shadow) << row;
        EXPECT_EQ(bevel.GetClientRect(Rect(0, 0, 40, 30)), r.client) << row;
    }
}

TEST(Bevel, PaintsAndAnswersTheInside)
{
    TDclBevel bevel;
    auto paper = Solid(10, 8, clFuchsia);
    EXPECT_EQ(bevel.PaintBevel(paper->Canvas(), Rect(0, 0, 10, 8), false), Rect(0, 0, 10, 8));
    EXPECT_EQ(At(*paper, 0, 0), clFuchsia);   // nothing drawn

    int changes = 0;
    bevel.OnChange = [&](TDclObject*) { ++changes; };
    bevel.SetStyleOuter(bvLowered);
    // Setting the same style again sends no change, so four setters give three notifications.
    bevel.SetStyleOuter(bvLowered);
    bevel.SetBorderWidth(1);
    bevel.SetColor(0, clRed);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bevel.SummaryText(), "{Custom style}");
    // Lowered style plus a one-pixel border leaves (2, 2, 8, 6) inside; the bevel draws dark
    // top-left, light bottom-right and the red border, and the inside is not painted.
    EXPECT_EQ(bevel.PaintBevel(paper->Canvas(), Rect(0, 0, 10, 8), false), Rect(2, 2, 8, 6));
    EXPECT_EQ(At(*paper, 0, 0), ColorToRGB(clBtnShadow));   // lowered: dark top-left
    EXPECT_EQ(At(*paper, 9, 7), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(*paper, 1, 1), clRed);                      // the border
    EXPECT_EQ(At(*paper, 2, 2), clFuchsia);

    auto clear = Solid(10, 8, clFuchsia);
    // Passed true, the border is not painted, but the returned rect still shrinks.
    EXPECT_EQ(bevel.PaintBevel(clear->Canvas(), Rect(0, 0, 10, 8), true), Rect(2, 2, 8, 6));
    EXPECT_EQ(At(*clear, 1, 1), clFuchsia);   // a see-through border only shrinks

    TDclBevel edge;
    edge.SetMode(bmEdge);
    edge.SetBorderSides(fsTop);
    auto band = Solid(10, 8, clFuchsia);
    // A yellow brush is set before painting, so places the bevel fills with the brush show up.
    band->Canvas()->Brush()->SetColor(clYellow);
    EXPECT_EQ(edge.PaintBevel(band->Canvas(), Rect(0, 0, 10, 8), false), Rect(0, 2, 10, 8));
    EXPECT_EQ(At(*band, 0, 5), clYellow);     // no edge on the left: the brush shows
    EXPECT_EQ(At(*band, 5, 4), clFuchsia);
}

TEST(PaintObjects, SummariesAndStoredStrength)
{
    TDclAlphaObject alpha;
    EXPECT_EQ(alpha.SummaryText(), "{Disabled}");
    EXPECT_FALSE(alpha.StrengthStored());
    // Strength counts as stored only once it is set.
    alpha.SetStrength(0.61f);
    EXPECT_TRUE(alpha.StrengthStored());
    // The alpha summary names the fill style's tag and the strength to three decimals; a brush
    // bitmap has an empty tag.
    const struct { TDclFillStyle style; const char* fill; const char* alpha; } rows[] = {
        {sfBrushBitmap, "{BitmapBrush}", "{Enabled (), strength: 0.610}"},
        {sfBrush, "{Brush}", "{Enabled (brush), strength: 0.610}"},
        {sfBitmapList, "{BitmapList}", "{Enabled (bmp), strength: 0.610}"},
        {sfGradient, "{Gradient}", "{Enabled (grad), strength: 0.610}"},
    };
    for (const auto& r : rows) {
        alpha.FillObject().SetStyle(r.style);
        EXPECT_EQ(alpha.FillObject().SummaryText(), r.fill);
        EXPECT_EQ(alpha.SummaryText(), r.alpha);
    }

    TDclBitmapEffectObject effect;
    EXPECT_EQ(effect.SummaryText(), "{Disabled}");
    EXPECT_FALSE(effect.IsActive());
    effect.SetFlag(TDclBitmapEffectObject::GrayScale, true);
    // Brightness is clamped, so -300 becomes -255.
    effect.SetBrightness(-300);
    EXPECT_EQ(effect.Brightness(), -255);
    // The summary lists alpha, gray scale and brightness once the alpha object has a brush fill.
    effect.AlphaBlend().FillObject().SetStyle(sfBrush);
    EXPECT_EQ(effect.SummaryText(), "{alpha,GS,B}");
    EXPECT_TRUE(effect.IsActive());
}

TEST(PaintObjects, PixelRoutines)
{
    using namespace dclpixels;
    // Gray weights turn full red into 77, green into 150 and blue into 28; invert takes each
    // channel from 255; brightness adds the delta and clamps, so 30 - 40 gives 0 and 230 + 40
    // gives 255.
    const struct { QRgb in; const char* op; QRgb out; } rows[] = {
        {qRgb(255, 0, 0), "grey", qRgb(77, 77, 77)},
        {qRgb(0, 255, 0), "grey", qRgb(150, 150, 150)},
        {qRgb(0, 0, 255), "grey", qRgb(28, 28, 28)},
        {qRgb(10, 200, 255), "invert", qRgb(245, 55, 0)},
        {qRgb(30, 100, 230), "-40", qRgb(0, 60, 190)},
        {qRgb(30, 100, 230), "+40", qRgb(70, 140, 255)},
    };
    for (const auto& r : rows) {
        const QImage in = Pixel(r.in);
        QImage out = Pixel(0);
        const QString op = r.op;
        if (op == "grey")
            GrayScale(in, in.rect(), out, {0, 0});
        else if (op == "invert")
            Invert(in, in.rect(), out, {0, 0});
        else
            Brightness(in, in.rect(), out, {0, 0}, op.toInt());
        // Masked with 0xFFFFFF so the alpha byte is ignored.
        EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, r.out & 0xFFFFFF) << r.op << " " << std::hex << r.in;
    }

    // The blend stays within a byte for any strength.
    const QImage image = Pixel(qRgb(250, 10, 128)), fill = Pixel(qRgb(10, 250, 128));
    // The result is fill + strength × (image − fill), clamped per channel: 0.5 gives (250 + 10) /
    // 2 = 130, 0 gives the fill, 2 gives 490 → 255 and -230 → 0.
    const struct { float strength; QRgb out; } blends[] = {
        {0.5f, qRgb(130, 130, 128)}, {0.0f, qRgb(10, 250, 128)}, {2.0f, qRgb(255, 0, 128)}, {-1.0f, qRgb(0, 255, 128)},
    };
    for (const auto& b : blends) {
        QImage out = Pixel(0);
        Blend(image, fill, image.rect(), out, {0, 0}, b.strength);
        EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, b.out & 0xFFFFFF) << b.strength;
    }
    QImage out = Pixel(0);
    const QImage indexed = Pixel(0).convertToFormat(QImage::Format_Indexed8);
    // Indexed8 in either source throws EDclWrongPixelFormat with a message naming that source; an
    // Indexed8 target throws too.
    const struct { const QImage* a; const QImage* b; QImage* t; const char* message; } wrong[] = {
        {&indexed, &fill, &out, "Wrong PixelFormat in Source 1 bitmap!"},
        {&image, &indexed, &out, "Wrong PixelFormat in Source 2 bitmap!"},
    };
    for (const auto& w : wrong) {
        try {
            Blend(*w.a, *w.b, w.a->rect(), *w.t, {0, 0}, 0.5f);
            FAIL();
        } catch (const EDclWrongPixelFormat& e) {
            EXPECT_EQ(e.Message(), w.message);
        }
    }
    QImage indexedTarget = indexed;
    EXPECT_THROW(Blend(image, fill, image.rect(), indexedTarget, {0, 0}, 0.5f), EDclWrongPixelFormat);
}

TEST(PaintObjects, EffectRenderingAndItsBuffer)
{
    // Left half red, right half blue.
    auto source = Solid(4, 2, clRed);
    source->Canvas()->Brush()->SetColor(clBlue);
    source->Canvas()->FillRect(Rect(2, 0, 4, 2));

    TDclBitmapEffectObject effect;
    // With the flip flag set, the left and right halves swap, as the checks show; Buffered keeps
    // the result for the next Render.
    effect.SetFlag(TDclBitmapEffectObject::FlipVertical, true);
    effect.SetFlag(TDclBitmapEffectObject::Buffered, true);
    TBitmap target;
    effect.Render(*source, Rect(0, 0, 4, 2), Rect(0, 0, 4, 2), target);
    EXPECT_EQ(At(target, 0, 0), clBlue);   // mirrored left to right
    EXPECT_EQ(At(target, 3, 1), clRed);
    EXPECT_TRUE(effect.BufferValid());

    auto green = Solid(4, 2, clLime);
    // Rendering a lime source still yields the buffered blue.
    effect.Render(*green, Rect(0, 0, 4, 2), Rect(0, 0, 4, 2), target);
    EXPECT_EQ(At(target, 0, 0), clBlue);   // the buffer, not the new source

    effect.AlphaBlend().SetStrength(0.5f);   // any setting, the alpha object's too, makes it stale
    EXPECT_FALSE(effect.BufferValid());
    // Uniform lime inverted is fuchsia, so the flip cannot hide the result.
    effect.SetFlag(TDclBitmapEffectObject::Invert, true);
    effect.Render(*green, Rect(0, 0, 4, 2), Rect(0, 0, 4, 2), target);
    EXPECT_EQ(At(target, 0, 0), clFuchsia);

    // Alpha with a brush: half way between the picture and the fill.
    TDclBitmapEffectObject alpha;
    // A black brush at strength 0.5 over white gives mid grey, 0x808080.
    alpha.AlphaBlend().FillObject().SetStyle(sfBrush);
    alpha.AlphaBlend().FillObject().Brush().SetColor(clBlack);
    alpha.AlphaBlend().SetStrength(0.5f);
    auto white = Solid(2, 2, clWhite);
    TBitmap blended;
    alpha.Render(*white, Rect(0, 0, 2, 2), Rect(0, 0, 2, 2), blended);
    EXPECT_EQ(At(blended, 1, 1), TColor(0x808080));
}

TEST(PaintObjects, FillStyles)
{
    TDclFillObject fill;
    auto paper = Solid(10, 10, clFuchsia);
    // The default style draws nothing and returns false.
    EXPECT_FALSE(fill.FillCanvas(paper->Canvas(), Rect(0, 0, 10, 10), clRed));
    EXPECT_EQ(At(*paper, 5, 5), clFuchsia);

    fill.SetStyle(sfBitmap);   // no picture: only the inner fill
    EXPECT_FALSE(fill.FillCanvas(paper->Canvas(), Rect(0, 0, 10, 10), clRed));
    EXPECT_EQ(At(*paper, 5, 5), clRed);

    int changes = 0;
    fill.OnChange = [&](TDclObject*) { ++changes; };
    fill.SetAlignment(agCenter);   // tiled: placement does not matter
    EXPECT_EQ(changes, 0);
    // Turning tiling off and moving the offset each notify, giving two changes.
    fill.SetTileMode(tmNone);
    fill.SetOffsetX(1);
    EXPECT_EQ(changes, 2);
    // Centred on the 10×10 canvas the 2×2 bitmap starts at (4, 4); OffsetX 1 shifts it to columns
    // 5 and 6, and white fills the rest.
    fill.SetBitmap(Solid(2, 2, clBlue).get());
    fill.FillCanvas(paper->Canvas(), Rect(0, 0, 10, 10), clWhite);
    EXPECT_EQ(At(*paper, 4, 4), clWhite);   // centred at (4, 4), moved right by one
    EXPECT_EQ(At(*paper, 5, 4), clBlue);
    EXPECT_EQ(At(*paper, 6, 5), clBlue);
    EXPECT_EQ(At(*paper, 7, 4), clWhite);

    // A pattern bitmap repeats from the canvas origin.
    auto checker = Solid(2, 2, clBlack);
    // A 2×2 checker: black at (0, 0) and (1, 1), white at the other two.
    checker->Canvas()->SetPixel(1, 0, clWhite);
    checker->Canvas()->SetPixel(0, 1, clWhite);
    fill.SetStyle(sfBrushBitmap);
    fill.SetBitmap(checker.get());
    // The brush-bitmap fill returns true; (2, 2) is black because the pattern lines up with the
    // canvas origin, not with the rect.
    EXPECT_TRUE(fill.FillCanvas(paper->Canvas(), Rect(1, 1, 9, 9), clRed));
    EXPECT_EQ(At(*paper, 2, 2), clBlack);
    EXPECT_EQ(At(*paper, 3, 2), clWhite);
    EXPECT_EQ(At(*paper, 0, 0), clWhite);   // outside: the earlier fill

    // The list bitmap comes from the alpha object's image list and goes with the image.
    TDclAlphaObject alpha;
    TDclBitmapList list;
    // The fill's list bitmap has width 0 while the list is empty, 3 after a 3×2 item is added, and
    // 0 again with index 1 while the list holds one item.
    alpha.SetImageList(&list);
    EXPECT_EQ(alpha.FillObject().ListBitmap().Width(), 0);
    static_cast<TDclBitmapListItem*>(list.Add())->SetBitmap(Solid(3, 2, clGreen).get());
    EXPECT_EQ(alpha.FillObject().ListBitmap().Width(), 3);
    alpha.SetListIndex(1);
    EXPECT_EQ(alpha.FillObject().ListBitmap().Width(), 0);

    // A list that goes before the alpha object leaves it with no list, and it stays usable.
    TDclAlphaObject outlives;
    {
        TDclBitmapList shortLived;
        outlives.SetImageList(&shortLived);
        EXPECT_EQ(outlives.ImageList(), &shortLived);
    }
    EXPECT_EQ(outlives.ImageList(), nullptr);
    // With no list, setting an image index still leaves an empty list bitmap.
    outlives.SetImageIndex(2);
    EXPECT_EQ(outlives.FillObject().ListBitmap().Width(), 0);
}
