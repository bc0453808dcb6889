#pragma once

#include "toolkit/tcontrol.h"

class QSpinBox;

// A whole number field with up and down arrows, kept between 0 and MaxValue.
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* owner);
    int Value() const;
    void SetValue(int value);
    int MaxValue() const;
    void SetMaxValue(int value);

private:
    QSpinBox* spin_;
};
