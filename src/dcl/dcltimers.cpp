/*
 * Runs many logical timers off one shared system timer. A pool ticks every MinInterval
 * milliseconds, and each item fires on the ticks its divisor (interval divided by MinInterval)
 * divides, calling its own callback or the pool's OnTimer. TDclTimer puts either a slot of the
 * application object's pool or a private toolkit timer behind one Enabled and Interval interface.
 * The pool's vector owns the items. Ticks walk a snapshot of idents, so callbacks may add or
 * remove timers.
 */
#include "dcl/dcltimers.h"

#include "dcl/dclapplication.h"
#include "toolkit/extctrls.h"

#include <QTimer>
#include <algorithm>
#include <limits>

TDclTimerItem::TDclTimerItem(TDclTimerPool* pool, std::uint16_t ident) : pool_(pool), ident_(ident)
{
    if (!pool_)
        throw EInvalidOperation(QStringLiteral("TDclTimerItem: Invalid Owner or List"));
    // Matches the default 1000 ms interval: with MinInterval 250 the divisor is 4.
    divisor_ = 1000 / pool_->MinInterval();
}

void TDclTimerItem::SetEnabled(bool value)
{
    // Enabling is refused while RepeatLimit is 0, and every real change restarts the count from 0.
    if (enabled_ == value || (value && RepeatLimit == 0))
        return;
    enabled_ = value;
    counter_ = 0;
}

void TDclTimerItem::SetInterval(int value)
{
    const int min = pool_->MinInterval();
    // A value that MinInterval does not divide is ignored. With MinInterval 50 the longest
    // interval is 65500 (divisor 1310), and 0 or -100 both become 50.
    if (value == interval_ || value % min != 0)
        return;
    // The interval is 16 bits: a longer one runs at the longest the pool can count, a negative
    // one (like 0) at the shortest, rather than wrapping to some unrelated period.
    const int longest = TDclTimerInterval::Max / min * min;
    interval_ = std::uint16_t(std::clamp(value, min, longest));
    divisor_ = interval_ / min;
    counter_ = 0;
}

void TDclTimerItem::Tick()
{
    // The count wraps to 0 instead of overflowing, and the first tick reports 1. With RepeatLimit
    // -1 the count, which is never negative, never matches, so the item runs on.
    counter_ = counter_ == std::numeric_limits<std::int32_t>::max() ? 0 : counter_ + 1;
    if (counter_ == RepeatLimit)
        enabled_ = false;
    // The callback may free this item: work on copies.
    if (Callback) {
        const TDclTimerCallback callback = Callback;
        callback();
    } else if (pool_->OnTimer) {
        pool_->OnTimer(pool_, ident_, counter_);
    }
}

// ---------------------------------------------------------------- TDclTimerPool

TDclTimerPool::TDclTimerPool(TComponent* owner, int minInterval)
    : TDclCustomComponent(owner), minInterval_(TDclTimerInterval::Clamp(minInterval))
{
}

TDclTimerPool::~TDclTimerPool()
{
    Clear();
}

void TDclTimerPool::SetMinInterval(int value)
{
    // Outside loading or design time the call is ignored, because the existing items' divisors
    // were computed from the old value.
    if (ComponentState() & (csLoading | csDesigning))
        minInterval_ = TDclTimerInterval::Clamp(value);
}

int TDclTimerPool::Add(std::uint16_t Ident, int Interval, TDclTimerCallback Callback)
{
    // Duplicate idents are rejected, and the interval must be a multiple of MinInterval that fits
    // 16 bits.
    if (!items_.empty() && IndexOf(Ident) >= 0)
        throw Exception(QStringLiteral("List index out of bounds (%d)"));
    if (Interval < minInterval_ || Interval > TDclTimerInterval::Max || Interval % minInterval_ != 0)
        throw Exception(QStringLiteral("Interval not compatible with MinInterval property!"));
    items_.push_back(std::make_unique<TDclTimerItem>(this, Ident));
    TDclTimerItem* item = items_.back().get();
    item->SetInterval(Interval);
    item->Callback = std::move(Callback);
    // Restarts the system timer and resets the tick count to 1 for all items, so every Add
    // realigns the phase of the existing ones.
    Activate(true);
    return int(items_.size()) - 1;
}

void TDclTimerPool::Remove(std::uint16_t Ident)
{
    // While this flag is set, Tick returns at once. An unknown ident changes nothing, and removing
    // the last item stops the system timer.
    removing_ = true;
    const int index = IndexOf(Ident);
    if (index >= 0) {
        items_[index]->SetEnabled(false);
        items_[index]->Callback = nullptr;
        items_.erase(items_.begin() + index);
        if (items_.empty())
            Activate(false);
    }
    removing_ = false;
}

