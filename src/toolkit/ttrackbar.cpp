/*
 * Wraps one horizontal QSlider, owned as the control's widget; every getter and setter forwards
 * straight to it, and each value change reaches OnChange.
 */
#include "toolkit/ttrackbar.h"

#include "toolkit/dispatch.h"

#include <QSlider>

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner, new QSlider(Qt::Horizontal))
{
    slider_ = static_cast<QSlider*>(Widget());
    slider_->setRange(0, 10);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setPageStep(2);
    slider_->resize(150, 45);
    // valueChanged also fires when code sets the position or a narrowed range clamps it, so
    // OnChange sees those changes too.
    QObject::connect(slider_, &QSlider::valueChanged, slider_, [this](int) { Fire(OnChange, this); });
}

int TTrackBar::Min() const { return slider_->minimum(); }
int TTrackBar::Max() const { return slider_->maximum(); }
int TTrackBar::Position() const { return slider_->value(); }
void TTrackBar::SetMin(int value) { slider_->setMinimum(value); }
void TTrackBar::SetMax(int value) { slider_->setMaximum(value); }
void TTrackBar::SetPosition(int value) { slider_->setValue(value); }
void TTrackBar::SetFrequency(int ticks) { slider_->setTickInterval(ticks); }

void TTrackBar::SetHandCursor(bool hand)
{
    // unsetCursor goes back to the cursor inherited from the parent widget.
    if (hand)
        slider_->setCursor(Qt::PointingHandCursor);
    else
        slider_->unsetCursor();
}
