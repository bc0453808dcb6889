#include "dcl/dclmaskedit.h"

#include <QWidget>

TDclCustomMaskEdit::TDclCustomMaskEdit(TComponent* Owner) : TDclCustomEdit(Owner)
{
}

void TDclCustomMaskEdit::EditKeyDown(int& Key, TShiftState Shift)
{
    if (Enabled())
        format_.KeyDown(Edit(), Key, Shift);
}

void TDclCustomMaskEdit::FocusLost()
{
    // A required position left unfit takes the focus back with that position selected.
    if (const int pos = format_.FocusLost(Edit()); pos > 0) {
        QMetaObject::invokeMethod(
            Widget(),
            [this, pos] {
                if (CanFocus())
                    SetFocus();
                Edit().SetSel(pos - 1, pos);
            },
            Qt::QueuedConnection);
    }
}
