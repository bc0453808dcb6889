#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The save prompt: save the open page under a chosen name, or drop its changes; either way the
// page is closed. Its text blinks while it waits.
class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* owner);
    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TButton> BitBtn1{controlsOnShow_};   // "  Сохранить  страницу"
    BuiltOnUse<TButton> BitBtn2{controlsOnShow_};   // "Не сохранять"
    BuiltOnUse<TTimer> Timer1{controlsOnShow_};

    void FormActivate();
    void FormClose(TCloseAction& action);
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void BuildControls();
    void ClosePage();
};

extern FormInstance<TForm6> Form6;
