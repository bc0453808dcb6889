#pragma once

#include "toolkit/buttons.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The points window: appends the selected contact to the award page with its points.
class TForm16 : public TForm {
public:
    explicit TForm16(TComponent* owner);

    TComboBox* ComboBox1;   // points of the new record
    TLabel *Label1, *Label2;
    TSpeedButton *SpeedButton1, *SpeedButton2;

    void FormShow();
    void ComboBox1KeyPress(QChar& key);
    void SpeedButton1MouseDown();   // appends
    void SpeedButton1MouseUp();     // the contact is entered: forget it
    void SpeedButton1Click();       // the fulfilment check
    void SpeedButton2Click();
};

extern TForm16* Form16;
