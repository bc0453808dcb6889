#pragma once

#include "dcl/dclprogress.h"
#include "toolkit/extctrls.h"
#include "toolkit/tform.h"

// The splash window: the program's picture with a progress run on activation.
class TForm33 : public TForm {
public:
    explicit TForm33(TComponent* owner);
    TImage* Image1;
    TDclProgress* DclProgress1;
    void FormActivate();
};

extern FormInstance<TForm33> Form33;
