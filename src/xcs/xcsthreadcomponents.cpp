#include "xcs/xcsthreadcomponents.h"

#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/mainthread.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"

#include <QObject>

// Marks a handler of the component as running on this thread; the last one to return hands on
// a restart it asked for.
class TxcsCustomThreadComponent::HandlerScope {
public:
    explicit HandlerScope(TxcsCustomThreadComponent& component)
        : component_(component), alive_(component.alive_), onWorker_(!mainthread::IsMainThread())
    {
        if (onWorker_)
            component_.handlerWorker_ = std::this_thread::get_id();
        else
            ++component_.handlersOnInterface_;
    }
    ~HandlerScope()
    {
        // The handler may have freed the component.
        if (!*alive_)
            return;
        if (onWorker_)
            component_.handlerWorker_ = std::thread::id();
        else if (--component_.handlersOnInterface_ > 0)
            return;
        if (component_.restartPending_.exchange(false)) {
            TxcsCustomThreadComponent* component = &component_;
            QMetaObject::invokeMethod(component_.restartQueue_.get(), [component] { component->Restart(); },
                                      Qt::QueuedConnection);
        }
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    TxcsCustomThreadComponent& component_;
    const std::shared_ptr<const std::atomic<bool>> alive_;
    const bool onWorker_;
};

TxcsCustomThreadComponent::TxcsCustomThreadComponent(TComponent* owner)
    : TxcsComponent(owner), restartQueue_(std::make_unique<QObject>())
{
    if (!Designing())
        CreateThread();
}

TxcsCustomThreadComponent::~TxcsCustomThreadComponent()
{
    *alive_ = false;
    if (destroyedWhileRestarting_)
        *destroyedWhileRestarting_ = true;
    if (thread_) {
        thread_->SetOnRun(nullptr);
        thread_->OnTerminate = nullptr;
        thread_->OnStop = nullptr;
        EndThread();
    }
    // Only now that no worker can queue a restart: freeing the queue drops one still waiting.
    restartQueue_.reset();
}

void TxcsCustomThreadComponent::EndThread()
{
    thread_->TerminateRequest();
    // OnExecute reads thread_ on the worker (Terminated, Terminate, ReturnValue), so the pointer
    // is let go only once the worker has ended; a thread that never started ends at once, and
    // one asked from its own run ends, and frees itself, once that run returns.
    thread_->WaitFor();
    FreeThread(thread_);
}

void TxcsCustomThreadComponent::CreateThread()
{
    thread_ = std::make_unique<TxcsEventThread>(true);
    thread_->SetPriority(priority_);
    thread_->SetSynchronized(synchronized_);
    thread_->SetReturnValue(returnValue_);
    thread_->SetOnRun([this](TxcsThread*) { Execute(); });
    thread_->OnTerminate = [this](TThread*) {
        HandlerScope scope(*this);
        const TNotifyEvent handler = OnTerminate;
        Fire(handler, this);
    };
    thread_->OnStop = [this](TxcsThread*) {
        HandlerScope scope(*this);
        const TNotifyEvent handler = OnFinish;
        Fire(handler, this);
    };
    if (!suspended_)
        thread_->Resume();
}

void TxcsCustomThreadComponent::Execute()
{
    HandlerScope scope(*this);
    try {
        // Copies: a handler may free the component, and its own closure with it.
        if (const TNotifyEvent handler = OnExecute)
            handler(this);
    } catch (const std::exception& e) {
        const std::exception_ptr error = std::current_exception();
        mainthread::Call([&] {
            HandlerScope interfaceScope(*this);
            if (const TxcsExceptionEvent handler = OnException) {
                Dispatch([&] { handler(this, e); });
                return;
            }
            const auto* own = dynamic_cast<const Exception*>(&e);
            dialogs::MessageBox(own ? own->Message() : QString::fromUtf8(e.what()),
                                Application ? Application->Title() : QString(), MB_OK | MB_ICONERROR);
        });
    }
}

void TxcsCustomThreadComponent::SetPriority(TThreadPriority priority)
{
    priority_ = priority;
    if (thread_)
        thread_->SetPriority(priority);
}

int TxcsCustomThreadComponent::ReturnValue() const
{
    return thread_ ? thread_->ReturnValue() : returnValue_;
}

void TxcsCustomThreadComponent::SetReturnValue(int value)
{
    returnValue_ = value;
    if (thread_)
        thread_->SetReturnValue(value);
}

void TxcsCustomThreadComponent::SetSuspended(bool suspended)
{
    suspended_ = suspended;
    if (thread_)
        thread_->SetSuspended(suspended);
}

void TxcsCustomThreadComponent::SetSynchronized(bool synchronized)
{
    synchronized_ = synchronized;
    if (thread_)
        thread_->SetSynchronized(synchronized);
}

bool TxcsCustomThreadComponent::Terminated() const
{
    return !thread_ || thread_->Terminated();
}

void TxcsCustomThreadComponent::Terminate()
{
    if (thread_)
        thread_->TerminateRequest();
}

int TxcsCustomThreadComponent::WaitFor()
{
    return thread_ ? thread_->WaitFor() : returnValue_;
}

void TxcsCustomThreadComponent::Restart()
{
    if (Designing() || destroyedWhileRestarting_)
        return;
    if (InOwnHandler()) {
        // The thread waits for this handler, or is this handler: ask it to end and restart
        // once the handler has returned.
        if (thread_)
            thread_->Terminate();
        restartPending_ = true;
        return;
    }
    // Only a running thread is waited for: one that never started, or has ended, is replaced at
    // once (a thread that never started would never finish).
    if (thread_ && thread_->Started() && !thread_->Finished() && mainthread::IsMainThread()) {
        thread_->OnStop = nullptr;
        thread_->TerminateRequest();
        bool destroyed = false;
        destroyedWhileRestarting_ = &destroyed;
        const TxcsEventThread* thread = thread_.get();
        mainthread::WaitServingEvents([&] { return destroyed || thread->Finished(); });
        if (destroyed)
            return;
        destroyedWhileRestarting_ = nullptr;
    }
    if (thread_) {
        thread_->OnStop = nullptr;
        EndThread();
    }
    CreateThread();
}

bool TxcsCustomThreadComponent::InOwnHandler() const
{
    if (mainthread::IsMainThread())
        return handlersOnInterface_ > 0;
    return handlerWorker_.load() == std::this_thread::get_id();
}

// ---------------------------------------------------------------- thread timer

TxcsCustomThreadTimer::TxcsCustomThreadTimer(TComponent* owner) : TxcsComponent(owner)
{
}

TxcsCustomThreadTimer::~TxcsCustomThreadTimer()
{
    FreeThread(thread_);
}

void TxcsCustomThreadTimer::SetInterval(int ms)
{
    interval_ = ms;
    if (thread_)
        thread_->SetInterval(ms);
}

void TxcsCustomThreadTimer::SetPriority(TThreadPriority priority)
{
    priority_ = priority;
    if (thread_)
        thread_->SetPriority(priority);
}

void TxcsCustomThreadTimer::SetSynchronized(bool synchronized)
{
    synchronized_ = synchronized;
    if (thread_)
        thread_->SetSynchronized(synchronized);
}

void TxcsCustomThreadTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (Designing())
        return;
    if (!enabled) {
        // From OnTimer the thread ends once the handler returns.
        FreeThread(thread_);
        return;
    }
    thread_ = std::make_unique<TxcsTimerThread>(true);
    thread_->SetInterval(interval_);
    thread_->SetPriority(priority_);
    thread_->SetSynchronized(synchronized_);
    thread_->SetOnRun([this](TxcsThread*) {
        // On the interface thread an exception goes to the application's handler; on the
        // worker it ends the timer's thread.
        // A copy: the handler may free the timer, and its own closure with it.
        const TNotifyEvent handler = OnTimer;
        if (mainthread::IsMainThread())
            Fire(handler, this);
        else if (handler)
            handler(this);
    });
    thread_->Resume();
}

void TxcsCustomThreadTimer::Wake()
{
    if (thread_)
        thread_->Wake();
}
