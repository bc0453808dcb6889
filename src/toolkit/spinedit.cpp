/*
 * Wraps a Qt spin box as a windowed control that reads and writes its value and maximum, with the
 * range starting at 0 to 100.
 */
#include "toolkit/spinedit.h"

#include <QSpinBox>

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner, new QSpinBox())
{
    spin_ = static_cast<QSpinBox*>(Widget());
    spin_->setRange(0, 100);
    ApplyFont();
}

int TSpinEdit::Value() const
{
    return spin_->value();
}

void TSpinEdit::SetValue(int value)
{
    spin_->setValue(value);
}

int TSpinEdit::MaxValue() const
{
    return spin_->maximum();
}

void TSpinEdit::SetMaxValue(int value)
{
    spin_->setMaximum(value);
}
