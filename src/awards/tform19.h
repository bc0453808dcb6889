#pragma once

#include "logpage/printerfields.h"
#include "toolkit/listbox.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The award page's print window: the printer and the command that prints the page.
class TForm19 : public TForm {
public:
    explicit TForm19(TComponent* owner);

    TEdit* Edit1;         // the current printer
    TListBox* ListBox1;   // the printers
    TButton *Button1, *Button2, *Button3;   // refresh, change printer, print

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    PrinterFields printers_;
};

extern TForm19* Form19;
