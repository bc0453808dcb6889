#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class TControl;
class QKeyEvent;
class QMouseEvent;
class QStyle;

// Turns the Qt events of a control's widget into the control's events.
class ControlBridge : public QObject {
public:
    explicit ControlBridge(TControl* control);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Detach() { control_ = nullptr; }
    // Watches the window the control's widget sits in for changes of the system's settings.
    void WatchFrame(QWidget* window)
    {
        frame_ = window;
        window->installEventFilter(this);
    }

private:
    bool Key(QObject* watched, QKeyEvent* event, bool down);
    void Mouse(QObject* watched, QMouseEvent* event);
    void SettingsChanged();
    TControl* control_;
    bool reinjecting_ = false;
    // The application's style when last seen: a widget's StyleChange also comes from a style
    // sheet of its own, which is no change of the system's settings.
    const QStyle* appStyle_;
    bool settingsChangePending_ = false;   // the message is on its way
    QPointer<QWidget> frame_;
};
