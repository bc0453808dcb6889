/*
 * Draws two arrow buttons, with no thumb, that step a position by one between Min and Max.
 * xcsScrollButtons splits the control's length into the two button spans. The button rectangles,
 * hit tests and painting are all recomputed from those spans on demand, so changes to margin, size
 * or kind need only a repaint. A left press on a button that can still move sets held_ and pushed_
 * and starts the repeat timer. Ticks step while the pointer stays on the button, and losing
 * capture, being disabled or being hidden ends the press through LetGo.
 */
#include "xcs/xcscontrols_scrollbar.h"

#include "toolkit/dispatch.h"
#include "toolkit/sysmetrics.h"
#include "toolkit/tcanvas.h"
#include "xcs/xcscontrols_draw.h"

// Each button gets buttonSize plus the margin when the inner length fits two buttons, and
// otherwise half of the inner length. Example: length 100, margin 2, size 16 gives available 96, s
// 16+2 = 18 and {2, 18, 82, 98}. Length 30 gives available 26, s 13+2 = 15 and {2, 15, 15, 28}.
// When available is 0 or 1, s stays 0 and neither span covers a pixel.
XcsScrollButtons xcsScrollButtons(int length, int margin, int buttonSize)
{
    const int available = length - 2 * margin;
    int s = available <= 0 ? 0 : available <= 2 * buttonSize ? available / 2 : buttonSize;
    if (s >= 1)
        s += margin;
    return {margin, s, length - s, length - margin};
}

TxcsCustomScrollBar::TxcsCustomScrollBar(TComponent* owner) : TxcsGraphicControl(owner)
{
    // The first repeated step comes one interval after the press, with no longer delay first.
    timer_ = new TxcsRepeatTimer(this);
    // The timer is on by default, so it is disabled before the interval and handler are set; each
    // of those calls re-arms the timer, and this keeps them from starting it.
    timer_->SetEnabled(false);
    timer_->SetInterval(100);
    timer_->SetOnTimer([this](TComponent*) { Tick(); });
    SetControlStyle(ControlStyle() | csOpaque);
    SetColor(clBtnFace);
    SetBounds(0, 0, 100, 100);
}

void TxcsCustomScrollBar::AdjustSize()
{
    if (!autoSize_ || adjusting_)
        return;
    adjusting_ = true;
    // adjusting_ keeps the SetBounds below from calling back into AdjustSize. A vertical control
    // takes the system's vertical bar width and its arrow height as the button size; a horizontal
    // one takes the matching pair.
    if (kind_ == sbVertical) {
        buttonSize_ = GetSystemMetrics(SM_CYVSCROLL);
        SetBounds(Left(), Top(), GetSystemMetrics(SM_CXVSCROLL), Height());
    } else {
        buttonSize_ = GetSystemMetrics(SM_CXHSCROLL);
        SetBounds(Left(), Top(), Width(), GetSystemMetrics(SM_CYHSCROLL));
    }
    adjusting_ = false;
}

void TxcsCustomScrollBar::SetBounds(int left, int top, int width, int height)
{
    TxcsGraphicControl::SetBounds(left, top, width, height);
    // While loading, sizing waits for Loaded, which adjusts once with every property in place.
    if (!(ComponentState() & csLoading))
        AdjustSize();
    Invalidate();
}

void TxcsCustomScrollBar::Loaded()
{
    TxcsGraphicControl::Loaded();
    AdjustSize();
}

void TxcsCustomScrollBar::SetKind(TScrollBarKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    // Width and height swap with AdjustSize held off, so a horizontal 100x17 becomes 17x100;
    // AdjustSize then applies the new kind's metrics.
    if (!(ComponentState() & csLoading)) {
        adjusting_ = true;
        SetBounds(Left(), Top(), Height(), Width());
        adjusting_ = false;
        AdjustSize();
    }
    Invalidate();
}

void TxcsCustomScrollBar::SetMin(int value)
{
    // Min is kept at or below Max. Setting the current position again clamps it into the new
    // range. Example: Min 60 with position 50 moves the position to 60 and fires OnChange.
    min_ = std::min(value, max_);
    SetPosition(position_);
    Invalidate();
}

void TxcsCustomScrollBar::SetMax(int value)
{
    max_ = value;
    if (min_ > max_)
        min_ = max_;
    SetPosition(position_);
    Invalidate();
}

void TxcsCustomScrollBar::SetPosition(int value)
{
    value = std::clamp(value, min_, max_);
    if (value == position_)
        return;
    position_ = value;
    Invalidate();
    Fire(OnChange, this);
}

