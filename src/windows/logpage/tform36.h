#pragma once

#include "toolkit/buttons.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"
#include "toolkit/tstringgrid.h"

// The range window: the chosen records of the log page, read back from the print copy, ready to
// print under a title of the operator's.
class TForm36 : public TForm {
public:
    explicit TForm36(TComponent* owner);

    BuiltOnUse<TStringGrid> StringGrid1{controlsOnShow_};
    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TEdit> Edit1{controlsOnShow_};   // the title
    BuiltOnUse<TSpeedButton> SpeedButton1{controlsOnShow_}, SpeedButton2{controlsOnShow_},
        SpeedButton3{controlsOnShow_};

    // Fills the window with records firstRow to lastRow of the log page through the print copy;
    // false, reported, when the copy cannot be written or read (the grid is then left empty).
    bool LoadRows(int firstRow, int lastRow);
    void SpeedButton1MouseUp();   // print
    void SpeedButton2Click();     // cancel
    void SpeedButton3Click();     // close with the print window
    void FormClose();

private:
    void BuildControls();
};

extern FormInstance<TForm36> Form36;
