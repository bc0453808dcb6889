#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The TRV clipboard's viewer.
class TForm30 : public TForm {
public:
    explicit TForm30(TComponent* owner);

    TLabel* Label1;   // the clipboard's text

    void FormShow();
};

extern TForm30* Form30;
