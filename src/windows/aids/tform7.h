#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The resolution warning: the screen is narrower than 800 pixels; either button ends the program.
class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* owner);
    BuiltOnUse<TMemo> Memo1{controlsOnShow_};
    BuiltOnUse<TButton> Button1{controlsOnShow_};   // "  Настройка  разрешения экрана"
    BuiltOnUse<TButton> Button2{controlsOnShow_};   // "ОК"
    void Button1Click();
    void Button2Click();

private:
    void BuildControls();
};

extern FormInstance<TForm7> Form7;
