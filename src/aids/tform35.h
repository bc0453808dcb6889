#pragma once

#include "components/autopnl.h"
#include "components/captionbtn.h"
#include "toolkit/buttons.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"
#include "toolkit/twebbrowser.h"

// The correspondent window: the lookup service's page of the callsign last entered, with an
// address bar of its own.
class TForm35 : public TForm {
public:
    explicit TForm35(TComponent* owner);

    TEdit* Edit1;          // the callsign to look up (hidden)
    TButton* Button1;      // "Найти" (hidden)
    TWebBrowser* WebBrowser1;
    TAutoPanel* AutoPanel1;   // the address bar, hidden at first
    TAutoPanel* AutoPanel2;   // holds the page view; never rescales
    TEdit* Edit2;
    TSpeedButton* SpeedButton1;   // "Перейти"
    TSpeedButton* SpeedButton2;   // closes the address bar
    TCaptionButton* CaptionButton1;   // in the title bar: shows the address bar

    void FormShow();
    void Button1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The title-bar button's handler: shows the address bar.
    void CaptionButton1Click();
};

extern TForm35* Form35;
