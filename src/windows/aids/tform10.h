#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/tform.h"

// The phonetic alphabets as a picture standing at the right edge of the screen.
class TForm10 : public TForm {
public:
    explicit TForm10(TComponent* owner);
    static constexpr int kDesignWidth = 340;
    BuiltOnUse<TImage> Image1{controlsOnShow_};
    void FormShow();

private:
    void BuildControls();
};

extern FormInstance<TForm10> Form10;
