#pragma once

#include "toolkit/types.h"

#include <cstdint>
#include <span>

// Rectangles may reach the limits of int: sizes and sums are taken in 64 bits (ClampToInt,
// WideWidth, WideHeight) and the results clamped back, so a huge rectangle gives the nearest
// rectangle that fits rather than a wrapped one.
// A length rounded to whole pixels; one far too long for any rectangle saturates first, so
// that no value (a NaN included) reaches the conversion out of range.
std::int64_t RoundedLength(double value);

// Proportional fit: the source scaled into the target, at the target's top-left corner.
// An empty source gives an empty rectangle at that corner.
void FitRect(const TRect& Source, const TRect& Target, TRect& Result);
void RectSize(const TRect& R, int& Width, int& Height);
TRect InflatedRect(const TRect& R, int D);           // grown by D on every side (shrunk for D < 0)
TRect OffsetRectBy(const TRect& R, int DX, int DY);
// A coordinate moved by D, held at the limits of int.
inline int MovedBy(int Value, std::int64_t D) { return ClampToInt(Value + D); }
// The smallest rectangle holding both; an empty one counts for nothing.
TRect UnionOfRects(const TRect& A, const TRect& B);
// The bounding box of R turned by Angle degrees about its centre, moved to (0, 0).
void RotatedBounds(TRect& R, double Angle);
int MaxOf(std::span<const int> Values);   // 0 for none
int MinOf(std::span<const int> Values);   // 0 for none
void Increment(int& Value);   // stays at the largest int rather than wrapping
// The smallest element (the earlier of equals); elements that are no number are passed over,
// and a list without a number gives 0.
long double MinOfFloats(std::span<const long double> Values);

// The window hit-test code of a point against a rectangle with sizing borders of Width pixels:
// 10..17 (left, right, top, top-left, top-right, bottom, bottom-left, bottom-right), 0 inside.
int SizingBorderHitTest(const TPoint& P, const TRect& R, std::uint8_t Width);
