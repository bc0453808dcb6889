/*
 * Exercises the free paint routines on small one-colour TBitmaps, reading pixels back as plain RGB
 * or as a green grey level. The routines covered are shadows, composition through a mask,
 * gradients, mask outlines, and the word and colour helpers. The HugeRectangles tests pass
 * rectangles at and past the limits of int. They check that a shadow matches one drawn with the
 * rectangle cut near the bitmap, that widths are taken in 64 bits, and that tiles appear only
 * where they fall on the bitmap.
 */
#include "components/hintmanager.h"
#include "components/paintroutines.h"

#include <limits>
#include <gtest/gtest.h>

namespace {

QRgb At(TBitmap& b, int x, int y) { return b.Image().pixel(x, y) & 0xFFFFFF; }
int Grey(TBitmap& b, int x, int y) { return qGreen(b.Image().pixel(x, y)); }

// A fresh TBitmap is white, as the outline test reads 0xFFFFFF from one. Filled replaces that
// image with one of colour `c`.
TBitmap Filled(int w, int h, QColor c)
{
    TBitmap b(w, h);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    b.SetImage(img);
    return b;
}

} // namespace

TEST(DrawRoundShadow, DarkensTheRectangleButItsLastColumnAndRow)
{
    // Rect(0, 0, 100, 50) covers columns 0..99 and rows 0..49. Its last column 99 and last row 49
    // keep 200. Transparency 100 leaves 200, while 0 paints solid black. With blur 2, (1, 10) lies
    // in the second ring: 200 × 170 / 255 ≈ 133.
    struct Case { int transparency, blur; QPoint probe; int expected; };
    // A grey-200 bitmap darkened with black; 41 % gives 104/255 of the value.
    const Case cases[] = {
        {41, 0, {0, 0}, 82},     {41, 0, {98, 48}, 82},  {41, 0, {99, 10}, 200}, {41, 0, {10, 49}, 200},
        {100, 0, {50, 25}, 200}, {0, 0, {50, 25}, 0},    {0, 0, {99, 49}, 200},
        // Two soft rings: the outermost pixel stays, the next is mixed at 170/255, the inside solid.
        {0, 2, {0, 0}, 200},     {0, 2, {1, 10}, 133},   {0, 2, {50, 25}, 0},
    };
    for (const Case& c : cases) {
        TBitmap b = Filled(120, 70, QColor(200, 200, 200));
        DrawRoundShadow(b, Rect(0, 0, 100, 50), c.transparency, clBlack, c.blur, 0);
        EXPECT_EQ(Grey(b, c.probe.x(), c.probe.y()), c.expected)
            << c.transparency << "% blur " << c.blur << " at " << c.probe.x() << "," << c.probe.y();
    }
}

TEST(DrawRoundShadow, LeavesPixelsOutsideTheRectangle)
{
    TBitmap b = Filled(40, 40, QColor(200, 200, 200));
    // A red shadow at 0 % fills the rectangle with pure red. Column 9 lies outside Rect(10, 10,
    // 30, 30) and keeps its grey.
    DrawRoundShadow(b, Rect(10, 10, 30, 30), 0, clRed, 0, 0);
    EXPECT_EQ(At(b, 9, 15), qRgb(200, 200, 200) & 0xFFFFFF);
    EXPECT_EQ(At(b, 15, 15), qRgb(255, 0, 0) & 0xFFFFFF);
}

TEST(ComposeThroughMask, TakesTheBodyWhereTheMaskIsBlack)
{
    struct Case { QColor mask; int expected; };
    // A white mask keeps the destination and black takes the body. Grey 51 is 20 % of 255, so 200
    // × 0.2 + 20 × 0.8 = 56.
    const Case cases[] = {{Qt::white, 200}, {Qt::black, 20}, {QColor(51, 51, 51), 56}};
    for (const Case& c : cases) {
        TBitmap dest = Filled(4, 4, QColor(200, 200, 200));
        TBitmap body = Filled(4, 4, QColor(20, 20, 20));
        TBitmap mask = Filled(4, 4, c.mask);
        ComposeThroughMask(dest, body, mask, Rect(0, 0, 4, 4));
        EXPECT_EQ(Grey(dest, 2, 2), c.expected) << c.mask.name().toStdString();
    }
    // A rectangle larger than the destination changes nothing.
    TBitmap dest = Filled(4, 4, QColor(200, 200, 200));
    TBitmap body = Filled(4, 4, QColor(20, 20, 20));
    TBitmap mask = Filled(4, 4, Qt::black);
    // Rect(0, 0, 5, 4) is one column wider than the 4 × 4 bitmaps.
    ComposeThroughMask(dest, body, mask, Rect(0, 0, 5, 4));
    EXPECT_EQ(Grey(dest, 0, 0), 200);
}

