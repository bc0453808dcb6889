/*
 * Tests TxcsFolderMonitor and TxcsRegistryMonitor, which watch on worker threads and run their
 * OnChange handler on the interface thread. The folder tests use real temporary folders and wait
 * with waitFor until reports arrive. They check subtree watching, notify filters, switching
 * folders, a queue overflow that must not lose folders made meanwhile, a stop that ends the worker
 * quickly, and handlers that must stay silent once stopped, freed or while the owner is loading.
 * The registry tests run over both the in-memory and the file-backed store, and every test that
 * replaces the installed registry first waits until no monitor thread is alive. The last tests
 * install an in-memory folder watcher to check how filters map onto change kinds.
 */
#include "doubles/memoryfolderwatches.h"
#include "doubles/memoryregistry.h"
#include "support/testfiles.h"

#include "support/waitfor.h"
#include "platform/registry.h"
#include "platform/registry_file.h"
#include "toolkit/mainthread.h"
#include "xcs/xcsmonitors.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

bool OnUiThread()
{
    // This is true on the thread that owns the application object, which the tests take to be the
    // interface thread.
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A folder monitor that counts its changes and checks where they run.
struct CountingFolderMonitor {
    explicit CountingFolderMonitor(const QString& folder, bool subtree = true)
    {
        monitor.SetFolder(folder);
        monitor.SetWatchSubTree(subtree);
        // onUi turns false for good the first time a report runs off the interface thread.
        monitor.SetOnChange([this](TComponent*) { ++changes; onUi = onUi && OnUiThread(); });
        // Activating last means the watch starts with the folder, the subtree flag and the handler
        // already set.
        monitor.SetActive(true);
    }
    TxcsFolderMonitor monitor{nullptr};
    int changes = 0;
    bool onUi = true;
};

TEST(TxcsFolderMonitor, ReportsChangesOnTheInterfaceThread)
{
    QTemporaryDir dir;
    CountingFolderMonitor watched(dir.path());
    WriteBytes(dir.filePath(QStringLiteral("new.txt")), "x");
    // The handler runs on this thread, so the count can only grow while waitFor lets pending work
    // run.
    EXPECT_TRUE(waitFor([&] { return watched.changes > 0; }));
    EXPECT_TRUE(watched.onUi);

    // A folder made after the start is watched too.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // Making sub is itself a change in the watched folder, and it is the second report.
    EXPECT_TRUE(waitFor([&] { return watched.changes > 1; }));
    const int before = watched.changes;
    // A file inside sub is reported only if the monitor added a watch for sub when sub appeared.
    WriteBytes(dir.filePath(QStringLiteral("sub/deep.txt")), "x");
    EXPECT_TRUE(waitFor([&] { return watched.changes > before; }));
}

TEST(TxcsFolderMonitor, WithoutSubtreeOnlyTheFolderItselfCounts)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // Both monitors watch the same folder, but top must ignore what happens inside sub.
    CountingFolderMonitor top(dir.path(), false);
    CountingFolderMonitor all(dir.path(), true);
    WriteBytes(dir.filePath(QStringLiteral("sub/deep.txt")), "x");
    // all confirms that the change in sub was delivered before top.txt is written, so top has had
    // its chance to report it.
    EXPECT_TRUE(waitFor([&] { return all.changes > 0; }));
    WriteBytes(dir.filePath(QStringLiteral("top.txt")), "x");
    EXPECT_TRUE(waitFor([&] { return all.changes > 1 && top.changes > 0; }));
    // For top, only top.txt counted: the deeper write added nothing.
    EXPECT_EQ(top.changes, 1);
}

