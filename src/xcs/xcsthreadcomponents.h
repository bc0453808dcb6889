#pragma once

#include "toolkit/tcontrol.h"
#include "xcs/xcscomponent.h"
#include "xcs/xcsthreads.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

class QObject;

using TxcsExceptionEvent = std::function<void(TComponent* Sender, const std::exception& E)>;

// A worker thread as a component: OnExecute runs on its own thread (on the interface thread
// when Synchronized). Setting Suspended to False starts it.
class TxcsCustomThreadComponent : public TxcsComponent {
public:
    explicit TxcsCustomThreadComponent(TComponent* owner);
    ~TxcsCustomThreadComponent() override;

    TThreadPriority Priority() const { return priority_; }
    void SetPriority(TThreadPriority priority);
    int ReturnValue() const;
    void SetReturnValue(int value);
    bool Suspended() const { return suspended_; }
    void SetSuspended(bool suspended);
    bool Synchronized() const { return synchronized_; }
    void SetSynchronized(bool synchronized);

    bool Terminated() const;
    // Asks the thread to end; OnFinish follows on the interface thread.
    void Terminate();
    int WaitFor();
    // Asks the running thread to end, waits for it, and makes a new one with the same settings;
    // a thread that never started, or has ended, is replaced at once.
    // A thread is never killed (that would leave its locks and memory in an unknown state): a
    // handler that never checks Terminated is waited for until it returns. On the interface
    // thread the wait keeps the interface running (timers, paints, input), so the window never
    // freezes for it; a Restart asked for during that wait is the same restart, and freeing the
    // component during it waits for the handler there.
    // Asked for from one of this component's own handlers (OnExecute on either thread,
    // OnException, OnTerminate, OnFinish) while the thread waits for it, Restart only asks the
    // thread to end and returns: the restart follows from the event loop once the handler has
    // returned, since waiting there would wait for itself.
    void Restart();
    TxcsEventThread* Thread() const { return thread_.get(); }

    TNotifyEvent OnExecute;
    TxcsExceptionEvent OnException;
    TNotifyEvent OnTerminate;
    TNotifyEvent OnFinish;

private:
    class HandlerScope;
    void CreateThread();
    void EndThread();
    void Execute();
    bool InOwnHandler() const;

    std::unique_ptr<TxcsEventThread> thread_;
    // False once the component is freed: a handler that frees it still finds this.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    // While a handler runs: how many on the interface thread, and the worker running OnExecute.
    int handlersOnInterface_ = 0;
    std::atomic<std::thread::id> handlerWorker_{};
    // A restart asked for from a handler, made once the handler has returned; queued on this
    // object, so that one still queued when the component is freed is dropped with it.
    std::atomic<bool> restartPending_{false};
    std::unique_ptr<QObject> restartQueue_;
    // Set while Restart waits with the interface running: the destructor tells it through this.
    bool* destroyedWhileRestarting_ = nullptr;
    TThreadPriority priority_ = tpNormal;
    int returnValue_ = 0;
    bool suspended_ = true;
    bool synchronized_ = false;
};

class TxcsThreadComponent : public TxcsCustomThreadComponent {
public:
    using TxcsCustomThreadComponent::TxcsCustomThreadComponent;
};

// A timer whose ticks come from a worker thread: OnTimer every Interval ms while Enabled,
// on the interface thread when Synchronized.
class TxcsCustomThreadTimer : public TxcsComponent {
public:
    explicit TxcsCustomThreadTimer(TComponent* owner);
    ~TxcsCustomThreadTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TThreadPriority Priority() const { return priority_; }
    void SetPriority(TThreadPriority priority);
    bool Synchronized() const { return synchronized_; }
    void SetSynchronized(bool synchronized);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Ends the current wait at once; the next tick comes a full interval later.
    void Wake();

    TNotifyEvent OnTimer;

private:
    std::unique_ptr<TxcsTimerThread> thread_;
    int interval_ = 1000;
    TThreadPriority priority_ = tpNormal;
    bool synchronized_ = false;
    bool enabled_ = false;
};

class TxcsThreadTimer : public TxcsCustomThreadTimer {
public:
    using TxcsCustomThreadTimer::TxcsCustomThreadTimer;
};
