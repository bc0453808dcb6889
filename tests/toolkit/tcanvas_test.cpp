/*
 * Checks the core rules of TCanvas drawing on TBitmap. Right and bottom edges are exclusive, lines
 * leave out their end point, text fills its cell, and very long text costs only what shows.
 * Visible-rectangle cutting holds at the int limits and under scaling. Colours are counted or read
 * one pixel at a time through Pixels.
 */
#include "toolkit/tcanvas.h"

#include <QPainter>
#include <limits>
#include <gtest/gtest.h>

namespace {

// Reads every pixel through the canvas and counts exact matches, so system colours would have to
// be resolved before being passed in.
int CountColour(TBitmap& bitmap, TColor colour)
{
    int n = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            n += bitmap.Canvas()->Pixels(x, y) == colour;
    return n;
}

} // namespace

TEST(Canvas, RightAndBottomEdgesAreExclusive)
{
    TBitmap bitmap(8, 8);
    // 8 by 8 gives 64.
    EXPECT_EQ(CountColour(bitmap, clWhite), 64);   // new bitmaps are white
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clRed);
    // Columns 0..1 and rows 0..1 give 4 pixels.
    canvas->FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(CountColour(bitmap, clRed), 4);

    canvas->Pen()->SetColor(clBlue);
    canvas->Brush()->SetColor(clLime);
    // The 4x4 ring has 16 - 4 = 12 pen pixels.
    canvas->Rectangle(2, 2, 6, 6);   // outline 4x4 with the pen, inside 2x2 with the brush
    EXPECT_EQ(CountColour(bitmap, clBlue), 12);
    EXPECT_EQ(CountColour(bitmap, clLime), 4);
    EXPECT_EQ(canvas->Pixels(6, 6), clWhite);

    canvas->Pen()->SetStyle(psClear);
    canvas->Brush()->SetColor(clYellow);
    // Without a pen, 0..3 by 6..8 covers 2 by 1, which is 2 pixels.
    canvas->Rectangle(0, 6, 3, 8);   // no pen: one pixel smaller
    EXPECT_EQ(CountColour(bitmap, clYellow), 2);
    // A read outside the bitmap returns CLR_INVALID instead of a colour.
    EXPECT_EQ(canvas->Pixels(-1, 0), CLR_INVALID);
}

TEST(Canvas, LineLeavesOutItsEndPoint)
{
    TBitmap bitmap(10, 10);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen()->SetColor(clBlack);
    canvas->MoveTo(1, 1);
    // The first line draws x 1..4 at y 1 and the second draws y 1..3 at x 5, making 4 + 3 = 7
    // pixels.
    canvas->LineTo(5, 1);
    canvas->LineTo(5, 4);
    EXPECT_EQ(CountColour(bitmap, clBlack), 7);
    EXPECT_EQ(canvas->Pixels(5, 1), clBlack);   // drawn as the start of the second line
    EXPECT_EQ(canvas->Pixels(5, 4), clWhite);
    EXPECT_EQ(canvas->PenPos(), (TPoint{5, 4}));
}

TEST(Canvas, AStraightLineCoversItsStartAndStopsBeforeItsEndInEveryDirection)
{
    const struct { TPoint from, to; } lines[] = {
        {{2, 3}, {7, 3}}, {{7, 5}, {2, 5}}, {{1, 1}, {1, 6}}, {{8, 8}, {8, 2}}};
    for (const auto& line : lines) {
        TBitmap bitmap(10, 10);
        TCanvas* canvas = bitmap.Canvas();
        canvas->Pen()->SetColor(clRed);
        canvas->MoveTo(line.from.X, line.from.Y);
        canvas->LineTo(line.to.X, line.to.Y);
        // dx and dy are the step signs -1, 0 or 1, so the expected walk moves one pixel at a time
        // and stops before marking the end.
        const int dx = (line.to.X > line.from.X) - (line.to.X < line.from.X);
        const int dy = (line.to.Y > line.from.Y) - (line.to.Y < line.from.Y);
        QString drawn, expected;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                drawn += canvas->Pixels(x, y) == clRed ? u'x' : u'.';
        expected = QString(100, u'.');
        for (TPoint p = line.from; p.X != line.to.X || p.Y != line.to.Y; p = {p.X + dx, p.Y + dy})
            expected[p.Y * 10 + p.X] = u'x';
        EXPECT_EQ(drawn, expected) << line.from.X << "," << line.from.Y << " to " << line.to.X << "," << line.to.Y;
    }
}

