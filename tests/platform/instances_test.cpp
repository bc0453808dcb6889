/*
 * Checks single-instance support on Linux: that two LockFile holders of one path exclude each
 * other, that LinuxInstances turns any instance name into a distinct lock file in the runtime
 * folder, and that it finds a window by class and title. The LinuxInstances lock tests point
 * XDG_RUNTIME_DIR at a fresh temporary folder first, so lock paths are built there; acquire
 * returns a holder, and resetting it frees the name for the next acquire.
 */
#include "support/waitfor.h"

#include "platform/instances.h"
#include "platform/instances_linux.h"
#include "platform/lockfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(LockFile, TwoHoldersOfOneFileExcludeEachOtherUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lock"));
    platform::LockFile first, second;
    EXPECT_TRUE(first.lock(path, false));
    // A second holder is refused while the first holds the path, even within one process.
    EXPECT_FALSE(second.lock(path, false));
    first.unlock();
    EXPECT_TRUE(second.lock(path, false));
    // A path whose folders do not exist cannot be locked.
    EXPECT_FALSE(platform::LockFile().lock(dir.filePath(QStringLiteral("no/such/x.lock")), false));
}

TEST(LinuxInstances, AnyNameOfAnyLengthGivesALockOfItsOwn)
{
    QTemporaryDir runtime;
    // The runtime folder that lockPath is checked to build on below.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    platform::LinuxInstances instances;
    EXPECT_EQ(platform::LinuxInstances::lockPath(QStringLiteral("TRV")), runtime.path() + QLatin1String("/trv-instance-TRV.lock"));
    QSet<QString> files;
    // Units cover ASCII, Cyrillic, a path separator, a percent sign and a long name with dots,
    // slashes, a drive letter, ".." and spaces; repeated up to 3000 times, names go far past the
    // 255-byte file-name size checked below.
    for (const QString& unit : {QStringLiteral("a"), QStringLiteral("Ж"), QStringLiteral("/"), QStringLiteral("%"), QStringLiteral(".OneInstance.C:/TRV/../x y ")}) {
        for (const int length : {1, 34, 42, 200, 3000}) {
            const QString name = unit.repeated(length);
            SCOPED_TRACE(QStringLiteral("%1 x %2").arg(unit).arg(length).toStdString());
            const QString path = platform::LinuxInstances::lockPath(name);
            // The lock file's own name, after the runtime folder and its slash.
            const QString file = path.mid(runtime.path().size() + 1);
            EXPECT_TRUE(path.startsWith(runtime.path() + QLatin1String("/trv-instance-")));
            // No slash may reach the file name, so every name stays one file directly in the
            // runtime folder.
            EXPECT_FALSE(file.contains(u'/'));
            EXPECT_LE(QFile::encodeName(file).size(), 255);
            // Each of the 25 names, 5 units at 5 lengths, must get a file of its own.
            EXPECT_FALSE(files.contains(file));
            files.insert(file);

            // Starting from "stale" proves that acquire clears the error both on success and when
            // another holder has the name.
            QString error = QStringLiteral("stale");
            auto held = instances.acquire(name, false, &error);
            ASSERT_TRUE(held) << error.toStdString();
            EXPECT_EQ(error, QString());
            error = QStringLiteral("stale");
            EXPECT_FALSE(instances.acquire(name, false, &error));
            EXPECT_EQ(error, QString());   // another holder is no error
            // Dropping the holder frees the name for the next acquire.
            held.reset();
            EXPECT_TRUE(instances.acquire(name, false, &error));
        }
    }
}

TEST(LinuxInstances, ALockThatCannotBeMadeSaysWhy)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString name = QStringLiteral("TRV");
    // A folder at the lock's path makes the lock file impossible to create.
    ASSERT_TRUE(QDir().mkpath(platform::LinuxInstances::lockPath(name)));   // a folder in the lock's place
    QString error;
    EXPECT_FALSE(platform::LinuxInstances().acquire(name, false, &error));
    // The message starts with the same "cannot create file" lead the file operations use.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Не удается создать файл"))) << error.toStdString();
}

TEST(LinuxInstances, FindsTheProgramsWindowByClassAndTitle)
{
    QWidget window;
    // The process id makes the title unique to this run, so no other window on the display can
    // match.
    const QString title = QStringLiteral("Аппаратный журнал %1").arg(QCoreApplication::applicationPid());
    window.setWindowTitle(title);
    window.show();
    // The window must be exposed before it can be found, so the test waits for that.
    ASSERT_TRUE(waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    platform::LinuxInstances instances;
    const QString programClass = QCoreApplication::applicationName();
    // The class searched for is the application name; a title with an extra suffix, or another
    // class, finds nothing.
    EXPECT_TRUE(instances.activateWindow(programClass, title));
    EXPECT_FALSE(instances.activateWindow(programClass, title + QLatin1String(" 2")));
    EXPECT_FALSE(instances.activateWindow(QStringLiteral("NoSuchProgram"), title));
}

} // namespace
