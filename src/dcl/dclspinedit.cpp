/*
 * Implements the integer spin edit on top of the masked edit. The constructor makes the spin
 * button a child, wires its four click events to the two step methods, and builds the spin value
 * over the edit's text and format. Keys, key presses, the wheel, focus loss and CanModify are all
 * handed to that spin value. LayoutText lets the base size the text area, then places the button
 * inside it. Theme and enabled changes are passed on to the button so it matches the field.
 */
#include "dcl/dclspinedit.h"

#include "dcl/editlayout.h"
#include "toolkit/dispatch.h"

TDclCustomExtSpinEdit::TDclCustomExtSpinEdit(TComponent* Owner)
    : TDclCustomMaskEdit(Owner), button_(new TDclSpinButton(this)), spin_(Edit(), Format())
{
    button_->SetParent(this);
    button_->SetCtlXP(CtlXP());
    button_->SetColor(clBtnFace);
    button_->SetParts(spUp | spDown);
    button_->SetCursor(crArrow);
    button_->Show();
    // Left and right clicks step the same way as up and down, so the field steps whichever parts
    // the button is set to show.
    button_->OnUpClick = button_->OnLeftClick = [this](TComponent*) { DoSpinUp(); };
    button_->OnDownClick = button_->OnRightClick = [this](TComponent*) { DoSpinDown(); };
    UpdateRects();
}

void TDclCustomExtSpinEdit::Loaded()
{
    TDclCustomMaskEdit::Loaded();
    spin_.Loaded();
}

void TDclCustomExtSpinEdit::NotifyThemeChange()
{
    button_->SetCtlXP(CtlXP());
    TDclCustomMaskEdit::NotifyThemeChange();
}

bool TDclCustomExtSpinEdit::CanModify(const QString&)
{
    return spin_.CanModify();
}

void TDclCustomExtSpinEdit::SetSpinBtnWidth(int Value)
{
    if (Value == spinBtnWidth_)
        return;
    spinBtnWidth_ = Value;
    UpdateRects();
    Invalidate();
}

void TDclCustomExtSpinEdit::LayoutText(TRect& R)
{
    TDclCustomMaskEdit::LayoutText(R);
    // The base's rectangle is kept in inner, and R is passed by reference so the layout call can
    // narrow the text area beside the button; its return value is where the button goes.
    const TRect inner = R;
    const TRect place = DclLayoutSpinButton(inner, R, spinBtnWidth_);
    button_->SetBounds(place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top);
}

void TDclCustomExtSpinEdit::SpinBy(bool Up)
{
    // The field takes the focus only when it and its widget are both visible and it can be
    // focused, so stepping a hidden field leaves the focus where it is.
    if (Visible() && Widget()->isVisible() && CanFocus() && !Focused())
        SetFocus();
    Up ? StepUp(spin_.Step) : StepDown(spin_.Step);
    Fire(Up ? OnSpinBtnUpClick : OnSpinBtnDownClick, this);
}

void TDclCustomExtSpinEdit::DoSpinUp()
{
    SpinBy(true);
}

void TDclCustomExtSpinEdit::DoSpinDown()
{
    SpinBy(false);
}

void TDclCustomExtSpinEdit::EditKeyDown(int& Key, TShiftState Shift)
{
    if (Enabled())
        spin_.KeyDown(Key, Shift);
}

void TDclCustomExtSpinEdit::FocusLost()
{
    spin_.FocusLost();
}

void TDclCustomExtSpinEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    TDclCustomMaskEdit::MouseMove(Shift, X, Y);
    // While the pointer moves over the text area it is not over the button, so no arrow should
    // stay hot.
    button_->Leave();
}

void TDclCustomExtSpinEdit::MouseExit()
{
    TDclCustomMaskEdit::MouseExit();
    button_->Leave();
}

bool TDclCustomExtSpinEdit::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    TDclCustomMaskEdit::DoMouseWheel(Shift, WheelDelta, MousePos);
    spin_.Wheel(WheelDelta);
    // The base's result is ignored and true is returned, so the wheel always counts as handled
    // here.
    return true;
}

void TDclCustomExtSpinEdit::WndProc(TMessage& m)
{
    TDclCustomMaskEdit::WndProc(m);
    // The base handles the message first, so Enabled() already holds the new state when the button
    // is set to match it.
    if (m.Msg == CM_ENABLEDCHANGED)
        button_->SetEnabled(Enabled());
}

TDclCustomSpinEdit::TDclCustomSpinEdit(TComponent* Owner) : TDclCustomExtSpinEdit(Owner)
{
    // Both defaults are set inside one update, and the rectangles are laid out again afterwards so
    // the button fits the auto-sized height.
    BeginUpdate();
    SetAutoSize(true);
    AutoSelect = true;
    EndUpdate(false);
    UpdateRects();
}

void TDclCustomSpinEdit::ReadLegacyBorderStyle(const QString& Identifier)
{
    DclReadLegacyBorderStyle(*Bevel(), Identifier);
}
