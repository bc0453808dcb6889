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

void TxcsCustomColorPicker::SetCursor(short cursor)
{
    cursor_ = cursor;
    if (cursor == 0)
        ReleaseCursor();
}

void TxcsCustomColorPicker::ReleaseCursor()
{
    // The program's cursor goes back only when this picker is the one that set it.
    if (cursorShown_ && ScreenCursor() != 0)
        SetScreenCursor(0);
    cursorShown_ = false;
}

void TxcsCustomColorPicker::Timer()
{
    TxcsCustomTimer::Timer();
    if (cursor_ != 0) {
        SetScreenCursor(cursor_);
        cursorShown_ = true;
    }
}
