#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// Where the data folder is copied at exit.
class TForm39 : public TForm {
public:
    explicit TForm39(TComponent* owner);
    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    void FormShow();
    void Button1Click();
};

extern TForm39* Form39;
