#pragma once

#include "dcl/colorsteps.h"
#include "dcl/dclobject.h"
#include "dcl/dcltypes.h"

#include <vector>

// A colour gradient's settings with its ready step colours (and palette when wanted).
class TDclGradient : public TDclObject {
public:
    TDclGradient();
    QString ClassName() const override { return QStringLiteral("TDclGradient"); }

    int ColorCount() const { return colorCount_; }
    void SetColorCount(int value);   // kept within 2..236
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor value);
    bool PaletteRealize() const { return paletteRealize_; }
    void SetPaletteRealize(bool value);
    TDclGradientStyle Style() const { return style_; }
    void SetStyle(TDclGradientStyle value);
    bool TwoColors() const { return twoColors_; }
    void SetTwoColors(bool value);

    const std::vector<TColor>& StepColors() const { return steps_; }
    TDclPaletteHandle GetPalette() const { return palette_; }

    // The multi-colour list ("ColorList"): stored only when not empty; read values are appended
    // inside one update bracket that notifies at its end.
    const std::vector<TColor>& ColorList() const { return colorList_; }
    bool ColorListStored() const { return !colorList_.empty(); }
    void ReadColorList(const std::vector<std::int32_t>& values);
    void SetColorList(const std::vector<TColor>& colors);

    void Change() override;
    void Assign(const TDclObject* Source) override;
    QString SummaryText() const override;

private:
    void Recompute();

    int colorCount_ = 16;
    TColor color_ = 0xFF0000;
    std::vector<TColor> steps_;
    TColor endColor_ = 0;
    bool paletteRealize_ = false;
    TDclPaletteHandle palette_;
    TDclGradientStyle style_ = gstVertical;
    std::vector<TColor> colorList_;
    bool twoColors_ = true;
};
