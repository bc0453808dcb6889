/*
 * Exercises the less common TCanvas operations on small TBitmaps. These are copy modes, monochrome
 * conversion, stretching and transparency, 3D edges, clip regions, dashed pens, pattern brushes,
 * and text drawn stroked, rotated or with extra spacing. Each test draws through a bitmap's canvas
 * and then reads single pixels back through At. Reading and drawing are interleaved on one canvas,
 * so settings such as clip and pen style must survive a pixel read. Expected colours are either cl
 * constants or system colours resolved with Rgb.
 */
#include "toolkit/tcanvas.h"

#include <gtest/gtest.h>

namespace {

// Pixels come back as plain RGB colours, so they compare directly with constants such as clRed.
TColor At(TBitmap& b, int x, int y) { return b.Canvas()->Pixels(x, y); }

// System colours like cl3DLight are not what Pixels returns, so expectations built from them go
// through ColorToRGB first.
TColor Rgb(TColor c) { return ColorToRGB(c); }

} // namespace

TEST(CanvasCopy, CopyModesCombineSourceDestinationAndBrush)
{
    // Each channel differs bitwise so that every mode gives a distinct result; in the red byte D
    // is 0x33 and S is 0x0F, so AND gives 0x03, OR gives 0x3F and XOR gives 0x3C.
    const TColor D = RGB(0x33, 0x55, 0xF0), S = RGB(0x0F, 0xF0, 0x3C), P = RGB(0xAA, 0x55, 0x99);
    // cmBrushWhereSource keeps destination bits where the source bit is 0 and brush bits where it
    // is 1. The 0xFFFFFF mask drops the high byte that ~S sets. For red, 0x33&0xF0 | 0x0F&0xAA =
    // 0x30|0x0A = 0x3A.
    const struct { std::uint32_t mode; TColor expected; } cases[] = {
        {cmSrcCopy, S},
        {cmSrcAnd, D & S},
        {cmSrcPaint, D | S},
        {cmSrcInvert, D ^ S},
        {cmBrushWhereSource, (D & ~S & 0xFFFFFF) | (S & P)},
    };
    for (const auto& c : cases) {
        // The target is two pixels wide so that pixel 1 can show the copy touched nothing outside
        // its rectangle.
        TBitmap source(1, 1), target(2, 1);
        source.Canvas()->SetPixel(0, 0, S);
        target.Canvas()->Brush()->SetColor(D);
        target.Canvas()->FillRect(Rect(0, 0, 2, 1));
        // The brush switches to P only after the fill, so the background is D and only the copy
        // mode sees P.
        target.Canvas()->Brush()->SetColor(P);
        target.Canvas()->SetCopyMode(c.mode);
        target.Canvas()->CopyRect(Rect(0, 0, 1, 1), source, Rect(0, 0, 1, 1));
        EXPECT_EQ(At(target, 0, 0), c.expected) << std::hex << c.mode;
        EXPECT_EQ(At(target, 1, 0), D) << std::hex << c.mode;   // outside the copy
    }
}

TEST(CanvasCopy, MonochromeBitmapsFollowTextAndBackgroundColours)
{
    TBitmap mono(2, 1);
    mono.SetMonochrome(true);
    EXPECT_EQ(mono.BitsPerPixel(), 1);
    // Setting a pixel on a monochrome bitmap picks black or white by which one the colour lies
    // nearer to.
    mono.Canvas()->SetPixel(0, 0, RGB(60, 60, 60));      // nearer black
    mono.Canvas()->SetPixel(1, 0, RGB(200, 200, 200));   // nearer white
    EXPECT_EQ(At(mono, 0, 0), clBlack);
    EXPECT_EQ(At(mono, 1, 0), clWhite);

    // Onto colour: 0 takes the font colour, 1 the brush colour.
    TBitmap colour(2, 1);
    colour.Canvas()->Font()->SetColor(clRed);
    colour.Canvas()->Brush()->SetColor(clBlue);
    colour.Canvas()->CopyRect(Rect(0, 0, 2, 1), mono, Rect(0, 0, 2, 1));
    EXPECT_EQ(At(colour, 0, 0), clRed);
    EXPECT_EQ(At(colour, 1, 0), clBlue);
    // Once a background colour is set, the 1 bits take it in place of the brush colour; pixel 0
    // keeps the font colour.
    colour.Canvas()->SetBkColor(clLime);
    colour.Canvas()->CopyRect(Rect(0, 0, 2, 1), mono, Rect(0, 0, 2, 1));
    EXPECT_EQ(At(colour, 1, 0), clLime);

    // Into monochrome: the source canvas's brush colour becomes 1, every other colour 0.
    TBitmap picture(3, 1);
    picture.Canvas()->SetPixel(0, 0, clYellow);
    picture.Canvas()->SetPixel(1, 0, clWhite);
    picture.Canvas()->SetPixel(2, 0, clBlack);
    picture.Canvas()->Brush()->SetColor(clYellow);
    TBitmap mask(3, 1, pf1bit);
    // Only pixels equal to the source's brush colour become white, so the white source pixel maps
    // to black like the black one.
    mask.Canvas()->CopyRect(Rect(0, 0, 3, 1), picture, Rect(0, 0, 3, 1));
    EXPECT_EQ(At(mask, 0, 0), clWhite);
    EXPECT_EQ(At(mask, 1, 0), clBlack);
    EXPECT_EQ(At(mask, 2, 0), clBlack);

    // Drawing on a monochrome canvas and changing a picture to one both keep two colours.
    mask.Canvas()->Brush()->SetColor(clBtnFace);
    // clBtnFace is not pure white, yet the fill on a 1-bit canvas still yields white, so drawing
    // keeps two colours.
    mask.Canvas()->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(At(mask, 0, 0), clWhite);
    picture.SetPixelFormat(pf1bit);
    EXPECT_EQ(At(picture, 0, 0), clWhite);   // yellow is bright
    EXPECT_EQ(At(picture, 2, 0), clBlack);
}

