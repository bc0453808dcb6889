/*
 * Declares the bevel modes, edge styles and side bits, and TDclBevel, which stores a frame's shape
 * and colours and caches the width the frame takes. Each shape setter goes through StoreShape,
 * which ignores an unchanged value and otherwise recomputes width_ and shadowExtent_ before
 * calling Change. So Width and ShadowExtent already match the new shape when a change is
 * announced. Colour setters go through Store instead.
 */
#pragma once

#include "dcl/dclobject.h"
#include "dcl/dcltypes.h"
#include "toolkit/tcanvas.h"

#include <algorithm>

// SummaryText in bevel.cpp names the modes by index in this order.
enum TDclBevelMode : std::uint8_t { bmCustom, bmStandard, bmEdge, bmWindows };
enum TDclEdgeStyle : std::uint8_t {
    // kEdgeFlags in bevel.cpp is indexed by these values in this order.
    etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched, etRaised, etSunken
};
// Frame sides as bits.
enum TDclFrameSide : std::uint8_t { fsBottom = 1, fsLeft = 2, fsRight = 4, fsTop = 8 };
// All four bits, 15; SetBorderSides masks with it, so 0x13 is stored as 0x03.
constexpr std::uint8_t kAllFrameSides = fsBottom | fsLeft | fsRight | fsTop;

// The frame of a control in one of four modes; it knows the width it takes from each side.
class TDclBevel : public TDclObject {
public:
    // The defaults give bmCustom with no styles and zero borders, so Width and ShadowExtent start
    // at 0.
    TDclBevel() { Recompute(); }
    QString ClassName() const override { return QStringLiteral("TDclBevel"); }

    TDclBevelStyle StyleInner() const { return styleInner_; }
    void SetStyleInner(TDclBevelStyle Value) { StoreShape(styleInner_, Value); }
    TDclBevelStyle StyleOuter() const { return styleOuter_; }
    void SetStyleOuter(TDclBevelStyle Value) { StoreShape(styleOuter_, Value); }
    int WidthInner() const { return widthInner_; }
    // Out-of-range values are clamped, not refused: 70 is stored as 50 and -3 as 0.
    void SetWidthInner(int Value) { StoreShape(widthInner_, std::clamp(Value, 0, 50)); }
    int WidthOuter() const { return widthOuter_; }
    void SetWidthOuter(int Value) { StoreShape(widthOuter_, std::clamp(Value, 0, 50)); }
    int BorderWidth() const { return borderWidth_; }
    // Border widths clamp to 0 through 255.
    void SetBorderWidth(int Value) { StoreShape(borderWidth_, std::clamp(Value, 0, 255)); }
    int BorderInnerWidth() const { return borderInnerWidth_; }
    void SetBorderInnerWidth(int Value) { StoreShape(borderInnerWidth_, std::clamp(Value, 0, 255)); }
    std::uint8_t BorderSides() const { return borderSides_; }
    void SetBorderSides(std::uint8_t Value) { StoreShape(borderSides_, std::uint8_t(Value & kAllFrameSides)); }
    TDclEdgeStyle EdgeStyle() const { return edgeStyle_; }
    void SetEdgeStyle(TDclEdgeStyle Value) { StoreShape(edgeStyle_, Value); }
    TDclBevelMode Mode() const { return mode_; }
    void SetMode(TDclBevelMode Value) { StoreShape(mode_, Value); }
    TDclBorderStyle StandardStyle() const { return standardStyle_; }
    void SetStandardStyle(TDclBorderStyle Value) { StoreShape(standardStyle_, Value); }
    // 0 BorderColor, 1 LightColor, 2 ShadowColor.
    TColor GetColor(int Index) const { return colors_[Index]; }
    // Index must be 0, 1 or 2.
    void SetColor(int Index, TColor Value) { Store(colors_[Index], Value); }
    TColor BorderColor() const { return colors_[0]; }
    TColor LightColor() const { return colors_[1]; }
    TColor ShadowColor() const { return colors_[2]; }

    // Set by a windowed owner whose own window frame takes the bevel's place.
    bool WindowedOwner() const { return windowedOwner_; }
    void SetWindowedOwner(bool Value) { StoreShape(windowedOwner_, Value); }

    int Width() const { return width_; }
    int ShadowExtent() const { return shadowExtent_; }
    TRect GetClientRect(const TRect& R) const;
    // Paints the frame and answers the rectangle inside it.
    TRect PaintBevel(TCanvas* Canvas, const TRect& R, bool Transparent);

    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

private:
    // A shadow counts only as the outer style in custom mode; an inner bvShadow never makes this
    // true.
    bool OuterShadow() const { return mode_ == bmCustom && styleOuter_ == TDclBevelStyle::bvShadow; }
    void Recompute();
    // Equal values return early, so setting a field to the value it already holds sends no Change.
    template <class T>
    void StoreShape(T& Field, T Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Recompute();
        Change();
    }

    TDclBevelStyle styleInner_ = TDclBevelStyle::bvNone, styleOuter_ = TDclBevelStyle::bvNone;
    int widthInner_ = 1, widthOuter_ = 1, borderWidth_ = 0, borderInnerWidth_ = 0;
    std::uint8_t borderSides_ = kAllFrameSides;
    TDclEdgeStyle edgeStyle_ = etEtched;
    TDclBevelMode mode_ = bmCustom;
    TDclBorderStyle standardStyle_ = lsSingleLowered;
    TColor colors_[3] = {clBtnFace, clBtnHighlight, clBtnShadow};
    bool windowedOwner_ = false;
    // Written only by Recompute.
    int width_ = 0, shadowExtent_ = 0;
};
