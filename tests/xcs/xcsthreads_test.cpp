/*
 * Exercises the xcs thread classes against a live Qt interface thread. TxcsThreadTimer ticks on a
 * worker, or on the interface thread when synchronized. TxcsThreadComponent runs OnExecute on a
 * worker and reports termination, exceptions and its return value back on the interface thread.
 * Most cases stop, restart, wait on or free the object from inside its own handlers, or while a
 * call queued for the interface thread is still pending. They then assert that nothing hangs,
 * nothing runs twice and no error box appears. Bare TxcsEventThread and TxcsTimerThread objects
 * are also checked when they are never started.
 */
#include "support/hangguard.h"
#include "support/recordingresponder.h"

#include "support/waitfor.h"
#include "toolkit/extctrls.h"
#include "toolkit/mainthread.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"
#include "xcs/xcsthreadcomponents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Dereferences the application instance, so a QCoreApplication must exist before any handler calls
// this.
bool OnUiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

TEST(TxcsThreadTimer, TicksAndANewIntervalEndsTheCurrentWait)
{
    TComponent owner;
    auto* timer = new TxcsThreadTimer(&owner);
    std::atomic<int> ticks{0};
    timer->OnTimer = [&](TComponent* sender) { EXPECT_EQ(sender, timer); ++ticks; };
    // A 5 ms interval means three ticks arrive quickly, which shows the timer repeats rather than
    // firing once.
    timer->SetInterval(5);
    timer->SetEnabled(true);
    EXPECT_TRUE(waitFor([&] { return ticks >= 3; }));

    // A wait of an hour is cut short by the new interval.
    timer->SetInterval(3600 * 1000);
    // Wake makes the worker begin the hour-long wait afresh, so any tick that follows must come
    // from SetInterval(5) cutting that wait short.
    timer->Wake();
    const int before = ticks;
    timer->SetInterval(5);
    // Requiring two ticks beyond before proves the timer keeps running at the new rate, not just
    // that the interrupted wait ended once.
    EXPECT_TRUE(waitFor([&] { return ticks > before + 1; }));

    timer->SetEnabled(false);
    const int stopped = ticks;
    // Disabling an already disabled timer is accepted and produces no further tick.
    timer->SetEnabled(false);
    EXPECT_EQ(ticks, stopped);
}

TEST(TxcsThreadTimer, SynchronizedTicksRunOnTheInterfaceThreadAndDestructionWhileOneWaitsEndsCleanly)
{
    auto* timer = new TxcsThreadTimer(nullptr);
    bool allOnUi = true;
    int ticks = 0;
    timer->OnTimer = [&](TComponent*) { allOnUi = allOnUi && OnUiThread(); ++ticks; };
    // Synchronized is set before enabling, so even the first tick is delivered on the interface
    // thread.
    timer->SetSynchronized(true);
    timer->SetInterval(1);
    timer->SetEnabled(true);
    EXPECT_TRUE(waitFor([&] { return ticks >= 2; }));
    EXPECT_TRUE(allOnUi);

    // The worker now waits for the interface thread to run its tick; destruction must neither
    // hang nor run the handler.
    while (!mainthread::HasPending())
        QThread::yieldCurrentThread();
    // The spin above holds the interface thread busy until the worker has queued a tick for it.
    // That tick is therefore still pending when the timer is deleted below.
    const int before = ticks;
    delete timer;
    // The pending tick is dropped rather than run after the timer is gone.
    EXPECT_EQ(ticks, before);
}

