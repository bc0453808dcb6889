#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The about window: the program's title and version, and a letter to its support address.
class TForm12 : public TForm {
public:
    explicit TForm12(TComponent* owner);
    TMemo* Memo1;
    TButton* BitBtn1;   // "  Закрыть"
    TButton* BitBtn2;   // a letter to the support address
    void BitBtn1Click();
    void BitBtn2Click();
    // The support address: $TRV_SUPPORT_ADDRESS, or none (the operator types it in the letter).
    static QString SupportAddress();
};

extern TForm12* Form12;
