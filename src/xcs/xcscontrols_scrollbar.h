#pragma once

#include "toolkit/customcontrol.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcscustomtimer.h"

#include <algorithm>

// A drawn control without a window of its own; the base of the scroll control.
class TxcsGraphicControl : public TGraphicControl {
public:
    explicit TxcsGraphicControl(TComponent* owner) : TGraphicControl(owner) {}
    QString About() const { return xcsAboutText(); }
};

// The scroll control's auto-repeat: the library's timer on the interface thread.
class TxcsRepeatTimer : public TxcsCustomTimer {
public:
    using TxcsCustomTimer::TxcsCustomTimer;
    using TxcsCustomTimer::Interval;
    using TxcsCustomTimer::SetInterval;
    using TxcsCustomTimer::SetOnTimer;
};

enum TScrollBarKind { sbHorizontal, sbVertical };

// The two buttons along a scroll control of `length` pixels: each runs from its start up to,
// not including, its end.
struct XcsScrollButtons {
    int decStart, decEnd, incStart, incEnd;
    bool operator==(const XcsScrollButtons&) const = default;
};
XcsScrollButtons xcsScrollButtons(int length, int margin, int buttonSize);

// Two arrow buttons that step a position between Min and Max, repeating while held; no thumb.
class TxcsCustomScrollBar : public TxcsGraphicControl {
public:
    explicit TxcsCustomScrollBar(TComponent* owner);

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    int Min() const { return min_; }
    void SetMin(int value);
    int Max() const { return max_; }
    void SetMax(int value);
    int Position() const { return position_; }
    void SetPosition(int value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool HideButtons() const { return hideButtons_; }
    void SetHideButtons(bool hide);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int TimerInterval() const { return int(timer_->Interval()); }
    void SetTimerInterval(int ms) { timer_->SetInterval(unsigned(std::max(0, ms))); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TNotifyEvent OnChange;

    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;

    // The button rectangles in client coordinates.
    TRect DecrementRect() const;
    TRect IncrementRect() const;
    // Whether a button is drawn now (HideButtons hides the one at its end).
    bool DecrementShown() const { return !(hideButtons_ && position_ <= min_); }
    bool IncrementShown() const { return !(hideButtons_ && position_ >= max_); }
    int ButtonSize() const { return buttonSize_; }
    bool Repeating() const { return timer_->TimerSet(); }
    // The auto-repeat timer, so a caller may send it a tick at once.
    TxcsRepeatTimer* RepeatTimer() const { return timer_; }

    // The system's metrics changed: the buttons take their size again (with AutoSize).
    void SettingChange();

    // The mouse, as the control receives it.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;

private:
    enum Held { None, Decrement, Increment };
    void AdjustSize();
    int Length() const { return kind_ == sbVertical ? Height() : Width(); }
    bool Inside(Held button, int x, int y) const;
    void Step();
    void Tick();
    void LetGo();

    TxcsRepeatTimer* timer_;
    TScrollBarKind kind_ = sbVertical;
    int min_ = 0, max_ = 100, position_ = 0;
    bool autoSize_ = true;
    bool hideButtons_ = true;
    int margin_ = 0;
    bool transparent_ = false;
    int buttonSize_ = 16;
    Held held_ = None;
    bool pushed_ = false;
    bool adjusting_ = false;
};

class TxcsScrollBar : public TxcsCustomScrollBar {
public:
    using TxcsCustomScrollBar::TxcsCustomScrollBar;
};