TEST(PaintGradient, RunsThroughTheMiddleColourInThreeZones)
{
    TBitmap b(4, 100);
    // 20 and 20 are the sizes in percent of the first and last zones, which over 100 rows means
    // rows 0..19 and 80..99. Row 10 is half way to 127, about 64. Row 99 is 19 steps of 20 past
    // 127: 127 + 128 × 19 / 20 ≈ 249.
    PaintGradient(b, Rect(0, 0, 4, 100), clBlack, clWhite, gtTopBottom, 20, 20, 100);
    // 20 rows from black to the average (127), a flat middle, 20 rows on to white.
    EXPECT_EQ(Grey(b, 0, 0), 0);
    EXPECT_EQ(Grey(b, 1, 10), 64);
    EXPECT_EQ(Grey(b, 2, 50), 127);
    EXPECT_EQ(Grey(b, 3, 80), 127);
    EXPECT_EQ(Grey(b, 0, 99), 249);

    TBitmap across(100, 2);
    // With gtLeftRight the same zones run along x.
    PaintGradient(across, Rect(0, 0, 100, 2), clBlack, clWhite, gtLeftRight, 20, 20, 100);
    EXPECT_EQ(Grey(across, 10, 1), 64);
    EXPECT_EQ(Grey(across, 99, 0), 249);
}

TEST(DrawMaskOutline, ColoursTheEdgesOfTheBlackArea)
{
    TBitmap mask(8, 8);
    mask.Canvas()->Brush()->SetColor(clBlack);
    // The black square covers columns and rows 2..5.
    mask.Canvas()->FillRect(Rect(2, 2, 6, 6));
    TBitmap dest = Filled(8, 8, QColor(100, 100, 100));
    // Top and left edges take the first colour, right and bottom edges the second. Pixels inside
    // and outside the square stay grey 100.
    DrawMaskOutline(dest, mask, clRed, clBlue);
    const QRgb red = 0xFF0000, blue = 0x0000FF, grey = 0x646464;
    EXPECT_EQ(At(dest, 2, 2), red);
    EXPECT_EQ(At(dest, 4, 2), red);
    EXPECT_EQ(At(dest, 2, 4), red);
    EXPECT_EQ(At(dest, 5, 3), blue);
    EXPECT_EQ(At(dest, 3, 5), blue);
    EXPECT_EQ(At(dest, 3, 3), grey);
    EXPECT_EQ(At(dest, 1, 1), grey);

    TBitmap other(7, 8);
    DrawMaskOutline(other, mask, clRed, clBlue);   // sizes differ: nothing
    EXPECT_EQ(At(other, 2, 2), 0xFFFFFFu);
}

TEST(MaskNonWhiteToBlack, KeepsOnlyPureWhite)
{
    // A single channel at 254 is enough to count as non-white.
    TBitmap b = Filled(2, 1, QColor(254, 255, 255));
    b.Canvas()->SetPixel(1, 0, clWhite);
    MaskNonWhiteToBlack(b);
    EXPECT_EQ(At(b, 0, 0), 0u);
    EXPECT_EQ(At(b, 1, 0), 0xFFFFFFu);
}

TEST(PaintStyles, SettersKeepTheirRules)
{
    TstPassivePaintStyle style(nullptr);
    TPassiveGradient* g = style.Background()->Gradient();
    // Setting one percentage sets the other to 100 minus it: 80 gives 20, and 70 gives 30.
    g->SetPercent1(80);
    EXPECT_EQ(g->Percent2(), 20);
    g->SetPercent2(70);
    EXPECT_EQ(g->Percent1(), 30);

    // Transparency is clamped to 0..100.
    style.Shadow()->SetTransparency(150);
    EXPECT_EQ(style.Shadow()->Transparency(), 100);
    style.Shadow()->SetTransparency(-5);
    EXPECT_EQ(style.Shadow()->Transparency(), 0);

    // msShadow alone becomes msBorder | msColor, while msColor is kept as given.
    style.Selection()->SetMode(msShadow);
    EXPECT_EQ(style.Selection()->Mode(), unsigned(msBorder | msColor));
    style.Selection()->SetMode(msColor);
    EXPECT_EQ(style.Selection()->Mode(), unsigned(msColor));
}

TEST(PaintStyles, ConstructorValuesDifferFromTheDeclaredDefaultsWhereSaid)
{
    TstPassivePaintStyle style(nullptr);
    EXPECT_EQ(style.Painting()->ColorActive(), cl3DLight);
    EXPECT_EQ(style.Painting()->Bevel(), bvNone);
    EXPECT_EQ(style.Background()->Gradient()->Color2(), clBtnShadow);
    EXPECT_EQ(style.Shadow()->Offset(), 10);
    EXPECT_EQ(style.Shadow()->Blur(), 6);
}

