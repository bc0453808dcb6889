/*
 * Rectangle arithmetic (fitting, sizing, inflating, moving, joining and rotating) plus small list
 * helpers and a window-border hit test. Sums and sizes are taken in 64 bits and passed back
 * through ClampToInt, so results saturate at the limits of int instead of wrapping. The functions
 * share no state and can be called in any order.
 */
#include "dcl/geometry.h"

#include "toolkit/sysutils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

std::int64_t RoundedLength(double value)
{
    // 2^33 is far beyond any int-sized rectangle, so real lengths pass unchanged while 1e20, for
    // one, becomes 8589934592 before rounding; a NaN is answered with 0.
    constexpr double kFar = 1LL << 33;
    return std::isnan(value) ? 0 : Round(std::clamp(value, -kFar, kFar));
}

namespace {

bool IsEmpty(const TRect& R)
{
    return WideWidth(R) <= 0 || WideHeight(R) <= 0;
}

} // namespace

void FitRect(const TRect& Source, const TRect& Target, TRect& Result)
{
    const std::int64_t sw = WideWidth(Source), sh = WideHeight(Source);
    if (sw <= 0 || sh <= 0) {
        Result = Rect(Target.Left, Target.Top, Target.Left, Target.Top);
        return;
    }
    // The smaller ratio makes the whole source fit: a 200x100 source in a 100x100 target gives
    // min(0.5, 1) = 0.5, so the result is 100x50 at the target's corner.
    const double scale = std::min(double(WideWidth(Target)) / double(sw), double(WideHeight(Target)) / double(sh));
    Result = Rect(Target.Left, Target.Top, ClampToInt(Target.Left + RoundedLength(double(sw) * scale)),
                  ClampToInt(Target.Top + RoundedLength(double(sh) * scale)));
}

void RectSize(const TRect& R, int& Width, int& Height)
{
    Width = ClampToInt(WideWidth(R));
    Height = ClampToInt(WideHeight(R));
}

TRect InflatedRect(const TRect& R, int D)
{
    // Each edge is widened before D is added, so an edge already at an int limit stays there
    // rather than wrapping to the other end.
    return Rect(ClampToInt(std::int64_t(R.Left) - D), ClampToInt(std::int64_t(R.Top) - D),
                ClampToInt(std::int64_t(R.Right) + D), ClampToInt(std::int64_t(R.Bottom) + D));
}

TRect OffsetRectBy(const TRect& R, int DX, int DY)
{
    return Rect(ClampToInt(std::int64_t(R.Left) + DX), ClampToInt(std::int64_t(R.Top) + DY),
                ClampToInt(std::int64_t(R.Right) + DX), ClampToInt(std::int64_t(R.Bottom) + DY));
}

TRect UnionOfRects(const TRect& A, const TRect& B)
{
    // Both empty gives the default rectangle rather than either input.
    if (IsEmpty(A))
        return IsEmpty(B) ? TRect() : B;
    if (IsEmpty(B))
        return A;
    return Rect(std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
                std::max(A.Bottom, B.Bottom));
}

void RotatedBounds(TRect& R, double Angle)
{
    // An angle that is no number turns nothing.
    if (Angle == 0 || !std::isfinite(Angle))
        return;
    const double a = Angle * std::numbers::pi / 180;
    const std::int64_t hw = WideWidth(R) / 2, hh = WideHeight(R) / 2;
    const std::int64_t cx = R.Left + hw, cy = R.Top + hh;
    const double c = std::cos(a), s = std::sin(a);
    // Each term is at most about 1.5 x 2^32: far inside the 64-bit range.
    const std::int64_t x1 = Round(hw * c - hh * s), x2 = Round(hw * c + hh * s);
    const std::int64_t y1 = Round(hw * s - hh * c), y2 = Round(hw * s + hh * c);
    // The corners lie at (±hw, ±hh) from the centre; once turned, their x offsets are ±x1 and ±x2
    // and their y offsets ±y1 and ±y2. For 100x50 at 90 degrees, x1 = -25, x2 = 25 and y1 = y2 =
    // 50, so the box becomes 50x100.
    const std::int64_t xs[] = {cx - x1, cx + x1, cx - x2, cx + x2};
    const std::int64_t ys[] = {cy + y1, cy - y1, cy + y2, cy - y2};
    const auto [left, right] = std::minmax_element(xs, xs + 4);
    const auto [top, bottom] = std::minmax_element(ys, ys + 4);
    // Only the size is kept; the box is placed at the origin.
    R = Rect(0, 0, ClampToInt(*right - *left), ClampToInt(*bottom - *top));
}

int MaxOf(std::span<const int> Values)
{
    return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
}

int MinOf(std::span<const int> Values)
{
    return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
}

void Increment(int& Value)
{
    if (Value < std::numeric_limits<int>::max())
        ++Value;
}

long double MinOfFloats(std::span<const long double> Values)
{
    // A NaN compares false both ways: left in, it would be answered only when it came first.
    const long double* smallest = nullptr;
    // Strict < keeps the earlier of equals: {NaN, 3, 1, 1} gives the first 1, and an empty or
    // all-NaN list leaves smallest null.
    for (const long double& v : Values)
        if (!std::isnan(v) && (!smallest || v < *smallest))
            smallest = &v;
    return smallest ? *smallest : 0;
}

int SizingBorderHitTest(const TPoint& P, const TRect& R, std::uint8_t Width)
{
    // The inner edges of the border band: with R = (0, 0, 100, 100) and Width 4, a point with X
    // and Y both in 4..96 is inside and answers 0.
    const std::int64_t left = std::int64_t(R.Left) + Width, right = std::int64_t(R.Right) - Width;
    const std::int64_t top = std::int64_t(R.Top) + Width, bottom = std::int64_t(R.Bottom) - Width;
    const bool isRight = P.X > right, isLeft = P.X < left;
    // Rows go bottom, middle, top, and in each row right wins over left when both hold. (98, 50)
    // answers 11 and (2, 2) answers 13; a point outside R is not refused but gets the code of the
    // side it lies beyond.
    if (P.Y > bottom)
        return isRight ? 17 : isLeft ? 16 : 15;
    if (P.Y >= top)
        return isRight ? 11 : isLeft ? 10 : 0;
    return isRight ? 14 : isLeft ? 13 : 12;
}
