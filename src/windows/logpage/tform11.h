#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The page information: the main window's caption, the number of records and the times of the
// first and the last record.
class TForm11 : public TForm {
public:
    explicit TForm11(TComponent* owner);
    BuiltOnUse<TLabel> Label1{controlsOnShow_}, Label2{controlsOnShow_}, Label3{controlsOnShow_},
        Label4{controlsOnShow_};
    void FormActivate();

private:
    void BuildControls();
};

extern FormInstance<TForm11> Form11;
