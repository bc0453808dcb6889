/*
 * TDclGradient keeps a gradient's settings together with a ready list of step colours, and a
 * palette built from those steps when PaletteRealize is on. Change runs Recompute before the base
 * notification, so listeners always read current StepColors. In two-colour mode the steps run from
 * Color to EndColor. Otherwise each neighbouring pair in the colour list adds its own run.
 */
#include "dcl/dclgradient.h"

TDclGradient::TDclGradient()
{
    Recompute();
}

void TDclGradient::SetColorCount(int value)
{
    // Out-of-range counts are clamped before they are stored, never rejected.
    Store(colorCount_, TDclColorCount::Clamp(value));
}

void TDclGradient::SetColor(TColor value)
{
    if (value != color_) {
        color_ = value;
        Recompute();
        Change();
    }
}

void TDclGradient::SetEndColor(TColor value)
{
    Store(endColor_, value);
}

void TDclGradient::SetPaletteRealize(bool value)
{
    Store(paletteRealize_, value);
}

void TDclGradient::SetStyle(TDclGradientStyle value)
{
    Store(style_, value);
}

void TDclGradient::SetTwoColors(bool value)
{
    Store(twoColors_, value);
}

void TDclGradient::ReadColorList(const std::vector<std::int32_t>& values)
{
    // Read values are added after any colours already in the list.
    BeginObjectUpdate();
    for (std::int32_t v : values)
        colorList_.push_back(TColor(v));
    EndObjectUpdate(true);
}

void TDclGradient::SetColorList(const std::vector<TColor>& colors)
{
    colorList_ = colors;
    Change();
}

void TDclGradient::Change()
{
    Recompute();
    TDclObject::Change();
}

void TDclGradient::Recompute()
{
    // The palette and steps are cleared first. A list of fewer than two colours outside two-colour
    // mode leaves them empty.
    palette_.reset();
    steps_.clear();
    if (twoColors_) {
        MakeColorSteps(color_, endColor_, colorCount_, true, &steps_);
    } else if (colorList_.size() >= 2) {
        const int n = int(colorList_.size());
        // With 16 colours and 3 list entries, k = 16/3 = 5: pair 0–1 and then pair 1–2 each add 5
        // steps. The remainder (1 here) is not used.
        const int k = colorCount_ / n;
        MakeColorSteps(colorList_[0], colorList_[1], k, true, &steps_);
        for (int i = 1; i <= n - 2; ++i)
            MakeColorSteps(colorList_[i], colorList_[i + 1], k, false, &steps_);
    }
    if (paletteRealize_)
        palette_ = CreateColorPalette(&steps_);
}

void TDclGradient::Assign(const TDclObject* Source)
{
    const auto* other = dynamic_cast<const TDclGradient*>(Source);
    if (!other) {
        TDclObject::Assign(Source);
        return;
    }
    // All settings are copied inside one bracket. The colour list is copied directly, and
    // EndObjectUpdate(true) reports the whole assignment at once.
    BeginObjectUpdate();
    SetColorCount(other->colorCount_);
    SetColor(other->color_);
    SetStyle(other->style_);
    SetEndColor(other->endColor_);
    SetPaletteRealize(other->paletteRealize_);
    SetTwoColors(other->twoColors_);
    colorList_ = other->colorList_;
    EndObjectUpdate(true);
}

QString TDclGradient::SummaryText() const
{
    // The words are indexed by style_, so their order must follow TDclGradientStyle.
    static const char* const words[] = {"horizontal", "vertical", "square", "elliptic", "top left",
                                        "top right", "bottom left", "bottom right", "top left diag",
                                        "top right diag"};
    return QString::fromLatin1(words[style_]) + QStringLiteral(", Col: ") + QString::number(colorCount_)
           + (twoColors_ ? QStringLiteral(", 2 col mode") : QStringLiteral(", mult. col mode"));
}
