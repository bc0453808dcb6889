#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The save prompt: save the open page under a chosen name, or drop its changes; either way the
// page is closed. Its text blinks while it waits.
class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* owner);
    TLabel* Label1;
    TButton* BitBtn1;   // "  Сохранить  страницу"
    TButton* BitBtn2;   // "Не сохранять"
    TTimer* Timer1;

    void FormActivate();
    void FormClose(TCloseAction& action);
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void ClosePage();
};

extern TForm6* Form6;
