/*
 * Setters for the hint paint-style settings: each clamps where it must, stores a new value and
 * passes the change up a chain, gradient to background to paint style, which calls MarkCustom on
 * its owner when that owner is a TstStyleListener. ST_SET holds the common pattern, and its return
 * leaves the enclosing setter when the value is unchanged, so nothing is reported then. Assign
 * copies fields without reporting anything.
 */
#include "components/paintstyles.h"

#include <algorithm>

// Every setter stores only a different value and then tells its owner.
#define ST_SET(field, value) \
    do {                     \
        if ((field) == (value)) \
            return;          \
        (field) = (value);   \
        Changed();           \
    } while (0)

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
    // The two percentages are kept to a sum of at most 100 by lowering the other one: with
    // percent2 at 50, setting percent1 to 70 leaves percent2 at 30.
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
    percent1_ = std::min(percent1_, 100 - percent2_);
    Changed();
}

void TPassiveGradient::Assign(const TPassiveGradient& other)
{
    color1_ = other.color1_;
    color2_ = other.color2_;
    percent1_ = other.percent1_;
    percent2_ = other.percent2_;
}

void TstPassiveBackground::Changed()
{
    if (owner_)
        owner_->NotifyOwner();
}

void TstPassiveBackground::SetMode(TBgStyle v) { ST_SET(mode_, v); }

void TstPassiveBackground::SetImage(const QImage& image)
{
    // The image is replaced and reported every time, with no comparison to the old one.
    image_ = image;
    Changed();
}

void TstPassiveBackground::Assign(const TstPassiveBackground& other)
{
    gradient_.Assign(other.gradient_);
    image_ = other.image_;
    text_ = other.text_;
    mode_ = other.mode_;
}

void TstPassiveShadow::Changed()
{
    if (owner_)
        owner_->NotifyOwner();
}

// Clamps before comparing, so 150 counts as no change when transparency is already 100.
void TstPassiveShadow::SetTransparency(int v) { ST_SET(transparency_, std::clamp(v, 0, 100)); }
void TstPassiveShadow::SetEnabled(bool v) { ST_SET(enabled_, v); }
void TstPassiveShadow::SetColor(TColor v) { ST_SET(color_, v); }
void TstPassiveShadow::SetOffset(int v) { ST_SET(offset_, v); }
void TstPassiveShadow::SetBlur(int v) { ST_SET(blur_, v); }

void TstPassivePainting::Changed()
{
    if (owner_)
        owner_->NotifyOwner();
}

void TstPassivePainting::SetBevel(TBevelCut v) { ST_SET(bevel_, v); }
void TstPassivePainting::SetTransparency(int v) { ST_SET(transparency_, v); }
// index & 3 wraps any index into the four slots: 5 sets colors_[1].
void TstPassivePainting::SetColor(int index, TColor color) { ST_SET(colors_[index & 3], color); }

TstPassivePaintStyle::TstPassivePaintStyle(TComponent* owner)
    : owner_(owner), background_(this), shadow_(this), painting_(this)
{
}

void TstPassivePaintStyle::NotifyOwner()
{
    // An owner that is null or not a TstStyleListener is told nothing.
    if (auto* listener = dynamic_cast<TstStyleListener*>(owner_))
        listener->MarkCustom();
}
