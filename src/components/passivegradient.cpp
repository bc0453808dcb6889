/*
 * Gradient setters: each stores its value, through ST_SET or by hand, and calls the owning
 * background's Changed, which passes the report on; a null owner stops it there.
 */
#include "components/passivegradient.h"

#include "components/passivebackground.h"
#include "components/stylesetter_p.h"

#include <algorithm>

void TPassiveGradient::Changed()
{
    if (owner_)
        owner_->Changed();
}

void TPassiveGradient::SetColor(int index, TColor color)
{
    if (index == 0)
        ST_SET(color1_, color);
    else
        ST_SET(color2_, color);
}

void TPassiveGradient::SetInvert(bool v) { ST_SET(invert_, v); }
void TPassiveGradient::SetLayout(TGradientTypes v) { ST_SET(layout_, v); }
void TPassiveGradient::SetMode(TstGradientMode v) { ST_SET(mode_, v); }
void TPassiveGradient::SetWidth(int v) { ST_SET(width_, v); }

void TPassiveGradient::SetPercent1(int v)
{
    v = std::clamp(v, 0, 100);
    if (v == percent1_)
        return;
    percent1_ = v;
    percent2_ = std::min(percent2_, 100 - percent1_);
    Changed();
}

void TPassiveGradient::SetPercent2(int v)
{
    v = std::clamp(v, 0, 100);
    if (v == percent2_)
        return;
    percent2_ = v;
    // Keeps percent1 + percent2 at most 100 by lowering the other: with percent1 at 50,
    // SetPercent2(80) leaves percent1 at 20.
    percent1_ = std::min(percent1_, 100 - percent2_);
    Changed();
}

void TPassiveGradient::Assign(const TPassiveGradient& other)
{
    // No change is reported to the owner.
    color1_ = other.color1_;
    color2_ = other.color2_;
    percent1_ = other.percent1_;
    percent2_ = other.percent2_;
}
