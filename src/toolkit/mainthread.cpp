#include "toolkit/mainthread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace mainthread {
namespace {

struct Request {
    const std::function<void()>* call = nullptr;
    std::thread::id caller;
    std::exception_ptr error;
    bool done = false;
};

// The workers whose handed-over calls this thread is running, innermost last.
thread_local std::vector<std::thread::id> t_serving;

// Never destroyed: a worker may still wait here when the program ends, and destroying a
// condition variable that has waiters blocks.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request*> queue;
};
Shared& g = *new Shared;
std::mutex& g_mutex = g.mutex;
std::condition_variable& g_changed = g.changed;
std::deque<Request*>& g_queue = g.queue;

} // namespace

bool IsMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void Call(const std::function<void()>& call)
{
    if (IsMainThread()) {
        call();
        return;
    }
    Request request;
    request.call = &call;
    request.caller = std::this_thread::get_id();
    {
        std::lock_guard lock(g_mutex);
        g_queue.push_back(&request);
        g_changed.notify_all();
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { CheckSynchronize(); }, Qt::QueuedConnection);
    std::unique_lock lock(g_mutex);
    g_changed.wait(lock, [&] { return request.done; });
    if (request.error)
        std::rethrow_exception(request.error);
}

bool HoldsUp(std::thread::id worker)
{
    return worker == std::this_thread::get_id()
        || std::find(t_serving.begin(), t_serving.end(), worker) != t_serving.end();
}

bool CheckSynchronize()
{
    std::deque<Request*> pending;
    {
        std::lock_guard lock(g_mutex);
        pending.swap(g_queue);
    }
    for (Request* request : pending) {
        t_serving.push_back(request->caller);
        try {
            (*request->call)();
        } catch (...) {
            request->error = std::current_exception();
        }
        t_serving.pop_back();
        std::lock_guard lock(g_mutex);
        request->done = true;
        g_changed.notify_all();
    }
    return !pending.empty();
}

bool HasPending()
{
    std::lock_guard lock(g_mutex);
    return !g_queue.empty();
}

void WaitServing(const std::function<bool()>& done)
{
    for (;;) {
        {
            std::unique_lock lock(g_mutex);
            g_changed.wait(lock, [&] { return !g_queue.empty() || done(); });
            if (g_queue.empty())
                return;
        }
        CheckSynchronize();
    }
}

void WaitServingEvents(const std::function<bool()>& done)
{
    if (!QCoreApplication::instance()) {
        WaitServing(done);
        return;
    }
    // Wake posts an event, so a done() that turns true between the check and the wait still ends
    // the wait; a worker's hand-over posts one as well. Events posted while a posted event is
    // being handled are not delivered before it returns, and the wait may be inside one (a
    // queued call): the hand-overs are run here, the posted event only wakes the loop.
    while (!done()) {
        if (!CheckSynchronize())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void Wake()
{
    {
        std::lock_guard lock(g_mutex);
        g_changed.notify_all();
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
}

} // namespace mainthread
