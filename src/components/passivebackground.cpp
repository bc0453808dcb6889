/*
 * Out-of-line background members: mode and image changes go to the owning paint style's
 * NotifyOwner, SetImage reporting even an unchanged image, while Assign copies gradient, image,
 * text and mode without reporting.
 */
#include "components/passivebackground.h"

#include "components/passivepaintstyle.h"
#include "components/stylesetter_p.h"

void TstPassiveBackground::Changed()
{
    if (owner_)
        owner_->NotifyOwner();
}

void TstPassiveBackground::SetMode(TBgStyle v) { ST_SET(mode_, v); }

void TstPassiveBackground::SetImage(const QImage& image)
{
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