TEST(TxcsFolderMonitor, FiltersAndANewFolderTakeEffect)
{
    QTemporaryDir a, b;
    WriteBytes(a.filePath(QStringLiteral("data.txt")), "x");
    CountingFolderMonitor watched(a.path());
    // The filter is set after activation, so the running monitor has to pick it up.
    watched.monitor.SetNotifyFilters(fmfWriteChange);
    CountingFolderMonitor names(a.path());   // sees every name change, as a witness
    WriteBytes(a.filePath(QStringLiteral("other.txt")), "x");
    // names confirms that the creation of other.txt was delivered before data.txt is appended to.
    EXPECT_TRUE(waitFor([&] { return names.changes > 0; }));
    QFile file(a.filePath(QStringLiteral("data.txt")));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    // Appending to an existing file is a write change, which fmfWriteChange lets through.
    EXPECT_TRUE(waitFor([&] { return watched.changes > 0; }));

    watched.monitor.SetNotifyFilters(fmfFileNameChange);
    // Both the filter and the folder change on the active monitor, and the new file in b must then
    // be reported under the file-name filter.
    watched.monitor.SetFolder(b.path());
    const int before = watched.changes;
    WriteBytes(b.filePath(QStringLiteral("there.txt")), "x");
    EXPECT_TRUE(waitFor([&] { return watched.changes > before; }));
}

// Gives the inotify instances made while it lives a queue of `events` events, and puts the
// system's length back at the end. Needs root; ok() tells whether the length was set.
class InotifyQueueLength {
public:
    // If the current length cannot be read or the new one cannot be written, ok_ stays false and
    // the destructor writes nothing back.
    explicit InotifyQueueLength(int events)
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return;
        old_ = file.readAll().trimmed();
        file.close();
        // An empty old value counts as failure, so an empty length is never written back.
        ok_ = !old_.isEmpty() && Write(QByteArray::number(events));
    }
    ~InotifyQueueLength()
    {
        if (ok_)
            Write(old_);
    }
    bool ok() const { return ok_; }

private:
    static QString path() { return QStringLiteral("/proc/sys/fs/inotify/max_queued_events"); }
    static bool Write(const QByteArray& value)
    {
        QFile file(path());
        // The write succeeds only if the whole value and its newline went out, so "16" must write
        // three bytes.
        return file.open(QIODevice::WriteOnly) && file.write(value + '\n') == value.size() + 1;
    }
    QByteArray old_;
    bool ok_ = false;
};

TEST(TxcsFolderMonitor, FoldersMadeWhileTheQueueOverflowedAreWatched)
{
    // Only this monitor's worker may wait for this thread below.
    ASSERT_TRUE(waitFor([] { return TxcsMonitorThread::Alive() == 0; }));
    QTemporaryDir dir;
    TxcsFolderMonitor monitor(nullptr);
    int changes = 0;
    monitor.SetFolder(dir.path());
    monitor.SetOnChange([&](TComponent*) { ++changes; });
    {
        // Scoped so that the system length is restored right after activation, while the monitor
        // keeps the short queue it was made with.
        InotifyQueueLength small(16);
        if (!small.ok())
            GTEST_SKIP() << "the inotify queue length cannot be set here (it needs root)";
        monitor.SetActive(true);   // the watch is made now, with the short queue
    }
    // The worker's first report waits for this thread, which does not serve it yet: the burst
    // meanwhile overflows the queue.
    QDir top(dir.path());
    // Making first produces the worker's first report, which it hands to this thread.
    ASSERT_TRUE(top.mkdir(QStringLiteral("first")));
    QElapsedTimer waited;
    waited.start();
    // Spins without serving events, for at most five seconds, until that report is queued for this
    // thread.
    while (!mainthread::HasPending() && waited.elapsed() < 5000)
        QThread::yieldCurrentThread();
    ASSERT_TRUE(mainthread::HasPending());
    constexpr int kFolders = 50;
    // Fifty new folders made while the worker is stuck are more events than a queue of sixteen
    // holds.
    for (int i = 0; i < kFolders; ++i)
        ASSERT_TRUE(top.mkdir(QStringLiteral("burst%1").arg(i)));
    EXPECT_TRUE(waitFor([&] { return changes >= 2; }));   // the first, and the overflow

    // Every folder of the burst is watched now: one new name in each is reported.
    for (int i = 0; i < kFolders; ++i) {
        const int before = changes;
        // A new name inside a burst folder is reported only if that folder got a watch after the
        // overflow. The folders are done one at a time so each report can be matched to its
        // folder.
        ASSERT_TRUE(top.mkdir(QStringLiteral("burst%1/inner").arg(i)));
        ASSERT_TRUE(waitFor([&] { return changes > before; })) << "burst" << i;
    }
}

