#pragma once

#include <utility>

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
    // True once after a notice opened from the award page has closed, until the operator clicks or
    // types: the activation that hands the page back (the window manager may pass the awards window
    // on the way) is not a new look at the page.
    bool TakeReturnToPage() { return std::exchange(returning_, false); }

private:
    void BuildControls();

    bool showing_ = false;
    bool returning_ = false;
};

extern FormInstance<TForm18> Form18;
