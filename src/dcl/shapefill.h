/*
 * Declares the fill styles, tile modes and option bits, and the two fill classes: TDclShapeFill
 * with the settings every fill shares, and TDclFillObject, which adds a brush, placement and
 * options, and does the painting.
 */
#pragma once

#include "dcl/dclgradient.h"
#include "dcl/dclobject.h"
#include "toolkit/tcanvas.h"

enum TDclFillStyle : std::uint8_t { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient };
enum TDclTileMode : std::uint8_t { tmNone, tmCenter, tmStretch, tmTile };
// The values are single bits so they can combine in options_.
enum TDclFillOption : std::uint8_t { foFillInner = 1, foQuickDraw = 2, foGrUseBitmap = 4 };

// How an area is filled: a brush, a bitmap (own or from an image list) or a gradient.
class TDclShapeFill : public TDclObject {
public:
    TDclShapeFill();
    QString ClassName() const override { return QStringLiteral("TDclShapeFill"); }

    TBitmap& Bitmap() { return bitmap_; }
    void SetBitmap(TBitmap* Value);
    TBitmap& ListBitmap() { return listBitmap_; }   // filled by the alpha object for sfBitmapList
    TDclFillStyle Style() const { return style_; }
    void SetStyle(TDclFillStyle Value) { Store(style_, Value); }
    TDclGradient& Gradient() { return gradient_; }
    TDclTileMode TileMode() const { return tileMode_; }
    void SetTileMode(TDclTileMode Value) { Store(tileMode_, Value); }

    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

protected:
    // The protected constructor lets a derived class pick its starting style; TDclFillObject
    // starts at sfNone.
    explicit TDclShapeFill(TDclFillStyle Style);
    void AssignFill(const TDclShapeFill* Source);

    TBitmap bitmap_, listBitmap_;
    // A plain shape fill starts as a brush fill.
    TDclFillStyle style_ = sfBrush;
    TDclGradient gradient_;
    // With the default tmTile, the placement setters store their values but fire no Change until
    // the tile mode becomes tmNone.
    TDclTileMode tileMode_ = tmTile;
};

class TDclFillObject : public TDclShapeFill {
public:
    TDclFillObject();
    QString ClassName() const override { return QStringLiteral("TDclFillObject"); }

    TDclAlignment Alignment() const { return alignment_; }
    void SetAlignment(TDclAlignment Value);
    TBrush& Brush() { return brush_; }
    void SetBrush(const TBrush& Value);
    int OffsetX() const { return offsetX_; }
    void SetOffsetX(int Value);
    int OffsetY() const { return offsetY_; }
    void SetOffsetY(int Value);
    unsigned Options() const { return options_; }
    void SetOptions(unsigned Value) { Store(options_, Value); }

    // Fills the area; false when the style fills nothing.
    bool FillCanvas(TCanvas* Canvas, const TRect& R, TColor BackColor);
    void Assign(const TDclObject* Source) override;

private:
    // Placement settings matter only for an untiled bitmap.
    template <class T>
    void StorePlacement(T& Field, T Value)
    {
        // An equal value is ignored, so it never causes a repaint.
        if (Field == Value)
            return;
        Field = Value;
        // Alignment and offsets are read only for an untiled bitmap, so only that case fires
        // Change.
        if ((style_ == sfBitmap || style_ == sfBitmapList) && tileMode_ == tmNone)
            Change();
    }

    TDclAlignment alignment_ = agTopLeft;
    TBrush brush_;
    int offsetX_ = 0, offsetY_ = 0;
    unsigned options_ = foFillInner | foGrUseBitmap;
};
