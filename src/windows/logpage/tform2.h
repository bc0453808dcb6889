#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The empty-page notice: a page without a record is not saved.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);
    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TButton> Button1{controlsOnShow_};   // "OK"
    void Button1Click();

private:
    void BuildControls();
};

extern FormInstance<TForm2> Form2;
