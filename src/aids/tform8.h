#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The RDA district lookup: a prefix code chosen from the list shows its region's file.
class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* owner);

    TLabel* Label1;
    TMemo* Memo1;
    TComboBox* ComboBox1;

    void FormShow();
    void ComboBox1Change();
    // The host path of a prefix code's file.
    static QString RdaFilePath(const QString& code);
};

extern TForm8* Form8;