TEST(CanvasCopy, StretchesAndLeavesOutTheTransparentColour)
{
    TBitmap source(2, 1), target(4, 2);
    source.Canvas()->SetPixel(0, 0, clRed);
    source.Canvas()->SetPixel(1, 0, clBlue);
    // A 2x1 source stretched into 4x2 gives each source pixel a 2x2 block, so (1,1) is still red
    // and (2,0) is already blue.
    target.Canvas()->CopyRect(Rect(0, 0, 4, 2), source, Rect(0, 0, 2, 1));
    EXPECT_EQ(At(target, 1, 1), clRed);
    EXPECT_EQ(At(target, 2, 0), clBlue);

    TBitmap glyph(2, 2), back(2, 2);
    glyph.Canvas()->SetPixel(0, 1, clLime);   // the bottom-left pixel names the transparent colour
    glyph.Canvas()->SetPixel(1, 0, clLime);
    glyph.Canvas()->SetPixel(0, 0, clNavy);
    glyph.SetTransparent(true);
    EXPECT_EQ(glyph.TransparentColor(), clLime);
    back.Canvas()->Brush()->SetColor(clMaroon);
    back.Canvas()->FillRect(Rect(0, 0, 2, 2));
    // Lime pixels are skipped, leaving the maroon fill at (1,0). Pixel (1,1) was never set and so
    // is white, and it is drawn over the maroon.
    back.Canvas()->Draw(0, 0, glyph);
    EXPECT_EQ(At(back, 0, 0), clNavy);
    EXPECT_EQ(At(back, 1, 0), clMaroon);
    EXPECT_EQ(At(back, 1, 1), clWhite);
    // With white now transparent, the lime at (1,0) is drawn. (1,1) stays white only because the
    // previous Draw already left it white.
    glyph.SetTransparentColor(clWhite);
    back.Canvas()->Draw(0, 0, glyph);
    EXPECT_EQ(At(back, 1, 1), clWhite);
    EXPECT_EQ(At(back, 1, 0), clLime);
}

