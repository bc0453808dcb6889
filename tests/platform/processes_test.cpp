/*
 * Exercises the Linux process service and its in-memory double. The behaviours covered are finding
 * a running program by its bare file name, starting a command line, reporting a failed start or a
 * program that later ends in error, and closing a window by its title. A failed start reports its
 * error through the error pointer. A failure after the program is already running arrives later as
 * a notice through the sink set with setNoticeSink, so those tests wait for it with waitFor. The
 * window tests need an X display and either skip or find nothing without one.
 */
#include "doubles/memoryprocesses.h"

#include "platform/processes.h"
#include "platform/processes_linux.h"
#include "platform/notices.h"

#include "support/waitfor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

TEST(Processes, IsRunningFindsOwnExecutableWithoutRegardToCase)
{
    // The test binary's own file name is surely running while this test runs.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    LinuxProcesses processes;
    EXPECT_TRUE(processes.isRunning(self));
    EXPECT_TRUE(processes.isRunning(self.toUpper()));
    EXPECT_TRUE(processes.isRunning(self.toLower()));

    // Only the bare file name matches. A path, a leading ./ or drive prefix, a name one character
    // short, an extra extension and the empty name all fail.
    const QStringList never = {
        QCoreApplication::applicationFilePath(),   // a folder path never matches
        QStringLiteral("./") + self,
        QStringLiteral("C:\\TRV\\") + self,
        self.chopped(1),
        self + QStringLiteral(".exe"),
        QString(),
    };
    for (const QString& name : never)
        EXPECT_FALSE(processes.isRunning(name)) << name.toStdString();
}

TEST(Processes, MemoryListMatchesLikeTheRealOne)
{
    MemoryProcesses processes;
    // Case is ignored for Cyrillic names too.
    processes.running = {QStringLiteral("XMAG"), QStringLiteral("Лупа")};
    EXPECT_TRUE(processes.isRunning(QStringLiteral("xmag")));
    EXPECT_TRUE(processes.isRunning(QStringLiteral("ЛУПА")));
    EXPECT_FALSE(processes.isRunning(QStringLiteral("/usr/bin/xmag")));
    EXPECT_FALSE(processes.isRunning(QStringLiteral("xma")));
}

TEST(Processes, StartOfMissingProgramFailsWithSystemText)
{
    LinuxProcesses processes;
    // A missing program looked up along PATH, a missing absolute path and an empty command all
    // give the same system text.
    for (const QString& command : {QStringLiteral("trv-no-such-program --x"), QStringLiteral("/nonexistent/xmag"),
                                   QString()}) {
        QString error;
        EXPECT_FALSE(processes.start(command, &error)) << command.toStdString();
        EXPECT_EQ(error, QStringLiteral("Файл или папка не найдены."));
    }
    // The error pointer may be null.
    EXPECT_FALSE(processes.start(QStringLiteral("trv-no-such-program"), nullptr));
}

TEST(Processes, StartFindsProgramAlongPathAndPassesArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file name holds spaces, so the quotes must keep it as one argument to touch.
    const QString marker = dir.filePath(QStringLiteral("made by touch"));
    LinuxProcesses processes;
    QString error;
    ASSERT_TRUE(processes.start(QStringLiteral("touch \"%1\"").arg(marker), &error)) << error.toStdString();
    // start returns before the child has run to its end, so the test waits for the file.
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(marker); }));
}

TEST(Processes, StartedProgramThatEndsInErrorIsReportedToTheOperator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile script(dir.filePath(QStringLiteral("magnifier")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script echoes its first argument to standard error and exits with code 1.
    script.write("#!/bin/sh\necho \"Error: Can't open display: $1\" >&2\nexit 1\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);

    QStringList notices;
    setNoticeSink([&](const QString& text) { notices.append(text); });
    LinuxProcesses processes;
    // The start itself succeeds; the failure only shows once the program has ended.
    EXPECT_TRUE(processes.start(QStringLiteral("\"%1\" :99").arg(script.fileName()), nullptr));
    EXPECT_TRUE(waitFor([&] { return !notices.isEmpty(); }));
    // The sink is cleared before the list it captures by reference goes out of scope.
    setNoticeSink({});
    // The notice names the program by its file name, gives the exit code and appends what the
    // program wrote to standard error.
    EXPECT_EQ(notices, QStringList{"Программа «magnifier» завершилась с ошибкой (код 1).\nError: Can't open display: :99"});
}

namespace {

// Counts close requests and accepts each one, so the window hides.
class CloseWatcher : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->accept();
    }
};

} // namespace

TEST(Processes, CloseWindowByTitleSendsCloseRequest)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X display";
    // The process id keeps the title unique to this run.
    const QString title = QStringLiteral("Лупа %1").arg(QCoreApplication::applicationPid());
    CloseWatcher window;
    window.setWindowTitle(title);
    window.resize(120, 80);
    window.show();
    // Waits until the window is on screen, so it can be found by its title.
    ASSERT_TRUE(waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

    LinuxProcesses processes;
    // A longer title, a prefix and an empty title find nothing and send no close request.
    EXPECT_FALSE(processes.closeWindowByTitle(title + QStringLiteral(" 2")));
    EXPECT_FALSE(processes.closeWindowByTitle(title.left(4)));
    EXPECT_FALSE(processes.closeWindowByTitle(QString()));
    EXPECT_EQ(window.closes, 0);

    EXPECT_TRUE(processes.closeWindowByTitle(title));
    // The close request is handled later, so the count is awaited.
    EXPECT_TRUE(waitFor([&] { return window.closes == 1; }));
    EXPECT_FALSE(window.isVisible());
}

TEST(Processes, CloseWindowWithoutDisplayFindsNothing)
{
    const QByteArray saved = qgetenv("DISPLAY");
    // The result is taken before DISPLAY is restored, and DISPLAY is restored only if it was set
    // before.
    qunsetenv("DISPLAY");
    LinuxProcesses processes;
    const bool found = processes.closeWindowByTitle(QStringLiteral("xmag"));
    if (!saved.isEmpty())
        qputenv("DISPLAY", saved);
    EXPECT_FALSE(found);
}