TEST(WordRoutines, FindWordsBetweenSeparators)
{
    const QString seps = QStringLiteral(" =\"");
    const QString text = QStringLiteral("  FONT SIZE=\"+2\" COLOR=RED");
    // Words are runs between any of space, '=' and '"': FONT, SIZE, +2, COLOR, RED.
    EXPECT_EQ(WordCountIn(text, seps), 5);
    // Positions are 1-based. FONT starts at index 2, giving 3, and +2 starts at index 13, giving
    // 14. A word number past the count gives 0, or an empty string from ExtractWordIn.
    EXPECT_EQ(WordPositionIn(1, text, seps), 3);
    EXPECT_EQ(WordPositionIn(3, text, seps), 14);
    EXPECT_EQ(WordPositionIn(6, text, seps), 0);
    EXPECT_EQ(ExtractWordIn(3, text, seps), QStringLiteral("+2"));
    EXPECT_EQ(ExtractWordIn(9, text, seps), QString());
    EXPECT_EQ(PercentBlend(30, 41), 59);
    // Channels average with truncation: (20 + 21) / 2 = 20 and (255 + 0) / 2 = 127.
    EXPECT_EQ(AverageColor(RGB(10, 20, 255), RGB(20, 21, 0)), RGB(15, 20, 127));
}

namespace {

constexpr int kLo = std::numeric_limits<int>::min(), kHi = std::numeric_limits<int>::max();

// Rectangles at and past the limits of int, inverted, huge and empty, against a 10 x 10 bitmap.
const TRect kHostile[] = {
    Rect(kHi - 100, kHi - 100, kHi, kHi), Rect(kLo, kLo, kHi, kHi),   Rect(0, 0, kHi, kHi),
    Rect(kLo, kLo, kLo + 100, kLo + 100), Rect(kHi, kHi, kLo, kLo),   Rect(-50000, -50000, 50000, 50000),
    Rect(3, 3, 100003, 100003),           Rect(3, 3, 3, 3),
};

} // namespace

TEST(HugeRectangles, ShadowsShowWhatTheRectangleCutToTheBitmapShows)
{
    for (const TRect& r : kHostile) {
        // near keeps each side within -20..30, so only the part around the 10 × 10 bitmap remains.
        // An inverted rectangle stays inverted.
        const TRect near = Rect(std::max(r.Left, -20), std::max(r.Top, -20), std::min(r.Right, 30), std::min(r.Bottom, 30));
        TBitmap huge = Filled(10, 10, QColor(200, 200, 200)), cut = Filled(10, 10, QColor(200, 200, 200));
        DrawRoundShadow(huge, r, 30, clBlack, 3, 4);
        DrawRoundShadow(cut, near, 30, clBlack, 3, 4);
        EXPECT_TRUE(huge.Image() == cut.Image()) << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
        TBitmap body = Filled(10, 10, Qt::red), mask = Filled(10, 10, Qt::black);
        // These two calls have no expectation and only need to return on each rectangle.
        ComposeThroughMask(huge, body, mask, r);
        PaintGradient(huge, r, clBlack, clWhite, gtAsBorder, 50, 50, kHi);
    }
}

TEST(HugeRectangles, WidthAndHeightSpanTheWholeRangeOfInt)
{
    // Width and height are taken in 64 bits: kHi - kLo = 2^32 - 1 = 4294967295, negative when the
    // rectangle is inverted.
    EXPECT_EQ(RectWidthOf(Rect(kLo, 0, kHi, 0)), 4294967295LL);
    EXPECT_EQ(RectHeightOf(Rect(0, kLo, 0, kHi)), 4294967295LL);
    EXPECT_EQ(RectWidthOf(Rect(kHi, kHi, kLo, kLo)), -4294967295LL);
    EXPECT_EQ(RectHeightOf(Rect(kHi, kHi, kLo, kLo)), -4294967295LL);
}

TEST(HugeRectangles, TilesAreDrawnOnlyWhereTheyShow)
{
    QImage graphic(2, 2, QImage::Format_RGB32);
    graphic.fill(Qt::white);
    graphic.setPixel(0, 0, qRgb(255, 0, 0));
    for (const TRect& r : kHostile) {
        TBitmap b = Filled(10, 10, Qt::white);
        TileGraphic(*b.Canvas(), r, graphic);
        // A red pixel at the corner of each tile, columns 0 .. width div 2, rows 0 .. height div 2.
        const std::int64_t columns = (std::int64_t(r.Right) - r.Left) / 2, rows = (std::int64_t(r.Bottom) - r.Top) / 2;
        int expected = 0;
        for (std::int64_t x = 0; x < 10; ++x)
            for (std::int64_t y = 0; y < 10; ++y) {
                const std::int64_t dx = x - r.Left, dy = y - r.Top;
                // Counts tile origins r.Left + 2i, r.Top + 2j with i up to columns and j up to
                // rows that fall on the bitmap. Rect(3, 3, 100003, 100003) gives x and y in {3, 5,
                // 7, 9}, so 16 red pixels. Rect(3, 3, 3, 3) still gives one, at (3, 3).
                expected += dx >= 0 && dy >= 0 && dx % 2 == 0 && dy % 2 == 0 && dx / 2 <= columns && dy / 2 <= rows;
            }
        int red = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                red += At(b, x, y) == 0xFF0000;
        EXPECT_EQ(red, expected) << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    }
}
