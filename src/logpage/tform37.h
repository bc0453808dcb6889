#pragma once

#include "toolkit/comctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The progress window shown while a page goes to the printer; the print routine closes it.
class TForm37 : public TForm {
public:
    explicit TForm37(TComponent* owner);

    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TProgressBar> ProgressBar1{controlsOnShow_};

    // The bar runs to 100 and "Готово" stands for a moment; blocks meanwhile.
    void FormShow();

private:
    void BuildControls();
};

extern TForm37* Form37;