TEST(TxcsThreadTimer, StoppedOrFreedFromItsOwnOnTimerItEndsOnceTheHandlerReturns)
{
    enum Route { Disable, DisableAndEnable, NewInterval, FreeTimer, FreeOwner };
    struct Case {
        const char* name;
        Route route;
        bool synchronized;
    };
    const Case cases[] = {
        {"Enabled off on the worker", Disable, false},
        {"Enabled off on the interface thread", Disable, true},
        {"Enabled off and on again on the worker", DisableAndEnable, false},
        {"Enabled off and on again on the interface thread", DisableAndEnable, true},
        {"a new Interval on the worker", NewInterval, false},
        {"the timer freed on the worker", FreeTimer, false},
        {"the timer freed on the interface thread", FreeTimer, true},
        {"the owner freed on the worker", FreeOwner, false},
        {"the owner freed on the interface thread", FreeOwner, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HangGuard guard(c.name);
        auto* owner = new TComponent(nullptr);
        auto* timer = new TxcsThreadTimer(owner);
        std::atomic<int> ticks{0};
        std::atomic<bool> returned{false};
        // Only the first tick acts; any later tick just bumps the count, so a tick that should not
        // have come shows up as a count above 1.
        timer->OnTimer = [&, timer](TComponent*) {
            if (++ticks > 1)
                return;
            switch (c.route) {
            case Disable: timer->SetEnabled(false); break;
            case DisableAndEnable: timer->SetEnabled(false); timer->SetEnabled(true); break;
            case NewInterval: timer->SetInterval(2); break;
            case FreeTimer: delete timer; break;
            // Nulling the owner makes the delete at the end of the loop do nothing in this route.
            case FreeOwner: delete owner; owner = nullptr; break;
            }
            returned = true;
        };
        timer->SetSynchronized(c.synchronized);
        timer->SetInterval(1);
        timer->SetEnabled(true);
        EXPECT_TRUE(waitFor([&] { return returned.load(); }));
        if (c.route == DisableAndEnable || c.route == NewInterval) {
            // Routes that leave the timer enabled must keep ticking: at least two more ticks after
            // the one that acted.
            EXPECT_TRUE(waitFor([&] { return ticks >= 3; }));
        } else {
            // Many intervals later no tick has come after the one that stopped it.
            QThread::msleep(50);
            // Runs any tick still queued for the interface thread before counting, so a
            // synchronized tick that slipped through would be caught.
            QCoreApplication::processEvents();
            EXPECT_EQ(ticks, 1);
        }
        // Deleting a null owner, as left by the FreeOwner route, does nothing.
        delete owner;
    }
}

TEST(TxcsThreadComponent, RunsOnExecuteOnItsThreadWhenResumed)
{
    TxcsThreadComponent component(nullptr);
    std::atomic<bool> onWorker{false};
    bool terminateOnUi = false;
    // The value set through Thread() inside OnExecute is what WaitFor and ReturnValue report
    // afterwards.
    component.OnExecute = [&](TComponent*) { onWorker = !OnUiThread(); component.Thread()->SetReturnValue(7); };
    component.OnTerminate = [&](TComponent*) { terminateOnUi = OnUiThread(); };
    EXPECT_TRUE(component.Suspended());
    component.SetSuspended(false);
    EXPECT_EQ(component.WaitFor(), 7);
    EXPECT_TRUE(onWorker);
    // OnTerminate has already run on the interface thread by the time WaitFor returns.
    EXPECT_TRUE(terminateOnUi);
    EXPECT_EQ(component.ReturnValue(), 7);
}

TEST(TxcsThreadComponent, RestartOfAThreadThatNeverRanOrHasEndedMakesTheNewOneAtOnce)
{
    auto* component = new TxcsThreadComponent(nullptr);
    std::atomic<int> runs{0};
    component->OnExecute = [&](TComponent*) { ++runs; };
    // A Restart that waits for a thread that never started would wait for ever: the guard ends
    // that wait by freeing the component, so the test fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "Restart did not return";
        delete component;
        component = nullptr;
    });
    guard.start(10000);

    ASSERT_TRUE(component->Suspended());
    // The thread was made suspended and never started, so Restart must not wait for it; it
    // replaces it with a new thread that is still suspended.
    component->Restart();
    // A null component here means the guard fired, that is, Restart blocked.
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->Thread(), nullptr);
    EXPECT_FALSE(component->Thread()->Started());   // still suspended, as made
    EXPECT_EQ(runs, 0);

    component->SetSuspended(false);
    component->WaitFor();
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(component->Thread()->Finished());
    component->Restart();                           // the ended thread's successor runs at once
    ASSERT_NE(component, nullptr);
    component->WaitFor();
    EXPECT_EQ(runs, 2);
    // Stops the guard before the component is deleted, so its handler cannot delete it a second
    // time.
    guard.stop();
    delete component;
}

