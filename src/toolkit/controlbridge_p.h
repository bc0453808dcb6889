#pragma once

#include <QObject>

class TControl;
class QKeyEvent;
class QMouseEvent;

// Turns the Qt events of a control's widget into the control's events.
class ControlBridge : public QObject {
public:
    explicit ControlBridge(TControl* control);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Detach() { control_ = nullptr; }

private:
    bool Key(QObject* watched, QKeyEvent* event, bool down);
    void Mouse(QObject* watched, QMouseEvent* event);
    TControl* control_;
    bool reinjecting_ = false;
};