TEST(Canvas, TextFillsItsCellUnlessTheBrushIsClear)
{
    TBitmap bitmap(120, 40);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clAqua);
    // A solid brush fills the text's whole w by h cell, so (w,0) and (0,h) lie just outside it,
    // and the pen moves to the end of the text.
    canvas->TextOut(0, 0, QStringLiteral("Ж"));
    const int w = canvas->TextWidth(QStringLiteral("Ж"));
    const int h = canvas->TextHeight(QStringLiteral("Ж"));
    ASSERT_GT(w, 1);
    EXPECT_EQ(canvas->Pixels(0, 0), clAqua);
    EXPECT_EQ(canvas->Pixels(w, 0), clWhite);
    EXPECT_EQ(canvas->Pixels(0, h), clWhite);
    EXPECT_EQ(canvas->PenPos(), (TPoint{w, 0}));

    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(60, 0, QStringLiteral("Ж"));
    EXPECT_EQ(canvas->Pixels(60, 0), clWhite);
    canvas->Brush()->SetColor(clAqua);   // a colour makes the brush solid again
    EXPECT_EQ(canvas->Brush()->Style(), bsSolid);

    // TextRect fills the whole rectangle and keeps the text inside it.
    canvas->Brush()->SetColor(clRed);
    canvas->Font()->SetColor(clBlack);
    // The clip rectangle is 4 wide, so the glyphs are cut at x 4 while the brush still fills all
    // of 0..3 by 20..39.
    canvas->TextRect(Rect(0, 20, 4, 40), 0, 20, QStringLiteral("WWWW"));
    int outside = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 4; x < 120; ++x)
            outside += canvas->Pixels(x, y) != clWhite;
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(canvas->Pixels(3, 39), clRed);
}

// A text far longer than its rectangle or the device paints exactly what its visible start
// paints; the rest is never laid out.
TEST(Canvas, TextPaintsOnlyWhatCanShow)
{
    struct Case { const char* name; QString text; };
    const Case cases[] = {
        {"latin", QString(400000, QLatin1Char('W'))},
        {"cyrillic with blanks", QStringLiteral("Ж ы").repeated(100000)},
        {"a pair cut at the edge", QStringLiteral("a\U0001F600").repeated(100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the clipped TextRect and the open TextOut are checked; equal images with the full
        // text and its first 600 characters show that only the visible start decides the result.
        const auto paint = [](const QString& text) {
            TBitmap bitmap(300, 40);
            bitmap.Canvas()->TextRect(Rect(10, 2, 200, 20), 12, 4, text);
            bitmap.Canvas()->Brush()->SetStyle(bsClear);
            bitmap.Canvas()->TextOut(40, 22, text);
            return bitmap.Image();
        };
        EXPECT_EQ(paint(c.text), paint(c.text.left(600)));
    }
}

TEST(Canvas, TheVisiblePartOfARectangleIsCutToTheSurfaceInTheCanvasCoordinates)
{
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    TBitmap bitmap(10, 10);
    TCanvas* canvas = bitmap.Canvas();
    // An inverted rectangle and one lying wholly right of the surface give an empty TRect, and the
    // bottom at 100000 is cut to 10.
    EXPECT_EQ(canvas->VisibleRect(Rect(lo, lo, hi, hi)), Rect(0, 0, 10, 10));
    EXPECT_EQ(canvas->VisibleRect(Rect(hi, hi, lo, lo)), TRect());
    EXPECT_EQ(canvas->VisibleRect(Rect(hi - 100, 0, hi, 10)), TRect());
    EXPECT_EQ(canvas->VisibleRect(Rect(-3, 4, 5, 100000)), Rect(0, 4, 5, 10));
    // Scaled by 3: the last logical pixel lies partly over the bitmap and still counts.
    canvas->Painter()->scale(3, 3);
    EXPECT_EQ(canvas->VisibleRect(Rect(lo, lo, hi, hi)), Rect(0, 0, 4, 4));
    canvas->Brush()->SetColor(clRed);
    // The fill still covers all 100 device pixels, because its logical rectangle is cut without
    // overflowing.
    canvas->FillRect(Rect(0, 0, hi, hi));
    EXPECT_EQ(CountColour(bitmap, clRed), 100);
    // A default-constructed bitmap has no surface, so nothing of any rectangle is visible.
    TBitmap empty;
    EXPECT_EQ(empty.Canvas()->VisibleRect(Rect(0, 0, 5, 5)), TRect());
}
