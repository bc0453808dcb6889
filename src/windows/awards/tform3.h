#pragma once

#include "toolkit/comctrls.h"
#include "toolkit/filedialogs.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The award memo: free text about an award, kept as rich text in a "*.trp" file.
class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    BuiltOnUse<TRichEdit> RichEdit1{controlsOnShow_};
    BuiltOnUse<TEdit> Edit1{controlsOnShow_};   // the memo's file, read only
    // clear, open, save and leave
    BuiltOnUse<TButton> Button1{controlsOnShow_}, Button2{controlsOnShow_}, Button3{controlsOnShow_};
    BuiltOnUse<TOpenDialog> OpenDialog1{controlsOnShow_};
    BuiltOnUse<TSaveDialog> SaveDialog1{controlsOnShow_};

    void Button1Click();
    void Button2Click();
    void Button3Click();

    // Loads a memo file (a program path) into the memo; false, reported, when it cannot be read
    // or is no rich text: the memo then keeps its text.
    bool LoadMemo(const QString& path);
    // Saves the memo to the file; false, reported, when it cannot be written.
    bool SaveMemo(const QString& path);

private:
    void BuildControls();
};

extern FormInstance<TForm3> Form3;
