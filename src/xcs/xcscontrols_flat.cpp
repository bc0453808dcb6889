/*
 * Carries out XcsFlatLook. An event filter on the control's widget tracks hover, focus and enabled
 * changes. The XcsPaintOver it creates calls Paint after the widget has painted itself, which
 * draws the flat border and then the extra callback. colorSwapped_ and ownColor_ keep the
 * control's own colour while a disabled flat control shows its parent's.
 */
#include "xcs/xcscontrols_flat.h"

#include "toolkit/tcontrol.h"
#include "xcs/xcscontrols_draw.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

XcsFlatLook::XcsFlatLook(TWinControl* control, ExtraFn extra)
    : QObject(control->Widget()), control_(control), extra_(std::move(extra))
{
    control->Widget()->installEventFilter(this);
    new XcsPaintOver(control->Widget(), [this](QPainter& painter) { Paint(painter); });
}

void XcsFlatLook::SetFlat(bool flat)
{
    if (flat == flat_)
        return;
    // The control passes through disabled and enabled, so its colours follow the new look.
    if (!control_->Enabled() && !flat && colorSwapped_) {
        control_->SetColor(ownColor_);
        colorSwapped_ = false;
    }
    flat_ = flat;
    EnabledChanged();
    control_->Invalidate();
}

void XcsFlatLook::SetFocusBorder(bool focusBorder)
{
    focusBorder_ = focusBorder;
    control_->Invalidate();
}

bool XcsFlatLook::FocusLook() const
{
    if (!focusBorder_)
        return false;
    const QWidget* w = control_->Widget();
    const QWidget* focus = QApplication::focusWidget();
    // The focus may sit in a child widget, such as a combo box's editor, hence the isAncestorOf
    // test.
    return hovered_ || (w && focus && (focus == w || w->isAncestorOf(focus)));
}

void XcsFlatLook::EnabledChanged()
{
    if (!flat_)
        return;
    if (!control_->Enabled() && !colorSwapped_) {
        ownColor_ = control_->Color();
        colorSwapped_ = true;
        control_->SetColor(control_->Parent() ? control_->Parent()->Color() : clBtnFace);
    } else if (control_->Enabled() && colorSwapped_) {
        colorSwapped_ = false;
        control_->SetColor(ownColor_);
    }
}

bool XcsFlatLook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != control_->Widget())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        if (control_->Enabled()) {
            hovered_ = event->type() == QEvent::Enter;
            control_->Invalidate();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        control_->Invalidate();
        break;
    case QEvent::EnabledChange:
        // A disabled control gets no further Enter or Leave here, so the hover flag is cleared
        // now; otherwise it would keep the focus look.
        if (!control_->Enabled())
            hovered_ = false;
        break;
    default:
        break;
    }
    return false;
}

void XcsFlatLook::Paint(QPainter& painter)
{
    if (!flat_)
        return;
    const QWidget* w = control_->Widget();
    TCanvas canvas;
    canvas.Attach(&painter);
    const bool focusLook = FocusLook();
    // Without the focus look, the outer two frames take the parent's colour.
    const TColor frame = focusLook || !control_->Parent() ? clBtnFace : control_->Parent()->Color();
    xcsDrawFlatBorder(canvas, Rect(0, 0, w->width(), w->height()), focusLook, frame);
    if (extra_)
        extra_(canvas, focusLook);
    canvas.Detach();
}
