/*
 * Tests the TThread wrapper through LambdaThread, a subclass that runs a supplied body as its work
 * and can flag when it is destroyed. The cases cover a suspended start and a return value, calls
 * handed to the interface thread and OnTerminate, an exception carried back to the worker,
 * destruction while the worker is waiting on such a call, self-freeing and priority. They also
 * cover a message box asked for by a worker, and WaitFor or FreeThread issued from inside the
 * thread's own run. The test thread is the interface thread, so whatever waits on it must serve
 * the worker's queued calls, or the worker blocks.
 */
#include "support/hangguard.h"
#include "support/recordingresponder.h"

#include "toolkit/dialogs.h"
#include "toolkit/mainthread.h"
#include "toolkit/tthread.h"

#include "support/waitfor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {

// Runs the given body as its Execute.
class LambdaThread : public TThread {
public:
    // suspended goes straight to TThread, and freed may be null. When freed is set, it is raised
    // once the destructor has waited for the worker.
    LambdaThread(bool suspended, std::function<void(LambdaThread&)> body, std::atomic<bool>* freed = nullptr)
        : TThread(suspended), body_(std::move(body)), freed_(freed) {}
    ~LambdaThread() override
    {
        // Members are destroyed before the base destructor runs, so the worker must be stopped
        // here while body_ and everything it captures are still alive.
        StopAndWait();
        if (freed_)
            *freed_ = true;
    }
    using TThread::Synchronize;

protected:
    void Execute() override { body_(*this); }

private:
    std::function<void(LambdaThread&)> body_;
    // Not owned. It points at a flag that must outlive this object.
    std::atomic<bool>* freed_;
};

// Needs a live QCoreApplication, because it compares the calling thread with the application
// object's thread.
bool OnUiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

TEST(TThread, SuspendedThreadWaitsForResumeAndReturnsItsValue)
{
    std::atomic<bool> ran{false};
    LambdaThread thread(true, [&](LambdaThread& t) { ran = true; t.SetReturnValue(42); });
    // With suspended true, AfterConstruction must not start the body.
    thread.AfterConstruction();
    EXPECT_TRUE(thread.Suspended());
    EXPECT_FALSE(ran);
    thread.Resume();
    // Blocks until Execute returns, then gives the 42 the body set.
    EXPECT_EQ(thread.WaitFor(), 42);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(thread.Finished());
}

TEST(TThread, SynchronizeAndOnTerminateRunOnTheInterfaceThread)
{
    bool syncOnUi = false, terminateOnUi = false;
    // Here Resume alone starts the suspended thread, with no AfterConstruction call.
    LambdaThread thread(true, [&](LambdaThread& t) { t.Synchronize([&] { syncOnUi = OnUiThread(); }); });
    thread.OnTerminate = [&](TThread*) { terminateOnUi = OnUiThread(); };
    thread.Resume();
    // Called on the interface thread, so it has to run the worker's Synchronize call while
    // waiting, or both would block.
    thread.WaitFor();
    EXPECT_TRUE(syncOnUi);
    EXPECT_TRUE(terminateOnUi);
}

