#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The empty-page notice: a page without a record is not saved.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);
    TLabel* Label1;
    TButton* Button1;   // "OK"
    void Button1Click();
};

extern TForm2* Form2;
