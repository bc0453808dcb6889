#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"
#include "toolkit/tstringgrid.h"

// The award page window: a borderless window right below the awards window holding the page.
class TForm17 : public TForm {
public:
    explicit TForm17(TComponent* owner);

    BuiltOnUse<TStringGrid> StringGrid2{controlsOnShow_};
    BuiltOnUse<TButton> Button1{controlsOnShow_};   // print, hidden
    BuiltOnUse<TButton> Button2{controlsOnShow_};   // export, hidden

    void FormShow();
    void FormActivate();
    // Prints the page under the award name of its first record.
    void Button1Click();
    // Exports the page under the export window's name.
    void Button2Click();

private:
    void BuildControls();
};

extern FormInstance<TForm17> Form17;
