/*
 * Runs the component's timer on Qt timers owned by a private QObject, keyed by the component's
 * timer identifiers. Every change to Enabled, Interval or the handler goes through UpdateTimer.
 * UpdateTimer kills the timer and sets it again only when all three allow. A Qt timer event is
 * mapped back to its identifier and delivered as WM_TIMER through Perform and WndProc to Timer,
 * which calls OnTimer.
 */
#include "xcs/xcscustomtimer.h"

#include "toolkit/dispatch.h"
#include "toolkit/exceptions.h"

#include <QObject>
#include <QTimerEvent>
#include <climits>
#include <map>

// The private window: Qt timers stand for the window's timers, by their identifiers.
class TxcsCustomTimer::Window : public QObject {
public:
    explicit Window(TxcsCustomTimer* owner) : owner_(owner) {}

    // Any earlier timer of the identifier is killed first, so setting replaces rather than adds.
    // startTimer returning 0 means refused and leaves nothing recorded.
    bool Set(int ident, unsigned ms)
    {
        Kill(ident);
        // Qt counts milliseconds in an int; a longer interval is refused like any other.
        const int id = ms <= unsigned(INT_MAX) ? startTimer(int(ms)) : 0;
        if (id == 0)
            return false;
        timers_[ident] = id;
        return true;
    }
    void Kill(int ident)
    {
        auto it = timers_.find(ident);
        if (it == timers_.end())
            return;
        killTimer(it->second);
        timers_.erase(it);
    }
    bool IsSet(int ident) const { return timers_.count(ident) > 0; }

protected:
    void timerEvent(QTimerEvent* e) override
    {
        for (const auto& [ident, id] : timers_) {
            if (id != e->timerId())
                continue;
            // The identifier is copied out and the loop ends right after, because the handler can
            // set or kill timers and so change timers_.
            const int which = ident;
            Dispatch([&] { owner_->Perform(WM_TIMER, which); });
            return;
        }
    }

private:
    TxcsCustomTimer* owner_;
    std::map<int, int> timers_;
};

TxcsCustomTimer::TxcsCustomTimer(TComponent* owner)
    : TxcsComponent(owner), window_(std::make_unique<Window>(this))
{
}

TxcsCustomTimer::~TxcsCustomTimer() = default;

void TxcsCustomTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    UpdateTimer();
}

void TxcsCustomTimer::SetInterval(unsigned ms)
{
    interval_ = ms;
    UpdateTimer();
}

void TxcsCustomTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void TxcsCustomTimer::UpdateTimer()
{
    // Killing first means every change restarts the count. With interval 0, disabled, or no
    // handler, the timer stays killed and TimerStopped runs.
    KillWindowTimer(kTimerId);
    if (interval_ != 0 && enabled_ && onTimer_)
        SetWindowTimer(kTimerId, interval_);
    else
        TimerStopped();
}

void TxcsCustomTimer::SetWindowTimer(int ident, unsigned ms)
{
    if (!window_->Set(ident, ms))
        throw EOutOfResources(QStringLiteral("Not enough timers available"));
}

void TxcsCustomTimer::KillWindowTimer(int ident)
{
    window_->Kill(ident);
}

bool TxcsCustomTimer::TimerSet(int ident) const
{
    return window_->IsSet(ident);
}

std::intptr_t TxcsCustomTimer::Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TxcsCustomTimer::WndProc(TMessage& message)
{
    if (message.Msg == WM_TIMER && message.WParam == kTimerId)
        Timer();
}

void TxcsCustomTimer::Timer()
{
    // The handler may free the component: call a copy.
    if (const TNotifyEvent handler = onTimer_)
        handler(this);
}
