#pragma once

#include "platform/folderwatch.h"
#include "platform/registry.h"
#include "toolkit/tthread.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class TxcsThread;
using TxcsThreadEvent = std::function<void(TxcsThread* Sender)>;

// A worker with a stop notice: TerminateRequest ends it and tells the stop handler on the
// user-interface thread.
class TxcsThread : public TThread {
public:
    using TThread::TThread;
    virtual void TerminateRequest();
    bool StoppedOnRequest() const { return stoppedOnRequest_; }
    TxcsThreadEvent OnStop;

protected:
    void Execute() override {}

private:
    std::atomic<bool> stoppedOnRequest_{false};
};

// Runs its handler once, on the user-interface thread when Synchronized, else on the worker.
class TxcsEventThread : public TxcsThread {
public:
    using TxcsThread::TxcsThread;
    ~TxcsEventThread() override;
    void SetOnRun(TxcsThreadEvent handler);
    bool Synchronized() const { return synchronized_; }
    void SetSynchronized(bool value) { synchronized_ = value; }

protected:
    void Execute() override;
    // Fires the handler once, where Synchronized says.
    void RunEvent();
    virtual void DoRunEvent();

private:
    std::mutex handlerMutex_;
    TxcsThreadEvent onRun_;
    std::atomic<bool> synchronized_{false};
};

// Runs its handler every Interval milliseconds until it is ended.
class TxcsTimerThread : public TxcsEventThread {
public:
    explicit TxcsTimerThread(bool createSuspended);
    ~TxcsTimerThread() override;
    int Interval() const { return interval_; }
    // A new interval starts a new wait at once.
    void SetInterval(int ms);
    // Ends the current wait without a tick, and lets a suspended thread start.
    void Wake();

protected:
    void Execute() override;

private:
    void Signal();

    std::atomic<int> interval_{1000};
    std::mutex waitMutex_;
    std::condition_variable waitEvent_;
    bool signalled_ = false;
};

// What the monitors share: a wake-up descriptor, new settings taken by the worker, and a change
// handler that runs on the user-interface thread and never after the stop.
class TxcsMonitorThread : public TxcsThread {
public:
    ~TxcsMonitorThread() override;
    void TerminateRequest() override;
    // Monitor threads not yet freed: a stopped monitor's thread ends on its own, and whoever
    // replaces the service it watches must wait for this to reach 0.
    static int Alive();

protected:
    TxcsMonitorThread(std::function<void()> onChange);
    // Waits until one of the descriptors or the wake-up is readable; false when the wait failed.
    // *changed tells whether one of the descriptors (not the wake-up) woke it.
    bool WaitForChange(const std::vector<int>& fds, bool* changed);
    void Changed();
    void WakeWorker();

    std::atomic<bool> restart_{false};

private:
    int wake_ = -1;
    std::function<void()> onChange_;
};

class TxcsFolderMonitorThread : public TxcsMonitorThread {
public:
    // Frees itself when it ends; made suspended.
    TxcsFolderMonitorThread(const QString& folder, bool subtree, unsigned filter, std::function<void()> onChange);
    ~TxcsFolderMonitorThread() override;
    // Stores the settings and wakes the worker, which arms them itself.
    void SetSettings(const QString& folder, bool subtree, unsigned filter);

protected:
    void Execute() override;

private:
    QString folder_;
    bool subtree_;
    unsigned filter_;
    std::unique_ptr<platform::FolderWatch> watch_;
    bool armed_ = false;
};

class TxcsRegistryChangeWait;

class TxcsRegistryMonitorThread : public TxcsMonitorThread {
public:
    TxcsRegistryMonitorThread(platform::RegistryRoot root, const QString& key, bool subtree, unsigned filter, std::function<void()> onChange);
    ~TxcsRegistryMonitorThread() override;
    void SetSettings(platform::RegistryRoot root, const QString& key, bool subtree, unsigned filter);

protected:
    void Execute() override;

private:
    std::unique_ptr<TxcsRegistryChangeWait> Arm();

    std::unique_ptr<TxcsRegistryChangeWait> wait_;

    platform::RegistryRoot root_;
    QString key_;
    bool subtree_;
    unsigned filter_;
};
