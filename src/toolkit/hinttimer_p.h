#pragma once

#include "toolkit/hintwindow.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class TControl;

// The application's hint timer: the mouse resting on a control with a hint waits the hint
// pause (the short pause while hints are being shown), shows the hint, and hides it after the
// hide pause. A press, a key or leaving the control cancels it.
class HintTimer : public QObject {
public:
    enum Phase { Idle, WaitingToShow, Showing, Done };

    HintTimer();
    ~HintTimer() override;

    void MouseOver(TControl* control, QPoint cursor);
    void Cancel();
    // Runs the pending step at once (tests).
    void Step();
    Phase CurrentPhase() const { return phase_; }
    int PendingInterval() const { return timer_.isActive() ? timer_.interval() : -1; }
    THintWindow* Window() const { return window_; }
    void ClassChanged();
    // Shows the hint of `control` now, at the cursor.
    void ShowFor(TControl* control, QPoint cursor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Hide();
    THintWindow* EnsureWindow();

    QTimer timer_;
    Phase phase_ = Idle;
    TControl* control_ = nullptr;
    QPointer<QWidget> controlWidget_;
    QPoint cursor_;
    THintWindow* window_ = nullptr;
    const void* windowClass_ = nullptr;
    bool showing_ = false;   // guards against a hint shown from inside its own showing
    QPointer<QWidget> lastReceiver_;
    quint64 lastMoveTime_ = 0;
    QPoint lastMovePos_;
};