TEST(TxcsThreadComponent, AnExceptionGoesToOnExceptionOrAnErrorBox)
{
    // Clears the recorded message boxes so the count below covers only this test.
    Responder().Clear();
    TApplication app;
    app.SetTitle(QStringLiteral("TRV"));
    TxcsThreadComponent component(nullptr);
    component.OnExecute = [](TComponent*) { throw Exception(QStringLiteral("Нет связи")); };
    component.SetSuspended(false);
    component.WaitFor();
    // Without OnException, the exception's message becomes exactly one error box whose caption is
    // the application title.
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Нет связи"));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("TRV"));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);

    QString seen;
    bool onUi = false;
    component.OnException = [&](TComponent*, const std::exception& e) { seen = QString::fromUtf8(e.what()); onUi = OnUiThread(); };
    // The rerun with OnException set hands the exception to the handler on the interface thread
    // instead of showing another box, so the count stays at 1.
    component.Restart();
    component.WaitFor();
    EXPECT_EQ(seen, QStringLiteral("Нет связи"));
    EXPECT_TRUE(onUi);
    EXPECT_EQ(Responder().boxes.size(), 1u);
}

TEST(TxcsThreadComponent, RestartAsksTheRunningThreadToEndAndWaits)
{
    TxcsThreadComponent component(nullptr);
    std::atomic<int> runs{0}, ended{0};
    std::atomic<bool> running{false};
    component.OnExecute = [&](TComponent*) {
        ++runs;
        running = true;
        // This handler ends only when asked, so Restart must set Terminated before it waits.
        while (!component.Terminated())
            QThread::yieldCurrentThread();
        running = false;
        ++ended;
    };
    int finished = 0;
    // OnFinish counts stops; the final check shows that the stop Restart asks for is not counted.
    component.OnFinish = [&](TComponent*) { ++finished; };
    component.SetSuspended(false);
    while (!running)
        QThread::yieldCurrentThread();
    component.Restart();
    EXPECT_EQ(ended, 1);            // the old run ended on its own before the new thread came
    EXPECT_TRUE(waitFor([&] { return runs == 2; }));
    component.Terminate();
    component.WaitFor();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(finished, 1);         // the stop asked for by Terminate
}

TEST(TxcsThreadComponent, AStopTheWorkerAsksForWhileItIsRestartedEndsQuietly)
{
    Responder().Clear();
    TApplication app;
    TxcsThreadComponent component(nullptr);
    std::atomic<int> runs{0};
    component.OnExecute = [&](TComponent*) {
        // Only the first run asks to stop itself; the restarted run just returns.
        if (++runs == 1)
            component.Terminate();
    };
    int finished = 0;
    component.OnFinish = [&](TComponent*) { ++finished; };
    component.SetSuspended(false);
    // The worker's stop now waits for the interface thread, which restarts the component first:
    // the old thread's stop tells no one and raises nothing.
    while (!mainthread::HasPending())
        QThread::yieldCurrentThread();
    // The worker's stop request is now queued for the interface thread, and Restart runs first.
    component.Restart();
    EXPECT_TRUE(waitFor([&] { return runs == 2; }));
    component.WaitFor();
    // The superseded stop fires no OnFinish and raises no error box.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Responder().boxes.empty());
}

// A handler that never looks at Terminated: it runs until the test releases it, and gives up
// after a while so that a frozen interface fails the test instead of hanging it.
struct StubbornHandler {
    std::atomic<int> runs{0};
    std::atomic<bool> running{false};
    // Set by the test to let the first run end.
    std::atomic<bool> release{false};

