#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The notice that the open award is fulfilled.
class TForm18 : public TForm {
public:
    explicit TForm18(TComponent* owner);

    BuiltOnUse<TLabel> Label1{controlsOnShow_};   // needed and gained, in red
    BuiltOnUse<TLabel> Label2{controlsOnShow_};   // the fixed text
    BuiltOnUse<TButton> BitBtn1{controlsOnShow_}, BitBtn2{controlsOnShow_}, BitBtn3{controlsOnShow_};

    void FormActivate();
    void BitBtn1Click();   // print
    void BitBtn2Click();   // OK
    void BitBtn3Click();   // export

    // Shows the notice modally; true while it is up.
    void ShowNotice();
    bool NoticeShowing() const { return showing_; }

private:
    void BuildControls();

    bool showing_ = false;
};

extern FormInstance<TForm18> Form18;
