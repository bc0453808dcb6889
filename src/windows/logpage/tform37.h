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

    // Shows the window and, once it is on the screen, runs the bar to 100 and lets "Готово" stand
    // for a moment; blocks meanwhile.
    void ShowProgress();

private:
    void BuildControls();
};

extern FormInstance<TForm37> Form37;
