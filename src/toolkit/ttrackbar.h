#pragma once

#include "toolkit/tcontrol.h"

class QSlider;

// A horizontal slider with tick marks; the position stays within Min..Max.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* owner);
    int Min() const;
    int Max() const;
    int Position() const;
    void SetMin(int value);
    void SetMax(int value);
    // Out-of-range values are clamped; a change fires OnChange.
    void SetPosition(int value);
    void SetFrequency(int ticks);
    // Shows the pointing hand over the slider.
    void SetHandCursor(bool hand);
    TNotifyEvent OnChange;

private:
    QSlider* slider_;
};
