#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The notice that the open award is fulfilled.
class TForm18 : public TForm {
public:
    explicit TForm18(TComponent* owner);

    TLabel* Label1;   // needed and gained, in red
    TLabel* Label2;   // the fixed text
    TButton *BitBtn1, *BitBtn2, *BitBtn3;

    void FormActivate();
    void BitBtn1Click();   // print
    void BitBtn2Click();   // OK
    void BitBtn3Click();   // export

    // Shows the notice modally; true while it is up.
    void ShowNotice();
    bool NoticeShowing() const { return showing_; }

private:
    bool showing_ = false;
};

extern TForm18* Form18;
