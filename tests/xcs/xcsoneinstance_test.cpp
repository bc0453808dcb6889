/*
 * Tests TxcsOneInstance, which lets only one copy of the program run for each identifier. The
 * first test starts this test binary again as a child process, limited to OneInstanceChild.Run and
 * given the identifier in an environment variable, and reads the child's verdict from its standard
 * output. The other tests install MemoryInstances so that a held lock, or a failure to take one,
 * can be set up directly. The results are read from Check, AlreadyRunning, the application's
 * Terminated flag and the recording responder.
 */
#include "doubles/memoryinstances.h"
#include "support/recordingresponder.h"

#include "platform/instances.h"
#include "toolkit/tapplication.h"
#include "xcs/xcsoneinstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The child's verdict goes to its output: it must end the ordinary way, since leaving the
// test with exit() skips freeing the application and its drive root, which a checked build
// reports as leaks (exit code 1) and which leaves the folder behind.
const QByteArray kVerdict = "one-instance verdict: ";

// Run as a second program by the test below: says whether the guard ended it.
TEST(OneInstanceChild, Run)
{
    // Without the variable this is an ordinary run of the suite, and the test does nothing.
    if (qEnvironmentVariableIsEmpty("TRV_ONE_INSTANCE_CHILD"))
        GTEST_SKIP() << "runs only as the child of OneInstance.AChildSeesTheFirstRunning";
    TApplication app;
    app.SetTitle(QStringLiteral("TRV"));
    TxcsOneInstance guard(nullptr);
    guard.Identifier = qEnvironmentVariable("TRV_ONE_INSTANCE_CHILD");
    // Check ends the application when another copy holds the identifier, and Terminated then shows
    // it.
    guard.Check();
    // The verdict starts after a newline, so it stands on a line of its own even if other output
    // came just before it.
    std::printf("\n%s%s\n", kVerdict.constData(), app.Terminated() ? "already running" : "first");
    // Flushed so the parent gets the line before the process ends.
    std::fflush(stdout);
}

// The child's verdict; the child itself must end cleanly.
QString RunChild(const QString& identifier)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRV_ONE_INSTANCE_CHILD"), identifier);
    child.setProcessEnvironment(env);
    // The same executable, limited by the gtest filter to the child test.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=OneInstanceChild.Run")});
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // If the child exits with a failing code, its error output is shown.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    // Returns an empty string if no line carries the verdict prefix.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith(kVerdict))
            return QString::fromUtf8(line.mid(kVerdict.size()));
    return {};
}

TEST(OneInstance, AChildSeesTheFirstRunningAndAfterItEndsANewOneRuns)
{
    QTemporaryDir runtime;
    // The child inherits this environment, so parent and child share a runtime folder of their
    // own.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // nullptr puts back the real instances backend, the one the child also uses.
    platform::installInstances(nullptr);
    TApplication app;
    app.SetTitle(QStringLiteral("TRV"));
    // The process id keeps the identifiers apart between runs.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // A long name in Cyrillic is longer, percent-encoded, than a file name may be.
    for (const QString& identifier : {QStringLiteral("C:\\TRV\\") + pid, QStringLiteral("Аппаратный журнал ").repeated(4) + pid}) {
        SCOPED_TRACE(identifier.toStdString());
        auto* first = new TxcsOneInstance(nullptr);
        first->Identifier = identifier;
        // For the first copy, Check returns false and leaves the application running.
        EXPECT_FALSE(first->Check());
        EXPECT_FALSE(app.Terminated());
        EXPECT_EQ(RunChild(identifier), QStringLiteral("already running"));
        // Freeing the guard lets go of the identifier, so the next child counts as the first.
        delete first;
        EXPECT_EQ(RunChild(identifier), QStringLiteral("first"));
    }
}

TEST(OneInstance, ALockThatCannotBeTakenIsToldAndTheProgramRunsOn)
{
    Responder().Clear();
    auto memory = std::make_unique<platform::MemoryInstances>();
    // Every attempt to take the lock fails with this text, which is appended to the warning.
    memory->failure = QStringLiteral("Нет места на диске.");
    platform::installInstances(std::move(memory));
    TApplication app;
    app.SetTitle(QStringLiteral("TRV"));
    TxcsOneInstance guard(nullptr);
    // A failed check is not taken to mean another copy is running.
    EXPECT_FALSE(guard.Check());
    EXPECT_FALSE(guard.AlreadyRunning());
    EXPECT_FALSE(app.Terminated());
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Не удалось проверить, не запущена ли уже программа «TRV». Нет места на диске."));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("TRV"));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
    platform::installInstances(nullptr);
}

TEST(OneInstance, TheSecondCopyTellsRaisesTheFirstAndEnds)
{
    Responder().Clear();
    auto memory = std::make_unique<platform::MemoryInstances>();
    platform::MemoryInstances* instances = memory.get();
    platform::installInstances(std::move(memory));
    TApplication app;
    app.SetTitle(QStringLiteral("TRV"));
    TxcsOneInstance guard(nullptr);
    guard.Identifier = QStringLiteral("a\\b");
    // The base name puts the identifier, with its backslashes turned into slashes, after the
    // prefix and appends the application title.
    EXPECT_EQ(guard.BaseName(), QStringLiteral(".OneInstance.a/bTRV"));
    guard.ExeNameAsIdentifier = true;
    // With ExeNameAsIdentifier, the executable's file name in upper case takes the title's place.
    EXPECT_EQ(guard.BaseName(), QStringLiteral(".OneInstance.a/b") + QCoreApplication::applicationFilePath().section(u'/', -1).toUpper());
    guard.ExeNameAsIdentifier = false;
    guard.ShowMessage = true;
    // The held name is the base name with "Default" appended.
    instances->held.insert(guard.BaseName() + QLatin1String("Default"));   // another copy holds it

    EXPECT_TRUE(guard.Check());
    EXPECT_TRUE(app.Terminated());
    // A terminated application does not show its main form.
    EXPECT_FALSE(app.ShowMainForm());
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("Application \"TRV\" is already running."));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("TRV"));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONWARNING);
    // After Check, no lock is left held under the base name with "CriticalSection" appended.
    EXPECT_FALSE(instances->held.contains(guard.BaseName() + QLatin1String("CriticalSection")));
    platform::installInstances(nullptr);
}

} // namespace