TEST(CanvasEdges, SoftFlatMiddleAndAdjust)
{
    const struct {
        unsigned edge, flags;
        TColor outer, inner, outerBottomRight;
    } cases[] = {
        {EDGE_RAISED, BF_RECT, cl3DLight, clBtnHighlight, cl3DDkShadow},
        {EDGE_RAISED, BF_RECT | BF_SOFT, clBtnHighlight, cl3DLight, cl3DDkShadow},
        {EDGE_SUNKEN, BF_RECT, clBtnShadow, cl3DDkShadow, clBtnHighlight},
        {EDGE_SUNKEN, BF_RECT | BF_SOFT, cl3DDkShadow, clBtnShadow, clBtnHighlight},
        {EDGE_RAISED, BF_RECT | BF_FLAT, clBtnShadow, clBtnFace, clBtnShadow},
        {EDGE_RAISED, BF_RECT | BF_MONO, clWindowFrame, clWindow, clWindowFrame},
    };
    for (const auto& c : cases) {
        TBitmap b(8, 8);
        TRect r = Rect(0, 0, 8, 8);
        // Each edge draws two one-pixel rings; the table gives the outer ring's top-left colour,
        // the inner ring's top-left colour and the outer ring's bottom-right colour, and BF_SOFT
        // swaps the two top-left colours.
        b.Canvas()->DrawEdge(r, c.edge, c.flags | BF_ADJUST | BF_MIDDLE);
        EXPECT_EQ(At(b, 0, 0), Rgb(c.outer)) << c.flags;
        EXPECT_EQ(At(b, 1, 3), Rgb(c.inner)) << c.flags;
        EXPECT_EQ(At(b, 7, 7), Rgb(c.outerBottomRight)) << c.flags;
        EXPECT_EQ(At(b, 7, 0), Rgb(c.outerBottomRight)) << c.flags;   // the right line takes the corner
        // BF_MIDDLE fills the inside with the face colour, or the window colour under BF_MONO.
        EXPECT_EQ(At(b, 4, 4), Rgb(c.flags & BF_MONO ? clWindow : clBtnFace)) << c.flags;
        // BF_ADJUST moves each side in by the two rings, so 0..8 becomes 2..6.
        EXPECT_EQ(r, Rect(2, 2, 6, 6));
    }
    // Only the sides given move, and a rectangle without BF_ADJUST stays.
    TBitmap b(8, 8);
    TRect r = Rect(0, 0, 8, 8);
    // A single ring on the top and left only moves those two sides in by one, and the bottom-right
    // pixel is never painted.
    b.Canvas()->DrawEdge(r, BDR_SUNKENOUTER, BF_TOPLEFT | BF_ADJUST);
    EXPECT_EQ(r, Rect(1, 1, 8, 8));
    EXPECT_EQ(At(b, 7, 7), clWhite);
    b.Canvas()->DrawEdge(r, BDR_SUNKENOUTER, BF_RECT);
    EXPECT_EQ(r, Rect(1, 1, 8, 8));
}

TEST(CanvasClip, RectangleAndPolygonRegionsOutlastReadingPixels)
{
    TBitmap b(10, 10);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clBlack);
    c->SetClipRect(Rect(2, 2, 5, 5));
    // The pixel read is placed between setting the clip and filling on purpose: the fill must
    // still be clipped to 2..4 after the read.
    EXPECT_EQ(At(b, 0, 0), clWhite);   // reading ends the painter; the clip must hold after it
    c->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(At(b, 2, 2), clBlack);
    EXPECT_EQ(At(b, 4, 4), clBlack);
    EXPECT_EQ(At(b, 5, 5), clWhite);
    EXPECT_EQ(At(b, 1, 3), clWhite);

    // The triangle's hypotenuse runs from (10,0) to (0,10), so (1,1) lies inside it and (8,8) lies
    // beyond it.
    c->SetClipPolygon({{0, 0}, {10, 0}, {0, 10}});
    c->Brush()->SetColor(clRed);
    c->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(At(b, 1, 1), clRed);
    EXPECT_EQ(At(b, 8, 8), clWhite);

    // RestoreState brings back the clip that was active at SaveState, so the 1x1 clip set between
    // them is lost.
    c->SaveState();
    c->SetClipRect(Rect(0, 0, 1, 1));
    c->RestoreState();   // the polygon again
    c->Brush()->SetColor(clBlue);
    c->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(At(b, 3, 3), clBlue);
    c->RemoveClip();
    c->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(At(b, 8, 8), clBlue);
}

