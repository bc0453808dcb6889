/*
 * Lets a test run itself again inside a private mount namespace and mount tmpfs or read-only bind
 * mounts there. RunInPrivateMounts first checks that unshare works, then starts this test program
 * again through unshare with only the current test selected, passing the parent's namespace
 * identity in an environment variable. InPrivateMounts compares that variable with the current
 * namespace to tell the child from the parent. TestMount's factories mount in the child and record
 * either the folder or the system's refusal; the destructor detaches the mount.
 */
#include "support/privatemounts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace testenv {
namespace {

// Set for the child to the parent's mount namespace.
const char kParentNamespace[] = "TRV_TEST_PARENT_MOUNT_NAMESPACE";

// The link target differs between mount namespaces, so comparing two of them tells whether unshare
// took effect.
QString MountNamespace()
{
    return QFileInfo(QStringLiteral("/proc/self/ns/mnt")).symLinkTarget();
}

// Runs `unshare` with the arguments; its exit code and everything it wrote.
std::pair<int, QString> Unshare(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Private propagation keeps mounts made inside the child from reaching the parent's namespace.
    process.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")}
                      + arguments);
    // The two minutes cover a whole child test run; on a timeout the result is -1 with Qt's error
    // text.
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("unshare: ") + process.errorString()};
    // A crash counts as -1, so it can never pass as exit code 0.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromLocal8Bit(process.readAll())};
}

QString RefusalText(const char* what, const QString& folder)
{
    // errno is copied first, because building the strings below could change it.
    const int cause = errno;
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), folder, QString::fromLocal8Bit(std::strerror(cause)));
}

} // namespace

bool InPrivateMounts()
{
    const QString parent = qEnvironmentVariable(kParentNamespace);
    // Empty in the parent, which never sets the variable; also false when the namespace is
    // unchanged.
    return !parent.isEmpty() && parent != MountNamespace();
}

void RunInPrivateMounts()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A trial run of `true` shows whether this machine allows a mount namespace; if it does not,
    // the test is skipped rather than failed.
    if (const auto [code, output] = Unshare({QStringLiteral("true")}, environment); code != 0)
        GTEST_SKIP() << "no private mount namespace on this machine: " << output.toStdString();

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment child = environment;
    child.insert(QString::fromLatin1(kParentNamespace), MountNamespace());
    // The same executable runs again with --gtest_filter=Suite.Name, so only this test runs in the
    // child.
    const auto [code, output] =
        Unshare({QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                             QString::fromUtf8(test->name()))},
                child);
    // A skip in the child, such as a refused mount, becomes this test's skip.
    if (code == 0 && output.contains(QLatin1String("[  SKIPPED ] 1 test")))
        GTEST_SKIP() << output.toStdString();
    EXPECT_EQ(code, 0) << output.toStdString();
    // Exit code 0 is not enough: the output must report exactly one passed test, which rules out a
    // filter matching nothing.
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test."))) << output.toStdString();
}

TestMount TestMount::SmallDisk(const QString& folder, qint64 bytes)
{
    TestMount m;
    const QByteArray target = folder.toLocal8Bit();
    // For 65536 bytes the option reads "size=65536".
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (!InPrivateMounts())
        m.refused_ = QStringLiteral("not in a private mount namespace");
    else if (mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0)
        m.refused_ = RefusalText("mount -t tmpfs", folder);
    else
        m.folder_ = folder;
    return m;
}

TestMount TestMount::ReadOnly(const QString& folder)
{
    TestMount m;
    const QByteArray target = folder.toLocal8Bit();
    if (!InPrivateMounts()) {
        m.refused_ = QStringLiteral("not in a private mount namespace");
        return m;
    }
    // A bind mount of the folder onto itself, which the remount below then makes read-only.
    if (mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
        m.refused_ = RefusalText("mount --bind", folder);
        return m;
    }
    // folder_ is recorded once the bind succeeds, so the destructor detaches it whatever the
    // remount does.
    m.folder_ = folder;
    if (mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        m.refused_ = RefusalText("mount -o remount,bind,ro", folder);
    return m;
}

// The moved-from object keeps an empty folder_, so only one destructor unmounts.
TestMount::TestMount(TestMount&& other) noexcept
    : folder_(std::exchange(other.folder_, QString())), refused_(std::move(other.refused_))
{
}

TestMount::~TestMount()
{
    // MNT_DETACH detaches the mount even while files inside it are still open.
    if (!folder_.isEmpty())
        umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
}

} // namespace testenv
