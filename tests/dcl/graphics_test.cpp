/*
 * Checks the DCL drawing routines by drawing on a bitmap filled with kBack and then counting or
 * sampling its pixels: edges and bevel frames, drop-down arrows, gradients, disabled and masked
 * bitmaps, bitmap copies, and themed and classic button faces. Paper, Count and At are shared by
 * every test. The HugeRectangles tests run each routine over kHostile, a set of rectangles at and
 * past the limits of int. They compare the result with the same routine drawn over NearPaper's cut
 * rectangle, or with VisibleArea's pixel count. The themed button test installs a process-wide
 * theme service and removes it again before returning, so the tests after it draw classically.
 */
#include "doubles/recordingthemeservice.h"

#include "dcl/bitmaps.h"
#include "dcl/buttonface.h"
#include "dcl/edges.h"
#include "dcl/effecttext.h"
#include "dcl/gradientfill.h"
#include "platform/themes.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

namespace {

// Every "nothing was drawn here" check compares against this colour, so a routine that painted in
// fuchsia would look as if it had drawn nothing.
constexpr TColor kBack = clFuchsia;

// A bitmap in a colour no routine draws with, so every drawn pixel shows.
std::unique_ptr<TBitmap> Paper(int w, int h)
{
    // The brush colour must be set before FillRect, because FillRect paints with the canvas brush.
    // Without it the paper would keep the bitmap's initial colour.
    auto bitmap = std::make_unique<TBitmap>(w, h);
    bitmap->Canvas()->Brush()->SetColor(kBack);
    bitmap->Canvas()->FillRect(Rect(0, 0, w, h));
    return bitmap;
}

// Each pixel is compared with ColorToRGB(c), so system colours such as clBtnShadow are resolved
// before comparing. The result lies between 0 and Width*Height, for example 400 on a 20 x 20
// paper.
int Count(TBitmap& b, TColor c)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += b.Canvas()->Pixels(x, y) == ColorToRGB(c);
    return n;
}

// Returns the raw pixel. Callers wrap system colour constants in ColorToRGB and compare plain
// constants such as clRed directly.
TColor At(TBitmap& b, int x, int y)
{
    return b.Canvas()->Pixels(x, y);
}

} // namespace

