#pragma once

#include "dcl/dclspinedit.h"
#include "windows/logpage/printerfields.h"
#include "toolkit/buttons.h"
#include "toolkit/listbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The print window of the log page: the printer, the whole page or a range of its records.
class TForm15 : public TForm {
public:
    explicit TForm15(TComponent* owner);

    BuiltOnUse<TEdit> Edit1{controlsOnShow_};          // the current printer
    BuiltOnUse<TListBox> ListBox1{controlsOnShow_};    // the printers
    BuiltOnUse<TSpeedButton> SpeedButton1{controlsOnShow_}, SpeedButton2{controlsOnShow_},
        SpeedButton3{controlsOnShow_}, SpeedButton4{controlsOnShow_};
    // First and last record of the range; touched only through SetValue, Value and SetMaxValue.
    BuiltOnUse<TDclSpinEdit> DclSpinEdit1{controlsOnShow_}, DclSpinEdit2{controlsOnShow_};
    BuiltOnUse<TCheckBox> CheckBox1{controlsOnShow_};  // number the chosen records from 1

    void FormShow();
    void FormHide();
    void SpeedButton1Click();     // refresh the printer list
    void SpeedButton2Click();     // the system's printer dialog
    void SpeedButton3MouseUp();   // print the whole page
    void SpeedButton4Click();     // print the range

    // The range of the spin edits within the page's records 1 to RowCount - 2.
    int FirstRow() const;
    int LastRow() const;

private:
    void BuildControls();
    // The printer fields, made first when not made yet.
    const PrinterFields& Printers();

    PrinterFields printers_{};
};

extern FormInstance<TForm15> Form15;