TEST(CanvasPens, DashedLinesAndPatternBrushes)
{
    // Each list holds the first and last pixel of each dash. psDash is 18 on then 6 off, giving
    // 0..17 and then 24 up to the last pixel at 29; psDot is 3 on, 3 off; psDashDot is 9 on, 6
    // off, 3 on, 6 off.
    const struct { TPenStyle style; std::vector<int> on; } cases[] = {
        {psDash, {0, 17, 24, 29}},
        {psDot, {0, 2, 6, 8, 12, 14, 18, 20, 24, 26}},
        {psDashDot, {0, 8, 15, 17, 24, 29}},
    };
    for (const auto& c : cases) {
        TBitmap b(30, 1);
        b.Canvas()->Pen()->SetStyle(c.style);
        b.Canvas()->MoveTo(0, 0);
        b.Canvas()->LineTo(30, 0);
        std::vector<int> runs;   // first and last pixel of each dash
        for (int x = 0; x < 30; ++x) {
            const bool ink = At(b, x, 0) == clBlack;
            // A dash starts at an inked pixel with no ink before it and ends at one with no ink
            // after it, so a one-pixel dash would be pushed twice.
            const bool before = x > 0 && At(b, x - 1, 0) == clBlack, after = x < 29 && At(b, x + 1, 0) == clBlack;
            if (ink && !before)
                runs.push_back(x);
            if (ink && !after)
                runs.push_back(x);
        }
        EXPECT_EQ(runs, c.on) << c.style;
    }

    // A dashed rectangle: the pattern along each side, the inside untouched by a clear brush.
    TBitmap frame(30, 10);
    frame.Canvas()->Pen()->SetStyle(psDot);
    frame.Canvas()->Brush()->SetStyle(bsClear);
    // With bsClear, Rectangle draws only the dotted outline and leaves the middle at (15,5) white.
    frame.Canvas()->Rectangle(0, 0, 30, 10);
    EXPECT_EQ(At(frame, 0, 0), clBlack);
    EXPECT_EQ(At(frame, 3, 0), clWhite);
    EXPECT_EQ(At(frame, 29, 2), clBlack);
    EXPECT_EQ(At(frame, 29, 4), clWhite);
    EXPECT_EQ(At(frame, 15, 5), clWhite);

    // A 2x2 checker: red at (1,0) and (0,1), white on the diagonal.
    QImage pattern(2, 2, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    pattern.setPixel(1, 0, qRgb(255, 0, 0));
    pattern.setPixel(0, 1, qRgb(255, 0, 0));
    TBitmap b(6, 4);
    b.Canvas()->Brush()->SetBitmap(pattern);
    // The tiles are aligned to the bitmap, so (1,1) maps to pattern (1,1), white; (2,1) maps to
    // (0,1), red; and (3,2) maps to (1,0), red.
    b.Canvas()->FillRect(Rect(1, 1, 6, 4));
    EXPECT_EQ(At(b, 1, 1), clWhite);   // tiled from the bitmap's origin, not the rectangle's
    EXPECT_EQ(At(b, 2, 1), clRed);
    EXPECT_EQ(At(b, 3, 2), clRed);
    EXPECT_EQ(At(b, 0, 1), clWhite);   // outside
}

TEST(CanvasText, StrokedTurnedAndSpacedText)
{
    // Counts the non-white pixels and reports whether any of them falls where inside returns
    // false.
    auto ink = [](TBitmap& b, auto inside) {
        int n = 0;
        bool outside = false;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (At(b, x, y) != clWhite) {
                    ++n;
                    outside |= !inside(x, y);
                }
        return std::pair(n, outside);
    };
    TBitmap filled(80, 80), stroked(80, 80);
    for (TBitmap* b : {&filled, &stroked}) {
        b->Canvas()->Font()->SetName(QStringLiteral("DejaVu Sans"));
        b->Canvas()->Font()->SetSize(36);
        b->Canvas()->Brush()->SetStyle(bsClear);
    }
    filled.Canvas()->TextOut(5, 5, QStringLiteral("O"));
    // StrokeText draws only the glyph's outline, so it leaves fewer non-white pixels than
    // TextOut's filled letter.
    stroked.Canvas()->StrokeText(5, 5, QStringLiteral("O"));
    const auto everywhere = [](int, int) { return true; };
    const int strokedInk = ink(stroked, everywhere).first;
    EXPECT_GT(strokedInk, 20);
    EXPECT_LT(strokedInk, ink(filled, everywhere).first);   // the letter is not filled

    // 90 degrees: the text runs upward from its starting point.
    TBitmap turned(120, 120);
    turned.Canvas()->Font()->SetName(QStringLiteral("DejaVu Sans"));
    turned.Canvas()->Font()->SetSize(12);
    turned.Canvas()->Brush()->SetStyle(bsClear);
    // The angle is in tenths of a degree, so 900 is 90 degrees.
    turned.Canvas()->SetTextAngle(900);
    turned.Canvas()->TextOut(40, 100, QStringLiteral("WWWW"));
    // The allowed box lies above and to the right of (40,100); any pixel outside it counts as
    // strayed.
    const auto [turnedInk, strayed] = ink(turned, [](int x, int y) { return x >= 40 && x < 70 && y <= 100 && y > 20; });
    EXPECT_GT(turnedInk, 0);
    EXPECT_FALSE(strayed);

    TCanvas measure;
    const int plain = measure.TextWidth(QStringLiteral("abc"));
    // The extra 4 pixels are added after every character, so three letters widen by 12.
    measure.SetTextCharacterExtra(4);
    EXPECT_EQ(measure.TextWidth(QStringLiteral("abc")), plain + 12);
}
