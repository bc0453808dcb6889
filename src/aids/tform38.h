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
    TImage* Image1;
    PicturePan& Pan() { return *pan_; }
    void FormShow();
    // The picture beside the program.
    static QString PicturePath();

private:
    std::unique_ptr<PicturePan> pan_;
};

extern TForm38* Form38;
