/*
 * Declares the backup-folder window: a label, an edit holding the folder, and a button that stores
 * it, each built on first use.
 */
#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// Where the data folder is copied at exit.
class TForm39 : public TForm {
public:
    explicit TForm39(TComponent* owner);
    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TEdit> Edit1{controlsOnShow_};
    BuiltOnUse<TButton> Button1{controlsOnShow_};
    void FormShow();
    void Button1Click();

private:
    void BuildControls();
};

extern FormInstance<TForm39> Form39;
