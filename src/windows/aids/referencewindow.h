#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// A modal window that is one read-only text filling it: the help and the phrasebook.
class TReferenceWindow : public TForm {
public:
    struct Layout {
        int heightMargin;   // the window's height is the screen's less this
        int top;
        int textHeightMargin;   // the text's height is the window's less this
    };
    TReferenceWindow(TComponent* owner, const QString& name, const QString& caption, const QString& text,
                     TColor colour, bool wrap, Layout layout);
    BuiltOnUse<TMemo> Memo1{controlsOnShow_};
    void FormShow();

private:
    void BuildControls(const QString& text, TColor colour, bool wrap);
    Layout layout_;
};