void TxcsCustomScrollBar::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

void TxcsCustomScrollBar::SetHideButtons(bool hide)
{
    hideButtons_ = hide;
    Invalidate();
}

void TxcsCustomScrollBar::SetMargin(int margin)
{
    margin_ = margin;
    Invalidate();
}

void TxcsCustomScrollBar::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    SetControlStyle(transparent ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Invalidate();
}

TRect TxcsCustomScrollBar::DecrementRect() const
{
    const XcsScrollButtons b = xcsScrollButtons(Length(), margin_, buttonSize_);
    return kind_ == sbVertical ? Rect(0, b.decStart, Width(), b.decEnd) : Rect(b.decStart, 0, b.decEnd, Height());
}

TRect TxcsCustomScrollBar::IncrementRect() const
{
    const XcsScrollButtons b = xcsScrollButtons(Length(), margin_, buttonSize_);
    return kind_ == sbVertical ? Rect(0, b.incStart, Width(), b.incEnd) : Rect(b.incStart, 0, b.incEnd, Height());
}

bool TxcsCustomScrollBar::Inside(Held button, int x, int y) const
{
    // Right and bottom edges lie outside, as in the half-open spans; None is never inside.
    const TRect r = button == Decrement ? DecrementRect() : IncrementRect();
    return button != None && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

void TxcsCustomScrollBar::Paint()
{
    TCanvas& canvas = *Canvas();
    if (!transparent_) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(Rect(0, 0, Width(), Height()));
    }
    const bool vertical = kind_ == sbVertical;
    // A button looks pressed only while it is held and the pointer is still on it.
    if (DecrementShown())
        xcsDrawScrollButton(canvas, DecrementRect(), vertical ? XcsArrow::Up : XcsArrow::Left,
                            held_ == Decrement && pushed_, Enabled());
    if (IncrementShown())
        xcsDrawScrollButton(canvas, IncrementRect(), vertical ? XcsArrow::Down : XcsArrow::Right,
                            held_ == Increment && pushed_, Enabled());
}

void TxcsCustomScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TxcsGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    // A press on a button whose end is already reached, or off both buttons, does nothing. No step
    // happens yet: the first comes from a tick one interval later or from the release.
    if (Inside(Decrement, x, y) && position_ > min_)
        held_ = Decrement;
    else if (Inside(Increment, x, y) && position_ < max_)
        held_ = Increment;
    else
        return;
    pushed_ = true;
    timer_->SetEnabled(true);
    Invalidate();
}

void TxcsCustomScrollBar::MouseMove(TShiftState shift, int x, int y)
{
    TxcsGraphicControl::MouseMove(shift, x, y);
    if (held_ == None)
        return;
    const bool inside = Inside(held_, x, y);
    // Leaving the button only unpresses it. The timer keeps running, but Tick steps only while
    // pushed_, so coming back resumes the repeat.
    if (inside != pushed_) {
        pushed_ = inside;
        Invalidate();
    }
}

void TxcsCustomScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TxcsGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || held_ == None)
        return;
    // The timer stops before the final step, which happens only on a release over the button. A
    // quick click therefore moves by one.
    timer_->SetEnabled(false);
    if (Inside(held_, x, y))
        Step();
    held_ = None;
    pushed_ = false;
    Invalidate();
}

void TxcsCustomScrollBar::SettingChange()
{
    AdjustSize();
    Invalidate();
}

void TxcsCustomScrollBar::WndProc(TMessage& message)
{
    if (message.Msg == WM_SETTINGCHANGE)
        SettingChange();
    // A press that lost the mouse, or a control that went disabled or hidden, repeats no more.
    if (message.Msg == WM_CAPTURECHANGED || message.Msg == CM_ENABLEDCHANGED || message.Msg == CM_VISIBLECHANGED)
        LetGo();
    TxcsGraphicControl::WndProc(message);
}

void TxcsCustomScrollBar::LetGo()
{
    if (held_ == None)
        return;
    timer_->SetEnabled(false);
    held_ = None;
    pushed_ = false;
    Invalidate();
}

void TxcsCustomScrollBar::Tick()
{
    if (held_ != None && pushed_)
        Step();
}

void TxcsCustomScrollBar::Step()
{
    // At an end nothing moves; the timer keeps ticking until release.
    if (held_ == Decrement && position_ > min_)
        SetPosition(position_ - 1);
    else if (held_ == Increment && position_ < max_)
        SetPosition(position_ + 1);
}
