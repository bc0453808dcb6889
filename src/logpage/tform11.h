#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The page information: the main window's caption, the number of records and the times of the
// first and the last record.
class TForm11 : public TForm {
public:
    explicit TForm11(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    void FormActivate();
};

extern TForm11* Form11;