void TDclTimerPool::Clear()
{
    // The system timer stops before the items are freed.
    Activate(false);
    while (!items_.empty())
        items_.pop_back();
}

void TDclTimerPool::Activate(bool on)
{
    if (ComponentState() & csDesigning)
        return;
    // Created on first use. The QTimer is its own connection context, so the connection ends with
    // it.
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Tick(); });
    }
    // Always stops first. It restarts only when asked and when at least one item is enabled, and
    // the tick count restarts at 1, so an item with divisor 3 fires on ticks 3, 6 and 9.
    running_ = false;
    timer_->stop();
    if (on && EnabledCount() > 0) {
        timer_->start(minInterval_);
        tickCounter_ = 1;
        running_ = true;
    }
}

int TDclTimerPool::IndexOf(std::uint16_t Ident) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Ident() == Ident)
            return int(i);
    return -1;
}

TDclTimerItem* TDclTimerPool::Item(std::uint16_t Ident) const
{
    const int index = IndexOf(Ident);
    return index < 0 ? nullptr : items_[index].get();
}

int TDclTimerPool::EnabledCount() const
{
    return int(std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item->Enabled(); }));
}

void TDclTimerPool::Tick()
{
    // Skips a tick that arrives while another tick or a removal is still in progress.
    if (ticking_ || removing_)
        return;
    ticking_ = true;
    // Callbacks may add or free timers: walk the idents present when the tick began and look
    // each one up again, so a freed item is skipped and the others still tick.
    std::vector<std::uint16_t> idents;
    for (const auto& item : items_)
        idents.push_back(item->Ident());
    // Captured once, so every item in this pass tests the same tick even if a callback calls
    // Activate and resets the counter.
    const std::int32_t tick = tickCounter_;
    for (std::uint16_t ident : idents) {
        TDclTimerItem* item = Item(ident);
        if (item && item->Enabled() && tick % item->Divisor() == 0)
            item->Tick();
    }
    tickCounter_ = tickCounter_ == std::numeric_limits<std::int32_t>::max() ? 0 : tickCounter_ + 1;
    ticking_ = false;
}

// ---------------------------------------------------------------- TDclTimer

TDclTimer::TDclTimer(int Interval, bool Pooled, bool Enabled, TNotifyEvent OnTimer)
    : OnTimer(std::move(OnTimer)), pooled_(Pooled), enabled_(Enabled), interval_(Interval)
{
    if (pooled_) {
        // Clamped into 1..65500, then rounded up to a multiple of 50: 120 becomes 150, 1 becomes
        // 50, and 65500 stays.
        interval_ = (std::clamp(interval_, 1, kMaxPooledInterval) + 49) / 50 * 50;
        ident_ = DclApplication()->AddTimer(interval_, [this] { Tick(); });
        // An ident of 0 means the application pool gave no slot.
        if (ident_ == 0)
            throw EOutOfResources(QStringLiteral("Not enough timers available"));
        // Pool items start enabled, so a timer created disabled must switch its slot off here.
        DclApplication()->TimerItem(ident_)->SetEnabled(enabled_);
    } else {
        timer_ = std::make_unique<TTimer>(nullptr);
        timer_->SetEnabled(enabled_);
        timer_->SetInterval(interval_);
        timer_->OnTimer = [this](TComponent*) { Tick(); };
    }
}

TDclTimer::~TDclTimer()
{
    if (pooled_) {
        // The callback is cleared before removal, so the pool can no longer call into this object.
        if (TDclTimerItem* item = DclApplication()->TimerItem(ident_)) {
            item->SetEnabled(false);
            item->Callback = nullptr;
        }
        DclApplication()->RemoveTimer(ident_);
    } else {
        timer_->SetEnabled(false);
    }
}

void TDclTimer::Tick()
{
    // The handler may free this timer.
    if (const TNotifyEvent handler = OnTimer)
        handler(this);
}

void TDclTimer::SetEnabled(bool value)
{
    if (enabled_ == value)
        return;
    enabled_ = value;
    // For a pooled timer whose slot is missing, only the stored flag changes.
    if (!pooled_)
        timer_->SetEnabled(value);
    else if (TDclTimerItem* item = DclApplication()->TimerItem(ident_))
        item->SetEnabled(value);
}

void TDclTimer::SetInterval(int value)
{
    if (interval_ == value)
        return;
    interval_ = value;
    if (!pooled_) {
        timer_->SetInterval(value);
    } else if (TDclTimerItem* item = DclApplication()->TimerItem(ident_)) {
        // Not rounded: the item ignores what MinInterval does not divide and keeps what it
        // takes to 16 bits; the timer reads what it runs at.
        item->SetInterval(value);
        interval_ = item->Interval();
    }
}
