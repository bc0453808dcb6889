#pragma once

#include "dcl/dclgraphiccontrol.h"
#include "dcl/spinparts.h"

#include <QImage>
#include <memory>

class QTimer;

// The windowless up/down button of the spin edit: arrow parts with hot and pressed states, the
// up/down pair split along the diagonal, and auto-repeat on its own timer while held.
class TDclSpinButton : public TDclGraphicControl {
public:
    explicit TDclSpinButton(TComponent* Owner);
    ~TDclSpinButton() override;

    std::uint8_t Parts() const { return states_.Parts; }
    void SetParts(std::uint8_t Value);
    bool Diagonal() const { return diagonal_; }
    void SetDiagonal(bool Value);
    std::uint16_t Interval() const { return repeat_.Interval; }
    void SetInterval(std::uint16_t Value) { repeat_.Interval = Value; }
    TColor HotColor() const { return hotColor_; }
    void SetHotColor(TColor Value);
    TDclSpinPartState State(TDclSpinPart Part) const { return states_.State(Part); }
    bool SupportsThemes() override { return true; }

    TNotifyEvent OnUpClick, OnDownClick, OnLeftClick, OnRightClick;

    // No part stays hot (the pointer left, or moves over the edit beside the button).
    void Leave();
    // The repeat timer: whether it exists, its interval now, and one tick of it (tests drive it).
    bool RepeatTimerActive() const { return timer_ != nullptr; }
    int RepeatInterval() const;
    void RepeatTick();

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    std::uint8_t PartAt(int X, int Y);
    void FireParts(std::uint8_t parts);
    QImage PartImage(TDclSpinPart part, TDclSpinPartState state, int w, int h) const;

    TDclSpinPartStates states_;
    TDclSpinRepeat repeat_;
    std::unique_ptr<QTimer> timer_;
    bool diagonal_ = true;
    TColor hotColor_ = 0x808000;
};
