#pragma once

#include "dcl/dclgraphiccontrol.h"
#include "dcl/progressmeter.h"

// The windowless meter: a percentage and an application value kept in step, painted off-screen
// in one piece. A change of value paints at once (and reaches the screen at once), unless it is
// smaller than Delta; a redraw request always paints the current value.
class TDclBaseMeter : public TDclGraphicControl {
public:
    explicit TDclBaseMeter(TComponent* Owner);
    ~TDclBaseMeter() override;

    TDcl3DCaption* Font3D() { return &look_.Font3D; }
    void SetFont3D(const TDcl3DCaption* Value) { look_.Font3D.Assign(Value); }
    TAlignment Alignment() const { return look_.Alignment; }
    void SetAlignment(TAlignment Value) { StoreLook(look_.Alignment, Value); }
    TDclMeterDirection Direction() const { return look_.Direction; }
    void SetDirection(TDclMeterDirection Value) { StoreLook(look_.Direction, Value); }
    TDclMeterTextOptions OptionsText() const { return look_.OptionsText; }
    void SetOptionsText(TDclMeterTextOptions Value) { StoreLook(look_.OptionsText, Value); }
    bool UseFontColor() const { return look_.UseFontColor; }
    void SetUseFontColor(bool Value) { StoreLook(look_.UseFontColor, Value); }

    int Position() const { return value_.Position(); }
    void SetPosition(int Value);
    std::int32_t UserValue() const { return value_.UserValue(); }
    void SetUserValue(std::int32_t Value);
    std::int32_t MinValue() const { return value_.MinValue(); }
    void SetMinValue(std::int32_t Value);
    std::int32_t MaxValue() const { return value_.MaxValue(); }
    void SetMaxValue(std::int32_t Value);
    int Delta() const { return value_.Delta(); }
    void SetDelta(int Value) { value_.SetDelta(Value); }
    int Step() const { return step_; }
    void SetStep(int Value) { step_ = std::clamp(Value, 0, 100); }
    int LastPainted() const { return value_.LastPainted(); }

    // Whether it changed the control's size to fit its blocks.
    virtual bool AutoSizeBar() { return false; }
    // The colour the meter is painted in.
    virtual TColor PaintColor() { return Color(); }
    virtual int GetPercent() { return Position(); }

protected:
    void Paint() override;
    // Paints the meter when the change is worth it; Redraw paints whatever the change.
    void PaintMeter(bool Redraw);
    template <class T>
    void StoreLook(T& Field, T Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }
    TDclMeterLook look_;
    bool autoSizePending_ = false;

private:
    TDclMeterValue value_;
    int step_ = 10;
    bool painting_ = false;
};

// The meter's bar in five styles: solid, blocks, coloured blocks, drawn by the owner, themed.
class TDclCustomProgress : public TDclBaseMeter {
public:
    explicit TDclCustomProgress(TComponent* Owner);

    TColor BarColor() const { return look_.BarColor; }
    void SetBarColor(TColor Value);
    TDclBorderStyle Bar3D() const { return look_.Bar3D; }
    void SetBar3D(TDclBorderStyle Value);
    TDclSmallBar* SmallBar() { return &look_.SmallBar; }
    void SetSmallBar(const TDclSmallBar* Value) { look_.SmallBar.Assign(Value); }
    TDclProgressStyle Style() const { return look_.Style; }
    void SetStyle(TDclProgressStyle Value);

    // Sender, canvas, the filled part, the empty part, the inner area.
    std::function<void(TComponent* Sender, TCanvas* Canvas, const TRect& Dest, const TRect& NotDest, const TRect& Area)> OnPaint;
    std::function<void(TComponent* Sender, int Nr, TColor& Color)> OnGetColor;

    // With ParentColor the meter takes its parent's colour when it is placed or switched back,
    // and paints in the parent's colour of the moment; a colour of its own clears it.
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool Value);
    void SetColor(TColor Value) override;
    void SetParent(TWinControl* Parent) override;
    TColor PaintColor() override;

    bool SupportsThemes() override { return true; }
    bool AutoSizeBar() override;

private:
    void TakeParentColor();
    bool parentColor_ = true;
};

class TDclProgress : public TDclCustomProgress {
public:
    using TDclCustomProgress::TDclCustomProgress;
};
