#pragma once

#include "toolkit/screencursor.h"
#include "toolkit/types.h"
#include "xcs/xcscustomtimer.h"

// Reads the colour of the screen under the mouse pointer. Every Interval ms (while Enabled and
// OnTimer is set) it fires OnTimer and then, when Cursor (a cursor number, 0 for none) is set,
// shows that cursor over the whole program, so the operator sees that a colour is being picked.
class TxcsCustomColorPicker : public TxcsCustomTimer {
public:
    explicit TxcsCustomColorPicker(TComponent* owner);
    ~TxcsCustomColorPicker() override;

    // The screen pixel under the pointer now; black where the display allows no copy.
    TColor Color() const;
    short Cursor() const { return cursor_; }
    void SetCursor(short cursor);

protected:
    void Timer() override;
    void TimerStopped() override { ReleaseCursor(); }

private:
    void ReleaseCursor();

    short cursor_ = 0;
    bool cursorShown_ = false;
};

class TxcsColorPicker : public TxcsCustomColorPicker {
public:
    using TxcsCustomColorPicker::TxcsCustomColorPicker;
    using TxcsCustomTimer::Interval;
    using TxcsCustomTimer::OnTimer;
    using TxcsCustomTimer::SetInterval;
    using TxcsCustomTimer::SetOnTimer;
};
