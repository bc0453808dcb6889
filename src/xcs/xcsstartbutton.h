#pragma once

#include "xcs/xcscomponent.h"

// The taskbar's Start button: its place, size, enabled state and visibility. No Linux desktop
// shows such a button as a window of its own, so none is ever found: every property reads 0 or
// False and setting one changes nothing.
class TxcsStartButtonProperties : public TxcsComponent {
public:
    using TxcsComponent::TxcsComponent;

    int ButtonLeft() const { return 0; }
    void SetButtonLeft(int) {}
    int ButtonTop() const { return 0; }
    void SetButtonTop(int) {}
    int ButtonWidth() const { return 0; }
    void SetButtonWidth(int) {}
    int ButtonHeight() const { return 0; }
    void SetButtonHeight(int) {}
    bool Enabled() const { return false; }
    void SetEnabled(bool) {}
    bool Visible() const { return false; }
    void SetVisible(bool) {}
};
