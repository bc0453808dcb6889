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

    BuiltOnUse<TEdit> Edit1{controlsOnShow_};          // the callsign to look up (hidden)
    BuiltOnUse<TButton> Button1{controlsOnShow_};      // "Найти" (hidden)
    BuiltOnUse<TWebBrowser> WebBrowser1{controlsOnShow_};
    BuiltOnUse<TAutoPanel> AutoPanel1{controlsOnShow_};   // the address bar, hidden at first
    BuiltOnUse<TAutoPanel> AutoPanel2{controlsOnShow_};   // holds the page view; never rescales
    BuiltOnUse<TEdit> Edit2{controlsOnShow_};
    BuiltOnUse<TSpeedButton> SpeedButton1{controlsOnShow_};   // "Перейти"
    BuiltOnUse<TSpeedButton> SpeedButton2{controlsOnShow_};   // closes the address bar
    TCaptionButton* CaptionButton1;   // in the title bar: shows the address bar

    void FormShow();
    void Button1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The title-bar button's handler: shows the address bar.
    void CaptionButton1Click();

private:
    void BuildControls();
};

extern FormInstance<TForm35> Form35;