TEST(TThread, SynchronizeRaisesTheCallsExceptionInTheWorker)
{
    std::atomic<bool> caught{false};
    LambdaThread thread(false, [&](LambdaThread& t) {
        try {
            // The exception thrown on the interface thread reaches the worker with its own type,
            // so this catch sees it.
            t.Synchronize([] { throw std::runtime_error("boom"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    thread.AfterConstruction();
    thread.WaitFor();
    EXPECT_TRUE(caught);
}

TEST(TThread, DestructionWhileTheWorkerWaitsInSynchronizeDoesNotDeadlock)
{
    std::atomic<bool> inside{false};
    // A plain int is enough, because it is only touched inside Synchronize calls, which run on the
    // interface thread.
    int calls = 0;
    auto* thread = new LambdaThread(false, [&](LambdaThread& t) {
        inside = true;
        // At least one call, even when the destructor's termination comes first.
        do
            t.Synchronize([&] { ++calls; });
        while (!t.Terminated());
    });
    thread->AfterConstruction();
    // Waits until the worker is in its loop, so the delete below lands while Synchronize calls are
    // still being made.
    while (!inside)
        QThread::yieldCurrentThread();
    delete thread;   // waits, serving the worker's calls
    // At least one served call shows the destructor both served the worker and ended its loop by
    // asking it to terminate.
    EXPECT_GE(calls, 1);
}

TEST(TThread, ANeverStartedThreadIsFreedWithoutRunning)
{
    std::atomic<bool> ran{false};
    {
        // Never resumed, so leaving the block must free the thread without the body ever running.
        LambdaThread thread(true, [&](LambdaThread&) { ran = true; });
        thread.AfterConstruction();
    }
    EXPECT_FALSE(ran);
}

TEST(TThread, FreeOnTerminateFreesTheThreadWhenItEnds)
{
    // Outlives the test: a thread freed only after the deadline still has somewhere to say so.
    static std::atomic<bool> freed;
    freed = false;
    auto* thread = new LambdaThread(true, [](LambdaThread&) {}, &freed);
    // From here the thread deletes itself when it ends. The test never deletes it.
    thread->SetFreeOnTerminate(true);
    thread->Resume();
    const QDeadlineTimer deadline(10'000);
    while (!freed && !deadline.hasExpired()) {
        // Nothing else serves interface-thread calls while the test spins, so the loop does it
        // itself.
        mainthread::CheckSynchronize();
        QThread::yieldCurrentThread();
    }
    if (!freed)
        FAIL() << "A thread that frees itself when it ends was still not freed 10 s after it started.";
}

TEST(TThread, BelowNormalPriorityRaisesTheWorkersNiceValue)
{
    std::atomic<int> nice{-100};
    // Linux treats a thread id passed with PRIO_PROCESS as that one thread, so this reads the
    // worker's own nice value. The starting -100 is outside the nice range, so a body that never
    // ran fails the check.
    LambdaThread thread(true, [&](LambdaThread&) { nice = ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid))); });
    thread.SetPriority(tpLowest);
    thread.Resume();
    thread.WaitFor();
    EXPECT_GE(nice, 10);
}

TEST(TThread, AMessageBoxAskedForByAWorkerOpensOnTheInterfaceThread)
{
    Responder().Clear();
    std::atomic<int> answer{0};
    LambdaThread thread(true, [&](LambdaThread&) { answer = dialogs::MessageBox(QStringLiteral("Из потока"), QStringLiteral("TRV"), MB_YESNO); });
    // Set before Resume, so the answer is already queued when the worker's box asks for it.
    Responder().answers = {IDNO};
    thread.Resume();
    thread.WaitFor();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Из потока"));
    EXPECT_EQ(answer, IDNO);
}

TEST(TThread, AWaitOrAFreeFromItsOwnRunReturnsAndTheThreadEndsAfterIt)
{
    enum Where { InExecute, InSynchronize, InOnTerminate, InLoopOfACall };
    struct Case {
        const char* name;
        Where where;
    };
    const Case cases[] = {
        {"Execute on the worker", InExecute},
        {"a call handed to the interface thread", InSynchronize},
        {"OnTerminate", InOnTerminate},
        // As a message box the worker asked for runs the interface's timers and input.
        {"a timer run by an event loop inside the worker's call", InLoopOfACall},
    };
    // Every position is run twice: once only waiting, and once also handing the thread to
    // FreeThread.
    for (const bool free : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(free ? "free from " : "WaitFor from ") + c.name);
            HangGuard guard(c.name);
            // Outlives the case: a thread handed over frees itself after the case has looked.
            static std::atomic<bool> freed;
            freed = false;
            // Held in a unique_ptr so FreeThread can take it over and leave it null, which the
            // check below relies on.
            std::unique_ptr<LambdaThread> thread;
            std::atomic<int> waited{-1};
            std::atomic<bool> returned{false};
            // Runs inside the thread's own run, where a blocking WaitFor could never return. It
            // must give back the current return value instead.
            auto act = [&] {
                waited = thread->WaitFor();
                if (free)
                    FreeThread(thread);
                returned = true;
            };
            // The body picks where act runs. For InOnTerminate the body does nothing, and act is
            // attached to OnTerminate below.
            thread = std::make_unique<LambdaThread>(true, [&](LambdaThread& t) {
                if (c.where == InExecute) {
                    act();
                } else if (c.where == InSynchronize) {
                    t.Synchronize(act);
                } else if (c.where == InLoopOfACall) {
                    t.Synchronize([&] {
                        // Queued with a zero delay, act runs from the nested processEvents loop
                        // inside the Synchronize call. The loop ends once act sets returned.
                        QTimer::singleShot(0, act);
                        while (!returned)
                            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                    });
                }
            }, &freed);
            if (c.where == InOnTerminate)
                thread->OnTerminate = [&](TThread*) { act(); };
            // Nothing changes the value afterwards, so every WaitFor in the case should give 3.
            thread->SetReturnValue(3);
            thread->Resume();
            EXPECT_TRUE(waitFor([&] { return returned.load(); }));
            EXPECT_EQ(waited, 3);   // as it stood: the run could not end while it was asked
            if (free) {
                EXPECT_EQ(thread, nullptr);
                EXPECT_TRUE(waitFor([&] { return freed.load(); }));   // it freed itself once it ended
            } else {
                // A later WaitFor from outside the run still gives 3, and the run has fully ended.
                EXPECT_EQ(thread->WaitFor(), 3);
                EXPECT_TRUE(thread->Finished());
            }
        }
    }
}

} // namespace