TEST(Edges, EveryStyleInsetsByItsBorderWidth)
{
    // Covers styles 0 to 14. Each styled edge must shrink r in place by exactly BorderStyleWidth
    // on its widest side.
    for (int style = 0; style <= 14; ++style) {
        auto paper = Paper(20, 20);
        TRect r = Rect(0, 0, 20, 20);
        EXPECT_TRUE(DrawEdgeStyled(paper->Canvas(), r, TDclBorderStyle(style), 0));
        // The largest of the four insets is taken, so a style that insets its sides unevenly is
        // judged by its thickest side.
        const int inset = std::max({r.Left, r.Top, 20 - r.Right, 20 - r.Bottom});
        EXPECT_EQ(inset, BorderStyleWidth(TDclBorderStyle(style))) << style;
        // Checks both ways: lsNone leaves all 400 pixels untouched, and every other style changes
        // at least one pixel.
        EXPECT_EQ(Count(*paper, kBack) == 400, style == lsNone) << style;
    }
    auto paper = Paper(10, 10);
    TRect r = Rect(0, 0, 10, 10);
    // On a 10 x 10 paper the lowered edge paints two rings. Column 0 is the dark shadow, column 1
    // the shadow and column 9 the highlight, while column 2 is untouched and r shrinks by 2 on
    // each side.
    DrawEdgeStyled(paper->Canvas(), r, lsLowered, 0);   // soft: the darker tone outside
    EXPECT_EQ(At(*paper, 0, 5), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(At(*paper, 1, 5), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(*paper, 9, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(*paper, 2, 5), kBack);
    EXPECT_EQ(r, Rect(2, 2, 8, 8));
}

TEST(Edges, BevelFrames)
{
    const TColor c1 = clRed, c2 = clBlue;
    // Each row gives a style, a band width, the colours expected at the left edge (x = 0) and the
    // right edge (x = 19), and how far r must shrink. Raised puts c2 on the left and c1 on the
    // right, lowered swaps them, and the frame style shrinks r by 2 even at width 1.
    const struct { TDclBevelStyle style; int width; TColor left, right; int inset; } cases[] = {
        {TDclBevelStyle::bvRaised, 1, c2, c1, 1},
        {TDclBevelStyle::bvLowered, 1, c1, c2, 1},
        {TDclBevelStyle::bvNormal, 1, clBlack, clBlack, 1},
        {TDclBevelStyle::bvRaised, 3, c2, c1, 3},
        {TDclBevelStyle::bvFrameRaised, 1, c2, c1, 2},
    };
    for (const auto& c : cases) {
        auto paper = Paper(20, 20);
        TRect r = Rect(0, 0, 20, 20);
        EXPECT_TRUE(DrawBevelFrame(paper->Canvas(), r, c.style, c.width, c1, c2));
        EXPECT_EQ(r, Rect(c.inset, c.inset, 20 - c.inset, 20 - c.inset));
        EXPECT_EQ(At(*paper, 0, 10), c.left) << int(c.style) << "/" << c.width;
        EXPECT_EQ(At(*paper, 19, 10), c.right) << int(c.style) << "/" << c.width;
        // The innermost pixel of the left band must still carry the left colour. For width 3 that
        // is x = 2, which shows the band is as thick as asked.
        EXPECT_EQ(At(*paper, c.width - 1, 10), c.left);
        // The centre stays kBack, so bevel frames only draw a border and never fill the inside.
        EXPECT_EQ(At(*paper, 10, 10), kBack);
    }
    auto paper = Paper(20, 20);
    TRect frame = Rect(0, 0, 20, 20);
    DrawBevelFrame(paper->Canvas(), frame, TDclBevelStyle::bvFrameLowered, 1, c1, c2);
    EXPECT_EQ(At(*paper, 1, 1), c2);   // the second colour one pixel in, the first outside
    EXPECT_EQ(At(*paper, 0, 0), c1);
    // bvNone and bvShadow make DrawBevelFrame return false, and so does a width of 0 just below.
    for (auto style : {TDclBevelStyle::bvNone, TDclBevelStyle::bvShadow}) {
        TRect r = Rect(0, 0, 20, 20);
        EXPECT_FALSE(DrawBevelFrame(paper->Canvas(), r, style, 2, c1, c2));
    }
    TRect r = Rect(0, 0, 20, 20);
    EXPECT_FALSE(DrawBevelFrame(paper->Canvas(), r, TDclBevelStyle::bvRaised, 0, c1, c2));

    auto shadow = Paper(10, 10);
    TRect s = Rect(0, 0, 10, 10);
    // The shadow frame leaves the top-left pixel black, paints the right column gray and leaves
    // the uncovered top-right corner white. s shrinks by one pixel at the left and top and by
    // three at the right and bottom.
    DrawShadowFrame(shadow->Canvas(), s, clBlack, false, 1, 2, clWhite, clGray);
    EXPECT_EQ(At(*shadow, 9, 5), clGray);
    EXPECT_EQ(At(*shadow, 9, 0), clWhite);   // uncovered corner in the background colour
    EXPECT_EQ(At(*shadow, 0, 0), clBlack);
    EXPECT_EQ(s, Rect(1, 1, 7, 7));
}

TEST(Edges, DropDownArrowSizes)
{
    // Sizes 1 and 16 draw nothing. Size 2 draws rows of 3 and 1 pixels (4 in all), and size 3
    // draws rows of 5, 3 and 1 (9 in all).
    const struct { int size; int pixels; } cases[] = {{1, 0}, {16, 0}, {2, 4}, {3, 5 + 3 + 1}};
    for (const auto& c : cases) {
        auto paper = Paper(40, 40);
        DrawDropDownArrow(paper->Canvas(), 5, 5, true, true, clRed, c.size);
        EXPECT_EQ(Count(*paper, clRed), c.pixels) << c.size;
    }
    auto paper = Paper(40, 40);
    // A size-2 arrow at (5, 5) spans x = 5 to 7 on its first row, with its tip one row down at x =
    // 6.
    DrawDropDownArrow(paper->Canvas(), 5, 5, true, true, clRed, 2);
    EXPECT_EQ(At(*paper, 5, 5), clRed);
    EXPECT_EQ(At(*paper, 7, 5), clRed);
    EXPECT_EQ(At(*paper, 6, 6), clRed);   // the tip
    // The disabled arrow (third argument false) draws in clGrayText at its start point, plus a
    // clHighlightText copy one pixel right and one pixel down: (23, 21) is one step right and down
    // from the top row's end at (22, 20).
    DrawDropDownArrow(paper->Canvas(), 20, 20, false, true, clRed, 2);
    EXPECT_EQ(At(*paper, 20, 20), ColorToRGB(clGrayText));
    EXPECT_EQ(At(*paper, 23, 21), ColorToRGB(clHighlightText));
}

TEST(GradientFill, OneColourCoversTheRectangleInEveryStyle)
{
    const std::vector<TColor> one = {clTeal};
    // Every gradient style is filled with one colour in the 20 x 16 rectangle (2, 2, 22, 18). (22,
    // 18) lies just past the exclusive right and bottom edges, so it must stay kBack.
    for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
        auto paper = Paper(24, 20);
        FillGradient(paper->Canvas(), Rect(2, 2, 22, 18), TDclGradientStyle(style), 0, dclbmp::Clip, nullptr, &one);
        EXPECT_EQ(At(*paper, 12, 10), clTeal) << style;
        EXPECT_EQ(At(*paper, 1, 1), kBack) << style;   // clipped to the rectangle
        EXPECT_EQ(At(*paper, 22, 18), kBack) << style;
        // Only the horizontal-to-square styles and the gstTopLeft to gstBottomRight corner styles
        // are held to covering all 320 pixels. The other styles are only checked at the centre and
        // outside the rectangle.
        const bool covers = style <= gstSquare || (style >= gstTopLeft && style <= gstBottomRight);
        if (covers) {
            EXPECT_EQ(Count(*paper, clTeal), 20 * 16) << style;
        }
    }
    const std::vector<TColor> two = {clRed, clBlue};
    auto paper = Paper(10, 10);
    // Two colours over 10 rows make two bands of 5. Rows 0 to 4 are red and rows 5 to 9 blue; the
    // horizontal fill below splits columns the same way.
    FillGradient(paper->Canvas(), Rect(0, 0, 10, 10), gstVertical, 0, dclbmp::OffScreen, nullptr, &two);
    EXPECT_EQ(At(*paper, 5, 4), clRed);
    EXPECT_EQ(At(*paper, 5, 5), clBlue);
    FillGradient(paper->Canvas(), Rect(0, 0, 10, 10), gstHorizontal, 0, 0, nullptr, &two);
    EXPECT_EQ(At(*paper, 4, 0), clRed);
    EXPECT_EQ(At(*paper, 5, 0), clBlue);
    const std::vector<TColor> none;
    // An empty colour list draws nothing, so (5, 0) keeps the blue left by the horizontal fill.
    FillGradient(paper->Canvas(), Rect(0, 0, 10, 10), gstVertical, 0, 0, nullptr, &none);
    EXPECT_EQ(At(*paper, 5, 0), clBlue);
}

TEST(Bitmaps, DisabledImageTones)
{
    TBitmap source(4, 1);
    // The fuchsia pixel is the source's transparent colour and comes through unchanged. The other
    // three test one tone each: dark, middle and light.
    source.Canvas()->SetPixel(0, 0, clFuchsia);   // transparent
    source.Canvas()->SetPixel(1, 0, clBlack);
    source.Canvas()->SetPixel(2, 0, RGB(128, 128, 128));
    source.Canvas()->SetPixel(3, 0, clWhite);
    TBitmap dest;
    MakeDisabledBitmap(&dest, &source);
    // Mean brightness 383, so t = 183: black up to 233, shadow up to 433, white above 733.
    EXPECT_EQ(At(dest, 0, 0), clFuchsia);
    EXPECT_EQ(At(dest, 1, 0), clBlack);
    EXPECT_EQ(At(dest, 2, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(dest, 3, 0), clWhite);

    // This 2 x 2 bitmap holds no pixel to recolour, and all four pixels of the result come out
    // white.
    TBitmap flat(2, 2);   // only the transparent colour: nothing recoloured
    TBitmap same;
    MakeDisabledBitmap(&same, &flat);
    EXPECT_EQ(Count(same, clWhite), 4);
}

TEST(Bitmaps, DisabledEmbossTakesTheWhiteParts)
{
    TBitmap source(3, 3);
    source.Canvas()->Brush()->SetColor(clTeal);
    source.Canvas()->FillRect(Rect(0, 0, 3, 3));
    source.Canvas()->SetPixel(0, 0, clWhite);
    TBitmap dest(4, 4);
    // The single white source pixel at (0, 0) gives a shadow pixel in its own place and a
    // highlight pixel one step down and right, at (1, 1).
    DrawDisabledBitmap(&dest, &source, 0, 0);
    EXPECT_EQ(At(dest, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(dest, 1, 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(dest, 2, 2), clTeal);   // the source's transparent colour fills the rest
}

TEST(Bitmaps, CopiesCentreStretchTileAndTransparency)
{
    TBitmap picture(2, 2);
    picture.Canvas()->SetPixel(0, 0, clRed);
    picture.Canvas()->SetPixel(1, 1, clRed);   // the other two pixels white
    const TRect all = Rect(0, 0, 2, 2);

    auto paper = Paper(10, 10);
    // Centring a 2 x 2 picture in 10 x 10 puts it at (10 - 2) / 2 = 4, so the covered rectangle is
    // (4, 4, 6, 6).
    TRect covered = DrawBitmapExt(paper->Canvas(), Rect(0, 0, 10, 10), &picture, all, nullptr, 0, dclbmp::Center);
    EXPECT_EQ(covered, Rect(4, 4, 6, 6));
    EXPECT_EQ(At(*paper, 4, 4), clRed);

    paper = Paper(10, 6);
    // A proportional stretch of the square picture into 10 x 6 gives 6 x 6, centred at x = (10 -
    // 6) / 2 = 2. Column 1 stays kBack.
    covered = DrawBitmapExt(paper->Canvas(), Rect(0, 0, 10, 6), &picture, all, nullptr, 0,
                            dclbmp::Stretch | dclbmp::Proportional);
    EXPECT_EQ(covered, Rect(2, 0, 8, 6));
    EXPECT_EQ(At(*paper, 1, 0), kBack);

    paper = Paper(5, 5);
    // With tiles at 0, 2 and 4 on a 5 x 5 paper: four whole tiles give 8 red pixels, the cut
    // column at x = 4 gives 2, the cut row at y = 4 gives 2, and the corner gives 1. That makes
    // 13.
    DrawBitmapExt(paper->Canvas(), Rect(0, 0, 5, 5), &picture, all, nullptr, 0, dclbmp::Tile);
    EXPECT_EQ(Count(*paper, clRed), 13);   // 3 x 3 tiles, the last row and column cut

    paper = Paper(4, 4);
    // White is the transparent colour here, so the white pixel at (1, 0) leaves the paper as it
    // was, while the red one at (1, 1) is drawn.
    DrawBitmapExt(paper->Canvas(), Rect(0, 0, 4, 4), &picture, all, nullptr, clWhite, dclbmp::TransparentColor);
    EXPECT_EQ(At(*paper, 1, 0), kBack);
    EXPECT_EQ(At(*paper, 1, 1), clRed);

    TBitmap mask, image;
    // The monochrome mask is white where the picture has the transparent colour and black
    // elsewhere. The image copy has those transparent pixels turned black.
    CreateMaskBitmap(&picture, &mask, &image, clWhite);
    EXPECT_TRUE(mask.Monochrome());
    EXPECT_EQ(At(mask, 1, 0), clWhite);
    EXPECT_EQ(At(mask, 0, 0), clBlack);
    EXPECT_EQ(At(image, 1, 0), clBlack);
    paper = Paper(4, 4);
    // Drawing through the mask skips the pixels that are white in the mask, so (1, 0) keeps kBack.
    DrawBitmapExt(paper->Canvas(), Rect(0, 0, 4, 4), &picture, all, &mask, 0, dclbmp::Masked);
    EXPECT_EQ(At(*paper, 1, 0), kBack);
    EXPECT_EQ(At(*paper, 0, 0), clRed);

    TRect none;
    TBitmap empty;
    // With an empty bitmap, DrawBitmapRect leaves the out rectangle as a default TRect.
    DrawBitmapRect(paper->Canvas(), Rect(0, 0, 4, 4), &empty, none, 0, 0);
    EXPECT_EQ(none, TRect());
}

TEST(Bitmaps, HugeRectanglesGiveTheNearestRectangleThatFitsAndDrawOnlyWhatShows)
{
    TBitmap picture(2, 2);
    picture.Canvas()->SetPixel(0, 0, clRed);
    picture.Canvas()->SetPixel(1, 1, clRed);
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    constexpr int q = 1 << 30;   // a quarter of the range
    const TRect all = Rect(0, 0, 2, 2), huge = Rect(lo, lo, hi, hi);
    // Each row gives the destination, the source, the flags, the clip offset, the rectangle
    // DrawBitmapExt must return, and the number of red pixels expected on the paper. A red count
    // of -1 skips the pixel check.
    const struct {
        TRect dest, source;
        unsigned flags;
        std::uint32_t clipOffset;
        TRect covered;
        int red;   // red pixels on the 10 x 10 paper
    } cases[] = {
        {huge, all, dclbmp::Center, 0, Rect(-2, -2, 0, 0), 0},
        {huge, all, dclbmp::Stretch | dclbmp::Proportional, 0, Rect(-q, -q, q - 1, q - 1), -1},
        // Tiles from far away still meet the paper's grid; a clip offset keeps them.
        {huge, all, dclbmp::Tile, 0, huge, 50},
        {huge, all, dclbmp::Tile | dclbmp::Clip, 0x00050005, huge, 50},
        // Stretched past the range of coordinates: the rectangle is reported, nothing drawn.
        {Rect(lo, 0, hi, 10), all, dclbmp::Stretch | dclbmp::KeepWidth, 0, Rect(lo, 0, hi, hi), 0},
        {Rect(0, lo, 10, hi), all, dclbmp::Stretch | dclbmp::KeepHeight, 0, Rect(0, lo, hi, hi), 0},
        {Rect(hi - 1, hi - 1, hi, hi), all, 0, 0, Rect(hi - 1, hi - 1, hi, hi), 0},
        {Rect(hi - 1, 0, lo, 10), all, dclbmp::Center, 0, Rect(-2, 4, 0, 6), 0},
        // A source reaching past the bitmap copies the bitmap's own pixels; one beside it nothing.
        {Rect(0, 0, 10, 10), huge, 0, 0, Rect(0, 0, 2, 2), 2},
        {Rect(0, 0, 10, 10), Rect(5, 5, 9, 9), 0, 0, Rect(0, 0, 10, 10), 0},
        {Rect(0, 0, 10, 10), Rect(hi, hi, lo, lo), 0, 0, Rect(0, 0, 10, 10), 0},
    };
    // Each case draws on fresh paper, so the counts never include pixels from an earlier row.
    for (const auto& c : cases) {
        auto paper = Paper(10, 10);
        const TRect covered =
            DrawBitmapExt(paper->Canvas(), c.dest, &picture, c.source, nullptr, 0, c.flags, c.clipOffset);
        EXPECT_EQ(covered, c.covered) << c.flags << " " << c.dest.Left;
        if (c.red >= 0) {
            EXPECT_EQ(Count(*paper, clRed), c.red) << c.flags << " " << c.dest.Left;
        }
    }
}

TEST(ButtonFace, ThemedPartsGoToTheThemeService)
{
    // Ownership passes to installThemeService. The raw pointer kept here is used to read what was
    // recorded while the service stays installed.
    auto recording = std::make_unique<platform::RecordingThemeService>();
    auto* themes = recording.get();
    platform::installThemeService(std::move(recording));
    // Each row gives a button style, hot flag, face flags and state, and the theme class, part and
    // state the recording service must receive. dclface::Themed is added to every row's flags in
    // the loop.
    const struct { TDclUserButtonStyle style; bool hot; unsigned flags; int state; const char* cls; int part, st; } cases[] = {
        {ubsCombo, false, 0, 0, "COMBOBOX", 1, 1},
        {ubsCombo, true, 0, 0, "COMBOBOX", 1, 2},
        {ubsCombo, false, 0, 4, "COMBOBOX", 1, 3},
        {ubsCombo, false, 0, 7, "COMBOBOX", 1, 4},
        {ubsFlat, false, dclface::DropDown, 0, "TOOLBAR", 3, 1},
        {ubsExplorer, false, dclface::DropDown | dclface::Split, 3, "TOOLBAR", 4, 5},
        {ubsOffice, true, 0, 3, "TOOLBAR", 1, 6},
        {ubsIdeFlat, false, dclface::Hot, 0, "TOOLBAR", 1, 2},
        {ubsIdeFlat, false, 0, 6, "TOOLBAR", 1, 3},
        {ubsWin40, false, dclface::Default, 0, "BUTTON", 1, 5},
        {ubsWin31, false, 0, 1, "BUTTON", 1, 4},
    };
    for (const auto& c : cases) {
        auto paper = Paper(30, 20);
        TRect r = Rect(2, 2, 28, 18);
        // The themed path returns true and leaves r unchanged, unlike the classic path, which
        // shrinks r.
        EXPECT_TRUE(DrawButtonFace(nullptr, paper->Canvas(), c.hot, clBtnFace, c.flags | dclface::Themed, c.state,
                                   c.style, r));
        EXPECT_EQ(r, Rect(2, 2, 28, 18));   // left unchanged
        ASSERT_FALSE(themes->backgrounds.empty());
        const auto& drawn = themes->backgrounds.back();
        EXPECT_EQ(drawn.themeClass, c.cls);
        EXPECT_EQ(drawn.part, c.part) << c.style << "/" << c.state;
        EXPECT_EQ(drawn.state, c.st) << c.style << "/" << c.state;
        // The BUTTON class is drawn on r grown by one pixel on each side: (2, 2, 28, 18) becomes
        // the QRect at (1, 1) of size 28 x 18. The other classes get r exactly, at (2, 2) of size
        // 26 x 16.
        const QRect expected = QLatin1String(c.cls) == QLatin1String("BUTTON") ? QRect(1, 1, 28, 18) : QRect(2, 2, 26, 16);
        EXPECT_EQ(drawn.rect, expected);
        // 600 is the whole 30 x 20 paper: nothing is drawn classically, and the recording service
        // itself leaves the paper untouched.
        EXPECT_EQ(Count(*paper, kBack), 600);   // nothing drawn classically
    }
    // Removing the service makes later tests take the classic path.
    platform::installThemeService(nullptr);
}

TEST(ButtonFace, ClassicFaces)
{
    auto paper = Paper(20, 12);
    TRect r = Rect(0, 0, 20, 12);
    // A Win40 face shrinks r by 3 on each side, so (0, 0, 20, 12) becomes (3, 3, 17, 9).
    EXPECT_TRUE(DrawButtonFace(nullptr, paper->Canvas(), false, clBtnFace, 0, 0, ubsWin40, r));
    EXPECT_EQ(r, Rect(3, 3, 17, 9));
    EXPECT_EQ(At(*paper, 0, 0), ColorToRGB(clBtnHighlight));   // soft raised: white outside
    EXPECT_EQ(At(*paper, 19, 11), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(At(*paper, 18, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(*paper, 10, 6), ColorToRGB(clBtnFace));

    paper = Paper(20, 12);
    r = Rect(0, 0, 20, 12);
    // State 4 gives a black outer ring with gray one pixel in.
    DrawButtonFace(nullptr, paper->Canvas(), false, clBtnFace, 0, 4, ubsWin40, r);
    EXPECT_EQ(At(*paper, 0, 0), clBlack);
    EXPECT_EQ(At(*paper, 1, 1), clGray);
    EXPECT_EQ(r, Rect(4, 4, 18, 10));   // pressed: moved by (1, 1)

    paper = Paper(20, 12);
    r = Rect(0, 0, 20, 12);
    DrawButtonFace(nullptr, paper->Canvas(), false, clBtnFace, 0, 0, ubsExplorer, r);
    // 240 is the whole 20 x 12 paper: an unpressed explorer face draws nothing at all.
    EXPECT_EQ(Count(*paper, kBack), 240);   // explorer faces are not filled

    paper = Paper(20, 12);
    r = Rect(0, 0, 20, 12);
    // The hot Office face returns false yet still paints its own fixed colours, inside and on the
    // border.
    EXPECT_FALSE(DrawButtonFace(nullptr, paper->Canvas(), true, clBtnFace, 0, 0, ubsOffice, r));
    EXPECT_EQ(At(*paper, 10, 6), 0xEFD3C6);
    EXPECT_EQ(At(*paper, 0, 0), 0xC66931);

    // Latched: the checker fills the face even when an earlier caption left the brush clear.
    paper = Paper(20, 12);
    r = Rect(0, 0, 20, 12);
    // The clear brush is set first to show that the latched face sets its own brush. Without it
    // the checker would not fill.
    paper->Canvas()->Brush()->SetStyle(bsClear);
    DrawButtonFace(nullptr, paper->Canvas(), false, clBtnFace, 0, 3, ubsWin40, r);
    // The checker alternates pixels: (10, 6) and (9, 5) are white, while (10, 5) between them has
    // the face colour.
    EXPECT_EQ(At(*paper, 10, 6), clWhite);
    EXPECT_EQ(At(*paper, 10, 5), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(*paper, 9, 5), clWhite);

    EXPECT_TRUE(IsHotButtonStyle(ubsOfficeTransp));
    EXPECT_FALSE(IsHotButtonStyle(ubsWin40));
    // Setting the 0x80 bit on ubsWin31 still gives a border width of 3.
    EXPECT_EQ(ButtonStyleBorderWidth(ubsWin31 | 0x80), 3);
    EXPECT_EQ(ButtonStyleBorderWidth(ubsIntegrated), 2);
    EXPECT_EQ(ButtonStyleBorderWidth(ubsFlat), 1);
}

namespace {

constexpr int kLo = std::numeric_limits<int>::min(), kHi = std::numeric_limits<int>::max();
constexpr int kPaper = 10;

// Rectangles at and past the limits of int, inverted, huge and empty, against a 10 x 10 paper.
const TRect kHostile[] = {
    Rect(kHi - 100, kHi - 100, kHi, kHi), Rect(kLo, kLo, kHi, kHi),         Rect(0, 0, kHi, kHi),
    Rect(kLo, kLo, kLo + 100, kLo + 100), Rect(kHi, kHi, kLo, kLo),         Rect(kHi, 0, kLo, kPaper),
    Rect(-50000, -50000, 50000, 50000),   Rect(2, 2, 100002, 100002),       Rect(3, 3, 3, 3),
    Rect(kHi - 100, 0, kHi, kPaper),      Rect(kLo, 0, kLo + 100, kPaper),
};

// The rectangle cut to the paper with a margin: the edges that lie off the paper stay off it.
TRect NearPaper(const TRect& r)
{
    // With a margin of 10, (kLo, kLo, kHi, kHi) becomes (-10, -10, 20, 20). That is still wider
    // than the paper on every side, but its coordinates stay small.
    constexpr int m = 10;
    return Rect(std::max(r.Left, -m), std::max(r.Top, -m), std::min(r.Right, kPaper + m),
                std::min(r.Bottom, kPaper + m));
}

// Formats "left,top,right,bottom" for the failure messages.
std::string Name(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

// The pixels of the paper inside the rectangle.
int VisibleArea(const TRect& r)
{
    // The subtraction is done in int64 so that inverted rectangles cannot overflow. For (kHi, kHi,
    // kLo, kLo) it gives min(kLo, 10) - max(kHi, 0) = kLo - kHi, which is negative, so the area is
    // 0.
    const std::int64_t w = std::min<std::int64_t>(r.Right, kPaper) - std::max(r.Left, 0);
    const std::int64_t h = std::min<std::int64_t>(r.Bottom, kPaper) - std::max(r.Top, 0);
    return w > 0 && h > 0 ? int(w * h) : 0;
}

using Drawing = std::function<void(TCanvas*, TRect)>;

// Routines that draw along the rectangle's edges and inside it: a huge rectangle must show on
// the paper what the same rectangle cut to the paper shows.
std::vector<std::pair<std::string, Drawing>> EdgeDrawings()
{
    // Each entry takes r by value, so an edge routine that shrinks its rectangle leaves the
    // caller's copy alone. The same rectangle is then passed unchanged to both drawings.
    std::vector<std::pair<std::string, Drawing>> all;
    // Starts at style 1 because lsNone draws nothing to compare.
    for (int style = 1; style <= 14; ++style)
        all.push_back({"edge style " + std::to_string(style),
                       [style](TCanvas* c, TRect r) { DrawEdgeStyled(c, r, TDclBorderStyle(style), 0); }});
    for (auto style : {TDclBevelStyle::bvLowered, TDclBevelStyle::bvNormal, TDclBevelStyle::bvFrameRaised})
        for (int width : {1, 3})
            all.push_back({"bevel " + std::to_string(int(style)) + "/" + std::to_string(width),
                           [=](TCanvas* c, TRect r) { DrawBevelFrame(c, r, style, width, clRed, clBlue); }});
    all.push_back({"shadow frame", [](TCanvas* c, TRect r) { DrawShadowFrame(c, r, clBlack, false, 2, 3, clWhite, clGray); }});
    // Every classic button style in states 0, 3 and 4. The face is hot only in state 0, with the
    // focus, default and corner flags set.
    for (int style = ubsWin31; style <= ubsWin40Ext; ++style)
        for (int state : {0, 3, 4})
            all.push_back({"button face " + std::to_string(style) + "/" + std::to_string(state), [=](TCanvas* c, TRect r) {
                               DrawButtonFace(nullptr, c, state == 0, clBtnFace,
                                              dclface::Focused | dclface::Default | dclface::Corners, state,
                                              TDclUserButtonStyle(style), r);
                           }});
    all.push_back({"focus", [](TCanvas* c, TRect r) { c->DrawFocusRect(r); }});
    all.push_back({"sunken edge", [](TCanvas* c, TRect r) { c->DrawEdge(r, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST); }});
    return all;
}

} // namespace

TEST(HugeRectangles, EdgesFramesAndFacesShowWhatTheRectangleCutToTheSurfaceShows)
{
    for (const auto& [name, draw] : EdgeDrawings())
        for (const TRect& r : kHostile) {
            // Two fresh papers: one drawn over the hostile rectangle, the other over the same
            // rectangle cut by NearPaper. Their whole images must match pixel for pixel.
            auto huge = Paper(kPaper, kPaper), near = Paper(kPaper, kPaper);
            draw(huge->Canvas(), r);
            draw(near->Canvas(), NearPaper(r));
            EXPECT_TRUE(huge->Image() == near->Image()) << name << " over " << Name(r);
        }
}

TEST(HugeRectangles, GradientsFillTheVisiblePartAndAllocateOnlyIt)
{
    const std::vector<TColor> one = {clTeal}, two = {clRed, clBlue};
    for (const TRect& r : kHostile) {
        // Each hostile rectangle is tried with no flags, with Clip and with OffScreen. A
        // one-colour fill must paint exactly VisibleArea(r) pixels, for example 0 for any inverted
        // rectangle.
        for (unsigned flags : {0u, unsigned(dclbmp::Clip), unsigned(dclbmp::OffScreen)}) {
            for (auto style : {gstHorizontal, gstVertical, gstSquare}) {
                auto paper = Paper(kPaper, kPaper);
                FillGradient(paper->Canvas(), r, style, 0, flags, nullptr, &one);
                EXPECT_EQ(Count(*paper, clTeal), VisibleArea(r)) << Name(r) << " style " << style << " flags " << flags;
            }
            // The two-colour fills in every style carry no expectation. They only have to return
            // without failing for each hostile rectangle and flag.
            for (int style = gstHorizontal; style <= gstTopRightDiagonal; ++style) {
                auto paper = Paper(kPaper, kPaper);
                FillGradient(paper->Canvas(), r, TDclGradientStyle(style), 0x00030003, flags, nullptr, &two);
            }
        }
    }
    // Two bands over (0, 0, INT_MAX, INT_MAX): the paper lies in the first one.
    auto paper = Paper(kPaper, kPaper);
    FillGradient(paper->Canvas(), Rect(0, 0, kHi, kHi), gstVertical, 0, dclbmp::OffScreen, nullptr, &two);
    EXPECT_EQ(Count(*paper, clRed), kPaper * kPaper);
    paper = Paper(kPaper, kPaper);
    FillGradient(paper->Canvas(), Rect(0, kLo, kPaper, kHi), gstVertical, 0, 0, nullptr, &two);
    EXPECT_EQ(Count(*paper, clBlue), kPaper * kPaper);   // the second band starts at 0
}

TEST(HugeRectangles, TextArrowsAndGlyphsStayInsideTheRangeOfInt)
{
    TBitmap glyph(4, 4);
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect(Rect(0, 0, 4, 4));
    glyph.Canvas()->SetPixel(1, 1, clWhite);
    TDcl3DCaption caption;
    TDclFxCaption fx;
    // A 90-degree angle sends the effect caption's text vertically. The far layout's X and Y
    // offsets are set to kHi and kLo to push its arrow and text past the limits of int.
    fx.SetAngle(90);
    TDclButtonLayout layout, far;
    for (TDclButtonLayout* l : {&layout, &far})
        l->SetArrow(true);
    far.SetOffsetX(kHi);
    far.SetOffsetY(kLo);
    for (const TRect& r : kHostile) {
        // Every 3D style is drawn twice: once centred with the plain 3D caption, and once with the
        // effect caption clipped to r. Rectangles with no visible part must leave all 100 pixels
        // as kBack.
        for (int style = tdNone; style <= tdExtrudeEnh; ++style) {
            auto paper = Paper(kPaper, kPaper);
            caption.SetStyle(TDclThreeDStyle(style));
            fx.SetStyle(TDclThreeDStyle(style));
            DrawEffectText(paper->Canvas(), "Wq", &caption, nullptr, dcltext::ClipText, dcltext::Center, r);
            DrawEffectText(paper->Canvas(), "Wq", &fx, &r, dcltext::Enabled | dcltext::ClipText, 0, r);
            if (VisibleArea(r) == 0) {
                EXPECT_EQ(Count(*paper, kBack), kPaper * kPaper) << Name(r) << " style " << style;
            }
        }
        for (auto position : {apRightText, apLeftText, apRightGlyph}) {
            for (TDclButtonLayout* l : {&layout, &far}) {
                auto paper = Paper(kPaper, kPaper);
                l->SetArrowPosition(position);
                // glyphRect is reset before the second call because DrawGlyphAndText takes it by
                // reference, and the first call may move it.
                TRect glyphRect = r, textOut, glyphOut;
                DrawGlyphAndText(paper->Canvas(), "Wq", &fx, 0, dcltext::Enabled | dcltext::FocusBoth | dcltext::CutText,
                                 false, true, &glyph, true, clWhite, nullptr, l, glyphRect, r, textOut, glyphOut);
                glyphRect = Rect(0, 0, 4, 4);
                DrawGlyphAndText(paper->Canvas(), "Wq", &caption, 0, dcltext::Enabled, true, false, &glyph, false, 0,
                                 nullptr, l, glyphRect, r, textOut, glyphOut);
                if (l == &far) {   // moved past the limits of int: nothing shows
                    EXPECT_EQ(Count(*paper, kBack), kPaper * kPaper) << Name(r) << " arrow " << position;
                }
            }
        }
        // Arrows and the emboss are started at the rectangle's top-left and bottom-right corners,
        // which may lie anywhere in the int range.
        for (const TPoint at : {TPoint{r.Left, r.Top}, TPoint{r.Right, r.Bottom}}) {
            auto paper = Paper(kPaper, kPaper);
            for (bool down : {false, true}) {
                DrawDropDownArrow(paper->Canvas(), at.X, at.Y, false, down, clRed, 15);
                DrawDropDownArrow(paper->Canvas(), at.X, at.Y, true, down, clRed, 15);
            }
            TBitmap dest(kPaper, kPaper);
            // dest gets the glyph's red as its background. If the emboss starts far off, only that
            // red shows on all 100 pixels.
            DrawDisabledBitmap(&dest, &glyph, at.X, at.Y);
            // An arrow or an emboss that starts far from the paper leaves it as it was.
            if (at.X >= kPaper || at.Y >= kPaper || at.X < -30 || at.Y < -30) {
                EXPECT_EQ(Count(*paper, kBack), kPaper * kPaper) << Name(r);
                EXPECT_EQ(Count(dest, clRed), kPaper * kPaper) << Name(r);
            }
        }
    }
}

TEST(HugeRectangles, MasksAndFilledBitmapsTakeOnlyThePartThatExists)
{
    auto paper = Paper(kPaper, kPaper);
    paper->Canvas()->SetPixel(0, 0, clRed);
    for (const TRect& r : kHostile) {
        TBitmap mask, image;
        // The mask and image are taken only from the part of r that lies on the paper. For (kLo,
        // kLo, kHi, kHi) both come out 10 x 10, and for an off-paper rectangle both have area 0.
        CreateMaskFromCanvas(paper->Canvas(), r, &mask, kBack, &image);
        const int area = VisibleArea(r);
        EXPECT_EQ(image.Width() * image.Height(), area) << Name(r);
        EXPECT_EQ(mask.Width() * mask.Height(), area) << Name(r);
        if (area == kPaper * kPaper) {
            EXPECT_EQ(At(image, 0, 0), clRed);
            // kBack is the transparent colour here, so the image blacks those pixels out and the
            // mask marks them white, while the red pixel at (0, 0) stays red with a black mask
            // pixel.
            EXPECT_EQ(At(image, 5, 5), clBlack);   // the transparent colour blacked out
            EXPECT_EQ(At(mask, 5, 5), clWhite);
            EXPECT_EQ(At(mask, 0, 0), clBlack);
        }
        TBitmap filled(1, 1);
        FillBitmapColor(&filled, r, clRed);
        // Width and height are taken in int64 so that huge rectangles such as (kLo, kLo, kHi, kHi)
        // cannot overflow.
        const std::int64_t w = std::int64_t(r.Right) - r.Left, h = std::int64_t(r.Bottom) - r.Top;
        if (w <= 0 || h <= 0) {
            EXPECT_EQ(filled.Width(), 1) << Name(r);   // nothing to size it to
        } else if (double(w) * double(h) >= 1e10) {
            EXPECT_TRUE(filled.Empty()) << Name(r);   // ten billion pixels are not made
        } else {
            EXPECT_EQ(Count(filled, clRed), w * h) << Name(r);
        }
    }
    TBitmap filled;
    // A 3 x 2 rectangle lying at the very edges of int still fills 6 pixels: only its size
    // matters, not where it lies.
    FillBitmapColor(&filled, Rect(kHi - 3, kLo, kHi, kLo + 2), clRed);
    EXPECT_EQ(Count(filled, clRed), 6);
}