// A monitor thread that says when it has freed itself.
class ObservedFolderThread : public TxcsFolderMonitorThread {
public:
    // Watches the folder and its subtree for name changes and passes onChange on to the base.
    ObservedFolderThread(const QString& folder, std::atomic<bool>& freed, std::function<void()> onChange)
        : TxcsFolderMonitorThread(folder, true, platform::fcFileName, std::move(onChange)), freed_(freed) {}
    // Runs when the thread object is destroyed, and the test reads the flag from the main thread,
    // hence the atomic.
    ~ObservedFolderThread() override { freed_ = true; }

private:
    std::atomic<bool>& freed_;
};

TEST(TxcsFolderMonitorThread, AStopWakesTheWorkerAtOnceAndNoHandlerRunsAfterIt)
{
    QTemporaryDir dir;
    std::atomic<bool> freed{false};
    int changes = 0;
    // Made with new and never deleted here, because the thread is expected to free itself after
    // TerminateRequest.
    auto* thread = new ObservedFolderThread(dir.path(), freed, [&] { ++changes; });
    thread->Resume();
    WriteBytes(dir.filePath(QStringLiteral("one.txt")), "x");
    EXPECT_TRUE(waitFor([&] { return changes == 1; }));

    // New settings are taken by the worker itself, soon after: files keep coming until it does.
    QTemporaryDir other;
    // The settings are handed to the running worker, which adopts them on its own.
    thread->SetSettings(other.path(), false, platform::fcFileName);
    int written = 0;
    // Each poll writes a new file in other, so events keep coming until the worker has switched
    // folders and reports one.
    EXPECT_TRUE(waitFor([&] {
        WriteBytes(other.filePath(QStringLiteral("two%1.txt").arg(++written)), "x");
        return changes >= 2;
    }));
    const int settled = changes;

    QElapsedTimer timer;
    timer.start();
    // The stop has to wake a worker that is blocked on its watch, not wait for the next event.
    thread->TerminateRequest();
    EXPECT_TRUE(waitFor([&] { return freed.load(); }, 1000));
    EXPECT_LT(timer.elapsed(), 1000);
    // A change after the stop must not reach the handler, even after the queued events are
    // processed.
    WriteBytes(other.filePath(QStringLiteral("after.txt")), "x");
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, settled);
}

