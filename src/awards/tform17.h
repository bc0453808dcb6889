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
    // Prints the page under the award name of its first record.
    void Button1Click();
    // Exports the page under the export window's name.
    void Button2Click();
};

extern TForm17* Form17;
