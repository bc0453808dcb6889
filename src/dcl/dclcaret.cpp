/*
 * Drives the caret's shape and the application-wide cursor flash time. The constructor records the
 * current blink time, and Show builds the shape once and applies the caret's own blink rate. Hide
 * and the destructor put the recorded time back.
 */
#include "dcl/dclcaret.h"

#include "dcl/bitmaps.h"
#include "toolkit/drawncaret.h"
#include "toolkit/tcontrol.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

// The blink time is one phase of the blink; Qt's flash period holds both.
int SystemBlinkTime()
{
    return DrawnCaret::SystemBlinkTime();
}

void SetSystemBlinkTime(int ms)
{
    // Without a QGuiApplication there is no style hints object, so the call does nothing.
    if (qGuiApp)
        qGuiApp->styleHints()->setCursorFlashTime(2 * ms);
}

} // namespace

TDclCaret::TDclCaret(TWinControl* Owner)
    : owner_(Owner), savedBlinkTime_(SystemBlinkTime()), blinkRate_(std::uint16_t(std::clamp(savedBlinkTime_, 0, 65535)))
{
}

TDclCaret::~TDclCaret()
{
    if (created_ && owner_ && owner_->Widget())
        SetSystemBlinkTime(savedBlinkTime_);
}

void TDclCaret::CreateShape()
{
    // Cleared first so that only the bitmap style leaves a picture in ShapeImage.
    shape_ = QImage();
    switch (style_) {
    case csDefault:
        // The default style is one pixel wide and as tall as the stored line height, sizes_[4].
        shapeSize_ = QSize(1, sizes_[4]);
        break;
    case csBlock:
    case csUnderBlock:
        shapeSize_ = QSize(Width(), Height());
        break;
    case csUnder:
    case csOver:
        shapeSize_ = QSize(Width(), 1);
        break;
    case csBitmap:
        if (bmpMode_ == cbBmpSize) {
            // In cbBmpSize mode the picture keeps its own size, which becomes the shape size
            // below.
            shape_ = bitmap_.Image();
        } else {
            work_.SetSize(Width(), Height());
            // Tile (32) or stretch (16) the picture into the caret's size.
            DrawBitmapOnCanvas(work_.Canvas(), Rect(0, 0, Width(), Height()), &bitmap_, 0, clNone,
                               bmpMode_ == cbTile ? 32 : 16);
            shape_ = work_.Image();
        }
        shapeSize_ = shape_.size();
        break;
    }
    created_ = true;
    SetSystemBlinkTime(blinkRate_);
}

void TDclCaret::Show()
{
    // A disabled caret, or one shown at design time, leaves everything untouched, including the
    // blink time.
    if (!enabled_ || (owner_ && (owner_->ComponentState() & TComponent::csDesigning)))
        return;
    shown_ = true;
    // The shape is made only on the first Show, so later style or size changes do not rebuild it
    // here.
    if (!created_)
        CreateShape();
    SetSystemBlinkTime(blinkRate_);
}

void TDclCaret::Hide()
{
    shown_ = false;
    SetSystemBlinkTime(savedBlinkTime_);
}

void TDclCaret::Assign(const TDclObject* Source)
{
    // Any other source goes to the base Assign. Only the blink rate, width, height and style are
    // copied before Change.
    const auto* other = dynamic_cast<const TDclCaret*>(Source);
    if (!other)
        return TDclObject::Assign(Source);
    blinkRate_ = other->blinkRate_;
    sizes_[0] = other->sizes_[0];
    sizes_[1] = other->sizes_[1];
    style_ = other->style_;
    Change();
}