    void Run()
    {
        if (++runs > 1)
            return;
        running = true;
        QElapsedTimer waited;
        waited.start();
        // The 3000 ms cap ends the handler even if the test never releases it.
        while (!release && waited.elapsed() < 3000)
            QThread::msleep(1);
    }
    void WaitUntilRunning() const
    {
        // Spins until the first run has begun, so a Restart that follows surely meets a running
        // handler.
        while (!running)
            QThread::yieldCurrentThread();
    }
};

struct KeyCounter : QObject {
    int keys = 0;
    bool event(QEvent* e) override
    {
        // Adds 1 for each key press delivered, since the comparison converts to 0 or 1.
        keys += e->type() == QEvent::KeyPress;
        return QObject::event(e);
    }
};

TEST(TxcsThreadComponent, RestartWaitsForAHandlerThatNeverChecksTerminatedWhileTheInterfaceRuns)
{
    TxcsThreadComponent component(nullptr);
    StubbornHandler handler;
    component.OnExecute = [&](TComponent*) { handler.Run(); };
    component.SetSuspended(false);
    handler.WaitUntilRunning();

    // A timer on the interface thread: its ticks can only arrive if Restart keeps processing
    // events while it waits.
    TTimer clock(nullptr);
    KeyCounter input;
    int ticks = 0;
    clock.SetInterval(5);
    clock.OnTimer = [&](TComponent*) {
        if (++ticks == 1)
            QCoreApplication::postEvent(&input, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        if (ticks == 3)
            handler.release = true;
    };
    clock.SetEnabled(true);
    component.Restart();
    EXPECT_GE(ticks, 3);            // the clock kept ticking while Restart waited
    EXPECT_EQ(input.keys, 1);       // and input was delivered
    EXPECT_TRUE(handler.release);   // the old handler ended because the interface let it go
    EXPECT_TRUE(waitFor([&] { return handler.runs == 2; }));
    clock.SetEnabled(false);
    component.WaitFor();
}

TEST(TxcsThreadComponent, ARestartOrAFreeDuringTheRestartWaitIsSafe)
{
    auto* component = new TxcsThreadComponent(nullptr);
    StubbornHandler handler;
    component->OnExecute = [&](TComponent*) { handler.Run(); };
    component->SetSuspended(false);
    handler.WaitUntilRunning();

    TTimer clock(nullptr);
    int ticks = 0;
    clock.SetInterval(5);
    clock.OnTimer = [&](TComponent*) {
        if (++ticks == 1) {
            // A nested Restart of the same component, called while the outer one waits, returns at
            // once.
            component->Restart();   // the same restart: returns at once
        } else if (ticks == 2) {
            handler.release = true;
            // Freeing the component waits for the released handler to end; the outer Restart then
            // creates no new thread.
            delete component;       // waits for the handler; the waiting Restart then makes nothing
            component = nullptr;
        }
    };
    clock.SetEnabled(true);
    component->Restart();
    clock.SetEnabled(false);
    EXPECT_EQ(component, nullptr);
    EXPECT_GE(ticks, 2);
    QThread::msleep(20);
    QCoreApplication::processEvents();
    // Still one run after a pause with events processed, so no thread was started after the free.
    EXPECT_EQ(handler.runs, 1);
}

TEST(TxcsThreadComponent, ARestartFromItsOwnHandlerRestartsOnceTheHandlerReturns)
{
    Responder().Clear();
    TApplication app;
    enum From { FromExecute, FromTerminate, FromException };
    struct Case {
        const char* name;
        From from;
        bool synchronized;
    };
    const Case cases[] = {
        {"OnExecute on the worker", FromExecute, false},
        {"OnExecute on the interface thread", FromExecute, true},
        {"OnTerminate", FromTerminate, false},
        {"OnException", FromException, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HangGuard guard(c.name);
        auto* component = new TxcsThreadComponent(nullptr);
        std::atomic<int> runs{0};
        std::atomic<bool> restartReturned{false}, sawTerminated{false};
        auto restart = [&] {
            component->Restart();
            restartReturned = true;
        };
        component->SetSynchronized(c.synchronized);
        component->OnExecute = [&](TComponent*) {
            // Later runs, and the FromTerminate case, return at once; only the first run triggers
            // a restart.
            if (++runs > 1 || c.from == FromTerminate)
                return;
            if (c.from == FromException)
                throw Exception(QStringLiteral("Нет связи"));
            restart();
            // Restart called from inside OnExecute does not wait for the handler itself. It does
            // mark the run terminated, so a looping handler could end.
            sawTerminated = component->Terminated();   // a handler that loops until told may end
        };
        component->OnTerminate = [&](TComponent*) {
            // Restarting only after the first run keeps OnTerminate from restarting the second run
            // too.
            if (c.from == FromTerminate && runs == 1)
                restart();
        };
        component->OnException = [&](TComponent*, const std::exception&) { restart(); };
        component->SetSuspended(false);
        // The restart asked for inside a handler takes effect once that handler returns, giving
        // exactly one more run.
        EXPECT_TRUE(waitFor([&] { return runs == 2; }));
        EXPECT_TRUE(restartReturned);
        if (c.from == FromExecute) {
            EXPECT_TRUE(sawTerminated);
        }
        component->WaitFor();
        delete component;
    }
    // OnException took every exception, so no error box appeared in any case.
    EXPECT_TRUE(Responder().boxes.empty());
}

TEST(TxcsThreadComponent, ARestartAskedForByAHandlerIsDroppedWhenTheComponentIsFreedFirst)
{
    HangGuard guard("free before the restart");
    auto* component = new TxcsThreadComponent(nullptr);
    std::atomic<int> runs{0};
    component->OnExecute = [&](TComponent*) {
        if (++runs == 1)
            component->Restart();
    };
    component->SetSuspended(false);
    component->WaitFor();
    delete component;   // the restart is still queued
    QThread::msleep(20);
    QCoreApplication::processEvents();
    // The queued restart was dropped along with the component, so the handler never ran again.
    EXPECT_EQ(runs, 1);
}

TEST(TxcsThreadComponent, AWaitOrAFreeFromItsOwnHandlerDoesNotWaitForItself)
{
    Responder().Clear();
    TApplication app;
    enum From { FromExecute, FromTerminate, FromException, FromFinish };
    struct Case {
        const char* name;
        From from;
        bool synchronized;
    };
    const Case cases[] = {
        {"OnExecute on the worker", FromExecute, false},
        {"OnExecute on the interface thread", FromExecute, true},
        {"OnTerminate", FromTerminate, false},
        {"OnException", FromException, false},
        {"OnFinish of a stop the worker asked for", FromFinish, false},
    };
    // Every case runs twice: once calling WaitFor from the handler, and once freeing the component
    // from it.
    for (const bool free : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(free ? "free from " : "WaitFor from ") + c.name);
            HangGuard guard(c.name);
            auto* component = new TxcsThreadComponent(nullptr);
            std::atomic<int> runs{0}, waited{-1};
            std::atomic<bool> returned{false};
            auto act = [&] {
                if (free) {
                    delete component;
                    component = nullptr;
                } else {
                    waited = component->WaitFor();
                }
                returned = true;
            };
            // Set before the start, so a WaitFor that cannot wait for its own run still has a
            // known value to return.
            component->SetReturnValue(5);
            component->SetSynchronized(c.synchronized);
            component->OnExecute = [&](TComponent*) {
                if (++runs > 1)
                    return;
                if (c.from == FromException)
                    throw Exception(QStringLiteral("Нет связи"));
                // The worker asks to stop itself, which is what makes OnFinish fire and run act.
                if (c.from == FromFinish)
                    component->Terminate();
                else if (c.from == FromExecute)
                    act();
            };
            component->OnTerminate = [&](TComponent*) {
                if (c.from == FromTerminate)
                    act();
            };
            component->OnException = [&](TComponent*, const std::exception&) { act(); };
            component->OnFinish = [&](TComponent*) {
                if (c.from == FromFinish)
                    act();
            };
            component->SetSuspended(false);
            EXPECT_TRUE(waitFor([&] { return returned.load(); }));
            EXPECT_EQ(runs, 1);
            if (!free) {
                EXPECT_EQ(waited, 5);   // the value as it stood: the run could not end meanwhile
                // After the run has really ended, WaitFor still reports the same value.
                EXPECT_EQ(component->WaitFor(), 5);
            }
            delete component;
        }
    }
    EXPECT_TRUE(Responder().boxes.empty());
}

