/*
 * Lets a picture that fills its parent be zoomed by a double click and panned by dragging. The
 * constructor routes the picture's mouse events to DblClick, MouseDown, MouseMove and MouseUp.
 * MouseDown works out the pan limits from the parent's size, and MouseMove uses those limits and
 * the press point to shift all of the parent's children. dragging_, press_ and limits_ carry one
 * drag from press to release.
 */
#include "app/picturepan.h"

#include "toolkit/extctrls.h"

#include <QApplication>

PanLimits PanLimitsFor(QSize parent, QSize picture)
{
    // The limits start as the parent size minus the picture size. With a parent of 800 by 600 and
    // a picture of 1000 by 500 they are -200 and 100. Since not both are positive, x stays -200, y
    // becomes 0 and dragging is allowed, so the picture can move only sideways.
    PanLimits limits{parent.width() - picture.width(), parent.height() - picture.height(), false};
    // A picture smaller than the parent both ways is returned with drag false and its positive
    // differences.
    if (limits.x > 0 && limits.y > 0)
        return limits;
    limits.x = std::min(limits.x, 0);
    limits.y = std::min(limits.y, 0);
    limits.drag = true;
    return limits;
}

QPoint ClampedPanStep(QPoint topLeft, QPoint step, const PanLimits& limits)
{
    // Keeps the new Left or Top between least and 0. At -50, a step of +80 is cut to +50; with
    // least -200 and a position of -150, a step of -100 is cut to -50.
    auto clamp = [](int at, int d, int least) {
        if (at + d > 0)
            d = -at;
        if (at + d < least)
            d = least - at;
        return d;
    };
    return {clamp(topLeft.x(), step.x(), limits.x), clamp(topLeft.y(), step.y(), limits.y)};
}

PicturePan::PicturePan(TImage* picture, Growth growth) : picture_(picture), growth_(growth)
{
    picture_->SetShowHint(true);
    picture_->OnDblClick = [this](TComponent*) { DblClick(); };
    picture_->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, int x, int y) { MouseDown(x, y); };
    picture_->OnMouseMove = [this](TComponent*, TShiftState, int x, int y) { MouseMove(x, y); };
    picture_->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, int, int) { MouseUp(); };
}

QString PicturePan::HintFor(bool fillsParent)
{
    return fillsParent ? QStringLiteral("Двойной щелчок - Увеличить")
                       : QStringLiteral("Двойной щелчок - Уменьшить. Нажать и двигать - Перемещение.");
}

void PicturePan::DblClick()
{
    if (picture_->Align() == alClient) {
        // The size is read while the picture is still aligned to the client area, so growth starts
        // from its filling size. With scale 2 and no added pixels, 600 by 400 becomes 1200 by 800.
        const int width = picture_->Width(), height = picture_->Height();
        picture_->SetAlign(alNone);
        picture_->SetBounds(picture_->Left(), picture_->Top(), width * growth_.scale + growth_.addWidth,
                            height * growth_.scale + growth_.addHeight);
    } else {
        picture_->SetAlign(alClient);
    }
}

void PicturePan::MouseDown(int x, int y)
{
    const TWinControl* parent = picture_->Parent();
    // The limits are taken afresh on each press from the parent's align area, so a parent resized
    // since the last drag is accounted for.
    limits_ = PanLimitsFor(QSize(parent->AlignArea().size()), QSize(picture_->Width(), picture_->Height()));
    if (!limits_.drag)
        return;
    dragging_ = true;
    press_ = {x, y};
    picture_->Widget()->setCursor(Qt::ClosedHandCursor);
}

void PicturePan::MouseMove(int x, int y)
{
    // The hint is refreshed on every move, dragging or not, so it follows the alignment a double
    // click has changed.
    picture_->SetHint(HintFor(picture_->Align() == alClient));
    if (!dragging_)
        return;
    const QPoint step = ClampedPanStep({picture_->Left(), picture_->Top()}, QPoint(x, y) - press_, limits_);
    // A step clamped to nothing leaves every child where it is.
    if (step.isNull())
        return;
    // The parent scrolls its content: every child moves by the step.
    for (TControl* child : picture_->Parent()->Controls())
        child->SetBounds(child->Left() + step.x(), child->Top() + step.y(), child->Width(), child->Height());
}

void PicturePan::MouseUp()
{
    dragging_ = false;
    picture_->Widget()->unsetCursor();
}
