#include "toolkit/tthread.h"

#include "toolkit/mainthread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int NiceOf(TThreadPriority priority)
{
    switch (priority) {
    case tpIdle: return 19;
    case tpLowest: return 10;
    case tpLower: return 5;
    case tpNormal: return 0;
    case tpHigher: return -5;
    case tpHighest: return -10;
    case tpTimeCritical: return -15;
    }
    return 0;
}

} // namespace

TThread::TThread(bool createSuspended) : suspended_(createSuspended)
{
}

TThread::~TThread()
{
    if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
        // A thread that frees itself ends on its own worker.
        thread_.detach();
        return;
    }
    StopAndWait();
}

void TThread::StopAndWait()
{
    Terminate();
    if (!started_) {
        suspended_ = false;
        return;
    }
    // From its own run the thread cannot end before this returns: it ends once the run does.
    if (InOwnRun())
        return;
    if (thread_.joinable()) {
        WaitFor();
        thread_.join();
    }
}

void TThread::AfterConstruction()
{
    if (!suspended_)
        Start();
}

void TThread::Resume()
{
    suspended_ = false;
    Start();
}

void TThread::Suspend()
{
    if (!started_)
        suspended_ = true;
}

void TThread::SetSuspended(bool suspended)
{
    if (suspended)
        Suspend();
    else
        Resume();
}

void TThread::Start()
{
    std::lock_guard lock(mutex_);
    if (started_)
        return;
    started_ = true;
    thread_ = std::thread([this] { Run(); });
    worker_ = thread_.get_id();
}

void TThread::Run()
{
    // Start stores thread_ after the worker is running; a thread that frees itself reads it when
    // it ends, so it waits until Start is done with it.
    { std::lock_guard lock(mutex_); }
    tid_ = int(::syscall(SYS_gettid));
    ApplyPriority();
    try {
        Execute();
    } catch (...) {
        // An exception that Execute lets out ends the thread; the classic thread keeps it quiet.
    }
    try {
        DoTerminate();
    } catch (...) {
    }
    // Read after the last call of the run: its handlers may hand the thread over to free itself.
    const bool freeIt = freeOnTerminate_;
    finished_ = true;
    mainthread::Wake();
    if (freeIt)
        delete this;
}

void TThread::DoTerminate()
{
    // Read on the interface thread, where the handler is set and cleared.
    Synchronize([this] {
        // A copy: the handler may free the one who set it, who clears it then.
        if (const TThreadNotifyEvent handler = OnTerminate)
            handler(this);
    });
}

bool TThread::InOwnRun() const
{
    const std::thread::id worker = worker_;
    return worker != std::thread::id() && mainthread::HoldsUp(worker);
}

bool TThread::FreeOnceEnded()
{
    // The worker is this caller or waits for it, so it cannot pass the point where it reads the
    // flag meanwhile.
    if (!started_ || finished_ || !InOwnRun())
        return false;
    Terminate();
    freeOnTerminate_ = true;
    return true;
}

int TThread::WaitFor()
{
    if (!started_ || finished_ || InOwnRun())
        return returnValue_;
    if (mainthread::IsMainThread())
        mainthread::WaitServing([this] { return finished_.load(); });
    else
        while (!finished_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return returnValue_;
}

void TThread::Synchronize(const std::function<void()>& call)
{
    mainthread::Call(call);
}

void TThread::SetPriority(TThreadPriority priority)
{
    priority_ = priority;
    if (started_ && !finished_)
        ApplyPriority();
}

void TThread::ApplyPriority()
{
    const int tid = tid_;
    if (tid == 0)
        return;
    const int nice = NiceOf(priority_);
    if (::setpriority(PRIO_PROCESS, id_t(tid), nice) != 0 && nice < 0)
        ::setpriority(PRIO_PROCESS, id_t(tid), 0);
}
