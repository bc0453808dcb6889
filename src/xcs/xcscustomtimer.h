#pragma once

#include "toolkit/messages.h"
#include "toolkit/tcontrol.h"
#include "xcs/xcscomponent.h"

#include <memory>

// The base of the library's components that tick on the interface thread. Each owns a private
// window; its timer (identifier 1) runs while Enabled, with a non-zero Interval and a handler,
// and is set anew whenever one of the three changes. A timer the system refuses raises
// EOutOfResources.
class TxcsCustomTimer : public TxcsComponent {
public:
    explicit TxcsCustomTimer(TComponent* owner);
    ~TxcsCustomTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The private window's procedure: the timer message runs Timer(); other messages get the
    // default handling, which is none.
    virtual void WndProc(TMessage& message);
    // Sends a message to the private window.
    std::intptr_t Perform(unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    // Whether the private window's timer of that identifier is set.
    bool TimerSet(int ident = 1) const;

protected:
    static constexpr int kTimerId = 1;

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

    // One tick: fires OnTimer.
    virtual void Timer();
    // The timer was re-armed without a new one being set: the ticks have stopped.
    virtual void TimerStopped() {}
    // Sets (or sets again) a timer of the private window; WM_TIMER with the identifier comes to
    // WndProc every `ms`. Raises EOutOfResources when the system refuses.
    void SetWindowTimer(int ident, unsigned ms);
    void KillWindowTimer(int ident);

private:
    class Window;
    void UpdateTimer();

    std::unique_ptr<Window> window_;
    unsigned interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
};
