#pragma once

#include "toolkit/buttons.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The check window of the GMT correction: explains it and holds the option to keep it for
// later runs. The main window's popup menu offers the corrections here too.
class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* owner);

    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TButton> BitBtn1{controlsOnShow_};
    BuiltOnUse<TCheckBox> CheckBox1{controlsOnShow_};
    BuiltOnUse<TSpeedButton> SpeedButton1{controlsOnShow_};

    void FormCreate();
    void BitBtn1Click();
    void CheckBox1Click();
    void SpeedButton1Click();
    void FormCloseQuery(bool& canClose);

private:
    void BuildControls();
};

extern FormInstance<TForm4> Form4;
