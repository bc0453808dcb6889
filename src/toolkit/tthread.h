#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TThread;
using TThreadNotifyEvent = std::function<void(TThread* Sender)>;

// A worker thread with the classic toolkit's life cycle. The worker runs Execute once; it begins
// when Resume is called on a thread made suspended, or when AfterConstruction runs for one that
// was not (whoever creates a thread calls AfterConstruction once the object is complete).
// A running thread cannot be suspended at an arbitrary point: Suspend only holds a thread that
// has not started yet.
class TThread {
public:
    explicit TThread(bool createSuspended);
    // Asks the thread to end, lets a thread that never started go, and waits for it.
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void AfterConstruction();
    void Resume();
    void Suspend();
    bool Suspended() const { return suspended_; }
    void SetSuspended(bool suspended);

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // True once Execute has been set going; a thread that never started never finishes.
    bool Started() const { return started_; }
    bool Finished() const { return finished_; }

    // Waits for the end of Execute and returns ReturnValue. On the user-interface thread it keeps
    // running the worker's synchronised calls while it waits. A thread that never started, and
    // one asked from its own run (see InOwnRun), cannot end while the caller waits: both answer
    // ReturnValue as it stands at once.
    int WaitFor();

    // True when called from the thread's own run: on its worker, or on a thread that runs a call
    // the worker handed over (Synchronize, a message box) and waits for. The thread cannot end
    // before such a caller returns, so nothing there may wait for it.
    bool InOwnRun() const;
    // Called from its own run, asks the thread to end, makes it free itself once its run has
    // returned, and answers true: its owner lets go of it instead of freeing it. Anywhere else
    // it changes nothing and answers false.
    bool FreeOnceEnded();

    bool FreeOnTerminate() const { return freeOnTerminate_; }
    void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }
    int ReturnValue() const { return returnValue_; }
    void SetReturnValue(int value) { returnValue_ = value; }
    TThreadPriority Priority() const { return priority_; }
    // Below normal lowers the worker's nice value; above normal needs privileges the program
    // does not ask for, so it stays normal where the system refuses.
    void SetPriority(TThreadPriority priority);

    // Runs on the user-interface thread when Execute has ended.
    TThreadNotifyEvent OnTerminate;

protected:
    virtual void Execute() = 0;
    virtual void DoTerminate();
    // Runs the call on the user-interface thread and waits for it.
    void Synchronize(const std::function<void()>& call);
    // Terminate and wait: a derived class calls it first in its destructor, so that its members
    // outlive the worker.
    void StopAndWait();

private:
    void Start();
    void Run();
    void ApplyPriority();

    std::thread thread_;
    std::mutex mutex_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    std::atomic<bool> started_{false};
    std::atomic<bool> suspended_;
    std::atomic<bool> freeOnTerminate_{false};
    std::atomic<int> returnValue_{0};
    std::atomic<TThreadPriority> priority_{tpNormal};
    std::atomic<int> tid_{0};
    std::atomic<std::thread::id> worker_{};
};

// Frees a thread its owner holds, or, when called from the thread's own run, lets it go to free
// itself once that run returns: a thread never waits for itself.
template <class T>
void FreeThread(std::unique_ptr<T>& thread)
{
    if (thread && thread->FreeOnceEnded())
        (void)thread.release();
    else
        thread.reset();
}
