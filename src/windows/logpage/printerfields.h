#pragma once

class TForm;
class TEdit;
class TListBox;

// The current printer field and the printer list that every print window shows at its top;
// choosing a printer in the list makes it the current one.
struct PrinterFields {
    TEdit* Edit1;
    TListBox* ListBox1;

    static PrinterFields Build(TForm* form);
    // Refills the list with the printer choices and shows the current printer.
    void Refresh() const;
};
