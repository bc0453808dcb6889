// Lines and frames that reach far past a small bitmap, up to the limits of int: the bitmap shows
// exactly what it shows of the whole figure, and the cost follows the bitmap.
#include "support/peakmemory.h"
#include "toolkit/tcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kLo = std::numeric_limits<int>::min(), kHi = std::numeric_limits<int>::max();
constexpr int kSide = 40;

using Pixel = std::pair<std::int64_t, std::int64_t>;

// The dash lengths of each pen style: on, off, on ...; the cycle of every style divides 24.
const std::vector<int>& DashLengths(TPenStyle style)
{
    static const std::vector<int> lengths[] = {{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
    return lengths[style];
}

bool DashOn(TPenStyle style, std::int64_t step)
{
    const std::vector<int>& lengths = DashLengths(style);
    if (lengths.empty())
        return true;
    std::int64_t at = step % std::accumulate(lengths.begin(), lengths.end(), 0);
    for (std::size_t i = 0;; ++i) {
        if (at < lengths[i])
            return i % 2 == 0;
        at -= lengths[i];
    }
}

// The pixels of the line inside the kSide square, by walking it step by step with the classic
// error term. A long line is walked only near the square: from and to a point where it crosses
// whole pixels (so the rest of the walk repeats) at a whole number of dash cycles from its start.
std::set<Pixel> WalkedPixels(TPoint from, TPoint to, TPenStyle style)
{
    const std::int64_t runX = std::abs(std::int64_t(to.X) - from.X), runY = std::abs(std::int64_t(to.Y) - from.Y);
    const int sx = to.X < from.X ? -1 : 1, sy = to.Y < from.Y ? -1 : 1;
    const std::int64_t steps = std::max(runX, runY), period = steps / std::gcd(runX, runY);
    const std::int64_t cycle = std::lcm<std::int64_t>(period, 24);
    const std::int64_t startMajor = runX >= runY ? from.X : from.Y, major = runX >= runY ? sx : sy;
    const std::int64_t toSquare = major > 0 ? -startMajor : startMajor - kSide;   // steps before the square
    const std::int64_t first = std::max<std::int64_t>(0, toSquare - 2 * cycle) / cycle * cycle;
    const std::int64_t span = toSquare - first + kSide + 2 * cycle;
    const std::int64_t last = std::max(first, std::min(steps, first + (span + cycle - 1) / cycle * cycle));
    auto point = [&](std::int64_t i) {
        return Pixel{from.X + sx * (i / period * (runX / std::gcd(runX, runY))),
                     from.Y + sy * (i / period * (runY / std::gcd(runX, runY)))};
    };
    auto [x, y] = point(first);
    const auto end = last == steps ? Pixel{to.X, to.Y} : point(last);
    const std::int64_t dx = std::abs(end.first - x), dy = -std::abs(end.second - y);
    std::int64_t err = dx + dy;
    std::set<Pixel> pixels;
    for (std::int64_t step = first; x != end.first || y != end.second; ++step) {
        if (DashOn(style, step) && x >= 0 && x < kSide && y >= 0 && y < kSide)
            pixels.insert({x, y});
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pixels;
}

std::set<Pixel> DrawnPixels(TBitmap& bitmap)
{
    std::set<Pixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas()->Pixels(x, y) == clBlack)
                pixels.insert({x, y});
    return pixels;
}

TEST(CanvasHugeFigures, ALineShowsExactlyItsPixelsOverTheBitmapWithItsDashesInPhase)
{
    constexpr int k64M = 1 << 26;
    const struct { const char* name; TPoint from, to; } lines[] = {
        {"short, in from the left", {-30, -7}, {70, 55}},
        {"short, steep, backwards", {50, 60}, {-10, -45}},
        {"ending inside", {-1000, 3}, {39, 39}},
        {"along the edge", {-500, 39}, {500, 39}},
        {"the whole range of int", {kLo, kLo}, {kHi, kHi}},
        {"the whole range, backwards across", {20 + (1 << 30), 20 - (1 << 30)}, {20 - (1 << 30), 20 + (1 << 30)}},
        {"±64M, flat", {20 - 3 * k64M, 20 - k64M}, {20 + 3 * k64M, 20 + k64M}},
        {"±64M, steep", {5 - k64M, -4 * k64M}, {5 + k64M, 4 * k64M}},
        {"missing the bitmap", {-(1 << 30), -(1 << 30) - 100}, {1 << 30, (1 << 30) - 100}},
    };
    for (const auto& line : lines)
        for (const TPenStyle style : {psSolid, psDash, psDot, psDashDot, psDashDotDot}) {
            SCOPED_TRACE(testing::Message() << line.name << ", style " << style);
            TBitmap bitmap(kSide, kSide);
            bitmap.Canvas()->Pen()->SetStyle(style);
            bitmap.Canvas()->MoveTo(line.from.X, line.from.Y);
            const PeakMemory memory;
            bitmap.Canvas()->LineTo(line.to.X, line.to.Y);
            EXPECT_LT(memory.GrowthBytes(), 16 << 20);   // nothing kept for the steps that do not show
            EXPECT_EQ(DrawnPixels(bitmap), WalkedPixels(line.from, line.to, style));
            EXPECT_EQ(bitmap.Canvas()->PenPos(), line.to);
        }
}

TEST(CanvasHugeFigures, AFrameOfAnyWidthShowsItsRingsOverTheBitmapAndShrinksTheRectangleWithinInt)
{
    const TRect rects[] = {
        Rect(2, 3, 12, 9),  Rect(-5, -5, 15, 60),       Rect(kLo, kLo, kHi, kHi), Rect(0, 0, kHi, kHi),
        Rect(kHi - 100, kHi - 100, kHi, kHi), Rect(kLo, 0, kHi, 0), Rect(kHi, kHi, kLo, kLo),
        Rect(-50000, 4, 50000, 6),
    };
    for (const TRect& rect : rects)
        for (const int width : {1, 3, kHi, 0, -2}) {
            SCOPED_TRACE(testing::Message() << rect.Left << "," << rect.Top << "," << rect.Right << ","
                                            << rect.Bottom << " width " << width);
            TBitmap bitmap(20, 20);
            TRect r = rect;
            bitmap.Canvas()->Frame3D(r, clRed, clBlue, width);
            // Ring i is the pixels i in from the nearest edge; the right and bottom lines of a ring
            // take its corners.
            const std::int64_t right = std::int64_t(rect.Right) - 1, bottom = std::int64_t(rect.Bottom) - 1;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    const std::int64_t ring = std::min({x - std::int64_t(rect.Left), y - std::int64_t(rect.Top), right - x, bottom - y});
                    TColor expected = clWhite;
                    if (ring >= 0 && ring < width)
                        expected = x == right - ring || y == bottom - ring ? clBlue : clRed;
                    ASSERT_EQ(bitmap.Canvas()->Pixels(x, y), expected) << x << "," << y;
                }
            const std::int64_t w = std::max(width, 0);
            auto held = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, kLo, kHi)); };
            EXPECT_EQ(r, Rect(held(rect.Left + w), held(rect.Top + w), held(rect.Right - w), held(rect.Bottom - w)));
        }
}

} // namespace
