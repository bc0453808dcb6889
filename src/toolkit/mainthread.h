#pragma once

#include <functional>
#include <thread>

// Calls from worker threads into the user-interface thread. A worker hands a call over and
// waits for it; the user-interface thread runs it from its event loop, or at once while it waits
// for a worker itself, so that a worker and the interface thread never wait on each other.
namespace mainthread {

bool IsMainThread();

// Runs the call on the user-interface thread and returns when it has run; an exception it raises
// is raised again in the caller. On the user-interface thread it runs at once.
void Call(const std::function<void()>& call);

// True when the worker cannot go on before this thread does: this thread is the worker, or it runs
// (perhaps further down its stack) a call the worker handed over and waits for. Waiting here for
// that worker would wait for itself.
bool HoldsUp(std::thread::id worker);

// Runs the calls that workers have handed over (user-interface thread only); true when any ran.
bool CheckSynchronize();

// True while a worker waits for its call to run.
bool HasPending();

// User-interface thread: blocks until done() holds, running handed-over calls meanwhile.
// Whoever makes done() true calls Wake().
void WaitServing(const std::function<bool()>& done);
// User-interface thread: as WaitServing, but the event loop runs too (timers, paints, input), so
// the interface stays alive however long the wait lasts. Whatever the loop runs may reach the
// waiting caller again: the caller guards against that.
void WaitServingEvents(const std::function<bool()>& done);
void Wake();

} // namespace mainthread