TEST(TxcsFolderMonitor, AStoppedOrFreedMonitorRunsNoHandler)
{
    QTemporaryDir dir;
    CountingFolderMonitor stopped(dir.path());
    auto* freed = new CountingFolderMonitor(dir.path());
    int freedChanges = 0;
    freed->monitor.SetOnChange([&](TComponent*) { ++freedChanges; });
    CountingFolderMonitor witness(dir.path());
    // Deactivated before any change, so its handler must never run.
    stopped.monitor.SetActive(false);
    // The freed monitor's handler counts into a local that outlives it, so any call arriving after
    // the delete would show in freedChanges.
    delete freed;
    WriteBytes(dir.filePath(QStringLiteral("late.txt")), "x");
    // The witness proves the change was delivered, and processEvents then runs anything still
    // queued for the stopped or freed monitor.
    EXPECT_TRUE(waitFor([&] { return witness.changes > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(stopped.changes, 0);
    EXPECT_EQ(freedChanges, 0);
}

// An owner that stays in csLoading until LoadTree is called.
struct LoadingOwner : TComponent {
    LoadingOwner() { SetState(csLoading); }
};

TEST(TxcsFolderMonitor, WatchesFromLoadedOnwardsOnceItHasAHandler)
{
    QTemporaryDir dir;
    LoadingOwner form;
    TxcsFolderMonitor monitor(&form);
    monitor.SetFolder(dir.path());
    // Activated and given a handler while its owner is still loading, so watching waits for the
    // end of loading.
    monitor.SetActive(true);
    int changes = 0;
    monitor.SetOnChange([&](TComponent*) { ++changes; });
    CountingFolderMonitor witness(dir.path());
    WriteBytes(dir.filePath(QStringLiteral("while-loading.txt")), "x");
    EXPECT_TRUE(waitFor([&] { return witness.changes > 0; }));
    // Nothing was counted during loading, although the witness saw the change.
    EXPECT_EQ(changes, 0);

    // Once loading ends, the monitor watches, because it is active and has a handler.
    form.LoadTree();
    WriteBytes(dir.filePath(QStringLiteral("loaded.txt")), "x");
    EXPECT_TRUE(waitFor([&] { return changes > 0; }));
}

// A stopped monitor's thread ends on its own; the registry it watches may be replaced only
// once it is gone.
bool MonitorThreadsEnded()
{
    // True once no monitor thread is alive within waitFor's time.
    return waitFor([] { return TxcsMonitorThread::Alive() == 0; });
}

class RegistryMonitorTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MonitorThreadsEnded());
        // The parameter picks the backend: true installs the in-memory store, and false installs
        // the file-backed default over an emptied folder.
        if (GetParam())
            platform::installRegistry(std::make_unique<platform::MemoryRegistry>());
        else {
            platform::installRegistry(nullptr);
            QDir(platform::registryFolder()).removeRecursively();
        }
        // Software\TRV under the current user does not exist yet, so the first change is its
        // creation.
        monitor.SetRootKey(rrkCurrentUser);
        monitor.SetRegistryKey(QStringLiteral("Software\\TRV"));
        monitor.SetOnChange([this](TComponent*) { ++changes; onUi = onUi && OnUiThread(); });
        monitor.SetActive(true);
    }
    void TearDown() override
    {
        // The monitor is stopped and its thread is waited for before the store is swapped back.
        monitor.SetActive(false);
        EXPECT_TRUE(MonitorThreadsEnded());
        platform::installRegistry(nullptr);
    }

    TxcsRegistryMonitor monitor{nullptr};
    int changes = 0;
    bool onUi = true;
};

TEST_P(RegistryMonitorTest, SeesTheKeyAppearChangeAndVanish)
{
    platform::Registry& registry = platform::registry();
    ASSERT_TRUE(registry.createKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV")));
    // Creating the watched key counts as a change, although the key was missing when watching
    // began.
    EXPECT_TRUE(waitFor([&] { return changes == 1; }));
    registry.setValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV"), QStringLiteral("Call"), {RegistryValue::String, QStringLiteral("R3A"), 0});
    EXPECT_TRUE(waitFor([&] { return changes == 2; }));
    // A write is a change, also of the data the value already holds.
    registry.setValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV"), QStringLiteral("call"), {RegistryValue::String, QStringLiteral("R3A"), 0});
    EXPECT_TRUE(waitFor([&] { return changes == 3; }));
    // Another key changes nothing here.
    registry.setValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\Other"), QStringLiteral("x"), {RegistryValue::Integer, {}, 1});
    // Deleting the key is the fourth change, and the write to Software\Other before it must add
    // none.
    registry.deleteKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV"));
    EXPECT_TRUE(waitFor([&] { return changes >= 4; }));
    // The count is checked exactly after waiting for at least four, so a report for Software\Other
    // would show up as a fifth.
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(onUi);
}

// Each test runs once over the in-memory store (true) and once over the file store (false).
INSTANTIATE_TEST_SUITE_P(Backends, RegistryMonitorTest, ::testing::Values(true, false));

TEST(TxcsRegistryMonitor, SeesAnotherProcessWritingTheStore)
{
    ASSERT_TRUE(MonitorThreadsEnded());
    // Uses the file store, since only that one can be changed from outside the process.
    platform::installRegistry(nullptr);
    QDir(platform::registryFolder()).removeRecursively();
    TxcsRegistryMonitor monitor(nullptr);
    int changes = 0;
    monitor.SetRootKey(rrkLocalMachine);
    monitor.SetRegistryKey(QStringLiteral("Software\\TRV"));
    monitor.SetOnChange([&](TComponent*) { ++changes; });
    monitor.SetActive(true);
    // What another process leaves behind: a new file put in place.
    WriteBytes(platform::registryFolder() + QLatin1String("/HKEY_LOCAL_MACHINE.json.new"),
               R"({"Software": {}, "Software\\TRV": {"Call": {"type": "string", "data": "UA3A"}}})");
    // The rename swaps the file in one step, so the monitor must notice a file replaced under it,
    // not just one written in place.
    QFile::rename(platform::registryFolder() + QLatin1String("/HKEY_LOCAL_MACHINE.json.new"),
                  platform::registryFolder() + QLatin1String("/HKEY_LOCAL_MACHINE.json"));
    EXPECT_TRUE(waitFor([&] { return changes == 1; }));
}

} // namespace

