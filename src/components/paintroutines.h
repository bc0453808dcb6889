#pragma once

#include "components/passivegradient.h"
#include "toolkit/tcanvas.h"

#include <QImage>
#include <QString>
#include <memory>

// Pixel work for the hint windows. Every routine mixes all four bytes of a pixel, so the same
// call gives the same picture on opaque bitmaps and, over a transparent start, on premultiplied
// ones that a compositor blends over the screen.

// Blends `color` into `rect` of `dest` through a graded mask: the outer ring untouched, `blur`
// rings shading in, the inside `color` seen through with `transparency` per cent of what was there.
void DrawRoundShadow(TBitmap& dest, const TRect& rect, int transparency, TColor color, int blur, int corner);
// bitmap := mask/255 * bitmap + (1 - mask/255) * colour, per pixel and channel.
void BlendColorThroughMask(TBitmap& bitmap, TBitmap& mask, TColor color);
// dest := mask/255 * dest + (1 - mask/255) * body over `rect`; nothing when `rect` is wider or
// higher than dest, or leaves one of the bitmaps.
void ComposeThroughMask(TBitmap& dest, TBitmap& body, TBitmap& mask, const TRect& rect);
// A three-zone gradient from `a` through their average to `b`.
void PaintGradient(TBitmap& bitmap, TRect rect, TColor a, TColor b, TGradientTypes layout, int percent1, int percent2, int extent);
// Tiles the picture over the rectangle (the last tiles may pass its right and bottom edges).
void TileGraphic(TCanvas& canvas, const TRect& rect, const QImage& graphic);
// Every pixel that is not pure white becomes black.
void MaskNonWhiteToBlack(TBitmap& bitmap);
// Colours the pixels of `dest` on the edge of the mask's black area: top and left edges in
// `top`, bottom and right edges in `bottom`.
void DrawMaskOutline(TBitmap& dest, TBitmap& mask, TColor top, TColor bottom);
// A new bitmap of the same size and pixel format.
std::unique_ptr<TBitmap> CreateBitmap24Like(const TBitmap& bitmap);
TColor AverageColor(TColor a, TColor b);
bool IsBlackPixel(TColor color);

inline int ChooseByFlag(bool flag, int a, int b) { return flag ? a : b; }
int PercentBlend(int t, int base);
inline int MaxOf(int a, int b) { return a > b ? a : b; }
inline int MinOf(int a, int b) { return a < b ? a : b; }
// In 64 bits: a rectangle may span the whole range of int.
inline std::int64_t RectWidthOf(const TRect& r) { return WideWidth(r); }
inline std::int64_t RectHeightOf(const TRect& r) { return WideHeight(r); }
// Words are runs of characters not in `separators`; positions are 1-based, 0 when missing.
int WordPositionIn(int n, const QString& text, const QString& separators);
QString ExtractWordIn(int n, const QString& text, const QString& separators);
int WordCountIn(const QString& text, const QString& separators);
