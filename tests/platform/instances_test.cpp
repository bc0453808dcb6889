#include "waitfor.h"

#include "platform/instances.h"
#include "platform/lockfile.h"

#include <QCoreApplication>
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
    EXPECT_FALSE(second.lock(path, false));
    first.unlock();
    EXPECT_TRUE(second.lock(path, false));
    EXPECT_FALSE(platform::LockFile().lock(dir.filePath(QStringLiteral("no/such/x.lock")), false));
}

TEST(LinuxInstances, LockNamesMayHoldAnyCharacter)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    platform::LinuxInstances instances;
    const QString name = QStringLiteral(".OneInstance.C:/TRV/../x y");
    EXPECT_TRUE(platform::LinuxInstances::lockPath(name).startsWith(runtime.path() + QLatin1String("/trv-instance-")));
    EXPECT_FALSE(platform::LinuxInstances::lockPath(name).mid(runtime.path().size() + 1).contains(u'/'));
    auto held = instances.acquire(name, false);
    ASSERT_TRUE(held);
    EXPECT_FALSE(instances.acquire(name, false));
    held.reset();
    EXPECT_TRUE(instances.acquire(name, false));
}

TEST(LinuxInstances, FindsTheProgramsWindowByClassAndTitle)
{
    QWidget window;
    const QString title = QStringLiteral("Аппаратный журнал %1").arg(QCoreApplication::applicationPid());
    window.setWindowTitle(title);
    window.show();
    ASSERT_TRUE(waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    platform::LinuxInstances instances;
    const QString programClass = QCoreApplication::applicationName();
    EXPECT_TRUE(instances.activateWindow(programClass, title));
    EXPECT_FALSE(instances.activateWindow(programClass, title + QLatin1String(" 2")));
    EXPECT_FALSE(instances.activateWindow(QStringLiteral("NoSuchProgram"), title));
}

} // namespace
