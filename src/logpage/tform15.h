#pragma once

#include "dcl/dclspinedit.h"
#include "logpage/printerfields.h"
#include "toolkit/buttons.h"
#include "toolkit/listbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The print window of the log page: the printer, the whole page or a range of its records.
class TForm15 : public TForm {
public:
    explicit TForm15(TComponent* owner);

    TEdit* Edit1;          // the current printer
    TListBox* ListBox1;    // the printers
    TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    // First and last record of the range; touched only through SetValue, Value and SetMaxValue.
    TDclSpinEdit *DclSpinEdit1, *DclSpinEdit2;
    TCheckBox* CheckBox1;  // number the chosen records from 1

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
    PrinterFields printers_;
};

extern TForm15* Form15;
