#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The TRV clipboard's viewer.
class TForm30 : public TForm {
public:
    explicit TForm30(TComponent* owner);

    BuiltOnUse<TLabel> Label1{controlsOnShow_};   // the clipboard's text

    void FormShow();

private:
    void BuildControls();
};

extern FormInstance<TForm30> Form30;
