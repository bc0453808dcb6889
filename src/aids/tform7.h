#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The resolution warning: the screen is narrower than 800 pixels; either button ends the program.
class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* owner);
    TMemo* Memo1;
    TButton* Button1;   // "  Настройка  разрешения экрана"
    TButton* Button2;   // "ОК"
    void Button1Click();
    void Button2Click();
};

extern TForm7* Form7;
