/*
 * Checks the edges that filled shapes cover with and without a pen, line breaking and measuring in
 * DrawText, centring, Frame3D's colours and shrinking, and SaveState/RestoreState of brush and
 * font. Pixels are read from the bitmap's QImage, and any colour other than white counts as ink.
 */
#include "toolkit/tcanvas.h"

#include <gtest/gtest.h>

namespace {

// The alpha byte is masked off, so only a pure white RGB counts as empty.
bool Ink(TBitmap& b, int x, int y) { return (b.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

// A fixed font and size make the widths measured in a test match the text that is drawn.
TBitmap WithFont()
{
    TBitmap b(200, 100);
    b.Canvas()->Font()->SetName(QStringLiteral("DejaVu Sans"));
    b.Canvas()->Font()->SetSize(10);
    return b;
}

} // namespace

TEST(CanvasShapes, RoundedCornersStayInsideTheRectangle)
{
    TBitmap b(40, 40);
    b.Canvas()->Pen()->SetStyle(psClear);
    b.Canvas()->Brush()->SetColor(clBlack);
    // With no pen the fill reaches x 28 but not 29, and the 10-pixel corner rounding leaves (0,0)
    // empty.
    b.Canvas()->RoundRect(0, 0, 30, 30, 10, 10);
    EXPECT_FALSE(Ink(b, 0, 0));
    EXPECT_TRUE(Ink(b, 15, 0));
    EXPECT_TRUE(Ink(b, 28, 15));
    EXPECT_FALSE(Ink(b, 29, 15));
    EXPECT_FALSE(Ink(b, 15, 29));
}

TEST(CanvasShapes, ShapesWithoutPenCoverUpToTwoLessThanRightAndBottom)
{
    // Shape 0 is a square-cornered RoundRect, shape 1 a polygon through the same corners, and
    // shape 2 an ellipse, all without a pen.
    for (int shape = 0; shape < 3; ++shape) {
        TBitmap b(30, 30);
        TCanvas* c = b.Canvas();
        c->Pen()->SetStyle(psClear);
        c->Brush()->SetColor(clBlack);
        if (shape == 0)
            c->RoundRect(2, 2, 22, 12, 0, 0);
        else if (shape == 1)
            c->Polygon({{2, 2}, {22, 2}, {22, 12}, {2, 12}});
        else
            c->Ellipse(2, 2, 22, 12);
        EXPECT_TRUE(Ink(b, 12, 9)) << shape;
        EXPECT_FALSE(Ink(b, 12, 12)) << shape;
        // A polygon is filled up to its right edge, exclusive; the shapes given by a rectangle
        // one pixel less.
        EXPECT_EQ(Ink(b, 21, 7), shape == 1) << shape;
        EXPECT_FALSE(Ink(b, 22, 7)) << shape;
        if (shape < 2) {
            EXPECT_TRUE(Ink(b, 20, 10)) << shape;
            EXPECT_TRUE(Ink(b, 2, 2)) << shape;
        } else {
            EXPECT_FALSE(Ink(b, 2, 2)) << shape;   // an ellipse leaves the corners
        }
    }
    // With a pen the outline takes the last column and row too.
    TBitmap b(30, 30);
    b.Canvas()->Brush()->SetColor(clWhite);
    // The default pen draws the outline up to column 21 and row 11; the white brush keeps the
    // middle free of ink.
    b.Canvas()->RoundRect(2, 2, 22, 12, 0, 0);
    EXPECT_TRUE(Ink(b, 21, 7));
    EXPECT_TRUE(Ink(b, 12, 11));
    EXPECT_FALSE(Ink(b, 12, 7));
}

TEST(CanvasDrawText, BreaksLinesAndMeasures)
{
    TBitmap b = WithFont();
    TCanvas* c = b.Canvas();
    // Every line of text is counted at the height of one X line.
    const int lh = c->TextHeight(QStringLiteral("X"));
    struct Case { QString text; unsigned flags; int width; int lines; };
    const Case cases[] = {
        {QStringLiteral("one\r\ntwo\rthree\nfour"), 0, c->TextWidth(QStringLiteral("three")), 4},
        {QStringLiteral("a&b"), 0, c->TextWidth(QStringLiteral("ab")), 1},
        {QStringLiteral("a&b"), DT_NOPREFIX, c->TextWidth(QStringLiteral("a&b")), 1},
        {QStringLiteral("alpha beta gamma"), DT_WORDBREAK, c->TextWidth(QStringLiteral("alpha beta")), 2},
        {QStringLiteral("averyveryverylongword x"), DT_WORDBREAK, c->TextWidth(QStringLiteral("averyveryverylongword")), 2},
        {QString(), DT_WORDBREAK, 0, 0},
    };
    // The wrap width fits "alpha beta" with 2 to spare, so "gamma" moves to a second line.
    const int wrap = c->TextWidth(QStringLiteral("alpha beta")) + 2;
    for (const Case& k : cases) {
        // With DT_CALCRECT the rectangle starts with zero height. DrawText sets its width to the
        // widest line and its height to lines times lh, and returns that height. Each of CR LF,
        // lone CR and lone LF breaks a line; a word longer than the wrap width is kept whole and
        // widens the rectangle; empty text measures 0 by 0.
        TRect r = Rect(5, 5, 5 + wrap, 5);
        const int height = c->DrawText(k.text, r, k.flags | DT_CALCRECT);
        EXPECT_EQ(r.Width(), k.width) << k.text.toStdString();
        EXPECT_EQ(height, k.lines * lh) << k.text.toStdString();
        EXPECT_EQ(r.Height(), k.lines * lh) << k.text.toStdString();
    }
}

TEST(CanvasDrawText, CentresInTheRectangle)
{
    TBitmap b = WithFont();
    TCanvas* c = b.Canvas();
    c->Brush()->SetStyle(bsClear);
    TRect r = Rect(0, 0, 200, 100);
    c->DrawText(QStringLiteral("I"), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int left = 200, top = 100;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (Ink(b, x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    // The tolerances allow for the glyph's own width and for the space above the capital within
    // the line.
    EXPECT_NEAR(left, 100, 6);
    EXPECT_NEAR(top, 50, 10);
}

TEST(CanvasFrame3D, FramesInsideAndShrinksTheRectangle)
{
    TBitmap b(20, 20);
    TCanvas* c = b.Canvas();
    TRect r = Rect(2, 2, 12, 12);
    // The top and left lines take the first colour, while the right and bottom lines, with both of
    // their corners at (11,2) and (2,11), take the second; the rectangle shrinks by the width of 1
    // on every side.
    c->Frame3D(r, clRed, clBlue, 1);
    EXPECT_EQ(r, Rect(3, 3, 11, 11));
    const QImage img = b.Image();
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.pixel(11, 2) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(img.pixel(2, 11) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(img.pixel(12, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(CanvasState, RestoreBringsBackTheTools)
{
    TBitmap b(4, 4);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clRed);
    c->Font()->SetSize(12);
    c->SaveState();
    c->Brush()->SetColor(clBlue);
    c->Font()->SetSize(20);
    c->RestoreState();
    EXPECT_EQ(c->Brush()->Color(), clRed);
    EXPECT_EQ(c->Font()->Size(), 12);
}
