#include "xcs/xcscolorpicker.h"

#include "xcs/xcswindows.h"

TxcsCustomColorPicker::TxcsCustomColorPicker(TComponent* owner) : TxcsCustomTimer(owner)
{
    SetInterval(100);
}

TxcsCustomColorPicker::~TxcsCustomColorPicker()
{
    ReleaseCursor();
}

TColor TxcsCustomColorPicker::Color() const
{
    return xcsColorAtCursor();
}

void TxcsCustomColorPicker::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (cursor == crDefault)
        ReleaseCursor();
}

void TxcsCustomColorPicker::ReleaseCursor()
{
    // The program's cursor goes back only when this picker is the one that set it.
    if (cursorShown_ && ScreenCursor() != crDefault)
        SetScreenCursor(crDefault);
    cursorShown_ = false;
}

void TxcsCustomColorPicker::Timer()
{
    TxcsCustomTimer::Timer();
    if (cursor_ != crDefault) {
        SetScreenCursor(cursor_);
        cursorShown_ = true;
    }
}
