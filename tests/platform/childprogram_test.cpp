/*
 * Tests platform::startChild and childFailureText with shell scripts written to a temporary
 * folder. startChild either fails at once, with an error and no callback, or calls back once with
 * a ChildOutcome when the child ends. That outcome holds started, crashed, exitCode and the tail
 * of the child's error stream. Run blocks on waitFor until that callback has come. ConsoleCapture
 * redirects this process's descriptors 1 and 2, so a test can prove the child wrote nothing to
 * them.
 */
#include "platform/childprogram.h"
#include "platform/files.h"

#include "support/waitfor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

namespace {

class ChildProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Script(const QByteArray& body)
    {
        // Script names are "child 1", "child 2" and so on, so every script path contains a space
        // that startChild must keep as one program path.
        const QString path = dir.filePath(QStringLiteral("child %1").arg(++scripts));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        // Without the owner's execute bit, the shebang script could not be started.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    // Starts the program and waits for its outcome.
    std::optional<ChildOutcome> Run(const QString& program, const QStringList& args = {})
    {
        std::optional<ChildOutcome> outcome;
        // The callback writes a local by reference. waitFor keeps Run here until it has, and a
        // timeout returns an empty outcome.
        EXPECT_TRUE(startChild(program, args, [&](const ChildOutcome& o) { outcome = o; }));
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome;
    }

    QTemporaryDir dir;
    int scripts = 0;
};

// This process's own output and error streams, sent to a file for as long as it lives.
class ConsoleCapture {
public:
    explicit ConsoleCapture(const QString& path)
    {
        // dup keeps the original descriptors, and dup2 points 1 and 2 at the file. The file's own
        // descriptor is closed, since the duplicates keep it open.
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (int fd : {1, 2}) {
            saved_[fd - 1] = ::dup(fd);
            ::dup2(file, fd);
        }
        ::close(file);
    }
    // Restores 1 and 2 and closes the saved copies. The capture must end before the file is read,
    // hence the inner block in the test.
    ~ConsoleCapture()
    {
        for (int fd : {1, 2}) {
            ::dup2(saved_[fd - 1], fd);
            ::close(saved_[fd - 1]);
        }
    }

private:
    int saved_[2];
};

} // namespace

TEST_F(ChildProgram, ItsOutputStaysOffTheConsoleAndTheEndOfItsErrorsComesBack)
{
    const QString program = Script("echo 'progress 50%'\n"
                                   "for n in 1 2 3 4 5 6 7 8; do echo \"  warning $n  \" >&2; done\n"
                                   "echo >&2\n"
                                   "exit 7");
    const QString console = dir.filePath(QStringLiteral("console"));
    std::optional<ChildOutcome> outcome;
    {
        ConsoleCapture capture(console);
        outcome = Run(program);
    }
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->started);
    EXPECT_FALSE(outcome->crashed);
    EXPECT_EQ(outcome->exitCode, 7);
    EXPECT_FALSE(outcome->succeeded());
    // Here the eight warnings come back as their last six lines, trimmed of spaces, and the blank
    // final line is dropped.
    EXPECT_EQ(outcome->errorText, "warning 3\nwarning 4\nwarning 5\nwarning 6\nwarning 7\nwarning 8");
    EXPECT_EQ(childFailureText("tool", *outcome), "Программа «tool» завершилась с ошибкой (код 7).\nwarning 3\n"
                                                  "warning 4\nwarning 5\nwarning 6\nwarning 7\nwarning 8");
    QFile captured(console);
    ASSERT_TRUE(captured.open(QIODevice::ReadOnly));
    // An empty file shows that neither stream of the child reached this process's console.
    EXPECT_EQ(captured.readAll(), QByteArray());
}

TEST_F(ChildProgram, EndingsThatAreNotSuccess)
{
    const std::optional<ChildOutcome> fine = Run(Script("echo 'harmless chatter' >&2; exit 0"));
    ASSERT_TRUE(fine);
    EXPECT_TRUE(fine->succeeded());

    // $$ is the shell itself, so the child dies by signal and counts as crashed.
    const std::optional<ChildOutcome> killed = Run(Script("kill -KILL $$"));
    ASSERT_TRUE(killed);
    EXPECT_TRUE(killed->started);
    EXPECT_TRUE(killed->crashed);
    EXPECT_EQ(childFailureText("tool", *killed), "Программа «tool» завершилась аварийно.");

    QFile bad(dir.filePath(QStringLiteral("bad interpreter")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("#!/nonexistent/interpreter\n");
    bad.close();
    bad.setPermissions(bad.permissions() | QFile::ExeOwner);
    // The file exists and is executable but its interpreter does not, so the failure comes through
    // the callback with started false.
    const std::optional<ChildOutcome> notRun = Run(bad.fileName());
    ASSERT_TRUE(notRun);
    EXPECT_FALSE(notRun->started);
    EXPECT_FALSE(notRun->errorText.isEmpty());
    EXPECT_TRUE(childFailureText("tool", *notRun).startsWith("Не удалось запустить программу «tool».\n"));
}

TEST_F(ChildProgram, MissingProgramFailsAtOnceAndNeverCallsBack)
{
    // A name not on the path, a missing absolute path, a folder and an empty string all fail with
    // ENOENT's text.
    for (const QString& program : {QStringLiteral("trv-no-such-program"), QStringLiteral("/nonexistent/xmag"),
                                   dir.path(), QString()}) {
        bool called = false;
        QString error;
        EXPECT_FALSE(startChild(program, {}, [&](const ChildOutcome&) { called = true; }, &error)) << program.toStdString();
        EXPECT_EQ(error, fileErrorReason(ENOENT));
        // Waiting 100 gives a late callback the chance to arrive, so `called` staying false means
        // it never does.
        waitFor([] { return false; }, 100);
        EXPECT_FALSE(called);
    }
}
