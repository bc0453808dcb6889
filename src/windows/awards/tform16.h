#pragma once

#include "toolkit/buttons.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The points window: appends the selected contact to the award page with its points.
class TForm16 : public TForm {
public:
    explicit TForm16(TComponent* owner);

    BuiltOnUse<TComboBox> ComboBox1{controlsOnShow_};   // points of the new record
    BuiltOnUse<TLabel> Label1{controlsOnShow_}, Label2{controlsOnShow_};
    BuiltOnUse<TSpeedButton> SpeedButton1{controlsOnShow_}, SpeedButton2{controlsOnShow_};

    void FormShow();
    void ComboBox1KeyPress(QChar& key);
    void SpeedButton1MouseDown();   // appends
    void SpeedButton1MouseUp();     // the contact is entered: forget it
    void SpeedButton1Click();       // the fulfilment check
    void SpeedButton2Click();

private:
    void BuildControls();
};

extern FormInstance<TForm16> Form16;
