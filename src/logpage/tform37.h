#pragma once

#include "toolkit/comctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The progress window shown while a page goes to the printer; the print routine closes it.
class TForm37 : public TForm {
public:
    explicit TForm37(TComponent* owner);

    TLabel* Label1;
    TProgressBar* ProgressBar1;

    // The bar runs to 100 and "Готово" stands for a moment; blocks meanwhile.
    void FormShow();
};

extern TForm37* Form37;
