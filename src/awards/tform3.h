#pragma once

#include "toolkit/comctrls.h"
#include "toolkit/filedialogs.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The award memo: free text about an award, kept as rich text in a "*.trp" file.
class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    TRichEdit* RichEdit1;
    TEdit* Edit1;   // the memo's file, read only
    TButton *Button1, *Button2, *Button3;   // clear, open, save and leave
    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;

    void Button1Click();
    void Button2Click();
    void Button3Click();

    // Loads a memo file (a program path) into the memo; false, reported, when it cannot be read
    // or is no rich text: the memo then keeps its text.
    bool LoadMemo(const QString& path);
    // Saves the memo to the file; false, reported, when it cannot be written.
    bool SaveMemo(const QString& path);
};

extern TForm3* Form3;
