#pragma once

#include "dcl/dclmaskedit.h"
#include "dcl/dclspinbutton.h"
#include "dcl/spinvalue.h"

// The integer field with the spin button inside its right edge: a bounded value, a step,
// stepping by the button, the keys and the wheel, and the value taken from the text when the
// field loses the focus.
class TDclCustomExtSpinEdit : public TDclCustomMaskEdit {
public:
    explicit TDclCustomExtSpinEdit(TComponent* Owner);

    TDclSpinButton* SpinButton() const { return button_; }
    TDclSpinValue& Spin() { return spin_; }
    int SpinBtnWidth() const { return spinBtnWidth_; }
    void SetSpinBtnWidth(int Value);
    bool EditorEnabled() const { return spin_.EditorEnabled; }
    void SetEditorEnabled(bool Value) { spin_.EditorEnabled = Value; }
    // The spin button's face colour, hot arrow colour, diagonal split and repeat interval.
    TColor SpinBtnColor() const { return button_->Color(); }
    void SetSpinBtnColor(TColor Value) { button_->SetColor(Value); }
    TColor SpinBtnHotColor() const { return button_->HotColor(); }
    void SetSpinBtnHotColor(TColor Value) { button_->SetHotColor(Value); }
    bool SpinBtnDiag() const { return button_->Diagonal(); }
    void SetSpinBtnDiag(bool Value) { button_->SetDiagonal(Value); }
    std::uint16_t Interval() const { return button_->Interval(); }
    void SetInterval(std::uint16_t Value) { button_->SetInterval(Value); }
    double Step() const { return spin_.Step; }
    void SetStep(double Value) { spin_.Step = Value; }

    void StepUp(double S) { spin_.StepUp(S); }
    void StepDown(double S) { spin_.StepDown(S); }
    virtual void DoSpinUp();
    virtual void DoSpinDown();

    TNotifyEvent OnSpinBtnUpClick, OnSpinBtnDownClick;

    void Loaded() override;
    void WndProc(TMessage& Message) override;
    void NotifyThemeChange() override;

protected:
    bool CanModify(const QString& S) override;
    void LayoutText(TRect& R) override;
    void EditKeyDown(int& Key, TShiftState Shift) override;
    void EditKeyPress(QChar Ch) override { spin_.KeyPress(Ch); }
    void FocusLost() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseExit() override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

private:
    // The button's step: the field takes the focus, steps, then tells.
    void SpinBy(bool Up);
    TDclSpinButton* button_;
    TDclSpinValue spin_;
    int spinBtnWidth_ = -1;
};

// Adds the integer properties and the defaults forms expect: auto-size and auto-select on.
class TDclCustomSpinEdit : public TDclCustomExtSpinEdit {
public:
    explicit TDclCustomSpinEdit(TComponent* Owner);

    // LineSize, PageSize, MinValue, MaxValue and Value as whole numbers; Value reads the text.
    int GetIntProp(int Index) const { return spin_().GetIntProp(Index); }
    void SetIntProp(int Index, int Value) { spin_().SetIntProp(Index, Value); }
    int Value() const { return GetIntProp(4); }
    void SetValue(int Value) { SetIntProp(4, Value); }
    int MinValue() const { return GetIntProp(2); }
    void SetMinValue(int Value) { SetIntProp(2, Value); }
    int MaxValue() const { return GetIntProp(3); }
    void SetMaxValue(int Value) { SetIntProp(3, Value); }
    int PageSize() const { return GetIntProp(1); }
    void SetPageSize(int Value) { SetIntProp(1, Value); }
    // A form saved by an older version names a BorderStyle.
    void ReadLegacyBorderStyle(const QString& Identifier);

private:
    TDclSpinValue& spin_() const { return const_cast<TDclCustomSpinEdit*>(this)->Spin(); }
};

class TDclSpinEdit : public TDclCustomSpinEdit {
public:
    using TDclCustomSpinEdit::TDclCustomSpinEdit;
};
