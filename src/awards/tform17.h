#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"
#include "toolkit/tstringgrid.h"

// The award page window: a borderless window right below the awards window holding the page.
class TForm17 : public TForm {
public:
    explicit TForm17(TComponent* owner);

    TStringGrid* StringGrid2;
    TButton* Button1;   // print, hidden
    TButton* Button2;   // export, hidden

    void FormShow();
    void FormActivate();
};

extern TForm17* Form17;
