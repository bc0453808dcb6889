#pragma once

#include "toolkit/tcanvas.h"

#include <QObject>
#include <functional>

class TWinControl;

// The flat look shared by the edit and the combo box: the flat border drawn over the widget
// after its own painting, the focus look while focused or under the mouse, and the parent's
// colour while a flat control is disabled.
class XcsFlatLook : public QObject {
public:
    // `extra` draws what the control adds inside the border (the combo box's button).
    using ExtraFn = std::function<void(TCanvas& canvas, bool focusLook)>;
    explicit XcsFlatLook(TWinControl* control, ExtraFn extra = {});

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool FocusBorder() const { return focusBorder_; }
    void SetFocusBorder(bool focusBorder);
    // FocusBorder on, and the mouse over the control or the focus in it.
    bool FocusLook() const;
    bool Hovered() const { return hovered_; }
    // Called after the control's enabled state changed.
    void EnabledChanged();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter);
    TWinControl* control_;
    ExtraFn extra_;
    bool flat_ = false;
    bool focusBorder_ = true;
    bool hovered_ = false;
    bool colorSwapped_ = false;
    TColor ownColor_ = clWindow;
};
