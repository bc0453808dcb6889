#include "xcs/xcsthreads.h"

#include <atomic>

#include "platform/paths.h"
#include "xcs/xcsregistry.h"
#include "xcs/xcsunits.h"

#include <QDir>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

void TxcsThread::TerminateRequest()
{
    Terminate();
    stoppedOnRequest_ = true;
    // Read on the interface thread, where the handler is set and cleared: a stop the worker asks
    // for may wait there while the interface thread drops the handler.
    Synchronize([this] {
        // A copy: the handler may free the one who set it, who clears it then.
        if (const TxcsThreadEvent handler = OnStop)
            handler(this);
    });
}

// ---------------------------------------------------------------- event thread

TxcsEventThread::~TxcsEventThread()
{
    SetOnRun(nullptr);
    StopAndWait();
}

void TxcsEventThread::SetOnRun(TxcsThreadEvent handler)
{
    std::lock_guard lock(handlerMutex_);
    onRun_ = std::move(handler);
}

void TxcsEventThread::Execute()
{
    RunEvent();
}

void TxcsEventThread::RunEvent()
{
    if (Terminated())
        return;
    if (synchronized_)
        Synchronize([this] { DoRunEvent(); });
    else
        DoRunEvent();
}

void TxcsEventThread::DoRunEvent()
{
    // Checked where the handler runs: a stop on the interface thread wins over a queued call.
    if (Terminated())
        return;
    TxcsThreadEvent handler;
    {
        std::lock_guard lock(handlerMutex_);
        handler = onRun_;
    }
    if (handler)
        handler(this);
}

// ---------------------------------------------------------------- timer thread

TxcsTimerThread::TxcsTimerThread(bool createSuspended) : TxcsEventThread(createSuspended)
{
}

TxcsTimerThread::~TxcsTimerThread()
{
    SetOnRun(nullptr);
    Terminate();
    Signal();
    StopAndWait();
}

void TxcsTimerThread::Execute()
{
    while (!Terminated()) {
        bool timedOut;
        {
            std::unique_lock lock(waitMutex_);
            timedOut = !waitEvent_.wait_for(lock, std::chrono::milliseconds(interval_.load()), [this] { return signalled_; });
            signalled_ = false;
        }
        if (timedOut && !Terminated())
            RunEvent();
    }
}

void TxcsTimerThread::Signal()
{
    std::lock_guard lock(waitMutex_);
    signalled_ = true;
    waitEvent_.notify_all();
}

void TxcsTimerThread::Wake()
{
    Signal();
    Resume();
}

void TxcsTimerThread::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    Signal();
}

// ---------------------------------------------------------------- monitors

namespace {
std::atomic<int> g_aliveMonitorThreads{0};
}

int TxcsMonitorThread::Alive()
{
    return g_aliveMonitorThreads.load();
}

TxcsMonitorThread::TxcsMonitorThread(std::function<void()> onChange)
    : TxcsThread(true), wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), onChange_(std::move(onChange))
{
    ++g_aliveMonitorThreads;
    SetFreeOnTerminate(true);
}

TxcsMonitorThread::~TxcsMonitorThread()
{
    --g_aliveMonitorThreads;
    if (wake_ >= 0)
        ::close(wake_);
}

void TxcsMonitorThread::TerminateRequest()
{
    TxcsThread::TerminateRequest();
    WakeWorker();
    // A monitor that never started frees itself here, as a started one does when it ends.
    if (Suspended())
        Resume();
}

void TxcsMonitorThread::WakeWorker()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
}

bool TxcsMonitorThread::WaitForChange(const std::vector<int>& fds, bool* changed)
{
    std::vector<pollfd> polls;
    polls.push_back({wake_, POLLIN, 0});
    for (const int fd : fds)
        polls.push_back({fd, POLLIN, 0});
    int n;
    do
        n = ::poll(polls.data(), polls.size(), -1);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return false;
    if (polls[0].revents) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t r = ::read(wake_, &count, sizeof count);
    }
    *changed = false;
    for (size_t i = 1; i < polls.size(); ++i)
        *changed = *changed || polls[i].revents;
    return true;
}

void TxcsMonitorThread::Changed()
{
    Synchronize([this] {
        // The stop is requested on this thread, so a change that waited for it is dropped.
        if (!Terminated() && onChange_)
            onChange_();
    });
}

TxcsFolderMonitorThread::TxcsFolderMonitorThread(const QString& folder, bool subtree, unsigned filter, std::function<void()> onChange)
    : TxcsMonitorThread(std::move(onChange))
{
    SetSettings(folder, subtree, filter);
    restart_ = false;
    // Armed here, so that every change after the monitor is made is seen.
    watch_ = platform::folderWatches().create();
    armed_ = watch_->arm(folder_, subtree_, filter_);
}

TxcsFolderMonitorThread::~TxcsFolderMonitorThread() = default;

void TxcsFolderMonitorThread::SetSettings(const QString& folder, bool subtree, unsigned filter)
{
    {
        std::lock_guard lock(xcsFolderMonitorLock());
        const QString trimmed = folder.trimmed();
        folder_ = trimmed.isEmpty() ? QDir::currentPath() : platform::hostPath(trimmed);
        subtree_ = subtree;
        filter_ = filter;
        restart_ = true;
    }
    WakeWorker();
}

void TxcsFolderMonitorThread::Execute()
{
    if (!armed_)
        return;
    while (!Terminated()) {
        bool changed = false;
        if (!WaitForChange({watch_->fd()}, &changed))
            break;
        if (Terminated())
            break;
        if (changed && watch_->readChanges())
            Changed();
        std::lock_guard lock(xcsFolderMonitorLock());
        if (restart_.exchange(false) && !watch_->arm(folder_, subtree_, filter_))
            break;
    }
}

TxcsRegistryMonitorThread::TxcsRegistryMonitorThread(platform::RegistryRoot root, const QString& key, bool subtree, unsigned filter, std::function<void()> onChange)
    : TxcsMonitorThread(std::move(onChange))
{
    SetSettings(root, key, subtree, filter);
    restart_ = false;
    wait_ = Arm();
}

TxcsRegistryMonitorThread::~TxcsRegistryMonitorThread() = default;

void TxcsRegistryMonitorThread::SetSettings(platform::RegistryRoot root, const QString& key, bool subtree, unsigned filter)
{
    {
        std::lock_guard lock(xcsRegistryMonitorLock());
        root_ = root;
        key_ = key;
        subtree_ = subtree;
        filter_ = filter;
        restart_ = true;
    }
    WakeWorker();
}

std::unique_ptr<TxcsRegistryChangeWait> TxcsRegistryMonitorThread::Arm()
{
    std::lock_guard lock(xcsRegistryMonitorLock());
    return xcsRegistryChangeWait(root_, key_, subtree_, filter_);
}

void TxcsRegistryMonitorThread::Execute()
{
    // The armed state includes whether the key exists, so its appearing and vanishing are
    // changes too.
    while (!Terminated() && wait_) {
        bool changed = false;
        if (!WaitForChange(wait_->Fds(), &changed))
            break;
        if (Terminated())
            break;
        if (changed && wait_->Changed())
            Changed();
        if (restart_.exchange(false))
            wait_ = Arm();
    }
}
