#pragma once

#include "toolkit/tcontrol.h"

class QComboBox;
class QGroupBox;

// A drop-down of colours shown with their names: the standard colours, the extended ones and
// a custom colour the operator picks. Setting Selected in code fires no OnChange.
class TColorBox : public TWinControl {
public:
    explicit TColorBox(TComponent* owner);
    TColor Selected() const { return selected_; }
    void SetSelected(TColor color);
    TNotifyEvent OnChange;
    // Chooses a colour as the operator would from the list (fires OnChange).
    void Choose(TColor color);

private:
    int IndexOf(TColor color) const;
    void Picked(int index);
    QComboBox* combo_;
    TColor selected_ = clBlack;
};

// A framed group of controls with a caption in its frame.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    void SetCaption(const QString& caption) override;

private:
    QGroupBox* box_;
};
