#pragma once

#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// The RDA district lookup: a prefix code chosen from the list shows its region's file.
class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* owner);

    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    BuiltOnUse<TMemo> Memo1{controlsOnShow_};
    BuiltOnUse<TComboBox> ComboBox1{controlsOnShow_};

    void FormShow();
    void ComboBox1Change();
    // The host path of a prefix code's file.
    static QString RdaFilePath(const QString& code);

private:
    void BuildControls();
};

extern FormInstance<TForm8> Form8;