namespace {

TEST(TxcsFolderMonitor, MapsItsFiltersOntoTheWatchesChangeKinds)
{
    auto w = std::make_unique<platform::MemoryFolderWatches>();
    platform::MemoryFolderWatches* watches = w.get();
    // The in-memory watcher lets the test inject changes by path and kind without touching a disk.
    platform::installFolderWatches(std::move(w));
    {
        TxcsFolderMonitor monitor(nullptr);
        int changes = 0;
        monitor.SetFolder(QStringLiteral("/data"));
        monitor.SetWatchSubTree(false);
        // Security and last-write changes are asked for, but file-name changes are not.
        monitor.SetNotifyFilters(fmfSecurityChange | fmfWriteChange);
        monitor.SetOnChange([&](TComponent*) { ++changes; });
        monitor.SetActive(true);
        watches->change(QStringLiteral("/data/sub"), platform::fcSecurity);   // not in the subtree
        watches->change(QStringLiteral("/data"), platform::fcFileName);        // not asked for
        watches->change(QStringLiteral("/data"), platform::fcSecurity);
        // Only the security change on /data itself passes both the filter and the subtree check.
        EXPECT_TRUE(waitFor([&] { return changes == 1; }));
        watches->change(QStringLiteral("/data"), platform::fcLastWrite);
        EXPECT_TRUE(waitFor([&] { return changes == 2; }));
    }
    // The monitor was destroyed at the end of the block above, before the watcher it used is
    // uninstalled.
    platform::installFolderWatches(nullptr);
}

} // namespace

namespace {

TEST(TxcsRegistryMonitor, ASubtreeFilterIgnoresValuesAndSeesNewKeys)
{
    ASSERT_TRUE(MonitorThreadsEnded());
    platform::installRegistry(std::make_unique<platform::MemoryRegistry>());
    platform::Registry& registry = platform::registry();
    registry.createKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV"));
    {
        TxcsRegistryMonitor monitor(nullptr);
        QList<bool> bandsSeen;   // whether each change found the new key
        monitor.SetRegistryKey(QStringLiteral("Software\\TRV"));
        // With only the subtree filter, value writes are ignored and new keys below are reported.
        monitor.SetNotifyFilters(rmfSubTreeChange);
        // Each report records whether Bands existed when the handler ran, which shows which change
        // was reported.
        monitor.SetOnChange([&](TComponent*) { bandsSeen << registry.keyExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Bands")); });
        monitor.SetActive(true);
        registry.setValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV"), QStringLiteral("v"), {RegistryValue::Integer, {}, 1});
        registry.createKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\TRV\\Bands"));
        // One change, the new key: the value change before it was not reported. The new key's
        // change is the last the worker reads, so the store may go once it is reported.
        EXPECT_TRUE(waitFor([&] { return !bandsSeen.isEmpty(); }));
        EXPECT_EQ(bandsSeen, QList<bool>{true});
    }
    // The monitor has left its block, and its thread must end before the store is uninstalled.
    EXPECT_TRUE(MonitorThreadsEnded());
    platform::installRegistry(nullptr);
}

} // namespace
