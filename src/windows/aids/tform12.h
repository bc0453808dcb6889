#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The about window: the program's title and version, and a letter to its support address.
class TForm12 : public TForm {
public:
    explicit TForm12(TComponent* owner);
    BuiltOnUse<TMemo> Memo1{controlsOnShow_};
    BuiltOnUse<TButton> BitBtn1{controlsOnShow_};   // "  Закрыть"
    BuiltOnUse<TButton> BitBtn2{controlsOnShow_};   // a letter to the support address
    void BitBtn1Click();
    void BitBtn2Click();
    // The support address: $TRV_SUPPORT_ADDRESS, or none (the operator types it in the letter).
    static QString SupportAddress();

private:
    void BuildControls();
};

extern FormInstance<TForm12> Form12;
