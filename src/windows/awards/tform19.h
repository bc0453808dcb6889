#pragma once

#include "windows/logpage/printerfields.h"
#include "toolkit/listbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The award page's print window: the printer and the command that prints the page.
class TForm19 : public TForm {
public:
    explicit TForm19(TComponent* owner);

    BuiltOnUse<TEdit> Edit1{controlsOnShow_};         // the current printer
    BuiltOnUse<TListBox> ListBox1{controlsOnShow_};   // the printers
    // refresh, change printer, print
    BuiltOnUse<TButton> Button1{controlsOnShow_}, Button2{controlsOnShow_}, Button3{controlsOnShow_};

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    void BuildControls();
    // The printer fields, made first when not made yet.
    const PrinterFields& Printers();

    PrinterFields printers_{};
};

extern FormInstance<TForm19> Form19;
