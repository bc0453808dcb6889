#pragma once

#include "dcl/gradientfill.h"
#include "toolkit/tcanvas.h"

// Bitmap copies with centring, stretching, tiling and transparency, masks and disabled images.
// Masks are black and white bitmaps: white marks the transparent pixels.

void SetBitmapImage(TBitmap& Bitmap, const QImage& Image);
// Target takes a copy of the source's picture; a null source empties it.
void CopyBitmap(TBitmap& Target, const TBitmap* Source);
void FillBitmapColor(TBitmap* Bitmap, const TRect& R, TColor Color);
void CreateMaskFromCanvas(TCanvas* Canvas, const TRect& R, TBitmap* Mask, TColor TransparentColor, TBitmap* Image);
void CreateMaskBitmap(TBitmap* Source, TBitmap* Mask, TBitmap* Image, TColor TransparentColor);

// The general copy (flags in dclbmp); answers the rectangle covered.
TRect DrawBitmapExt(TCanvas* Canvas, const TRect& Dest, TBitmap* Source, const TRect& SourceRect,
                    TBitmap* Mask, TColor TransparentColor, unsigned Flags, std::uint32_t ClipOffset = 0);
void DrawBitmapOnCanvas(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap, std::uint32_t Offset,
                        TColor TransparentColor, unsigned Flags);
// As DrawBitmapOnCanvas with the clip flag: the copy stays inside R (shifted by Offset).
void DrawBitmapClipped(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap, std::uint32_t Offset,
                       TColor TransparentColor, unsigned Flags);
void DrawBitmapRect(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap, TRect& Covered, TColor TransparentColor,
                    unsigned Flags);

// Three tones (black, button shadow, button highlight) and white around the mean brightness;
// pixels of the colour of (0, 0) stay as they are.
void MakeDisabledBitmap(TBitmap* Dest, TBitmap* Source);
// The embossed two-tone look: the white parts of the source in button highlight one pixel
// down-right, then in button shadow, over the source's transparent (bottom-left) colour.
void DrawDisabledBitmap(TBitmap* Dest, TBitmap* Source, int X, int Y);
