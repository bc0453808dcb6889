#pragma once

#include "app/picturepan.h"
#include "toolkit/extctrls.h"
#include "toolkit/tform.h"

#include <memory>

// The callsign map: a world map of callsign prefixes filling the screen, zoomed by a double
// click and dragged while zoomed.
class TForm38 : public TForm {
public:
    explicit TForm38(TComponent* owner);
    ~TForm38() override;
    BuiltOnUse<TImage> Image1{controlsOnShow_};
    PicturePan& Pan()
    {
        controlsOnShow_.Run();
        return *pan_;
    }
    void FormShow();
    // The picture beside the program.
    static QString PicturePath();

private:
    void BuildControls();
    std::unique_ptr<PicturePan> pan_;
};

extern FormInstance<TForm38> Form38;
