#pragma once

#include "dcl/dclcomponent.h"
#include "dcl/dcltypes.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TTimer;
class TDclTimerPool;

using TDclTimerCallback = std::function<void()>;
using TDclTimerPoolEvent = std::function<void(TComponent* Sender, std::uint16_t Ident, std::int32_t Counter)>;

// One shared timer's slot: ticks on every Divisor-th tick of the pool.
class TDclTimerItem {
public:
    TDclTimerItem(TDclTimerPool* pool, std::uint16_t ident);

    std::uint16_t Ident() const { return ident_; }
    std::int32_t RepeatLimit = -1;   // -1: unlimited
    std::int32_t Counter() const { return counter_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    std::uint16_t Interval() const { return interval_; }
    void SetInterval(int value);
    int Divisor() const { return divisor_; }
    TDclTimerCallback Callback;

    void Tick();

private:
    TDclTimerPool* pool_;
    std::uint16_t ident_;
    std::int32_t counter_ = 0;
    bool enabled_ = true;
    std::uint16_t interval_ = 1000;
    int divisor_;
};

// Many timers on one system timer of MinInterval milliseconds.
class TDclTimerPool : public TDclCustomComponent {
public:
    explicit TDclTimerPool(TComponent* owner = nullptr, int minInterval = 1000);
    ~TDclTimerPool() override;

    int MinInterval() const { return minInterval_; }
    void SetMinInterval(int value);   // only while loading
    TDclTimerPoolEvent OnTimer;

    int Add(std::uint16_t Ident, int Interval, TDclTimerCallback Callback);
    void Remove(std::uint16_t Ident);
    void Clear();
    void Activate(bool on);
    int IndexOf(std::uint16_t Ident) const;
    TDclTimerItem* Item(std::uint16_t Ident) const;
    int Count() const { return int(items_.size()); }
    int EnabledCount() const;
    bool Running() const { return running_; }
    std::int32_t TickCounter() const { return tickCounter_; }

    // One tick of the system timer (it calls this; tests may too).
    void Tick();

private:
    friend class TDclTimerItem;
    int minInterval_;
    std::vector<std::unique_ptr<TDclTimerItem>> items_;
    std::unique_ptr<QTimer> timer_;
    bool running_ = false;
    bool ticking_ = false;
    bool removing_ = false;
    std::int32_t tickCounter_ = 0;
};

// The timer object of edits and buttons: on a pool slot of the library's application object,
// or on a private toolkit timer. A component (owned by none) so that it is the sender of its
// own OnTimer.
class TDclTimer : public TComponent {
public:
    TDclTimer(int Interval, bool Pooled, bool Enabled, TNotifyEvent OnTimer);
    ~TDclTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    int Interval() const { return interval_; }
    void SetInterval(int value);
    bool Pooled() const { return pooled_; }
    std::uint16_t Ident() const { return ident_; }
    TTimer* PrivateTimer() const { return timer_.get(); }
    TNotifyEvent OnTimer;

private:
    void Tick();
    std::unique_ptr<TTimer> timer_;
    std::uint16_t ident_ = 0;
    bool pooled_;
    bool enabled_;
    int interval_;
};

// The largest pooled interval: the biggest multiple of 50 that fits 16 bits.
constexpr int kMaxPooledInterval = 65500;