TEST(TxcsThreads, EveryRoutineOfAThreadThatNeverStartedReturnsAndRunsNothing)
{
    // Each route ends by freeing what it made.
    using Route = std::function<void(TxcsEventThread&)>;
    // Each route exercises a call that, on a thread never started, must return without waiting or
    // running anything.
    const std::pair<const char*, Route> routes[] = {
        {"freed", [](TxcsEventThread&) {}},
        {"stopped on request", [](TxcsEventThread& t) { t.TerminateRequest(); }},
        {"terminated and waited for", [](TxcsEventThread& t) { t.Terminate(); EXPECT_EQ(t.WaitFor(), 4); }},
        {"suspended again, given a priority", [](TxcsEventThread& t) { t.Suspend(); t.SetPriority(tpLowest); EXPECT_TRUE(t.Suspended()); }},
        {"let go as from its owner", [](TxcsEventThread& t) { EXPECT_FALSE(t.FreeOnceEnded()); }},
    };
    for (const bool timer : {false, true}) {
        for (const auto& [name, route] : routes) {
            SCOPED_TRACE(std::string(timer ? "timer thread " : "event thread ") + name);
            HangGuard guard(name);
            std::unique_ptr<TxcsEventThread> thread;
            if (timer) {
                // Constructed with true; the Started checks below confirm the thread is never
                // started.
                auto timerThread = std::make_unique<TxcsTimerThread>(true);
                timerThread->SetInterval(1);
                thread = std::move(timerThread);
            } else {
                thread = std::make_unique<TxcsEventThread>(true);
            }
            std::atomic<int> runs{0};
            int stops = 0;
            thread->SetOnRun([&](TxcsThread*) { ++runs; });
            thread->OnStop = [&](TxcsThread*) { ++stops; };
            thread->SetReturnValue(4);
            // AfterConstruction is called explicitly, after the handlers and return value are in
            // place.
            thread->AfterConstruction();
            route(*thread);
            EXPECT_FALSE(thread->Started());
            EXPECT_FALSE(thread->Finished());
            // OnStop fires once, and only on the route that stopped the thread on request.
            EXPECT_EQ(stops, thread->StoppedOnRequest() ? 1 : 0);
            // FreeThread both frees the thread and nulls the pointer, as the next check shows.
            FreeThread(thread);
            EXPECT_EQ(thread, nullptr);
            EXPECT_EQ(runs, 0);
        }
    }

    // The component: a thread made suspended that never ran answers and goes at once too.
    HangGuard guard("component");
    auto* component = new TxcsThreadComponent(nullptr);
    std::atomic<int> runs{0};
    int finished = 0;
    component->OnExecute = [&](TComponent*) { ++runs; };
    component->OnFinish = [&](TComponent*) { ++finished; };
    component->SetReturnValue(4);
    component->SetPriority(tpLowest);
    // A component whose thread never ran returns its set value from WaitFor at once.
    EXPECT_EQ(component->WaitFor(), 4);
    component->Terminate();
    EXPECT_TRUE(component->Terminated());
    // Terminate on a never-run component still fires OnFinish exactly once.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(component->WaitFor(), 4);
    delete component;
    // None of these calls ever ran OnExecute.
    EXPECT_EQ(runs, 0);
}

} // namespace
