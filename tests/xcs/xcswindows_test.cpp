/*
 * Checks that xcsFillRect and xcsFrameRect resolve system colours to RGB and leave the canvas
 * brush colour unchanged.
 */
#include "toolkit/tcanvas.h"
#include "xcs/xcswindows.h"

#include <gtest/gtest.h>

TEST(XcsWindows, FillAndFrameResolveSystemColoursAndKeepTheBrush)
{
    TBitmap bitmap(6, 6);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush()->SetColor(clRed);
    xcsFillRect(canvas, Rect(0, 0, 6, 6), clBtnFace);
    xcsFrameRect(canvas, Rect(1, 1, 5, 5), clNavy);
    EXPECT_EQ(canvas.Brush()->Color(), clRed);
    const QImage& image = bitmap.Image();
    EXPECT_EQ(FromQColor(image.pixelColor(0, 0)), ColorToRGB(clBtnFace));
    // Rect(1, 1, 5, 5) excludes its right and bottom edges, so its one-pixel frame runs from 1 to
    // 4 and leaves (2, 2) with the fill colour.
    EXPECT_EQ(FromQColor(image.pixelColor(1, 1)), clNavy);
    EXPECT_EQ(FromQColor(image.pixelColor(4, 4)), clNavy);
    EXPECT_EQ(FromQColor(image.pixelColor(2, 2)), ColorToRGB(clBtnFace));
}
