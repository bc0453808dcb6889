#pragma once

#include "toolkit/buttons.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The check window of the GMT correction: explains it and holds the option to keep it for
// later runs. The main window's popup menu offers the corrections here too.
class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    TLabel* Label1;
    TButton* BitBtn1;
    TCheckBox* CheckBox1;
    TSpeedButton* SpeedButton1;

    void FormCreate();
    void BitBtn1Click();
    void CheckBox1Click();
    void SpeedButton1Click();
    void FormCloseQuery(bool& canClose);
};

extern TForm4* Form4;
