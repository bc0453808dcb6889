#include "dcl/geometry.h"

#include "toolkit/sysutils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void FitRect(const TRect& Source, const TRect& Target, TRect& Result)
{
    const int sw = Source.Width(), sh = Source.Height();
    if (sw <= 0 || sh <= 0) {
        Result = Rect(Target.Left, Target.Top, Target.Left, Target.Top);
        return;
    }
    const double scale = std::min(double(Target.Width()) / sw, double(Target.Height()) / sh);
    Result = Rect(Target.Left, Target.Top, Target.Left + int(Round(sw * scale)),
                  Target.Top + int(Round(sh * scale)));
}

void RectSize(const TRect& R, int& Width, int& Height)
{
    Width = R.Width();
    Height = R.Height();
}

TRect InflatedRect(const TRect& R, int D)
{
    return Rect(R.Left - D, R.Top - D, R.Right + D, R.Bottom + D);
}

TRect OffsetRectBy(const TRect& R, int DX, int DY)
{
    return Rect(R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY);
}

TRect UnionOfRects(const TRect& A, const TRect& B)
{
    const bool emptyA = A.Width() <= 0 || A.Height() <= 0, emptyB = B.Width() <= 0 || B.Height() <= 0;
    if (emptyA)
        return emptyB ? TRect() : B;
    if (emptyB)
        return A;
    return Rect(std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
                std::max(A.Bottom, B.Bottom));
}

void RotatedBounds(TRect& R, double Angle)
{
    if (Angle == 0)
        return;
    const double a = Angle * std::numbers::pi / 180;
    const int hw = R.Width() / 2, hh = R.Height() / 2;
    const int cx = R.Left + hw, cy = R.Top + hh;
    const double c = std::cos(a), s = std::sin(a);
    const int x1 = int(Round(hw * c - hh * s)), x2 = int(Round(hw * c + hh * s));
    const int y1 = int(Round(hw * s - hh * c)), y2 = int(Round(hw * s + hh * c));
    const int xs[] = {cx - x1, cx + x1, cx - x2, cx + x2};
    const int ys[] = {cy + y1, cy - y1, cy + y2, cy - y2};
    const int left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
    const int top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    R = Rect(0, 0, right - left, bottom - top);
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
    ++Value;
}

long double MinOfFloats(std::span<const long double> Values)
{
    return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
}

int SizingBorderHitTest(const TPoint& P, const TRect& R, std::uint8_t Width)
{
    const int left = R.Left + Width, right = R.Right - Width;
    const int top = R.Top + Width, bottom = R.Bottom - Width;
    const bool isRight = P.X > right, isLeft = P.X < left;
    if (P.Y > bottom)
        return isRight ? 17 : isLeft ? 16 : 15;
    if (P.Y >= top)
        return isRight ? 11 : isLeft ? 10 : 0;
    return isRight ? 14 : isLeft ? 13 : 12;
}
