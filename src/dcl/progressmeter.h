#pragma once

#include "dcl/bevel.h"
#include "dcl/captions.h"
#include "dcl/dclobject.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tcanvas.h"

#include <cstdint>
#include <functional>

enum TDclMeterDirection : std::uint8_t { mdHorizontal, mdVertical, mdHorizontalReverse, mdVerticalReverse };
enum TDclMeterTextOptions : std::uint8_t { toNoText, toCaption, toPercent };
enum TDclProgressStyle : std::uint8_t { pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw, pgXPBar };

// The blocks of a block bar.
class TDclSmallBar : public TDclObject {
public:
    QString ClassName() const override { return QStringLiteral("TDclSmallBar"); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value) { Store(autoSize_, Value); }
    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor Value) { Store(barColor_, Value); }
    // 0 BarCount (0 is kept as 1: the block size divides by it), 1 HSpace, 2 VSpace.
    int Get(int Index) const { return values_[Index]; }
    void Set(int Index, int Value);
    int BarCount() const { return values_[0]; }
    int HSpace() const { return values_[1]; }
    int VSpace() const { return values_[2]; }
    void Assign(const TDclObject* Source) override;

private:
    bool autoSize_ = true;
    TColor barColor_ = clNavy;
    std::uint8_t values_[3] = {10, 3, 3};
};

bool IsVertical(TDclMeterDirection Direction);
// The Delta a change to a block style sets: half a block's share of 100, at least 1.
int SmallBarDelta(const TDclSmallBar& SmallBar);

// The meter's values: a percentage and an application value kept in step within the bounds.
class TDclMeterValue {
public:
    int Position() const { return position_; }
    std::int32_t UserValue() const { return userValue_; }
    std::int32_t MinValue() const { return minValue_; }
    std::int32_t MaxValue() const { return maxValue_; }
    int Delta() const { return delta_; }
    void SetDelta(int Value) { delta_ = std::uint8_t(std::clamp(Value, 1, 255)); }
    int LastPainted() const { return lastPainted_; }

    // Each answers whether the value changed (the meter then paints).
    bool SetPosition(int Value);
    bool SetUserValue(std::int32_t Value);
    bool SetMaxValue(std::int32_t Value);
    bool SetMinValue(std::int32_t Value);

    // Whether a change to the percentage is big enough to paint; a redraw always paints.
    bool WantsPaint(int Percent, bool Redraw) const;
    void Painted(int Percent) { lastPainted_ = std::uint8_t(Percent); }

    static int PositionOf(std::int64_t User, std::int64_t Min, std::int64_t Max);
    static std::int32_t UserValueOf(int Position, std::int64_t Min, std::int64_t Max);

private:
    bool SetBound(std::int32_t Value, std::int32_t Other, bool Upper);
    std::uint8_t position_ = 0, lastPainted_ = 0, delta_ = 1;
    std::int32_t userValue_ = 0, minValue_ = 0, maxValue_ = 100;
};

using TDclProgressPaintEvent =
    std::function<void(TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area)>;
using TDclProgressColorEvent = std::function<void(int Nr, TColor& Color)>;

// How a progress meter looks, and the painting of one frame of it onto a canvas.
class TDclMeterLook {
public:
    TDclMeterLook();

    TColor Color = clBtnFace;
    TColor BarColor = clNavy;
    TDclBorderStyle Bar3D = lsNone;
    TDclProgressStyle Style = pgSmallBar;
    TDclMeterDirection Direction = mdHorizontal;
    TDclMeterTextOptions OptionsText = toNoText;
    TAlignment Alignment = taCenter;
    bool UseFontColor = false;
    bool Enabled = true;
    bool Themed = false;   // the control draws with the visual styles
    QString Caption;
    TFont Font;
    TDcl3DCaption Font3D;
    TDclBevel Bevel;
    TDclSmallBar SmallBar;
    TDclProgressPaintEvent OnPaint;
    TDclProgressColorEvent OnGetColor;

    // The block size for an area.
    int BlockSize(const TRect& Area) const;
    int LitBlocks(int Percent) const;
    // The filled and empty parts of the area at a percentage.
    void SplitArea(const TRect& Area, int Percent, TRect& Dest, TRect& NotDest) const;
    // The style painted: the themed bar only where the styles draw, the block bar in its place.
    TDclProgressStyle EffectiveStyle() const;
    // Fills the client area with Color, draws the frame and the bar at the percentage.
    void Paint(TCanvas* Canvas, const TRect& Client, int Percent);
    // The size the block bar wants for the client size; false when it keeps it.
    bool AutoSizeBar(int& Width, int& Height, bool Aligned) const;

private:
    void PaintBar(TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area, int Percent);
    void DrawMeterText(TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area, int Percent,
                       TColor BarColour);
};
